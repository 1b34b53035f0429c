// TMenuItem: the record, the entry it describes, the child list with its
// numbering and how each operation reaches the Windows menu that shows the
// entries; the depth-first search and the refusal of loops in the tree.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "tests/menus/menu_support.h"

using namespace orvalis;
using menutest::CaptionsOf;
using menutest::EntriesOf;
using menutest::EntryAt;
using menutest::Item;

namespace {

// An item that already has children, so it has its submenu.
struct Parent : Item {
    Parent() : Item("Parent") {}
    std::vector<std::unique_ptr<Item>> owned;
    Item* Child(const char* caption, int command = 0) {
        owned.push_back(std::make_unique<Item>(caption, command));
        EXPECT_NE(Add(owned.back().get()), 0);
        return owned.back().get();
    }
};

std::vector<int> Indexes(TMenuItem& parent) {
    std::vector<int> indexes;
    for (int i = 0; i < parent.Count; ++i) indexes.push_back(parent.GetItems(i)->MenuIndex);
    return indexes;
}

std::vector<TMenuItem*> Children(TMenuItem& parent) {
    std::vector<TMenuItem*> children;
    for (int i = 0; i < parent.Count; ++i) children.push_back(parent.GetItems(i));
    return children;
}

}  // namespace

TEST(MenuItem, NewItemIsEnabledAndEmpty) {
    TMenuItem item;
    EXPECT_EQ(item.Parent, nullptr);
    EXPECT_EQ(item.Caption, "");
    EXPECT_EQ(item.Checked, 0);
    EXPECT_EQ(item.RadioCheck, 0);
    EXPECT_EQ(item.Enabled, 1);
    EXPECT_EQ(item.Visible, 0);
    EXPECT_EQ(item.MenuIndex, 0);
    EXPECT_EQ(item.Count, 0);
    EXPECT_EQ(item.OwnerMenu, nullptr);
    EXPECT_EQ(item.SubMenu, nullptr);
    EXPECT_EQ(item.Command, 0);
    EXPECT_EQ(item.OnClick, nullptr);
    EXPECT_EQ(item.GetItems(0), nullptr);
    EXPECT_EQ(item.GetItems(-1), nullptr);
    item.SetCount(5);
    EXPECT_EQ(item.GetCount(), 0) << "Count is read-only";
}

TEST(MenuItem, FieldsSitInRecordOrder) {
    TMenuItem item;
    auto at = [&](const void* field) { return static_cast<const char*>(field) - reinterpret_cast<const char*>(&item); };
    std::vector<ptrdiff_t> offsets = {
        at(&item.Parent),  at(&item.Caption),   at(&item.Checked), at(&item.RadioCheck), at(&item.Enabled),
        at(&item.Visible), at(&item.MenuIndex), at(&item.Count),   at(&item.Items),      at(&item.OwnerMenu),
        at(&item.SubMenu), at(&item.Command),   at(&item.OnClick),
    };
    for (size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i;
}

TEST(MenuItem, FillMenuItemInfoDescribesTheEntry) {
    HMENU sub = CreatePopupMenu();
    struct Case {
        const char* caption;
        int enabled;
        int checked;
        bool withSubMenu;
        UINT mask, type, state, id;
    } cases[] = {
        {"Open", 1, 0, false, MIIM_STATE | MIIM_TYPE | MIIM_DATA | MIIM_ID, MFT_STRING, 0, 42},
        {"-", 1, 0, false, 0x33, MFT_SEPARATOR, 0, 42},
        {"Off", 0, 0, false, 0x33, MFT_STRING, MFS_GRAYED, 42},
        {"On", 1, 1, false, 0x33, MFT_STRING, MFS_CHECKED, 42},
        {"Both", 0, 2, false, 0x33, MFT_STRING, MFS_GRAYED | MFS_CHECKED, 42},
        {"Two", 2, 0, false, 0x33, MFT_STRING, 0, 42},
        {"Sub", 1, 0, true, MIIM_STATE | MIIM_TYPE | MIIM_DATA | MIIM_SUBMENU, MFT_STRING, 0, static_cast<UINT>(-1)},
        {"", 1, 0, false, 0x33, MFT_STRING, 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Item item(c.caption, 42);
        item.Enabled = c.enabled;
        item.Checked = c.checked;
        if (c.withSubMenu) item.SubMenu = sub;
        MENUITEMINFOA info = item.FillMenuItemInfo();
        EXPECT_EQ(info.cbSize, sizeof(MENUITEMINFOA));
        EXPECT_EQ(info.fMask, c.mask);
        EXPECT_EQ(info.fType, c.type);
        EXPECT_EQ(info.fState, c.state);
        EXPECT_EQ(info.wID, c.id);
        EXPECT_EQ(info.hSubMenu, c.withSubMenu ? sub : nullptr);
        EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&item));
        EXPECT_EQ(std::string(info.dwTypeData, info.cch), c.caption);
        EXPECT_EQ(info.hbmpChecked, nullptr);
        EXPECT_EQ(info.hbmpUnchecked, nullptr);
        item.SubMenu = nullptr;  // the case's submenu is not the item's
    }
    DestroyMenu(sub);
}

