// A plain top-level window of a class of the tests' own, which records the
// WM_SETFONT messages it receives.
#pragma once

#include <vector>

#include "tests/support/test_window.h"
#include "winapi.h"

namespace graphics_test {

struct FontMessage {
    WPARAM font;
    LPARAM redraw;
};

inline std::vector<FontMessage>& FontMessages() {
    static std::vector<FontMessage> messages;
    return messages;
}

inline LRESULT CALLBACK TestWindowProc(HWND window, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (Msg == WM_SETFONT) {
        FontMessages().push_back({wParam, lParam});
        return 0;
    }
    if (Msg == WM_ERASEBKGND) return 1;  // the tests paint the client area themselves
    return DefWindowProcA(window, Msg, wParam, lParam);
}

inline const char* TestWindowClass() {
    return testsupport::RegisterTestClass(
        {.name = "OrvalisGraphicsTest", .proc = TestWindowProc, .cursor = LoadCursorA(nullptr, IDC_ARROW)});
}

// Visible so that its DC has a surface to draw on; destroyed with the
// object.
struct TestWindow {
    HWND handle;
    TestWindow(int width = 200, int height = 120) {
        handle = CreateWindowExA(0, TestWindowClass(), "graphics", WS_POPUP | WS_VISIBLE, 10, 10, width, height,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        FontMessages().clear();
    }
    ~TestWindow() {
        if (IsWindow(handle)) DestroyWindow(handle);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
};

}  // namespace graphics_test
