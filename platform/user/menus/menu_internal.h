// Menu records: the HMENU handle table and the items of each menu, plus the
// pieces the menu files share: item layout, item painting, the menu bar's
// place in a window's frame and the menu loop.
//
//   menu.cpp          the handle table; creating, destroying, the MF_* item calls
//   menu_items.cpp    MENUITEMINFOA items, radio checks, default items, ModifyMenuA
//   menu_layout.cpp   measuring items: drop-down columns and menu-bar rows
//   menu_paint.cpp    drawing items (bar and drop-down), checks, arrows, separators
//   menu_bar.cpp      the menu bar in the frame: SetMenu, GetMenuItemRect, hit tests
//   menu_window.cpp   the "#32768" drop-down windows and their placement
//   menu_loop.cpp     the menu loop: TrackPopupMenuEx, the bar's loop, keys and mouse
//   system_menu.cpp   the window menu
//
// Handles are table entries with a generation, like window handles, so a
// destroyed menu's handle finds no record and never touches freed memory.
// Menus belong to the GUI thread; the table is not shared across threads.
#pragma once

#include "winapi/gdi.h"
#include "winapi/user.h"

#include <string>
#include <vector>

namespace orvx::user {
struct Window;
}

namespace orvx::user::menus {

struct MenuItem {
    UINT type = 0;   // MFT_* flags (MFT_STRING is 0); a submenu is not a type here
    UINT state = 0;  // MFS_* flags
    UINT id = 0;     // the command
    HMENU submenu = nullptr;
    HBITMAP checked = nullptr;  // MIIM_CHECKMARKS; null = the standard mark
    HBITMAP unchecked = nullptr;
    HBITMAP bitmap = nullptr;  // MIIM_BITMAP or an MFT_BITMAP item's picture
    ULONG_PTR data = 0;        // MIIM_DATA; an owner-drawn item's value from AppendMenuA
    bool hasText = false;      // a string was given (it may be empty)
    std::string text;
    // Where the item lies: for a bar relative to the bar's top-left corner,
    // for a drop-down relative to its window. Filled by the layout.
    RECT rect{};
};

struct Menu {
    HMENU handle = nullptr;
    bool popup = false;     // CreatePopupMenu (and window menus) rather than a bar
    HWND window = nullptr;  // the window whose window menu this is, if any
    std::vector<MenuItem> items;
    // Drop-down layout: its size and the columns inside it.
    bool measured = false;
    int width = 0, height = 0;
    int textColumn = 0;  // where the text starts in a column (after the check marks)
    int tabColumn = 0;   // width of the text before a tab, widest in the menu
    int tabWidth = 0;    // width of the text after a tab, widest in the menu
    // Bar layout: the width it was laid out for and the height it took.
    int barWidth = -1, barHeight = 0;
};

Menu* FindMenu(HMENU handle);   // live record or null (no error set)
Menu* CheckMenu(HMENU handle);  // live record, or null with 1401 set
Menu* NewMenu(bool popup);
void DestroyMenuTree(Menu* m);  // the menu and every menu below it, at any depth
void MenuChanged(Menu* m);      // its layout is out of date
// True when `inner` is `outer` or lies somewhere below it.
bool MenuContains(HMENU outer, HMENU inner);

// Finds an item by command (searching submenus) or by position; sets
// *owner to the menu that holds it and *index to its position there.
bool LocateItem(Menu* m, UINT item, UINT flags, Menu** owner, size_t* index);

// The item itself, or null (no error set).
MenuItem* ItemOf(HMENU hMenu, UINT item, UINT flags);
// An item from the MF_* flags of AppendMenuA/InsertMenuA/ModifyMenuA; false
// with 1401 set when MF_POPUP names no menu.
bool MakeItem(UINT flags, UINT_PTR id, LPCSTR text, MenuItem* item);

// The window's menu bar and window menu when the window goes away.
void DestroyWindowMenus(HWND hwnd, HMENU bar);

// ---- layout (menu_layout.cpp) -----------------------------------------------------
HFONT MenuFont();                               // the font of SPI_GETNONCLIENTMETRICS' lfMenuFont
HFONT MenuBoldFont();                           // the same in bold, for default items
constexpr int kDropBorder = 3;                  // the raised edge and the face line around a drop-down
void MeasureDropDown(Menu* m, HWND owner);      // item rects, width and height
int LayOutBar(Menu* m, int width, HWND owner);  // item rects in rows; returns the height
bool IsSeparator(const MenuItem& it);
// The item text without its tab part, and the part after the tab.
void SplitAtTab(const std::string& text, std::string* label, std::string* accelerator);
// The item whose mnemonic ('&' letter) is ch, from after `from`; -1 none.
int FindMnemonic(const Menu* m, char ch, int from, int* matches);

// ---- painting (menu_paint.cpp) ----------------------------------------------------
// A drop-down shows `height` pixels of the menu from `scroll` down; when
// that is less than the whole menu, scroll arrows cover a band at its top
// and bottom.
void PaintDropDown(Menu* m, HDC dc, int selected, HWND owner, int scroll, int height);
constexpr int kScrollBand = 12;  // the height of a scroll arrow's band
void PaintBar(Menu* m, HDC dc, const RECT& bar, int selected, bool open, HWND owner);

// ---- the bar in the frame (menu_bar.cpp) -----------------------------------------------
// The bar's rectangle in window coordinates (empty when the window shows
// none), laid out for the window's current width.
RECT MenuBarRect(Window* w);
// The height the menu bar of a top-level window takes, laid out for a frame
// whose inner width is `width`.
int MenuBarHeight(Window* w, HMENU bar, int width);
void PaintMenuBar(Window* w, HDC windowDc);  // from the frame painting
void RedrawMenuBar(Window* w);               // the bar alone, now
int BarItemAt(Window* w, POINT screen);      // -1 when not on an item

// ---- drop-down windows (menu_window.cpp) -------------------------------------------
LRESULT CALLBACK MenuWindowProc(HWND, UINT, WPARAM, LPARAM);
extern const char kMenuClassName[];  // "#32768"

// ---- the menu loop (menu_loop.cpp) ---------------------------------------------------
bool MenuLoopActive();
// The window's WM_SYSCOMMAND for SC_KEYMENU and SC_MOUSEMENU.
void EnterBarLoop(Window* w, UINT command, LPARAM lp);
// What a drop-down window shows while the loop runs: its menu and selection.
bool DropDownState(HWND dropDown, Menu** menu, int* selected, HWND* owner);
// The selected item of the window's bar while the loop runs on it, and
// whether its drop-down is open; false when the loop is not on that bar.
bool BarSelection(HWND window, int* selected, bool* open);
// The drop-down window showing the menu, or null.
HWND OpenDropDownOf(HMENU menu);
// How far the drop-down's items are scrolled up (0 when it shows them all).
int DropDownScroll(HWND dropDown);

}  // namespace orvx::user::menus
