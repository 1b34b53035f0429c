// ScrollDC, ScrollWindowEx and ScrollWindow: pixels moved within a DC or a
// window's client area, and the part the move uncovered reported (and, for
// a window, invalidated). The layer has no regions, so the one region
// handle these calls can be given is none: any other is not a valid
// handle.
#include "user/paint/paint.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

#include <vector>

namespace orvx::user {
namespace {

struct Move {
    RECT copied{};              // where pixels land, inside the clip
    std::vector<RECT> exposed;  // disjoint: the clip's part of the moved area left without pixels
};

// The pixels of `area` moved by (dx, dy) and cut to `clip`: the copy lands
// where both the moved area and the moved clip allow (bits from outside
// the clip do not come in), and what the source or the destination covers
// inside the clip beyond that is exposed.
Move Plan(const RECT& area, const RECT& clip, int dx, int dy) {
    Move m;
    RECT inside{}, shifted{};
    IntersectRect(&inside, &area, &clip);
    shifted = inside;
    OffsetRect(&shifted, dx, dy);
    IntersectRect(&m.copied, &shifted, &clip);
    RECT target = area;
    OffsetRect(&target, dx, dy);
    RECT targetInClip{};
    IntersectRect(&targetInClip, &target, &clip);
    for (const RECT& r : {inside, targetInClip}) {
        if (IsRectEmpty(&r)) continue;
        std::vector<RECT> pieces{r};
        SubtractRect(pieces, m.copied);
        for (const RECT& e : m.exposed) SubtractRect(pieces, e);
        m.exposed.insert(m.exposed.end(), pieces.begin(), pieces.end());
    }
    return m;
}

// Copies the pixels through a bitmap of their own, so that overlapping
// source and destination do not disturb each other.
void CopyPixels(HDC dc, const RECT& to, int dx, int dy) {
    int w = to.right - to.left, h = to.bottom - to.top;
    if (w <= 0 || h <= 0) return;
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bits = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ old = SelectObject(mem, bits);
    BitBlt(mem, 0, 0, w, h, dc, to.left - dx, to.top - dy, SRCCOPY);
    BitBlt(dc, to.left, to.top, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bits);
    DeleteDC(mem);
}

RECT Bounds(const std::vector<RECT>& rects) {
    RECT b{0, 0, 0, 0};
    for (const RECT& r : rects) UnionRect(&b, &b, &r);
    return b;
}

// The kind of area the disjoint pieces make up.
int Kind(const std::vector<RECT>& pieces) {
    if (pieces.empty()) return NULLREGION;
    RECT b = Bounds(pieces);
    long long area = 0;
    for (const RECT& r : pieces) area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    return area == static_cast<long long>(b.right - b.left) * (b.bottom - b.top) ? SIMPLEREGION : COMPLEXREGION;
}

// Without a scroll rectangle ScrollDC moves all the DC draws on: a window
// DC's client area, a memory DC's bitmap.
bool DrawingArea(HDC dc, RECT* out) {
    if (HWND window = WindowFromDC(dc)) return GetClientRect(window, out) != FALSE;
    BITMAP bm{};
    HGDIOBJ bits = GetCurrentObject(dc, OBJ_BITMAP);
    if (!bits || !GetObjectA(bits, sizeof bm, &bm)) return false;
    *out = RECT{0, 0, bm.bmWidth, bm.bmHeight};
    return true;
}

}  // namespace

}  // namespace orvx::user

using namespace orvx::user;

BOOL ScrollDC(HDC hDC, int dx, int dy, const RECT* lprcScroll, const RECT* lprcClip, HRGN hrgnUpdate,
              LPRECT lprcUpdate) {
    if (hrgnUpdate) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    RECT area{}, clip{};
    if (lprcScroll) area = *lprcScroll;
    else if (!DrawingArea(hDC, &area)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    clip = lprcClip ? *lprcClip : area;
    Move m = Plan(area, clip, dx, dy);
    CopyPixels(hDC, m.copied, dx, dy);
    if (lprcUpdate) *lprcUpdate = Bounds(m.exposed);
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags) {
    Window* w = CheckWindow(hWnd);
    if (!w) return ERROR;
    if (hrgnUpdate) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    RECT client{0, 0, Width(w->clientRect), Height(w->clientRect)};
    RECT area = client, clip = client;
    if (prcScroll) IntersectRect(&area, prcScroll, &client);
    if (prcClip) IntersectRect(&clip, prcClip, &client);
    else clip = area;
    Move m = Plan(area, clip, dx, dy);
    if (VisibleOnScreen(w) && (dx || dy)) {
        if (HDC dc = GetDC(hWnd)) {
            CopyPixels(dc, m.copied, dx, dy);
            ReleaseDC(hWnd, dc);
        }
        // What was waiting to be painted inside the area moves with the
        // pixels (and stays due where it was).
        std::vector<RECT> pending;
        for (const RECT& r : w->update) {
            RECT moved{};
            if (!IntersectRect(&moved, &r, &area)) continue;
            OffsetRect(&moved, dx, dy);
            if (IntersectRect(&moved, &moved, &clip)) pending.push_back(moved);
        }
        for (const RECT& r : pending) InvalidateRect(hWnd, &r, FALSE);
    }
    if (flags & SW_INVALIDATE)
        for (const RECT& r : m.exposed) InvalidateRect(hWnd, &r, (flags & SW_ERASE) ? TRUE : FALSE);
    if (flags & SW_SCROLLCHILDREN) {
        // The children over the area move by the same amount, each told
        // with WM_MOVE even when it stays.
        std::vector<HWND> children;
        for (Window* c = w->firstChild; c; c = c->next) {
            RECT r = c->windowRect;
            OffsetRect(&r, -w->clientRect.left, -w->clientRect.top);
            RECT hit{};
            if (!prcScroll || IntersectRect(&hit, &r, &area)) children.push_back(c->handle);
        }
        for (HWND c : children) {
            RECT r{};
            if (!GetWindowRect(c, &r)) continue;
            POINT p{r.left, r.top};
            ScreenToClient(hWnd, &p);
            SetWindowPos(c, nullptr, p.x + dx, p.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (prcUpdate) *prcUpdate = Bounds(m.exposed);
    return Kind(m.exposed);
}

BOOL ScrollWindow(HWND hWnd, int xAmount, int yAmount, const RECT* lpRect, const RECT* lpClipRect) {
    UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(hWnd, xAmount, yAmount, lpRect, lpClipRect, nullptr, nullptr, flags) != ERROR;
}
