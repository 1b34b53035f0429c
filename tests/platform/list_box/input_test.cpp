// The list box's keyboard and mouse, through SendInput: the keys of each
// kind of list box, letters, the owner's say with LBS_WANTKEYBOARDINPUT,
// clicks, Shift and Ctrl clicks, dragging, double clicks, and the
// notifications in order.
#include "tests/platform/list_box/list_box_fixture.h"

namespace listtest {
namespace {

// Drives real list boxes with injected keys and mouse events, then checks the selection, caret,
// capture and notifications that result. Most tests start from MakeFilled, which hands over a
// focused list and an empty record. The fixture's Tap and ClickItem pump the queue after the
// input, so the checks that follow read a settled state. Steps within a test build on each other,
// so the expected values hold only in the order written.
constexpr int kItems = 20;

class ListBoxInputTest : public ListBoxTest {
  protected:
    // The list takes the focus before the record is cleared, so the LBN_SETFOCUS this causes does
    // not show up in a test's expected texts.
    HWND MakeFilled(DWORD style) {
        HWND list = Make(style | LBS_NOTIFY | WS_VSCROLL, 96);
        for (int i = 0; i < kItems; ++i) {
            // The letters repeat every five items and the number keeps each text distinct: item 7
            // is "c7" and item 14 is "e14".
            std::string text = std::string(1, static_cast<char>('a' + i % 5)) + std::to_string(i);
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SetFocus(list);
        testsupport::PumpUntilIdle();
        Log().Clear();
        return list;
    }
};

TEST_F(ListBoxInputTest, KeysMoveTheSingleSelection) {
    HWND list = MakeFilled(0);
    // With items 16 pixels high a page is 96 / 16 = 6 rows. Page Down moves by one row less, so
    // from item 0 it reaches 5 and then 10, and Page Up returns to 5.
    int page = static_cast<int>(96 / ItemHeight(list));
    SendMessageA(list, LB_SETCURSEL, 5, 0);
    struct Case {
        WORD vk;
        int selected;
    } cases[] = {
        {VK_DOWN, 6},         {VK_UP, 5},   {VK_RIGHT, 6},       {VK_LEFT, 5},
        {VK_END, kItems - 1}, {VK_HOME, 0}, {VK_NEXT, page - 1}, {VK_NEXT, 2 * (page - 1)},
        {VK_PRIOR, page - 1},
    };
    // Each key starts from the item the previous one reached, beginning at 5, so rows cannot be
    // reordered or dropped without recomputing those after them.
    for (const Case& c : cases) {
        Tap(c.vk);
        EXPECT_EQ(c.selected, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "key " << c.vk;
        EXPECT_EQ(c.selected, SendMessageA(list, LB_GETCARETINDEX, 0, 0)) << "key " << c.vk;
        int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
        EXPECT_TRUE(c.selected >= top && c.selected < top + page) << "key " << c.vk << " leaves the item in view";
    }
    // The loop's keys have left their own notifications in the record, so it is emptied to check
    // one key alone.
    Log().Clear();
    Tap(VK_DOWN);
    Log().ExpectTexts({"LBN_SELCHANGE"}, "a key that moves the selection");
    Log().Clear();
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    Tap(VK_UP);
    Tap(VK_HOME);
    Log().ExpectTexts({"?LBN_SELCHANGE", "?LBN_SELCHANGE"}, "keys that stay on the first item");
}

TEST_F(ListBoxInputTest, LettersChooseTheNextItemStartingWithThem) {
    HWND list = MakeFilled(0);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    struct Case {
        // The search begins after the current item: from 0, C finds "c2", then "c7"; A goes on to
        // "a10" and E to "e14". No item starts with Z, so the selection stays at 14.
        WORD vk;
        int selected;
    } cases[] = {{'C', 2}, {'C', 7}, {'A', 10}, {'E', 14}, {'Z', 14}};
    for (const Case& c : cases) {
        Tap(c.vk);
        // The virtual key codes of the letters equal their capital ASCII codes, so the cast prints
        // the letter itself.
        EXPECT_EQ(c.selected, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "letter " << static_cast<char>(c.vk);
    }
    // Item 18 is "d18" and only "e19" follows it, so B must go round to the top and find "b1".
    SendMessageA(list, LB_SETCURSEL, 18, 0);
    Tap('B');
    EXPECT_EQ(1, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "the search wraps";
}

TEST_F(ListBoxInputTest, ExtendedSelectionByKeys) {
    HWND list = MakeFilled(LBS_EXTENDEDSEL);
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    EXPECT_EQ((std::vector<int>{2}), Selection(list));
    // Shift moves the caret from 2 to 4 while the anchor stays at 2, and the selection is the
    // range between them. Shift with Up brings the caret back to 3 and drops item 4.
    Tap(VK_DOWN, VK_SHIFT);
    Tap(VK_DOWN, VK_SHIFT);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Selection(list));
    EXPECT_EQ(2, SendMessageA(list, LB_GETANCHORINDEX, 0, 0));
    Tap(VK_UP, VK_SHIFT);
    EXPECT_EQ((std::vector<int>{2, 3}), Selection(list));
    // Ctrl changes nothing for the arrows.
    Tap(VK_DOWN, VK_CONTROL);
    // The caret goes from 3 to 4 to 5, and the selection and the anchor move with it.
    Tap(VK_DOWN, VK_CONTROL);
    EXPECT_EQ((std::vector<int>{5}), Selection(list));
    EXPECT_EQ(5, SendMessageA(list, LB_GETANCHORINDEX, 0, 0));
    // The range now runs from the anchor at 5 back to item 0.
    Tap(VK_HOME, VK_SHIFT);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), Selection(list));
}

TEST_F(ListBoxInputTest, SpaceTogglesInMultipleSelection) {
    HWND list = MakeFilled(LBS_MULTIPLESEL);
    Tap(VK_DOWN);
    EXPECT_EQ(std::vector<int>{}, Selection(list)) << "arrows move the caret only";
    EXPECT_EQ(1, SendMessageA(list, LB_GETCARETINDEX, 0, 0));
    Log().ExpectTexts({"LBN_SELCHANGE"}, "the caret moved");
    Log().Clear();
    Tap(VK_SPACE);
    Log().ExpectTexts({}, "toggled");
    // The caret goes on from 1 to 3, leaving item 1 selected, so the next Space adds item 3 to it.
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Tap(VK_SPACE);
    EXPECT_EQ((std::vector<int>{1, 3}), Selection(list));
    Tap(VK_SPACE);
    EXPECT_EQ((std::vector<int>{1}), Selection(list));
}

TEST_F(ListBoxInputTest, OwnerAnswersKeysFirst) {
    HWND list = MakeFilled(LBS_WANTKEYBOARDINPUT);
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    struct Case {
        LRESULT answer;
        // The same Down key gives three results: -2 leaves the selection at 3, -1 lets the list
        // box move it to 4, and an index of 0 or more names the item to select, here 9.
        int selected;
    } cases[] = {{-2, 3}, {-1, 4}, {9, 9}};
    for (const Case& c : cases) {
        // The answer has to be in place before the key, because ParentProc returns it while the
        // list box is handling that key.
        Answer().keyToItem = c.answer;
        Log().Clear();
        Tap(VK_DOWN);
        EXPECT_EQ(c.selected, SendMessageA(list, LB_GETCURSEL, 0, 0)) << "answer " << c.answer;
    }
    // Letters of a list box with strings are not the owner's.
    Answer().keyToItem = -2;
    Log().Clear();
    // WM_VKEYTOITEM still arrives, with key 67 ('C') and the caret at 9. Its answer of -2 does not
    // keep the letter from moving the selection.
    Tap('C');
    WINE_DIFFERS("WM_CHARTOITEM goes to the owner of a list box with strings too") {
        Log().ExpectTexts({"vkey 67 at 9", "LBN_SELCHANGE"}, "a letter");
    };
}

TEST_F(ListBoxInputTest, ClicksSelectAndNotify) {
    // Made without MakeFilled so that the list does not have the focus yet; the first click must
    // bring LBN_SETFOCUS ahead of LBN_SELCHANGE.
    HWND list = Make(LBS_NOTIFY, 96);
    Add(list, {"one", "two", "three", "four"});
    testsupport::PumpUntilIdle();
    Log().Clear();
    ClickItem(list, 2);
    EXPECT_EQ(list, GetFocus());
    EXPECT_EQ(2, SendMessageA(list, LB_GETCURSEL, 0, 0));
    Log().ExpectTexts({"LBN_SETFOCUS", "LBN_SELCHANGE"}, "the first click");
    Log().Clear();
    ClickItem(list, 1);
    Log().ExpectTexts({"LBN_SELCHANGE"}, "a second click");
    Log().Clear();
    // Waits out the double click time, or this click on the same spot would count as the second
    // half of a double click.
    testsupport::PumpFor(GetDoubleClickTime() + 50);
    ClickItem(list, 1);
    Log().ExpectTexts({"LBN_SELCHANGE"}, "a click on the selected item");
    Log().Clear();
    testsupport::PumpFor(GetDoubleClickTime() + 50);
    POINT p = ItemPoint(list, 3);
    // Two clicks at one point with no wait between them make the double click.
    testsupport::ClickAt(p);
    testsupport::ClickAt(p);
    testsupport::PumpUntilIdle();
    Log().ExpectTexts({"LBN_SELCHANGE", "LBN_DBLCLK"}, "a double click: the first release, then the second press");
    Log().Clear();
    SetFocus(parent_);
    Log().ExpectTexts({"LBN_KILLFOCUS"}, "losing the focus");
}

TEST_F(ListBoxInputTest, ClicksOfExtendedSelection) {
    HWND list = MakeFilled(LBS_EXTENDEDSEL);
    ClickItem(list, 1);
    EXPECT_EQ((std::vector<int>{1}), Selection(list));
    // The key event's flag is false for down and true for up. Shift is held until ClickItem has
    // pumped, so the click is handled with the key down.
    testsupport::KeyEvent(VK_SHIFT, false);
    ClickItem(list, 3);
    testsupport::KeyEvent(VK_SHIFT, true);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Selection(list));
    testsupport::KeyEvent(VK_CONTROL, false);
    // From {1, 2, 3}, Ctrl clicks take out item 2 and add item 4, leaving the others alone.
    ClickItem(list, 2);
    ClickItem(list, 4);
    testsupport::KeyEvent(VK_CONTROL, true);
    testsupport::PumpUntilIdle();
    EXPECT_EQ((std::vector<int>{1, 3, 4}), Selection(list));
    ClickItem(list, 0);
    EXPECT_EQ((std::vector<int>{0}), Selection(list));

