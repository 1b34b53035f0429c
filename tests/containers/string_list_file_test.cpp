// TStringList::LoadFromFile and SaveToFile on real files in a folder of
// their own: line ends, bytes kept as they are, files that cannot be read
// or written, large lines and binary data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "containers/string_list.h"

using namespace orvalis;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

Lines Entries(TStringList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetStrings(i));
    return lines;
}

void Fill(TStringList& list, const Lines& lines) {
    for (const auto& line : lines) list.Add(line);
}

// Splits bytes into lines one byte at a time: the reading the file loader
// must agree with.
Lines ReferenceLines(const std::string& bytes) {
    Lines lines;
    std::string line;
    bool open = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += ch;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

class StringListFile : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("orvalis-lists-" + std::string(test->name()));
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_ / "locked.txt", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) { return (folder_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = PathOf(name);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr) << path;
        if (file) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::fclose(file);
        }
        return path;
    }

    static std::string Read(const std::string& path) {
        std::string bytes;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return "<missing>";
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, got);
        std::fclose(file);
        return bytes;
    }

    // The names in the folder, to see that no temporary file is left over.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

}  // namespace

TEST_F(StringListFile, LineEnds) {
    const struct {
        const char* what;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"CR LF", "one\r\ntwo", {"one", "two"}},
        {"lone CR then LF", "one\rtwo\n", {"one", "two"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"empty file", "", {}},
        {"only LF", "\n", {""}},
        {"only CR LF", "\r\n", {""}},
        {"only CR", "\r", {""}},
        {"CR, then CR LF", "\r\r\n", {"", ""}},
        {"LF, then CR", "\n\r", {"", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty line between", "a\n\nb", {"a", "", "b"}},
        {"no final line end", "a\r\nlast", {"a", "last"}},
        {"NUL bytes kept", "a\0b\n\0"s, {"a\0b"s, "\0"s}},
        {"Ctrl-Z is an ordinary byte", "x\x1Ay\r\nz", {"x\x1Ay", "z"}},
        {"high bytes untouched", "\xE9t\xE9\n\xFF\x80", {"\xE9t\xE9", "\xFF\x80"}},
        {"blanks kept", "  a \t\n", {"  a \t"}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.Add("old entry");
        list.LoadFromFile(Write("lines.txt", c.bytes));
        EXPECT_EQ(Entries(list), c.expected) << c.what;
    }
}

// Line ends that fall on either side of the sizes readers commonly use
// for their buffers.
TEST_F(StringListFile, LineEndsAcrossReadBoundaries) {
    for (size_t length : {4095u, 4096u, 4097u, 65534u, 65535u, 65536u, 65537u, 131071u}) {
        std::string first(length, 'a');
        for (std::string end : {"\r\n", "\r", "\n"}) {
            std::string bytes = first + end + "b" + end + "\r";
            TStringList list;
            list.LoadFromFile(Write("boundary.txt", bytes));
            EXPECT_EQ(Entries(list), (Lines{first, "b", ""})) << "length " << length << ", end " << end.size();
        }
    }
}

TEST_F(StringListFile, TenMegabyteLines) {
    std::string big(10 * 1024 * 1024, 'x');
    big[12345] = '\0';
    const struct {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {big, {big}},
        {big + "\r\n", {big}},
        {"a\n" + big + "\r" + big, {"a", big, big}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.LoadFromFile(Write("big.txt", c.bytes));
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < list.GetCount(); ++i) EXPECT_TRUE(list.GetStrings(i) == c.expected[i]) << i;
    }
}

TEST_F(StringListFile, BinaryDataSplitsLikeTheBytewiseReading) {
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 300000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    TStringList list;
    list.LoadFromFile(Write("binary.bin", bytes));
    Lines expected = ReferenceLines(bytes);
    ASSERT_EQ(list.GetCount(), static_cast<int>(expected.size()));
    EXPECT_TRUE(Entries(list) == expected);
}

TEST_F(StringListFile, FilesThatCannotBeReadLeaveTheListEmpty) {
    TStringList list;
    Fill(list, {"a", "b"});
    list.LoadFromFile(PathOf("missing.txt"));
    EXPECT_EQ(list.GetCount(), 0) << "a missing file";

    Fill(list, {"a", "b"});
    list.LoadFromFile(folder_.string());
    EXPECT_EQ(list.GetCount(), 0) << "a folder";

    Fill(list, {"a", "b"});
    list.LoadFromFile("");
    EXPECT_EQ(list.GetCount(), 0) << "no name";
}

TEST_F(StringListFile, UnreadableFileLeavesTheListEmpty) {
    std::string path = Write("locked.txt", "secret\n");
    fs::permissions(path, fs::perms::none);
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
        GTEST_SKIP() << "this user reads files without read permission (administrator)";
    }
    TStringList list;
    list.Add("a");
    list.LoadFromFile(path);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(StringListFile, SaveEndsEveryEntryWithCrLf) {
    const struct {
        Lines entries;
        std::string bytes;
    } cases[] = {
        {{"a", ""}, "a\r\n\r\n"},
        {{}, ""},
        {{"one", "two"}, "one\r\ntwo\r\n"},
        // Entries are written as they are, line ends and NUL bytes included.
        {{"a\nb", "c\r", "\0\x1A\xFF"s}, "a\nb\r\nc\r\r\n\0\x1A\xFF\r\n"s},
    };
    for (const auto& c : cases) {
        TStringList list;
        Fill(list, c.entries);
        std::string path = PathOf("saved.txt");
        list.SaveToFile(path);
        EXPECT_EQ(Read(path), c.bytes);
        EXPECT_EQ(Names(), std::vector<std::string>{"saved.txt"}) << "no temporary file is left";
    }
}

TEST_F(StringListFile, SaveReplacesTheWholeOldContents) {
    std::string path = Write("saved.txt", std::string(10000, 'z'));
    TStringList list;
    list.Add("short");
    list.SaveToFile(path);
    EXPECT_EQ(Read(path), "short\r\n");
}

TEST_F(StringListFile, SavedListLoadsBackUnchanged) {
    TStringList list;
    Fill(list, {"first", "", "  third  ", "\0nul"s, std::string(70000, 'q'), "\xE9"});
    std::string path = PathOf("round.txt");
    list.SaveToFile(path);
    TStringList back;
    back.LoadFromFile(path);
    EXPECT_TRUE(Entries(back) == Entries(list));
}

TEST_F(StringListFile, SaveToAPathThatCannotBeWrittenChangesNothing) {
    TStringList list;
    Fill(list, {"new"});
    list.SaveToFile(folder_.string());
    EXPECT_TRUE(fs::is_directory(folder_)) << "a folder";
    list.SaveToFile(PathOf("no-such-folder/file.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "no-such-folder")) << "a missing folder";
    std::string plain = Write("plain.txt", "kept\r\n");
    list.SaveToFile(plain + "/below.txt");
    EXPECT_EQ(Read(plain), "kept\r\n") << "a file taken for a folder";
    EXPECT_EQ(Names(), std::vector<std::string>{"plain.txt"}) << "no temporary file is left";
}

TEST_F(StringListFile, SaveLeavesAReadOnlyFileAsItWas) {
    std::string path = Write("locked.txt", "old contents\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (std::FILE* probe = std::fopen(path.c_str(), "r+b")) {
        std::fclose(probe);
        GTEST_SKIP() << "this user writes files without write permission (administrator)";
    }
    TStringList list;
    list.Add("new");
    list.SaveToFile(path);
    EXPECT_EQ(Read(path), "old contents\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"locked.txt"});
}

// Where no file can be made beside it, a writable file is still saved.
TEST_F(StringListFile, SaveInAFolderClosedToNewFiles) {
    fs::path closed = folder_ / "closed";
    fs::create_directory(closed);
    std::string path = (closed / "file.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    std::string probe = (closed / "probe").string();
    if (std::FILE* made = std::fopen(probe.c_str(), "wb")) {
        std::fclose(made);
        fs::permissions(closed, fs::perms::owner_all);
        GTEST_SKIP() << "this user makes files in folders closed to new files (administrator), or the system "
                        "has no such folders";
    }
    TStringList list;
    list.Add("saved");
    list.SaveToFile(path);
    EXPECT_EQ(Read(path), "saved\r\n");
    fs::permissions(closed, fs::perms::owner_all);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(closed)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"file.txt"});
}
