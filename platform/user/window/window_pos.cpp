// Window geometry and state: rectangles and coordinate mapping, MoveWindow
// and SetWindowPos (WM_WINDOWPOSCHANGING, WM_NCCALCSIZE,
// WM_WINDOWPOSCHANGED), ShowWindow with the deferred first WM_SIZE/WM_MOVE,
// EnableWindow. Rectangles are kept in screen coordinates; moving a window
// moves its descendants' rectangles with it.
#include "user/input/input.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/paint/paint.h"
#include "user/window/child_index.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "display/screen.h"

namespace orvx::user {
namespace {

RECT ToParentClient(const Window* w, const RECT& r) {
    POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
    return RECT{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
}

void OffsetTree(Window* w, int dx, int dy) {
    if (dx || dy) TreeChanged();
    for (Window* c = w->firstChild; c; c = c->next) {
        OffsetRect(&c->windowRect, dx, dy);
        OffsetRect(&c->clientRect, dx, dy);
        OffsetTree(c, dx, dy);
    }
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What a visible window repaints after it moved or changed size: its frame
// when the size or the frame changed; all of its client area when the class
// asks for it (CS_HREDRAW, CS_VREDRAW), when the client area moved inside
// the window or when nothing of it stays where it was; otherwise only the
// part the new size adds. A window that moved without changing size is
// painted again whole, since its old pixels are not carried along.
void InvalidateChanged(Window* w, const RECT& oldWindow, const RECT& oldClient, bool frameChanged) {
    bool sized = Width(oldWindow) != Width(w->windowRect) || Height(oldWindow) != Height(w->windowRect);
    bool shifted = (w->windowRect.left != oldWindow.left || w->windowRect.top != oldWindow.top);
    if (shifted && !IsTopLevel(w)) {
        InvalidateTree(w, true, true);
        return;
    }
    if ((sized || frameChanged) && !SameRect(w->windowRect, w->clientRect)) w->frameUpdate = true;
    NoteWork(w);
    UINT classStyle = w->windowClass ? w->windowClass->style : 0;
    int oldW = Width(oldClient), oldH = Height(oldClient);
    int newW = Width(w->clientRect), newH = Height(w->clientRect);
    bool whole = ((classStyle & CS_HREDRAW) && oldW != newW) || ((classStyle & CS_VREDRAW) && oldH != newH) ||
                 (w->clientRect.left - w->windowRect.left != oldClient.left - oldWindow.left) ||
                 (w->clientRect.top - w->windowRect.top != oldClient.top - oldWindow.top) || oldW <= 0 || oldH <= 0;
    if (whole) {
        InvalidateTree(w, true, true);
        if (!(sized || frameChanged)) w->frameUpdate = false;
        NoteWork(w);
        return;
    }
    if (newW > oldW) InvalidateExposed(w, RECT{oldW, 0, newW, newH});
    if (newH > oldH) InvalidateExposed(w, RECT{0, oldH, oldW < newW ? oldW : newW, newH});
}

// The part of the parent a child no longer covers (all of its old
// rectangle when it hides) is repainted, siblings beneath it included.
void ExposeParent(Window* w, const RECT& oldWindow, bool hidden) {
    Window* parent = w->parent;
    if (!parent || !VisibleOnScreen(parent)) return;
    std::vector<RECT> pieces{oldWindow};
    if (!hidden) SubtractRect(pieces, w->windowRect);
    for (RECT r : pieces) {
        OffsetRect(&r, -parent->clientRect.left, -parent->clientRect.top);
        InvalidateExposed(parent, r);
    }
}

}  // namespace

// Maximized: the screen plus the frame on every side; tracking: the
// system minimum for captioned windows, twice the frame otherwise.
void ComputeMinMaxInfo(Window* w, MINMAXINFO* info) {
    const auto& screen = orvx::display::Screen();
    int frame = OuterFrame(w->style, w->exStyle);
    info->ptReserved = POINT{0, 0};
    info->ptMaxSize = POINT{screen.width + 2 * frame, screen.height + 2 * frame};
    info->ptMaxPosition = POINT{-frame, -frame};
    if ((w->style & WS_CAPTION) == WS_CAPTION)
        info->ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    else info->ptMinTrackSize = POINT{2 * frame, 2 * frame};
    info->ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
}

void RecalcClient(Window* w) {
    RECT r = ToParentClient(w, w->windowRect);
    Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
    POINT was = ClientOrigin(w);
    w->clientRect = RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
    // Children made in WM_NCCREATE keep their places on the screen.
    if (was.x != w->clientRect.left || was.y != w->clientRect.top) ChildrenMoved(w);
    TreeChanged();
}

void SendSizeMove(Window* w) {
    HWND h = w->handle;
    w->needSizeMove = false;
    WPARAM kind = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
    Send(w, WM_SIZE, kind, MAKELPARAM(Width(w->clientRect), Height(w->clientRect)));
    if (!Alive(w, h)) return;
    RECT c = ToParentClient(w, w->clientRect);
    Send(w, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
}

Window* LastTopmost(Window* parent) {
    Window* lowest = nullptr;
    for (Window* t = parent->firstChild; t && (t->exStyle & WS_EX_TOPMOST); t = t->next) lowest = t;
    return lowest;
}

namespace {

// One SetWindowPos call on its way through the phases below: what the
// window asked for and was told, and how it stood before.
struct PosChange {
    Window* w = nullptr;
    HWND h = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;  // in the parent's client coordinates
    UINT flags = 0;
    WINDOWPOS pos{};       // what WM_WINDOWPOSCHANGING and WM_NCCALCSIZE are handed
    RECT current{};        // the window rectangle before, in the parent's client coordinates
    bool visible = false;  // WS_VISIBLE before
    RECT oldWindow{};      // screen coordinates before reshaping
    RECT oldClient{};
};

// SWP_NOMOVE and SWP_NOSIZE for what does not change after all.
void MarkUnchanged(PosChange& c) {
    if (c.x == c.current.left && c.y == c.current.top) c.flags |= SWP_NOMOVE;
    if (c.cx == Width(c.current) && c.cy == Height(c.current)) c.flags |= SWP_NOSIZE;
}

// The request made consistent: show or hide only what is not so already,
// no negative size, the place and size kept where the flags say so or the
// window is minimised, no activation for children.
PosChange Normalise(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    PosChange c;
    c.w = w;
    c.h = w->handle;
    c.current = ToParentClient(w, w->windowRect);
    c.visible = (w->style & WS_VISIBLE) != 0;
    if (c.visible) flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    else flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    // A minimised window keeps its place and size until its state changes.
    if ((w->style & WS_MINIMIZE) && !(flags & kSwpStateChanged)) flags |= SWP_NOMOVE | SWP_NOSIZE;
    if (flags & SWP_NOMOVE) {
        x = c.current.left;
        y = c.current.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = Width(c.current);
        cy = Height(c.current);
    }
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.flags = flags;
    MarkUnchanged(c);
    if (!IsTopLevel(w) || (w->style & WS_CHILD)) c.flags |= SWP_NOACTIVATE;
    c.pos = WINDOWPOS{c.h, insertAfter, c.x, c.y, c.cx, c.cy, c.flags};
    return c;
}

// WM_WINDOWPOSCHANGING (unless SWP_NOSENDCHANGING): the window may change
// the place, the size, the flags and where it goes in the z-order. False
// when the window did not survive it.
bool AskWindow(PosChange& c) {
    if (c.flags & SWP_NOSENDCHANGING) return true;
    Send(c.w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&c.pos));
    if (!Alive(c.w, c.h)) return false;
    c.pos.hwnd = c.h;
    c.flags = c.pos.flags;
    if (!(c.flags & SWP_NOMOVE)) {
        c.x = c.pos.x;
        c.y = c.pos.y;
    }
    if (!(c.flags & SWP_NOSIZE)) {
        c.cx = c.pos.cx < 0 ? 0 : c.pos.cx;
        c.cy = c.pos.cy < 0 ? 0 : c.pos.cy;
    }
    MarkUnchanged(c);
    return true;
}

// Z-order among siblings. Top-level windows keep the topmost ones
// (WS_EX_TOPMOST) above the others: HWND_TOPMOST makes a window topmost,
// HWND_NOTOPMOST, HWND_BOTTOM and a place after a window that is not
// topmost end it.
void Restack(PosChange& c) {
    Window* w = c.w;
    if ((c.flags & SWP_NOZORDER) || !w->parent) return;
    Window* parent = w->parent;
    Window* after = nullptr;
    bool move = true;
    bool topLevel = parent == Desktop();
    HWND insert = c.pos.hwndInsertAfter;
    // HWND_NOTOPMOST leaves a window that is not topmost where it is.
    if (insert == HWND_NOTOPMOST && !(w->exStyle & WS_EX_TOPMOST)) move = false;
    if (topLevel && insert == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (topLevel && (insert == HWND_NOTOPMOST || insert == HWND_BOTTOM))
        w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    if (insert == HWND_TOP || insert == HWND_TOPMOST || insert == HWND_NOTOPMOST) {
        after = nullptr;
    } else if (insert == HWND_BOTTOM) {
        after = parent->lastChild == w ? w->prev : parent->lastChild;
    } else {
        after = FindWindowRecord(insert);
        if (!after || after->parent != parent || after == w) move = false;
        else if (topLevel && !(after->exStyle & WS_EX_TOPMOST)) w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    }
    if (move && topLevel && !(w->exStyle & WS_EX_TOPMOST) && (!after || (after->exStyle & WS_EX_TOPMOST))) {
        // Never above a topmost window.
        Window* lowest = nullptr;
        for (Window* t = parent->firstChild; t && (t == w || (t->exStyle & WS_EX_TOPMOST)); t = t->next)
            if (t != w) lowest = t;
        if (lowest) after = lowest;
    }
    if (move && after != w && !(after == nullptr && parent->firstChild == w) && !(after && after->next == w)) {
        UnlinkChild(w);
        LinkChild(parent, w, after);
    }
}

// The new rectangles: a new size (or frame) asks the window for its client
// area with WM_NCCALCSIZE, a plain move carries the client area along, and
// the descendants move with the client area. Marks whether the client
// area moved or changed size. False when the window did not survive it.
bool Reshape(PosChange& c) {
    Window* w = c.w;
    POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
    c.oldWindow = w->windowRect;
    c.oldClient = w->clientRect;
    RECT newWindow{o.x + c.x, o.y + c.y, o.x + c.x + c.cx, o.y + c.y + c.cy};
    bool resized = Width(c.oldWindow) != c.cx || Height(c.oldWindow) != c.cy;
    if (resized || (c.flags & SWP_FRAMECHANGED)) {
        w->windowRect = newWindow;
        ChildMoved(w);
        TreeChanged();
        NCCALCSIZE_PARAMS nc{};
        nc.rgrc[0] = ToParentClient(w, newWindow);
        nc.rgrc[1] = ToParentClient(w, c.oldWindow);
        nc.rgrc[2] = ToParentClient(w, c.oldClient);
        nc.lppos = &c.pos;
        Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&nc));
        if (!Alive(w, c.h)) return false;
        w->clientRect =
            RECT{nc.rgrc[0].left + o.x, nc.rgrc[0].top + o.y, nc.rgrc[0].right + o.x, nc.rgrc[0].bottom + o.y};
        TreeChanged();
    } else if (!SameRect(c.oldWindow, newWindow)) {
        int dx = newWindow.left - c.oldWindow.left, dy = newWindow.top - c.oldWindow.top;
        w->windowRect = newWindow;
        OffsetRect(&w->clientRect, dx, dy);
        ChildMoved(w);
        TreeChanged();
    }
    OffsetTree(w, w->clientRect.left - c.oldClient.left, w->clientRect.top - c.oldClient.top);
    if (Width(w->clientRect) == Width(c.oldClient) && Height(w->clientRect) == Height(c.oldClient))
        c.flags |= kSwpNoClientSize;
    if (w->clientRect.left == c.oldClient.left && w->clientRect.top == c.oldClient.top) c.flags |= kSwpNoClientMove;
    return true;
}

// The visibility change and what has to be painted again: the window
// itself, and for a child the part of its parent it uncovered. As on
// Windows, what the change uncovered is erased before the window hears of
// it: a window that shows itself, a top-level window that changed, and for
// a child its parent (and the child with it when the parent clips its
// children). False when the window did not survive the erasing.
bool Expose(PosChange& c) {
    Window* w = c.w;
    UINT flags = c.flags;
    bool redraw = !(flags & SWP_NOREDRAW);
    bool moved = !SameRect(c.oldWindow, w->windowRect);
    // A surface already made follows the window; what it newly holds is invalidated.
    if (moved && IsTopLevel(w) && !w->surface.empty()) FitSurface(w);
    if (flags & SWP_SHOWWINDOW) {
        w->style |= WS_VISIBLE;
        TreeChanged();
        if (redraw) InvalidateTree(w, true, true);
    } else if (redraw && c.visible && (moved || (flags & SWP_FRAMECHANGED))) {
        InvalidateChanged(w, c.oldWindow, c.oldClient, (flags & SWP_FRAMECHANGED) != 0);
    }
    if (flags & SWP_HIDEWINDOW) w->style &= ~static_cast<DWORD>(WS_VISIBLE), TreeChanged();
    if (redraw && c.visible && !IsTopLevel(w) && ((flags & SWP_HIDEWINDOW) || moved))
        ExposeParent(w, c.oldWindow, (flags & SWP_HIDEWINDOW) != 0);
    if (redraw && ((flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) || moved || (flags & SWP_FRAMECHANGED))) {
        Window* target = ((flags & SWP_SHOWWINDOW) || IsTopLevel(w)) ? w : w->parent;
        if (target && target != Desktop()) {
            EraseTreeNow(target);
            if (!Alive(w, c.h)) return false;
        }
    }
    return true;
}

// Activation of a window that shows itself, WM_WINDOWPOSCHANGED when
// anything changed, and for a window that hides itself the activation and
// the focus handed on.
void Notify(PosChange& c) {
    Window* w = c.w;
    UINT flags = c.flags;
    if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE)) {
        ActivateWindow(w);
        if (!Alive(w, c.h)) return;
    }
    UINT statusFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED;
    UINT unchanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
    if ((flags & statusFlags) != unchanged) {
        c.pos.x = c.x;
        c.pos.y = c.y;
        c.pos.cx = c.cx;
        c.pos.cy = c.cy;
        c.pos.flags = flags;
        Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&c.pos));
        if (!Alive(w, c.h)) return;
    }
    if ((flags & SWP_HIDEWINDOW) && !w->destroying) {
        if (ActiveWindow() == c.h) {
            DeactivateWindow(w);
            if (!Alive(w, c.h)) return;
        }
        Window* fw = FindWindowRecord(FocusWindow());
        if (fw && (fw == w || IsDescendant(w, fw))) {
            if (IsChildStyle(w)) SetFocus(w->parent->handle);
            else SetFocus(nullptr);
        }
    }
}

}  // namespace

