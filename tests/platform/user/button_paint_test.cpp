// The classic push button as painted by the system class, read back from
// its pixels: the raised face, the default button's outline, the pushed
// look, the focus rectangle, the text in the button's font; and the
// static's text.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK Parent(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class ButtonPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxButtonPaintParent",
                                        .proc = Parent,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxButtonPaintParent", "", WS_POPUP | WS_VISIBLE, 30, 30, 300, 120, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
    }
    void TearDown() override { DestroyWindow(parent_); }

    HWND Button(DWORD type, int x) {
        HWND b = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE | type, x, 10, 80, 26, parent_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        testsupport::DispatchWaiting(200);
        return b;
    }
    static COLORREF Pixel(HWND h, int x, int y) {
        HDC dc = GetDC(h);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(h, dc);
        return c;
    }
    HWND parent_ = nullptr;
};

TEST_F(ButtonPaint, FacesAndEdges) {
    struct Probe {
        int x, y, color;  // negative coordinates count from the right or bottom
    };
    struct Case {
        const char* what;
        DWORD type;
        bool pushed;
        Probe probes[4];
    };
    const Case cases[] = {
        {"push button",
         BS_PUSHBUTTON,
         false,
         {{0, 0, COLOR_3DHILIGHT}, {-1, -1, COLOR_3DDKSHADOW}, {-2, -2, COLOR_3DSHADOW}, {4, 13, COLOR_3DFACE}}},
        {"default button",
         BS_DEFPUSHBUTTON,
         false,
         {{0, 0, COLOR_WINDOWFRAME}, {-1, -1, COLOR_WINDOWFRAME}, {1, 1, COLOR_3DHILIGHT}, {-2, -2, COLOR_3DDKSHADOW}}},
        {"pushed",
         BS_PUSHBUTTON,
         true,
         {{0, 0, COLOR_3DDKSHADOW}, {1, 1, COLOR_3DSHADOW}, {-1, -1, COLOR_3DHILIGHT}, {-2, -2, COLOR_3DLIGHT}}},
    };
    int x = 5;
    for (const Case& c : cases) {
        HWND b = Button(c.type, x);
        x += 90;
        if (c.pushed) SendMessageA(b, BM_SETSTATE, TRUE, 0);
        testsupport::DispatchWaiting(200);
        RECT r;
        GetClientRect(b, &r);
        for (const Probe& p : c.probes) {
            int px = p.x < 0 ? r.right + p.x : p.x, py = p.y < 0 ? r.bottom + p.y : p.y;
            COLORREF got = Pixel(b, px, py);
            if (got == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
            EXPECT_EQ(GetSysColor(p.color), got) << c.what << " at " << px << "," << py;
        }
    }
}

TEST_F(ButtonPaint, PushedLookDiffersAndFocusShows) {
    HWND b = Button(BS_PUSHBUTTON, 5);
    COLORREF before = Pixel(b, 0, 0);
    SendMessageA(b, BM_SETSTATE, TRUE, 0);
    testsupport::DispatchWaiting(200);
    EXPECT_NE(before, Pixel(b, 0, 0)) << "the pushed button loses its raised edge";
    SendMessageA(b, BM_SETSTATE, FALSE, 0);
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(before, Pixel(b, 0, 0)) << "released: raised again";

    // The focus rectangle runs along the face, inside the edges.
    RECT r;
    GetClientRect(b, &r);
    int y = r.bottom / 2;
    auto focusDots = [&] {
        int changed = 0;
        // Two rows: the dots of the outline fall on every other one.
        for (int x = 2; x <= 5; ++x)
            for (int dy = 0; dy < 2; ++dy)
                if (Pixel(b, x, y + dy) != GetSysColor(COLOR_3DFACE)) ++changed;
        return changed;
    };
    EXPECT_EQ(0, focusDots());
    SetFocus(b);
    testsupport::DispatchWaiting(200);
    EXPECT_GT(focusDots(), 0) << "focused";
    SetFocus(parent_);
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(0, focusDots()) << "focus gone";
}

// Rows of a window's client area holding pixels unlike the face colour,
// between columns `left` and `right`.
int InkRows(HWND h, int left, int right, COLORREF face) {
    RECT r;
    GetClientRect(h, &r);
    HDC dc = GetDC(h);
    int rows = 0;
    for (int y = 2; y < r.bottom - 2; ++y)
        for (int x = left; x < right; ++x)
            if (GetPixel(dc, x, y) != face) {
                ++rows;
                break;
            }
    ReleaseDC(h, dc);
    return rows;
}

TEST_F(ButtonPaint, TextUsesTheButtonsFont) {
    HWND b = CreateWindowExA(0, "Button", "Hg", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 10, 120, 60, parent_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    testsupport::DispatchWaiting(200);
    if (Pixel(b, 0, 0) == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    COLORREF face = GetSysColor(COLOR_3DFACE);
    // The middle of the face, clear of the edges and the focus rectangle.
    int small = InkRows(b, 30, 90, face);
    EXPECT_GT(small, 0) << "the text is drawn";
    LOGFONTA lf{};
    lf.lfHeight = -36;
    lf.lfWeight = FW_BOLD;
    HFONT big = CreateFontIndirectA(&lf);
    SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    testsupport::DispatchWaiting(200);
    int large = InkRows(b, 30, 90, face);
    EXPECT_GT(large, small + 5) << "the larger font's text is taller";
    DestroyWindow(b);
    DeleteObject(big);
}

TEST_F(ButtonPaint, StaticDrawsItsTextOnTheDialogColour) {
    HWND s = CreateWindowExA(0, "Static", "Label text", WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 50, 150, 30, parent_,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    testsupport::DispatchWaiting(200);
    COLORREF corner = Pixel(s, 149, 29);
    if (corner == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), corner) << "the default WM_CTLCOLORSTATIC brush";
    EXPECT_GT(InkRows(s, 0, 60, GetSysColor(COLOR_3DFACE)), 0) << "the text is drawn";
    SetWindowTextA(s, "");
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(0, InkRows(s, 0, 60, GetSysColor(COLOR_3DFACE))) << "new text, painted again";
    DestroyWindow(s);
}

}  // namespace
