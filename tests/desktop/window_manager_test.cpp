// Under a window manager (CTest's desktop_window_manager run puts one on
// the X server): the desktop's own focus changes activate our window and
// deactivate the program, and iconifying a window from the desktop
// minimises it. On a bare X server only the program moves the focus, so
// these cases run only there.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

// The window manager maps, stacks and decorates on its own time: the X
// screen agrees with our layer's picture of `hwnd` within a few seconds.
std::string ScreenSoonVersusLayer(HWND hwnd) {
    std::string difference;
    auto until = Clock::now() + std::chrono::seconds(3);
    ShowNow();
    while ((difference = ScreenVersusLayer(hwnd)) != "" && Clock::now() < until) PumpUntil([] { return false; }, 50);
    return difference;
}

class WindowManager : public Desktop {
  protected:
    void SetUp() override {
        if (!std::getenv("ORVX_X_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager on the X server";
        Desktop::SetUp();
    }
};

TEST_F(WindowManager, AnotherProgramTakesTheFocusAndOurWindowTakesItBack) {
    HWND form = MakeForm("Managed form", 400, 250, 400, 300);
    ASSERT_TRUE(form);
    ShowNow();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form; }));
    OtherProgram other(40, 40, 240, 140);
    ASSERT_TRUE(other.Ok());
    // A click on the other program: the desktop gives it the focus and our
    // program has no active window left, its caption drawn inactive.
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync 160 120 click 1"));
    EXPECT_TRUE(PumpUntil([] { return GetActiveWindow() == nullptr; }));
    EXPECT_EQ("", ScreenSoonVersusLayer(form));
    // A click on ours activates it again.
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(Middle(form)) + " click 1"));
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == form; }));
    EXPECT_EQ("", ScreenSoonVersusLayer(form));
}

TEST_F(WindowManager, IconifiedByTheDesktopAndBroughtBack) {
    HWND form = MakeForm("Iconified form", 400, 250, 400, 300);
    ASSERT_TRUE(form);
    ShowNow();
    ASSERT_EQ(0, RunPumping("xdotool search --name '^Iconified form$' windowminimize"));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(form) != FALSE; }));
    ASSERT_EQ(0, RunPumping("xdotool search --name '^Iconified form$' windowactivate"));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(form) == FALSE; }));
    EXPECT_EQ("", ScreenSoonVersusLayer(form));
}

}  // namespace

#endif
