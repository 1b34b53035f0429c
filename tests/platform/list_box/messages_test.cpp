// The LB_* messages: items in and out (sorted or not), their failures,
// searching, the selection of each kind of list box, item data, heights
// and rectangles, the top index, and the vertical scroll bar that follows
// the items.
#include "tests/platform/list_box/list_box_fixture.h"

#include <cstring>

namespace listtest {
namespace {

// Sends LB_* messages straight to list boxes and checks both the answer and the state read back
// afterwards. SendMessageA returns when the list box has finished, so these tests need no pumping
// between steps. Each test makes its own list through the fixture and builds on the items and
// selection left by its earlier lines. Pixel sizes are derived from the measured item height, so
// the checks do not depend on one font.
TEST_F(ListBoxTest, ItemsGoInAndOutAtTheirIndexes) {
    HWND list = Make(0);
    EXPECT_EQ(0, SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("pear")));
    EXPECT_EQ(1, SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("apple")));
    EXPECT_EQ(0, SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("fig")));
    // An index of -1 appends, so the answer is 3, the new last index.
    EXPECT_EQ(3, SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("kiwi")));
    EXPECT_EQ((std::vector<std::string>{"fig", "pear", "apple", "kiwi"}), Texts(list));
    EXPECT_EQ(5, SendMessageA(list, LB_GETTEXTLEN, 2, 0));
    // The temporary string lives until the end of the statement, long enough because the message
    // is handled before SendMessageA returns. The answer is the length of "pear" without the
    // terminator.
    EXPECT_EQ(4, SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(std::string(16, 'x').data())));
    // The answer is the number of items left, not the index deleted.
    EXPECT_EQ(3, SendMessageA(list, LB_DELETESTRING, 1, 0));
    EXPECT_EQ((std::vector<std::string>{"fig", "apple", "kiwi"}), Texts(list));
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(0, SendMessageA(list, LB_GETCOUNT, 0, 0));
}

TEST_F(ListBoxTest, InvalidIndexesAnswerLbErr) {
    HWND list = Make(0);
    Add(list, {"one", "two"});
    char buffer[32] = {};
    RECT r{};
    // With two items the valid indexes are 0 and 1. Inserting at 2 would still be valid, as it
    // appends, so that case uses 3. The exact search for "on" must fail although "one" starts with
    // it.
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    } cases[] = {
        {"insert past the end", LB_INSERTSTRING, 3, reinterpret_cast<LPARAM>("x")},
        {"delete past the end", LB_DELETESTRING, 2, 0},
        {"delete -1", LB_DELETESTRING, static_cast<WPARAM>(-1), 0},
        {"text past the end", LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer)},
        {"text length past the end", LB_GETTEXTLEN, 5, 0},
        {"item data past the end", LB_GETITEMDATA, 2, 0},
        {"set item data past the end", LB_SETITEMDATA, 2, 7},
        {"item rectangle past the end", LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)},
        {"selection state past the end", LB_GETSEL, 2, 0},
        {"selection past the end", LB_SETCURSEL, 2, 0},
        {"find nothing", LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("z")},
        {"find exact nothing", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("on")},
        {"select nothing", LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("z")},
        // the messages of multiple-selection list boxes
        {"sel count", LB_GETSELCOUNT, 0, 0},
        {"sel items", LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(buffer)},
        {"sel item range", LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1)},
        {"sel item range ex", LB_SELITEMRANGEEX, 0, 1},
        {"set sel", LB_SETSEL, TRUE, 1},  // last: Wine selects
    };
    for (const Case& c : cases) {
        WINE_DIFFERS_IF(c.msg == LB_SETSEL, "LB_SETSEL selects in a single-selection list box and answers 0") {
            EXPECT_EQ(LB_ERR, SendMessageA(list, c.msg, c.wp, c.lp)) << c.what;
            // Checked after every message: a refused one must not have selected anything on the
            // way.
            EXPECT_EQ(LB_ERR, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "after " << c.what;
        };
    }
    // The refused insertions and deletions must have left both items in place.
    EXPECT_EQ(2, SendMessageA(list, LB_GETCOUNT, 0, 0));
}

