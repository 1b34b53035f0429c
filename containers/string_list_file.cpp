// TStringList::LoadFromFile and SaveToFile: text files of lines, read and
// written byte for byte (binary mode, so the C runtime neither turns CR LF
// into LF nor stops at a Ctrl-Z). A save writes a temporary file of its
// own beside the target: made exclusively and for its owner only, marked
// as in use while it is written (a lock on POSIX systems, the share mode on
// Windows), so that the next save can tell one left by a killed process
// from one another save is writing, and remove it.
#include "containers/string_list.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvalis {

namespace {

constexpr size_t kReadChunk = 64 * 1024;

// Splits a byte stream into lines that end at CR LF, LF or a lone CR. A CR
// at the end of one chunk waits for the next to see whether LF follows.
// What the lines hold is counted against TStringList::kLoadLimit (their
// bytes and kLoadLineCost each); Feed returns false once it is exceeded,
// and then takes nothing more.
class LineSplitter {
  public:
    explicit LineSplitter(TStringList& List) : list_(List) {}

    bool Feed(const char* data, size_t size) {
        if (over_) return false;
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
                if (!Hold(left)) return false;
                // Grown by hand so that a long line never takes more than
                // the limit for its storage.
                if (pending_.capacity() < pending_.size() + left)
                    pending_.reserve(
                        std::min(std::max(pending_.size() + left, 2 * pending_.capacity()), TStringList::kLoadLimit));
                pending_.append(rest, left);
                return true;
            }
            if (over_) return false;
        }
        return !over_;
    }

    // The end of the file ends a last line that has no terminator; a
    // terminator right at the end adds nothing.
    void Finish() {
        if (pending_.empty() || !Hold(TStringList::kLoadLineCost)) return;
        list_.Add(std::move(pending_));
        pending_.clear();
    }

  private:
    // Counts bytes against the limit; false once it is passed.
    bool Hold(size_t bytes) {
        if (bytes > TStringList::kLoadLimit - held_) {
            over_ = true;
            return false;
        }
        held_ += bytes;
        return true;
    }

    void EndLine(const char* data, size_t length) {
        // A pending start of the line was counted when it was kept.
        if (!Hold(length + TStringList::kLoadLineCost)) return;
        int before = list_.Count;
        if (pending_.empty()) {
            list_.Add(String(data, length));
        } else {
            pending_.append(data, length);
            list_.Add(std::move(pending_));
            pending_.clear();
        }
        if (list_.Count == before) over_ = true;  // no memory for the line
    }

    TStringList& list_;
    String pending_;  // the start of a line that goes on in the next chunk
    bool afterCR_ = false;
    size_t held_ = 0;
    bool over_ = false;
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

// The temporaries a save makes beside FileName: FileName + ".<hex>-<hex>.tmp".
constexpr char kTemporaryEnd[] = ".tmp";

