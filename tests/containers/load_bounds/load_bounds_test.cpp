// What a TStringList file operation may cost and leave behind: a load that
// would hold more than the limit (a file of line ends, a device or a pipe
// that never ends) stops there with the list empty and never takes more
// than about twice the limit, measured by the counting operator new of tests/support/counting_new.h
// (every allocation of this program goes through it); a save's temporary
// file is its owner's alone and is removed by the next save once the save
// that made it was killed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "containers/string_list.h"
#include "tests/support/counting_new.h"

namespace fs = std::filesystem;
using orvalis::TStringList;

namespace {

using testsupport::liveBytes;
using testsupport::peakBytes;

// The most the program held above what it held before, while Work ran.
template <typename Work>
long long PeakOf(Work work) {
    long long before = liveBytes.load();
    peakBytes = before;
    work();
    return peakBytes.load() - before;
}

constexpr long long kBound = 2 * static_cast<long long>(TStringList::kLoadLimit);

class Folder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("orvalis-bounds-" + std::string(test->name()));
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string PathOf(const std::string& name) { return (folder_ / name).string(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

}  // namespace

using StringListLoadBounds = Folder;

// Ten million carriage returns are ten million empty lines: more than a
// list may hold from a file.
TEST_F(StringListLoadBounds, AFileOfLineEndsStopsAtTheLimit) {
    std::string path = PathOf("returns.txt");
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::string chunk(1 << 20, '\r');
        for (int i = 0; i < 10; ++i) ASSERT_EQ(std::fwrite(chunk.data(), 1, chunk.size(), file), chunk.size());
        std::fclose(file);
    }
    TStringList list;
    list.Add("kept until the load");
    long long peak = PeakOf([&] { list.LoadFromFile(path); });
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_LE(peak, kBound);

    // Below the limit the same kind of file loads as it always did.
    std::string small = PathOf("some.txt");
    std::FILE* file = std::fopen(small.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string returns(100000, '\r');
    std::fwrite(returns.data(), 1, returns.size(), file);
    std::fclose(file);
    list.LoadFromFile(small);
    EXPECT_EQ(list.GetCount(), 100000);
}

#ifndef _WIN32
// A device that never ends and has no line end: one line growing to the
// limit, then nothing.
TEST_F(StringListLoadBounds, AnEndlessDeviceStopsAtTheLimit) {
    TStringList list;
    long long peak = PeakOf([&] { list.LoadFromFile("/dev/zero"); });
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_LE(peak, kBound);
}

// A pipe that a writer keeps full of short lines, as `yes` does.
TEST_F(StringListLoadBounds, AnEndlessPipeStopsAtTheLimit) {
    std::string path = PathOf("fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([path] {
        int fd = ::open(path.c_str(), O_WRONLY);
        if (fd < 0) return;
        std::string lines;
        for (int i = 0; i < 32768; ++i) lines += "y\n";
        while (::write(fd, lines.data(), lines.size()) > 0) {
        }
        ::close(fd);
    });
    TStringList list;
    long long peak = PeakOf([&] { list.LoadFromFile(path); });
    writer.join();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_LE(peak, kBound);
}

using StringListSaveTemporaries = Folder;

// A child process saves a large list over and over; it is killed while its
// temporary is being written. That temporary was its owner's alone, and
// the next save of the same file removes it and replaces the file whole.
TEST_F(StringListSaveTemporaries, AKilledSaveLeavesAPrivateFileTheNextSaveRemoves) {
    std::string target = PathOf("list.txt");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TStringList big;
        std::string line(1000, 'x');
        for (int i = 0; i < 50000; ++i) big.Add(line);
        for (;;) big.SaveToFile(target);
    }
    // A temporary of the running save, caught while it exists.
    std::string temporary;
    struct stat info = {};
    for (int tries = 0; tries < 20000 && temporary.empty(); ++tries) {
        for (const std::string& name : Names())
            if (name != "list.txt" && ::stat(PathOf(name).c_str(), &info) == 0) temporary = name;
        if (temporary.empty()) ::usleep(500);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_FALSE(temporary.empty()) << "no temporary file was seen while the child saved";
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the temporary is readable by others";

    // Whatever the kill left (the temporary of the save it cut short), the
    // next save takes away.
    TStringList list;
    list.Add("after");
    list.SaveToFile(target);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.txt"});
    TStringList back;
    back.LoadFromFile(target);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetStrings(0), "after");
}

// Another file beside the target that only looks like a temporary of ours
// (another program's, another target's) is left alone.
TEST_F(StringListSaveTemporaries, FilesOfOtherNamesStay) {
    const char* others[] = {"list.txt.tmp", "list.txt.old-1.tmp", "other.txt.1a-2.tmp", "list.txt.1a.tmp",
                            "list.txt.1a-2.tmp.bak"};
    for (const char* name : others) {
        std::FILE* file = std::fopen(PathOf(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    TStringList list;
    list.Add("a");
    list.SaveToFile(PathOf("list.txt"));
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.push_back("list.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}
#endif
