// The menu bar in a top-level window's frame: SetMenu, GetMenu and
// DrawMenuBar, where the bar lies (below the caption, as many rows as its
// items need), painting it with the frame, and the item geometry calls
// GetMenuItemRect, MenuItemFromPoint and HiliteMenuItem.
#include "user/menus/menu_internal.h"
#include "user/nonclient/nonclient.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include <algorithm>

namespace orvx::user::menus {
namespace {

// The caption's bottom in window coordinates and the bar's width.
void BarPlace(const Window* w, int windowWidth, int* top, int* left, int* width) {
    int outer = OuterFrame(w->style, w->exStyle);
    *left = outer;
    *top = outer;
    if ((w->style & WS_CAPTION) == WS_CAPTION)
        *top += (w->exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    *width = windowWidth - 2 * outer;
    if (*width < 0) *width = 0;
}

Menu* BarOf(const Window* w) {
    if (w->style & WS_CHILD) return nullptr;
    return FindMenu(reinterpret_cast<HMENU>(w->id));
}

void Redraw(Window* w) {
    SetWindowPosInternal(w, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

int MenuBarHeight(Window* w, HMENU bar, int width) {
    Menu* m = FindMenu(bar);
    if (!m || (w->style & WS_CHILD)) return 0;
    return LayOutBar(m, width, w->handle);
}

RECT MenuBarRect(Window* w) {
    Menu* m = BarOf(w);
    if (!m || (w->style & WS_MINIMIZE)) return RECT{0, 0, 0, 0};
    int top, left, width;
    BarPlace(w, Width(w->windowRect), &top, &left, &width);
    int height = LayOutBar(m, width, w->handle);
    if (top + height > Height(w->windowRect)) height = std::max<LONG>(0, Height(w->windowRect) - top);
    return RECT{left, top, left + width, top + height};
}

void PaintMenuBar(Window* w, HDC windowDc) {
    Menu* m = BarOf(w);
    RECT bar = MenuBarRect(w);
    if (!m || IsRectEmpty(&bar)) return;
    int selected = -1;
    bool open = false;
    BarSelection(w->handle, &selected, &open);
    PaintBar(m, windowDc, bar, selected, open, w->handle);
}

void RedrawMenuBar(Window* w) {
    if (!VisibleOnScreen(w)) return;
    HDC dc = GetWindowDC(w->handle);
    if (!dc) return;
    PaintMenuBar(w, dc);
    ReleaseDC(w->handle, dc);
}

int BarItemAt(Window* w, POINT screen) {
    Menu* m = BarOf(w);
    RECT bar = MenuBarRect(w);
    if (!m || IsRectEmpty(&bar)) return -1;
    POINT p{screen.x - w->windowRect.left - bar.left, screen.y - w->windowRect.top - bar.top};
    for (size_t i = 0; i < m->items.size(); ++i)
        if (PtInRect(&m->items[i].rect, p)) return static_cast<int>(i);
    return -1;
}

}  // namespace orvx::user::menus

using namespace orvx::user;
using namespace orvx::user::menus;

// For a child window this is its identifier, which Windows leaves
// undefined.
HMENU GetMenu(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    return w ? reinterpret_cast<HMENU>(w->id) : nullptr;
}

// The old bar is not destroyed; it belongs to the caller again.
BOOL SetMenu(HWND hWnd, HMENU hMenu) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (w->style & WS_CHILD) {
        SetLastError(ERROR_CHILD_WINDOW_MENU);
        return FALSE;
    }
    Menu* m = nullptr;
    if (hMenu && !(m = CheckMenu(hMenu))) return FALSE;
    w->id = reinterpret_cast<LONG_PTR>(hMenu);
    if (m) MenuChanged(m);
    Redraw(w);
    return TRUE;
}

// The bar is laid out again (its items may have changed) and the frame
// painted anew.
BOOL DrawMenuBar(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (w->style & WS_CHILD) return TRUE;
    if (Menu* m = BarOf(w)) MenuChanged(m);
    Redraw(w);
    return TRUE;
}

// In screen coordinates: a bar item where the window shows it, a drop-down
// item where its open drop-down shows it. Fails for a menu that is
// neither shown nor the window's bar.
BOOL GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem) {
    Menu* m = CheckMenu(hMenu);
    if (!m || !lprcItem) {
        if (m) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (uItem >= m->items.size()) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    Window* w = hWnd ? CheckWindow(hWnd) : nullptr;
    if (hWnd && !w) return FALSE;
    if (w && BarOf(w) == m) {
        RECT bar = MenuBarRect(w);
        *lprcItem = m->items[uItem].rect;
        OffsetRect(lprcItem, w->windowRect.left + bar.left, w->windowRect.top + bar.top);
        return TRUE;
    }
    HWND dropDown = OpenDropDownOf(hMenu);
    Window* d = FindWindowRecord(dropDown);
    if (!d) {
        SetRectEmpty(lprcItem);
        return FALSE;
    }
    *lprcItem = m->items[uItem].rect;
    OffsetRect(lprcItem, d->windowRect.left, d->windowRect.top);
    return TRUE;
}

// -1 when the point is on no item of the menu as shown. GetMenuItemRect
// leaves a scrolled drop-down's scrolling out; this call takes it in.
int MenuItemFromPoint(HWND hWnd, HMENU hMenu, POINT ptScreen) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return -1;
    int scroll = DropDownScroll(OpenDropDownOf(hMenu));  // 0 for a bar
    for (UINT i = 0; i < m->items.size(); ++i) {
        RECT r;
        if (!GetMenuItemRect(hWnd, hMenu, i, &r)) continue;
        OffsetRect(&r, 0, -scroll);
        if (PtInRect(&r, ptScreen)) return static_cast<int>(i);
    }
    return -1;
}

// Only items of the window's menu bar show the highlight at once.
BOOL HiliteMenuItem(HWND hWnd, HMENU hMenu, UINT uIDHiliteItem, UINT uHilite) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (!CheckMenu(hMenu)) return FALSE;
    MenuItem* it = ItemOf(hMenu, uIDHiliteItem, uHilite);
    if (!it) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    if (uHilite & MF_HILITE) it->state |= MFS_HILITE;
    else it->state &= ~static_cast<UINT>(MFS_HILITE);
    if (BarOf(w) == FindMenu(hMenu)) RedrawMenuBar(w);
    return TRUE;
}
