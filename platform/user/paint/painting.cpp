// Painting: each window's pending update area (a list of disjoint
// rectangles in client coordinates), the frame's pending WM_NCPAINT,
// WM_PAINT made up when the queue has nothing else, BeginPaint/EndPaint
// (WM_NCPAINT, WM_ERASEBKGND, the DC clipped to the update area) and
// RedrawWindow with its RDW_* flags. There is no region type: a region
// passed to RedrawWindow counts as the whole client area.
#include "user/input/caret.h"
#include "user/message/send.h"
#include "user/paint/paint.h"
#include "user/window/child_index.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

// Beyond this many pieces the update area becomes its bounding rectangle.
constexpr size_t kMaxPieces = 16;

RECT ClientBox(const Window* w) { return RECT{0, 0, Width(w->clientRect), Height(w->clientRect)}; }

RECT Bounds(const std::vector<RECT>& list) {
    RECT b{};
    for (const RECT& r : list) {
        if (IsRectEmpty(&b)) b = r;
        else UnionRect(&b, &b, &r);
    }
    return b;
}

bool HasFrame(const Window* w) { return !EqualRect(&w->windowRect, &w->clientRect); }

void AddUpdate(Window* w, const RECT* r, bool erase) {
    RECT box = ClientBox(w);
    RECT area = box;
    if (r && !IntersectRect(&area, r, &box)) return;
    if (IsRectEmpty(&area)) return;
    std::vector<RECT> pieces{area};
    for (const RECT& old : w->update) SubtractRect(pieces, old);
    w->update.insert(w->update.end(), pieces.begin(), pieces.end());
    if (w->update.size() > kMaxPieces) w->update.assign(1, Bounds(w->update));
    if (erase) w->erasePending = true;
    NoteWork(w);
}

void RemoveUpdate(Window* w, const RECT* r) {
    if (r) SubtractRect(w->update, *r);
    else w->update.clear();
    if (w->update.empty()) w->erasePending = false;
    NoteWork(w);
}

// A minimised window shows no client area: it gets no WM_PAINT until it
// opens again (which invalidates it whole).
bool NeedsPaint(const Window* w) {
    if (w->style & WS_MINIMIZE) return false;
    return !w->update.empty() || w->internalPaint || w->frameUpdate;
}

// Children with nothing to paint in them or below them are passed by.
bool Search(Window* w, DWORD thread, HWND filter, HWND* out) {
    ChildWalk walk(w, Work::Paint);
    while (Window* c = walk.Next()) {
        if (!(c->style & WS_VISIBLE)) continue;
        if (c->thread == thread && NeedsPaint(c) &&
            (!filter || c->handle == filter || IsDescendant(FindWindowRecord(filter), c))) {
            *out = c->handle;
            return true;
        }
        if (Search(c, thread, filter, out)) return true;
    }
    return false;
}

void SendNcPaint(Window* w) {
    if (!w->frameUpdate) return;
    w->frameUpdate = false;
    NoteWork(w);
    // A wParam of 1 stands for the whole window.
    if (HasFrame(w) && VisibleOnScreen(w)) Send(w, WM_NCPAINT, 1, 0);
}

void EraseNow(Window* w) {
    HWND h = w->handle;
    SendNcPaint(w);
    if (!Alive(w, h) || !w->erasePending || !VisibleOnScreen(w)) return;
    w->erasePending = false;
    NoteWork(w);
    w->paintClip = w->update;
    w->painting = true;
    HDC dc = GetDC(h);
    Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(h, dc);
    if (Alive(w, h)) w->painting = false;
}

void PaintNow(Window* w) {
    if (VisibleOnScreen(w) && NeedsPaint(w)) Send(w, WM_PAINT, 0, 0);
}

std::vector<HWND> Children(const Window* w) {
    std::vector<HWND> out;
    for (Window* c = w->firstChild; c; c = c->next) out.push_back(c->handle);
    return out;
}

