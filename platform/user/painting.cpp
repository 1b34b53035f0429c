// Painting: each window's pending update area (kept as one rectangle, the
// union of what was invalidated), WM_PAINT made up when the queue has
// nothing else, BeginPaint/EndPaint with WM_ERASEBKGND, and RedrawWindow.
// Regions passed to RedrawWindow count as the whole client area, and the
// paint DC is not clipped to the update area yet.
#include "user/window_internal.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

RECT ClientBox(const Window* w) { return RECT{0, 0, Width(w->clientRect), Height(w->clientRect)}; }

void AddUpdate(Window* w, const RECT* r, bool erase) {
    RECT box = ClientBox(w);
    RECT area = box;
    if (r && !IntersectRect(&area, r, &box)) return;
    if (IsRectEmpty(&area)) return;
    if (IsRectEmpty(&w->update)) w->update = area;
    else UnionRect(&w->update, &w->update, &area);
    if (erase) w->erasePending = true;
}

void RemoveUpdate(Window* w, const RECT* r) {
    if (!r) {
        w->update = RECT{};
        w->erasePending = false;
        return;
    }
    // Only a rectangle covering the whole update area validates it.
    if (r->left <= w->update.left && r->top <= w->update.top && r->right >= w->update.right &&
        r->bottom >= w->update.bottom) {
        w->update = RECT{};
        w->erasePending = false;
    }
}

bool Search(Window* w, DWORD thread, HWND filter, HWND* out) {
    for (Window* c = w->firstChild; c; c = c->next) {
        if (!(c->style & WS_VISIBLE)) continue;
        if (c->thread == thread && (!IsRectEmpty(&c->update) || c->internalPaint) &&
            (!filter || c->handle == filter || IsDescendant(FindWindowRecord(filter), c))) {
            *out = c->handle;
            return true;
        }
        if (Search(c, thread, filter, out)) return true;
    }
    return false;
}

void Redraw(Window* w, const RECT* r, UINT flags, bool top) {
    HWND h = w->handle;
    if (flags & RDW_INVALIDATE) AddUpdate(w, top ? r : nullptr, (flags & RDW_ERASE) != 0);
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_VALIDATE) RemoveUpdate(w, top ? r : nullptr);
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    if (flags & RDW_NOERASE) w->erasePending = false;
    if ((flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN) && top)) {
        std::vector<HWND> children;
        for (Window* c = w->firstChild; c; c = c->next) children.push_back(c->handle);
        for (HWND c : children)
            if (Window* cw = FindWindowRecord(c)) Redraw(cw, nullptr, flags & ~static_cast<UINT>(RDW_UPDATENOW | RDW_ERASENOW), false);
    }
    if (!Alive(w, h)) return;
    if (flags & RDW_UPDATENOW) {
        UpdateWindow(h);
        if ((flags & RDW_ALLCHILDREN) && Alive(w, h)) {
            std::vector<HWND> children;
            for (Window* c = w->firstChild; c; c = c->next) children.push_back(c->handle);
            for (HWND c : children) RedrawWindow(c, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    } else if ((flags & RDW_ERASENOW) && w->erasePending && VisibleOnScreen(w)) {
        HDC dc = GetDC(h);
        w->erasePending = false;
        Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(h, dc);
    }
}

}  // namespace

void InvalidateTree(Window* w, bool erase, bool children) {
    AddUpdate(w, nullptr, erase);
    if (!children) return;
    for (Window* c = w->firstChild; c; c = c->next)
        if (c->style & WS_VISIBLE) InvalidateTree(c, erase, true);
}

bool FindPaintWindow(DWORD thread, HWND filter, HWND* out) {
    if (filter == reinterpret_cast<HWND>(-1)) return false;
    return Search(Desktop(), thread, filter, out);
}

}  // namespace orvx::user

using namespace orvx::user;

// A null window invalidates every top-level window.
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (!hWnd) {
        for (Window* t = Desktop()->firstChild; t; t = t->next) InvalidateTree(t, bErase != 0, true);
        return TRUE;
    }
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    Redraw(w, lpRect, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0), true);
    return TRUE;
}

// A rectangle that covers only part of the update area leaves it as it is.
BOOL ValidateRect(HWND hWnd, const RECT* lpRect) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    RemoveUpdate(w, lpRect);
    return TRUE;
}

// The update area is a single rectangle, the union of what was invalidated.
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (lpRect) *lpRect = w->update;
    bool pending = !IsRectEmpty(&w->update);
    if (pending && bErase && w->erasePending && VisibleOnScreen(w)) {
        HDC dc = GetDC(hWnd);
        w->erasePending = false;
        Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hWnd, dc);
    }
    return pending;
}

// Sends WM_PAINT at once when the window has something to paint.
BOOL UpdateWindow(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (VisibleOnScreen(w) && (!IsRectEmpty(&w->update) || w->internalPaint)) Send(w, WM_PAINT, 0, 0);
    return TRUE;
}

// A region counts as the whole client area; RDW_FRAME has no effect yet.
BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    Window* w = hWnd ? CheckWindow(hWnd) : Desktop();
    if (!w) return FALSE;
    Redraw(w, hrgnUpdate ? nullptr : lprcUpdate, flags, true);
    return TRUE;
}

// The DC is not clipped to the update area yet.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpPaint) return nullptr;
    bool erase = w->erasePending;
    RECT area = w->update;
    w->update = RECT{};
    w->erasePending = false;
    w->internalPaint = false;
    HDC dc = GetDC(hWnd);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = dc;
    lpPaint->rcPaint = area;
    lpPaint->fErase = TRUE;
    if (erase && dc) lpPaint->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

// No known difference from Windows.
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (!lpPaint) return FALSE;
    if (lpPaint->hdc) ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

// Brushes of the system colours, made on first use and shared.
HBRUSH GetSysColorBrush(int nIndex) {
    static HBRUSH brushes[31] = {};
    if (nIndex < 0 || nIndex > 30) return nullptr;
    if (!brushes[nIndex]) brushes[nIndex] = CreateSolidBrush(GetSysColor(nIndex));
    return brushes[nIndex];
}