TEST_F(ListBoxTest, SortedListBoxesOrderWithoutCase) {
    HWND list = Make(LBS_SORT);
    Add(list, {"pear", "Apple", "banana", "apricot", "Cherry"});
    EXPECT_EQ((std::vector<std::string>{"Apple", "apricot", "banana", "Cherry", "pear"}), Texts(list));
    // LB_ADDSTRING answers where the string went; LB_INSERTSTRING does not sort.
    EXPECT_EQ(3, SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("BERRY")));
    // "zucchini" would sort last, so finding it at 0 shows that the given index was obeyed.
    EXPECT_EQ(0, SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zucchini")));
    EXPECT_EQ("zucchini", Text(list, 0));
}

TEST_F(ListBoxTest, SearchesStartAfterTheIndexAndWrap) {
    HWND list = Make(0);
    Add(list, {"Alpha", "beta", "alphabet", "Gamma", "al"});
    // The start item is looked at last. From 0, "AL" passes over "Alpha" and finds "alphabet" at
    // 2; from 4, "al" wraps to 0; from 1, "beta" comes back round to itself. A start of 99 still
    // finds "Gamma". The exact search takes "al" at 4 and passes over the longer words.
    struct Case {
        UINT msg;
        int start;
        const char* text;
        LRESULT found;
    } cases[] = {
        {LB_FINDSTRING, -1, "al", 0},        {LB_FINDSTRING, 0, "AL", 2},
        {LB_FINDSTRING, 2, "al", 4},         {LB_FINDSTRING, 4, "al", 0},
        {LB_FINDSTRING, 1, "beta", 1},       {LB_FINDSTRING, 99, "gam", 3},
        {LB_FINDSTRINGEXACT, -1, "AL", 4},   {LB_FINDSTRINGEXACT, -1, "alpha", 0},
        {LB_FINDSTRINGEXACT, 0, "alpha", 0}, {LB_FINDSTRINGEXACT, -1, "gam", LB_ERR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, SendMessageA(list, c.msg, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)))
            << (c.msg == LB_FINDSTRING ? "prefix " : "exact ") << c.text << " after " << c.start;
    }
    // Searches by prefix like LB_FINDSTRING but also selects what it finds, here "Gamma".
    EXPECT_EQ(3, SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("g")));
    EXPECT_EQ(3, SendMessageA(list, LB_GETCURSEL, 0, 0));
}

TEST_F(ListBoxTest, SingleSelection) {
    // LBS_NOTIFY matters for the last check: without it the list box would send no LBN_SELCHANGE
    // in any case, and an empty record would prove nothing.
    HWND list = Make(LBS_NOTIFY);
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_GETCURSEL, 0, 0));
    Add(list, {"a", "b", "c"});
    EXPECT_EQ(1, SendMessageA(list, LB_SETCURSEL, 1, 0));
    EXPECT_EQ(1, SendMessageA(list, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(1, SendMessageA(list, LB_GETCARETINDEX, 0, 0));
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(0, SendMessageA(list, LB_GETSEL, 0, 0));
    // -1 clears the selection and still answers LB_ERR.
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_GETCURSEL, 0, 0));
    // Deleting items before the selection moves it; deleting it clears it.
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    // "c" is selected at 2. Removing "a" brings it down to 1, and removing index 1 then deletes
    // "c" itself.
    SendMessageA(list, LB_DELETESTRING, 0, 0);
    EXPECT_EQ(1, SendMessageA(list, LB_GETCURSEL, 0, 0));
    SendMessageA(list, LB_DELETESTRING, 1, 0);
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_GETCURSEL, 0, 0));
    // None of this is the user's doing: no notification.
    Log().ExpectTexts({}, "selection set by messages");
}

