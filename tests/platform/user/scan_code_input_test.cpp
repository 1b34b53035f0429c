// SendInput with KEYEVENTF_SCANCODE: the virtual key of a key message comes
// from the scan code and the extended flag, as the keyboard layout has them.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Injects key strokes as scan codes and checks the WM_KEYDOWN messages that come out. The window
// procedure appends each key-down to a shared list; for each case the test clears the list,
// presses and releases one key, pumps the queue and expects exactly one entry. The window has to
// be in the foreground and hold the focus first, because injected keys go to the focused window.
std::vector<MSG>& KeyDowns() {
    static std::vector<MSG> seen;
    return seen;
}

LRESULT CALLBACK KeyProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_KEYDOWN) KeyDowns().push_back(MSG{h, m, w, l, 0, {}});
    return DefWindowProcA(h, m, w, l);
}

bool UsLayout() {
#if defined(_WIN32)
    // The low word of a layout handle is its language identifier, and 0x0409 is US English.
    return LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))) == 0x0409;
#else
    return true;
#endif
}

void ScanKey(WORD scan, bool extended, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = scan;
    // wVk stays 0, since with KEYEVENTF_SCANCODE the key is named by wScan and the extended flag
    // alone.
    in.ki.dwFlags = KEYEVENTF_SCANCODE | (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    // SendInput returns the number of events it inserted. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_EQ(1u, SendInput(1, &in, sizeof in));
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

TEST(ScanCodeInput, TheScanCodeAndTheExtendedFlagChooseTheVirtualKey) {
    if (!UsLayout()) GTEST_SKIP() << "the cases are the US keyboard layout's";
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = KeyProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvxScanCodeInput";
    RegisterClassExA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "Scan codes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                                  200, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(window);
    SetForegroundWindow(window);
    SetFocus(window);
    Pump();

    struct Case {
        const char* what;
        WORD scan;
        bool extended;
        UINT vk;
    };
    const Case cases[] = {
        {"slash", 0x35, false, VK_OEM_2},
        {"keypad divide", 0x35, true, VK_DIVIDE},
        {"Return", 0x1C, false, VK_RETURN},
        {"keypad Enter", 0x1C, true, VK_RETURN},
        {"right Control", 0x1D, true, VK_CONTROL},
        {"Home", 0x47, true, VK_HOME},
        {"the ISO key beside the left Shift", 0x56, false, VK_OEM_102},
        {"F13", 0x64, false, VK_F13},
        {"F24", 0x76, false, VK_F24},
        {"Apps", 0x5D, true, VK_APPS},
    };
    for (const Case& c : cases) {
        char trace[96];
        std::snprintf(trace, sizeof trace, "%s (0x%02X%s)", c.what, c.scan, c.extended ? ", extended" : "");
        SCOPED_TRACE(trace);
        KeyDowns().clear();
        ScanKey(c.scan, c.extended, false);
        // Without the release the key would stay down for the cases that follow.
        ScanKey(c.scan, c.extended, true);
        Pump();
        ASSERT_EQ(KeyDowns().size(), 1u);
        const MSG& m = KeyDowns()[0];
        // Wine leaves the virtual key of a scan-code event 0 (seen with its
        // null display driver); Windows takes it from the layout.
        if (!testsupport::RunningOnWine()) {
            EXPECT_EQ(m.wParam, c.vk);
        }
        // Bits 16 to 23 of lParam hold the scan code and bit 24 the extended flag: for keypad
        // divide the high word of a first press is 0x0135, giving 0x35 and 1.
        EXPECT_EQ((static_cast<DWORD>(m.lParam) >> 16) & 0xFF, c.scan);
        EXPECT_EQ(((static_cast<DWORD>(m.lParam) >> 24) & 1) != 0, c.extended);
    }
    DestroyWindow(window);
    Pump();
}

}  // namespace
