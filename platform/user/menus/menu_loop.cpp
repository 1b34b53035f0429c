// The menu loop: TrackPopupMenuEx, the loop of a window's menu bar (a
// click on it, Alt or F10, Alt+letter) and of the window menu (Alt+Space,
// a click on the caption icon). The loop reads the thread's mouse and key
// messages itself and dispatches everything else; drop-downs are "#32768"
// windows. The owner hears WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP, WM_MENUSELECT, WM_MENUCHAR, WM_UNINITMENUPOPUP and
// WM_EXITMENULOOP; the chosen command is posted after the loop as
// WM_COMMAND, or WM_SYSCOMMAND for the window menu.
#include "user/menus/menu_internal.h"
#include "user/message/modal_loop.h"
#include "user/nonclient/nonclient.h"
#include "user/window/window.h"

#include "base/messages.h"

#include <algorithm>

namespace orvx::user::menus {
namespace {

constexpr UINT_PTR kShowTimer = 0xF3A1;    // opens a hovered submenu after the delay
constexpr UINT_PTR kScrollTimer = 0xF3A2;  // scrolls on while the pointer rests on a scroll arrow
constexpr UINT kScrollDelay = 100;

struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int selected = -1;
    // A drop-down taller than the work area shows `height` pixels of its
    // menu, from `scroll` down, between two scroll arrows.
    int scroll = 0;
    int height = 0;
};

struct Loop {
    HWND owner = nullptr;
    UINT flags = 0;
    bool popupCall = false;  // TrackPopupMenuEx rather than the bar
    bool notify = true;
    HMENU bar = nullptr;  // the bar the loop runs on, if any
    int barSelected = -1;
    std::vector<Level> levels;  // the open drop-downs, outermost first
    bool done = false;
    bool chosen = false;
    UINT command = 0;
    bool system = false;  // the command comes from the window menu
    POINT chosenAt{};
    bool byMouse = false;
    bool buttonDown = false;  // the press that opened the loop is still held
    int pendingLevel = -1;    // the level whose hovered item opens after the delay
    bool windowIcon = false;  // the window menu is the selected "bar item" (Alt without a bar, or the arrows)
    bool checking = false;    // Recheck runs (its own sends do not start it again)
    Loop* outer = nullptr;
};

// The running loops of this thread, innermost first (TPM_RECURSE nests them).
thread_local Loop* activeLoop = nullptr;

Menu* MenuOf(HMENU h) { return FindMenu(h); }

void CloseLevelsFrom(Loop& l, size_t first);

// The owner's handlers (and whatever else the loop dispatches) may
// destroy or change any menu and window, so after each of them the loop
// looks up what it tracks again by handle: a drop-down whose menu or
// window is gone closes with the ones it opened, a selection past the end
// of its menu is dropped, and the loop ends when its owner or its bar is
// gone, or when its last drop-down went and there is no bar to go back to.
// Callers re-read the loop's levels and menus after every send.
void Recheck(Loop& l) {
    if (l.checking) return;
    l.checking = true;
    if (!IsWindow(l.owner) || (l.bar && !FindMenu(l.bar))) l.done = true;
    size_t alive = 0;
    while (alive < l.levels.size() && FindMenu(l.levels[alive].menu) && IsWindow(l.levels[alive].window)) ++alive;
    if (alive < l.levels.size()) {
        CloseLevelsFrom(l, alive);
        if (l.levels.empty() && !l.bar && !l.windowIcon) l.done = true;
    }
    for (Level& lv : l.levels) {
        Menu* m = FindMenu(lv.menu);
        if (m && lv.selected >= 0 && static_cast<size_t>(lv.selected) >= m->items.size()) lv.selected = -1;
    }
    if (Menu* bar = FindMenu(l.bar))
        if (l.barSelected >= 0 && static_cast<size_t>(l.barSelected) >= bar->items.size()) l.barSelected = -1;
    l.checking = false;
}

// TPM_NONOTIFY keeps back the loop's start and end and the menus' set-up;
// the selection and idle messages still come.
LRESULT Notify(Loop& l, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(l.owner)) {
        l.done = true;
        return 0;
    }
    if (!l.notify && msg != WM_MENUSELECT && msg != WM_ENTERIDLE) return 0;
    LRESULT r = SendMessageA(l.owner, msg, wp, lp);
    Recheck(l);
    return r;
}

bool Selectable(const MenuItem& it) { return !IsSeparator(it); }

bool IsWindowMenu(HMENU h) {
    Menu* m = MenuOf(h);
    return m && m->window;
}

