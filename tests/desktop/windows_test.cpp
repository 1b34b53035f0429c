// The windows mode beyond the basics: our windows stacked among themselves
// as our layer stacks them, a minimised window leaving the X screen and
// coming back, a popup menu shown over its owner and worked by keys, the
// desktop moving and closing one of our windows.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

TEST_F(Desktop, OurWindowsStackAsOurLayerStacksThem) {
    HWND lower = MakeForm("Desktop lower", 100, 100, 320, 220);
    ASSERT_TRUE(lower);
    HWND upper = CreateWindowExA(0, "DesktopTest", "Desktop upper", WS_OVERLAPPEDWINDOW, 260, 200, 320, 220, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(upper);
    ShowWindow(upper, SW_SHOWNORMAL);
    UpdateWindow(upper);
    ShowNow();
    EXPECT_EQ("", ScreenVersusLayer(upper));
    // Each brought to the top in turn, activated or not: the top one shows
    // whole, the other one only where it is not covered.
    struct Step {
        HWND top, other;
        UINT flags;
    };
    const Step steps[] = {
        {lower, upper, 0}, {upper, lower, SWP_NOACTIVATE}, {lower, upper, SWP_NOACTIVATE}, {upper, lower, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.top == lower ? "lower to the top" : "upper to the top");
        SetWindowPos(s.top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | s.flags);
        ShowNow();
        EXPECT_EQ("", ScreenVersusLayer(s.top));
        EXPECT_NE("", ScreenVersusLayer(s.other));
    }
    DestroyWindow(upper);
}

TEST_F(Desktop, MinimisedWindowLeavesTheScreenAndComesBack) {
    HWND form = MakeForm("Desktop minimise", 150, 150, 300, 200);
    ASSERT_TRUE(form);
    auto state = [] { return Output("xwininfo -name 'Desktop minimise' | grep 'Map State'"); };
    EXPECT_NE(std::string::npos, state().find("IsViewable")) << state();
    // No window manager runs here to iconify it: it is taken off the screen.
    ShowWindow(form, SW_MINIMIZE);
    ShowNow();
    EXPECT_NE(std::string::npos, state().find("IsUnMapped")) << state();
    ShowWindow(form, SW_RESTORE);
    ShowNow();
    EXPECT_NE(std::string::npos, state().find("IsViewable")) << state();
    EXPECT_EQ("", ScreenVersusLayer(form));
}

// The menu is answered from a timer inside its own loop: once it shows on
// the X screen, the test compares it and types its second item's mnemonic.
struct MenuDriver {
    static inline std::string difference = "the menu never showed";
    static inline bool typed = false;
    static inline Clock::time_point giveUp;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (Clock::now() > giveUp) {
            EndMenu();  // never waits forever
            return;
        }
        HWND menu = FindWindowA("#32768", nullptr);
        if (typed || !menu || !IsWindowVisible(menu)) return;
        ShowNow();
        difference = ScreenVersusLayer(menu);
        typed = true;
        Run("xdotool key s");
    }
};

TEST_F(Desktop, PopupMenuShowsOverItsOwnerAndTakesTheKeys) {
    HWND form = MakeForm("Desktop menu", 100, 100, 320, 220);
    ASSERT_TRUE(form);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 11, "&First");
    AppendMenuA(menu, MF_STRING, 12, "&Second");
    MenuDriver::giveUp = Clock::now() + std::chrono::seconds(10);
    UINT_PTR timer = SetTimer(nullptr, 0, 20, &MenuDriver::Tick);
    UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, 180, 160, 0, form, nullptr));
    KillTimer(nullptr, timer);
    DestroyMenu(menu);
    EXPECT_EQ("", MenuDriver::difference);
    EXPECT_EQ(12u, chosen);
    ShowNow();
    EXPECT_EQ(std::string::npos, Output("xwininfo -root -children").find("#32768"));
    EXPECT_EQ("", ScreenVersusLayer(form));  // the menu's place is the form's again
}

TEST_F(Desktop, CaptionButtonsAndDoubleClickResizeTheXWindow) {
    HWND form = MakeForm("Desktop caption", 160, 140, 320, 200);
    ASSERT_TRUE(form);
    const std::string normal = LayerGeometry(form);
    POINT maxButton, caption;
    ASSERT_TRUE(FindHit(form, HTMAXBUTTON, &maxButton));
    ASSERT_TRUE(FindHit(form, HTCAPTION, &caption));
    // Each step from the X side, then the state our layer has and the X
    // window's place and size, which must be the same as GetWindowRect's.
    // (No step clicks where the one before did, so none pairs with it.)
    struct Step {
        const char* what;
        std::function<std::string()> clicks;
        bool zoomed;
    };
    const Step steps[] = {
        {"maximise button", [&] { return "mousemove --sync " + At(maxButton) + " click 1"; }, true},
        {"restore button",
         [&] {
             POINT p;
             FindHit(form, HTMAXBUTTON, &p);
             return "mousemove --sync " + At(p) + " click 1";
         },
         false},
        {"double click on the caption",
         [&] { return "mousemove --sync " + At(caption) + " click --repeat 2 --delay 80 1"; }, true},
        {"double click on the maximised caption",
         [&] {
             POINT p;
             FindHit(form, HTCAPTION, &p);
             return "mousemove --sync " + At(p) + " click --repeat 2 --delay 80 1";
         },
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_EQ(0, RunPumping("xdotool " + s.clicks()));
        PumpUntil([&] { return (IsZoomed(form) != FALSE) == s.zoomed; }, 2000);
        ShowNow();
        EXPECT_EQ(s.zoomed, IsZoomed(form) != FALSE);
        if (!s.zoomed) {
            EXPECT_EQ(normal, LayerGeometry(form));
        }
        EXPECT_EQ(LayerGeometry(form), XGeometryOf("Desktop caption"));
        EXPECT_EQ("", ScreenVersusLayer(form));
    }
    // The minimise button takes it off the X screen.
    POINT minButton;
    ASSERT_TRUE(FindHit(form, HTMINBUTTON, &minButton));
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(minButton) + " click 1"));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(form) != FALSE; }));
    ShowNow();
    EXPECT_EQ("unmapped", XGeometryOf("Desktop caption"));
}

TEST_F(Desktop, TheDesktopMovesAndClosesOurWindow) {
    HWND form = MakeForm("Desktop outside", 100, 120, 300, 200);
    ASSERT_TRUE(form);
    std::string id = Output("xdotool search --name '^Desktop outside$' | head -1");
    ASSERT_FALSE(id.empty());
    id.erase(id.find_last_not_of("\n") + 1);
    // Another client moves it, as a window manager would.
    ASSERT_EQ(0, RunPumping("xdotool windowmove " + id + " 340 260"));
    RECT r{};
    EXPECT_TRUE(PumpUntil([&] {
        GetWindowRect(form, &r);
        return r.left == 340 && r.top == 260;
    })) << r.left
        << "," << r.top;
    ShowNow();
    EXPECT_EQ("", ScreenVersusLayer(form));
    // The desktop's close request is the window's own close command.
    ASSERT_TRUE(AskToClose("Desktop outside"));
    EXPECT_TRUE(PumpUntil([] { return seen.destroyed; }));
    EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), seen.lastSysCommand);
}

}  // namespace

#endif
