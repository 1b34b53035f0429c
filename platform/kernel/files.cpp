// Files as a program reads and writes its documents: CreateFileA with its
// creation dispositions, ReadFile, WriteFile, the file size and pointer,
// SetEndOfFile, FlushFileBuffers and DeleteFileA, over the Linux file
// descriptors. Paths go to open(2) and friends as they are, with '\\' read
// as '/': no shell or pattern ever sees them.
//
// What Linux leaves out and Windows has is kept here: the read-only
// attribute (a file without write permission) refuses writing and deleting
// even to root, a directory cannot be opened as a file, and the share mode
// of each open handle is honoured by the other handles of this process.
#include "winapi/kernel.h"

#include "kernel/handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace orvx::kernel {
namespace {

constexpr DWORD kReadAccess = GENERIC_READ | GENERIC_ALL;
constexpr DWORD kWriteAccess = GENERIC_WRITE | GENERIC_ALL;

std::string LinuxPath(LPCSTR name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool Exists(const std::string& path, struct stat* st) { return stat(path.c_str(), st) == 0; }

// ENOENT means "no such file" when the directory is there and "no such
// path" when it is not, as Windows tells the two apart.
DWORD MissingError(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
    std::string dir = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
    return ERROR_FILE_NOT_FOUND;
}

DWORD ErrorOf(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        return MissingError(path);
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_GEN_FAILURE;
    }
}

bool ReadOnly(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// What one handle of a file allows the others.
struct Opening {
    dev_t device;
    ino_t inode;
    DWORD access;
    DWORD share;
};

struct Openings {
    std::mutex lock;
    std::list<Opening> open;
};

Openings& TheOpenings() {
    static Openings* openings = new Openings;
    return *openings;
}

// A handle without read or write access (one that only asks about the
// file) neither constrains the others nor is constrained by them.
bool Conflicts(const Opening& a, DWORD access, DWORD share) {
    if (!(a.access & (kReadAccess | kWriteAccess)) || !(access & (kReadAccess | kWriteAccess))) return false;
    bool reads = (access & kReadAccess) != 0, writes = (access & kWriteAccess) != 0;
    bool aReads = (a.access & kReadAccess) != 0, aWrites = (a.access & kWriteAccess) != 0;
    return (reads && !(a.share & FILE_SHARE_READ)) || (writes && !(a.share & FILE_SHARE_WRITE)) ||
           (aReads && !(share & FILE_SHARE_READ)) || (aWrites && !(share & FILE_SHARE_WRITE));
}

struct File final : KernelObject {
    ~File() override {
        if (deleteOnClose) unlink(path.c_str());
        close(fd);
        Openings& o = TheOpenings();
        std::lock_guard<std::mutex> hold(o.lock);
        o.open.erase(opening);
    }
    int fd = -1;
    DWORD access = 0;
    bool deleteOnClose = false;
    std::string path;
    std::list<Opening>::iterator opening;
};

std::shared_ptr<File> FindFile(HANDLE h) {
    std::shared_ptr<File> f = FindHandleOf<File>(h);
    if (!f) SetLastError(ERROR_INVALID_HANDLE);
    return f;
}

// Seeks to an OVERLAPPED structure's offset, for a read or write on a
// synchronous handle that names where it starts.
bool SeekToOverlapped(const File& f, const OVERLAPPED* overlapped) {
    if (!overlapped) return true;
    off_t at = static_cast<off_t>((static_cast<std::uint64_t>(overlapped->OffsetHigh) << 32) | overlapped->Offset);
    if (lseek(f.fd, at, SEEK_SET) < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// The file pointer moved by `distance` from `method`'s base; false (with
// the error set) when the method is unknown or the pointer would go
// before the start.
bool MovePointer(const File& f, long long distance, DWORD method, long long* result) {
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    long long base = 0;
    if (whence == SEEK_CUR) base = lseek(f.fd, 0, SEEK_CUR);
    if (whence == SEEK_END) {
        struct stat st {};
        fstat(f.fd, &st);
        base = st.st_size;
    }
    if (distance < 0 && base + distance < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return false;
    }
    off_t at = lseek(f.fd, static_cast<off_t>(base + distance), SEEK_SET);
    if (at < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    *result = at;
    return true;
}

}  // namespace
}  // namespace orvx::kernel

using namespace orvx::kernel;

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                   HANDLE hTemplateFile) {
    (void)lpSecurityAttributes;
    (void)hTemplateFile;
    if (!lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    if (!*lpFileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    bool reads = (dwDesiredAccess & kReadAccess) != 0, writes = (dwDesiredAccess & kWriteAccess) != 0;
    if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING ||
        (dwCreationDisposition == TRUNCATE_EXISTING && !writes) || (dwFlagsAndAttributes & FILE_FLAG_OVERLAPPED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string path = LinuxPath(lpFileName);
    struct stat st {};
    bool existed = Exists(path, &st);
    if (existed) {
        if (dwCreationDisposition == CREATE_NEW) {
            SetLastError(ERROR_FILE_EXISTS);
            return INVALID_HANDLE_VALUE;
        }
        bool truncates = dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING;
        if (S_ISDIR(st.st_mode) || (ReadOnly(st) && (writes || truncates))) {
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
    } else if (dwCreationDisposition == OPEN_EXISTING || dwCreationDisposition == TRUNCATE_EXISTING) {
        SetLastError(MissingError(path));
        return INVALID_HANDLE_VALUE;
    }
    int flags = O_CLOEXEC | (reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY);
    switch (dwCreationDisposition) {
    case CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT;
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    default:
        break;
    }
    // The share check comes before anything changes on disk, so a refused
    // CREATE_ALWAYS leaves the file as it was.
    Openings& openings = TheOpenings();
    std::unique_lock<std::mutex> hold(openings.lock);
    if (existed) {
        for (const Opening& o : openings.open)
            if (o.device == st.st_dev && o.inode == st.st_ino && Conflicts(o, dwDesiredAccess, dwShareMode)) {
                SetLastError(ERROR_SHARING_VIOLATION);
                return INVALID_HANDLE_VALUE;
            }
    }
    mode_t mode = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    int fd = open(path.c_str(), flags, mode);
    if (fd < 0) {
        SetLastError(ErrorOf(errno, path));
        return INVALID_HANDLE_VALUE;
    }
    fstat(fd, &st);
    if (existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING) &&
        ftruncate(fd, 0) != 0) {
        DWORD error = ErrorOf(errno, path);
        close(fd);
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    auto file = std::make_shared<File>();
    file->fd = fd;
    file->access = dwDesiredAccess;
    file->path = path;
    file->deleteOnClose = (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
    file->opening =
        openings.open.insert(openings.open.end(), Opening{st.st_dev, st.st_ino, dwDesiredAccess, dwShareMode});
    hold.unlock();
    HANDLE h = AddHandle(file);
    if (!h) {
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return INVALID_HANDLE_VALUE;
    }
    bool creates = dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS;
    SetLastError(creates && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    if (!lpNumberOfBytesRead && !lpOverlapped) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
    if (!(f->access & kReadAccess)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!lpBuffer && nNumberOfBytesToRead) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (!SeekToOverlapped(*f, lpOverlapped)) return FALSE;
    DWORD done = 0;
    while (done < nNumberOfBytesToRead) {
        ssize_t n = read(f->fd, static_cast<char*>(lpBuffer) + done, nNumberOfBytesToRead - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            SetLastError(ErrorOf(errno, f->path));
            return FALSE;
        }
        if (n == 0) break;  // the end of the file: success with fewer bytes
        done += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
    if (lpOverlapped) lpOverlapped->InternalHigh = done;
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    if (!lpNumberOfBytesWritten && !lpOverlapped) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
    if (!(f->access & kWriteAccess)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!lpBuffer && nNumberOfBytesToWrite) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (!SeekToOverlapped(*f, lpOverlapped)) return FALSE;
    DWORD done = 0;
    while (done < nNumberOfBytesToWrite) {
        ssize_t n = write(f->fd, static_cast<const char*>(lpBuffer) + done, nNumberOfBytesToWrite - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            SetLastError(n < 0 ? ErrorOf(errno, f->path) : ERROR_DISK_FULL);
            if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
            return FALSE;
        }
        done += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
    if (lpOverlapped) lpOverlapped->InternalHigh = done;
    return TRUE;
}

// A size whose low half is 0xFFFFFFFF sets NO_ERROR, so that it can be
// told from INVALID_FILE_SIZE.
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return INVALID_FILE_SIZE;
    struct stat st {};
    fstat(f->fd, &st);
    auto size = static_cast<std::uint64_t>(st.st_size);
    if (lpFileSizeHigh) *lpFileSizeHigh = static_cast<DWORD>(size >> 32);
    auto low = static_cast<DWORD>(size);
    if (low == INVALID_FILE_SIZE) SetLastError(NO_ERROR);
    return low;
}

BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    if (!lpFileSize) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    struct stat st {};
    fstat(f->fd, &st);
    lpFileSize->QuadPart = st.st_size;
    return TRUE;
}

// Without lpDistanceToMoveHigh the distance is a signed 32-bit value and
// the new position must fit in 32 bits.
DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return INVALID_SET_FILE_POINTER;
    long long distance = lDistanceToMove;
    if (lpDistanceToMoveHigh)
        distance = static_cast<long long>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(*lpDistanceToMoveHigh)) << 32) |
            static_cast<std::uint32_t>(lDistanceToMove));
    long long before = lseek(f->fd, 0, SEEK_CUR);
    long long at = 0;
    if (!MovePointer(*f, distance, dwMoveMethod, &at)) return INVALID_SET_FILE_POINTER;
    if (!lpDistanceToMoveHigh && at > 0xFFFFFFFFll) {
        lseek(f->fd, static_cast<off_t>(before), SEEK_SET);
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (lpDistanceToMoveHigh) *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<std::uint64_t>(at) >> 32);
    auto low = static_cast<DWORD>(at);
    if (low == INVALID_SET_FILE_POINTER) SetLastError(NO_ERROR);
    return low;
}

BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    long long at = 0;
    if (!MovePointer(*f, liDistanceToMove.QuadPart, dwMoveMethod, &at)) return FALSE;
    if (lpNewFilePointer) lpNewFilePointer->QuadPart = at;
    return TRUE;
}

BOOL SetEndOfFile(HANDLE hFile) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    if (!(f->access & kWriteAccess)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (ftruncate(f->fd, lseek(f->fd, 0, SEEK_CUR)) != 0) {
        SetLastError(ErrorOf(errno, f->path));
        return FALSE;
    }
    return TRUE;
}

// A handle without write access cannot be flushed, as on Windows.
BOOL FlushFileBuffers(HANDLE hFile) {
    std::shared_ptr<File> f = FindFile(hFile);
    if (!f) return FALSE;
    if (!(f->access & kWriteAccess)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (fsync(f->fd) != 0 && errno != EINVAL) {
        SetLastError(ErrorOf(errno, f->path));
        return FALSE;
    }
    return TRUE;
}

// A directory, a read-only file and a file another handle holds without
// FILE_SHARE_DELETE are not deleted.
BOOL DeleteFileA(LPCSTR lpFileName) {
    if (!lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!*lpFileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::string path = LinuxPath(lpFileName);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        SetLastError(ErrorOf(errno, path));
        return FALSE;
    }
    if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && ReadOnly(st))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    Openings& openings = TheOpenings();
    std::lock_guard<std::mutex> hold(openings.lock);
    for (const Opening& o : openings.open)
        if (o.device == st.st_dev && o.inode == st.st_ino && !(o.share & FILE_SHARE_DELETE)) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return FALSE;
        }
    if (unlink(path.c_str()) != 0) {
        SetLastError(ErrorOf(errno, path));
        return FALSE;
    }
    return TRUE;
}
