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
    TMenuItemList& Items;  // the menu's top-level items
    int& Count;            // the menu's item count, kept in step
    HMENU Handle;          // the Windows menu
    bool IsMenuBar;        // every item gets a submenu
    HWND Window;           // a menu bar's window, redrawn after changes; 0: none
};

TMenuItem* GetItem(const MenuParts& Menu, int Index);                   // Items get
TMenuItem* SetItem(const MenuParts& Menu, int Index, TMenuItem* Item);  // Items set
int Add(const MenuParts& Menu, TMenuItem* Item);                        // appends; -1 when refused
int Insert(const MenuParts& Menu, int Index, TMenuItem* Item);          // inserts; -1 when refused
int Remove(const MenuParts& Menu, TMenuItem* Item);                     // removes; its old index or -1
TMenuItem* FindItem(const MenuParts& Menu, int Identifier);             // depth first, in list order

}  // namespace orvalis::toplevel
