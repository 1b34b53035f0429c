// Creating and destroying windows with Windows' message sequences.
//
// Creation: WM_GETMINMAXINFO (framed or overlapped windows), WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE; children and popups then get WM_SIZE and
// WM_MOVE (a child's parent WM_PARENTNOTIFY), while an overlapped window
// gets them at its first showing; WS_VISIBLE is applied last through
// ShowWindow, with the show command y carries when an overlapped window is
// given a default x.
// Destruction: WM_PARENTNOTIFY, the window hidden, owned windows destroyed,
// another window activated,
// WM_DESTROY from the window down to its descendants, then WM_NCDESTROY
// from the deepest descendants up to the window itself.
#include "user/input/input.h"
#include "user/menus/menu_internal.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/window/child_index.h"
#include "user/window/classes.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "display/screen.h"

#include <cstring>
#include <optional>

namespace orvx::user {
namespace {

// Default placement of overlapped windows made with CW_USEDEFAULT: a
// cascade of positions down the work area, as Windows staggers them.
POINT NextDefaultPosition() {
    static int step = 0;
    const RECT& area = orvx::display::Screen().workArea;
    int offset = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int span = (Height(area) / 4) / (offset > 0 ? offset : 1);
    if (span < 1) span = 1;
    int k = step++ % span;
    return POINT{area.left + offset * k, area.top + offset * k};
}

void SendParentNotify(Window* w, UINT event) {
    HWND child = w->handle;
    // Only the direct parent hears of it, as Windows does in practice.
    if (!(w->style & WS_CHILD) || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    Window* p = w->parent;
    if (!p || p == Desktop()) return;
    Send(p, WM_PARENTNOTIFY, MAKEWPARAM(event, static_cast<WORD>(w->id)), reinterpret_cast<LPARAM>(child));
}

// The handles of a window's children, top of the z-order first, so that
// procedures destroying windows meanwhile cannot break the walk.
std::vector<HWND> ChildHandles(const Window* w) {
    std::vector<HWND> list;
    for (Window* c = w->firstChild; c; c = c->next) list.push_back(c->handle);
    return list;
}

void SendDestroyMessages(Window* w) {
    HWND h = w->handle;
    if (w->destroySent) return;
    w->destroySent = true;
    // The capture goes without WM_CAPTURECHANGED.
    Window* cw = FindWindowRecord(CaptureWindow());
    if (cw && (cw == w || IsDescendant(w, cw))) DropCapture();
    Send(w, WM_DESTROY, 0, 0);
    for (HWND child : ChildHandles(w)) {
        if (!Alive(w, h)) return;
        if (Window* c = FindWindowRecord(child)) SendDestroyMessages(c);
    }
}

void DestroyOwnedWindows(Window* w) {
    while (w->ownedCount) {
        Window* owned = nullptr;
        for (Window* t = Desktop()->firstChild; t; t = t->next)
            if (t->owner == w && !t->destroying) {
                owned = t;
                break;
            }
        if (!owned) break;
        if (owned->thread == GetCurrentThreadId()) DestroyWindow(owned->handle);
        else SetOwner(owned, nullptr);
    }
}

// Where a new window goes in the tree: its parent (the desktop for a
// top-level window) and, for a top-level window, its owner.
struct Relatives {
    Window* parent = nullptr;
    Window* owner = nullptr;
};

// Parent and owner from hWndParent; false, with the last error set, when
// they do not fit the style, or a top-level window's hMenu (its menu bar)
// is no menu.
bool FindRelatives(HWND hWndParent, DWORD style, HMENU hMenu, Relatives* out) {
    if (hWndParent == HWND_MESSAGE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    out->parent = Desktop();
    out->owner = nullptr;
    if (hWndParent) {
        Window* given = CheckWindow(hWndParent);
        if (!given) return false;
        if (style & WS_CHILD) {
            out->parent = given;
        } else {
            // The owner of a top-level window is always a top-level window.
            Window* owner = given;
            while (owner->parent && owner->parent != Desktop()) owner = owner->parent;
            out->owner = owner == Desktop() ? nullptr : owner;
        }
    } else if (style & WS_CHILD) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return false;
    }
    if (!(style & WS_CHILD) && hMenu && !menus::CheckMenu(hMenu)) return false;
    return true;
}

// The place and size asked for, with CW_USEDEFAULT worked out, and the
// show command y carries instead of a position.
struct Placement {
    int x = 0, y = 0, cx = 0, cy = 0;
    std::optional<int> showCommand;
};

// CW_USEDEFAULT: overlapped windows get a cascaded position and a default
// size; for other windows it means 0. With a default x, an overlapped
// window's y is no position: made visible, the window is shown with
// ShowWindow(y), or as always when y is CW_USEDEFAULT too.
Placement PlaceWindow(DWORD style, int x, int y, int cx, int cy) {
    Placement place;
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            POINT p = NextDefaultPosition();
            if (y != CW_USEDEFAULT && (style & WS_VISIBLE)) place.showCommand = y;
            x = p.x;
            y = p.y;
        } else {
            x = y = 0;
        }
    }
    if (y == CW_USEDEFAULT) y = overlapped ? NextDefaultPosition().y : 0;
    if (cx == CW_USEDEFAULT) {
        if (overlapped) {
            const RECT& area = orvx::display::Screen().workArea;
            cx = Width(area) * 3 / 4 > x - area.left ? Width(area) * 3 / 4 - (x - area.left) : 0;
            cy = Height(area) * 3 / 4 > y - area.top ? Height(area) * 3 / 4 - (y - area.top) : 0;
        } else {
            cx = cy = 0;
        }
    }
    place.x = x;
    place.y = y;
    place.cx = cx;
    place.cy = cy;
    return place;
}

// The record of a window about to be created, linked into the tree; hidden
// until creation is done.
Window* NewWindow(WindowClass* cls, const Relatives& relatives, DWORD style, DWORD exStyle, HINSTANCE instance,
                  HMENU hMenu, const Placement& place) {
    Window* w = AllocateWindow();
    if (!w) return nullptr;
    w->windowClass = cls;
    w->noCloseItem = (cls->style & CS_NOCLOSE) != 0;
    cls->windowCount++;
    w->proc = cls->proc;
    w->instance = instance;
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->exStyle = exStyle;
    w->id = reinterpret_cast<LONG_PTR>(hMenu);
    SetOwner(w, relatives.owner);
    w->extra.assign(static_cast<size_t>(cls->windowExtraBytes), 0);
    Window* parent = relatives.parent;
    POINT origin = ClientOrigin(parent);
    w->windowRect =
        RECT{origin.x + place.x, origin.y + place.y, origin.x + place.x + place.cx, origin.y + place.y + place.cy};
    w->clientRect = w->windowRect;
    // New windows go to the top of the z-order among their siblings;
    // children go to the bottom so that creation order is tab order.
    if (style & WS_CHILD) LinkChild(parent, w, parent->lastChild);
    // New top-level windows go on top, below the topmost ones unless topmost too.
    else LinkChild(parent, w, (w->exStyle & WS_EX_TOPMOST) ? nullptr : LastTopmost(parent));
    return w;
}

// Framed and overlapped windows hear WM_GETMINMAXINFO first and are held
// to its largest tracking size. False when the window did not survive it.
bool LimitToTrackSize(Window* w, DWORD style, Placement& place) {
    if (!(style & WS_THICKFRAME) && (style & (WS_POPUP | WS_CHILD))) return true;
    HWND h = w->handle;
    MINMAXINFO info{};
    ComputeMinMaxInfo(w, &info);
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!Alive(w, h)) return false;
    if (place.cx > info.ptMaxTrackSize.x) place.cx = info.ptMaxTrackSize.x;
    if (place.cy > info.ptMaxTrackSize.y) place.cy = info.ptMaxTrackSize.y;
    if (place.cx < 0) place.cx = 0;
    if (place.cy < 0) place.cy = 0;
    w->windowRect.right = w->windowRect.left + place.cx;
    w->windowRect.bottom = w->windowRect.top + place.cy;
    w->clientRect = w->windowRect;
    ChildMoved(w);
    TreeChanged();
    return true;
}

// WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE, then the state WS_MINIMIZE or
// WS_MAXIMIZE asks for. A window refused by either creation message is
// destroyed again. False when the window did not come through.
bool SendCreationMessages(Window* w, CREATESTRUCTA* cs) {
    HWND h = w->handle;
    LRESULT ok = Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs));
    if (!Alive(w, h)) return false;
    if (!ok) {
        DestroyWindowTree(w);
        return false;
    }
    w->created = true;

    RecalcClient(w);
    if (!Alive(w, h)) return false;

    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) {
        // Refused creation: only WM_NCDESTROY follows.
        if (Alive(w, h)) DestroyWindowTree(w);
        return false;
    }
    if (!Alive(w, h)) return false;
    ApplyCreationState(w);
    return Alive(w, h);
}

// Children and pop-ups hear their size and place now (WM_SIZE, WM_MOVE),
// and a child's parent hears of the child (WM_PARENTNOTIFY); an overlapped
// window hears them at its first showing.
bool AnnounceSizeAndPlace(Window* w, DWORD style) {
    if (!(style & (WS_CHILD | WS_POPUP))) {
        w->needSizeMove = true;
        return true;
    }
    HWND h = w->handle;
    SendSizeMove(w);
    if (!Alive(w, h)) return false;
    SendParentNotify(w, WM_CREATE);
    return Alive(w, h);
}