TEST(MenuItem, AddAppendsChildAndEntry) {
    Parent parent;
    Item a("A", 1), b("B", 2), c("C", 3);
    EXPECT_NE(parent.Add(&a), 0);
    ASSERT_NE(parent.SubMenu, nullptr) << "the first child makes the submenu";
    EXPECT_TRUE(IsMenu(parent.SubMenu));
    EXPECT_NE(parent.Add(&b), 0);
    EXPECT_NE(parent.Add(&c), 0);

    EXPECT_EQ(parent.Count, 3);
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{&a, &b, &c}));
    EXPECT_EQ(Indexes(parent), (std::vector<int>{0, 1, 2}));
    for (TMenuItem* child : Children(parent)) EXPECT_EQ(child->Parent, &parent);
    EXPECT_EQ(EntriesOf(parent.SubMenu), (std::vector<TMenuItem*>{&a, &b, &c}));
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(GetMenuItemID(parent.SubMenu, 1), 2u);
    EXPECT_EQ(parent.IndexOf(&c), 2);

    // A child that is there already keeps its place, and nothing is added.
    EXPECT_EQ(parent.Add(&b), 1);
    EXPECT_EQ(parent.Count, 3);
    EXPECT_EQ(GetMenuItemCount(parent.SubMenu), 3);
}

TEST(MenuItem, StateSetBeforeAddingArrivesWithTheEntry) {
    Parent parent;
    Item item("Late", 5);
    item.SetChecked(1);
    item.SetEnabled(0);
    item.SetCaption("Later");
    EXPECT_EQ(item.Checked, 1);
    EXPECT_EQ(item.Enabled, 0);
    parent.Add(&item);
    menutest::Entry entry = EntryAt(parent.SubMenu, 0);
    EXPECT_EQ(entry.text, "Later");
    EXPECT_EQ(entry.state & (MFS_CHECKED | MFS_GRAYED), static_cast<UINT>(MFS_CHECKED | MFS_GRAYED));
    EXPECT_EQ(entry.id, 5u);
}

TEST(MenuItem, FirstChildMakesTheEntryOpenTheSubmenu) {
    Parent root;
    Item* middle = root.Child("Middle", 9);
    ASSERT_EQ(middle->SubMenu, nullptr);
    EXPECT_EQ(GetSubMenu(root.SubMenu, 0), nullptr);

    Item leaf("Leaf", 10);
    middle->Add(&leaf);
    ASSERT_NE(middle->SubMenu, nullptr);
    EXPECT_EQ(GetSubMenu(root.SubMenu, 0), middle->SubMenu);
    EXPECT_EQ(EntriesOf(middle->SubMenu), std::vector<TMenuItem*>{&leaf});
    EXPECT_EQ(EntryAt(root.SubMenu, 0).text, "Middle");
}