TEST_F(ListBoxTest, MultipleSelectionMessages) {
    for (DWORD kind : {LBS_MULTIPLESEL, LBS_EXTENDEDSEL}) {
        HWND list = Make(kind);
        Add(list, {"a", "b", "c", "d", "e", "f"});
        // LB_SETCURSEL belongs to single selection. It is refused here, and the next line shows
        // that the caret has not moved.
        EXPECT_EQ(LB_ERR, SendMessageA(list, LB_SETCURSEL, 1, 0)) << kind;
        EXPECT_EQ(0, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "the caret, on the first item";
        EXPECT_EQ(0, SendMessageA(list, LB_SETSEL, TRUE, 1));
        // Selecting a second item keeps the first and takes the caret and the anchor along to 4.
        EXPECT_EQ(0, SendMessageA(list, LB_SETSEL, TRUE, 4));
        EXPECT_EQ(4, SendMessageA(list, LB_GETCARETINDEX, 0, 0));
        EXPECT_EQ(4, SendMessageA(list, LB_GETANCHORINDEX, 0, 0));
        EXPECT_EQ(4, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "the caret";
        EXPECT_EQ(2, SendMessageA(list, LB_GETSELCOUNT, 0, 0));
        int items[8] = {};
        // The count passed limits how many indexes are written: with room for one, only the
        // lowest, 1, comes back although two items are selected.
        EXPECT_EQ(1, SendMessageA(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(items)));
        EXPECT_EQ(1, items[0]);
        EXPECT_EQ(2, SendMessageA(list, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)));
        EXPECT_EQ(4, items[1]);
        EXPECT_EQ(LB_ERR, SendMessageA(list, LB_SETSEL, TRUE, 6));
        // -1 is every item.
        SendMessageA(list, LB_SETSEL, TRUE, -1);
        EXPECT_EQ(6, SendMessageA(list, LB_GETSELCOUNT, 0, 0));
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        EXPECT_EQ(std::vector<int>{}, Selection(list));
        // Both ends are included, so 1 and 3 select three items.
        SendMessageA(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
        EXPECT_EQ((std::vector<int>{1, 2, 3}), Selection(list));
        // A reversed LB_SELITEMRANGEEX deselects.
        SendMessageA(list, LB_SELITEMRANGEEX, 3, 2);
        EXPECT_EQ((std::vector<int>{1}), Selection(list));
        SendMessageA(list, LB_SELITEMRANGEEX, 4, 5);
        EXPECT_EQ((std::vector<int>{1, 4, 5}), Selection(list));
        EXPECT_EQ(0, SendMessageA(list, LB_SETCARETINDEX, 2, 0));
        EXPECT_EQ(2, SendMessageA(list, LB_GETCARETINDEX, 0, 0));
        EXPECT_EQ(0, SendMessageA(list, LB_SETANCHORINDEX, 3, 0));
        EXPECT_EQ(3, SendMessageA(list, LB_GETANCHORINDEX, 0, 0));
        EXPECT_EQ(LB_ERR, SendMessageA(list, LB_SETCARETINDEX, 6, 0));
        // Both rounds place their list box at the same spot under the same id, so the first goes
        // before the second is made.
        DestroyWindow(list);
    }
}

TEST_F(ListBoxTest, ItemDataAndRectangles) {
    // There is no border, so the client area is 64 pixels high: four rows when items are 16 high.
    HWND list = Make(0, 64);
    Add(list, {"a", "b", "c", "d", "e", "f"});
    // An item added without data starts with 0.
    EXPECT_EQ(0, SendMessageA(list, LB_GETITEMDATA, 1, 0));
    EXPECT_NE(LB_ERR, SendMessageA(list, LB_SETITEMDATA, 1, 0x1234));
    EXPECT_EQ(0x1234, SendMessageA(list, LB_GETITEMDATA, 1, 0));

    int h = ItemHeight(list);
    ASSERT_GT(h, 0);
    RECT client{};
    GetClientRect(list, &client);
    RECT r{};
    EXPECT_NE(LB_ERR, SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)));
    EXPECT_EQ(0, r.left);
    // Rectangles are in client coordinates. With nothing scrolled, item 2 spans 32 to 48 when h is
    // 16.
    EXPECT_EQ(2 * h, r.top);
    EXPECT_EQ(client.right, r.right);
    EXPECT_EQ(3 * h, r.bottom);

    // The top index stops where the last page is full.
    EXPECT_NE(LB_ERR, SendMessageA(list, LB_SETTOPINDEX, 5, 0));
    int visible = client.bottom / h;
    // With four of six items visible, the top stops at 2 rather than 5, so no empty rows show
    // below the last item.
    EXPECT_EQ(6 - visible, SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(0, SendMessageA(list, LB_SETTOPINDEX, 99, 0)) << "past the end goes to the last page";
    EXPECT_EQ(6 - visible, SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    SendMessageA(list, LB_SETTOPINDEX, 1, 0);
    EXPECT_EQ(1, SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    // Item 1 is now the top, so item 0 lies one row above the client area.
    EXPECT_EQ(-h, r.top);

    // LB_ITEMFROMPOINT: the nearest item, the high word set outside the client area.
    struct Case {
        int x, y;
        LRESULT answer;
    } points[] = {
        {5, 1, MAKELONG(1, 0)},
        {5, h + 1, MAKELONG(2, 0)},
        {5, 3 * h + 1, MAKELONG(4, 0)},
        {5, client.bottom + 40 * h, MAKELONG(visible, 1)},
        {client.right + 5, 2 * h + 1, MAKELONG(3, 1)},
    };
    for (const Case& c : points) {
        EXPECT_EQ(c.answer, SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(c.x, c.y))) << c.x << "," << c.y;
    }

    EXPECT_EQ(0, SendMessageA(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(20, 0)));
    EXPECT_EQ(20, ItemHeight(list));
    // 256 is over the limit for an item height and is refused, while 20 was accepted above.
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(256, 0)));
}