// WM_MENUSELECT for an item: the command, or the position for an item
// that opens a submenu, with the item's flags.
void SendSelect(Loop& l, HMENU menu, int index) {
    Menu* m = MenuOf(menu);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    const MenuItem& it = m->items[static_cast<size_t>(index)];
    UINT flags = it.type | it.state | MF_HILITE;
    if (l.byMouse) flags |= MF_MOUSESELECT;
    if (IsWindowMenu(menu)) flags |= MF_SYSMENU;
    UINT id = it.id;
    if (it.submenu) {
        flags |= MF_POPUP;
        id = static_cast<UINT>(index);
    }
    Notify(l, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags & 0xFFFF)),
           reinterpret_cast<LPARAM>(menu));
}

void Repaint(HWND window) {
    if (!IsWindow(window)) return;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

void RepaintBar(Loop& l) {
    if (Window* w = FindWindowRecord(l.owner)) RedrawMenuBar(w);
}

// Grays what the window cannot do before its window menu shows.
void PrepareWindowMenu(Menu* m) {
    Window* w = FindWindowRecord(m->window);
    if (!w) return;
    DWORD style = w->style;
    bool maximized = (style & WS_MAXIMIZE) != 0, minimized = (style & WS_MINIMIZE) != 0;
    auto set = [&](UINT id, bool enabled) {
        for (MenuItem& it : m->items)
            if (it.id == id && !it.submenu)
                it.state = (it.state & ~static_cast<UINT>(MFS_GRAYED)) | (enabled ? 0u : static_cast<UINT>(MFS_GRAYED));
    };
    set(SC_RESTORE, maximized || minimized);
    set(SC_MOVE, !maximized);
    set(SC_SIZE, !maximized && !minimized && (style & WS_THICKFRAME));
    set(SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX));
    set(SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX));
    MenuChanged(m);
}

RECT ScreenArea(const Loop& l) {
    if (l.flags & TPM_WORKAREA) {
        RECT r;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
        return r;
    }
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Keeps a drop-down of the size on the screen: first flipped to the other
// side of the point it hangs from, then pushed inside.
POINT Flip(const RECT& area, int x, int y, int w, int h, int flipX, int flipY) {
    if (x + w > area.right) x = flipX - w;
    if (x < area.left) x = area.left;
    if (x + w > area.right) x = std::max<int>(area.left, area.right - w);
    if (y + h > area.bottom) y = flipY - h;
    if (y < area.top) y = area.top;
    if (y + h > area.bottom) y = std::max<int>(area.top, area.bottom - h);
    return POINT{x, y};
}

// Opens the drop-down of `menu` at the point; `index` and `system` go to
// WM_INITMENUPOPUP.
bool OpenDropDown(Loop& l, HMENU menu, int index, POINT at, int flipX, int flipY) {
    Menu* m = MenuOf(menu);
    if (!m) return false;
    if (m->window) PrepareWindowMenu(m);
    Notify(l, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
           MAKELPARAM(static_cast<WORD>(index), IsWindowMenu(menu) ? 1 : 0));
    m = MenuOf(menu);  // the owner may have destroyed or changed it
    if (!m || l.done) return false;
    MenuChanged(m);
    MeasureDropDown(m, l.owner);
    // No taller than the work area; the rest scrolls into view.
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int height = std::min<int>(m->height, std::max<int>(3 * kScrollBand, work.bottom - work.top));
    POINT p = Flip(ScreenArea(l), at.x, at.y, m->width, height, flipX, flipY);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClassName, "", WS_POPUP, p.x, p.y, m->width,
                                  height, nullptr, nullptr, nullptr, nullptr);
    if (!window) return false;
    l.levels.push_back(Level{menu, window, -1, 0, height});
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    return true;
}

void CloseLevelsFrom(Loop& l, size_t first) {
    while (l.levels.size() > first) {
        Level level = l.levels.back();
        l.levels.pop_back();
        if (l.pendingLevel >= static_cast<int>(l.levels.size())) l.pendingLevel = -1;
        if (IsWindow(level.window)) DestroyWindow(level.window);
        Notify(l, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(level.menu),
               MAKELPARAM(0, IsWindowMenu(level.menu) ? MF_SYSMENU : 0));
    }
}

bool Scrolls(const Level& lv) {
    Menu* m = MenuOf(lv.menu);
    return m && lv.height < m->height;
}

// Moves the level's items by `delta` pixels (down the menu when positive),
// no further than its ends.
void ScrollBy(Level& lv, int delta) {
    Menu* m = MenuOf(lv.menu);
    if (!m || !Scrolls(lv)) return;
    int scroll = std::clamp(lv.scroll + delta, 0, m->height - lv.height);
    if (scroll == lv.scroll) return;
    lv.scroll = scroll;
    Repaint(lv.window);
}

