// Scroll bars: the values SetScrollInfo and the older calls keep for a
// window's own bars and for the "ScrollBar" control (clamping, return
// values, failures and their error codes), the bars coming and going with
// the range, ShowScrollBar and EnableScrollBar, the hit test over the bars,
// and the mouse on them: arrows, the track and the thumb, reported to the
// window (or the control's parent) as WM_VSCROLL/WM_HSCROLL.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Scroll {
    HWND window;
    UINT message;
    WORD request;
    WORD pos;
    LPARAM control;
};
std::vector<Scroll>& Scrolls() {
    static std::vector<Scroll> seen;
    return seen;
}

// Records the scroll requests and moves the bar as a program would.
LRESULT CALLBACK ScrollingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_VSCROLL || m == WM_HSCROLL) {
        Scrolls().push_back(Scroll{h, m, LOWORD(w), HIWORD(w), l});
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

// A window that answers the SBM_* messages itself, as a custom scroll bar.
std::vector<UINT>& SbmSeen() {
    static std::vector<UINT> seen;
    return seen;
}
LRESULT CALLBACK CustomBarProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m >= SBM_SETPOS && m <= SBM_GETSCROLLINFO) {
        SbmSeen().push_back(m);
        return 42;
    }
    return DefWindowProcA(h, m, w, l);
}

class ScrollBarTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testsupport::RegisterTestClass({.name = "OrvxScrolling", .proc = ScrollingProc});
        testsupport::RegisterTestClass({.name = "OrvxCustomBar", .proc = CustomBarProc});
    }
    HWND Make(DWORD style, int cx = 300, int cy = 240) {
        HWND h = CreateWindowExA(0, "OrvxScrolling", "scroll", style, 60, 60, cx, cy, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        if (h) windows_.push_back(h);
        return h;
    }
    void SetUp() override {
        Scrolls().clear();
        SbmSeen().clear();
    }
    void TearDown() override {
        for (HWND h : windows_)
            if (IsWindow(h)) DestroyWindow(h);
    }
    std::vector<HWND> windows_;
};

SCROLLINFO InfoAll() {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    return si;
}

DWORD Style(HWND h) { return static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)); }

TEST_F(ScrollBarTest, WindowBarsStartAtZeroToHundred) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(h, SB_VERT, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(100, hi);
    SCROLLINFO si = InfoAll();
    si.nTrackPos = 77;
    ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &si));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(100, si.nMax);
    EXPECT_EQ(0u, si.nPage);
    EXPECT_EQ(0, si.nPos);
    EXPECT_EQ(0, si.nTrackPos);

    // The other bar has its values from the start too, though not shown.
    lo = hi = -1;
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(100, hi);
    EXPECT_FALSE(Style(h) & WS_HSCROLL);
}

TEST_F(ScrollBarTest, WindowWithoutBarsHasNoValues) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(h);
    // An empty range, and GetScrollInfo and GetScrollPos fail.
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(0, hi);
    // The failures set ERROR_NO_SCROLLBARS, the code Windows has for a
    // window without scroll bars; Wine fails them without a code.
    bool codes = !testsupport::RunningOnWine();
    SetLastError(0);
    SCROLLINFO si = InfoAll();
    EXPECT_FALSE(GetScrollInfo(h, SB_VERT, &si));
    if (codes) {
        EXPECT_EQ(static_cast<DWORD>(ERROR_NO_SCROLLBARS), GetLastError());
    }
    SetLastError(0);
    EXPECT_EQ(0, GetScrollPos(h, SB_HORZ));
    if (codes) {
        EXPECT_EQ(static_cast<DWORD>(ERROR_NO_SCROLLBARS), GetLastError());
    }
}

