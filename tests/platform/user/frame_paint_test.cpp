// The frame painted by default processing, read back through the window
// DC: the edges and lines of each border style, the caption colours of an
// active and an inactive window, the client edge, and DrawEdge itself.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class FramePaint : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxFramePaint", .proc = Plain, .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)});
    }
    void TearDown() override {
        for (HWND h : windows_)
            if (IsWindow(h)) DestroyWindow(h);
    }
    HWND Make(DWORD style, DWORD ex, int x = 50, int y = 50) {
        HWND h = CreateWindowExA(ex, "OrvxFramePaint", "Frame", style | WS_VISIBLE, x, y, 240, 160, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        windows_.push_back(h);
        testsupport::DispatchWaiting(200);
        return h;
    }
    // The pixel at a point of the window, in window coordinates; false when
    // this display gives no pixels back.
    static bool Pixel(HWND h, int x, int y, COLORREF* out) {
        HDC dc = GetWindowDC(h);
        *out = GetPixel(dc, x, y);
        ReleaseDC(h, dc);
        return *out != CLR_INVALID;
    }
    // The client area's top-left and bottom-right corners in window coordinates.
    static RECT ClientInWindow(HWND h) {
        RECT w, c;
        GetWindowRect(h, &w);
        GetClientRect(h, &c);
        POINT o{0, 0};
        ClientToScreen(h, &o);
        return RECT{o.x - w.left, o.y - w.top, o.x - w.left + c.right, o.y - w.top + c.bottom};
    }
    std::vector<HWND> windows_;
};

TEST_F(FramePaint, BordersPerStyle) {
    struct Probe {
        int x, y;  // from the window's corners: negative values count from the right or bottom
        int color;
    };
    struct Case {
        const char* what;
        DWORD style, ex;
        Probe probes[4];
    };
    const Case cases[] = {
        {"plain border",
         WS_POPUP | WS_BORDER,
         0,
         {{0, 0, COLOR_WINDOWFRAME},
          {-1, -1, COLOR_WINDOWFRAME},
          {0, -1, COLOR_WINDOWFRAME},
          {-1, 0, COLOR_WINDOWFRAME}}},
        {"dialog frame",
         WS_POPUP | WS_DLGFRAME,
         0,
         {{0, 0, COLOR_3DLIGHT}, {1, 1, COLOR_3DHILIGHT}, {-1, -1, COLOR_3DDKSHADOW}, {-2, -2, COLOR_3DSHADOW}}},
        {"modal frame",
         WS_POPUP,
         WS_EX_DLGMODALFRAME,
         {{0, 0, COLOR_3DLIGHT}, {1, 1, COLOR_3DHILIGHT}, {-1, -1, COLOR_3DDKSHADOW}, {-2, -2, COLOR_3DSHADOW}}},
        {"sizing frame",
         WS_POPUP | WS_THICKFRAME,
         0,
         {{0, 0, COLOR_3DLIGHT}, {1, 1, COLOR_3DHILIGHT}, {-1, -1, COLOR_3DDKSHADOW}, {-2, -2, COLOR_3DSHADOW}}},
    };
    for (const Case& c : cases) {
        HWND h = Make(c.style, c.ex);
        RECT w;
        GetWindowRect(h, &w);
        int width = w.right - w.left, height = w.bottom - w.top;
        for (const Probe& p : c.probes) {
            int x = p.x < 0 ? width + p.x : p.x, y = p.y < 0 ? height + p.y : p.y;
            COLORREF got;
            if (!Pixel(h, x, y, &got)) GTEST_SKIP() << "this display gives no pixels back";
            EXPECT_EQ(GetSysColor(p.color), got) << c.what << " at " << x << "," << y;
        }
        DestroyWindow(h);
    }
}

