// The file functions a program reads and writes its documents with:
// CreateFileA's creation dispositions and their errors, ReadFile and
// WriteFile, the size and the file pointer, share modes, DeleteFileA.
// Each test works in a directory of its own under the temporary directory.
#include "winapi.h"

#include <gtest/gtest.h>

#include "tests/support/wine.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class KernelFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("orvx-files-" + std::to_string(GetCurrentProcessId()) + "-" + info->name());
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(std::filesystem::create_directories(dir_));
    }
    void TearDown() override {
        std::error_code ignored;
        // Read-only files of a test are made writable again so that they can go.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    // The path of `name` in the test's directory, with the separator Windows programs write.
    std::string Path(const std::string& name) const { return dir_.string() + "\\" + name; }

    HANDLE Create(const std::string& name, DWORD access, DWORD disposition, DWORD share = 0,
                  DWORD attributes = FILE_ATTRIBUTE_NORMAL) const {
        return CreateFileA(Path(name).c_str(), access, share, nullptr, disposition, attributes, nullptr);
    }

    void WriteWhole(const std::string& name, const std::string& text) const {
        HANDLE h = Create(name, GENERIC_WRITE, CREATE_ALWAYS);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
        EXPECT_EQ(written, text.size());
        CloseHandle(h);
    }

    std::string ReadWhole(const std::string& name) const {
        HANDLE h = Create(name, GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
        if (h == INVALID_HANDLE_VALUE) return "<cannot open>";
        std::string text(GetFileSize(h, nullptr), '\0');
        DWORD read = 0;
        BOOL ok = ReadFile(h, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
        CloseHandle(h);
        return ok && read == text.size() ? text : "<cannot read>";
    }

    std::filesystem::path dir_;
};

TEST_F(KernelFiles, WhatEachDispositionDoesToAMissingAndAnExistingFile) {
    struct Case {
        DWORD disposition;
        DWORD access;
        bool exists;
        bool opens;
        DWORD error;       // the last error after the call
        const char* left;  // the file's contents afterwards, nullptr: no file
    };
    const DWORD rw = GENERIC_READ | GENERIC_WRITE;
    const Case cases[] = {
        {CREATE_NEW, rw, false, true, ERROR_SUCCESS, ""},
        {CREATE_NEW, rw, true, false, ERROR_FILE_EXISTS, "old"},
        {CREATE_ALWAYS, rw, false, true, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, rw, true, true, ERROR_ALREADY_EXISTS, ""},
        {OPEN_EXISTING, GENERIC_READ, false, false, ERROR_FILE_NOT_FOUND, nullptr},
        {OPEN_EXISTING, GENERIC_READ, true, true, ERROR_SUCCESS, "old"},
        {OPEN_ALWAYS, rw, false, true, ERROR_SUCCESS, ""},
        {OPEN_ALWAYS, rw, true, true, ERROR_ALREADY_EXISTS, "old"},
        {TRUNCATE_EXISTING, rw, false, false, ERROR_FILE_NOT_FOUND, nullptr},
        {TRUNCATE_EXISTING, rw, true, true, ERROR_SUCCESS, ""},
        // Truncating needs write access; an unknown disposition is refused.
        {TRUNCATE_EXISTING, GENERIC_READ, true, false, ERROR_INVALID_PARAMETER, "old"},
        {0, rw, false, false, ERROR_INVALID_PARAMETER, nullptr},
        {6, rw, true, false, ERROR_INVALID_PARAMETER, "old"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "file" + std::to_string(n++);
        SCOPED_TRACE(name + " disposition " + std::to_string(c.disposition) + (c.exists ? " existing" : " missing"));
        if (c.exists) WriteWhole(name, "old");
        SetLastError(0xDEAD);
        HANDLE h = Create(name, c.access, c.disposition);
        WINE_DIFFERS_IF(c.disposition == TRUNCATE_EXISTING && !(c.access & GENERIC_WRITE),
                        "Wine truncates a file opened for reading only") {
            EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens);
            EXPECT_EQ(GetLastError(), c.error);
        };
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(h));
        }
        WINE_DIFFERS_IF(c.disposition == TRUNCATE_EXISTING && !(c.access & GENERIC_WRITE),
                        "Wine truncates a file opened for reading only") {
            if (c.left) {
                EXPECT_EQ(ReadWhole(name), c.left);
            } else {
                EXPECT_FALSE(std::filesystem::exists(dir_ / name));
            }
        };
    }
}