// The request is made consistent, the window asked about it, then put in
// its place in the z-order, given its new rectangles, painted where the
// change needs it and told what happened. FALSE when the window is
// destroyed while it is asked, reshaped or erased; TRUE once it is being
// told, whatever its handlers do then.
BOOL SetWindowPosInternal(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    ScreenChanged();
    PosChange change = Normalise(w, insertAfter, x, y, cx, cy, flags);
    if (!AskWindow(change)) return FALSE;
    Restack(change);
    if (!Reshape(change)) return FALSE;
    if (!Expose(change)) return FALSE;
    Notify(change);
    return TRUE;
}

}  // namespace orvx::user

using namespace orvx::user;

// No known difference from Windows.
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (!lpRect) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    *lpRect = w->windowRect;
    return TRUE;
}

// No known difference from Windows.
BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (!lpRect) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    *lpRect = RECT{0, 0, Width(w->clientRect), Height(w->clientRect)};
    return TRUE;
}

// No known difference from Windows.
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpPoint) return FALSE;
    lpPoint->x += w->clientRect.left;
    lpPoint->y += w->clientRect.top;
    return TRUE;
}

// No known difference from Windows.
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpPoint) return FALSE;
    lpPoint->x -= w->clientRect.left;
    lpPoint->y -= w->clientRect.top;
    return TRUE;
}