// Visits w's children in z-order, as they were when it began: a child
// destroyed on the way is left out, one added is not visited. A child
// `idle` says there is nothing to do for is passed by, and so is one with
// no work of the kind in it or below it: visiting it would do nothing.
// Only the children with work below are looked at (window/child_index.h),
// so a form of many children costs what its children with work cost.
template <class Idle, class Visit>
void EachChild(const Window* w, Work kind, Idle idle, Visit visit) {
    ChildWalk walk(w, kind);
    while (Window* c = walk.Next())
        if (!idle(c)) visit(c);
}

// Visits the children that meet `area` (screen coordinates) and that
// `apart` leaves in, in z-order. `apart` looks only at where a child lies
// and whether it shows, which visiting the others does not change, so
// only the children it lets in are listed.
template <class Apart, class Visit>
void EachChildMeeting(const Window* w, const RECT& area, Apart apart, Visit visit) {
    std::vector<Window*> near;
    ChildrenMeeting(w, area, near);
    std::vector<std::pair<Window*, HWND>> meeting;
    for (Window* c : near)
        if (!apart(c)) meeting.emplace_back(c, c->handle);
    for (auto [cw, h] : meeting)
        if (Alive(cw, h)) visit(cw);
}

// `r` is in w's client coordinates, null for the whole client area.
void Redraw(Window* w, const RECT* r, UINT flags, bool top) {
    HWND h = w->handle;
    if (flags & RDW_INVALIDATE) {
        AddUpdate(w, r, (flags & RDW_ERASE) != 0);
        if ((flags & RDW_FRAME) && HasFrame(w)) w->frameUpdate = true;
    }
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_VALIDATE) {
        RemoveUpdate(w, r);
        if (flags & RDW_NOFRAME) w->frameUpdate = false;
    }
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    if (flags & RDW_NOERASE) w->erasePending = false;
    NoteWork(w);
    // Children take part with RDW_ALLCHILDREN, or unless RDW_NOCHILDREN or
    // WS_CLIPCHILDREN keeps them out; each gets the part it covers.
    bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (children && (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT | RDW_NOERASE))) {
        RECT area = r ? *r : ClientBox(w);
        OffsetRect(&area, w->clientRect.left, w->clientRect.top);
        auto apart = [&area](const Window* cw) { return !(cw->style & WS_VISIBLE) || !Meet(area, cw->windowRect); };
        EachChildMeeting(w, area, apart, [&](Window* cw) {
            RECT part;
            IntersectRect(&part, &area, &cw->windowRect);
            // A child invalidated through its parent repaints its frame too
            // where the area reaches it.
            RECT inner;
            bool onFrame = !IntersectRect(&inner, &part, &cw->clientRect) || !EqualRect(&inner, &part);
            if ((flags & RDW_INVALIDATE) && onFrame && HasFrame(cw)) cw->frameUpdate = true;
            OffsetRect(&part, -cw->clientRect.left, -cw->clientRect.top);
            Redraw(cw, &part, (flags & ~static_cast<UINT>(RDW_UPDATENOW | RDW_ERASENOW)) | (flags & RDW_ALLCHILDREN),
                   false);
        });
    }
    if (!Alive(w, h) || !top) return;
    // Painting or erasing now reaches the children with RDW_ALLCHILDREN, or
    // where w clips them; under a parent that paints over its children they
    // wait for their own WM_PAINT, after the parent's.
    bool now = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && (w->style & WS_CLIPCHILDREN));
    UINT passOn = flags & RDW_ALLCHILDREN;
    if (flags & RDW_UPDATENOW) {
        PaintNow(w);
        if (now && Alive(w, h))
            for (HWND c : Children(w)) RedrawWindow(c, nullptr, nullptr, RDW_UPDATENOW | passOn);
    } else if (flags & RDW_ERASENOW) {
        EraseNow(w);
        if (now && Alive(w, h))
            for (HWND c : Children(w)) RedrawWindow(c, nullptr, nullptr, RDW_ERASENOW | passOn);
    }
}

