// Our layer's windows on a real X server: the program runs its message loop
// here while X clients from outside (xdotool) move the pointer, click and
// type, and `xwd -root` shows what the X screen has. Inside every window the
// X screen must show exactly the layer's own picture of it.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <chrono>
#include <cstring>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "orvx.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

TEST_F(Desktop, FormShowsWhereItIsAsTheLayerPaintsIt) {
    HWND form = MakeForm("Desktop placement", 120, 90, 320, 200);
    ASSERT_TRUE(form);
    // Where it was made, then moved, resized, and both at once.
    struct Place {
        int x, y, w, h;
    };
    const Place places[] = {{120, 90, 320, 200}, {300, 260, 320, 200}, {300, 260, 420, 150}, {40, 30, 260, 300}};
    for (const Place& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) + "x" +
                     std::to_string(p.h));
        SetWindowPos(form, nullptr, p.x, p.y, p.w, p.h, SWP_NOZORDER | SWP_NOACTIVATE);
        ShowNow();
        RECT r;
        GetWindowRect(form, &r);
        EXPECT_EQ(p.x, r.left);
        EXPECT_EQ(p.y, r.top);
        EXPECT_EQ("", ScreenVersusLayer(form));
    }
    // A repaint inside it (the button pushed) reaches the X screen too.
    SendMessageA(button_, BM_SETSTATE, TRUE, 0);
    ShowNow();
    EXPECT_EQ("", ScreenVersusLayer(form));
}

// The box is answered from a timer inside its own modal loop: once it shows
// on the X screen, the test compares it and clicks its "Yes" there.
struct BoxDriver {
    static inline std::string boxDifference = "the box never showed";
    static inline bool clicked = false;
    static inline Clock::time_point giveUp;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = FindWindowA("#32770", "Orvalis");
        if (!box || !IsWindowVisible(box)) {
            return;
        }
        if (Clock::now() > giveUp) {
            // Never waits forever: the box goes away as "No".
            PostMessageA(box, WM_COMMAND, IDNO, 0);
            return;
        }
        if (clicked) return;
        HWND yes = FindWindowExA(box, nullptr, "Button", "&Yes");
        if (!yes) return;
        ShowNow();
        boxDifference = ScreenVersusLayer(box);
        clicked = true;
        xtest::Run("xdotool mousemove --sync " + At(Middle(yes)) + " click 1");
    }
};

TEST_F(Desktop, CaptionCloseButtonClosesThroughQuitBox) {
    HWND form = MakeForm("Desktop close", 200, 150, 360, 240);
    ASSERT_TRUE(form);
    seen.askQuit = true;
    POINT close;
    ASSERT_TRUE(FindHit(form, HTCLOSE, &close));
    BoxDriver::giveUp = Clock::now() + std::chrono::seconds(10);
    UINT_PTR timer = SetTimer(nullptr, 0, 20, &BoxDriver::Tick);
    ASSERT_EQ(0, xtest::Run("xdotool mousemove --sync " + At(close) + " click 1"));
    EXPECT_TRUE(PumpUntil([] { return seen.destroyed; }, 15000));
    KillTimer(nullptr, timer);
    EXPECT_EQ("", BoxDriver::boxDifference);
    EXPECT_EQ(IDYES, seen.answer);
    EXPECT_FALSE(IsWindow(form));
    ShowNow();
    // Neither the form nor the box is on the X screen any more.
    std::string tree = xtest::Output("xwininfo -root -tree");
    EXPECT_EQ(std::string::npos, tree.find("Desktop close")) << tree;
    EXPECT_EQ(std::string::npos, tree.find("\"Orvalis\"")) << tree;
}

TEST_F(Desktop, TypedKeysReachTheFocusedEdit) {
    HWND form = MakeForm("Desktop keys", 150, 120, 320, 160);
    ASSERT_TRUE(form);
    SetFocus(edit_);
    ShowNow();
    // Shifted and plain keys, digits, punctuation, then an editing key.
    ASSERT_EQ(0, RunPumping("xdotool type --delay 5 'Hello, X 42!'"));
    char text[64] = "";
    auto has = [&](const char* want) {
        GetWindowTextA(edit_, text, sizeof text);
        return std::strcmp(text, want) == 0;
    };
    EXPECT_TRUE(PumpUntil([&] { return has("Hello, X 42!"); })) << text;
    ASSERT_EQ(0, RunPumping("xdotool key BackSpace Left Delete"));
    EXPECT_TRUE(PumpUntil([&] { return has("Hello, X 4"); })) << text;
    ShowNow();
    EXPECT_EQ("", ScreenVersusLayer(form));
    // A key held down repeats (the X server's own repeat) until it comes up.
    SetWindowTextA(edit_, "");
    ASSERT_EQ(0, RunPumping("xdotool keydown x sleep 1.2 keyup x"));
    PumpUntil([&] { return false; }, 100);
    GetWindowTextA(edit_, text, sizeof text);
    EXPECT_GE(std::strlen(text), 3u) << text;
    EXPECT_EQ(std::string(std::strlen(text), 'x'), text);
}

