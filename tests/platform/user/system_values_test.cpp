// System values and kernel helpers: MulDiv's rounding and failures, the
// screen metrics against the work area, shared cursors and icons, module
// handles.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(Kernel, MulDivRoundsHalfAwayFromZeroAndFailsWithMinusOne) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, 3, 2, 8},
        {2, 3, 4, 2},
        {-5, 3, 2, -8},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {-2, 1, 3, -1},
        {7, -1, -2, 4},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
        {0x7FFFFFFF, 2, 1, -1},
        {5, 0, 0, -1},
        {1, 1, 0, -1},
        {-0x7FFFFFFF - 1, 1, 1, -1},
        {-0x7FFFFFFF - 1, 1, -1, -1},
        {300, 96, 72, 400},
        {-11, 96, 72, -15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MulDiv(c.number, c.numerator, c.denominator))
            << "MulDiv(" << c.number << ", " << c.numerator << ", " << c.denominator << ")";
}

TEST(Kernel, ModulesAndLastError) {
    EXPECT_NE(nullptr, GetModuleHandleA(nullptr));
    EXPECT_NE(nullptr, GetModuleHandleA("kernel32.dll"));
    EXPECT_EQ(GetModuleHandleA("KERNEL32"), GetModuleHandleA("kernel32.dll"));
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, GetModuleHandleA("no-such-module.dll"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, GetProcAddress(GetModuleHandleA("kernel32.dll"), "NoSuchFunctionAnywhere"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PROC_NOT_FOUND), GetLastError());
    SetLastError(1234);
    EXPECT_EQ(1234u, GetLastError());
    EXPECT_NE(0u, GetCurrentThreadId());
    EXPECT_NE(0u, GetCurrentProcessId());
    // Sleep is timed against the host's clock; the tick count only has to
    // follow it, since Wine refreshes its tick count lazily under load.
    auto started = std::chrono::steady_clock::now();
    DWORD before = GetTickCount();
    Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(19));
    Sleep(80);
    EXPECT_GE(GetTickCount() - before, 50u);
}

TEST(SystemValues, WorkAreaLiesInsideTheScreen) {
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.right, w);
    EXPECT_LE(area.bottom, h);
    EXPECT_LT(area.left, area.right);
    EXPECT_LT(area.top, area.bottom);
    if (testsupport::RunningOnOurLayer()) {
        // The default virtual screen, unless the environment changes it.
        if (!getenv("ORVX_SCREEN") && !getenv("ORVX_WORKAREA")) {
            EXPECT_EQ(1024, w);
            EXPECT_EQ(768, h);
            EXPECT_EQ(738, area.bottom);
        }
    }
}

TEST(SystemValues, FramesAreConsistent) {
    EXPECT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_GT(GetSystemMetrics(SM_CXBORDER), 0);
    EXPECT_GE(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_GE(GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(0, GetSystemMetrics(-1));
    EXPECT_EQ(0u, GetSysColor(-1));
    EXPECT_NE(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
}

// The client area is the window minus its frame, caption and edges; the
// thicknesses come from the platform's metrics.
TEST(SystemValues, ClientAreaFollowsTheStyle) {
    testsupport::RegisterTestClass({.name = "OrvxFrames", .proc = DefWindowProcA});
    const int border = GetSystemMetrics(SM_CXBORDER), edge = GetSystemMetrics(SM_CXEDGE),
              frame = GetSystemMetrics(SM_CXFRAME), dlgframe = GetSystemMetrics(SM_CXDLGFRAME),
              caption = GetSystemMetrics(SM_CYCAPTION);
    struct Case {
        const char* name;
        DWORD style, exStyle;
        int side, top;
    };
    const Case cases[] = {
        {"plain popup", WS_POPUP, 0, 0, 0},
        {"bordered popup", WS_POPUP | WS_BORDER, 0, border, border},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, 0, dlgframe, dlgframe},
        {"captioned popup", WS_POPUP | WS_CAPTION, 0, dlgframe, dlgframe + caption},
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0, frame, frame + caption},
        {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, edge, edge},
        {"modal frame", WS_POPUP, WS_EX_DLGMODALFRAME, dlgframe, dlgframe},
    };
    for (const Case& c : cases) {
        HWND w = CreateWindowExA(c.exStyle, "OrvxFrames", "", c.style, 10, 10, 200, 150, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(w) << c.name;
        RECT client, window;
        GetClientRect(w, &client);
        GetWindowRect(w, &window);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(c.side, origin.x - window.left) << c.name;
        EXPECT_EQ(c.top, origin.y - window.top) << c.name;
        EXPECT_EQ(200 - 2 * c.side, client.right) << c.name;
        EXPECT_EQ(150 - c.top - c.side, client.bottom) << c.name;
        POINT back = origin;
        ScreenToClient(w, &back);
        EXPECT_EQ(0, back.x) << c.name;
        DestroyWindow(w);
    }
}

TEST(SystemValues, SystemCursorsAndIconsAreShared) {
    LPCSTR cursors[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEALL, IDC_HAND, IDC_NO};
    for (LPCSTR c : cursors) {
        HCURSOR a = LoadCursorA(nullptr, c);
        EXPECT_NE(nullptr, a);
        EXPECT_EQ(a, LoadCursorA(nullptr, c));
    }
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), LoadCursorA(nullptr, IDC_IBEAM));
    LPCSTR icons[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_WINLOGO};
    for (LPCSTR i : icons) {
        HICON a = LoadIconA(nullptr, i);
        EXPECT_NE(nullptr, a);
        EXPECT_EQ(a, LoadIconA(nullptr, i));
    }
}

}  // namespace
