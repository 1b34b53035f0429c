// Windows far larger than the screen: made, shown, painted through a window
// DC, moved so another part of them comes onto the screen, and destroyed.
// What shows on the screen is what was painted, and the process never needs
// memory for the parts of the window no screen can show.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void Pump() {
    MSG m;
    for (int guard = 0; guard < 200 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++guard) DispatchMessageA(&m);
}

const char* PlainClass() {
    static const char* name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Plain;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "OrvalisHugeWindow";
        RegisterClassExA(&wc);
        return "OrvalisHugeWindow";
    }();
    return name;
}

// The most memory the process ever held, in bytes; -1 where the test cannot tell.
long long PeakResident() {
#if defined(_WIN32)
    return -1;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
#endif
}

// Fills the client area through a window DC; the colour read back at `at`.
COLORREF PaintAndRead(HWND window, COLORREF color, POINT at) {
    HDC dc = GetDC(window);
    if (!dc) return CLR_INVALID;
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    COLORREF got = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return got;
}

COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    COLORREF got = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return got;
}

struct HugeCase {
    int width, height;
};

const HugeCase kHuge[] = {
    {100000, 100000},
    {40000, 30},
};

}  // namespace

TEST(HugeWindows, PaintWhatTheScreenShowsWithoutMemoryForTheRest) {
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    for (const HugeCase& c : kHuge) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        long long peakBefore = PeakResident();
        HWND window = CreateWindowExA(0, PlainClass(), "huge", WS_POPUP | WS_VISIBLE, 0, 0, c.width, c.height, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(window != nullptr);
        UpdateWindow(window);
        Pump();
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(rect.right - rect.left, c.width);
        EXPECT_EQ(rect.bottom - rect.top, c.height);

        // The corner of the screen farthest into the window.
        POINT deep{(c.width < screenW ? c.width : screenW) - 2, (c.height < screenH ? c.height : screenH) - 2};
        EXPECT_EQ(PaintAndRead(window, RGB(200, 0, 0), POINT{5, 5}), RGB(200, 0, 0));
        EXPECT_EQ(PaintAndRead(window, RGB(200, 0, 0), deep), RGB(200, 0, 0));
        COLORREF probe = ScreenPixel(5, 5);
        if (probe != CLR_INVALID) {
            EXPECT_EQ(probe, RGB(200, 0, 0));
            EXPECT_EQ(ScreenPixel(deep.x, deep.y), RGB(200, 0, 0));
        }

        // Another part of the window comes onto the screen and is painted
        // there (a window's position stays within 16 bits).
        int dx = c.width / 2 < 30000 ? c.width / 2 : 30000, dy = c.height / 2 < 30000 ? c.height / 2 : 30000;
        SetWindowPos(window, nullptr, -dx, -dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(window);
        Pump();
        EXPECT_EQ(PaintAndRead(window, RGB(0, 150, 0), POINT{dx + 3, dy + 3}), RGB(0, 150, 0));
        probe = ScreenPixel(3, 3);
        if (probe != CLR_INVALID) {
            EXPECT_EQ(probe, RGB(0, 150, 0));
        }

        EXPECT_TRUE(DestroyWindow(window));
        Pump();
        long long peakAfter = PeakResident();
        if (peakBefore >= 0) {
            // The screen and one screen around it on every side, and room
            // for the rest of the test.
            long long bound = 9LL * screenW * screenH * 4 + (64LL << 20);
            EXPECT_LT(peakAfter - peakBefore, bound) << "the window's surface grew with the window";
        }
    }
}
