// The list box's look, read back from its pixels: items on the window
// colour (or the owner's WM_CTLCOLORLISTBOX brush), the selected item in the
// highlight colours, the focus rectangle on the caret item, grey text when
// disabled, and the empty space below the items.
#include "tests/platform/list_box/list_box_fixture.h"

namespace listtest {
namespace {

COLORREF Pixel(HWND h, int x, int y) {
    HDC dc = GetDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

// The colours found in a band of rows of the client area, left part.
bool BandHas(HWND h, int top, int bottom, COLORREF color) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 60; ++x)
            if (Pixel(h, x, y) == color) return true;
    return false;
}

// The first column with a pixel of the colour in a band, or -1.
int FirstColumn(HWND h, int top, int bottom, COLORREF color) {
    for (int x = 0; x < 60; ++x)
        for (int y = top; y < bottom; ++y)
            if (Pixel(h, x, y) == color) return x;
    return -1;
}

class ListBoxPaintTest : public ListBoxTest {
  protected:
    HWND MakeShown(DWORD style) {
        HWND list = Make(style, 96);
        Add(list, {"one", "two", "three"});
        SendMessageA(list, LB_SETCURSEL, 1, 0);
        UpdateWindow(list);
        testsupport::PumpUntilIdle();
        h_ = ItemHeight(list);
        return list;
    }
    int h_ = 16;
};

TEST_F(ListBoxPaintTest, SelectedItemInHighlightColours) {
    HWND list = MakeShown(0);
    COLORREF window = GetSysColor(COLOR_WINDOW), highlight = GetSysColor(COLOR_HIGHLIGHT);
    int right = 140;
    EXPECT_EQ(window, Pixel(list, right, h_ / 2)) << "an item";
    EXPECT_EQ(highlight, Pixel(list, right, h_ + h_ / 2)) << "the selected item across the width";
    EXPECT_EQ(highlight, Pixel(list, 0, h_ + h_ / 2)) << "from the left edge";
    EXPECT_EQ(window, Pixel(list, right, 3 * h_ + 2)) << "below the items";
    EXPECT_TRUE(BandHas(list, 0, h_, GetSysColor(COLOR_WINDOWTEXT))) << "the text of an item";
    EXPECT_TRUE(BandHas(list, h_, 2 * h_, GetSysColor(COLOR_HIGHLIGHTTEXT))) << "the text of the selected item";
    // The text starts a pixel or two in from the edge, as on Windows.
    int first = FirstColumn(list, 0, h_, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
}

TEST_F(ListBoxPaintTest, FocusRectangleOnTheCaretItem) {
    HWND list = MakeShown(0);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int row = h_ + h_ / 2;
    EXPECT_EQ(highlight, Pixel(list, 0, row)) << "no focus, no rectangle";
    SetFocus(list);
    UpdateWindow(list);
    testsupport::PumpUntilIdle();
    // The dotted rectangle changes every other pixel of the item's edges.
    for (int x : {0, 149}) {
        int changed = 0;
        for (int y = h_; y < 2 * h_; ++y) changed += Pixel(list, x, y) != highlight;
        EXPECT_GE(changed, h_ / 2 - 1) << "column " << x;
        EXPECT_LE(changed, h_ / 2 + 1) << "column " << x;
    }
    EXPECT_EQ(highlight, Pixel(list, 140, row)) << "inside the rectangle";
    SetFocus(parent_);
    UpdateWindow(list);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(highlight, Pixel(list, 0, row)) << "gone with the focus";
}

TEST_F(ListBoxPaintTest, DisabledTextIsGrey) {
    HWND list = MakeShown(0);
    EnableWindow(list, FALSE);
    UpdateWindow(list);
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(BandHas(list, 0, h_, GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_FALSE(BandHas(list, 0, h_, GetSysColor(COLOR_WINDOWTEXT)));
}

// The items and the space below them take the background colour the owner
// set in the DC; its brush only erases.
TEST_F(ListBoxPaintTest, OwnersColoursPaintTheItems) {
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    Answer().brush = green;
    Answer().backColor = RGB(0, 0, 160);
    HWND list = MakeShown(0);
    EXPECT_EQ(RGB(0, 0, 160), Pixel(list, 140, h_ / 2));
    EXPECT_EQ(RGB(0, 0, 160), Pixel(list, 140, 4 * h_ + 2));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), Pixel(list, 140, h_ + h_ / 2));
    DestroyWindow(list);
    DeleteObject(green);
}

TEST_F(ListBoxPaintTest, ScrollingShowsLaterItems) {
    HWND list = MakeShown(WS_VSCROLL);
    Add(list, {"4", "5", "6", "7", "8", "9"});
    SendMessageA(list, LB_SETTOPINDEX, 1, 0);
    UpdateWindow(list);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), Pixel(list, 5, h_ / 2)) << "the selected item is now at the top";
}

}  // namespace
}  // namespace listtest