TEST_F(ListBoxTest, IntegralHeight) {
    // The heights 100 and 75 are not multiples of 16, so with items that high the list box has to
    // resize itself to pass. The WS_BORDER case shows that it is the client area, not the window,
    // that must hold whole rows.
    struct Case {
        DWORD style;
        int cy;
        bool integral;
    } cases[] = {{0, 100, true}, {0, 75, true}, {LBS_NOINTEGRALHEIGHT, 75, false}, {WS_BORDER, 90, true}};
    for (const Case& c : cases) {
        HWND list = Make(c.style, c.cy);
        RECT client{};
        GetClientRect(list, &client);
        int h = ItemHeight(list);
        if (c.integral) {
            EXPECT_EQ(0, client.bottom % h) << "style " << c.style << " height " << c.cy;
            // A height of zero would also pass the remainder check, so it is ruled out here.
            EXPECT_GT(client.bottom, 0);
        } else {
            RECT window{};
            GetWindowRect(list, &window);
            // The requested height is that of the window, so without rounding the window's
            // rectangle must match it exactly.
            EXPECT_EQ(c.cy, window.bottom - window.top) << "style " << c.style;
        }
        DestroyWindow(list);
    }
}

TEST_F(ListBoxTest, TheScrollBarFollowsTheItems) {
    HWND list = Make(WS_VSCROLL, 80);
    // Reads the style anew at each call, because the list box itself turns WS_VSCROLL on and off
    // as its bar appears and goes.
    auto style = [list] { return static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE)); };
    Add(list, {"1", "2", "3"});
    EXPECT_FALSE(style() & WS_VSCROLL) << "a few items need no bar";
    Add(list, {"4", "5", "6", "7", "8", "9", "10"});
    EXPECT_TRUE(style() & WS_VSCROLL);
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &si));
    // At 16 pixels an item, 80 holds 5 rows: three items fit, ten do not.
    int page = static_cast<int>(80 / ItemHeight(list));
    EXPECT_EQ(0, si.nMin);
    // The range runs over item indexes, so ten items end at 9.
    EXPECT_EQ(9, si.nMax);
    EXPECT_EQ(static_cast<UINT>(page), si.nPage);
    SendMessageA(list, LB_SETTOPINDEX, 3, 0);
    // From here only the position is asked for; the other fields keep their earlier values.
    si.fMask = SIF_POS;
    GetScrollInfo(list, SB_VERT, &si);
    EXPECT_EQ(3, si.nPos);
    // A scroll request moves the top index.
    SendMessageA(list, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(4, SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    SendMessageA(list, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    EXPECT_EQ(0, SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(style() & WS_VSCROLL);

    // LBS_DISABLENOSCROLL keeps the bar, disabled.
    HWND kept = Make(WS_VSCROLL | LBS_DISABLENOSCROLL, 80);
    // One item needs no scrolling, so the style bit can be there only because of
    // LBS_DISABLENOSCROLL.
    Add(kept, {"1"});
    EXPECT_TRUE(GetWindowLongA(kept, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListBoxTest, FontSetsTheItemHeight) {
    HWND list = Make(0);
    LOGFONTA lf{};
    // A negative height asks for the character height rather than the cell height, so the item
    // height is compared with the measured tmHeight and not with 24.
    lf.lfHeight = -24;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_TRUE(font);
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The old font goes back into the device context before it is released, so that the new one is
    // no longer selected when it is deleted.
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    EXPECT_EQ(tm.tmHeight, ItemHeight(list));
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(list, WM_GETFONT, 0, 0));
    // The list box uses the font without owning it, so the window goes first and the font after
    // it.
    DestroyWindow(list);
    DeleteObject(font);
}

}  // namespace
}  // namespace listtest
