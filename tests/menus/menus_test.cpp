// TMainMenu and TPopupMenu: the menus they own and their lists of top-level
// items mirrored into those menus.
#include <gtest/gtest.h>

#include <vector>

#include "tests/menus/menu_support.h"

using namespace orvalis;
using menutest::CaptionsOf;
using menutest::EntriesOf;
using menutest::EntryAt;
using menutest::Item;

namespace {

template <class Menu>
std::vector<int> Indexes(Menu& menu) {
    std::vector<int> indexes;
    for (int i = 0; i < menu.Count; ++i) indexes.push_back(menu.GetItems(i)->MenuIndex);
    return indexes;
}

template <class Menu>
std::vector<TMenuItem*> ItemsOf(Menu& menu) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < menu.Count; ++i) items.push_back(menu.GetItems(i));
    return items;
}

}  // namespace

TEST(Menus, ConstructionMakesTheMenusAndDestructionDestroysThem) {
    HMENU bar, popup;
    {
        TMainMenu main;
        TPopupMenu context;
        bar = main.Handle;
        popup = context.Handle;
        EXPECT_TRUE(IsMenu(bar));
        EXPECT_TRUE(IsMenu(popup));
        EXPECT_EQ(main.Window, nullptr);
        EXPECT_EQ(context.Window, nullptr);
        EXPECT_EQ(main.Count, 0);
        EXPECT_EQ(context.Count, 0);
        EXPECT_EQ(GetMenuItemCount(bar), 0);
        EXPECT_EQ(main.GetItems(0), nullptr);
        main.SetCount(3);
        context.SetCount(3);
        EXPECT_EQ(main.GetCount(), 0);
        EXPECT_EQ(context.GetCount(), 0);
    }
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(popup));
}

TEST(Menus, FieldsSitInRecordOrder) {
    TMainMenu main;
    TPopupMenu popup;
    auto mainAt = [&](const void* f) { return static_cast<const char*>(f) - reinterpret_cast<const char*>(&main); };
    auto popupAt = [&](const void* f) { return static_cast<const char*>(f) - reinterpret_cast<const char*>(&popup); };
    EXPECT_LT(mainAt(&main.Window), mainAt(&main.Count));
    EXPECT_LT(mainAt(&main.Count), mainAt(&main.Items));
    EXPECT_LT(mainAt(&main.Items), mainAt(&main.Handle));
    EXPECT_LT(popupAt(&popup.Count), popupAt(&popup.Items));
    EXPECT_LT(popupAt(&popup.Items), popupAt(&popup.Handle));
    EXPECT_LT(popupAt(&popup.Handle), popupAt(&popup.Window));
}

TEST(Menus, MenuBarItemsAlwaysOpenADropDown) {
    TMainMenu main;
    Item file("&File", 11), edit("&Edit", 12);
    EXPECT_NE(main.Add(&file), 0);
    EXPECT_NE(main.Add(&edit), 0);
    ASSERT_NE(file.SubMenu, nullptr);
    EXPECT_TRUE(IsMenu(file.SubMenu));
    EXPECT_EQ(GetSubMenu(main.Handle, 0), file.SubMenu);
    EXPECT_EQ(GetSubMenu(main.Handle, 1), edit.SubMenu);
    EXPECT_EQ(GetMenuItemCount(file.SubMenu), 0) << "an empty drop-down until children come";
    EXPECT_EQ(file.OwnerMenu, main.Handle);
    EXPECT_EQ(file.Parent, nullptr);
    EXPECT_EQ(Indexes(main), (std::vector<int>{0, 1}));
    EXPECT_EQ(main.Add(&edit), 1);
    EXPECT_EQ(main.Count, 2);

    // A child fills the drop-down; the bar stays as it was.
    Item open("&Open", 21);
    file.Add(&open);
    EXPECT_EQ(EntriesOf(file.SubMenu), std::vector<TMenuItem*>{&open});
    EXPECT_EQ(GetSubMenu(main.Handle, 0), file.SubMenu);
    EXPECT_EQ(CaptionsOf(main.Handle), (std::vector<std::string>{"&File", "&Edit"}));
}

TEST(Menus, PopupItemsArePlainCommandEntries) {
    TPopupMenu popup;
    Item a("A", 1), b("B", 2);
    popup.Add(&a);
    popup.Add(&b);
    EXPECT_EQ(a.SubMenu, nullptr);
    EXPECT_EQ(a.OwnerMenu, popup.Handle);
    EXPECT_EQ(GetMenuItemID(popup.Handle, 0), 1u);
    EXPECT_EQ(GetMenuItemID(popup.Handle, 1), 2u);

    // A top-level item that gets children opens them at once.
    Item sub("Sub");
    b.Add(&sub);
    EXPECT_EQ(GetSubMenu(popup.Handle, 1), b.SubMenu);
    EXPECT_EQ(EntryAt(popup.Handle, 1).text, "B");
}

