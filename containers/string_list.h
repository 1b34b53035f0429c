// TStringList: a growable list of 8-bit texts that joins into and splits
// from one text (lines ended by LF) and loads from and saves to a text file
// of lines (read: CR LF, LF or a lone CR; written: CR LF).
//
// Count, Strings and Text come first, as the record describes them. The
// storage grows and shrinks geometrically, so loading a large file costs
// linear time; what a user sees, Count and the entries, is the same as with
// storage of exactly Count entries.
#pragma once

#include <cstddef>
#include <string>

namespace orvalis {

using String = std::string;

struct TStringList {
    int Count;        // number of entries
    String* Strings;  // the entries, in order; each the list's own copy
    String Text;      // the text last given to or built by the Text property
    int Capacity;     // slots allocated behind Strings (at least Count)

    TStringList();
    ~TStringList();
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int GetCount();
    void SetCount(int Value);  // does nothing

    // A copy of the entry at 0 <= Position < Count, else an empty text.
    String GetStrings(int Position);
    // Replaces the entry at 0 <= Position < Count with a copy of a
    // non-empty text; an empty text leaves the entry as it is.
    void SetStrings(int Position, String Value);
    // Appends a copy (empty texts and duplicates too).
    void Add(String Value);
    // On a list with entries: places a copy at 0 <= Position < Count, or
    // appends it at Position = Count; otherwise, and on an empty list,
    // nothing.
    void Insert(int Position, String Value);
    // Removes and releases the entry at 0 <= Position < Count.
    void Delete(int Position);
    // Swaps two different entries inside 0 <= p < Count.
    void Exchange(int A, int B);
    // The first position whose entry is byte for byte the text, else -1.
    int IndexOf(const String& Value);
    // Releases every entry and the storage; Text stays.
    void Clear();

    // Every entry followed by a line feed, kept in Text and returned.
    String GetText();
    // Keeps the text in Text and appends its lines: every line feed ends
    // one, and what follows the last one (possibly nothing) is the last.
    void SetText(String Value);

    // Replaces the entries with the lines of a file. A line ends at CR LF,
    // LF or a CR not followed by LF; the end of the file ends the last line
    // without adding an empty one. Bytes are kept as they are (NUL too). A
    // file that cannot be opened or read leaves the list empty, and so does
    // one whose lines would hold more than kLoadLimit (their bytes and
    // kLoadLineCost for each line) or for which memory runs out: the load
    // stops there, so a device or pipe that never ends is read only that
    // far. Nothing is thrown.
    void LoadFromFile(const String& FileName);
    // 256 MiB: an eighth of the 2 GB a 32-bit process can address.
    static constexpr size_t kLoadLimit = size_t(256) << 20;
    static constexpr size_t kLoadLineCost = 32;  // about what one entry costs beside its text
    // Writes every entry followed by CR LF. The lines go to a new file
    // beside the target, made for this save alone and readable by its
    // owner only, written through to the disk and then put in the target's
    // place with the target's permissions; when anything fails the target
    // is left as it was. Such files left behind by a save that was killed
    // are removed by the next save of the same target. A file that is not
    // writable, or a name that is a folder, stays untouched; in a folder
    // where no new file may be made, a writable file is written in place.
    void SaveToFile(const String& FileName);

  private:
    bool Reserve(int Needed);
    void ReleaseSpare();
};

}  // namespace orvalis
