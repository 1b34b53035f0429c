// Menu records: the HMENU handle table and the items of each menu. The
// menu functions (menu.cpp), the window menu (system_menu.cpp) and the
// non-client code reach menus through here.
//
// Handles are table entries with a generation, like window handles, so a
// destroyed menu's handle finds no record and never touches freed memory.
// Menus belong to the GUI thread; the table is not shared across threads.
#pragma once

#include "winapi/user.h"

#include <string>
#include <vector>

namespace orvx::user {

struct MenuItem {
    UINT type = 0;          // MF_SEPARATOR, MF_POPUP, MF_OWNERDRAW, MF_BITMAP, breaks
    UINT state = 0;         // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
    UINT_PTR id = 0;        // the command; for a popup item its submenu's handle
    HMENU submenu = nullptr;
    std::string text;
};

struct Menu {
    HMENU handle = nullptr;
    bool popup = false;     // CreatePopupMenu (and window menus) rather than a bar
    HWND window = nullptr;  // the window whose window menu this is, if any
    std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU handle);          // live record or null (no error set)
Menu* CheckMenu(HMENU handle);         // live record, or null with 1401 set
Menu* NewMenu(bool popup);
void DestroyMenuTree(Menu* m);         // the menu and, recursively, its submenus

// Finds an item by command (searching submenus) or by position; sets
// *owner to the menu that holds it and *index to its position there.
bool LocateItem(Menu* m, UINT item, UINT flags, Menu** owner, size_t* index);

// The window's menu bar and window menu when the window goes away.
void DestroyWindowMenus(HWND hwnd, HMENU bar);
// The height the menu bar of a top-level window takes from its client area.
int MenuBarHeight(HMENU bar);

}  // namespace orvx::user