// Scrolls the item into the part between the scroll arrows.
void ScrollIntoView(Level& lv, int index) {
    Menu* m = MenuOf(lv.menu);
    if (!m || !Scrolls(lv) || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    const RECT& r = m->items[static_cast<size_t>(index)].rect;
    if (r.top < lv.scroll + kScrollBand) ScrollBy(lv, r.top - kScrollBand - lv.scroll);
    else if (r.bottom > lv.scroll + lv.height - kScrollBand)
        ScrollBy(lv, r.bottom - (lv.scroll + lv.height - kScrollBand));
}

// -1 for the top scroll arrow, 1 for the bottom one, 0 elsewhere.
int ScrollArrowAt(const Level& lv, POINT p) {
    RECT r;
    if (!Scrolls(lv) || !GetWindowRect(lv.window, &r) || !PtInRect(&r, p)) return 0;
    if (p.y < r.top + kScrollBand) return -1;
    if (p.y >= r.bottom - kScrollBand) return 1;
    return 0;
}

// One step of a scroll arrow: the height of the item at that edge.
void ScrollStep(Level& lv, int direction) {
    Menu* m = MenuOf(lv.menu);
    if (!m) return;
    int edge = direction < 0 ? lv.scroll + kScrollBand - 1 : lv.scroll + lv.height - kScrollBand;
    int step = GetSystemMetrics(SM_CYMENU);
    for (const MenuItem& it : m->items)
        if (it.rect.top <= edge && edge < it.rect.bottom) {
            step = std::max<int>(1, it.rect.bottom - it.rect.top);
            break;
        }
    ScrollBy(lv, direction * step);
}

void SelectInLevel(Loop& l, size_t level, int index) {
    if (level >= l.levels.size()) return;
    CloseLevelsFrom(l, level + 1);
    if (level >= l.levels.size()) return;
    Level& lv = l.levels[level];
    if (lv.selected == index) return;
    lv.selected = index;
    HWND window = lv.window;
    HMENU menu = lv.menu;
    if (index >= 0) SendSelect(l, menu, index);
    if (level < l.levels.size() && l.levels[level].menu == menu) ScrollIntoView(l.levels[level], index);
    Repaint(window);
}

// The item of the level's selection opens its submenu to the right of it.
bool OpenSelectedSubmenu(Loop& l, size_t level, bool selectFirst) {
    if (level >= l.levels.size()) return false;
    Level lv = l.levels[level];
    Menu* m = MenuOf(lv.menu);
    if (!m || lv.selected < 0 || static_cast<size_t>(lv.selected) >= m->items.size()) return false;
    const MenuItem& it = m->items[static_cast<size_t>(lv.selected)];
    if (!it.submenu || (it.state & MF_GRAYED)) return false;
    HMENU sub = it.submenu;
    RECT item = it.rect;
    if (level + 1 < l.levels.size() && l.levels[level + 1].menu == sub) return true;
    CloseLevelsFrom(l, level + 1);
    // The owner heard the closing; the level must still be what it was.
    if (l.done || level >= l.levels.size() || l.levels[level].menu != lv.menu) return false;
    RECT window{};
    GetWindowRect(lv.window, &window);
    OffsetRect(&item, 0, -l.levels[level].scroll);
    POINT at{window.left + item.right - kDropBorder, window.top + item.top - kDropBorder};
    if (!OpenDropDown(l, sub, lv.selected, at, window.left + kDropBorder, window.top + item.bottom + kDropBorder))
        return false;
    if (selectFirst) {
        Menu* s = MenuOf(sub);
        for (size_t i = 0; s && i < s->items.size(); ++i)
            if (Selectable(s->items[i])) {
                SelectInLevel(l, l.levels.size() - 1, static_cast<int>(i));
                break;
            }
    }
    return true;
}

// The bar item becomes the selected one; with `open` its drop-down shows
// below it.
void SelectBarItem(Loop& l, int index, bool open, bool selectFirst) {
    if (!FindWindowRecord(l.owner) || !MenuOf(l.bar)) return;
    CloseLevelsFrom(l, 0);
    if (l.done) return;
    l.windowIcon = false;
    if (l.barSelected != index) {
        l.barSelected = index;
        if (index >= 0) SendSelect(l, l.bar, index);
        if (l.done) return;
    }
    RepaintBar(l);
    Window* w = FindWindowRecord(l.owner);
    Menu* bar = MenuOf(l.bar);
    if (!w || !bar || !open || index < 0 || static_cast<size_t>(index) >= bar->items.size()) return;
    const MenuItem& it = bar->items[static_cast<size_t>(index)];
    if (!it.submenu || (it.state & MF_GRAYED)) return;
    RECT barRect = MenuBarRect(w);
    RECT r = it.rect;
    OffsetRect(&r, w->windowRect.left + barRect.left, w->windowRect.top + barRect.top);
    HMENU sub = it.submenu;
    if (!OpenDropDown(l, sub, index, POINT{r.left, r.bottom}, r.right, r.top)) return;
    RepaintBar(l);
    if (selectFirst) {
        Menu* s = MenuOf(sub);
        for (size_t i = 0; s && i < s->items.size(); ++i)
            if (Selectable(s->items[i])) {
                SelectInLevel(l, 0, static_cast<int>(i));
                break;
            }
    }
}

void Choose(Loop& l, HMENU menu, int index) {
    Menu* m = MenuOf(menu);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    const MenuItem& it = m->items[static_cast<size_t>(index)];
    if (it.submenu || (it.state & MF_GRAYED) || !Selectable(it)) return;
    l.chosen = true;
    l.command = it.id;
    l.system = IsWindowMenu(menu);
    l.done = true;
}

// Which level's window holds the point (the innermost first); -1 none.
int LevelAt(const Loop& l, POINT p) {
    for (size_t i = l.levels.size(); i-- > 0;) {
        RECT r;
        if (GetWindowRect(l.levels[i].window, &r) && PtInRect(&r, p)) return static_cast<int>(i);
    }
    return -1;
}

int ItemAt(const Level& lv, POINT p) {
    Menu* m = MenuOf(lv.menu);
    RECT r;
    if (!m || !GetWindowRect(lv.window, &r)) return -1;
    if (ScrollArrowAt(lv, p)) return -1;
    POINT local{p.x - r.left, p.y - r.top + lv.scroll};
    for (size_t i = 0; i < m->items.size(); ++i)
        if (PtInRect(&m->items[i].rect, local)) return Selectable(m->items[i]) ? static_cast<int>(i) : -1;
    return -1;
}

bool OnOpenBarItem(const Loop& l, int item) { return item >= 0 && item == l.barSelected && !l.levels.empty(); }

void OnMouse(Loop& l, const MSG& m) {
    UINT msg = m.message;
    bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN ||
                 msg == WM_LBUTTONDBLCLK || msg == WM_NCLBUTTONDBLCLK;
    bool release = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_NCLBUTTONUP || msg == WM_NCRBUTTONUP;
    bool right = msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_NCRBUTTONDOWN || msg == WM_NCRBUTTONUP;
    bool tracks = !right || (l.flags & TPM_RIGHTBUTTON) || !l.popupCall;
    POINT p = m.pt;
    l.byMouse = true;
    int level = LevelAt(l, p);
    Window* w = l.bar ? FindWindowRecord(l.owner) : nullptr;
    int barItem = w ? BarItemAt(w, p) : -1;
    if (level >= 0) {
        Level& shown = l.levels[static_cast<size_t>(level)];
        // On a scroll arrow the items move, and go on moving on a timer
        // while the pointer stays there.
        if (int direction = ScrollArrowAt(shown, p)) {
            if (press || msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE) {
                ScrollStep(shown, direction);
                SetTimer(shown.window, kScrollTimer, kScrollDelay, nullptr);
            }
            if (press) l.buttonDown = false;
            return;
        }
        const Level lv = shown;
        int item = ItemAt(lv, p);
        // The level, after the owner has heard of a change of selection.
        auto same = [&] {
            return !l.done && static_cast<size_t>(level) < l.levels.size() &&
                   l.levels[static_cast<size_t>(level)].menu == lv.menu;
        };
        if (press || msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE) {
            // Moving back onto the item whose submenu is open keeps it open.
            if (item != lv.selected || static_cast<size_t>(level) + 1 < l.levels.size()) {
                bool keep = item >= 0 && item == lv.selected;
                if (!keep) SelectInLevel(l, static_cast<size_t>(level), item);
            }
            if (!same()) return;
            Menu* mm = MenuOf(lv.menu);
            bool hasSub = mm && item >= 0 && static_cast<size_t>(item) < mm->items.size() &&
                          mm->items[static_cast<size_t>(item)].submenu;
            if (hasSub && press && tracks) {
                OpenSelectedSubmenu(l, static_cast<size_t>(level), false);
            } else if (hasSub && static_cast<size_t>(level) + 1 == l.levels.size()) {
                UINT delay = 400;
                SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0);
                l.pendingLevel = level;
                SetTimer(lv.window, kShowTimer, delay ? delay : 1, nullptr);
            }
        }
        if (release && tracks && item >= 0 && same()) {
            l.chosenAt = p;
            Choose(l, lv.menu, item);
        }
        if (press) l.buttonDown = false;
        return;
    }
    if (barItem >= 0) {
        if (press) {
            // A press on the open item closes the menu; on another item opens it.
            if (OnOpenBarItem(l, barItem) && !l.buttonDown) {
                l.done = true;
                return;
            }
            SelectBarItem(l, barItem, true, false);
        } else if (msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE) {
            if (barItem != l.barSelected && (!l.levels.empty() || l.buttonDown)) SelectBarItem(l, barItem, true, false);
        }
        if (l.done) return;
        // Releasing the button on a bar item without a drop-down chooses it.
        Menu* bar = MenuOf(l.bar);
        if (release && barItem == l.barSelected && bar && static_cast<size_t>(barItem) < bar->items.size() &&
            !bar->items[static_cast<size_t>(barItem)].submenu) {
            l.chosenAt = p;
            Choose(l, l.bar, barItem);
        }
        if (release) l.buttonDown = false;
        return;
    }
    // Outside every menu: a press ends the loop (Run leaves it queued).
    if (press) l.done = true;
    if (release) l.buttonDown = false;
}