    // Dragging selects from where the button went down.
    testsupport::MouseAt(ItemPoint(list, 1));
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    testsupport::PumpUntilIdle();
    testsupport::MouseAt(ItemPoint(list, 2));
    testsupport::PumpUntilIdle();
    // The pointer jumps from item 2 to item 4, yet item 3 is selected too, since the drag selects
    // the whole range from item 1.
    testsupport::MouseAt(ItemPoint(list, 4));
    testsupport::PumpUntilIdle();
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Selection(list));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ListBoxInputTest, ClicksOfMultipleSelectionToggle) {
    HWND list = MakeFilled(LBS_MULTIPLESEL);
    ClickItem(list, 1);
    ClickItem(list, 3);
    EXPECT_EQ((std::vector<int>{1, 3}), Selection(list));
    ClickItem(list, 1);
    EXPECT_EQ((std::vector<int>{3}), Selection(list));
}

}  // namespace
}  // namespace listtest

namespace listtest {
namespace {

// The selection follows the pointer; the one LBN_SELCHANGE comes with the
// button's release.
TEST_F(ListBoxInputTest, DraggingMovesTheSingleSelection) {
    HWND list = MakeFilled(0);
    testsupport::MouseAt(ItemPoint(list, 0));
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(0, SendMessageA(list, LB_GETCURSEL, 0, 0));
    for (int item : {1, 3}) {
        testsupport::MouseAt(ItemPoint(list, item));
        testsupport::PumpUntilIdle();
        EXPECT_EQ(item, SendMessageA(list, LB_GETCURSEL, 0, 0));
    }
    // The capture lasts as long as the button is down and must be gone after the release.
    EXPECT_EQ(list, GetCapture());
    Log().ExpectTexts({}, "pressed and dragged");
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(3, SendMessageA(list, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(nullptr, GetCapture());
    Log().ExpectTexts({"LBN_SELCHANGE"}, "released");
}

}  // namespace
}  // namespace listtest
