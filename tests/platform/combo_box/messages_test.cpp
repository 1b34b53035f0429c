// The combo box's parts and CB_* messages: the edit and list it makes for
// each style and where they lie, the heights, the items through the list,
// the text following the selection, the edit's messages, the dropped list
// as a pop-up of its own, and the messages that send no notification.
#include "tests/platform/combo_box/combo_box_fixture.h"

namespace combotest {
namespace {

TEST_F(ComboBoxTest, PartsOfEachStyle) {
    struct Case {
        const char* what;
        DWORD style;
        bool edit;
        bool childList;
        bool keepsHeight;
    } cases[] = {
        {"simple", CBS_SIMPLE, true, true, true},
        {"drop-down", CBS_DROPDOWN, true, false, false},
        {"drop-down list", CBS_DROPDOWNLIST, false, false, false},
    };
    for (const Case& c : cases) {
        HWND combo = Make(c.style, false);
        int field = FontHeight(combo) + 4;
        EXPECT_EQ(field, SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) << c.what;
        EXPECT_EQ(FontHeight(combo), SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0)) << c.what;
        RECT r{};
        GetWindowRect(combo, &r);
        EXPECT_EQ(c.keepsHeight ? 150 : field + 4, r.bottom - r.top) << c.what;
        HWND edit = EditOf(combo);
        EXPECT_EQ(c.edit, edit != nullptr) << c.what;
        if (edit) {
            RECT e{};
            GetWindowRect(edit, &e);
            // a pixel left of the button inside the frame
            int right = c.style == CBS_SIMPLE ? 120 - 3 : 120 - 2 - GetSystemMetrics(SM_CXVSCROLL) - 1;
            EXPECT_EQ(3, e.left - r.left) << c.what;
            EXPECT_EQ(3, e.top - r.top) << c.what;
            EXPECT_EQ(right, e.right - r.left) << c.what;
            EXPECT_EQ(field - 2, e.bottom - e.top) << c.what;
        }
        HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
        EXPECT_EQ(c.childList, list != nullptr) << c.what;
        if (list) {
            RECT l{};
            GetWindowRect(list, &l);
            EXPECT_EQ(field + 3, l.top - r.top) << c.what;
            EXPECT_EQ(r.left, l.left);
            EXPECT_EQ(r.right, l.right);
        }
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, ItemsLiveInTheList) {
    HWND combo = Make(CBS_DROPDOWNLIST | CBS_SORT, false);
    for (const char* s : {"pear", "Apple", "fig"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    EXPECT_EQ(3, SendMessageA(combo, CB_GETCOUNT, 0, 0));
    char buffer[32] = {};
    EXPECT_EQ(5, SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ("Apple", buffer);
    EXPECT_EQ(4, SendMessageA(combo, CB_GETLBTEXTLEN, 2, 0));
    EXPECT_EQ(1, SendMessageA(combo, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")));
    EXPECT_EQ(2, SendMessageA(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("F")));
    EXPECT_EQ(3, SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("PEAR")));
    EXPECT_NE(CB_ERR, SendMessageA(combo, CB_SETITEMDATA, 2, 99));
    EXPECT_EQ(99, SendMessageA(combo, CB_GETITEMDATA, 2, 0));
    EXPECT_EQ(3, SendMessageA(combo, CB_DELETESTRING, 1, 0));
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    } errors[] = {
        {"text past the end", CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buffer)},
        {"text length past the end", CB_GETLBTEXTLEN, 3, 0},
        {"delete past the end", CB_DELETESTRING, 3, 0},
        {"insert past the end", CB_INSERTSTRING, 4, reinterpret_cast<LPARAM>("x")},
        {"data past the end", CB_GETITEMDATA, 3, 0},
        {"select past the end", CB_SETCURSEL, 3, 0},
        {"select nothing", CB_SETCURSEL, static_cast<WPARAM>(-1), 0},
        {"find nothing", CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("q")},
        {"select a string not there", CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("q")},
        // the edit's messages, without an edit
        {"edit selection", CB_GETEDITSEL, 0, 0},
        {"set edit selection", CB_SETEDITSEL, 0, MAKELPARAM(0, 1)},
        {"item height of a list not owner-drawn", CB_SETITEMHEIGHT, 0, 21},
    };
    for (const Case& c : errors) {
        EXPECT_EQ(CB_ERR, SendMessageA(combo, c.msg, c.wp, c.lp)) << c.what;
    }
    EXPECT_EQ(3, SendMessageA(combo, CB_GETCOUNT, 0, 0));
    Log().ExpectTexts({}, "no notifications from messages");
}

TEST_F(ComboBoxTest, TheFieldFollowsTheSelection) {
    for (DWORD style : {CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        HWND combo = Make(style);
        EXPECT_EQ(CB_ERR, Sel(combo)) << style;
        EXPECT_EQ(2, SendMessageA(combo, CB_SETCURSEL, 2, 0));
        EXPECT_EQ(2, Sel(combo));
        EXPECT_EQ("three", Text(combo)) << style;
        EXPECT_EQ(1, SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("T")));
        EXPECT_EQ("two", Text(combo)) << style;
        SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        EXPECT_EQ(0, SendMessageA(combo, CB_GETCOUNT, 0, 0));
        EXPECT_EQ("", Text(combo)) << style;
        Log().ExpectTexts({}, "no notifications from messages");
        DestroyWindow(combo);
    }
    // A drop-down list has no edit to take a text.
    HWND list = Make(CBS_DROPDOWNLIST);
    SendMessageA(list, CB_SETCURSEL, 1, 0);
    for (const char* text : {"five", "four"}) {
        EXPECT_EQ(CB_ERR, SendMessageA(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text))) << text;
        EXPECT_EQ(1, Sel(list)) << text;
    }
}

TEST_F(ComboBoxTest, EditMessages) {
    HWND combo = Make(CBS_DROPDOWN);
    HWND edit = EditOf(combo);
    ASSERT_TRUE(edit);
    SetWindowTextA(combo, "hello");
    EXPECT_EQ("hello", Text(edit));
    EXPECT_TRUE(SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)));
    DWORD start = 0, end = 0;
    EXPECT_EQ(MAKELONG(1, 3),
              SendMessageA(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)));
    EXPECT_EQ(1u, start);
    EXPECT_EQ(3u, end);
    SendMessageA(combo, CB_LIMITTEXT, 7, 0);
    EXPECT_EQ(7, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(ComboBoxTest, SettingsKeptByTheComboBox) {
    HWND combo = Make(CBS_DROPDOWNLIST);
    EXPECT_FALSE(SendMessageA(combo, CB_GETEXTENDEDUI, 0, 0));
    EXPECT_EQ(CB_OKAY, SendMessageA(combo, CB_SETEXTENDEDUI, TRUE, 0));
    EXPECT_TRUE(SendMessageA(combo, CB_GETEXTENDEDUI, 0, 0));
    EXPECT_EQ(120, SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0));
    EXPECT_EQ(200, SendMessageA(combo, CB_SETDROPPEDWIDTH, 200, 0));
    RECT r{}, d{};
    GetWindowRect(combo, &r);
    LRESULT got = SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&d));
    WINE_DIFFERS("CB_GETDROPPEDCONTROLRECT answers 0 on success") { EXPECT_TRUE(got); };
    EXPECT_EQ(r.left, d.left);
    EXPECT_EQ(r.top, d.top);
    EXPECT_GT(d.bottom, r.bottom);

    // The field's height (the text's, a pixel more above and below) sets the
    // combo box's.
    EXPECT_NE(CB_ERR, SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30));
    EXPECT_EQ(32, SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    GetWindowRect(combo, &r);
    EXPECT_EQ(36, r.bottom - r.top);
    // The items' height is an owner-drawn list's.
    EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_SETITEMHEIGHT, 0, 21));
    HWND drawn = Make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, false);
    EXPECT_NE(CB_ERR, SendMessageA(drawn, CB_SETITEMHEIGHT, 0, 21));
    EXPECT_EQ(21, SendMessageA(drawn, CB_GETITEMHEIGHT, 0, 0));
}