TEST_F(ScrollBarTest, SetScrollInfoClampsPageAndPosition) {
    struct Case {
        const char* name;
        int min, max;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    };
    const Case cases[] = {
        {"position inside", 0, 100, 10, 50, 10, 50},       {"position past the last page", 0, 100, 10, 95, 10, 91},
        {"position below the range", 10, 50, 0, 3, 0, 10}, {"no page: up to the maximum", 0, 100, 0, 250, 0, 100},
        {"page of one", 0, 100, 1, 100, 1, 100},           {"page larger than the range", 0, 9, 50, 5, 10, 0},
        {"negative range", -50, -10, 5, 0, 5, -14},
    };
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    for (const Case& c : cases) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        si.nMin = c.min;
        si.nMax = c.max;
        si.nPage = c.page;
        si.nPos = c.pos;
        EXPECT_EQ(c.wantPos, SetScrollInfo(h, SB_VERT, &si, FALSE)) << c.name;
        SCROLLINFO got = InfoAll();
        ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &got)) << c.name;
        EXPECT_EQ(c.min, got.nMin) << c.name;
        EXPECT_EQ(c.max, got.nMax) << c.name;
        EXPECT_EQ(c.wantPage, got.nPage) << c.name;
        EXPECT_EQ(c.wantPos, got.nPos) << c.name;
        EXPECT_EQ(c.wantPos, GetScrollPos(h, SB_VERT)) << c.name;
    }
}

TEST_F(ScrollBarTest, OlderCallsReturnTheirDocumentedValues) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_HSCROLL);
    ASSERT_TRUE(h);
    EXPECT_TRUE(SetScrollRange(h, SB_HORZ, 0, 20, FALSE));
    EXPECT_EQ(0, SetScrollPos(h, SB_HORZ, 7, FALSE));   // the previous position
    EXPECT_EQ(7, SetScrollPos(h, SB_HORZ, 99, FALSE));  // clamped to 20
    EXPECT_EQ(20, GetScrollPos(h, SB_HORZ));
    // A narrower range pulls the position in.
    EXPECT_TRUE(SetScrollRange(h, SB_HORZ, 0, 10, FALSE));
    EXPECT_EQ(10, GetScrollPos(h, SB_HORZ));
    int lo = 0, hi = 0;
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(10, hi);
    // A range wider than MAXLONG is refused and leaves the bar alone, as
    // the documentation of SetScrollRange gives the limit and the error has
    // its own code. Wine takes such a range.
    if (testsupport::RunningOnWine()) return;
    SetLastError(0);
    EXPECT_FALSE(SetScrollRange(h, SB_HORZ, -10, 0x7FFFFFFF, FALSE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_SCROLLBAR_RANGE), GetLastError());
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(10, hi);
}

TEST_F(ScrollBarTest, BadStructureOrBarIsRefused) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    SetScrollPos(h, SB_VERT, 30, FALSE);
    SCROLLINFO si = InfoAll();
    si.cbSize = 0;
    si.nPos = 60;
    EXPECT_FALSE(GetScrollInfo(h, SB_VERT, &si));
    EXPECT_EQ(0, SetScrollInfo(h, SB_VERT, &si, FALSE));
    EXPECT_EQ(30, GetScrollPos(h, SB_VERT));
    si = InfoAll();
    EXPECT_FALSE(GetScrollInfo(h, 7, &si));
    EXPECT_EQ(0, GetScrollPos(h, 7));
}