TEST_F(KernelFiles, MissingDirectoriesAndDirectoriesAsFiles) {
    SetLastError(0);
    EXPECT_EQ(Create("no-such-dir\\file", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(Create("no-such-dir\\file", GENERIC_WRITE, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    ASSERT_TRUE(std::filesystem::create_directory(dir_ / "sub"));
    SetLastError(0);
    EXPECT_EQ(Create("sub", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    SetLastError(0);
    EXPECT_EQ(Create("sub", GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    // A file in the subdirectory, named with either separator.
    WriteWhole("sub\\inner", "x");
    HANDLE h = CreateFileA((dir_.string() + "/sub/inner").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    SetLastError(0);
    EXPECT_EQ(CreateFileA("", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(KernelFiles, ReadsAndWritesMoveTheFilePointer) {
    HANDLE h = Create("doc.txt", GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(h, "hello world", 11, &done, nullptr));
    EXPECT_EQ(done, 11u);
    DWORD high = 0xDEAD;
    EXPECT_EQ(GetFileSize(h, &high), 11u);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 11u);
    // Reading at the end succeeds with nothing read.
    char buffer[32] = {};
    EXPECT_TRUE(ReadFile(h, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(SetFilePointer(h, 6, nullptr, FILE_BEGIN), 6u);
    EXPECT_TRUE(ReadFile(h, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(std::string(buffer, done), "world");
    EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_END), 6u);
    EXPECT_TRUE(WriteFile(h, "W", 1, &done, nullptr));
    EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_CURRENT), 5u);
    EXPECT_TRUE(ReadFile(h, buffer, 3, &done, nullptr));
    EXPECT_EQ(std::string(buffer, done), " Wo");
    // Writing nothing changes nothing; SetEndOfFile cuts at the pointer.
    EXPECT_TRUE(WriteFile(h, "", 0, &done, nullptr));
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(GetFileSize(h, nullptr), 11u);
    EXPECT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, nullptr), 8u);
    LARGE_INTEGER size{};
    EXPECT_TRUE(GetFileSizeEx(h, &size));
    EXPECT_EQ(size.QuadPart, 8);
    EXPECT_TRUE(FlushFileBuffers(h));
    // A pointer beyond the end is allowed; a write there fills the gap with zeros.
    EXPECT_EQ(SetFilePointer(h, 10, nullptr, FILE_BEGIN), 10u);
    EXPECT_TRUE(WriteFile(h, "!", 1, &done, nullptr));
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(ReadWhole("doc.txt"), std::string("hello Wo\0\0!", 11));
}

TEST_F(KernelFiles, FilePointerErrors) {
    WriteWhole("p", "0123456789");
    HANDLE h = Create("p", GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(SetFilePointer(h, 4, nullptr, FILE_BEGIN), 4u);
    SetLastError(0);
    EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    SetLastError(0);
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A failed move leaves the pointer where it was.
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 4u);
    // With the high half the distance is 64 bits.
    LONG high = 0;
    EXPECT_EQ(SetFilePointer(h, 2, &high, FILE_BEGIN), 2u);
    EXPECT_EQ(high, 0);
    high = -1;
    EXPECT_EQ(SetFilePointer(h, -1, &high, FILE_END), 9u);
    EXPECT_EQ(high, 0);
    LARGE_INTEGER distance{};
    distance.QuadPart = 3;
    LARGE_INTEGER at{};
    EXPECT_TRUE(SetFilePointerEx(h, distance, &at, FILE_BEGIN));
    EXPECT_EQ(at.QuadPart, 3);
    CloseHandle(h);
}

TEST_F(KernelFiles, AccessTheHandleWasNotOpenedForIsDenied) {
    WriteWhole("a", "abc");
    char buffer[4];
    DWORD done = 0xDEAD;
    HANDLE reader = Create("a", GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    SetLastError(0);
    EXPECT_FALSE(WriteFile(reader, "x", 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(done, 0u);
    HANDLE writer = Create("a", GENERIC_WRITE, OPEN_EXISTING, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    SetLastError(0);
    EXPECT_FALSE(ReadFile(writer, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    CloseHandle(reader);
    CloseHandle(writer);
}

TEST_F(KernelFiles, ReadOnlyFilesRefuseWritingAndDeleting) {
    HANDLE h = Create("ro", GENERIC_WRITE, CREATE_NEW, 0, FILE_ATTRIBUTE_READONLY);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    // The handle that made the file may still write it.
    EXPECT_TRUE(WriteFile(h, "ro", 2, &done, nullptr));
    CloseHandle(h);
    EXPECT_EQ(ReadWhole("ro"), "ro");
    // Wine keeps the attribute as the Unix file mode, which root writes through.
    char user[64] = "";
    GetEnvironmentVariableA("USERNAME", user, sizeof user);
    WINE_DIFFERS_IF(std::string(user) == "root", "Wine run by root writes and deletes read-only files") {
        for (DWORD disposition : {DWORD(OPEN_EXISTING), DWORD(CREATE_ALWAYS)}) {
            SCOPED_TRACE(disposition);
            SetLastError(0);
            HANDLE opened = Create("ro", GENERIC_WRITE, disposition);
            EXPECT_EQ(opened, INVALID_HANDLE_VALUE);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
            if (opened != INVALID_HANDLE_VALUE) CloseHandle(opened);
        }
        SetLastError(0);
        EXPECT_FALSE(DeleteFileA(Path("ro").c_str()));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    };
}

TEST_F(KernelFiles, ShareModesBetweenHandles) {
    WriteWhole("s", "s");
    struct Case {
        DWORD firstAccess;
        DWORD firstShare;
        DWORD secondAccess;
        DWORD secondShare;
        bool opens;
    };
    const DWORD r = GENERIC_READ, w = GENERIC_WRITE, sr = FILE_SHARE_READ, sw = FILE_SHARE_WRITE;
    const Case cases[] = {
        {r, 0, r, sr, false},      {r, sr, r, sr, true},  {r, sr, w, sr | sw, false},
        {r, sr | sw, w, sr, true}, {w, sr, r, sr, false}, {w, sr, r, sr | sw, true},
        {w, sw, w, sw, true},      {r, sr, r, 0, false},  {0, 0, r | w, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstAccess << "/" << c.firstShare << " then " << c.secondAccess << "/"
                                        << c.secondShare);
        HANDLE first = Create("s", c.firstAccess, OPEN_EXISTING, c.firstShare);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        SetLastError(0);
        HANDLE second = Create("s", c.secondAccess, OPEN_EXISTING, c.secondShare);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.opens);
        if (second == INVALID_HANDLE_VALUE) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        } else {
            CloseHandle(second);
        }
        CloseHandle(first);
    }
    // An open file is deleted only when every handle shares deleting.
    HANDLE open = Create("s", r, OPEN_EXISTING, sr);
    SetLastError(0);
    EXPECT_FALSE(DeleteFileA(Path("s").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(open);
    EXPECT_TRUE(DeleteFileA(Path("s").c_str()));
}

TEST_F(KernelFiles, DeleteFileErrors) {
    WriteWhole("gone", "x");
    EXPECT_TRUE(DeleteFileA(Path("gone").c_str()));
    struct Case {
        std::string path;
        DWORD error;
    };
    ASSERT_TRUE(std::filesystem::create_directory(dir_ / "dir"));
    const Case cases[] = {
        {Path("gone"), ERROR_FILE_NOT_FOUND},
        {Path("no-such-dir\\x"), ERROR_PATH_NOT_FOUND},
        {Path("dir"), ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SetLastError(0);
        EXPECT_FALSE(DeleteFileA(c.path.c_str()));
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(KernelFiles, ClosedAndMadeUpHandlesAreInvalid) {
    HANDLE h = Create("c", GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(h));
    HANDLE madeUp = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x7654));
    for (HANDLE bad : {h, madeUp}) {
        char buffer[4];
        DWORD done = 0;
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(ReadFile(bad, buffer, sizeof buffer, &done, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(WriteFile(bad, "x", 1, &done, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_EQ(GetFileSize(bad, nullptr), INVALID_FILE_SIZE);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_EQ(SetFilePointer(bad, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

TEST_F(KernelFiles, DeleteOnCloseRemovesTheFile) {
    HANDLE h = Create("temp", GENERIC_WRITE, CREATE_NEW, FILE_SHARE_DELETE, FILE_FLAG_DELETE_ON_CLOSE);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "temp"));
    CloseHandle(h);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "temp"));
}

}  // namespace
