// How the edit control looks: the sunken client edge, its own plain
// border, the background from the parent's WM_CTLCOLOREDIT or (read-only,
// disabled) WM_CTLCOLORSTATIC answer, the selection highlight, grey text
// when disabled, password characters and the caret. Glyphs differ between
// platforms; the checks look at colours and where they are.
#include "tests/platform/edit/edit_fixture.h"
#include "tests/support/wine.h"

#include <algorithm>

namespace {

using namespace edittest;

COLORREF Pixel(HWND h, int x, int y, bool window = false) {
    HDC dc = window ? GetWindowDC(h) : GetDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

// How many pixels of a client rectangle have a colour.
int Count(HWND h, RECT r, COLORREF color) {
    HDC dc = GetDC(h);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (GetPixel(dc, x, y) == color) ++n;
    ReleaseDC(h, dc);
    return n;
}

void Show(HWND e) {
    InvalidateRect(e, nullptr, TRUE);
    UpdateWindow(e);
}

// The band a range of characters takes on the first line (a character must
// follow the range: the position past the last one is not answered).
RECT Band(HWND e, int from, int to) {
    LRESULT a = SendMessageA(e, EM_POSFROMCHAR, static_cast<WPARAM>(from), 0);
    LRESULT b = SendMessageA(e, EM_POSFROMCHAR, static_cast<WPARAM>(to), 0);
    int top = static_cast<short>(HIWORD(a));
    return RECT{static_cast<short>(LOWORD(a)), top, static_cast<short>(LOWORD(b)), top + LineHeight(e)};
}

class EditPaint : public EditTest {
  protected:
    void SetUp() override {
        EditTest::SetUp();
        if (Pixel(parent_, 1, 1) == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    }
};

TEST_F(EditPaint, SunkenClientEdge) {
    HWND e = Edit(0, "");
    RECT r;
    GetWindowRect(e, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    struct Probe {
        int x, y, color;
        const char* what;
    };
    const Probe probes[] = {
        {0, 0, COLOR_3DSHADOW, "outer top-left"},
        {1, 1, COLOR_3DDKSHADOW, "inner top-left"},
        {w - 1, h - 1, COLOR_3DHILIGHT, "outer bottom-right"},
        {w - 2, h - 2, COLOR_3DLIGHT, "inner bottom-right"},
        {w / 2, 0, COLOR_3DSHADOW, "outer top"},
        {0, h / 2, COLOR_3DSHADOW, "outer left"},
        {w / 2, h - 1, COLOR_3DHILIGHT, "outer bottom"},
    };
    for (const Probe& p : probes) EXPECT_EQ(GetSysColor(p.color), Pixel(e, p.x, p.y, true)) << p.what;
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(e, 0, 0)) << "the client area inside";
}

TEST_F(EditPaint, OwnPlainBorder) {
    HWND e = Edit(WS_BORDER, "", 0);
    RECT c;
    GetClientRect(e, &c);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), Pixel(e, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), Pixel(e, c.right - 1, c.bottom - 1));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(e, 1, 1)) << "inside the border";
}

TEST_F(EditPaint, BackgroundByState) {
    struct Case {
        const char* what;
        DWORD style;
        bool disable;
        UINT message;
        int color;
    };
    const Case cases[] = {
        {"editable", 0, false, WM_CTLCOLOREDIT, COLOR_WINDOW},
        {"read-only", ES_READONLY, false, WM_CTLCOLORSTATIC, COLOR_3DFACE},
        {"disabled", 0, true, WM_CTLCOLORSTATIC, COLOR_3DFACE},
    };
    for (const Case& c : cases) {
        HWND e = Edit(c.style, "");
        if (c.disable) EnableWindow(e, FALSE);
        ColorMessages().clear();
        Show(e);
        ASSERT_FALSE(ColorMessages().empty()) << c.what;
        EXPECT_TRUE(std::all_of(ColorMessages().begin(), ColorMessages().end(), [&](UINT m) { return m == c.message; }))
            << c.what << ": the colour message asked";
        EXPECT_EQ(GetSysColor(c.color), Pixel(e, 5, 5)) << c.what;
        DestroyWindow(e);
    }
    // The parent's brush is the background.
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    ParentBrush() = red;
    HWND e = Edit(0, "");
    Show(e);
    EXPECT_EQ(RGB(200, 0, 0), Pixel(e, 5, 5)) << "the parent's answer";
    DestroyWindow(e);
    ParentBrush() = nullptr;
    DeleteObject(red);
}