TEST_F(ScrollBarTest, InvalidWindowFailsEveryCall) {
    // Windows checks the window handle of every user32 call first; Wine's
    // scroll-bar calls leave the error code alone, and some of them succeed.
    if (testsupport::RunningOnWine()) GTEST_SKIP() << "Wine does not check the window of its scroll-bar calls";
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(h);
    DestroyWindow(h);
    SCROLLINFO si = InfoAll();
    int lo = 0, hi = 0;
    struct Case {
        const char* name;
        bool failed;
    };
    auto run = [&](auto call) {
        SetLastError(0);
        bool failed = !call();
        return std::make_pair(failed, GetLastError());
    };
    const std::pair<const char*, std::pair<bool, DWORD>> cases[] = {
        {"SetScrollInfo", run([&] { return SetScrollInfo(h, SB_VERT, &si, FALSE) != 0; })},
        {"GetScrollInfo", run([&] { return GetScrollInfo(h, SB_VERT, &si) != 0; })},
        {"SetScrollPos", run([&] { return SetScrollPos(h, SB_VERT, 5, FALSE) != 0; })},
        {"GetScrollPos", run([&] { return GetScrollPos(h, SB_VERT) != 0; })},
        {"SetScrollRange", run([&] { return SetScrollRange(h, SB_VERT, 0, 5, FALSE) != 0; })},
        {"GetScrollRange", run([&] { return GetScrollRange(h, SB_VERT, &lo, &hi) != 0; })},
        {"ShowScrollBar", run([&] { return ShowScrollBar(h, SB_VERT, TRUE) != 0; })},
        {"EnableScrollBar", run([&] { return EnableScrollBar(h, SB_VERT, ESB_DISABLE_BOTH) != 0; })},
    };
    for (const auto& [name, result] : cases) {
        EXPECT_TRUE(result.first) << name;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), result.second) << name;
    }
}

TEST_F(ScrollBarTest, RangeShowsAndHidesTheBar) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(h);
    RECT before{}, after{};
    GetClientRect(h, &before);
    // Setting a range on a window without the bar gives it the bar.
    EXPECT_TRUE(SetScrollRange(h, SB_VERT, 0, 50, TRUE));
    EXPECT_TRUE(Style(h) & WS_VSCROLL);
    GetClientRect(h, &after);
    EXPECT_EQ(before.right - GetSystemMetrics(SM_CXVSCROLL), after.right);
    // An empty range takes it away again.
    EXPECT_TRUE(SetScrollRange(h, SB_VERT, 5, 5, TRUE));
    EXPECT_FALSE(Style(h) & WS_VSCROLL);
    GetClientRect(h, &after);
    EXPECT_EQ(before.right, after.right);
    // A page covering the range does too, unless SIF_DISABLENOSCROLL keeps
    // the bar (disabled), which brings back no bar already gone.
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = 9;
    si.nPage = 10;
    SetScrollInfo(h, SB_HORZ, &si, TRUE);
    EXPECT_FALSE(Style(h) & WS_HSCROLL);
    si.fMask |= SIF_DISABLENOSCROLL;
    SetScrollInfo(h, SB_HORZ, &si, TRUE);
    EXPECT_FALSE(Style(h) & WS_HSCROLL);
    si.nPage = 5;
    SetScrollInfo(h, SB_HORZ, &si, TRUE);
    EXPECT_TRUE(Style(h) & WS_HSCROLL);
    si.nPage = 10;
    SetScrollInfo(h, SB_HORZ, &si, TRUE);
    EXPECT_TRUE(Style(h) & WS_HSCROLL);
}

