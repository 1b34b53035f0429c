// Creation geometry: CW_USEDEFAULT and the default WM_GETMINMAXINFO.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

namespace {

MINMAXINFO seenInfo{};
bool seen = false;

LRESULT CALLBACK MinMaxProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_GETMINMAXINFO && !seen) {
        seenInfo = *reinterpret_cast<MINMAXINFO*>(l);
        seen = true;
    }
    return DefWindowProcA(h, m, w, l);
}

HWND Make(DWORD style, int x, int y, int w, int h) {
    testsupport::RegisterTestClass({.name = "OrvxGeometry", .proc = MinMaxProc});
    return CreateWindowExA(0, "OrvxGeometry", "", style, x, y, w, h, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

TEST(Geometry, DefaultPositionAndSize) {
    HWND top = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    ASSERT_TRUE(top);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_GT(r.right - r.left, 0);
    EXPECT_GT(r.bottom - r.top, 0);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    DestroyWindow(top);

    HWND popup = Make(WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    ASSERT_TRUE(popup);
    GetWindowRect(popup, &r);
    EXPECT_EQ(0, r.left) << "for a popup CW_USEDEFAULT means 0";
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(0, r.right);
    EXPECT_EQ(0, r.bottom);
    DestroyWindow(popup);
}

TEST(Geometry, DefaultMinMaxInfoFollowsTheFrame) {
    seen = false;
    HWND top = Make(WS_OVERLAPPEDWINDOW, 10, 10, 300, 200);
    ASSERT_TRUE(top);
    ASSERT_TRUE(seen);
    RECT window;
    GetWindowRect(top, &window);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    int frame = origin.x - window.left;
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) + 2 * frame, seenInfo.ptMaxSize.x);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) + 2 * frame, seenInfo.ptMaxSize.y);
    EXPECT_EQ(-frame, seenInfo.ptMaxPosition.x);
    EXPECT_EQ(-frame, seenInfo.ptMaxPosition.y);
    EXPECT_EQ(GetSystemMetrics(SM_CXMINTRACK), seenInfo.ptMinTrackSize.x);
    EXPECT_EQ(GetSystemMetrics(SM_CYMINTRACK), seenInfo.ptMinTrackSize.y);
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXTRACK), seenInfo.ptMaxTrackSize.x);
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXTRACK), seenInfo.ptMaxTrackSize.y);
    // A size beyond the largest tracking size is cut down to it.
    SetWindowPos(top, nullptr, 0, 0, 5000, 5000, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(top, &window);
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXTRACK), window.right - window.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXTRACK), window.bottom - window.top);
    DestroyWindow(top);
}

}  // namespace
