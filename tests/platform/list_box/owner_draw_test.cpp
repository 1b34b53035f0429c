// Owner-drawn list boxes: WM_MEASUREITEM once for fixed heights and per
// item for variable ones, WM_DRAWITEM with each item's state, WM_COMPAREITEM
// for sorted items without strings, WM_DELETEITEM for deleted items, and
// the item data standing for the text.
#include "tests/platform/list_box/list_box_fixture.h"

namespace listtest {
namespace {

// Drives owner-drawn list boxes with plain messages and compares what their owner heard, kept as
// lines of text in Log(), with the lines expected. Answer() holds the owner's replies, such as the
// item height, and has to be set before the message that makes the list ask. The log keeps growing
// until Clear, so a test clears it just before the step it studies. The item states are checked by
// a forced repaint, the other results by reading the list back.
TEST_F(ListBoxTest, FixedHeightIsMeasuredOnceAtCreation) {
    Answer().itemHeight = 21;
    HWND list = Make(LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT);
    // The item number 4294967295 is -1 as an unsigned 32-bit value: at creation there is no item
    // to name yet.
    Log().ExpectTexts({"measure 4294967295 data 0"}, "creation");
    EXPECT_EQ(21, ItemHeight(list));
    SendMessageA(list, LB_ADDSTRING, 0, 5);
    // The log was not cleared after creation, so finding the same single line shows that
    // LB_ADDSTRING asked for nothing.
    Log().ExpectTexts({"measure 4294967295 data 0"}, "no measuring per item");
}

TEST_F(ListBoxTest, VariableHeightsAreMeasuredPerItem) {
    Answer().itemHeight = 30;
    HWND list = Make(LBS_OWNERDRAWVARIABLE, 150);
    Log().Clear();
    SendMessageA(list, LB_ADDSTRING, 0, 7);
    // A new answer between the two additions shows that item 0 keeps the 30 it was measured with.
    Answer().itemHeight = 12;
    SendMessageA(list, LB_ADDSTRING, 0, 8);
    Log().ExpectTexts({"measure 0 data 7", "measure 1 data 8"}, "added items");
    EXPECT_EQ(30, SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(12, SendMessageA(list, LB_GETITEMHEIGHT, 1, 0));
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    // Item 1 starts where item 0 ends, at 30, and its own 12 puts the bottom at 30 + 12 = 42.
    EXPECT_EQ(30, r.top);
    EXPECT_EQ(42, r.bottom);
    // The point's y of 35 lies between 30 and 42, hence item 1 in the low word; the high word 0
    // means inside the client area.
    EXPECT_EQ(MAKELONG(1, 0), SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(3, 35)));
    EXPECT_EQ(0, SendMessageA(list, LB_SETITEMHEIGHT, 1, MAKELPARAM(25, 0)));
    EXPECT_EQ(25, SendMessageA(list, LB_GETITEMHEIGHT, 1, 0));
    EXPECT_EQ(30, SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
}

TEST_F(ListBoxTest, ItemDataStandsForTheText) {
    HWND list = Make(LBS_OWNERDRAWFIXED);
    // Without LBS_HASSTRINGS the lParam is stored as the item's data and is not read as a pointer
    // to text.
    SendMessageA(list, LB_ADDSTRING, 0, 0x55);
    SendMessageA(list, LB_ADDSTRING, 0, 0x66);
    EXPECT_EQ(0x66, SendMessageA(list, LB_GETITEMDATA, 1, 0));
    ULONG_PTR data = 0;
    EXPECT_EQ(static_cast<LRESULT>(sizeof data), SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&data)));
    EXPECT_EQ(0x55u, data);
    // Without strings a search looks for the item data.
    EXPECT_EQ(1, SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), 0x66));
    EXPECT_EQ(LB_ERR, SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), 0x77));
}

TEST_F(ListBoxTest, SortedItemsWithoutStringsAskTheOwner) {
    HWND list = Make(LBS_OWNERDRAWFIXED | LBS_SORT);
    for (LPARAM v : {50, 10, 40, 20, 30}) SendMessageA(list, LB_ADDSTRING, 0, v);
    std::vector<LRESULT> order;
    for (int i = 0; i < 5; ++i) order.push_back(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    EXPECT_EQ((std::vector<LRESULT>{10, 20, 30, 40, 50}), order);

    // With strings the text decides, not the owner.
    HWND strings = Make(LBS_OWNERDRAWFIXED | LBS_SORT | LBS_HASSTRINGS);
    Add(strings, {"b", "a"});
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Texts(strings));
}

TEST_F(ListBoxTest, DeletedItemsAreReported) {
    HWND list = Make(LBS_OWNERDRAWFIXED);
    for (LPARAM v : {100, 200, 300}) SendMessageA(list, LB_ADDSTRING, 0, v);
    Log().Clear();
    SendMessageA(list, LB_DELETESTRING, 1, 0);
    Log().ExpectTexts({"delete 1 data 200"}, "LB_DELETESTRING");
    Log().Clear();
    SendMessageA(list, LB_ADDSTRING, 0, 400);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // After 200 went, 300 moved up to index 1 and 400 was added at index 2; the reset then reports
    // from the last item to the first.
    Log().ExpectTexts({"delete 2 data 400", "delete 1 data 300", "delete 0 data 100"}, "LB_RESETCONTENT");
    Log().Clear();
    SendMessageA(list, LB_ADDSTRING, 0, 500);
    DestroyWindow(list);
    Log().ExpectTexts({"delete 0 data 500"}, "destruction");

    // A plain list box reports the items that carry data.
    HWND plain = Make(0);
    Add(plain, {"x", "y"});
    SendMessageA(plain, LB_SETITEMDATA, 1, 9);
    Log().Clear();
    SendMessageA(plain, LB_RESETCONTENT, 0, 0);
    Log().ExpectTexts({"delete 1 data 9", "?delete 0 data 0"}, "plain list box");
}

TEST_F(ListBoxTest, DrawItemCarriesTheState) {
    HWND list = Make(LBS_OWNERDRAWFIXED | LBS_MULTIPLESEL);
    for (LPARAM v : {1, 2, 3}) SendMessageA(list, LB_ADDSTRING, 0, v);
    SendMessageA(list, LB_SETSEL, TRUE, 1);
    SetFocus(list);
    SendMessageA(list, LB_SETCARETINDEX, 2, 0);
    // Flushes the painting still pending before drawing is noted, so that the log holds just the
    // repaint forced below.
    UpdateWindow(list);
    Answer().noteDrawing = true;
    Log().Clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    // Item 2 has the caret but is not selected, so it is drawn with state 0 and then once more for
    // the focus.
    Log().ExpectTexts({"?ctlcolor", "?ctlcolor", "draw 0 state 0", "draw 1 state " + std::to_string(ODS_SELECTED),
                       "draw 2 state 0", "draw 2 state " + std::to_string(ODS_FOCUS)},
                      "a full repaint: the items, then the focus");
}

}  // namespace
}  // namespace listtest
