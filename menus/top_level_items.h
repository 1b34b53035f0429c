// What a menu bar and a popup menu do alike with their list of top-level
// items: add, insert, remove, look up and search. The two records differ in
// field order and in a few steps (a menu bar gives every item a submenu and
// redraws itself), so they share these operations instead of a base record.
#pragma once

#include "winapi.h"

#include "menus/menu_item.h"

namespace orvalis::toplevel {

// The parts of a menu record these operations work on.
struct MenuParts {
    TMenuItemList& Items;
    int& Count;
    HMENU Handle;
    bool IsMenuBar;  // every item gets a submenu
    HWND Window;     // a menu bar's window, redrawn after changes; 0: none
};

TMenuItem* GetItem(const MenuParts& Menu, int Index);
TMenuItem* SetItem(const MenuParts& Menu, int Index, TMenuItem* Item);
int Add(const MenuParts& Menu, TMenuItem* Item);
int Insert(const MenuParts& Menu, int Index, TMenuItem* Item);
int Remove(const MenuParts& Menu, TMenuItem* Item);
TMenuItem* FindItem(const MenuParts& Menu, int Identifier);

}  // namespace orvalis::toplevel