TEST(MenuItem, InsertShiftsAndRenumbers) {
    Parent parent;
    Item* a = parent.Child("A");
    Item* b = parent.Child("B");
    Item x("X"), y("Y");

    EXPECT_NE(parent.Insert(0, &x), 0);
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{&x, a, b}));
    EXPECT_EQ(Indexes(parent), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(x.Parent, &parent);
    EXPECT_EQ(EntriesOf(parent.SubMenu), (std::vector<TMenuItem*>{&x, a, b}));

    // Positions outside the list, the end included, change nothing.
    for (int index : {3, -1, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(parent.Insert(index, &y), 0);
        EXPECT_EQ(parent.Count, 3);
        EXPECT_EQ(GetMenuItemCount(parent.SubMenu), 3);
        EXPECT_EQ(y.Parent, nullptr);
    }
    EXPECT_EQ(parent.Insert(0, b), 2) << "a child already there keeps its place";
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{&x, a, b}));

    // Inserting into an empty item is refused too: Add appends.
    Item empty("Empty");
    EXPECT_EQ(empty.Insert(0, &y), 0);
    EXPECT_EQ(empty.Count, 0);
    EXPECT_EQ(empty.SubMenu, nullptr);
}

TEST(MenuItem, RemoveRenumbersButLeavesTheEntry) {
    Parent parent;
    Item* a = parent.Child("A");
    Item* b = parent.Child("B");
    Item* c = parent.Child("C");

    EXPECT_EQ(parent.Remove(a), 0);
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{b, c}));
    EXPECT_EQ(Indexes(parent), (std::vector<int>{0, 1}));
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(a->Parent, &parent) << "the removed child's fields stay";
    EXPECT_EQ(parent.Remove(a), -1);
    EXPECT_EQ(parent.IndexOf(a), -1);

    // Hidden first, the entry goes too, and list and menu stay in step.
    Parent other;
    Item* d = other.Child("D");
    Item* e = other.Child("E");
    d->SetVisible(0);
    other.Remove(d);
    EXPECT_EQ(CaptionsOf(other.SubMenu), std::vector<std::string>{"E"});
    EXPECT_EQ(e->MenuIndex, 0);
}