TEST_F(ComboBoxTest, ShowDropDownShowsAPopUpList) {
    for (DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        HWND combo = Make(style);
        EXPECT_EQ(nullptr, DroppedList());
        EXPECT_TRUE(SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0));
        testsupport::PumpUntilIdle();
        EXPECT_TRUE(Dropped(combo));
        HWND list = DroppedList();
        ASSERT_TRUE(list) << style;
        EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_BORDER);
        RECT c{}, l{};
        GetWindowRect(combo, &c);
        GetWindowRect(list, &l);
        EXPECT_EQ(c.left, l.left);
        EXPECT_EQ(c.bottom, l.top);
        EXPECT_EQ(c.right, l.right);
        EXPECT_EQ(4 * SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0) + 2, l.bottom - l.top) << "as high as its items";
        EXPECT_EQ(list, GetCapture());
        SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        testsupport::PumpUntilIdle();
        EXPECT_FALSE(Dropped(combo));
        EXPECT_FALSE(IsWindowVisible(list));
        Log().ExpectTexts({"CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP"}, "shown and hidden by messages");
        Log().Clear();
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, OwnerDrawnMessagesAreTheComboBoxs) {
    HWND combo = Make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, false);
    // made before the items: the field's height, then the list's
    DestroyWindow(combo);
    Log().Clear();
    combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10, 10,
                            120, 150, parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)),
                            GetModuleHandleA(nullptr), nullptr);
    std::string type = std::to_string(ODT_COMBOBOX), id = std::to_string(kComboId);
    Log().ExpectTexts({"measure " + type + " id " + id + " item -1", "measure " + type + " id " + id + " item 0"},
                      "creation");
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0),
              SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0))
        << "items as high as the field";
    SendMessageA(combo, CB_ADDSTRING, 0, 11);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    Log().Clear();
    InvalidateRect(combo, nullptr, TRUE);
    UpdateWindow(combo);
    Log().ExpectTexts({"draw 0 type " + type + " field"}, "the field drawn by the parent");
}

}  // namespace
}  // namespace combotest

