// The bitmap button's popup menu: a right-click opens it at the click
// point, a chosen entry calls that item's OnClick (not the button's), and
// commands that match no item, or an item without a handler, do nothing.
#include "tests/buttons/button_fixture.h"
#include "tests/support/input.h"
#include "tests/support/timed_steps.h"

using namespace orvalis;
using namespace buttontest;

namespace {

// Watches for the open drop-down ("#32768") from a thread timer, which the
// menu's own loop dispatches (testsupport::TimedSteps), notes where it
// opened and types the keys, one a tick while it is open.
struct MenuKeys {
    static inline RECT openedAt = {};
    static inline int ticksOpen = 0;
    testsupport::TimedSteps steps{[] { EndMenu(); }};
    explicit MenuKeys(std::vector<WORD> keys) {
        openedAt = RECT{};
        ticksOpen = 0;
        std::vector<testsupport::Step> list;
        for (WORD key : keys)
            list.push_back([key] {
                HWND menu = testsupport::FindThreadWindow("#32768");
                if (!menu) return false;
                if (ticksOpen++ == 0) GetWindowRect(menu, &openedAt);
                testsupport::Tap(key);
                return true;
            });
        steps.Start(std::move(list));
    }
};

int itemClicks = 0;
int buttonClicks = 0;
void ItemClicked(TMenuItem*) { ++itemClicks; }
void ButtonClicked(TBitBtn*) { ++buttonClicks; }

class Popup : public ButtonOnForm {
  protected:
    void SetUp() override {
        ButtonOnForm::SetUp();
        itemClicks = buttonClicks = 0;
        button.OnClick = ButtonClicked;
        first.SetCaption("First");
        first.Command = 51;
        first.OnClick = ItemClicked;
        second.SetCaption("Second");
        second.Command = 52;
        button.PopupMenu.Add(&first);
        button.PopupMenu.Add(&second);
    }
    void TearDown() override {
        button.PopupMenu.Remove(&second);
        button.PopupMenu.Remove(&first);
        ButtonOnForm::TearDown();
    }
    TMenuItem first, second;
};

TEST_F(Popup, RightClickOpensTheMenuAtTheClickPoint) {
    EXPECT_EQ(button.GetHandle(), button.PopupMenu.Window) << "the Parent setter makes the window its owner";
    ASSERT_NE(nullptr, button.PopupMenu.Handle);
    {
        MenuKeys keys({VK_DOWN, VK_RETURN});
        SendMessageA(button.GetHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 7));
    }
    Settle();
    POINT click = {10, 7};
    ClientToScreen(button.GetHandle(), &click);
    EXPECT_EQ(click.x, MenuKeys::openedAt.left);
    EXPECT_EQ(click.y, MenuKeys::openedAt.top);
    EXPECT_EQ(1, itemClicks) << "the first entry's OnClick";
    EXPECT_EQ(0, buttonClicks) << "not the button's";
}

TEST_F(Popup, EscapeClosesWithoutACommand) {
    {
        MenuKeys keys({VK_ESCAPE});
        SendMessageA(button.GetHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 7));
        EXPECT_GT(MenuKeys::ticksOpen, 0);
    }
    Settle();
    EXPECT_EQ(0, itemClicks);
    EXPECT_EQ(0, buttonClicks);
}

// Commands arrive as WM_COMMAND with lParam 0: the item with that command
// gets its OnClick; an unknown command, 0xFFFF and an item without a
// handler get nothing, and each is answered with 0.
TEST_F(Popup, MenuCommandsGoToTheirItems) {
    struct Case {
        WORD id;
        int calls;
    };
    const Case cases[] = {{51, 1}, {52, 0}, {53, 0}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        itemClicks = 0;
        EXPECT_EQ(0, SendMessageA(button.GetHandle(), WM_COMMAND, MAKEWPARAM(c.id, 0), 0)) << c.id;
        EXPECT_EQ(c.calls, itemClicks) << c.id;
    }
    EXPECT_EQ(0, buttonClicks);
}

}  // namespace

namespace {
// A real right-click (press and release at one point, through SendInput):
// the menu opens on the press and stays open after the release.
TEST_F(Popup, RealRightClickLeavesTheMenuOpen) {
    POINT at = {10, 7};
    ClientToScreen(button.GetHandle(), &at);
    {
        MenuKeys keys({VK_ESCAPE});
        ASSERT_NO_FATAL_FAILURE(testsupport::ClickAt(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP));
        for (int i = 0; i < 20 && MenuKeys::ticksOpen == 0; ++i) {
            Settle();
            Sleep(20);
        }
        EXPECT_GT(MenuKeys::ticksOpen, 0) << "the menu was open when the driver looked";
    }
    Settle();
    EXPECT_EQ(0, itemClicks);
}
// The demo's popup menu has no items: a right-click still goes through
// the popup (the system shows no drop-down for an empty menu), Escape
// afterwards does nothing, and the button clicks as before.
TEST_F(Popup, EmptyMenuLeavesTheButtonWorking) {
    button.PopupMenu.Remove(&second);
    button.PopupMenu.Remove(&first);
    ASSERT_EQ(0, button.PopupMenu.GetCount());
    ASSERT_NE(nullptr, button.PopupMenu.Handle);
    {
        MenuKeys keys({VK_ESCAPE});
        SendMessageA(button.GetHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 7));
        SendMessageA(button.GetHandle(), WM_RBUTTONUP, 0, MAKELPARAM(10, 7));
        Settle();
    }
    EXPECT_EQ(0, itemClicks);
    SendMessageA(button.GetHandle(), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(1, buttonClicks);
}

}  // namespace
