// The combo box driven through SendInput: keys with the list up and down,
// the button and the dropped list under the mouse, typing in the edit, the
// simple combo box's list, and focus, each with its notifications in order.
#include "tests/platform/combo_box/combo_box_fixture.h"

namespace combotest {
namespace {

POINT ButtonPoint(HWND combo) {
    RECT r{};
    GetClientRect(combo, &r);
    return testsupport::ScreenPoint(combo, r.right - 6, r.bottom / 2);
}

POINT ListItemPoint(HWND combo, HWND list, int index) {
    RECT l{};
    GetWindowRect(list, &l);
    auto h = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    return POINT{l.left + 10, l.top + 1 + h * index + h / 2};
}

TEST_F(ComboBoxTest, ArrowsChangeTheSelectionOfAClosedComboBox) {
    struct Case {
        const char* what;
        DWORD style;
        std::vector<std::string> notes;
    } cases[] = {
        {"simple", CBS_SIMPLE, {"CBN_SELCHANGE"}},
        {"drop-down", CBS_DROPDOWN, {"CBN_SELENDOK", "CBN_SELCHANGE"}},
        {"drop-down list", CBS_DROPDOWNLIST, {"CBN_SELENDOK", "CBN_SELCHANGE"}},
    };
    for (const Case& c : cases) {
        HWND combo = Make(c.style);
        SetFocus(combo);
        testsupport::PumpUntilIdle();
        Log().ExpectTexts({"CBN_SETFOCUS"}, std::string(c.what) + ": the focus");
        Log().Clear();
        Tap(VK_DOWN);
        EXPECT_EQ(0, Sel(combo)) << c.what;
        EXPECT_EQ("one", Text(combo)) << c.what;
        Log().ExpectTexts(c.notes, std::string(c.what) + ": Down");
        Tap(VK_DOWN);
        Tap(VK_DOWN);
        Tap(VK_UP);
        EXPECT_EQ(1, Sel(combo)) << c.what;
        EXPECT_FALSE(Dropped(combo));
        Log().Clear();
        SetFocus(parent_);
        testsupport::PumpUntilIdle();
        Log().ExpectTexts({"CBN_SELENDCANCEL", "CBN_KILLFOCUS"}, std::string(c.what) + ": focus lost");
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, KeysWithTheListDown) {
    for (DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        HWND combo = Make(style);
        SetFocus(combo);
        testsupport::PumpUntilIdle();
        Log().Clear();
        struct Step {
            WORD vk;
            WORD modifier;
            bool dropped;
            int selected;
            std::vector<std::string> notes;
        } steps[] = {
            {VK_F4, 0, true, -1, {"CBN_DROPDOWN"}},
            {VK_DOWN, 0, true, 0, {"CBN_SELCHANGE"}},
            {VK_DOWN, 0, true, 1, {"CBN_SELCHANGE"}},
            {VK_RETURN, 0, false, 1, {"CBN_SELENDOK", "CBN_CLOSEUP"}},
            {VK_DOWN, VK_MENU, true, 1, {"CBN_DROPDOWN"}},
            {VK_UP, 0, true, 0, {"CBN_SELCHANGE"}},
            {VK_ESCAPE, 0, false, 0, {"CBN_SELENDCANCEL", "CBN_CLOSEUP"}},
            {VK_F4, 0, true, 0, {"CBN_DROPDOWN"}},
            {VK_F4, 0, false, 0, {"CBN_SELENDCANCEL", "CBN_CLOSEUP"}},
            {VK_DOWN, VK_MENU, true, 0, {"CBN_DROPDOWN"}},
            {VK_DOWN, 0, true, 1, {"CBN_SELCHANGE"}},
            {VK_UP, VK_MENU, false, 1, {"CBN_SELENDCANCEL", "CBN_CLOSEUP"}},
        };
        for (const Step& s : steps) {
            Log().Clear();
            Tap(s.vk, s.modifier);
            std::string what = "style " + std::to_string(style) + " key " + std::to_string(s.vk);
            EXPECT_EQ(s.dropped, Dropped(combo)) << what;
            EXPECT_EQ(s.selected, Sel(combo)) << what;
            Log().ExpectTexts(s.notes, what);
        }
        if (style == CBS_DROPDOWN) {
            EXPECT_EQ("two", Text(combo));
        }
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxTest, TheMouseOnTheButtonAndTheList) {
    for (DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        HWND combo = Make(style);
        testsupport::ClickAt(ButtonPoint(combo));
        testsupport::PumpUntilIdle();
        EXPECT_TRUE(Dropped(combo)) << style;
        Log().ExpectTexts({"?CBN_SETFOCUS", "CBN_DROPDOWN"}, "a click on the button");
        HWND list = DroppedList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list, GetCapture()) << "the list keeps the mouse after the button comes up";

        // The item under the pointer is selected as it moves, silently.
        Log().Clear();
        testsupport::MouseAt(ListItemPoint(combo, list, 2));
        testsupport::PumpUntilIdle();
        EXPECT_EQ(2, Sel(combo));
        Log().ExpectTexts({}, "hovering");
        testsupport::ClickAt(ListItemPoint(combo, list, 3));
        testsupport::PumpUntilIdle();
        EXPECT_FALSE(Dropped(combo));
        EXPECT_EQ(3, Sel(combo));
        EXPECT_EQ("four", Text(combo));
        Log().ExpectTexts({"CBN_SELENDOK", "CBN_CLOSEUP", "CBN_SELCHANGE"}, "an item clicked");

        // A click outside dismisses the list.
        testsupport::ClickAt(ButtonPoint(combo));
        testsupport::PumpUntilIdle();
        Log().Clear();
        testsupport::ClickAt(testsupport::ScreenPoint(parent_, 300, 300));
        testsupport::PumpUntilIdle();
        EXPECT_FALSE(Dropped(combo));
        EXPECT_EQ(3, Sel(combo));
        Log().ExpectTexts({"CBN_SELENDCANCEL", "CBN_CLOSEUP"}, "a click outside");
        EXPECT_EQ(nullptr, GetCapture());
        DestroyWindow(combo);
        testsupport::PumpFor(GetDoubleClickTime() + 50);
    }
}

TEST_F(ComboBoxTest, TypingInTheEdit) {
    struct Case {
        DWORD style;
        LRESULT selection;
    } cases[] = {{CBS_DROPDOWN, CB_ERR}};
    for (const Case& c : cases) {
        HWND combo = Make(c.style);
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
        SetFocus(combo);
        testsupport::PumpUntilIdle();
        Log().Clear();
        Tap('T');
        EXPECT_EQ("t", Text(combo)) << c.style;
        EXPECT_EQ(MAKELONG(1, 1), SendMessageA(combo, CB_GETEDITSEL, 0, 0));
        EXPECT_EQ(c.selection, Sel(combo)) << c.style;
        Log().ExpectTexts({"CBN_EDITUPDATE", "CBN_EDITCHANGE"}, "a letter typed");
        DestroyWindow(combo);
    }
}

// Typed text chooses the first item it begins in the dropped list, and stays
// the edit's text when Enter closes the list.
TEST_F(ComboBoxTest, TypingWithTheListDown) {
    HWND combo = Make(CBS_DROPDOWN);
    SetFocus(combo);
    testsupport::PumpUntilIdle();
    Tap(VK_F4);
    Tap('T');
    Tap('H');
    EXPECT_TRUE(Dropped(combo));
    EXPECT_EQ(2, Sel(combo));
    EXPECT_EQ("th", Text(combo));
    Tap('X');
    EXPECT_EQ(CB_ERR, Sel(combo)) << "no item begins so";
    Tap(VK_BACK);
    Log().Clear();
    Tap(VK_RETURN);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(2, Sel(combo));
    EXPECT_EQ("th", Text(combo));
    Log().ExpectTexts({"CBN_SELENDOK", "CBN_CLOSEUP"}, "Enter");
}

TEST_F(ComboBoxTest, LettersChooseInADropDownList) {
    HWND combo = Make(CBS_DROPDOWNLIST);
    SetFocus(combo);
    testsupport::PumpUntilIdle();
    Tap('T');
    EXPECT_EQ(1, Sel(combo));
    Tap('T');
    EXPECT_EQ(2, Sel(combo));
    Tap('O');
    EXPECT_EQ(0, Sel(combo));
}

TEST_F(ComboBoxTest, TheSimpleComboBoxsList) {
    HWND combo = Make(CBS_SIMPLE);
    HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
    ASSERT_TRUE(list);
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
    POINT p = testsupport::ScreenPoint(list, 20, (item.top + item.bottom) / 2);
    testsupport::ClickAt(p);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(2, Sel(combo));
    EXPECT_EQ("three", Text(combo));
    EXPECT_EQ(EditOf(combo), GetFocus()) << "the focus stays in the edit";
    Log().ExpectTexts({"CBN_SETFOCUS", "CBN_SELENDOK", "CBN_SELCHANGE"}, "a click on an item");
    Log().Clear();
    testsupport::ClickAt(p);
    testsupport::PumpUntilIdle();
    Log().ExpectTexts({"?CBN_SELENDOK", "?CBN_SELCHANGE", "CBN_DBLCLK"}, "a double click");
}

}  // namespace
}  // namespace combotest

namespace combotest {
namespace {

// The scroll bar a combo box is made with is its list's.
TEST_F(ComboBoxTest, TheDroppedListScrollsByItsBar) {
    HWND plain = Make(CBS_DROPDOWNLIST, false, 100);
    HWND combo = Make(CBS_DROPDOWNLIST | WS_VSCROLL, false, 100);
    EXPECT_FALSE(GetWindowLongA(combo, GWL_STYLE) & WS_VSCROLL) << "not the combo box's own";
    for (int i = 0; i < 20; ++i) {
        std::string text = "item " + std::to_string(i);
        for (HWND h : {plain, combo}) SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageA(plain, CB_SHOWDROPDOWN, TRUE, 0);
    testsupport::PumpUntilIdle();
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) << "a list without a bar";
    SendMessageA(plain, CB_SHOWDROPDOWN, FALSE, 0);
    SetFocus(combo);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    testsupport::PumpUntilIdle();
    list = DroppedList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
    RECT l{};
    GetWindowRect(list, &l);

    // The bar's lower arrow, inside the border.
    POINT arrow{l.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2, l.bottom - 1 - GetSystemMetrics(SM_CYVSCROLL) / 2};
    testsupport::ClickAt(arrow);
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(Dropped(combo)) << "a press on the bar keeps the list down";
    EXPECT_EQ(1, SendMessageA(combo, CB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(list, GetCapture()) << "and the list takes the mouse back";
    Log().Clear();
    Tap(VK_ESCAPE);
    EXPECT_FALSE(Dropped(combo));
}

TEST_F(ComboBoxTest, TheEditsTextIsSelectedWithTheFocus) {
    HWND combo = Make(CBS_DROPDOWN);
    SendMessageA(combo, CB_SETCURSEL, 2, 0);
    SetFocus(combo);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(MAKELONG(0, 5), SendMessageA(combo, CB_GETEDITSEL, 0, 0));
    HWND edit = EditOf(combo);
    EXPECT_TRUE(SendMessageA(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

}  // namespace
}  // namespace combotest