// WS_VISIBLE comes last, through ShowWindow.
bool ShowNewWindow(Window* w, DWORD style, const std::optional<int>& showCommand) {
    if (!(style & WS_VISIBLE)) return true;
    HWND h = w->handle;
    int show = SW_SHOW;
    if (showCommand) show = *showCommand;
    else if (style & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
    else if (style & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
    ShowWindow(h, show);
    return Alive(w, h);
}

}  // namespace

void DestroyWindowTree(Window* w) {
    HWND h = w->handle;
    for (HWND child : ChildHandles(w))
        if (Window* c = FindWindowRecord(child)) DestroyWindowTree(c);
    if (!Alive(w, h) || w->ncDestroySent) return;
    w->destroying = true;
    w->ncDestroySent = true;
    Send(w, WM_NCDESTROY, 0, 0);
    if (!Alive(w, h)) return;
    // Windows still owned by this one lose their owner.
    for (Window* t = Desktop()->firstChild; t && w->ownedCount; t = t->next)
        if (t->owner == w) SetOwner(t, nullptr);
    OnWindowDestroyed(w);
    UnlinkChild(w);
    if (w->windowClass) w->windowClass->windowCount--;
    ReleaseWindow(w);
}

}  // namespace orvx::user

using namespace orvx::user;

// Difference from Windows: message-only windows (HWND_MESSAGE) are not
// supported yet and fail with ERROR_INVALID_PARAMETER.
HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth,
                     int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
    WindowClass* cls = FindClass(lpClassName, hInstance);
    if (!cls) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    // A top-level window without a menu of its own gets its class's
    // (WNDCLASSA.lpszMenuName), loaded from the class's module.
    if (!hMenu && !(dwStyle & WS_CHILD))
        if (LPCSTR menuName = ClassMenuName(*cls)) hMenu = LoadMenuA(cls->instance, menuName);
    Relatives relatives;
    if (!FindRelatives(hWndParent, dwStyle, hMenu, &relatives)) return nullptr;
    DWORD style = dwStyle;
    DWORD exStyle = dwExStyle;
    FixCreationStyles(style, exStyle);
    Placement place = PlaceWindow(style, X, Y, nWidth, nHeight);

    Window* w = NewWindow(cls, relatives, style, exStyle, hInstance, hMenu, place);
    if (!w) return nullptr;
    HWND hwnd = w->handle;
    if (!LimitToTrackSize(w, style, place)) return nullptr;

    // The procedure sees the styles as given, and the place and size as made.
    CREATESTRUCTA cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.x = place.x;
    cs.y = place.y;
    cs.cx = place.cx;
    cs.cy = place.cy;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    if (!SendCreationMessages(w, &cs)) return nullptr;

    if (!AnnounceSizeAndPlace(w, style)) return nullptr;
    if (!ShowNewWindow(w, style, place.showCommand)) return nullptr;
    return hwnd;
}

// Only the thread that created a window may destroy it (ERROR_ACCESS_DENIED).
// A call made while the window is already being destroyed does nothing more.
BOOL DestroyWindow(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (w == Desktop() || w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (w->destroying) return TRUE;
    w->destroying = true;

    if (w->created) SendParentNotify(w, WM_DESTROY);
    if (!Alive(w, hWnd)) return TRUE;

    if (w->style & WS_VISIBLE) {
        if (w->style & WS_CHILD) ShowWindow(hWnd, SW_HIDE);
        else
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
        if (!Alive(w, hWnd)) return TRUE;
    }

    if (!(w->style & WS_CHILD)) DestroyOwnedWindows(w);
    if (!Alive(w, hWnd)) return TRUE;
    if (ActiveWindow() == hWnd) {
        DeactivateWindow(w);
        if (!Alive(w, hWnd)) return TRUE;
    }

    SendDestroyMessages(w);
    if (!Alive(w, hWnd)) return TRUE;
    DestroyWindowTree(w);
    return TRUE;
}

// No known difference from Windows.
BOOL IsWindow(HWND hWnd) { return FindWindowRecord(hWnd) != nullptr; }