TEST(MenuItem, VisibleRemovesAndRestoresTheEntryOnce) {
    Parent parent;
    Item* a = parent.Child("A");
    parent.Child("B");
    Item* c = parent.Child("C");

    c->SetVisible(0);
    EXPECT_EQ(c->Visible, 0);
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B"}));
    // Hiding again must not take away a sibling's entry.
    a->SetVisible(0);
    a->SetVisible(0);
    EXPECT_EQ(CaptionsOf(parent.SubMenu), std::vector<std::string>{"B"});

    a->SetVisible(1);
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B"}));
    c->SetVisible(1);
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B", "C"}));
    // Showing what is shown adds no second entry.
    c->SetVisible(1);
    a->SetVisible(5);
    EXPECT_EQ(CaptionsOf(parent.SubMenu), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(EntriesOf(parent.SubMenu)[2], c);
}

TEST(MenuItem, CaptionReappliesTheWholeEntry) {
    Parent parent;
    parent.Child("A");
    Item* item = parent.Child("Open", 7);

    item->SetCaption("-");
    EXPECT_EQ(item->GetCaption(), "-");
    EXPECT_NE(EntryAt(parent.SubMenu, 1).type & MFT_SEPARATOR, 0u);

    item->Checked = 1;  // a field written directly reaches the menu with the next caption
    item->SetCaption("Close");
    menutest::Entry entry = EntryAt(parent.SubMenu, 1);
    EXPECT_EQ(entry.type & MFT_SEPARATOR, 0u);
    EXPECT_EQ(entry.text, "Close");
    EXPECT_NE(entry.state & MFS_CHECKED, 0u);
    EXPECT_EQ(entry.id, 7u);
    EXPECT_EQ(EntryAt(parent.SubMenu, 0).text, "A");
}

TEST(MenuItem, CheckedFollowsItsTable) {
    struct Case {
        int value;
        bool marked;
    } cases[] = {{1, true}, {0, false}, {2, false}, {7, true}, {-3, true}, {0, false}};
    Parent parent;
    parent.Child("A");
    Item* item = parent.Child("B", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        item->SetChecked(c.value);
        EXPECT_EQ(item->GetChecked(), c.value);
        EXPECT_EQ((GetMenuState(parent.SubMenu, 1, MF_BYPOSITION) & MF_CHECKED) != 0, c.marked);
        EXPECT_EQ(GetMenuState(parent.SubMenu, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
    }
}

TEST(MenuItem, CheckingAnEntryThatOpensASubmenu) {
    Parent root;
    root.Child("First");
    Item* branch = root.Child("Branch");
    Item leaf("Leaf");
    branch->Add(&leaf);
    branch->SetChecked(1);
    EXPECT_NE(GetMenuState(root.SubMenu, 1, MF_BYPOSITION) & MF_CHECKED, 0u);
    branch->SetChecked(0);
    EXPECT_EQ(GetMenuState(root.SubMenu, 1, MF_BYPOSITION) & MF_CHECKED, 0u);
}

TEST(MenuItem, RadioCheckMarksOneEntryOfTheWholeSubmenu) {
    Parent parent;
    Item* a = parent.Child("A");
    Item* b = parent.Child("B");
    Item* c = parent.Child("C");
    a->SetChecked(1);
    c->SetRadioCheck(1);

    b->SetRadioCheck(1);
    EXPECT_EQ(b->RadioCheck, 1);
    menutest::Entry marked = EntryAt(parent.SubMenu, 1);
    EXPECT_NE(marked.state & MFS_CHECKED, 0u);
    EXPECT_NE(marked.type & MFT_RADIOCHECK, 0u);
    EXPECT_EQ(EntryAt(parent.SubMenu, 0).state & MFS_CHECKED, 0u);
    EXPECT_EQ(EntryAt(parent.SubMenu, 2).state & MFS_CHECKED, 0u);
    EXPECT_EQ(a->Checked, 1) << "the siblings' fields keep their values";
    EXPECT_EQ(c->RadioCheck, 1);

    // 0 takes this entry's mark away and marks no other.
    b->SetRadioCheck(0);
    EXPECT_EQ(b->RadioCheck, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EntryAt(parent.SubMenu, i).state & MFS_CHECKED, 0u) << i;
}

TEST(MenuItem, EnabledGraysByCommand) {
    struct Case {
        int value;
        bool grayed;
    } cases[] = {{0, true}, {1, false}, {0, true}, {2, false}, {0, true}, {9, false}};
    Parent parent;
    Item* item = parent.Child("A", 31);
    Item* branch = parent.Child("B");
    Item leaf("Leaf", 32);
    branch->Add(&leaf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        item->SetEnabled(c.value);
        branch->SetEnabled(c.value);
        EXPECT_EQ(item->GetEnabled(), c.value);
        EXPECT_EQ((EntryAt(parent.SubMenu, 0).state & MFS_GRAYED) == MFS_GRAYED, c.grayed);
        EXPECT_EQ((EntryAt(parent.SubMenu, 1).state & MFS_GRAYED) == MFS_GRAYED, c.grayed);
    }
}

TEST(MenuItem, ItemsStoreReplacesOnlyTheReference) {
    Parent parent;
    Item* a = parent.Child("A");
    Item* b = parent.Child("B");
    Item x("X");
    EXPECT_EQ(parent.SetItems(1, &x), &x);
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{a, &x}));
    EXPECT_EQ(x.Parent, nullptr);
    EXPECT_EQ(x.MenuIndex, 0);
    EXPECT_EQ(EntriesOf(parent.SubMenu), (std::vector<TMenuItem*>{a, b}));
    EXPECT_EQ(parent.IndexOf(b), -1);
    EXPECT_EQ(parent.IndexOf(&x), 1);

    for (int index : {-1, 2}) EXPECT_EQ(parent.SetItems(index, b), nullptr) << index;
    EXPECT_EQ(parent.SetItems(0, nullptr), nullptr);
    EXPECT_EQ(Children(parent), (std::vector<TMenuItem*>{a, &x}));

    // A reference stored twice is found at its first place; removing that
    // one leaves the other.
    parent.SetItems(0, &x);
    EXPECT_EQ(parent.IndexOf(&x), 0);
    EXPECT_EQ(parent.Remove(&x), 0);
    EXPECT_EQ(parent.IndexOf(&x), 0);
    EXPECT_EQ(parent.Count, 1);
}

TEST(MenuItem, FindItemSearchesDepthFirstInListOrder) {
    // root
    //   A (1)          A1 (5)  A2 (6) -> A2a (7)
    //   B (5)
    //   C (7)          C1 (8)
    //   D (never set)
    Item root("root", 1), a("A", 1), a1("A1", 5), a2("A2", 6), a2a("A2a", 7), b("B", 5), c("C", 7), c1("C1", 8), d("D");
    root.Add(&a);
    root.Add(&b);
    root.Add(&c);
    root.Add(&d);
    a.Add(&a1);
    a.Add(&a2);
    a2.Add(&a2a);
    c.Add(&c1);
    struct Case {
        int command;
        TMenuItem* found;
    } cases[] = {
        {1, &a},                   // the item searched is not compared itself
        {5, &a1},                  // a child's subtree before the later siblings
        {6, &a2},      {7, &a2a},  // grandchildren too, before a later sibling
        {8, &c1},      {0, &d},    // the first item whose Command was never set
        {99, nullptr}, {-1, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root.FindItem(c.command), c.found) << c.command;
    EXPECT_EQ(a2a.FindItem(7), nullptr) << "an item without children finds nothing";
}

TEST(MenuItem, AddingAnItemToItsOwnSubtreeIsRefused) {
    Item root("root"), child("child"), grandchild("grandchild", 4), other("other", 5);
    EXPECT_EQ(root.Add(&root), -1) << "itself";
    EXPECT_EQ(root.Count, 0);
    EXPECT_EQ(root.SubMenu, nullptr);

    root.Add(&child);
    child.Add(&grandchild);
    child.Add(&other);
    struct Case {
        TMenuItem* owner;
        TMenuItem* added;
    } cases[] = {{&child, &root}, {&grandchild, &root}, {&grandchild, &child}, {&grandchild, &grandchild}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added->Caption + " into " + c.owner->Caption);
        int before = c.owner->Count;
        EXPECT_EQ(c.owner->Add(c.added), -1);
        if (before > 0) {
            EXPECT_EQ(c.owner->Insert(0, c.added), -1);
        }
        EXPECT_EQ(c.owner->Count, before);
    }
    // Storing through Items is refused the same way.
    EXPECT_EQ(child.SetItems(1, &root), nullptr);
    EXPECT_EQ(child.SetItems(0, &child), nullptr);
    EXPECT_EQ(child.GetItems(1), &other);
    EXPECT_EQ(root.Add(nullptr), -1);

    // The tree is intact: searches and setters end.
    EXPECT_EQ(root.FindItem(5), &other);
    EXPECT_EQ(root.FindItem(1234), nullptr);
    EXPECT_EQ(child.Parent, &root);
    EXPECT_EQ(root.Parent, nullptr);
    child.SetRadioCheck(1);
    grandchild.SetCaption("renamed");
    EXPECT_EQ(EntryAt(child.SubMenu, 0).text, "renamed");

    // An item may sit in two unrelated lists; that is no loop.
    Item elsewhere("elsewhere");
    EXPECT_NE(elsewhere.Add(&grandchild), -1);
    EXPECT_EQ(elsewhere.FindItem(4), &grandchild);
}

TEST(MenuItem, DestroyingAnItemDestroysItsSubmenuOnly) {
    Item leaf("Leaf");
    HMENU sub;
    {
        Item branch("Branch");
        branch.Add(&leaf);
        sub = branch.SubMenu;
        ASSERT_TRUE(IsMenu(sub));
    }
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_EQ(leaf.Caption, "Leaf") << "children are the program's";
}
