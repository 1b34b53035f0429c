// A form's menu bar worked through real input: Alt and a mnemonic letter,
// or clicks on the bar and on the drop-down, choose an entry whose command
// reaches its item's OnClick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/menu_form.h"
#include "tests/menus/menu_support.h"
#include "tests/support/pump.h"
#include "tests/support/input.h"

using namespace orvalis;
using menuform::Clicks;
using menuform::RecordClick;
using menutest::Item;

namespace {

// Lets the window manager deliver what SendInput queued; a menu loop that
// the input starts runs inside this.
void Settle() {
    for (int round = 0; round < 6; ++round) {
        testsupport::PumpUntilIdle();
        Sleep(5);
    }
    testsupport::PumpUntilIdle();
}

// File (Open, Save) and Edit (Copy) on a shown, active form.
struct MenuForm : menuform::ShownForm {
    Item file{"&File"}, open{"&Open", 5}, save{"&Save", 6}, edit{"&Edit"}, copy{"&Copy", 7};
    MenuForm() {
        for (Item* item : {&open, &save, &copy}) item->OnClick = RecordClick;
        form.Menu.Add(&file);
        form.Menu.Add(&edit);
        file.Add(&open);
        file.Add(&save);
        edit.Add(&copy);
        SetForegroundWindow(form.Handle);
        Settle();
        Clicks().clear();
    }
};

}  // namespace

TEST(FormMenuBar, AltAndAMnemonicChooseAnEntry) {
    MenuForm m;
    INPUT keys[4] = {testsupport::KeyInput(VK_MENU, false), testsupport::KeyInput('F', false),
                     testsupport::KeyInput('F', true), testsupport::KeyInput(VK_MENU, true)};
    {
        menutest::MenuDriver driver({static_cast<WORD>('S')});
        ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);
        Settle();
        EXPECT_GT(driver.TicksOpen(), 0) << "Alt+F opens the File drop-down";
    }
    Settle();
    EXPECT_EQ(Clicks(), std::vector<std::string>{"&Save"});
}

TEST(FormMenuBar, ClicksOnTheBarAndTheDropDownChooseAnEntry) {
    MenuForm m;
    RECT bar = {};
    ASSERT_TRUE(GetMenuItemRect(m.form.Handle, m.form.Menu.Handle, 1, &bar));
    {
        HMENU dropDown = m.edit.SubMenu;
        // The cursor moves onto Copy first and clicks on the next tick. The
        // drop-down's entry is measured with no window, which makes the
        // system find the menu's own window.
        auto aim = [dropDown] {
            RECT entry = {};
            GetMenuItemRect(nullptr, dropDown, 0, &entry);
            testsupport::MoveTo(testsupport::Centre(entry));
        };
        menutest::MenuDriver driver(menutest::MenuDriver::Steps{{aim, [] { testsupport::Click(); }}});
        // The move and the click go as two inputs, the click where the
        // cursor is.
        testsupport::MoveTo(testsupport::Centre(bar));
        testsupport::Click();
        Settle();
        EXPECT_GT(driver.TicksOpen(), 0) << "a click on Edit opens its drop-down";
    }
    Settle();
    EXPECT_EQ(Clicks(), std::vector<std::string>{"&Copy"});
}
