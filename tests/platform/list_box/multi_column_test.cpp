// Multi-column list boxes: items run down a column and on into the next,
// columns of LB_SETCOLUMNWIDTH's width, the horizontal scroll bar counting
// columns, points and the top index by column, and Left and Right moving
// a column at a time.
#include "tests/platform/list_box/list_box_fixture.h"

#include <algorithm>

namespace listtest {
namespace {

// Checks how a multi-column list box lays out, scrolls and walks its items. SetUp fills one list
// and measures the rows per column and the number of columns, and the tests compute their expected
// indexes and rectangles from those, so they hold for different font and scroll bar sizes. An
// item's column is its index divided by per_, and its row is the remainder.
constexpr int kItems = 30;

class MultiColumnTest : public ListBoxTest {
  protected:
    void SetUp() override {
        // The base comes first because Make needs the parent window it creates.
        ListBoxTest::SetUp();
        list_ = Make(LBS_MULTICOLUMN | LBS_NOTIFY | WS_HSCROLL, 100, 300);
        for (int i = 0; i < kItems; ++i) {
            std::string text = "item" + std::to_string(i);
            SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        h_ = ItemHeight(list_);
        // Measured after filling, so that a horizontal scroll bar that has appeared is already
        // taken out of the client height.
        RECT c{};
        GetClientRect(list_, &c);
        per_ = static_cast<int>(c.bottom) / h_;
        // Rounds up to count a partly filled last column: with 4 rows, (30 + 3) / 4 gives 8
        // columns, the last holding two items.
        columns_ = (kItems + per_ - 1) / per_;
    }
    // The rectangle is returned whatever the message answers; a caller that wants to know whether
    // the item is in view passes a pointer for the answer.
    RECT Rect(int index, LRESULT* answer = nullptr) const {
        RECT r{};
        LRESULT a = SendMessageA(list_, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        if (answer) *answer = a;
        return r;
    }
    static void ExpectRect(const RECT& r, int left, int top, int right, int bottom, const char* what) {
        EXPECT_EQ(left, r.left) << what;
        EXPECT_EQ(top, r.top) << what;
        EXPECT_EQ(right, r.right) << what;
        EXPECT_EQ(bottom, r.bottom) << what;
    }
    int Top() const { return static_cast<int>(SendMessageA(list_, LB_GETTOPINDEX, 0, 0)); }

    HWND list_ = nullptr;
    int h_ = 16, per_ = 1, columns_ = 1;
};

TEST_F(MultiColumnTest, ItemsFillColumns) {
    // Item per_ + 1 lies in the second row of the second column only if a column has at least two
    // rows.
    ASSERT_GE(per_, 2);
    ExpectRect(Rect(0), 0, 0, 150, h_, "the first item, in a column 150 wide");
    ExpectRect(Rect(per_ + 1), 150, h_, 300, 2 * h_, "the second of the second column");
    SendMessageA(list_, LB_SETCURSEL, static_cast<WPARAM>(per_ + 1), 0);
    // Forces the pending paint now, since the pixels are read right after it.
    UpdateWindow(list_);
    HDC dc = GetDC(list_);
    // x = 290 is near the right edge of the second column, clear of the short text. x = 140 is the
    // same row in the first column, which must not be highlighted.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), GetPixel(dc, 290, h_ + h_ / 2)) << "painted there";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), GetPixel(dc, 140, h_ + h_ / 2));
    ReleaseDC(list_, dc);
    SendMessageA(list_, LB_SETCOLUMNWIDTH, 80, 0);
    // The starting value is neither 0 nor 1, so a check cannot pass unless the message's answer
    // was stored.
    LRESULT shown = -5, hidden = -5;
    ExpectRect(Rect(2 * per_, &shown), 160, 0, 240, h_, "the third column, 80 wide");
    // The fifth column starts at 4 * 80 = 320, beyond the 300 pixels of the list.
    Rect(4 * per_, &hidden);
    EXPECT_EQ(1, shown);
    EXPECT_EQ(0, hidden) << "an item out of view";

    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(list_, SB_HORZ, &si));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(columns_ - 1, si.nMax);
    // 300 / 80 gives three whole columns; the 60 pixels left show part of a fourth, which is not
    // counted.
    EXPECT_EQ(3u, si.nPage) << "the whole columns shown";

    EXPECT_EQ(per_ + 1, SendMessageA(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(85, h_ + 4)));
    // x = 299 falls in the fourth column, whose last item is 3 * per_ + per_ - 1.
    EXPECT_EQ(MAKELONG(4 * per_ - 1, 1), SendMessageA(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(299, 40 * h_)))
        << "below: the last row of the column, outside";
}

TEST_F(MultiColumnTest, ScrollingGoesByColumns) {
    SendMessageA(list_, LB_SETCOLUMNWIDTH, 80, 0);
    SendMessageA(list_, LB_SETTOPINDEX, static_cast<WPARAM>(per_ + 2), 0);
    EXPECT_EQ(per_, Top()) << "the top item heads a column";
    ExpectRect(Rect(0), -80, 0, 0, h_, "the first column, scrolled off");
    SendMessageA(list_, LB_SETTOPINDEX, 0, 0);
    SendMessageA(list_, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(per_, Top());
    // A page of three columns, as far as the last three go.
    int column = std::min(4, columns_ - 3);
    SendMessageA(list_, WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(column * per_, Top());
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(list_, SB_HORZ, &si);
    EXPECT_EQ(column, si.nPos);
}

TEST_F(MultiColumnTest, KeysCrossTheColumns) {
    SendMessageA(list_, LB_SETCOLUMNWIDTH, 80, 0);
    SetFocus(list_);
    // Each step goes on from the last. With 5 rows, Right takes 2 to 7, Down to 8, Left back to 3
    // and End to 29, where the top becomes (6 - 3) * 5 = 15 to show the last three columns.
    SendMessageA(list_, LB_SETCURSEL, 2, 0);
    struct Step {
        WORD vk;
        int selected;
        int top;
    } steps[] = {
        {VK_RIGHT, 2 + per_, 0}, {VK_DOWN, 3 + per_, 0}, {VK_LEFT, 3, 0}, {VK_END, kItems - 1, (columns_ - 3) * per_},
        {VK_HOME, 0, 0},
    };
    for (const Step& s : steps) {
        Tap(s.vk);
        EXPECT_EQ(s.selected, SendMessageA(list_, LB_GETCURSEL, 0, 0)) << "key " << s.vk;
        EXPECT_EQ(s.top, Top()) << "key " << s.vk;
    }
}

}  // namespace
}  // namespace listtest
