// The combo box's look, read back from its pixels: the sunken frame, the
// raised drop-down button with its arrow, pushed while the mouse holds it,
// the drop-down list's field plain, highlighted with the focus and plain
// again while the list is down, the disabled look, and the dropped list's
// selected item.
#include "tests/platform/combo_box/combo_box_fixture.h"

namespace combotest {
namespace {

// Puts combo boxes into a given state, lets them paint, and compares single pixels or counts of
// one colour with the system colours. MakeShown creates the box, selects an item and records the
// client size and the button's rectangle in the fixture; the sample points are worked out from
// these, so it has to run first. Pixels come from the window's own DC and show only what has been
// painted so far, so a change of state needs Settle before anything is read. The dropped list is a
// window of its own and is settled and read separately.
COLORREF Pixel(HWND h, int x, int y) {
    HDC dc = GetDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

// The rectangle is half-open: its right column and bottom row are not counted. A point outside the
// DC's clip region reads as CLR_INVALID, which equals no system colour and so adds nothing to the
// count.
int CountIn(HWND h, const RECT& r, COLORREF color) {
    HDC dc = GetDC(h);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) == color;
    ReleaseDC(h, dc);
    return n;
}

class ComboBoxPaintTest : public ComboBoxTest {
  protected:
    HWND MakeShown(DWORD style) {
        HWND combo = Make(style);
        // Item 1 rather than 0 leaves a plain row above the selected one in the dropped list, and
        // the selection gives the field the text that the colour counts look for.
        SendMessageA(combo, CB_SETCURSEL, 1, 0);
        Settle(combo);
        RECT c{};
        GetClientRect(combo, &c);
        width_ = c.right;
        height_ = c.bottom;
        // The 2 pixels on three sides are the sunken frame's two rings. With a client 120 wide and
        // a scroll bar 17 wide the button runs from 101 to 118, so its last column is 117, or
        // right - 1.
        button_ = RECT{width_ - 2 - GetSystemMetrics(SM_CXVSCROLL), 2, width_ - 2, height_ - 2};
        return combo;
    }
    static void Settle(HWND h) {
        // UpdateWindow paints a pending update region at once; the pump then works off what is
        // still queued, so later reads do not race with painting.
        UpdateWindow(h);
        testsupport::PumpUntilIdle();
    }
    // The button's face looks raised: light above and left, dark below and right.
    void ExpectRaised(HWND combo, const char* what) {
        // Row 5 is three rows below the button's top, clear of the horizontal edges, so each
        // sample meets only the vertical edge lines.
        EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), Pixel(combo, button_.left, 5)) << what;
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), Pixel(combo, button_.right - 1, 5)) << what;
        EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), Pixel(combo, button_.right - 2, 5)) << what;
    }
    int width_ = 0, height_ = 0;
    RECT button_{};
};

TEST_F(ComboBoxPaintTest, FrameButtonAndField) {
    HWND combo = MakeShown(CBS_DROPDOWNLIST);
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), Pixel(combo, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), Pixel(combo, 1, 1));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), Pixel(combo, width_ - 1, height_ - 1));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), Pixel(combo, width_ - 2, height_ - 2));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(combo, 60, 5)) << "the field";
    EXPECT_GT(CountIn(combo, RECT{3, 3, 40, height_ - 3}, GetSysColor(COLOR_WINDOWTEXT)), 0) << "its text";
    ExpectRaised(combo, "the button");
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), Pixel(combo, button_.left + 3, 5));
    // The arrow: rows of 7, 5, 3 and 1 pixels, its tip in the middle.
    EXPECT_EQ(16, CountIn(combo, button_, GetSysColor(COLOR_BTNTEXT)));
}

