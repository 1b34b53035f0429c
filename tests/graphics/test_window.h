// A plain top-level window of a class of the tests' own, which records the
// WM_SETFONT messages it receives.
#pragma once

#include <vector>

#include "tests/support/test_window.h"
#include "winapi.h"

namespace graphics_test {

struct FontMessage {
    WPARAM Font;
    LPARAM Redraw;
};

inline std::vector<FontMessage>& FontMessages() {
    static std::vector<FontMessage> Messages;
    return Messages;
}

inline LRESULT CALLBACK TestWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_SETFONT) {
        FontMessages().push_back({WParam, LParam});
        return 0;
    }
    if (Msg == WM_ERASEBKGND) return 1;  // the tests paint the client area themselves
    return DefWindowProcA(Window, Msg, WParam, LParam);
}

inline const char* TestWindowClass() {
    return testsupport::RegisterTestClass(
        {.name = "OrvalisGraphicsTest", .proc = TestWindowProc, .cursor = LoadCursorA(nullptr, IDC_ARROW)});
}

// Visible so that its DC has a surface to draw on; destroyed with the
// object.
struct TestWindow {
    HWND Handle;
    TestWindow(int Width = 200, int Height = 120) {
        Handle = CreateWindowExA(0, TestWindowClass(), "graphics", WS_POPUP | WS_VISIBLE, 10, 10, Width, Height,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        FontMessages().clear();
    }
    ~TestWindow() {
        if (IsWindow(Handle)) DestroyWindow(Handle);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
};

}  // namespace graphics_test