// A null window stands for the screen. The result packs the horizontal
// offset in the low word and the vertical one in the high word.
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    POINT from{0, 0}, to{0, 0};
    if (hWndFrom) {
        Window* w = CheckWindow(hWndFrom);
        if (!w) return 0;
        from = ClientOrigin(w);
    }
    if (hWndTo) {
        Window* w = CheckWindow(hWndTo);
        if (!w) return 0;
        to = ClientOrigin(w);
    }
    int dx = from.x - to.x, dy = from.y - to.y;
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    SetLastError(0);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// Repainting (bRepaint) comes with the painting code.
BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!bRepaint) flags |= SWP_NOREDRAW;
    return SetWindowPosInternal(w, nullptr, X, Y, nWidth, nHeight, flags);
}

// No known difference from Windows.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (w == Desktop()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (hWndInsertAfter && hWndInsertAfter != HWND_BOTTOM && hWndInsertAfter != HWND_TOPMOST &&
        hWndInsertAfter != HWND_NOTOPMOST && !(uFlags & SWP_NOZORDER) && !CheckWindow(hWndInsertAfter))
        return FALSE;
    return SetWindowPosInternal(w, hWndInsertAfter, X, Y, cx, cy,
                                uFlags & 0x7FFF & ~static_cast<UINT>(kSwpNoClientSize | kSwpNoClientMove));
}

