// TMenuItem: one entry of a menu bar, a popup menu or a submenu. Items form
// a tree (each item's children make its drop-down submenu); the records keep
// the tree and the state, and every change is mirrored into the Windows
// menu that shows the entry at once.
//
// The item tree is the program's: items are never destroyed by the lists
// that hold them. An item is never added to its own subtree (itself, its
// parent, its grandparent ...): such an Add, Insert or Items store is
// refused, so walking the tree always ends.
#pragma once

#include <string>

#include "winapi.h"

#include "menus/menu_item_list.h"

namespace orvalis {

using String = std::string;

struct TMenuItem {
    // Fields, in record order.
    TMenuItem* Parent;                   // borrowed; the item whose submenu holds this one, null at the top
    String Caption;                      // exactly "-" shows a separator
    int Checked;                         // check mark
    int RadioCheck;                      // last value given to the radio setter
    int Enabled;                         // 1 after construction
    int Visible;                         // last value given to the visibility setter
    int MenuIndex;                       // position in the parent's (or the menu's) list and Windows menu
    int Count;                           // number of children
    TMenuItemList Items;                 // the children in order; the items are not owned
    HMENU OwnerMenu;                     // for a top-level item: the menu bar's or popup menu's handle
    HMENU SubMenu;                       // owned drop-down menu, made with the first child
    int Command;                         // identifier reported by WM_COMMAND; set by the program
    void (*OnClick)(TMenuItem* Sender);  // called when the item's command arrives

    TMenuItem();
    // Destroys SubMenu; the children are not destroyed.
    ~TMenuItem();
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    TMenuItem* GetParent();
    void SetParent(TMenuItem* Value);
    int GetMenuIndex();
    void SetMenuIndex(int Value);
    String GetCaption();
    // Re-applies the whole entry (SetMenuItemInfoA) in the containing menu.
    // Like every setter below, it redraws a menu bar whose own entry it
    // changed.
    void SetCaption(String Value);
    int GetChecked();
    // CheckMenuItem in the containing menu: 0 unchecked, 2 leaves the entry
    // unchecked too, any other value checks it.
    void SetChecked(int Value);
    int GetRadioCheck();
    // Non-zero: CheckMenuRadioItem makes this entry the one marked radio
    // item of its whole menu (the siblings' Checked fields stay). 0 clears
    // this entry's mark.
    void SetRadioCheck(int Value);
    int GetEnabled();
    // EnableMenuItem in the containing menu: 0 grays the entry, any other
    // value enables it.
    void SetEnabled(int Value);
    int GetVisible();
    // 0 removes the entry from the containing menu, non-zero inserts it
    // after the entries of the siblings before it; either only when the
    // entry is not already so.
    void SetVisible(int Value);
    int GetCount();
    void SetCount(int Value);  // read-only

    // The child at Index, or null outside 0 .. Count - 1.
    TMenuItem* GetItems(int Index);
    // Replaces the reference at Index (the Windows menu and the fields of
    // both items stay) and returns it; outside the list, or when the new
    // item would hold this one in its subtree, nothing happens and 0 is
    // returned.
    TMenuItem* SetItems(int Index, TMenuItem* Value);
    // First position of the child, or -1.
    int IndexOf(TMenuItem* Child);
    // Appends the child and its entry. Returns the child's position when it
    // is a child already, -1 when it is refused (null, or an item whose
    // subtree holds this one), else the result of InsertMenuItemA.
    int Add(TMenuItem* Child);
    // Inserts the child at Index (0 .. Count - 1) and renumbers; its entry
    // goes after the entries of the children before it. Returns the
    // position of a child that is already there, 0 for an Index outside the
    // list, -1 when refused as for Add, else the result of InsertMenuItemA.
    int Insert(int Index, TMenuItem* Child);
    // Takes the child out of the list and renumbers the rest; its Windows
    // entry and its fields stay. Returns its old position, or -1.
    int Remove(TMenuItem* Child);
    // The first descendant whose Command equals the identifier, depth first
    // in list order (a child before its own children), or null. This item
    // itself is not compared.
    TMenuItem* FindItem(int Identifier);

    // The entry that every operation inserts or updates. Its text points
    // into Caption, so it is valid until Caption changes.
    MENUITEMINFOA FillMenuItemInfo();
    // The menu that shows this item's entry: the parent's SubMenu, else
    // OwnerMenu.
    HMENU ContainingMenu();
    // Whether Item is this item or one of its descendants.
    bool HoldsInSubtree(TMenuItem* Item);
    // The position of this item's own entry (the one carrying its address)
    // in the containing menu, or -1 while it has none (hidden). Setters
    // address the entry through it, since MenuIndex counts hidden siblings
    // too.
    int EntryPosition();
    // A top-level item's list in the menu bar or popup menu that holds it,
    // given by that menu's Add and Insert: showing the item again puts its
    // entry after the entries of the items before it in that list.
    void SetTopLevelList(TMenuItemList* List);

  private:
    void EnsureSubMenu();
    void RedrawMenuBar();
    void Renumber(int From);
    TMenuItemList* SiblingList();

    TMenuItemList* topLevelList_ = nullptr;
};

// Where the entry of the item at Position of List goes in Menu: after the
// entries that the items before it have there.
int EntryPlace(const TMenuItemList& List, int Position, HMENU Menu);

// Whether Item may join a list without making the tree loop: Item must not
// be Owner, nor hold Owner in its subtree. A null Owner (a menu) accepts
// every item.
bool MayHoldItem(TMenuItem* Owner, TMenuItem* Item);

}  // namespace orvalis
