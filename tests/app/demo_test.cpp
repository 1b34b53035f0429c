// End-to-end: the demo program runs its scripted session (scripts/demo.orvs)
// and ends as the script expects.
#include "support/child_process.h"
#include "../../platform/script/script.h"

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
    if (at == std::string::npos)
        at = file.rfind("tests\\app\\");
    return at == std::string::npos ? std::string() : file.substr(0, at);
}

std::string Show(const apptest::ChildResult& run) {
    return "exit status " + std::to_string(run.status) + (run.timedOut ? " (killed)" : "") +
           ", output:\n" + run.output;
}

apptest::ChildResult RunDemo(const std::string& scriptPath) {
    return apptest::RunChild(apptest::NativePath(ORVALIS_DEMO_PATH),
                             {{"ORVX_SCRIPT", apptest::NativePath(scriptPath)},
                              {"ORVX_SCREENSHOT_DIR", "."}},
                             kChildLimitMs);
}

TEST(Demo, ScriptedSession) {
    const std::string script = SourceRoot() + "scripts/demo.orvs";
    apptest::ChildResult run = RunDemo(script);
    ASSERT_TRUE(run.started) << "cannot start " << ORVALIS_DEMO_PATH;
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << Show(run);
    EXPECT_TRUE(apptest::ContainsInOrder(
        apptest::OutputLines(run.output),
        {"wait-window TForm ... ok",
         "expect-width 370 ... ok",
         "expect-height 250 ... ok",
         "expect-caption \"Wellcome to orvalis windows gui qz wrapper libary\" ... ok",
         "close ... ok",
         "expect-box Orvalis \"Quit ?\" ... ok",
         "answer-box Orvalis IDNO ... ok",
         "wait-box-gone Orvalis ... ok",
         "expect-visible ... ok",
         "post WM_SYSCOMMAND SC_CLOSE 0 ... ok",
         "answer-box Orvalis IDYES ... ok",
         "expect-exit 0 ... the program is ending"}))
        << Show(run);
    // The screenshot of the captioned form, where the platform has them.
    std::FILE* shot = std::fopen("demo-start.png", "rb");
    if (orvx_script::ScreenshotsAvailable()) {
        EXPECT_NE(run.output.find("... written to ./demo-start.png"), std::string::npos) << Show(run);
        ASSERT_NE(shot, nullptr);
        unsigned char signature[8] = {};
        EXPECT_EQ(std::fread(signature, 1, sizeof(signature), shot), sizeof(signature));
        const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_EQ(std::memcmp(signature, png, sizeof(png)), 0);
    } else {
        EXPECT_NE(run.output.find("/demo-start.png ... skipped"), std::string::npos) << Show(run);
        EXPECT_EQ(shot, nullptr);
    }
    if (shot)
        std::fclose(shot);
    std::remove("demo-start.png");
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
        {"step 9: expect-visible ... ok",
         "step 11: expect-exit 0 ... FAILED: the program still runs after 500 ms"}))
        << Show(run);
}

#else

TEST(Demo, ScriptedSession) {
    GTEST_SKIP() << "this build has no demo program (ORVALIS_DEMO_PATH is not defined)";
}

#endif

}  // namespace