TEST_F(ScrollBarTest, ShowScrollBarChangesTheFrame) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(h);
    RECT before{}, both{};
    GetClientRect(h, &before);
    EXPECT_TRUE(ShowScrollBar(h, SB_BOTH, TRUE));
    EXPECT_EQ(static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), Style(h) & (WS_VSCROLL | WS_HSCROLL));
    GetClientRect(h, &both);
    EXPECT_EQ(before.right - GetSystemMetrics(SM_CXVSCROLL), both.right);
    EXPECT_EQ(before.bottom - GetSystemMetrics(SM_CYHSCROLL), both.bottom);
    // A bar shown this way has the default values.
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(h, SB_HORZ, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(100, hi);
    EXPECT_TRUE(ShowScrollBar(h, SB_VERT, FALSE));
    EXPECT_EQ(static_cast<DWORD>(WS_HSCROLL), Style(h) & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_TRUE(ShowScrollBar(h, SB_HORZ, FALSE));
    GetClientRect(h, &both);
    EXPECT_TRUE(EqualRect(&before, &both));
}

TEST_F(ScrollBarTest, EnableScrollBarTellsWhetherAnythingChanged) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE);
    ASSERT_TRUE(h);
    EXPECT_TRUE(EnableScrollBar(h, SB_VERT, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(h, SB_VERT, ESB_DISABLE_UP));
    EXPECT_TRUE(EnableScrollBar(h, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_FALSE(EnableScrollBar(h, SB_BOTH, ESB_DISABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(h, SB_HORZ, ESB_ENABLE_BOTH));
}

TEST_F(ScrollBarTest, ControlKeepsItsOwnValues) {
    HWND parent = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(parent);
    HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 20, 150, parent, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(bar);
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(0, hi);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 200;
    si.nPage = 50;
    si.nPos = 180;
    EXPECT_EQ(151, SetScrollInfo(bar, SB_CTL, &si, TRUE));
    EXPECT_EQ(151, GetScrollPos(bar, SB_CTL));
    EXPECT_EQ(151, SetScrollPos(bar, SB_CTL, 3, TRUE));
    SCROLLINFO got = InfoAll();
    ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &got));
    EXPECT_EQ(200, got.nMax);
    EXPECT_EQ(50u, got.nPage);
    EXPECT_EQ(3, got.nPos);
    // The control is no window bar: its window has none of its own.
    EXPECT_FALSE(GetScrollInfo(bar, SB_VERT, &got));
}

TEST_F(ScrollBarTest, ControlBarCallsGoThroughSbmMessages) {
    HWND custom = CreateWindowExA(0, "OrvxCustomBar", "", WS_POPUP, 0, 0, 20, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(custom);
    windows_.push_back(custom);
    SCROLLINFO si = InfoAll();
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    EXPECT_EQ(42, SetScrollInfo(custom, SB_CTL, &si, FALSE));
    EXPECT_TRUE(GetScrollInfo(custom, SB_CTL, &si));
    EXPECT_EQ(42, GetScrollPos(custom, SB_CTL));
    ASSERT_FALSE(SbmSeen().empty());
    EXPECT_EQ(static_cast<UINT>(SBM_GETPOS), SbmSeen().back());
}

// Where the parts of a vertical bar of a window are on the screen.
struct VerticalBar {
    POINT up, down, belowThumb, thumb;
};
VerticalBar PartsOf(HWND h) {
    RECT w{}, c{};
    GetWindowRect(h, &w);
    GetClientRect(h, &c);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    int x = origin.x + c.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
    int top = origin.y, bottom = origin.y + c.bottom;
    int arrow = GetSystemMetrics(SM_CYVSCROLL);
    return VerticalBar{{x, top + arrow / 2}, {x, bottom - arrow / 2}, {x, bottom - arrow - 4}, {x, top + arrow + 4}};
}

TEST_F(ScrollBarTest, HitTestFindsTheBars) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE);
    ASSERT_TRUE(h);
    VerticalBar v = PartsOf(h);
    EXPECT_EQ(HTVSCROLL, SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(v.up.x, v.up.y)));
    EXPECT_EQ(HTVSCROLL, SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(v.down.x, v.down.y)));
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    RECT c{};
    GetClientRect(h, &c);
    int y = origin.y + c.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2;
    EXPECT_EQ(HTHSCROLL, SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(origin.x + 30, y)));
}