TEST_F(EditPaint, SelectionHighlight) {
    HWND e = Edit(ES_AUTOHSCROLL, "wwww wwww ");
    SetFocus(e);
    SendMessageA(e, EM_SETSEL, 0, 4);
    Show(e);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    RECT selected = Band(e, 0, 4), after = Band(e, 5, 9);
    int area = (selected.right - selected.left) * (selected.bottom - selected.top);
    ASSERT_GT(area, 0);
    EXPECT_GT(Count(e, selected, highlight), area / 2) << "the selected characters are on the highlight";
    EXPECT_GT(Count(e, selected, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0) << "in the highlight text colour";
    EXPECT_EQ(0, Count(e, after, highlight)) << "nothing after the selection";

    SetFocus(parent_);
    Show(e);
    EXPECT_EQ(0, Count(e, selected, highlight)) << "hidden without the focus";

    HWND kept = Edit(ES_AUTOHSCROLL | ES_NOHIDESEL, "wwww wwww ");
    SendMessageA(kept, EM_SETSEL, 0, 4);
    Show(kept);
    EXPECT_GT(Count(kept, Band(kept, 0, 4), highlight), area / 2) << "ES_NOHIDESEL shows it anyway";
}

TEST_F(EditPaint, DisabledTextIsGrey) {
    HWND e = Edit(ES_AUTOHSCROLL, "WWWW ");
    RECT band = Band(e, 0, 4);
    EXPECT_GT(Count(e, band, GetSysColor(COLOR_WINDOWTEXT)), 0) << "enabled: window text";
    EnableWindow(e, FALSE);
    Show(e);
    EXPECT_GT(Count(e, band, GetSysColor(COLOR_GRAYTEXT)), 0) << "disabled: grey text";
    EXPECT_EQ(0, Count(e, band, GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_F(EditPaint, PasswordShowsItsCharacter) {
    HWND secret = Edit(ES_PASSWORD, "abcd");
    HWND stars = Edit(0, "****");
    SetWindowPos(stars, nullptr, 10, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Show(secret);
    Show(stars);
    RECT band = Band(stars, 0, 3);
    HDC a = GetDC(secret), b = GetDC(stars);
    int differ = 0;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (GetPixel(a, x, y) != GetPixel(b, x, y)) ++differ;
    ReleaseDC(secret, a);
    ReleaseDC(stars, b);
    EXPECT_EQ(0, differ) << "a password control looks like one showing the password characters";
}

// The caret of a window that is hidden leaves what shows in its place
// alone, and comes back when the window shows again.
TEST_F(EditPaint, CaretOfAHiddenWindow) {
    if (!testsupport::RunningOnOurLayer()) GTEST_SKIP() << "the caret blinks on Windows";
    HWND w = CreateWindowExA(0, "OrvxEditParent", "", WS_CHILD | WS_VISIBLE, 20, 20, 60, 40, parent_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(w);
    COLORREF face = GetSysColor(COLOR_3DFACE);
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    SetCaretPos(10, 10);
    ShowCaret(w);
    EXPECT_EQ(face ^ 0xFFFFFF, Pixel(w, 10, 15));
    ShowWindow(w, SW_HIDE);
    UpdateWindow(parent_);
    EXPECT_EQ(face, Pixel(parent_, 30, 35)) << "the parent shows where the window was";
    SetCaretPos(20, 10);
    HideCaret(w);
    ShowCaret(w);
    EXPECT_EQ(face, Pixel(parent_, 30, 35)) << "nothing inverted on the parent";
    EXPECT_EQ(face, Pixel(parent_, 40, 35));
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    EXPECT_EQ(face ^ 0xFFFFFF, Pixel(w, 20, 15)) << "drawn again at its new place";
    EXPECT_EQ(face, Pixel(w, 10, 15));
    DestroyCaret();
    EXPECT_EQ(face, Pixel(w, 20, 15)) << "destroying takes it off";
    DestroyWindow(w);
}

TEST_F(EditPaint, CaretIsDrawnWhileFocused) {
    // Windows blinks the caret, so its pixels there depend on the moment;
    // our layer's caret stays drawn while shown.
    if (!testsupport::RunningOnOurLayer()) GTEST_SKIP() << "the caret blinks on Windows";
    HWND e = Edit(ES_AUTOHSCROLL, "");
    COLORREF back = GetSysColor(COLOR_WINDOW);
    int lh = LineHeight(e);
    EXPECT_EQ(back, Pixel(e, 1, 1 + lh / 2));
    SetFocus(e);
    Pump();
    EXPECT_EQ(back ^ 0xFFFFFF, Pixel(e, 1, 1 + lh / 2)) << "an inverted bar at the caret";
    Show(e);
    EXPECT_EQ(back ^ 0xFFFFFF, Pixel(e, 1, 1 + lh / 2)) << "painting keeps it";
    Type("w");
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_GT(caret.x, 1);
    EXPECT_EQ(back ^ 0xFFFFFF, Pixel(e, caret.x, caret.y + lh / 2)) << "it follows the caret";
    SetFocus(parent_);
    EXPECT_EQ(back, Pixel(e, caret.x, caret.y + lh / 2)) << "gone with the focus";
}

}  // namespace
