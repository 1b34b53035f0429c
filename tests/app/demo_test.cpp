// End-to-end: the demo program runs its scripted session (scripts/demo.orvs)
// and ends as the script expects.
#include "tests/app/support/child_process.h"
#include "../../script/script.h"
#include "tests/support/wine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

#if defined(ORVALIS_DEMO_PATH)

constexpr unsigned kChildLimitMs = 120000;

// The repository's root, from this file's place in it.
std::string SourceRoot() {
    std::string file = __FILE__;
    size_t at = file.rfind("tests/app/");
    if (at == std::string::npos) at = file.rfind("tests\\app\\");
    return at == std::string::npos ? std::string() : file.substr(0, at);
}

std::string Show(const apptest::ChildResult& run) {
    return "exit status " + std::to_string(run.status) + (run.timedOut ? " (killed)" : "") + ", output:\n" + run.output;
}

apptest::ChildResult RunDemo(const std::string& scriptPath) {
    return apptest::RunChild(apptest::NativePath(ORVALIS_DEMO_PATH),
                             {{"ORVX_SCRIPT", apptest::NativePath(scriptPath)}, {"ORVX_SCREENSHOT_DIR", "."}},
                             kChildLimitMs);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

// The click loads "paste.bmp" from the working directory, which is the
// test's: the project's picture is put there for the session.
struct PastePicture {
    explicit PastePicture(const std::string& bytes) { written = WriteFile("paste.bmp", bytes); }
    ~PastePicture() { std::remove("paste.bmp"); }
    bool written = false;
};

bool IsPng(const std::string& path) {
    const std::string bytes = ReadFile(path);
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() > 8 && std::memcmp(bytes.data(), png, sizeof(png)) == 0;
}

// The whole session of `make demo`: the form and its button after start
// (checked by pixels), the click with the mouse, the second click that
// changes nothing, the two closes.
TEST(Demo, ScriptedSession) {
    const std::string script = SourceRoot() + "scripts/demo.orvs";
    PastePicture paste(ReadFile(SourceRoot() + "resources/paste.bmp"));
    ASSERT_TRUE(paste.written);
    apptest::ChildResult run = RunDemo(script);
    ASSERT_TRUE(run.started) << "cannot start " << ORVALIS_DEMO_PATH;
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << Show(run);
    EXPECT_TRUE(apptest::ContainsInOrder(apptest::OutputLines(run.output),
                                         {"wait-window TForm ... ok",
                                          "expect-width 370 ... ok",
                                          "expect-height 250 ... ok",
                                          "expect-caption \"Wellcome to orvalis windows gui qz wrapper libary\" ... ok",
                                          "expect-centered ... ok",
                                          "child Button ... ok",
                                          "expect-focus ... ok",
                                          "expect-pixel 8 16 0x800000 ... ok",
                                          "press ... ok",
                                          "expect-color-run 20 0 55 23 0x285A96 1 ... ok",
                                          "expect-same-pixels ... ok",
                                          "press-right ... ok",
                                          "expect-menu-closed ... ok",
                                          "expect-same-pixels ... ok",
                                          "close ... ok",
                                          "expect-box Orvalis \"Quit ?\" ... ok",
                                          "answer-box Orvalis IDNO ... ok",
                                          "wait-box-gone Orvalis ... ok",
                                          "expect-visible ... ok",
                                          "post WM_SYSCOMMAND SC_CLOSE 0 ... ok",
                                          "key n ... ok",
                                          "wait-box-gone Orvalis ... ok",
                                          "key alt+F4 ... ok",
                                          "expect-box Orvalis \"Quit ?\" ... ok",
                                          "key enter ... ok",
                                          "expect-exit 0 ... the program is ending"}))
        << Show(run);
    // The screenshots before and after the click, where the platform has them.
    for (const char* shot : {"demo-before.png", "demo-after.png"}) {
        if (orvx::script::ScreenshotsAvailable()) {
            EXPECT_NE(run.output.find(std::string("... written to ./") + shot), std::string::npos) << Show(run);
            EXPECT_TRUE(IsPng(shot)) << shot;
        } else {
            EXPECT_NE(run.output.find(std::string("/") + shot + " ... skipped"), std::string::npos) << Show(run);
            EXPECT_TRUE(ReadFile(shot).empty()) << shot;
        }
        std::remove(shot);
    }
}

// `make demo` on a desktop that does not answer (DISPLAY names no X server):
// the program says it cannot open the display, runs headless, and the
// session ORVX_SCRIPT_IF_HEADLESS names drives it to its end instead of
// leaving it to wait for a person who cannot see it.
TEST(Demo, AnUnreachableDesktopRunsTheSessionHeadless) {
    if (!testsupport::RunningOnOurLayer()) GTEST_SKIP() << "Windows always has its desktop";
    const std::string script = SourceRoot() + "scripts/demo.orvs";
    PastePicture paste(ReadFile(SourceRoot() + "resources/paste.bmp"));
    ASSERT_TRUE(paste.written);
    apptest::ChildResult run = apptest::RunChild(ORVALIS_DEMO_PATH,
                                                 {{"ORVX_SCRIPT", ""},
                                                  {"ORVX_DISPLAY", "windows"},
                                                  {"DISPLAY", ":9731"},
                                                  {"ORVX_SCRIPT_IF_HEADLESS", script},
                                                  {"ORVX_SCREENSHOT_DIR", "."}},
                                                 kChildLimitMs);
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut) << Show(run);
    EXPECT_EQ(run.status, 0) << Show(run);
    EXPECT_TRUE(apptest::ContainsInOrder(
        apptest::OutputLines(run.output),
        {"running headless", "script: no desktop shows the program; the session ORVX_SCRIPT_IF_HEADLESS names runs",
         "wait-window TForm ... ok", "expect-exit 0 ... the program is ending"}))
        << Show(run);
    for (const char* shot : {"demo-before.png", "demo-after.png", "demo-quit.png"}) std::remove(shot);
}