// Returns whether the window was visible before. The minimising,
// maximising and restoring commands are in show_state.cpp.
BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (nCmdShow < 0 || nCmdShow > SW_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (ShowCommandChangesState(w, nCmdShow)) {
        ChangeShowState(w, nCmdShow);
        return wasVisible;
    }
    bool show = nCmdShow != SW_HIDE;
    UINT flags = SWP_NOSIZE | SWP_NOMOVE;
    if (!show) {
        if (!wasVisible) return FALSE;
        flags |= SWP_HIDEWINDOW;
        if ((w->style & WS_CHILD) || ActiveWindow() != hWnd) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    } else {
        if (wasVisible) return TRUE;
        flags |= SWP_SHOWWINDOW;
        if ((w->style & WS_CHILD) || nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE ||
            nCmdShow == SW_SHOWMINNOACTIVE)
            flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    }
    Send(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!Alive(w, hWnd)) return wasVisible;
    if ((w->style & WS_CHILD) && w->parent && !VisibleOnScreen(w->parent)) {
        // Nothing of it is on the screen: only the style changes.
        if (show) w->style |= WS_VISIBLE;
        else w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        TreeChanged();
        if (w->needSizeMove && show) SendSizeMove(w);
        return wasVisible;
    }
    SetWindowPosInternal(w, HWND_TOP, 0, 0, 0, 0, flags);
    if (!Alive(w, hWnd)) return wasVisible;
    if (w->needSizeMove && show) SendSizeMove(w);
    return wasVisible;
}

