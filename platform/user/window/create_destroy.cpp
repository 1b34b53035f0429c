// Creating and destroying windows with Windows' message sequences.
//
// Creation: WM_GETMINMAXINFO (framed or overlapped windows), WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE; children and popups then get WM_SIZE and
// WM_MOVE (a child's parent WM_PARENTNOTIFY), while an overlapped window
// gets them at its first showing; WS_VISIBLE is applied last through
// ShowWindow.
// Destruction: WM_PARENTNOTIFY, the window hidden, owned windows destroyed,
// another window activated,
// WM_DESTROY from the window down to its descendants, then WM_NCDESTROY
// from the deepest descendants up to the window itself.
#include "user/input/input.h"
#include "user/menus/menu_internal.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/window/classes.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "display/screen.h"

#include <cstring>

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
    for (;;) {
        Window* owned = nullptr;
        for (Window* t = Desktop()->firstChild; t; t = t->next)
            if (t->owner == w && !t->destroying) {
                owned = t;
                break;
            }
        if (!owned) break;
        if (owned->thread == GetCurrentThreadId()) DestroyWindow(owned->handle);
        else owned->owner = nullptr;
    }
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
    for (Window* t = Desktop()->firstChild; t; t = t->next)
        if (t->owner == w) t->owner = nullptr;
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
    if (hWndParent == HWND_MESSAGE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Window* parent = Desktop();
    Window* owner = nullptr;
    if (hWndParent) {
        Window* given = CheckWindow(hWndParent);
        if (!given) return nullptr;
        if (dwStyle & WS_CHILD) {
            parent = given;
        } else {
            // The owner of a top-level window is always a top-level window.
            owner = given;
            while (owner->parent && owner->parent != Desktop()) owner = owner->parent;
            if (owner == Desktop()) owner = nullptr;
        }
    } else if (dwStyle & WS_CHILD) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    // A top-level window's hMenu is its menu bar and must be a menu.
    if (!(dwStyle & WS_CHILD) && hMenu && !menus::CheckMenu(hMenu)) return nullptr;

    DWORD style = dwStyle;
    DWORD exStyle = dwExStyle;
    FixCreationStyles(style, exStyle);

    // CW_USEDEFAULT: overlapped windows get a cascaded position and a default
    // size; for other windows it means 0.
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    int showDefault = -1;
    if (X == CW_USEDEFAULT) {
        if (overlapped) {
            POINT p = NextDefaultPosition();
            if (Y != CW_USEDEFAULT && (style & WS_VISIBLE)) showDefault = Y;
            X = p.x;
            Y = p.y;
        } else {
            X = Y = 0;
        }
    }
    if (Y == CW_USEDEFAULT) Y = overlapped ? NextDefaultPosition().y : 0;
    if (nWidth == CW_USEDEFAULT) {
        if (overlapped) {
            const RECT& area = orvx::display::Screen().workArea;
            nWidth = Width(area) * 3 / 4 > X - area.left ? Width(area) * 3 / 4 - (X - area.left) : 0;
            nHeight = Height(area) * 3 / 4 > Y - area.top ? Height(area) * 3 / 4 - (Y - area.top) : 0;
        } else {
            nWidth = nHeight = 0;
        }
    }
    (void)showDefault;

    Window* w = AllocateWindow();
    if (!w) return nullptr;
    HWND hwnd = w->handle;
    w->windowClass = cls;
    w->noCloseItem = (cls->style & CS_NOCLOSE) != 0;
    cls->windowCount++;
    w->proc = cls->proc;
    w->instance = hInstance;
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->exStyle = exStyle;
    w->id = reinterpret_cast<LONG_PTR>(hMenu);
    w->owner = owner;
    w->extra.assign(static_cast<size_t>(cls->windowExtraBytes), 0);
    POINT origin = ClientOrigin(parent);
    w->windowRect = RECT{origin.x + X, origin.y + Y, origin.x + X + nWidth, origin.y + Y + nHeight};
    w->clientRect = w->windowRect;
    // New windows go to the top of the z-order among their siblings;
    // children go to the bottom so that creation order is tab order.
    if (style & WS_CHILD) LinkChild(parent, w, parent->lastChild);
    // New top-level windows go on top, below the topmost ones unless topmost too.
    else LinkChild(parent, w, (w->exStyle & WS_EX_TOPMOST) ? nullptr : LastTopmost(parent));

    CREATESTRUCTA cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;

    if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
        MINMAXINFO info{};
        ComputeMinMaxInfo(w, &info);
        Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        if (!Alive(w, hwnd)) return nullptr;
        if (nWidth > info.ptMaxTrackSize.x) nWidth = info.ptMaxTrackSize.x;
        if (nHeight > info.ptMaxTrackSize.y) nHeight = info.ptMaxTrackSize.y;
        if (nWidth < 0) nWidth = 0;
        if (nHeight < 0) nHeight = 0;
        w->windowRect.right = w->windowRect.left + nWidth;
        w->windowRect.bottom = w->windowRect.top + nHeight;
        w->clientRect = w->windowRect;
    }
    cs.x = X;
    cs.y = Y;
    cs.cx = nWidth;
    cs.cy = nHeight;

    LRESULT ok = Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (!Alive(w, hwnd)) return nullptr;
    if (!ok) {
        DestroyWindowTree(w);
        return nullptr;
    }
    w->created = true;

    RecalcClient(w);
    if (!Alive(w, hwnd)) return nullptr;

    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // Refused creation: only WM_NCDESTROY follows.
        if (Alive(w, hwnd)) DestroyWindowTree(w);
        return nullptr;
    }
    if (!Alive(w, hwnd)) return nullptr;
    ApplyCreationState(w);
    if (!Alive(w, hwnd)) return nullptr;

    if (overlapped) {
        w->needSizeMove = true;
    } else {
        SendSizeMove(w);
        if (!Alive(w, hwnd)) return nullptr;
        SendParentNotify(w, WM_CREATE);
        if (!Alive(w, hwnd)) return nullptr;
    }

    if (style & WS_VISIBLE) {
        int show = SW_SHOW;
        if (style & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
        else if (style & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
        ShowWindow(hwnd, show);
        if (!Alive(w, hwnd)) return nullptr;
    }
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
