// TMainMenu: a menu bar. Owns a Windows menu made with CreateMenu, shows it
// in the window it is attached to and mirrors its list of top-level items
// into it; every top-level item opens a drop-down submenu.
#pragma once

#include "winapi.h"

#include "menus/menu_item.h"

namespace orvalis {

struct TMainMenu {
    // Fields, in record order.
    HWND Window;          // window whose menu bar shows the menu; 0: not attached
    int Count;            // number of top-level items
    TMenuItemList Items;  // the top-level items in order; the items are not owned
    HMENU Handle;         // owned menu bar

    TMainMenu();
    // Destroys Handle (with the submenus inside it); the items stay.
    ~TMainMenu();
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    HWND GetWindow();
    // Stores the window and puts the menu bar into it (DrawMenuBar, SetMenu).
    void SetWindow(HWND Value);
    int GetCount();
    void SetCount(int Value);  // read-only

    // As for a menu item (TMenuItem); each change redraws the bar of an
    // attached window. Add returns the item's position when it is in the
    // list already, -1 for a null item, else the result of InsertMenuItemA.
    TMenuItem* GetItems(int Index);
    TMenuItem* SetItems(int Index, TMenuItem* Value);
    int IndexOf(TMenuItem* Item);
    int Add(TMenuItem* Item);
    int Insert(int Index, TMenuItem* Item);
    int Remove(TMenuItem* Item);
    // The first item, top-level items included, whose Command equals the
    // identifier: each top-level item, then its subtree, in list order.
    TMenuItem* FindItem(int Identifier);
};

}  // namespace orvalis
