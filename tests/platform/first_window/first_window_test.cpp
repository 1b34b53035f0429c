// A program that gives the focus to a child of its main window before the
// window is shown (a form's creation handler does) activates the hidden
// window: its caption must say so, so that once shown it is drawn active.
// WM_NCACTIVATE's wParam is TRUE for a window that becomes active. The case
// is a program's first window, so it has a program of its own: Wine answers
// differently once the program has had the foreground.
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

int lastNcActivate = -1;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCACTIVATE) lastNcActivate = wp ? 1 : 0;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(HiddenActivation, FocusBeforeShowingDrawsTheCaptionActive) {
    const char* cls = testsupport::RegisterTestClass({"HiddenActivationTest", RecordingProc});
    lastNcActivate = -1;
    HWND main = CreateWindowExA(0, cls, "Main", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, main);
    HWND child = CreateWindowExA(0, "Button", "b", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, main, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetFocus(child);
    ShowWindow(main, SW_SHOW);
    EXPECT_EQ(main, GetActiveWindow());
    EXPECT_EQ(child, GetFocus());
    WINE_DIFFERS("Wine activates a hidden first window with WM_NCACTIVATE(FALSE) and sends nothing when it is shown") {
        EXPECT_EQ(1, lastNcActivate) << "the active window's caption is drawn active";
    };
    DestroyWindow(main);
}

}  // namespace