void MoveSelection(Loop& l, int step) {
    if (l.levels.empty()) return;
    size_t level = l.levels.size() - 1;
    Level& lv = l.levels[level];
    Menu* m = MenuOf(lv.menu);
    if (!m || m->items.empty()) return;
    int n = static_cast<int>(m->items.size());
    int i = lv.selected;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
        if (Selectable(m->items[static_cast<size_t>(i)])) {
            SelectInLevel(l, level, i);
            return;
        }
    }
}

void OpenWindowMenu(Loop& l, Window* w);

// The arrows move along the bar; a window with a window menu has it as
// the place before the first item, as if its icon were on the bar.
void MoveBar(Loop& l, int step) {
    Menu* bar = MenuOf(l.bar);
    Window* w = FindWindowRecord(l.owner);
    if (!bar || bar->items.empty() || !w) return;
    bool open = !l.levels.empty();
    int n = static_cast<int>(bar->items.size());
    bool icon = (w->style & WS_SYSMENU) != 0;
    // Positions 0..n-1 are the items, n the window menu.
    int places = icon ? n + 1 : n;
    int i = l.windowIcon ? n : l.barSelected < 0 ? 0 : l.barSelected;
    for (int k = 0; k < places; ++k) {
        i = (i + step + places) % places;
        if (i == n || Selectable(bar->items[static_cast<size_t>(i)])) break;
    }
    if (i < n) {
        SelectBarItem(l, i, open, true);
        return;
    }
    CloseLevelsFrom(l, 0);
    if (l.done) return;
    l.barSelected = -1;
    l.windowIcon = true;
    RepaintBar(l);
    HMENU sys = GetSystemMenu(l.owner, FALSE);
    Notify(l, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU), reinterpret_cast<LPARAM>(sys));
    if (!open || l.done) return;
    if ((w = FindWindowRecord(l.owner))) OpenWindowMenu(l, w);
    if (!l.levels.empty()) MoveSelection(l, 1);
}

