// The "ScrollBar" control's keyboard (a focused control turns the arrow,
// page, Home and End keys into scroll requests to its parent, given
// through SendInput), its thumb going back where it was grabbed when the
// mouse leaves the bar far enough, and GetScrollBarInfo for the control
// and for a window's own bars: where the bar is, its arrows and thumb, the
// parts' states.
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/timed_steps.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives scroll bar controls with injected keys and mouse moves, and reads their geometry and
// states with GetScrollBarInfo. The parent's window procedure turns each scroll message from a
// control into a short string and keeps the last tracked and final thumb positions, all in globals
// that the tests reset before they act. The parent never moves the bar itself, so a position
// changes only where a test sets it. The drag test scripts its mouse moves as timed steps that run
// while the button is held; the last two tests compare reported rectangles with window metrics.
std::vector<std::string> requests;      // "V 0" for WM_VSCROLL SB_LINEUP from the control
int lastTrack = -1, lastPosition = -1;  // the last SB_THUMBTRACK and SB_THUMBPOSITION positions

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // lParam is the control's handle; a window's own bars send 0 there and are left out.
    if ((m == WM_VSCROLL || m == WM_HSCROLL) && l) {
        // The low word is the request: SB_PAGEDOWN from a horizontal control is stored as "H 3".
        requests.push_back(std::string(m == WM_VSCROLL ? "V " : "H ") + std::to_string(LOWORD(w)));
        // The position travels in the high word, so it is limited to 16 bits; the ranges here end
        // at 100.
        if (LOWORD(w) == SB_THUMBTRACK) lastTrack = HIWORD(w);
        if (LOWORD(w) == SB_THUMBPOSITION) lastPosition = HIWORD(w);
    }
    return DefWindowProcA(h, m, w, l);
}

class ScrollBarKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxScrollKeysParent",
                                        .proc = ParentProc,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxScrollKeysParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        // Injected input goes to the foreground window's thread, so without this a later SetFocus
        // on the control would not bring it the keys.
        SetForegroundWindow(parent_);
        testsupport::DispatchWaiting(100);
        requests.clear();
    }
    void TearDown() override { DestroyWindow(parent_); }
    // Makes a bar 200 long and 17 thick with the range 0 to 100 and the thumb at 50, away from
    // both ends. As a child window it goes when the parent is destroyed, unless a test destroys it
    // earlier.
    HWND Bar(bool vertical) {
        HWND s =
            CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | (vertical ? SBS_VERT : SBS_HORZ),
                            10, 10, vertical ? 17 : 200, vertical ? 200 : 17, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(4)), GetModuleHandleA(nullptr), nullptr);
        SetScrollRange(s, SB_CTL, 0, 100, TRUE);
        SetScrollPos(s, SB_CTL, 50, TRUE);
        testsupport::DispatchWaiting(50);
        return s;
    }
    HWND parent_ = nullptr;
};