// The pixel at a point of the window, in window coordinates.
COLORREF WindowPixel(HWND h, int x, int y) {
    HDC dc = GetWindowDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

TEST_F(ScrollBarTest, WindowBarIsPaintedWithArrowsTrackAndThumb) {
    // Wine draws its scroll bars in its own theme (flat, rounded, a chevron
    // for the arrow), not the classic look.
    if (testsupport::RunningOnWine()) GTEST_SKIP() << "Wine's scroll bars are themed, not classic";
    HWND h = Make(WS_POPUP | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 200, 200);
    ASSERT_TRUE(h);
    SetScrollPos(h, SB_VERT, 50, TRUE);
    UpdateWindow(h);
    testsupport::PumpUntilIdle();
    RECT c{};
    GetClientRect(h, &c);
    ASSERT_NE(CLR_INVALID, WindowPixel(h, 0, 0)) << "no pixels on this display";
    int x = c.right, cx = GetSystemMetrics(SM_CXVSCROLL), arrow = GetSystemMetrics(SM_CYVSCROLL);
    COLORREF face = GetSysColor(COLOR_3DFACE), text = GetSysColor(COLOR_BTNTEXT);
    COLORREF light = GetSysColor(COLOR_3DHILIGHT), dark = GetSysColor(COLOR_3DDKSHADOW);
    // The up arrow: a raised button, the glyph at its middle.
    EXPECT_EQ(light, WindowPixel(h, x + 1, 1)) << "up arrow's light inner edge";
    EXPECT_EQ(dark, WindowPixel(h, x + cx - 1, arrow - 1)) << "up arrow's dark outer edge";
    EXPECT_EQ(face, WindowPixel(h, x + 3, 3)) << "up arrow's face";
    EXPECT_EQ(text, WindowPixel(h, x + cx / 2, arrow / 2)) << "up arrow's glyph";
    // The down arrow's glyph.
    EXPECT_EQ(text, WindowPixel(h, x + cx / 2, c.bottom - arrow + arrow / 2)) << "down arrow's glyph";
    // The thumb stands in the middle of the track at position 50 of
    // 0..100, a raised face; the track above it a checker of the face and
    // the light colour.
    EXPECT_EQ(face, WindowPixel(h, x + cx / 2, c.bottom / 2)) << "thumb's face";
    COLORREF a = WindowPixel(h, x + 4, arrow + 4), b = WindowPixel(h, x + 5, arrow + 4);
    EXPECT_NE(a, b) << "track checker";
    EXPECT_TRUE((a == face && b == light) || (a == light && b == face))
        << "track colours " << std::hex << a << " " << b;
    // The corner between the bars is the face colour.
    EXPECT_EQ(face, WindowPixel(h, x + cx / 2, c.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2)) << "size box";
}

std::vector<WORD> Requests(UINT message) {
    std::vector<WORD> out;
    for (const Scroll& s : Scrolls())
        if (s.message == message) out.push_back(s.request);
    return out;
}

class ScrollBarMouse : public ScrollBarTest {
  protected:
    HWND MakeActive(DWORD style) {
        HWND h = Make(style | WS_VISIBLE);
        if (!h) return h;
        SetForegroundWindow(h);
        testsupport::PumpUntilIdle();
        Scrolls().clear();
        return h;
    }
    // A press and release at `p`, the messages dispatched until the window
    // has seen the end of the scroll.
    void ClickAt(POINT p) {
        testsupport::SendInputs({testsupport::MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, p),
                                 testsupport::MouseInput(MOUSEEVENTF_LEFTUP, p)});
        testsupport::PumpUntil([] { return !Scrolls().empty() && Scrolls().back().request == SB_ENDSCROLL; }, 2000);
    }
};