void OnMnemonic(Loop& l, char ch) {
    HMENU menu = l.levels.empty() ? l.bar : l.levels.back().menu;
    Menu* m = MenuOf(menu);
    if (!m) return;
    int current = l.levels.empty() ? l.barSelected : l.levels.back().selected;
    int matches = 0;
    int index = FindMnemonic(m, ch, current, &matches);
    if (index < 0) {
        LRESULT r = Notify(l, WM_MENUCHAR, MAKEWPARAM(static_cast<BYTE>(ch), m->popup ? MF_POPUP : 0),
                           reinterpret_cast<LPARAM>(menu));
        WORD action = HIWORD(r);
        if (action == MNC_CLOSE) l.done = true;
        if (l.done || (action != MNC_EXECUTE && action != MNC_SELECT)) return;
        index = LOWORD(r);
        matches = action == MNC_EXECUTE ? 1 : 2;
        // The answer must name an item of the menu the letter went to, if
        // that is still the menu in front.
        HMENU front = l.levels.empty() ? l.bar : l.levels.back().menu;
        if (front != menu || !(m = MenuOf(menu)) || static_cast<size_t>(index) >= m->items.size()) return;
    }
    if (l.levels.empty()) {
        Menu* bar = MenuOf(l.bar);
        if (matches == 1 && bar && !bar->items[static_cast<size_t>(index)].submenu) {
            SelectBarItem(l, index, false, false);
            Choose(l, l.bar, index);
            return;
        }
        SelectBarItem(l, index, matches == 1, true);
        return;
    }
    size_t level = l.levels.size() - 1;
    SelectInLevel(l, level, index);
    if (matches != 1 || l.done || level >= l.levels.size() || l.levels[level].menu != menu) return;
    m = MenuOf(menu);
    if (!m || static_cast<size_t>(index) >= m->items.size()) return;
    if (m->items[static_cast<size_t>(index)].submenu) OpenSelectedSubmenu(l, level, true);
    else Choose(l, menu, index);
}

