// The system "Button" class under a superclass, as a bitmap button uses it:
// the superclass keeps the system's face; state, text and enabled changes
// are drawn at once without a WM_PAINT, so a superclass that blanks the
// text inside its own paint never loops; gaining the focus only adds the
// focus rectangle; the pushed look follows the held mouse in and out.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

namespace {

WNDPROC systemButton = nullptr;
int paints = 0;
int nestedPaints = 0;
int depth = 0;

// The superclass's procedure: counts paints and blanks the window text
// after each one, as the bitmap button does.
LRESULT CALLBACK Blanking(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m != WM_PAINT) return CallWindowProcA(systemButton, h, m, w, l);
    ++paints;
    if (depth > 0) ++nestedPaints;
    ++depth;
    LRESULT r = CallWindowProcA(systemButton, h, m, w, l);
    SetWindowTextA(h, "");
    --depth;
    return r;
}

LRESULT CALLBACK Parent(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

COLORREF Pixel(HWND h, int x, int y) {
    HDC dc = GetDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

// A red marker drawn on the button's face, to see whether a change paints
// the whole face again.
void Mark(HWND h) {
    HDC dc = GetDC(h);
    RECT r = {30, 10, 34, 14};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, red);
    DeleteObject(red);
    ReleaseDC(h, dc);
}

class ButtonSuperclass : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSEXA system = {};
        system.cbSize = sizeof(system);
        ASSERT_TRUE(GetClassInfoExA(nullptr, "Button", &system));
        systemButton = system.lpfnWndProc;
        WNDCLASSEXA mine = system;
        mine.cbSize = sizeof(mine);
        mine.lpfnWndProc = Blanking;
        mine.hInstance = GetModuleHandleA(nullptr);
        mine.lpszClassName = "OrvxBlankingButton";
        mine.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
        RegisterClassExA(&mine);

        WNDCLASSEXA pc = {};
        pc.cbSize = sizeof(pc);
        pc.lpfnWndProc = Parent;
        pc.hInstance = GetModuleHandleA(nullptr);
        pc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        pc.lpszClassName = "OrvxSuperclassParent";
        RegisterClassExA(&pc);
        parent_ = CreateWindowExA(0, "OrvxSuperclassParent", "", WS_POPUP | WS_VISIBLE, 40, 40, 300, 120, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        button_ = CreateWindowExA(0, "OrvxBlankingButton", "Text", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 75,
                                  25, parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
        plain_ = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 100, 0, 75, 25, parent_,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(button_);
        testsupport::DispatchWaiting(500);
        paints = nestedPaints = 0;
    }
    void TearDown() override { DestroyWindow(parent_); }

    bool HasUpdate(HWND h) {
        RECT r;
        return GetUpdateRect(h, &r, FALSE) != FALSE;
    }

    HWND parent_ = nullptr, button_ = nullptr, plain_ = nullptr;
};

TEST_F(ButtonSuperclass, KeepsTheSystemFace) {
    if (Pixel(button_, 0, 0) == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    // Both have empty text now; their faces are the same, pixel by pixel.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x) ASSERT_EQ(Pixel(plain_, x, y), Pixel(button_, x, y)) << x << "," << y;
}

TEST_F(ButtonSuperclass, BlankingTheTextInsideItsPaintDoesNotLoop) {
    InvalidateRect(button_, nullptr, TRUE);
    testsupport::DispatchWaiting(500);
    EXPECT_EQ(1, paints) << "one invalidation, one paint";
    EXPECT_EQ(0, nestedPaints);
    EXPECT_FALSE(HasUpdate(button_)) << "the blanking left nothing to paint";
    testsupport::DispatchWaiting(500);
    EXPECT_EQ(1, paints);
    EXPECT_EQ(0, GetWindowTextLengthA(button_));
}

// Changes of state, text and enabled state are drawn at once on the
// screen (the marker goes), without a WM_PAINT and without leaving an
// update region; the focus only adds its rectangle (the marker stays).
TEST_F(ButtonSuperclass, ChangesAreDrawnAtOnce) {
    if (Pixel(button_, 0, 0) == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    const COLORREF red = RGB(255, 0, 0);
    struct Case {
        const char* what;
        void (*change)(HWND);
        bool redrawsFace;
    };
    const Case cases[] = {
        {"new text", [](HWND h) { SetWindowTextA(h, "X"); }, true},
        {"the same text again", [](HWND h) { SetWindowTextA(h, "X"); }, true},
        {"pushed", [](HWND h) { SendMessageA(h, BM_SETSTATE, TRUE, 0); }, true},
        {"released", [](HWND h) { SendMessageA(h, BM_SETSTATE, FALSE, 0); }, true},
        {"disabled", [](HWND h) { EnableWindow(h, FALSE); }, true},
        {"enabled", [](HWND h) { EnableWindow(h, TRUE); }, true},
        {"focused", [](HWND h) { SetFocus(h); }, false},
    };
    for (const Case& c : cases) {
        testsupport::DispatchWaiting(500);
        paints = 0;
        Mark(button_);
        ASSERT_EQ(red, Pixel(button_, 31, 11));
        c.change(button_);
        EXPECT_EQ(0, paints) << c.what;
        EXPECT_FALSE(HasUpdate(button_)) << c.what;
        EXPECT_EQ(!c.redrawsFace, Pixel(button_, 31, 11) == red) << c.what;
    }
}

// Losing the focus and a new font with the redraw flag are painted with
// the next WM_PAINT.
TEST_F(ButtonSuperclass, FocusLossAndNewFontInvalidate) {
    SetFocus(button_);
    testsupport::DispatchWaiting(500);
    SetFocus(parent_);
    EXPECT_TRUE(HasUpdate(button_)) << "focus lost";
    testsupport::DispatchWaiting(500);
    SendMessageA(button_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    EXPECT_TRUE(HasUpdate(button_)) << "new font, redraw";
    testsupport::DispatchWaiting(500);
    SendMessageA(button_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
    EXPECT_FALSE(HasUpdate(button_)) << "new font, no redraw";
}

// The pushed look follows the held mouse: it goes when the mouse leaves,
// comes back when it returns, and a release outside clicks nothing.
TEST_F(ButtonSuperclass, PushedWhileHeldOverTheButton) {
    auto pushed = [&] { return (SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(pushed());
    EXPECT_EQ(button_, GetCapture());
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    EXPECT_FALSE(pushed()) << "left the button";
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(pushed()) << "back over it";
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 200));
    SendMessageA(button_, WM_LBUTTONUP, 0, MAKELPARAM(5, 200));
    EXPECT_FALSE(pushed());
    EXPECT_NE(button_, GetCapture());
    EXPECT_EQ(0, paints) << "all of it drawn at once";
}

}  // namespace