TEST_F(Desktop, MouseButtonsWheelsAndDoubleClicks) {
    HWND form = MakeForm("Desktop mouse", 150, 120, 320, 200);
    ASSERT_TRUE(form);
    SetFocus(form);  // the wheel goes to the focus
    RECT client;
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // Below the controls; each case at the other of two points, so that no
    // click pairs with the case before into a double click.
    const POINT points[] = {{client.left + 160, client.top + 120}, {client.left + 200, client.top + 130}};
    int next = 0;
    // X buttons: 1 left, 2 middle, 3 right, 4/5 wheel up/down, 6/7 wheel
    // left/right, 8/9 back/forward.
    struct Case {
        const char* clicks;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"click 1", {"WM_LBUTTONDOWN", "WM_LBUTTONUP"}},
        {"click 3", {"WM_RBUTTONDOWN", "WM_RBUTTONUP"}},
        {"click 2", {"WM_MBUTTONDOWN", "WM_MBUTTONUP"}},
        {"click 8", {"WM_XBUTTONDOWN 1", "WM_XBUTTONUP 1"}},
        {"click 9", {"WM_XBUTTONDOWN 2", "WM_XBUTTONUP 2"}},
        {"click 4", {"WM_MOUSEWHEEL 120"}},
        {"click 5", {"WM_MOUSEWHEEL -120"}},
        {"click 6", {"WM_MOUSEHWHEEL -120"}},
        {"click 7", {"WM_MOUSEHWHEEL 120"}},
        {"click --repeat 2 --delay 60 1", {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"}},
    };
    // The pointer moving with no button held reaches the window where it is.
    for (const POINT& p : points) {
        ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(p)));
        EXPECT_TRUE(PumpUntil([&] {
            return seen.lastMove.x == p.x - client.left && seen.lastMove.y == p.y - client.top;
        })) << seen.lastMove.x
            << "," << seen.lastMove.y;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        seen.mouse.clear();
        ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(points[next++ % 2]) + " " + c.clicks));
        PumpUntil([&] { return seen.mouse.size() >= c.want.size(); }, 2000);
        ShowNow();
        EXPECT_EQ(c.want, seen.mouse);
    }
}

TEST_F(Desktop, DraggingTheCaptionOrTheFrameMovesOrSizesTheWindow) {
    // Where the drag begins, how far it goes, and how the window's edges
    // follow (left, top, right, bottom).
    struct Drag {
        const char* what;
        LRESULT hit;
        int dx, dy;
        RECT moved;
    };
    const Drag drags[] = {
        {"caption", HTCAPTION, 170, 90, {170, 90, 170, 90}},
        {"bottom right corner", HTBOTTOMRIGHT, 60, 40, {0, 0, 60, 40}},
        {"left border", HTLEFT, -50, 0, {-50, 0, 0, 0}},
    };
    HWND form = MakeForm("Desktop drag", 100, 100, 300, 180);
    ASSERT_TRUE(form);
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        POINT grab;
        ASSERT_TRUE(FindHit(form, d.hit, &grab));
        RECT before;
        GetWindowRect(form, &before);
        std::string drag = "xdotool mousemove --sync " + At(grab) + " mousedown 1";
        for (int step = 1; step <= 10; ++step)
            drag += " sleep 0.02 mousemove --sync " + At(POINT{grab.x + d.dx * step / 10, grab.y + d.dy * step / 10});
        drag += " mouseup 1";
        ASSERT_EQ(0, RunPumping(drag));
        ShowNow();
        RECT after;
        GetWindowRect(form, &after);
        EXPECT_EQ(before.left + d.moved.left, after.left);
        EXPECT_EQ(before.top + d.moved.top, after.top);
        EXPECT_EQ(before.right + d.moved.right, after.right);
        EXPECT_EQ(before.bottom + d.moved.bottom, after.bottom);
        // The X window is where our layer says it is, and shows it.
        EXPECT_EQ(LayerGeometry(form), XGeometryOf("Desktop drag"));
        EXPECT_EQ("", ScreenVersusLayer(form));
    }
}

TEST_F(Desktop, AnotherProgramsWindowAboveTakesTheClicks) {
    HWND form = MakeForm("Desktop covered", 100, 100, 400, 300);
    ASSERT_TRUE(form);
    RECT client;
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // It covers the right half of our client area.
    int half = (client.left + client.right) / 2;
    xtest::OtherProgram other(half, client.top, 300, 200);
    ASSERT_TRUE(other.Ok());
    POINT covered{half + 40, client.top + 150}, free{client.left + 40, client.top + 250};
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(covered) + " click 1"));
    ShowNow();
    EXPECT_EQ(0, seen.leftClicks);
    EXPECT_EQ(1, other.Presses());
    // Our window keeps its place below: the other window shows over it.
    xtest::Pixels screen = xtest::ReadXScreen();
    ASSERT_FALSE(screen.argb.empty());
    EXPECT_EQ(xtest::OtherProgram::kOtherColor, screen.At(covered.x, covered.y));
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(free) + " click 1"));
    EXPECT_TRUE(PumpUntil([] { return seen.leftClicks == 1; }));
    EXPECT_EQ(0, other.Presses());
}

TEST_F(Desktop, UncoveredPartsAreShownAgain) {
    HWND form = MakeForm("Desktop uncovered", 100, 100, 400, 300);
    ASSERT_TRUE(form);
    {
        xtest::OtherProgram other(200, 150, 250, 200);
        ASSERT_TRUE(other.Ok());
        EXPECT_NE("", ScreenVersusLayer(form));
    }
    // The other window is gone: X kept nothing of what was under it, so
    // our window puts it back without being asked by the program.
    std::string difference;
    auto until = Clock::now() + std::chrono::seconds(3);
    while ((difference = ScreenVersusLayer(form)) != "" && Clock::now() < until) PumpUntil([] { return false; }, 50);
    EXPECT_EQ("", difference);
}

}  // namespace

#endif