void OnKey(Loop& l, const MSG& m) {
    l.byMouse = false;
    if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
        if (m.wParam > ' ' && m.wParam < 0x100) OnMnemonic(l, static_cast<char>(m.wParam));
        return;
    }
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return;
    bool inBar = l.bar != nullptr;
    // Without a bar the window menu stands in for it: the keys that open a
    // bar's drop-down open the window menu.
    if (l.windowIcon && l.levels.empty() && (m.wParam == VK_DOWN || m.wParam == VK_UP || m.wParam == VK_RETURN)) {
        if (Window* w = FindWindowRecord(l.owner)) OpenWindowMenu(l, w);
        if (!l.levels.empty()) MoveSelection(l, 1);
        return;
    }
    switch (m.wParam) {
    case VK_ESCAPE:
        if (l.levels.size() > 1 || ((inBar || l.windowIcon) && l.levels.size() == 1)) {
            CloseLevelsFrom(l, l.levels.size() - 1);
            if (l.levels.empty()) RepaintBar(l);
        } else {
            l.done = true;
        }
        break;
    case VK_MENU:
    case VK_F10:
        l.done = true;
        break;
    case VK_UP:
    case VK_DOWN:
        if (l.levels.empty() && inBar) SelectBarItem(l, l.barSelected, true, true);
        else MoveSelection(l, m.wParam == VK_UP ? -1 : 1);
        break;
    case VK_LEFT:
        if (l.levels.size() > 1) CloseLevelsFrom(l, l.levels.size() - 1);
        else if (inBar) MoveBar(l, -1);
        break;
    case VK_RIGHT:
        if (!l.levels.empty() && OpenSelectedSubmenu(l, l.levels.size() - 1, true)) break;
        if (inBar) MoveBar(l, 1);
        break;
    case VK_RETURN: {
        if (l.levels.empty()) {
            if (inBar) SelectBarItem(l, l.barSelected, true, true);
            break;
        }
        Level lv = l.levels.back();
        if (OpenSelectedSubmenu(l, l.levels.size() - 1, true)) break;
        // Enter on a grayed item closes the menu without a command.
        GetCursorPos(&l.chosenAt);
        Choose(l, lv.menu, lv.selected);
        if (lv.selected >= 0) l.done = true;
        break;
    }
    default:
        // Letters and digits come back as characters for the mnemonics.
        TranslateMessage(&m);
        break;
    }
}

// A press that lands on no menu window and no bar item ends the loop and
// stays in the queue, so the window under the pointer gets it afterwards.
// The X buttons leave the menu open.
bool PressOutside(const Loop& l, const MSG& m) {
    if (!base::IsButtonDown(m.message) || base::IsXButtonMessage(m.message) || LevelAt(l, m.pt) >= 0) return false;
    Window* w = l.bar ? FindWindowRecord(l.owner) : nullptr;
    return !w || BarItemAt(w, m.pt) < 0;
}

// Reads the thread's messages until the loop is done; a WM_QUIT ends it
// and stays for the caller's loop.
void Run(Loop& l) {
    HWND owner = l.owner;
    HWND capture = l.levels.empty() ? owner : l.levels.front().window;
    SetCapture(capture);
    bool idleSent = false;
    ModalLoop loop;
    loop.ready = [&] {
        if (l.done) return false;
        MSG m;
        // The owner hears once each time the loop runs out of messages.
        if (!idleSent && !PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            idleSent = true;
            Notify(l, WM_ENTERIDLE, MSGF_MENU,
                   reinterpret_cast<LPARAM>(l.levels.empty() ? nullptr : l.levels.back().window));
            if (l.done || !IsWindow(owner)) return false;
        }
        if (PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE) && PressOutside(l, m)) {
            l.done = true;
            return false;
        }
        return true;
    };
    loop.handle = [&](const MSG& m) {
        if (!IsWindow(owner)) return false;
        if (m.message == WM_TIMER && m.wParam == kScrollTimer) {
            POINT at{};
            GetCursorPos(&at);
            for (Level& lv : l.levels)
                if (lv.window == m.hwnd) {
                    if (int direction = ScrollArrowAt(lv, at)) {
                        ScrollStep(lv, direction);
                        return true;
                    }
                }
            KillTimer(m.hwnd, kScrollTimer);
            return true;
        }
        if (m.message == WM_TIMER && m.wParam == kShowTimer) {
            KillTimer(m.hwnd, kShowTimer);
            int level = l.pendingLevel;
            l.pendingLevel = -1;
            if (level >= 0 && static_cast<size_t>(level) + 1 == l.levels.size() &&
                l.levels[static_cast<size_t>(level)].window == m.hwnd)
                OpenSelectedSubmenu(l, static_cast<size_t>(level), false);
            return true;
        }
        // Only input counts as activity that ends an idle time.
        if (base::IsMouseMessage(m.message) || base::IsKeyMessage(m.message)) idleSent = false;
        if (base::IsMouseMessage(m.message)) OnMouse(l, m);
        else if (base::IsKeyMessage(m.message)) OnKey(l, m);
        else {
            DispatchMessageA(&m);
            Recheck(l);
        }
        if (!IsWindow(owner) || l.done) return false;
        // Keep the mouse while the loop runs, on whichever menu window exists.
        HWND want = l.levels.empty() ? owner : l.levels.front().window;
        if (!l.done && GetCapture() != want && IsWindow(want)) SetCapture(want);
        return true;
    };
    RunModalLoop(loop);
    l.done = true;
}