// Without a readable "paste.bmp" the click still moves the (now empty)
// picture's place above the underlined caption and the program goes on: a
// missing file, a file that is no BMP and a BMP cut short all leave the
// glyph empty.
TEST(Demo, ClickWithoutAPastePicture) {
    const std::string good = ReadFile(SourceRoot() + "resources/paste.bmp");
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
    };
    const Case cases[] = {
        {"missing", false, ""},
        {"not a BMP", true, "This is a text file, not a picture.\n"},
        {"cut short in its header", true, good.substr(0, 40)},
    };
    const std::string path = "demo_nopaste.orvs";
    ASSERT_TRUE(WriteFile(path,
                          "timeout 10000\n"
                          "wait-window TForm\n"
                          "child-class TBitBtn\n"
                          "press\n"
                          "sleep 100\n"
                          "expect-visible\n"
                          // Neither picture: no FORM blue, no clipboard brown.
                          "expect-no-color-run 0 0 75 45 0x800000 1\n"
                          "expect-no-color-run 0 0 75 45 0x285A96 1\n"
                          // The caption, underlined, centred: red on both sides of the middle.
                          "expect-color-run 0 0 75 45 0x0000FF 12\n"
                          "expect-color-run 0 0 37 45 0x0000FF 1\n"
                          "expect-color-run 38 0 75 45 0x0000FF 1\n"
                          "wait-window TForm\n"
                          "close\n"
                          "answer-box Orvalis IDYES\n"
                          "expect-exit 0\n"));
    for (const Case& c : cases) {
        std::remove("paste.bmp");
        if (c.present) {
            ASSERT_TRUE(WriteFile("paste.bmp", c.bytes)) << c.what;
        }
        apptest::ChildResult run = RunDemo(path);
        std::remove("paste.bmp");
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.status, 0) << c.what << ": " << Show(run);
        EXPECT_NE(run.output.find("expect-exit 0 ... the program is ending"), std::string::npos)
            << c.what << ": " << Show(run);
    }
    std::remove(path.c_str());
}

// Answering "Quit ?" with No keeps the form however often it is asked; a
// script that then expects the program to end fails, which shows that the
// No answer really kept the program running.
TEST(Demo, NoKeepsTheForm) {
    const std::string path = "demo_no.orvs";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string script =
        "timeout 10000\n"
        "wait-window TForm\n"
        "close\n"
        "answer-box Orvalis IDNO\n"
        "wait-box-gone Orvalis\n"
        "close\n"
        "answer-box Orvalis IDNO\n"
        "wait-box-gone Orvalis\n"
        "expect-visible\n"
        "timeout 500\n"
        "expect-exit 0\n";
    std::fwrite(script.data(), 1, script.size(), file);
    std::fclose(file);
    apptest::ChildResult run = RunDemo(path);
    std::remove(path.c_str());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.status, 3) << Show(run);
    EXPECT_TRUE(apptest::ContainsInOrder(
        apptest::OutputLines(run.output),
        {"step 9: expect-visible ... ok", "step 11: expect-exit 0 ... FAILED: the program still runs after 500 ms"}))
        << Show(run);
}

#else

TEST(Demo, ScriptedSession) { GTEST_SKIP() << "this build has no demo program (ORVALIS_DEMO_PATH is not defined)"; }

#endif

}  // namespace
