// Items whose earlier siblings are hidden: every setter changes the item's
// own entry, never the entry at its list position, and an item shown again
// goes back between the entries of its neighbours. Run for the three
// containers of items (a submenu, a menu bar, a popup menu), every set of
// hidden items and every order of hiding and showing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/menus/menu_support.h"

using namespace orvalis;
using menutest::EntriesOf;
using menutest::EntryAt;
using menutest::Item;

namespace {

constexpr int kItems = 3;

// One container of three items, through the interface every kind shares.
struct Container {
    virtual ~Container() = default;
    virtual HMENU Menu() = 0;
    std::array<std::unique_ptr<Item>, kItems> items;
    Item* At(int i) { return items[static_cast<size_t>(i)].get(); }
};

struct SubMenuContainer : Container {
    Item parent{"Parent"};
    SubMenuContainer() {
        for (int i = 0; i < kItems; ++i) {
            items[static_cast<size_t>(i)] = std::make_unique<Item>(std::string(1, char('A' + i)).c_str(), 100 + i);
            parent.Add(At(i));
        }
    }
    HMENU Menu() override { return parent.SubMenu; }
};

template <typename MenuRecord>
struct TopLevelContainer : Container {
    MenuRecord menu;
    TopLevelContainer() {
        for (int i = 0; i < kItems; ++i) {
            items[static_cast<size_t>(i)] = std::make_unique<Item>(std::string(1, char('A' + i)).c_str(), 100 + i);
            menu.Add(At(i));
        }
    }
    HMENU Menu() override { return menu.Handle; }
};

enum class Kind { SubMenu, MenuBar, Popup };

std::unique_ptr<Container> Make(Kind kind) {
    switch (kind) {
    case Kind::SubMenu:
        return std::make_unique<SubMenuContainer>();
    case Kind::MenuBar:
        return std::make_unique<TopLevelContainer<TMainMenu>>();
    case Kind::Popup:
        return std::make_unique<TopLevelContainer<TPopupMenu>>();
    }
    return nullptr;
}

const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::SubMenu:
        return "submenu";
    case Kind::MenuBar:
        return "menu bar";
    case Kind::Popup:
        return "popup menu";
    }
    return "";
}

// The items that should have entries, in list order.
std::vector<TMenuItem*> Shown(Container& c, unsigned hidden) {
    std::vector<TMenuItem*> shown;
    for (int i = 0; i < kItems; ++i)
        if (!(hidden & (1u << i))) shown.push_back(c.At(i));
    return shown;
}

// Each entry carries its own item's caption, check mark and enabled state.
void ExpectEntriesMatchTheirItems(Container& c, const std::string& where) {
    HMENU menu = c.Menu();
    std::vector<TMenuItem*> entries = EntriesOf(menu);
    for (size_t i = 0; i < entries.size(); ++i) {
        TMenuItem* item = entries[i];
        menutest::Entry entry = EntryAt(menu, static_cast<int>(i));
        SCOPED_TRACE(where + ", entry " + std::to_string(i));
        EXPECT_EQ(entry.text, item->Caption);
        EXPECT_EQ((entry.state & MFS_CHECKED) != 0, item->Checked != 0);
        EXPECT_EQ((entry.state & MFS_GRAYED) != 0, item->Enabled == 0);
    }
}

}  // namespace

TEST(MenuHiddenEntries, SettersReachTheItemsOwnEntryInEveryOrder) {
    for (Kind kind : {Kind::SubMenu, Kind::MenuBar, Kind::Popup}) {
        for (unsigned hidden = 1; hidden < (1u << kItems); ++hidden) {
            std::array<int, kItems> order{0, 1, 2};
            do {
                std::string where = std::string(NameOf(kind)) + ", hidden mask " + std::to_string(hidden) + ", order " +
                                    std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
                SCOPED_TRACE(where);
                std::unique_ptr<Container> c = Make(kind);

                for (int i : order)
                    if (hidden & (1u << i)) c->At(i)->SetVisible(0);
                ASSERT_EQ(EntriesOf(c->Menu()), Shown(*c, hidden));

                // Every item changed, hidden or not, in the same order.
                for (int i : order) {
                    Item* item = c->At(i);
                    item->SetCaption(item->Caption + "'");
                    item->SetChecked(i % 2 == 0 ? 1 : 0);
                    item->SetEnabled(i == order[0] ? 0 : 1);
                }
                EXPECT_EQ(EntriesOf(c->Menu()), Shown(*c, hidden)) << "no entry was overwritten or lost";
                ExpectEntriesMatchTheirItems(*c, where + ", changed");

                // Shown again in the same order: back in list order, with
                // what was set while hidden.
                for (int i : order)
                    if (hidden & (1u << i)) c->At(i)->SetVisible(1);
                EXPECT_EQ(EntriesOf(c->Menu()), Shown(*c, 0));
                ExpectEntriesMatchTheirItems(*c, where + ", shown again");

                // And hiding any one of them now takes its own entry.
                for (int i : order) {
                    c->At(i)->SetVisible(0);
                    EXPECT_EQ(EntriesOf(c->Menu()), Shown(*c, 1u << i));
                    c->At(i)->SetVisible(1);
                }
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(MenuHiddenEntries, RadioCheckMarksTheItemsOwnEntry) {
    for (Kind kind : {Kind::SubMenu, Kind::MenuBar, Kind::Popup}) {
        SCOPED_TRACE(NameOf(kind));
        std::unique_ptr<Container> c = Make(kind);
        c->At(0)->SetVisible(0);
        c->At(1)->SetRadioCheck(1);
        HMENU menu = c->Menu();
        ASSERT_EQ(EntriesOf(menu), (std::vector<TMenuItem*>{c->At(1), c->At(2)}));
        EXPECT_NE(EntryAt(menu, 0).state & MFS_CHECKED, 0u);
        EXPECT_NE(EntryAt(menu, 0).type & MFT_RADIOCHECK, 0u);
        EXPECT_EQ(EntryAt(menu, 1).state & MFS_CHECKED, 0u);
        c->At(1)->SetRadioCheck(0);
        EXPECT_EQ(EntryAt(menu, 0).state & MFS_CHECKED, 0u);
    }
}

// An item inserted after a hidden sibling gets its entry after the shown
// siblings before it, not at its list position.
TEST(MenuHiddenEntries, InsertAfterAHiddenSiblingKeepsTheOrder) {
    for (Kind kind : {Kind::SubMenu, Kind::MenuBar, Kind::Popup}) {
        SCOPED_TRACE(NameOf(kind));
        Item inserted("X", 200);  // outlives the menu that shows it
        std::unique_ptr<Container> c = Make(kind);
        c->At(0)->SetVisible(0);
        if (kind == Kind::SubMenu) {
            static_cast<SubMenuContainer&>(*c).parent.Insert(2, &inserted);
        } else if (kind == Kind::MenuBar) {
            static_cast<TopLevelContainer<TMainMenu>&>(*c).menu.Insert(2, &inserted);
        } else {
            static_cast<TopLevelContainer<TPopupMenu>&>(*c).menu.Insert(2, &inserted);
        }
        EXPECT_EQ(EntriesOf(c->Menu()), (std::vector<TMenuItem*>{c->At(1), &inserted, c->At(2)}));
        c->At(0)->SetVisible(1);
        EXPECT_EQ(EntriesOf(c->Menu()), (std::vector<TMenuItem*>{c->At(0), c->At(1), &inserted, c->At(2)}));
    }
}