// Ends the loop: drop-downs close, the owner hears the end, the command is
// posted.
void Finish(Loop& l) {
    CloseLevelsFrom(l, 0);
    if (l.bar) {
        l.barSelected = -1;
        RepaintBar(l);
    }
    HWND owner = l.owner;
    if (GetCapture() && IsWindow(owner)) ReleaseCapture();
    Notify(l, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Notify(l, WM_EXITMENULOOP, l.popupCall ? TRUE : FALSE, 0);
}

void PostCommand(const Loop& l) {
    if (!l.chosen || !IsWindow(l.owner)) return;
    if (l.system)
        PostMessageA(l.owner, WM_SYSCOMMAND, l.command,
                     l.byMouse ? MAKELPARAM(static_cast<WORD>(l.chosenAt.x), static_cast<WORD>(l.chosenAt.y)) : 0);
    else PostMessageA(l.owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(l.command), 0), 0);
}

// The window-menu drop-down of a window, below its caption icon.
void OpenWindowMenu(Loop& l, Window* w) {
    HMENU sys = GetSystemMenu(w->handle, FALSE);
    if (!sys) return;
    int outer = OuterFrame(w->style, w->exStyle);
    int caption = GetSystemMetrics(SM_CYCAPTION);
    POINT at{w->windowRect.left + outer, w->windowRect.top + outer + caption};
    OpenDropDown(l, sys, 0, at, at.x, w->windowRect.top + outer);
}

struct LoopScope {
    Loop& l;
    explicit LoopScope(Loop& loop) : l(loop) {
        l.outer = activeLoop;
        activeLoop = &l;
    }
    ~LoopScope() { activeLoop = l.outer; }
};

}  // namespace

bool MenuLoopActive() { return activeLoop != nullptr; }

bool DropDownState(HWND dropDown, Menu** menu, int* selected, HWND* owner) {
    for (Loop* l = activeLoop; l; l = l->outer)
        for (const Level& lv : l->levels)
            if (lv.window == dropDown) {
                *menu = MenuOf(lv.menu);
                *selected = lv.selected;
                *owner = l->owner;
                return *menu != nullptr;
            }
    return false;
}

bool BarSelection(HWND window, int* selected, bool* open) {
    for (Loop* l = activeLoop; l; l = l->outer)
        if (l->bar && l->owner == window) {
            *selected = l->barSelected;
            *open = !l->levels.empty();
            return true;
        }
    return false;
}

int DropDownScroll(HWND dropDown) {
    for (Loop* l = activeLoop; l; l = l->outer)
        for (const Level& lv : l->levels)
            if (lv.window == dropDown) return lv.scroll;
    return 0;
}

HWND OpenDropDownOf(HMENU menu) {
    for (Loop* l = activeLoop; l; l = l->outer)
        for (const Level& lv : l->levels)
            if (lv.menu == menu) return lv.window;
    return nullptr;
}

void EnterBarLoop(Window* w, UINT command, LPARAM lp) {
    if (activeLoop || (w->style & WS_CHILD)) return;
    HWND h = w->handle;
    Menu* bar = (w->style & WS_CHILD) ? nullptr : FindMenu(reinterpret_cast<HMENU>(w->id));
    bool mouse = (command & 0xFFF0) == SC_MOUSEMENU;
    // SC_MOUSEMENU's point says where the press was: the bar or the icon.
    LRESULT hit = mouse ? HitTest(w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}) : HTNOWHERE;
    char key = static_cast<char>(lp);
    bool windowMenu = mouse ? hit == HTSYSMENU : key == ' ';
    // Alt alone on a window without a bar selects its window menu.
    bool windowIcon = !mouse && !key && (!bar || bar->items.empty());
    if ((windowMenu || windowIcon) && !(w->style & WS_SYSMENU)) return;
    int start = -1;
    if (!windowMenu && !windowIcon) {
        if (!bar || bar->items.empty()) return;
        if (mouse) {
            start = BarItemAt(w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (start < 0) return;
        } else if (key) {
            int matches = 0;
            start = FindMnemonic(bar, key, -1, &matches);
            if (start < 0) {
                LRESULT r = SendMessageA(h, WM_MENUCHAR, MAKEWPARAM(static_cast<BYTE>(key), 0),
                                         reinterpret_cast<LPARAM>(bar->handle));
                if (HIWORD(r) != MNC_EXECUTE && HIWORD(r) != MNC_SELECT) return;
                start = LOWORD(r);
                if (!IsWindow(h) || !(bar = FindMenu(reinterpret_cast<HMENU>(w->id))) ||
                    static_cast<size_t>(start) >= bar->items.size())
                    return;
            }
        } else {
            start = 0;
        }
    }
    Loop l;
    l.owner = h;
    l.bar = windowMenu || windowIcon ? nullptr : bar->handle;
    l.windowIcon = windowIcon;
    l.buttonDown = mouse;
    l.byMouse = mouse;
    LoopScope scope(l);
    Notify(l, WM_ENTERMENULOOP, FALSE, 0);
    HMENU first = windowMenu || windowIcon ? GetSystemMenu(h, FALSE) : l.bar;
    Notify(l, WM_INITMENU, reinterpret_cast<WPARAM>(first), 0);
    if (IsWindow(h) && !l.done) {
        if (windowIcon) {
            Notify(l, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU), reinterpret_cast<LPARAM>(first));
        } else if (windowMenu) {
            if (Window* ww = FindWindowRecord(h)) OpenWindowMenu(l, ww);
            if (!l.levels.empty() && !mouse) MoveSelection(l, 1);
        } else {
            SelectBarItem(l, start, mouse || key != 0, !mouse && key != 0);
            // Alt+letter on an item without a drop-down chooses it at once.
            Menu* b = FindMenu(l.bar);
            if (key && b && static_cast<size_t>(start) < b->items.size() &&
                !b->items[static_cast<size_t>(start)].submenu)
                Choose(l, l.bar, start);
        }
        if (l.levels.empty() && windowMenu) l.done = true;  // no window menu to show
        Run(l);
    }
    Finish(l);
    PostCommand(l);
}

}  // namespace orvx::user::menus