TEST_F(ScrollBarKeys, KeysBecomeRequests) {
    struct Case {
        WORD key;
        WORD request;
    };
    // Up and Left give the same request, as do Down and Right, whichever way the bar lies; only
    // the message differs. Down on the horizontal bar is expected as "H 1".
    const Case cases[] = {
        {VK_UP, SB_LINEUP},    {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
    };
    for (bool vertical : {true, false}) {
        HWND s = Bar(vertical);
        // This answer keeps a dialog from using the arrow keys to move the focus away from the
        // control.
        EXPECT_EQ(DLGC_WANTARROWS, SendMessageA(s, WM_GETDLGCODE, 0, 0));
        SetFocus(s);
        for (const Case& c : cases) {
            requests.clear();
            testsupport::Tap(c.key);
            testsupport::DispatchWaiting(50);
            std::vector<std::string> want{std::string(vertical ? "V " : "H ") + std::to_string(c.request)};
            EXPECT_EQ(want, requests) << "key " << c.key << (vertical ? " vertical" : " horizontal");
        }
        requests.clear();
        testsupport::Tap(VK_SPACE);
        testsupport::DispatchWaiting(50);
        EXPECT_TRUE(requests.empty()) << "other keys do nothing";
        EXPECT_EQ(50, GetScrollPos(s, SB_CTL)) << "the parent moves the bar, not the keys";
        DestroyWindow(s);
    }
}

TEST_F(ScrollBarKeys, TheThumbGoesBackWhenTheMouseLeavesFarEnough) {
    // A vertical bar 17 wide and 300 long; the thumb grabbed at position 0
    // and dragged down, then the mouse taken across or along and back.
    HWND s = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 150, 10, 17, 240, parent_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(4)), GetModuleHandleA(nullptr), nullptr);
    SetScrollRange(s, SB_CTL, 0, 100, TRUE);
    testsupport::DispatchWaiting(50);
    struct Case {
        const char* what;
        int dx, dy;  // from the dragged point
        bool snaps;  // the thumb goes back to 0
    };
    // The offsets lie on both sides of the limit in each direction: across the bar 60 still
    // follows and 200 snaps back, along it 170 follows and 260 snaps back.
    const Case cases[] = {
        {"a little across", 60, 0, false},
        {"far across", 200, 0, true},
        {"a little past the end", 0, 170, false},
        {"far past the end", 0, 260, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetScrollPos(s, SB_CTL, 0, TRUE);
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetScrollBarInfo(s, OBJID_CLIENT, &info));
        // xyThumbTop and xyThumbBottom count from the top of the bar, so the bar's screen position
        // is added. A thumb from 17 to 33 is grabbed 25 below the top, and 8 is the middle of the
        // 17 pixel width.
        POINT grab{info.rcScrollBar.left + 8, info.rcScrollBar.top + (info.xyThumbTop + info.xyThumbBottom) / 2};
        POINT dragged{grab.x, grab.y + 40};
        int inside = -1, away = -1, back = -1;
        // -1 lies outside the range 0 to 100, so a position that was never reported cannot pass
        // for a real one.
        lastTrack = lastPosition = -1;
        testsupport::MouseAt(grab);
        testsupport::DispatchWaiting(30);
        // A scroll bar runs its own message loop from button down to button up, so the moves
        // cannot simply follow the press in this function; they have to come from steps that run
        // during that loop.
        testsupport::TimedSteps steps([] { testsupport::MouseHere(MOUSEEVENTF_LEFTUP); });
        steps.Start({
            [&] { return testsupport::MouseAt(dragged), true; },
            [&] {
                // Read before moving: lastTrack still holds what the previous step's move caused.
                // The steps after this one work the same way.
                inside = lastTrack;
                testsupport::MouseAt(POINT{dragged.x + c.dx, dragged.y + c.dy});
                return true;
            },
            [&] {
                away = lastTrack;
                testsupport::MouseAt(dragged);
                return true;
            },
            [&] {
                back = lastTrack;
                // Goes out again so that the button is released at the far point, which decides
                // the final position.
                testsupport::MouseAt(POINT{dragged.x + c.dx, dragged.y + c.dy});
                return true;
            },
            [&] {
                testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
                return true;
            },
        });
        // The steps are started before the press, because dispatching the press does not return
        // until the button is up.
        testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
        // Waits for the final position as well as the steps, since SB_THUMBPOSITION follows the
        // release; the wait ends after 3000 ms at the latest.
        testsupport::PumpUntil([&] { return steps.Finished() && lastPosition >= 0; }, 3000);
        steps.Stop();
        EXPECT_GT(inside, 0) << "the thumb follows the mouse";
        if (c.snaps) {
            EXPECT_EQ(0, away) << "back where it was grabbed";
            EXPECT_EQ(inside, back) << "following again";
            EXPECT_EQ(0, lastPosition) << "let go far away: the old position";
        } else {
            // Equal is allowed because a move straight across leaves y, and with it the position,
            // unchanged; the move along the bar may raise it.
            EXPECT_GE(away, inside) << "still following";
            EXPECT_EQ(away, lastPosition);
        }
    }
}

// Returns a value, so it cannot use ASSERT; a failed call is reported and the caller goes on with
// what the structure holds.
SCROLLBARINFO Info(HWND h, LONG object) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetScrollBarInfo(h, object, &info));
    return info;
}

