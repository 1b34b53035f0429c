// Start and end: a window class registered and a window created by a
// static record before main, and exit() called from inside a window
// procedure, where static destruction still finds the window manager.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK EarlyProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER + 1) std::exit(7);
    return DefWindowProcA(h, m, w, l);
}

// Built during static initialisation and destroyed after exit(), like the
// library's global forms.
struct EarlyRecord {
    ATOM atom = 0;
    HWND window = nullptr;
    EarlyRecord() {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = EarlyProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxEarly";
        atom = RegisterClassExA(&wc);
        window = CreateWindowExA(0, "OrvxEarly", "early", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    }
    ~EarlyRecord() {
        if (IsWindow(window)) DestroyWindow(window);
    }
};

EarlyRecord early;

TEST(Lifetime, StaticRecordsBuildWindowsBeforeMain) {
    EXPECT_NE(0, early.atom);
    ASSERT_TRUE(IsWindow(early.window));
    char text[8] = "";
    GetWindowTextA(early.window, text, sizeof text);
    EXPECT_STREQ("early", text);
}

TEST(LifetimeDeathTest, ExitFromAWindowProcedureIsClean) {
    EXPECT_EXIT(SendMessageA(early.window, WM_USER + 1, 0, 0), ::testing::ExitedWithCode(7), "");
}

}  // namespace