TEST(Menus, InsertAndRemoveKeepTheNumbering) {
    TPopupMenu popup;
    Item a("A"), b("B"), c("C"), x("X"), y("Y");
    popup.Add(&a);
    popup.Add(&b);
    popup.Add(&c);
    EXPECT_NE(popup.Insert(1, &x), 0);
    EXPECT_EQ(ItemsOf(popup), (std::vector<TMenuItem*>{&a, &x, &b, &c}));
    EXPECT_EQ(Indexes(popup), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(CaptionsOf(popup.Handle), (std::vector<std::string>{"A", "X", "B", "C"}));
    EXPECT_EQ(x.OwnerMenu, popup.Handle);

    for (int index : {4, -1}) EXPECT_EQ(popup.Insert(index, &y), 0) << index;
    EXPECT_EQ(popup.Insert(0, &c), 3);
    EXPECT_EQ(popup.Count, 4);

    EXPECT_EQ(popup.Remove(&x), 1);
    EXPECT_EQ(ItemsOf(popup), (std::vector<TMenuItem*>{&a, &b, &c}));
    EXPECT_EQ(Indexes(popup), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(GetMenuItemCount(popup.Handle), 4) << "the entry stays in the Windows menu";
    EXPECT_EQ(popup.Remove(&x), -1);

    TMainMenu main;
    Item file("File"), view("View"), help("Help");
    main.Add(&file);
    main.Add(&help);
    EXPECT_NE(main.Insert(1, &view), 0);
    ASSERT_NE(view.SubMenu, nullptr) << "an inserted bar item opens a drop-down too";
    EXPECT_EQ(CaptionsOf(main.Handle), (std::vector<std::string>{"File", "View", "Help"}));
    EXPECT_EQ(GetSubMenu(main.Handle, 1), view.SubMenu);
    EXPECT_EQ(Indexes(main), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(main.Remove(&file), 0);
    EXPECT_EQ(Indexes(main), (std::vector<int>{0, 1}));
}

TEST(Menus, ItemsStoreAndNullItems) {
    TPopupMenu popup;
    Item a("A"), b("B");
    popup.Add(&a);
    EXPECT_EQ(popup.SetItems(0, &b), &b);
    EXPECT_EQ(popup.GetItems(0), &b);
    EXPECT_EQ(popup.IndexOf(&a), -1);
    EXPECT_EQ(EntriesOf(popup.Handle), std::vector<TMenuItem*>{&a});
    EXPECT_EQ(popup.SetItems(1, &a), nullptr);
    EXPECT_EQ(popup.SetItems(-1, &a), nullptr);
    EXPECT_EQ(popup.Add(nullptr), -1);
    EXPECT_EQ(popup.Count, 1);
}

TEST(Menus, FindItemIncludesTheTopLevelItems) {
    TPopupMenu popup;
    Item a("A", 3), a1("A1", 7), b("B", 7), c("C");
    popup.Add(&a);
    popup.Add(&b);
    popup.Add(&c);
    a.Add(&a1);
    EXPECT_EQ(popup.FindItem(7), &a1) << "the first item's subtree before the second item";
    EXPECT_EQ(popup.FindItem(3), &a);
    EXPECT_EQ(popup.FindItem(0), &c);
    EXPECT_EQ(popup.FindItem(55), nullptr);

    TMainMenu main;
    Item file("File", 1), open("Open", 2), edit("Edit", 3), copy("Copy", 2);
    main.Add(&file);
    main.Add(&edit);
    file.Add(&open);
    edit.Add(&copy);
    EXPECT_EQ(main.FindItem(2), &open);
    EXPECT_EQ(main.FindItem(3), &edit) << "bar items are compared too";
}

TEST(Menus, TopLevelItemsMarkAndGrayTheirOwnEntries) {
    TPopupMenu popup;
    Item a("A", 1), b("B", 2), c("C", 3);
    popup.Add(&a);
    popup.Add(&b);
    popup.Add(&c);

    a.SetChecked(1);
    EXPECT_NE(EntryAt(popup.Handle, 0).state & MFS_CHECKED, 0u) << "a popup's own entry takes the mark";
    c.SetRadioCheck(1);
    menutest::Entry marked = EntryAt(popup.Handle, 2);
    EXPECT_NE(marked.state & MFS_CHECKED, 0u);
    EXPECT_NE(marked.type & MFT_RADIOCHECK, 0u);
    EXPECT_EQ(EntryAt(popup.Handle, 0).state & MFS_CHECKED, 0u) << "the radio group is the whole popup menu";
    EXPECT_EQ(a.Checked, 1);
    b.SetEnabled(0);
    EXPECT_EQ(EntryAt(popup.Handle, 1).state & MFS_GRAYED, static_cast<UINT>(MFS_GRAYED));

    // On a menu bar, whose items all open drop-downs, by position too.
    TMainMenu main;
    Item file("File"), edit("Edit");
    main.Add(&file);
    main.Add(&edit);
    edit.SetEnabled(0);
    EXPECT_EQ(EntryAt(main.Handle, 1).state & MFS_GRAYED, static_cast<UINT>(MFS_GRAYED));
    EXPECT_EQ(EntryAt(main.Handle, 0).state & MFS_GRAYED, 0u);
    edit.SetEnabled(1);
    EXPECT_EQ(EntryAt(main.Handle, 1).state & MFS_GRAYED, 0u);
}
