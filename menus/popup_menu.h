// TPopupMenu: a context menu. Owns a Windows menu made with CreatePopupMenu
// and opens it at a screen position on behalf of its owner window, which
// receives the WM_COMMAND of the chosen entry.
#pragma once

#include "winapi.h"

#include "menus/menu_item.h"

namespace orvalis {

struct TPopupMenu {
    // Fields, in record order (Window comes last).
    int Count;            // number of top-level items
    TMenuItemList Items;  // the top-level items in order; the items are not owned
    HMENU Handle;         // owned popup menu
    HWND Window;          // owner: gets the chosen entry's WM_COMMAND; written by the owner

    TPopupMenu();
    // Destroys Handle (with the submenus inside it); the items stay.
    ~TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    int GetCount();
    void SetCount(int Value);  // read-only

    // As for a menu item (TMenuItem). Add returns the item's position when
    // it is in the list already, -1 for a null item, else the result of
    // InsertMenuItemA.
    TMenuItem* GetItems(int Index);
    TMenuItem* SetItems(int Index, TMenuItem* Value);
    int IndexOf(TMenuItem* Item);
    int Add(TMenuItem* Item);
    int Insert(int Index, TMenuItem* Item);
    int Remove(TMenuItem* Item);
    // The first item, top-level items included, whose Command equals the
    // identifier: each top-level item, then its subtree, in list order.
    TMenuItem* FindItem(int Identifier);

    // Opens the menu with its top-left corner at the screen point and
    // returns when it closes (TrackPopupMenuEx); without a Window nothing
    // happens.
    void Popup(int X, int Y);
};

}  // namespace orvalis