bool IsTemporaryOf(const String& Candidate, const String& FileName) {
    if (Candidate.size() <= FileName.size() + 1 + sizeof(kTemporaryEnd) - 1) return false;
    if (Candidate.compare(0, FileName.size(), FileName) != 0 || Candidate[FileName.size()] != '.') return false;
    size_t end = Candidate.size() - (sizeof(kTemporaryEnd) - 1);
    if (Candidate.compare(end, String::npos, kTemporaryEnd) != 0) return false;
    bool dash = false;
    for (size_t i = FileName.size() + 1; i < end; ++i) {
        char c = Candidate[i];
        if (c == '-' && !dash && i > FileName.size() + 1) {
            dash = true;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return dash;
}

// Makes Name exclusively (never an existing file or link), for its owner
// only, and marks it as in use for as long as it is open. Null when it
// cannot be made.
std::FILE* CreatePrivateFile(const String& Name) {
#ifdef _WIN32
    int fd = -1;
    // No other open while it is written, which also keeps it from being
    // removed as a leftover.
    if (_sopen_s(&fd, Name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0)
        return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) _close(fd);
    return file;
#else
    int fd = ::open(Name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    // A lock of the open file itself, so that another thread's save in this
    // process sees it too.
    ::fcntl(fd, F_OFD_SETLK, &lock);
#else
    ::fcntl(fd, F_SETLK, &lock);
#endif
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
#endif
}

// Whether a temporary is still being written by some save.
bool InUse(const String& Name) {
#ifdef _WIN32
    (void)Name;
    return false;  // the share mode refuses its removal while it is open
#else
    int fd = ::open(Name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return true;  // cannot look: leave it
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    bool busy = ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
#else
    bool busy = ::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
#endif
    ::close(fd);
    return busy;
#endif
}

// Removes the temporaries of FileName that no save is writing: those a
// killed or crashed save left behind.
void RemoveLeftovers(const String& FileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(FileName);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    String name = target.filename().string();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        String entry = it->path().filename().string();
        if (!IsTemporaryOf(entry, name)) continue;
        String path = it->path().string();
        std::error_code ignored;
        if (!it->is_symlink(ignored) && it->is_regular_file(ignored) && !InUse(path)) fs::remove(it->path(), ignored);
    }
}

// Flushes the file's data to the disk, so that the rename that follows
// never shows a name whose contents are not written yet.
bool WriteThrough(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

// A new temporary beside the target, made by CreatePrivateFile; null when
// none can be made (a folder that refuses new files).
std::FILE* CreateTemporaryBeside(const String& FileName, String* Name) {
    static unsigned serial = 0;
    auto start = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[48];
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::snprintf(suffix, sizeof(suffix), ".%llx-%x%s", start, ++serial, kTemporaryEnd);
        *Name = FileName + suffix;
        if (std::FILE* file = CreatePrivateFile(*Name)) return file;
        if (errno != EEXIST) break;
    }
    Name->clear();
    return nullptr;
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

// Runs step and says whether it ran to its end: false when it threw (out of
// memory, a name the file system cannot take). Built without exceptions
// such a failure ends the program instead, and step just runs.
template <class Step>
bool Completes(Step&& step) {
#if defined(__cpp_exceptions)
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
#else
    step();
    return true;
#endif
}

}  // namespace

void TStringList::LoadFromFile(const String& FileName) {
    Clear();
    std::FILE* file = std::fopen(FileName.c_str(), "rb");
    if (!file) return;
    bool failed = false;
    bool completed = Completes([&] {
        std::unique_ptr<char[]> chunk(new (std::nothrow) char[kReadChunk]);
        failed = !chunk;
        if (!chunk) return;
        LineSplitter lines(*this);
        for (;;) {
            size_t got = std::fread(chunk.get(), 1, kReadChunk, file);
            if (got > 0 && !lines.Feed(chunk.get(), got)) {
                failed = true;  // beyond the limit, or out of memory
                break;
            }
            if (got < kReadChunk) {
                failed = std::ferror(file) != 0;
                break;
            }
        }
        if (!failed) lines.Finish();
    });
    if (!completed) failed = true;  // out of memory
    std::fclose(file);
    // A file that cannot be read to its end (a directory, a device error,
    // more than the limit) counts as one that cannot be opened: no lines
    // rather than some.
    if (failed) Clear();
}

void TStringList::SaveToFile(const String& FileName) {
    String target;
    if (!Completes([&] { target = FollowLink(FileName); })) return;  // a name the file system cannot take
    if (!MayReplace(target)) return;

    String temporary;
    std::FILE* file = nullptr;
    if (!Completes([&] {
            RemoveLeftovers(target);
            file = CreateTemporaryBeside(target, &temporary);
        }))
        file = nullptr;
    if (!file) {
        // No file can be made beside it (a folder closed to new files): a
        // file that may be written is then written in place.
        file = std::fopen(target.c_str(), "wb");
        if (!file) return;
        WriteLines(file, Strings, Count);
        std::fclose(file);
        return;
    }
    bool written = WriteLines(file, Strings, Count) && WriteThrough(file);
    if (std::fclose(file) != 0) written = false;
    bool replaced = false;
    if (written) Completes([&] { replaced = ReplaceWith(temporary, target); });
    if (replaced) return;
    std::remove(temporary.c_str());
}

}  // namespace orvalis
