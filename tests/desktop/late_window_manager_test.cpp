// A window manager that starts after our windows were mapped (a desktop
// session whose manager comes up late, or is restarted) takes them over
// without a frame of its own (our windows draw their own caption; a second
// title bar above it would be the manager's), without iconifying them, and
// from then on its focus changes reach the program.
//
// CTest runs these on a bare X server with ORVX_LATE_WINDOW_MANAGER naming
// the manager the case starts itself (desktop_late_window_manager).
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

bool ManagerRuns() { return Output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; }

class LateWindowManager : public Desktop {
  protected:
    void SetUp() override {
        manager_ = std::getenv("ORVX_LATE_WINDOW_MANAGER") ? std::getenv("ORVX_LATE_WINDOW_MANAGER") : "";
        if (manager_.empty()) GTEST_SKIP() << "ORVX_LATE_WINDOW_MANAGER names no window manager to start";
        Desktop::SetUp();
    }
    void TearDown() override {
        if (!pidFile_.empty()) {
            xtest::Run("kill $(cat " + pidFile_ + ") 2>/dev/null; rm -f " + pidFile_);
            PumpUntil([] { return !ManagerRuns(); }, 3000);
        }
        Desktop::TearDown();
    }
    // Starts the manager in the background and waits until it manages
    // `title`'s X window (it sets the window's frame extents then).
    bool StartManager(const std::string& id) {
        pidFile_ = OwnFile("manager.pid");
        if (xtest::Run(manager_ + " >/dev/null 2>&1 & echo $! > " + pidFile_) != 0) return false;
        return PumpUntil(
            [&] {
                return ManagerRuns() &&
                       Output("xprop -id " + id + " _NET_FRAME_EXTENTS").find(" = ") != std::string::npos;
            },
            10000);
    }
    std::string manager_, pidFile_;
};

TEST_F(LateWindowManager, TakesOverOurWindowWithoutAFrame) {
    HWND form = MakeForm("Mapped early", 200, 150, 400, 300);
    ASSERT_TRUE(form);
    ShowNow();
    ASSERT_FALSE(ManagerRuns()) << "a window manager already runs on the server";
    std::string id = Trimmed(Output("xdotool search --name '^Mapped early$' | head -1"));
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(StartManager(id)) << "the window manager did not take the window over";
    // Taking it over unmapped it for a moment: that was no iconifying.
    PumpUntil([] { return false; }, 300);
    EXPECT_FALSE(IsIconic(form));
    // No frame: the manager adds nothing around the window, which stays
    // where and as large as our layer has it.
    std::string extents = Output("xprop -id " + id + " _NET_FRAME_EXTENTS");
    EXPECT_NE(std::string::npos, extents.find("= 0, 0, 0, 0")) << extents;
    auto until = Clock::now() + std::chrono::seconds(3);
    while (XGeometryOf("Mapped early") != LayerGeometry(form) && Clock::now() < until)
        PumpUntil([] { return false; }, 50);
    EXPECT_EQ(LayerGeometry(form), XGeometryOf("Mapped early"));
}

// Once it runs, the manager's focus changes reach the program as they do
// under a manager that was there from the start.
TEST_F(LateWindowManager, ItsFocusChangesActivateAndDeactivate) {
    HWND form = MakeForm("Focused early", 400, 250, 400, 300);
    ASSERT_TRUE(form);
    ShowNow();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form; }));
    std::string id = Trimmed(Output("xdotool search --name '^Focused early$' | head -1"));
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(StartManager(id)) << "the window manager did not take the window over";
    OtherProgram other(40, 40, 240, 140);
    ASSERT_TRUE(other.Ok());
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync 160 120 click 1"));
    EXPECT_TRUE(PumpUntil([] { return GetActiveWindow() == nullptr; }));
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(Middle(form)) + " click 1"));
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == form; }));
}

}  // namespace

#endif
