// TStringList::LoadFromFile and SaveToFile: text files of lines, read and
// written byte for byte (binary mode, so the C runtime neither turns CR LF
// into LF nor stops at a Ctrl-Z).
#include "containers/string_list.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

namespace orvalis {

namespace {

constexpr size_t kReadChunk = 64 * 1024;

// Splits a byte stream into lines that end at CR LF, LF or a lone CR. A CR
// at the end of one chunk waits for the next to see whether LF follows.
class LineSplitter {
  public:
    explicit LineSplitter(TStringList& List) : list_(List) {}

    void Feed(const char* data, size_t size) {
        size_t at = 0;
        if (afterCR_ && size > 0) {
            if (data[0] == '\n') at = 1;  // the LF of a CR LF split between chunks
            afterCR_ = false;
        }
        // The next LF is looked for again only once it has been passed, so
        // a chunk of lines that end at lone CRs is not searched to its end
        // for every line.
        const char* lf = nullptr;
        bool lfKnown = false;
        while (at < size) {
            const char* rest = data + at;
            size_t left = size - at;
            if (!lfKnown || (lf && lf < rest)) {
                lf = static_cast<const char*>(std::memchr(rest, '\n', left));
                lfKnown = true;
            }
            size_t scan = lf ? static_cast<size_t>(lf - rest) : left;
            auto* cr = static_cast<const char*>(std::memchr(rest, '\r', scan));
            if (cr) {
                size_t length = static_cast<size_t>(cr - rest);
                EndLine(rest, length);
                at += length + 1;
                if (at < size) {
                    if (data[at] == '\n') ++at;
                } else {
                    afterCR_ = true;
                }
            } else if (lf) {
                EndLine(rest, scan);
                at += scan + 1;
            } else {
                pending_.append(rest, left);
                return;
            }
        }
    }

    // The end of the file ends a last line that has no terminator; a
    // terminator right at the end adds nothing.
    void Finish() {
        if (pending_.empty()) return;
        list_.Add(std::move(pending_));
        pending_.clear();
    }

  private:
    void EndLine(const char* data, size_t length) {
        if (pending_.empty()) {
            list_.Add(String(data, length));
        } else {
            pending_.append(data, length);
            list_.Add(std::move(pending_));
            pending_.clear();
        }
    }

    TStringList& list_;
    String pending_;  // the start of a line that goes on in the next chunk
    bool afterCR_ = false;
};

// Whether the file may be replaced: it is missing (then the directory
// decides), or it opens for writing as it is.
bool MayReplace(const String& FileName) {
    std::FILE* probe = std::fopen(FileName.c_str(), "r+b");
    if (probe) {
        std::fclose(probe);
        return true;
    }
    return errno == ENOENT;
}

bool Exists(const String& FileName) {
    std::FILE* probe = std::fopen(FileName.c_str(), "rb");
    if (probe) {
        std::fclose(probe);
        return true;
    }
    return errno != ENOENT;
}

// A name beside the target that no file has yet; empty when none is found
// (a folder that refuses even to be looked at).
String TemporaryNameBeside(const String& FileName) {
    static unsigned serial = 0;
    auto start = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[48];
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::snprintf(suffix, sizeof(suffix), ".%llx-%x.tmp", start, ++serial);
        String name = FileName + suffix;
        if (!Exists(name)) return name;
    }
    return String();
}

bool WriteLines(std::FILE* file, const String* lines, int count) {
    for (int i = 0; i < count; ++i) {
        const String& line = lines[i];
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
        if (std::fwrite("\r\n", 1, 2, file) != 2) return false;
    }
    return true;
}

// A link is replaced at the file it leads to, not turned into a file.
String FollowLink(const String& FileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_symlink(fs::path(FileName), error)) return FileName;
    fs::path real = fs::canonical(fs::path(FileName), error);
    return error ? FileName : real.string();
}

// Puts the written file in the target's place in one step, with the
// permissions of the file it replaces.
bool ReplaceWith(const String& Temporary, const String& Target) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(Target), temporary(Temporary);
    fs::file_status old = fs::status(target, error);
    if (!error && fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    return !error;
}

}  // namespace

void TStringList::LoadFromFile(const String& FileName) {
    Clear();
    std::FILE* file = std::fopen(FileName.c_str(), "rb");
    if (!file) return;
    std::unique_ptr<char[]> chunk(new (std::nothrow) char[kReadChunk]);
    bool failed = !chunk;
    if (chunk) {
        LineSplitter lines(*this);
        for (;;) {
            size_t got = std::fread(chunk.get(), 1, kReadChunk, file);
            if (got > 0) lines.Feed(chunk.get(), got);
            if (got < kReadChunk) {
                failed = std::ferror(file) != 0;
                break;
            }
        }
        if (!failed) lines.Finish();
    }
    std::fclose(file);
    // A file that cannot be read to its end (a directory, a device error)
    // counts as one that cannot be opened: no lines rather than some.
    if (failed) Clear();
}

void TStringList::SaveToFile(const String& FileName) {
    String target;
    try {
        target = FollowLink(FileName);
    } catch (...) {
        return;  // a name the file system cannot take
    }
    if (!MayReplace(target)) return;

    String temporary = TemporaryNameBeside(target);
    std::FILE* file = temporary.empty() ? nullptr : std::fopen(temporary.c_str(), "wb");
    if (!file) {
        // No file can be made beside it (a folder closed to new files): a
        // file that may be written is then written in place.
        file = std::fopen(target.c_str(), "wb");
        if (!file) return;
        WriteLines(file, Strings, Count);
        std::fclose(file);
        return;
    }
    bool written = WriteLines(file, Strings, Count);
    if (std::fclose(file) != 0) written = false;
    if (written) {
        try {
            if (ReplaceWith(temporary, target)) return;
        } catch (...) {
        }
    }
    std::remove(temporary.c_str());
}

}  // namespace orvalis
