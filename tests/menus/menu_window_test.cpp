// TMainMenu and TPopupMenu in use: the menu bar shown in a window, and a
// popup menu opened for its owner window and worked with keys.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/menus/menu_support.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

using namespace orvalis;
using menutest::CaptionsOf;
using menutest::Item;

namespace {

// A plain top-level window that records the menu commands it receives.
class Owner {
  public:
    Owner() {
        testsupport::RegisterTestClass({.name = "OrvxMenuOwner", .proc = &Owner::Proc});
        window = CreateWindowExA(0, "OrvxMenuOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Commands().clear();
        SetForegroundWindow(window);
        testsupport::PumpRounds(3, 5);  // lets posted messages (a chosen entry's WM_COMMAND) arrive
    }
    ~Owner() { DestroyWindow(window); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // wParam and lParam of each WM_COMMAND, in order.
    static std::vector<std::pair<WPARAM, LPARAM>>& Commands() {
        static std::vector<std::pair<WPARAM, LPARAM>> commands;
        return commands;
    }

    HWND window;

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_COMMAND) Commands().emplace_back(wParam, lParam);
        return DefWindowProcA(window, msg, wParam, lParam);
    }
};

}  // namespace

TEST(Menus, MenuBarShowsItsItemsWhenAttached) {
    Owner owner;
    TMainMenu main;
    Item file("File"), edit("Edit");
    main.Add(&file);
    main.Add(&edit);
    EXPECT_EQ(GetMenu(owner.window), nullptr);
    RECT before = {};
    GetClientRect(owner.window, &before);

    main.SetWindow(owner.window);
    EXPECT_EQ(main.GetWindow(), owner.window);
    EXPECT_EQ(GetMenu(owner.window), main.Handle);
    EXPECT_EQ(CaptionsOf(GetMenu(owner.window)), (std::vector<std::string>{"File", "Edit"}));
    RECT after = {};
    GetClientRect(owner.window, &after);
    EXPECT_LT(after.bottom, before.bottom) << "the bar takes room from the client area";

    // Changes after attaching go straight to the window's bar.
    Item help("Help");
    main.Add(&help);
    EXPECT_EQ(CaptionsOf(GetMenu(owner.window)), (std::vector<std::string>{"File", "Edit", "Help"}));
    SetMenu(owner.window, nullptr);
}

TEST(Menus, PopupWithoutAWindowReturnsAtOnce) {
    TPopupMenu popup;
    Item a("A", 1);
    popup.Add(&a);
    menutest::MenuDriver driver({VK_ESCAPE});
    popup.Popup(10, 10);
    EXPECT_EQ(driver.TicksOpen(), 0);
    EXPECT_EQ(menutest::MenuDriver::OpenDropDown(), nullptr);
}

TEST(Menus, ChosenPopupEntryReachesTheOwnerWindow) {
    Owner owner;
    TPopupMenu popup;
    popup.Window = owner.window;
    Item first("First", 41), second("Second", 42);
    popup.Add(&first);
    popup.Add(&second);
    {
        // Down selects the first entry, Down again the second, Enter chooses.
        menutest::MenuDriver driver({VK_DOWN, VK_DOWN, VK_RETURN});
        popup.Popup(150, 150);
        EXPECT_GT(driver.TicksOpen(), 0);
    }
    testsupport::PumpRounds(3, 5);
    EXPECT_EQ(menutest::MenuDriver::OpenDropDown(), nullptr);
    ASSERT_EQ(Owner::Commands().size(), 1u);
    EXPECT_EQ(LOWORD(Owner::Commands()[0].first), 42);
    EXPECT_EQ(HIWORD(Owner::Commands()[0].first), 0);
    EXPECT_EQ(Owner::Commands()[0].second, 0);

    // Escape closes the menu with no command.
    Owner::Commands().clear();
    {
        menutest::MenuDriver driver({VK_ESCAPE});
        popup.Popup(150, 150);
    }
    testsupport::PumpRounds(3, 5);
    EXPECT_TRUE(Owner::Commands().empty());
}