namespace combotest {
namespace {

// Destroying a combo box with its list down takes the list and the mouse
// capture with it.
TEST_F(ComboBoxTest, DestroyedWhileDropped) {
    HWND combo = Make(CBS_DROPDOWNLIST);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    testsupport::PumpUntilIdle();
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list, GetCapture());
    DestroyWindow(combo);
    testsupport::PumpUntilIdle();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(nullptr, DroppedList());
}

}  // namespace
}  // namespace combotest

namespace combotest {
namespace {

// The items of a variable owner-drawn combo box are measured one by one,
// as the combo box's, and drawn in the dropped list as the combo box's.
TEST_F(ComboBoxTest, VariableItemsAreMeasuredAsTheComboBoxs) {
    HWND combo = Make(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE, false);
    Log().Clear();
    SendMessageA(combo, CB_ADDSTRING, 0, 5);
    SendMessageA(combo, CB_ADDSTRING, 0, 6);
    std::string type = std::to_string(ODT_COMBOBOX), id = std::to_string(kComboId);
    Log().ExpectTexts({"measure " + type + " id " + id + " item 0", "measure " + type + " id " + id + " item 1"},
                      "added items");
    Log().Clear();
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    UpdateWindow(list);
    testsupport::PumpUntilIdle();
    // The field, without a selection, may be repainted before or after.
    std::string field = "?draw -1 type " + type + " field";
    Log().ExpectTexts({"CBN_DROPDOWN", field, "draw 0 type " + type, "draw 1 type " + type, field},
                      "the dropped list drawn");
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
}  // namespace combotest
