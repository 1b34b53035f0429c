// The z-order of top-level windows (topmost ones kept above the rest) and
// the screen composed from the windows in that order, layered windows
// blended with their alpha.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Whether `upper` comes before `lower` among the top-level windows.
bool Above(HWND upper, HWND lower) {
    for (HWND h = GetWindow(upper, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h == lower) return true;
    return false;
}

class Composition : public ::testing::Test {
  protected:
    void SetUp() override {
        const int colors[] = {COLOR_HIGHLIGHT, COLOR_INFOBK, COLOR_ACTIVECAPTION};
        for (int i = 0; i < 3; ++i) {
            names_[i][0] = 'O';
            names_[i][1] = 'C';
            names_[i][2] = static_cast<char>('0' + i);
            names_[i][3] = 0;
            testsupport::RegisterTestClass(
                {.name = names_[i],
                 .proc = Plain,
                 .background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colors[i] + 1))});
            colors_[i] = GetSysColor(colors[i]);
        }
    }
    void TearDown() override {
        for (HWND h : windows_)
            if (IsWindow(h)) DestroyWindow(h);
        testsupport::DispatchWaiting(200);
    }
    HWND Make(int kind, int x, int y, DWORD ex = 0) {
        HWND h = CreateWindowExA(ex, names_[kind], "", WS_POPUP | WS_VISIBLE, x, y, 120, 90, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        windows_.push_back(h);
        return h;
    }
    static COLORREF ScreenPixel(int x, int y) {
        testsupport::DispatchWaiting(200);
        HDC dc = GetDC(nullptr);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(nullptr, dc);
        return c;
    }
    char names_[3][4];
    COLORREF colors_[3];
    std::vector<HWND> windows_;
};

TEST_F(Composition, TopmostWindowsStayAbove) {
    HWND a = Make(0, 10, 10), b = Make(1, 40, 40), c = Make(2, 70, 70);
    ASSERT_TRUE(SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(Above(a, c));
    BringWindowToTop(b);
    EXPECT_TRUE(Above(a, b)) << "a window brought to the top stays below the topmost ones";
    EXPECT_TRUE(Above(b, c));
    SetWindowPos(c, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(Above(c, a)) << "the newest topmost window is on top";
    SetWindowPos(c, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongA(c, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(Above(a, c)) << "no longer topmost: below the topmost ones";
    EXPECT_TRUE(Above(c, b)) << "but above the others";
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST) << "HWND_BOTTOM ends topmost";
    EXPECT_TRUE(Above(b, a));
    SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(a, GetWindow(b, GW_HWNDNEXT)) << "placed right after a sibling";
    HWND d = Make(0, 100, 100, WS_EX_TOPMOST);
    EXPECT_TRUE(Above(d, c)) << "created topmost";
    HWND e = Make(1, 110, 110);
    EXPECT_TRUE(Above(d, e)) << "a new window starts below the topmost ones";
}

TEST_F(Composition, ScreenShowsTheUpperWindow) {
    if (colors_[0] == colors_[1]) GTEST_SKIP() << "the two system colours are the same here";
    HWND lower = Make(0, 200, 200), upper = Make(1, 260, 230);
    COLORREF got = ScreenPixel(270, 240);
    if (got == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ(colors_[1], got) << "the overlap shows the upper window";
    EXPECT_EQ(colors_[0], ScreenPixel(205, 205));
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(lower);
    EXPECT_EQ(colors_[0], ScreenPixel(270, 240)) << "after raising the lower one";
    ShowWindow(lower, SW_HIDE);
    EXPECT_EQ(colors_[1], ScreenPixel(270, 240)) << "hidden windows leave the screen";
    (void)upper;
}

TEST_F(Composition, LayeredWindowsBlend) {
    HWND below = Make(0, 400, 200);
    HWND layered = Make(1, 420, 220, WS_EX_LAYERED);
    COLORREF probe = ScreenPixel(405, 205);
    if (probe == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    ASSERT_TRUE(SetLayeredWindowAttributes(layered, 0, 128, LWA_ALPHA));
    InvalidateRect(layered, nullptr, TRUE);
    UpdateWindow(layered);
    COLORREF got = ScreenPixel(430, 230);
    auto mix = [](COLORREF a, COLORREF b, int shift) {
        int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return (x * 128 + y * 127) / 255;
    };
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(mix(colors_[1], colors_[0], shift), static_cast<int>((got >> shift) & 0xFF), 3)
            << "channel at bit " << shift;
    SetLayeredWindowAttributes(layered, 0, 255, LWA_ALPHA);
    EXPECT_EQ(colors_[1], ScreenPixel(430, 230)) << "opaque";
    (void)below;
}

}  // namespace