// No known difference from Windows.
BOOL IsWindowVisible(HWND hWnd) {
    Window* w = FindWindowRecord(hWnd);
    return w && VisibleOnScreen(w);
}

// Returns whether the window was disabled before. Disabling the window with
// the focus takes the focus away.
BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (bEnable && wasDisabled) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
        Send(w, WM_ENABLE, TRUE, 0);
    } else if (!bEnable) {
        // Every request to disable cancels modes, even on a disabled window.
        Send(w, WM_CANCELMODE, 0, 0);
        if (!Alive(w, hWnd) || wasDisabled) return wasDisabled ? TRUE : FALSE;
        w->style |= WS_DISABLED;
        Window* fw = FindWindowRecord(FocusWindow());
        if (fw && (fw == w || IsDescendant(w, fw))) SetFocus(nullptr);
        if (!Alive(w, hWnd)) return FALSE;
        Send(w, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

// No known difference from Windows.
BOOL IsWindowEnabled(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    return w && !(w->style & WS_DISABLED);
}

// No known difference from Windows.
BOOL IsIconic(HWND hWnd) {
    Window* w = FindWindowRecord(hWnd);
    return w && (w->style & WS_MINIMIZE);
}

// No known difference from Windows.
BOOL IsZoomed(HWND hWnd) {
    Window* w = FindWindowRecord(hWnd);
    return w && (w->style & WS_MAXIMIZE);
}

// No known difference from Windows.
BOOL BringWindowToTop(HWND hWnd) { return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// The attributes are kept for the screen composition; a window without
// WS_EX_LAYERED is refused with ERROR_INVALID_PARAMETER.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
    Window* w = CheckWindow(hwnd);
    if (!w) return FALSE;
    if (!(w->exStyle & WS_EX_LAYERED) || (dwFlags & ~static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    w->layeredSet = true;
    w->layeredKey = crKey;
    w->layeredAlpha = bAlpha;
    w->layeredFlags = dwFlags;
    ScreenChanged();
    return TRUE;
}

// No known difference from Windows.
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags) {
    Window* w = CheckWindow(hwnd);
    if (!w) return FALSE;
    if (!(w->exStyle & WS_EX_LAYERED) || !w->layeredSet) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (pcrKey) *pcrKey = w->layeredKey;
    if (pbAlpha) *pbAlpha = w->layeredAlpha;
    if (pdwFlags) *pdwFlags = w->layeredFlags;
    return TRUE;
}
