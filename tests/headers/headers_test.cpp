// The Windows headers as a C program sees them: crackers.c is compiled as
// C with <windows.h>, <windowsx.h>, <tchar.h>, <commctrl.h> and
// <mmsystem.h>, and links to the layer's functions by their C names. Its
// window procedure takes messages apart with the message crackers; these
// tests send it messages and read what each handler was given.
#include "winapi.h"

#include <gtest/gtest.h>

#include "tests/headers/crackers.h"

namespace {

// Drives the C window class from C++: the fixture registers a plain parent class and the C class
// once, then gives each test a new parent window and an empty record. Tests create a child in that
// parent, send it messages and compare the global record with what they packed. SendMessageA to a
// window of the same thread calls its procedure directly, so the record is filled by the time the
// call returns. Children need no cleanup of their own, as destroying the parent destroys them too.
LRESULT CALLBACK Parent(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class CHeaders : public ::testing::Test {
  protected:
    // Runs once for the suite, because registering a class name a second time in the same module
    // fails.
    static void SetUpTestSuite() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Parent;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxCrackersParent";
        ASSERT_NE(RegisterClassA(&wc), 0);
        ASSERT_TRUE(RegisterCrackerClass(GetModuleHandleA(nullptr)));
    }
    void SetUp() override {
        parent_ = CreateWindowExA(0, "OrvxCrackersParent", "", WS_POPUP | WS_VISIBLE, 20, 20, 200, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        // Clears what an earlier test left, as the record is a global shared by the whole program.
        cracked = CrackedMessage{};
    }
    void TearDown() override { DestroyWindow(parent_); }
    HWND parent_ = nullptr;
};

TEST_F(CHeaders, OnCreateSeesTheCreationParameterAndFalseFailsTheCreation) {
    int marker = 0;
    HWND child = CreateCrackerWindow(parent_, &marker);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(cracked.created, &marker);
    EXPECT_EQ(CreateCrackerWindow(parent_, reinterpret_cast<LPVOID>(1)), nullptr);
    // Shows that OnCreate ran and refused the window, rather than the creation failing before
    // WM_CREATE was sent.
    EXPECT_EQ(cracked.created, reinterpret_cast<LPVOID>(1));
}

TEST_F(CHeaders, CrackersHandTheHandlersTheMessagesParts) {
    HWND child = CreateCrackerWindow(parent_, nullptr);
    ASSERT_NE(child, nullptr);
    HWND other = parent_;
    // One message and the record it should leave. Coordinates are signed 16-bit halves of lparam:
    // -5 is packed as 0xFFFB and must come back as -5, not 65531. The scroll position is cut the
    // same way, so 65000 is expected as 65000 - 65536 = -536. For keys the low half of lparam is
    // the repeat count and the high half the flags.
    struct Case {
        const char* what;
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
        UINT noted;  // the message the handler says it ran for
        int a, b;
        UINT flags;
        BOOL down;
        HWND other;
        // Crackers of void handlers return 0; only the erase and colour handlers pass a value of
        // their own back to the sender.
        LRESULT result;
    } cases[] = {
        {"size", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200), WM_SIZE, 300, 200, SIZE_MAXIMIZED, FALSE, nullptr, 0},
        {"button down, negative x", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 7), WM_LBUTTONDOWN, -5, 7,
         MK_LBUTTON | MK_SHIFT, FALSE, nullptr, 0},
        {"double-click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, -4), WM_LBUTTONDBLCLK, 3, -4, MK_LBUTTON, TRUE,
         nullptr, 0},
        {"right button up", WM_RBUTTONUP, 0, MAKELPARAM(11, 12), WM_RBUTTONUP, 11, 12, 0, FALSE, nullptr, 0},
        {"mouse move", WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(-1, -2), WM_MOUSEMOVE, -1, -2, MK_CONTROL, FALSE, nullptr,
         0},
        {"command", WM_COMMAND, MAKEWPARAM(42, BN_CLICKED), reinterpret_cast<LPARAM>(other), WM_COMMAND, 42, 0,
         BN_CLICKED, FALSE, other, 0},
        {"key down", WM_KEYDOWN, VK_F5, MAKELPARAM(3, 0x003F), WM_KEYDOWN, VK_F5, 3, 0x003F, TRUE, nullptr, 0},
        {"key up", WM_KEYUP, VK_F5, MAKELPARAM(1, 0xC03F), WM_KEYUP, VK_F5, 1, 0xC03F, FALSE, nullptr, 0},
        {"character", WM_CHAR, 'q', MAKELPARAM(2, 0x10), WM_CHAR, 'q', 2, 0, FALSE, nullptr, 0},
        {"timer", WM_TIMER, 77, 0, WM_TIMER, 77, 0, 0, FALSE, nullptr, 0},
        {"vertical scroll", WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 65000), reinterpret_cast<LPARAM>(other), WM_VSCROLL,
         -536, 0, SB_THUMBTRACK, FALSE, other, 0},
        {"focus", WM_SETFOCUS, reinterpret_cast<WPARAM>(other), 0, WM_SETFOCUS, 0, 0, 0, FALSE, other, 0},
        {"system command", WM_SYSCOMMAND, SC_KEYMENU, MAKELPARAM(-8, 9), WM_SYSCOMMAND, -8, 9, SC_KEYMENU, FALSE,
         nullptr, 0},
        {"erase background", WM_ERASEBKGND, 0, 0, WM_ERASEBKGND, 0, 0, 0, FALSE, nullptr, TRUE},
        {"static colours", WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(other), WM_CTLCOLORSTATIC, CTLCOLOR_STATIC, 0,
         0, FALSE, other, reinterpret_cast<LRESULT>(GetStockObject(GRAY_BRUSH))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, a message that reached no handler could pass on values left by the
        // case before it or by the child's creation.
        cracked = CrackedMessage{};
        EXPECT_EQ(SendMessageA(child, c.message, c.wparam, c.lparam), c.result);
        EXPECT_EQ(cracked.message, c.noted);
        EXPECT_EQ(cracked.a, c.a);
        EXPECT_EQ(cracked.b, c.b);
        EXPECT_EQ(cracked.flags, c.flags);
        EXPECT_EQ(cracked.down, c.down);
        EXPECT_EQ(cracked.other, c.other);
    }
}

TEST_F(CHeaders, GenericNamesAndTcharFunctionsWorkFromC) {
    HWND child = CreateCrackerWindow(parent_, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(CheckGenericNames(child), 0);
    char text[32] = {};
    // Check 5 on the C side set this text through the generic name; reading it back here shows
    // that both languages act on the same window.
    GetWindowTextA(child, text, sizeof text);
    EXPECT_STREQ(text, "Generic names");
}

}  // namespace
