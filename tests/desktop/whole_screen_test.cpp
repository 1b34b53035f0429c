// Desktop mode (ORVX_DISPLAY=desktop): the whole virtual screen in one X
// window "Orvalis", which on an X screen of the same size and without a
// window manager covers it exactly; the mouse inside it is the mouse on the
// virtual screen.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <cstdio>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "orvx.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

TEST_F(WholeScreen, TheXScreenShowsTheVirtualScreen) {
    HWND form = MakeForm("Whole screen", 120, 100, 320, 200);
    ASSERT_TRUE(form);
    std::string geometry = Output("xwininfo -name Orvalis");
    ASSERT_NE(std::string::npos, geometry.find("-geometry 1024x768+0+0")) << geometry;
    Pixels screen = ReadXScreen(), virtualScreen;
    const std::string path = OwnFile("screen.png");
    ASSERT_TRUE(OrvxWriteScreenshot(path.c_str()));
    ASSERT_TRUE(ReadPng(path, &virtualScreen));
    std::remove(path.c_str());
    ASSERT_EQ(screen.width, virtualScreen.width);
    ASSERT_EQ(screen.height, virtualScreen.height);
    EXPECT_EQ("", FirstDifference(screen, 0, 0, virtualScreen));
    // A click lands where it is on the virtual screen.
    POINT at{0, 0};
    ClientToScreen(form, &at);
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(POINT{at.x + 150, at.y + 120}) + " click 1"));
    EXPECT_TRUE(PumpUntil([] { return seen.leftClicks == 1; }));
    EXPECT_EQ(150, seen.lastClick.x);
    EXPECT_EQ(120, seen.lastClick.y);
}

}  // namespace

#endif