TEST_F(FramePaint, ClientEdgeIsSunken) {
    HWND h = Make(WS_POPUP, WS_EX_CLIENTEDGE);
    RECT c = ClientInWindow(h);
    struct Probe {
        int x, y, color;
    };
    const Probe probes[] = {
        {c.left - 2, c.top - 2, COLOR_3DSHADOW},
        {c.left - 1, c.top - 1, COLOR_3DDKSHADOW},
        {c.right + 1, c.bottom + 1, COLOR_3DHILIGHT},
        {c.right, c.bottom, COLOR_3DLIGHT},
    };
    for (const Probe& p : probes) {
        COLORREF got;
        if (!Pixel(h, p.x, p.y, &got)) GTEST_SKIP() << "this display gives no pixels back";
        EXPECT_EQ(GetSysColor(p.color), got) << p.x << "," << p.y;
    }
}

TEST_F(FramePaint, CaptionShowsActivation) {
    HWND first = Make(WS_OVERLAPPEDWINDOW, 0);
    RECT c = ClientInWindow(first);
    // The caption's first column, left of the icon, above the client area.
    int x = c.left, y = c.top - GetSystemMetrics(SM_CYCAPTION) + 1;
    SetForegroundWindow(first);
    testsupport::DispatchWaiting(200);
    COLORREF got;
    if (!Pixel(first, x, y, &got)) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), got) << "active";
    HWND second = Make(WS_OVERLAPPEDWINDOW, 0, 400, 300);
    SetForegroundWindow(second);
    testsupport::DispatchWaiting(200);
    ASSERT_EQ(second, GetActiveWindow());
    ASSERT_TRUE(Pixel(first, x, y, &got));
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION), got) << "inactive";
    ASSERT_TRUE(Pixel(second, x, y, &got));
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), got) << "the other one active";
}

TEST_F(FramePaint, DrawEdgeDrawsAndAdjusts) {
    HWND h = Make(WS_POPUP, 0);
    HDC dc = GetDC(h);
    struct Case {
        UINT edge;
        int outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    const Case cases[] = {
        {EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DHILIGHT, COLOR_3DSHADOW},
        {EDGE_SUNKEN, COLOR_3DSHADOW, COLOR_3DHILIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
        {EDGE_ETCHED, COLOR_3DSHADOW, COLOR_3DHILIGHT, COLOR_3DHILIGHT, COLOR_3DSHADOW},
    };
    for (const Case& c : cases) {
        RECT r{10, 10, 50, 40};
        ASSERT_TRUE(DrawEdge(dc, &r, c.edge, BF_RECT | BF_ADJUST | BF_MIDDLE));
        EXPECT_EQ(12, r.left);
        EXPECT_EQ(12, r.top);
        EXPECT_EQ(48, r.right);
        EXPECT_EQ(38, r.bottom);
        COLORREF probe = GetPixel(dc, 10, 10);
        if (probe == CLR_INVALID) break;
        EXPECT_EQ(GetSysColor(c.outerTopLeft), probe) << c.edge;
        EXPECT_EQ(GetSysColor(c.outerBottomRight), GetPixel(dc, 49, 39)) << c.edge;
        EXPECT_EQ(GetSysColor(c.innerTopLeft), GetPixel(dc, 11, 11)) << c.edge;
        EXPECT_EQ(GetSysColor(c.innerBottomRight), GetPixel(dc, 48, 38)) << c.edge;
        EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetPixel(dc, 30, 25)) << c.edge << " middle";
    }
    // A focus rectangle drawn twice leaves nothing behind.
    RECT f{60, 10, 90, 30};
    RECT all{55, 5, 95, 35};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
    DrawFocusRect(dc, &f);
    COLORREF back = GetSysColor(COLOR_WINDOW);
    COLORREF a = GetPixel(dc, 70, 10), b = GetPixel(dc, 71, 10), inside = GetPixel(dc, 75, 20);
    if (a != CLR_INVALID) {
        EXPECT_TRUE((a == back) != (b == back)) << "every other pixel of the outline is drawn";
        EXPECT_EQ(back, inside);
        DrawFocusRect(dc, &f);
        EXPECT_EQ(back, GetPixel(dc, 70, 10));
        EXPECT_EQ(back, GetPixel(dc, 71, 10));
    }
    ReleaseDC(h, dc);
}

TEST_F(FramePaint, FrameChangedPaintsTheNewFrame) {
    HWND h = Make(WS_POPUP, 0);
    COLORREF got;
    if (!Pixel(h, 0, 0, &got)) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), got) << "no frame yet: the client area";
    SetWindowLongA(h, GWL_STYLE, GetWindowLongA(h, GWL_STYLE) | WS_BORDER);
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    testsupport::DispatchWaiting(200);
    ASSERT_TRUE(Pixel(h, 0, 0, &got));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), got) << "the new border";
    RECT c = ClientInWindow(h);
    EXPECT_EQ(1, c.left);
    ASSERT_TRUE(Pixel(h, 5, 5, &got));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), got) << "the client area repainted";
}