TEST_F(ComboBoxPaintTest, FocusHighlightsTheFieldUntilTheListDrops) {
    HWND combo = MakeShown(CBS_DROPDOWNLIST);
    SetFocus(combo);
    Settle(combo);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(highlight, Pixel(combo, 60, height_ / 2));
    EXPECT_GT(CountIn(combo, RECT{3, 3, 40, height_ - 3}, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    // The focus rectangle dots the field's edge.
    int row = 3, dots = 0;
    // Columns 10 to 89 are 80 pixels and a focus rectangle inverts every other one, so about 40
    // differ from the highlight. The bounds leave two either way.
    for (int x = 10; x < 90; ++x) dots += Pixel(combo, x, row) != highlight;
    EXPECT_GE(dots, 38);
    EXPECT_LE(dots, 42);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(combo, button_.left - 1, height_ / 2)) << "a gap before the button";

    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    Settle(combo);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(combo, 60, height_ / 2)) << "no highlight while the list is down";
    ExpectRaised(combo, "dropped by a message");
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    Settle(list);
    auto h = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    // The middle of the second row, which is item 1: with items 16 high that is y = 24, while h /
    // 2 = 8 on the next check falls in item 0.
    EXPECT_EQ(highlight, Pixel(list, 60, h + h / 2)) << "the selected item in the list";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(list, 60, h / 2));
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboBoxPaintTest, TheButtonIsPushedWhileTheMouseHoldsIt) {
    HWND combo = MakeShown(CBS_DROPDOWN);
    // The press goes through real pointer input, so the pointer must already be over the button
    // when the left button goes down.
    testsupport::MouseAt(testsupport::ScreenPoint(combo, button_.left + 5, height_ / 2));
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    testsupport::PumpUntilIdle();
    Settle(combo);
    EXPECT_TRUE(Dropped(combo));
    // pushed in: the darkest shadow outside, the shadow inside, light below and right
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), Pixel(combo, button_.left, 5));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), Pixel(combo, button_.left + 5, button_.top));
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), Pixel(combo, button_.left + 1, 5));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), Pixel(combo, button_.right - 1, 5));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), Pixel(combo, button_.right - 2, 5));
    // Counting over the whole button makes the check independent of where the pushed arrow is
    // drawn.
    EXPECT_EQ(16, CountIn(combo, button_, GetSysColor(COLOR_BTNTEXT)));
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    Settle(combo);
    // Letting go over the button ends only the pushed look. The list stays open until Escape
    // closes it.
    EXPECT_TRUE(Dropped(combo));
    ExpectRaised(combo, "released, the list still down");
    Tap(VK_ESCAPE);
}

// The parent colours the list through WM_CTLCOLORLISTBOX, which names the
// list.
TEST_F(ComboBoxPaintTest, TheParentColoursTheList) {
    ListColor() = RGB(0, 128, 64);
    HWND combo = MakeShown(CBS_DROPDOWNLIST);
    // Cleared after the box is made and before the list drops, so the log compared below starts
    // with CBN_DROPDOWN.
    Log().Clear();
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    Settle(list);
    auto h = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(RGB(0, 128, 64), Pixel(list, 60, h / 2));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), Pixel(list, 60, h + h / 2)) << "the selected item";
    // The list has to close before the log is compared, since the expected texts end with the
    // cancel and close-up notifications this message causes.
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    Log().ExpectTexts({"CBN_DROPDOWN", "list colours for ComboLBox", "?list colours for ComboLBox",
                       "?list colours for ComboLBox", "CBN_SELENDCANCEL", "CBN_CLOSEUP"},
                      "the list's colours asked while it is down");
}

TEST_F(ComboBoxPaintTest, DisabledLook) {
    HWND combo = MakeShown(CBS_DROPDOWNLIST);
    EnableWindow(combo, FALSE);
    Settle(combo);
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), Pixel(combo, 60, 5)) << "the field on the static colours";
    EXPECT_GT(CountIn(combo, RECT{3, 3, 40, height_ - 3}, GetSysColor(COLOR_GRAYTEXT)), 0);
    EXPECT_EQ(0, CountIn(combo, RECT{3, 3, 40, height_ - 3}, GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_EQ(0, CountIn(combo, button_, GetSysColor(COLOR_BTNTEXT))) << "a grey arrow";
    // A grey arrow alone would give 16 pixels of this colour; the button's edge has a line in the
    // same shadow colour, so the count must be higher.
    EXPECT_GT(CountIn(combo, button_, GetSysColor(COLOR_3DSHADOW)), 16);
}

}  // namespace
}  // namespace combotest