using namespace orvx::user;
using namespace orvx::user::menus;

// The loop runs until an item is chosen, Escape or a click outside closes
// it, or EndMenu is called. Nested loops need TPM_RECURSE.
BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return FALSE;
    if (!CheckWindow(hwnd)) return FALSE;
    if (lptpm && lptpm->cbSize != sizeof(TPMPARAMS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (activeLoop && !(uFlags & TPM_RECURSE)) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    Loop l;
    l.owner = hwnd;
    l.flags = uFlags;
    l.popupCall = true;
    l.notify = !(uFlags & TPM_NONOTIFY);
    l.buttonDown = (GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000);
    LoopScope scope(l);
    Notify(l, WM_ENTERMENULOOP, TRUE, 0);
    Notify(l, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    bool opened = false;
    if (IsWindow(hwnd) && FindMenu(hMenu) && FindMenu(hMenu)->items.empty()) {
        // An empty menu shows nothing: the owner hears the loop begin and
        // end (in Wine's order) and the call fails.
        Notify(l, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
        Notify(l, WM_EXITMENULOOP, TRUE, 0);
        Notify(l, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
        return FALSE;
    }
    if (IsWindow(hwnd) && FindMenu(hMenu)) {
        // The drop-down's corner at the point as the alignment flags say,
        // flipped to the other side of the point near a screen edge.
        m = FindMenu(hMenu);
        MenuChanged(m);
        MeasureDropDown(m, hwnd);
        int w = m->width, h = m->height;
        int left = (uFlags & TPM_RIGHTALIGN) ? x - w : (uFlags & TPM_CENTERALIGN) ? x - w / 2 : x;
        int top = (uFlags & TPM_BOTTOMALIGN) ? y - h : (uFlags & TPM_VCENTERALIGN) ? y - h / 2 : y;
        int flipX = (uFlags & TPM_RIGHTALIGN) ? x + w : x;
        int flipY = (uFlags & TPM_BOTTOMALIGN) ? y + h : y;
        // A menu that must flip goes to the far side of the excluded
        // rectangle rather than of the point: above or below it with
        // TPM_VERTICAL, left or right of it without.
        if (lptpm && !IsRectEmpty(&lptpm->rcExclude)) {
            const RECT& ex = lptpm->rcExclude;
            if (uFlags & TPM_VERTICAL) flipY = (uFlags & TPM_BOTTOMALIGN) ? ex.bottom + h : ex.top;
            else flipX = (uFlags & TPM_RIGHTALIGN) ? ex.right + w : ex.left;
        }
        opened = OpenDropDown(l, hMenu, 0, POINT{left, top}, flipX, flipY);
    }
    if (opened) Run(l);
    Finish(l);
    if (uFlags & TPM_RETURNCMD) return l.chosen ? static_cast<BOOL>(l.command) : 0;
    if (l.notify) PostCommand(l);
    return opened ? TRUE : FALSE;
}

// The rectangle is ignored, as on Windows.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect) {
    (void)nReserved;
    (void)prcRect;
    return TrackPopupMenuEx(hMenu, uFlags, x, y, hWnd, nullptr);
}

// Ends the menu loop of this thread, as Escape would.
BOOL EndMenu(void) {
    if (activeLoop) {
        activeLoop->done = true;
        PostMessageA(nullptr, WM_NULL, 0, 0);
    }
    return TRUE;
}