// The band above the client area (edges and caption), as pixels in window
// coordinates; empty when this display gives no pixels back.
std::vector<COLORREF> TopBand(HWND h, int width, int height) {
    std::vector<COLORREF> out;
    HDC dc = GetWindowDC(h);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            if (c == CLR_INVALID) {
                out.clear();
                ReleaseDC(h, dc);
                return out;
            }
            out.push_back(c);
        }
    ReleaseDC(h, dc);
    return out;
}

// A caption too long for its bar is cut before the caption buttons: a window
// with it differs from the same window with an empty caption only left of
// the buttons, and its text runs on into the second half of the room. The
// same holds after the window has been made narrower.
TEST_F(FramePaint, LongCaptionStopsBeforeTheButtons) {
    const char* text = "Wellcome to orvalis windows gui qz wrapper libary";
    struct Case {
        const char* what;
        DWORD style, ex;
        bool buttons;
    };
    const Case cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0, true},
        {"close button only", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, true},
        {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME, true},
        {"sizing, minimise box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, 0, true},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, true},
        {"sizing tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, true},
        {"no system menu", WS_POPUP | WS_CAPTION, 0, false},
    };
    const int widths[] = {370, 260};
    for (const Case& c : cases) {
        std::vector<COLORREF> bands[2][2];  // [width][long text, empty]
        RECT client[2]{};
        for (int t = 0; t < 2; ++t) {
            HWND h = CreateWindowExA(c.ex, "OrvxFramePaint", t == 0 ? text : "", c.style | WS_VISIBLE, 30, 30,
                                     widths[0], 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            ASSERT_TRUE(h);
            SetForegroundWindow(h);
            testsupport::DispatchWaiting(200);
            for (int k = 0; k < 2; ++k) {
                if (k == 1) {
                    SetWindowPos(h, nullptr, 0, 0, widths[1], 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                    testsupport::DispatchWaiting(200);
                }
                client[k] = ClientInWindow(h);
                bands[k][t] = TopBand(h, widths[k], client[k].top);
            }
            DestroyWindow(h);
        }
        if (bands[0][0].empty()) GTEST_SKIP() << "this display gives no pixels back";
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(c.what) + (k ? ", narrower" : ""));
            int width = widths[k];
            int height = (c.ex & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
            int middle = client[k].top - height / 2 - 1;
            // The first button's face seen from the left in the empty caption.
            int limit = client[k].right;
            if (c.buttons) {
                for (int x = width / 2; x < client[k].right; ++x)
                    if (bands[k][1][static_cast<size_t>(middle * width + x)] == GetSysColor(COLOR_BTNFACE)) {
                        limit = x;
                        break;
                    }
                ASSERT_LT(limit, client[k].right) << "no caption button found";
            }
            int rightmost = -1;
            for (int y = 0; y < client[k].top; ++y)
                for (int x = 0; x < width; ++x) {
                    size_t i = static_cast<size_t>(y * width + x);
                    if (bands[k][0][i] != bands[k][1][i] && x > rightmost) rightmost = x;
                }
            EXPECT_LT(rightmost, limit) << "the text reaches x " << rightmost << ", the buttons start at " << limit;
            EXPECT_GT(rightmost, limit / 2) << "the text stops far before the buttons";
        }
    }
}

}  // namespace
