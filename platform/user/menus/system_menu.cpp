// The window menu (GetSystemMenu). Its items are the standard ones, all
// enabled; graying what the window cannot do belongs to the menu loop,
// just before the menu shows.
#include "user/menus/menu_internal.h"
#include "user/window/window.h"

namespace orvx::user::menus {
namespace {

struct StandardItem {
    UINT id;  // 0 for the separator
    const char* text;
};

constexpr StandardItem kWindowMenu[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"},           {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},       {SC_CLOSE, "&Close\tAlt+F4"},
};

Menu* BuildWindowMenu(Window* w) {
    Menu* m = NewMenu(true);
    if (!m) return nullptr;
    m->window = w->handle;
    for (const StandardItem& s : kWindowMenu) {
        // A class without a close command has no close item.
        if (s.id == SC_CLOSE && w->noCloseItem) continue;
        MenuItem it;
        if (!s.id) {
            it.type = MF_SEPARATOR;
        } else {
            it.id = s.id;
            it.text = s.text;
            it.hasText = true;
        }
        if (s.id == SC_CLOSE) it.state = MF_DEFAULT;
        m->items.push_back(std::move(it));
    }
    return m;
}

}  // namespace

void DestroyWindowMenus(HWND hwnd, HMENU bar) {
    Window* w = FindWindowRecord(hwnd);
    if (w && w->systemMenu) {
        if (menus::Menu* m = menus::FindMenu(w->systemMenu)) menus::DestroyMenuTree(m);
        w->systemMenu = nullptr;
    }
    if (menus::Menu* m = menus::FindMenu(bar)) menus::DestroyMenuTree(m);
}

}  // namespace orvx::user::menus

using namespace orvx::user;
using namespace orvx::user::menus;

// A window without WS_SYSMENU has no window menu: NULL.
HMENU GetSystemMenu(HWND hWnd, BOOL bRevert) {
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    if (!(w->style & WS_SYSMENU) && !bRevert) return nullptr;
    menus::Menu* m = menus::FindMenu(w->systemMenu);
    if (bRevert) {
        if (m) menus::DestroyMenuTree(m);
        w->systemMenu = nullptr;
        return nullptr;
    }
    if (!m) {
        m = BuildWindowMenu(w);
        if (!m) return nullptr;
        w->systemMenu = m->handle;
    }
    return m->handle;
}