TEST_F(ScrollBarKeys, ScrollBarInfoOfTheControl) {
    HWND s = Bar(false);
    RECT window;
    GetWindowRect(s, &window);
    int arrow = GetSystemMetrics(SM_CXHSCROLL);
    SCROLLBARINFO info = Info(s, OBJID_CLIENT);
    EXPECT_TRUE(EqualRect(&window, &info.rcScrollBar)) << "the control's rectangle on the screen";
    EXPECT_EQ(arrow, info.dxyLineButton);
    // At 50 of 100 there is track on both sides, so the thumb touches neither arrow. With arrows
    // 17 wide it lies strictly between 17 and 183 on the bar of 200.
    EXPECT_GT(info.xyThumbTop, arrow) << "half way along";
    EXPECT_LT(info.xyThumbBottom, 200 - arrow);
    // Index 0 is the bar as a whole, 1 and 5 the two arrows, 2 and 4 the track before and after
    // the thumb, 3 the thumb. Zero means shown and enabled, with nothing pressed.
    for (DWORD state : info.rgstate) EXPECT_EQ(0u, state);

    SetScrollPos(s, SB_CTL, 0, TRUE);
    info = Info(s, OBJID_CLIENT);
    EXPECT_EQ(arrow, info.xyThumbTop) << "at the start";
    EXPECT_EQ(static_cast<DWORD>(STATE_SYSTEM_INVISIBLE), info.rgstate[2]) << "no track before the thumb";
    SetScrollPos(s, SB_CTL, 100, TRUE);
    info = Info(s, OBJID_CLIENT);
    EXPECT_EQ(200 - arrow, info.xyThumbBottom) << "at the end";
    EXPECT_EQ(static_cast<DWORD>(STATE_SYSTEM_INVISIBLE), info.rgstate[4]) << "no track after the thumb";

    // Turns off the left arrow alone, so the right one at index 5 must still read 0.
    EnableScrollBar(s, SB_CTL, ESB_DISABLE_LTUP);
    info = Info(s, OBJID_CLIENT);
    EXPECT_EQ(static_cast<DWORD>(STATE_SYSTEM_UNAVAILABLE), info.rgstate[1]) << "the left arrow, disabled";
    EXPECT_EQ(0u, info.rgstate[5]);
    EnableWindow(s, FALSE);
    info = Info(s, OBJID_CLIENT);
    EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) << "the whole control, disabled";
}

TEST_F(ScrollBarKeys, ScrollBarInfoOfAWindowsBars) {
    HWND w = CreateWindowExA(0, "OrvxScrollKeysParent", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_BORDER,
                             50, 50, 200, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetScrollRange(w, SB_VERT, 0, 10, TRUE);
    RECT client;
    GetClientRect(w, &client);
    // Treats the RECT as two points and moves them to screen coordinates, which rcScrollBar uses.
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
    SCROLLBARINFO v = Info(w, OBJID_VSCROLL);
    // The vertical bar starts where the client area ends, so the two share an edge, and the
    // window's border does not enter the sum.
    EXPECT_EQ(client.right, v.rcScrollBar.left);
    EXPECT_EQ(client.top, v.rcScrollBar.top);
    EXPECT_EQ(client.right + GetSystemMetrics(SM_CXVSCROLL), v.rcScrollBar.right);
    EXPECT_EQ(GetSystemMetrics(SM_CYVSCROLL), v.dxyLineButton);
    // With the thumb at the start of its range there is no track above it, so it begins right
    // below the arrow.
    EXPECT_EQ(v.dxyLineButton, v.xyThumbTop) << "position 0";
    EXPECT_EQ(static_cast<DWORD>(STATE_SYSTEM_INVISIBLE), v.rgstate[2]);
    SCROLLBARINFO h = Info(w, OBJID_HSCROLL);
    EXPECT_EQ(client.left, h.rcScrollBar.left);
    EXPECT_EQ(client.bottom, h.rcScrollBar.top);
    EXPECT_EQ(client.bottom + GetSystemMetrics(SM_CYHSCROLL), h.rcScrollBar.bottom);

    HWND plain = CreateWindowExA(0, "OrvxScrollKeysParent", "", WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    // The window has no WS_VSCROLL, yet the call itself succeeds and the missing bar is reported
    // through the state.
    EXPECT_TRUE(Info(plain, OBJID_VSCROLL).rgstate[0] & STATE_SYSTEM_INVISIBLE) << "a bar the window does not show";

    SCROLLBARINFO wrongSize{};
    // The window and object are valid here, so only the structure size can make the call fail.
    wrongSize.cbSize = 4;
    EXPECT_FALSE(GetScrollBarInfo(w, OBJID_VSCROLL, &wrongSize));
    SetLastError(0xdead);
    SCROLLBARINFO any{};
    any.cbSize = sizeof any;
    EXPECT_FALSE(GetScrollBarInfo(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x4321)), OBJID_VSCROLL, &any));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    // Both are top-level windows without an owner, so destroying the fixture's parent would not
    // take them along.
    DestroyWindow(plain);
    DestroyWindow(w);
}

}  // namespace