// Paints the window and then every descendant that has something to paint,
// each parent before its children.
void UpdateTree(Window* w) {
    HWND h = w->handle;
    PaintNow(w);
    if (!Alive(w, h)) return;
    // A child with nothing to paint and no children of its own has nothing to update.
    EachChild(
        w, Work::Paint, [](const Window* cw) { return !cw->firstChild && !(NeedsPaint(cw) && VisibleOnScreen(cw)); },
        [](Window* cw) { UpdateTree(cw); });
}

}  // namespace

void InvalidateTree(Window* w, bool erase, bool children) {
    AddUpdate(w, nullptr, erase);
    if (HasFrame(w)) w->frameUpdate = true;
    NoteWork(w);
    if (!children) return;
    for (Window* c = w->firstChild; c; c = c->next)
        if (c->style & WS_VISIBLE) InvalidateTree(c, erase, true);
}

void EraseTreeNow(Window* w) {
    HWND h = w->handle;
    EraseNow(w);
    if (!Alive(w, h) || !(w->style & WS_CLIPCHILDREN)) return;
    // A child with no frame or background due and no children of its own to erase is passed by.
    EachChild(
        w, Work::Erase,
        [](const Window* cw) {
            return !(cw->style & WS_VISIBLE) ||
                   (!cw->frameUpdate && !cw->erasePending && !(cw->style & WS_CLIPCHILDREN));
        },
        [](Window* cw) { EraseTreeNow(cw); });
}

void InvalidateExposed(Window* w, const RECT& area) {
    Redraw(w, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN, false);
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

// The rectangle leaves the rest of the update area pending.
BOOL ValidateRect(HWND hWnd, const RECT* lpRect) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    Redraw(w, lpRect, RDW_VALIDATE, true);
    return TRUE;
}

// The bounding rectangle of the update area.
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (lpRect) *lpRect = Bounds(w->update);
    bool pending = !w->update.empty();
    if (pending && bErase) EraseNow(w);
    return pending;
}

// Sends WM_PAINT at once to the window and then to each of its descendants
// that has something to paint (a child the window's invalidation reached,
// or one invalidated by itself).
BOOL UpdateWindow(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    UpdateTree(w);
    return TRUE;
}

// A region counts as the whole client area.
BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    Window* w = hWnd ? CheckWindow(hWnd) : Desktop();
    if (!w) return FALSE;
    Redraw(w, hrgnUpdate ? nullptr : lprcUpdate, flags, true);
    return TRUE;
}

// The frame first (WM_NCPAINT if due), then the background (WM_ERASEBKGND
// if due; fErase tells the window it is still to be erased), with the DC
// clipped to the update area. Other DCs of the window are clipped the same
// way until EndPaint.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpPaint) return nullptr;
    SendNcPaint(w);
    if (!Alive(w, hWnd)) return nullptr;
    CaretBeforePaint(w);
    bool erase = w->erasePending;
    w->paintClip.swap(w->update);
    w->update.clear();
    w->erasePending = false;
    w->internalPaint = false;
    NoteWork(w);
    w->painting = true;
    HDC dc = GetDC(hWnd);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = dc;
    lpPaint->rcPaint = Bounds(w->paintClip);
    lpPaint->fErase = FALSE;
    if (erase && dc) lpPaint->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

// No known difference from Windows.
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (!lpPaint) return FALSE;
    if (Window* w = FindWindowRecord(hWnd)) {
        w->painting = false;
        w->paintClip.clear();
    }
    if (lpPaint->hdc) ReleaseDC(hWnd, lpPaint->hdc);
    if (Window* w = FindWindowRecord(hWnd)) CaretAfterPaint(w);
    return TRUE;
}