TEST_F(ScrollBarMouse, ClicksOnArrowsAndTrack) {
    HWND h = MakeActive(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    SetScrollPos(h, SB_VERT, 50, TRUE);
    VerticalBar v = PartsOf(h);
    struct Case {
        const char* name;
        POINT at;
        WORD request;
    };
    const Case cases[] = {
        {"down arrow", v.down, SB_LINEDOWN},
        {"up arrow", v.up, SB_LINEUP},
        {"track below the thumb", v.belowThumb, SB_PAGEDOWN},
        {"track above the thumb", v.thumb, SB_PAGEUP},
    };
    for (const Case& c : cases) {
        Scrolls().clear();
        ClickAt(c.at);
        std::vector<WORD> got = Requests(WM_VSCROLL);
        ASSERT_GE(got.size(), 2u) << c.name;
        EXPECT_EQ(c.request, got.front()) << c.name;
        EXPECT_EQ(static_cast<WORD>(SB_ENDSCROLL), got.back()) << c.name;
        for (const Scroll& s : Scrolls()) EXPECT_EQ(0, s.control) << c.name;
    }
}

// Releases the left button from a timer, so that a press can be held
// while the scroll bar's own loop runs.
void CALLBACK ReleaseLater(HWND h, UINT, UINT_PTR id, DWORD) {
    KillTimer(h, id);
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
}

TEST_F(ScrollBarMouse, HeldArrowRepeats) {
    HWND h = MakeActive(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    VerticalBar v = PartsOf(h);
    SetTimer(h, 77, 700, ReleaseLater);
    testsupport::SendInputs({testsupport::MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, v.down)});
    testsupport::PumpUntil([] { return !Scrolls().empty() && Scrolls().back().request == SB_ENDSCROLL; }, 3000);
    std::vector<WORD> got = Requests(WM_VSCROLL);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(static_cast<WORD>(SB_ENDSCROLL), got.back());
    // The first line at the press, more while the arrow is held.
    size_t lines = 0;
    for (WORD r : got) lines += r == SB_LINEDOWN;
    EXPECT_GE(lines, 3u);
}

TEST_F(ScrollBarMouse, ThumbDragTracksThenSetsThePosition) {
    HWND h = MakeActive(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ASSERT_TRUE(h);
    VerticalBar v = PartsOf(h);
    // With position 0 the thumb sits right under the up arrow.
    POINT grab{v.up.x, v.up.y + GetSystemMetrics(SM_CYVSCROLL) + 3};
    POINT drop{grab.x, grab.y + 60};
    testsupport::SendInputs({testsupport::MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, grab),
                             testsupport::MouseInput(MOUSEEVENTF_MOVE, POINT{grab.x, grab.y + 30}),
                             testsupport::MouseInput(MOUSEEVENTF_MOVE, drop),
                             testsupport::MouseInput(MOUSEEVENTF_LEFTUP, drop)});
    testsupport::PumpUntil([] { return !Scrolls().empty() && Scrolls().back().request == SB_ENDSCROLL; }, 2000);
    std::vector<WORD> got = Requests(WM_VSCROLL);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(static_cast<WORD>(SB_THUMBTRACK), got.front());
    EXPECT_EQ(static_cast<WORD>(SB_ENDSCROLL), got.back());
    EXPECT_EQ(static_cast<WORD>(SB_THUMBPOSITION), got[got.size() - 2]);
    // The last track and the final position agree, and lie inside the range.
    const Scroll& position = Scrolls()[Scrolls().size() - 2];
    const Scroll& lastTrack = Scrolls()[Scrolls().size() - 3];
    EXPECT_EQ(lastTrack.pos, position.pos);
    EXPECT_GT(position.pos, 0);
    EXPECT_LE(position.pos, 100);
    // Nothing moved the bar: the program did not set the position.
    EXPECT_EQ(0, GetScrollPos(h, SB_VERT));
}

TEST_F(ScrollBarMouse, ControlNotifiesItsParent) {
    HWND parent = MakeActive(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(parent);
    HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 200, 20, parent, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(bar);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    testsupport::PumpUntilIdle();
    POINT right{200 - GetSystemMetrics(SM_CXHSCROLL) / 2, 10};
    ClientToScreen(bar, &right);
    ClickAt(right);
    std::vector<WORD> got = Requests(WM_HSCROLL);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(static_cast<WORD>(SB_LINERIGHT), got.front());
    EXPECT_EQ(static_cast<WORD>(SB_ENDSCROLL), got.back());
    for (const Scroll& s : Scrolls()) {
        EXPECT_EQ(parent, s.window);
        EXPECT_EQ(reinterpret_cast<LPARAM>(bar), s.control);
    }
}

}  // namespace
