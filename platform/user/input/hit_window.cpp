// Which window lies at a screen point: WindowFromPoint, ChildWindowFromPoint
// and ChildWindowFromPointEx, and the search the mouse input uses. The
// search runs through the visible windows in z-order, a window's children
// (where the point is in its client area) before the window itself; hidden
// windows are passed over, and a disabled child gives way to its parent.
// Windows of the asking thread are asked with WM_NCHITTEST, and one that
// answers HTTRANSPARENT passes the point on to the next candidate.
#include "user/input/input.h"
#include "user/message/send.h"
#include "user/window/window.h"

#include <vector>

namespace orvx::user {
namespace {

void Collect(Window* w, POINT p, std::vector<Window*>& out) {
    if (PtInRect(&w->clientRect, p) && !(w->style & WS_MINIMIZE))
        for (Window* c = w->firstChild; c; c = c->next) {
            if (!(c->style & WS_VISIBLE) || (c->style & WS_DISABLED) || !PtInRect(&c->windowRect, p)) continue;
            Collect(c, p, out);
        }
    out.push_back(w);
}

// The candidates, best first.
std::vector<Window*> Candidates(POINT p) {
    std::vector<Window*> out;
    for (Window* t = Desktop()->firstChild; t; t = t->next) {
        if (!(t->style & WS_VISIBLE) || t->destroying || !PtInRect(&t->windowRect, p)) continue;
        if (t->style & WS_DISABLED) out.push_back(t);
        else Collect(t, p, out);
    }
    return out;
}

}  // namespace

Window* WindowAt(POINT p, LRESULT* hit, DWORD thread) {
    for (Window* w : Candidates(p)) {
        HWND h = w->handle;
        if (w->style & WS_DISABLED) {
            *hit = HTERROR;
            return w;
        }
        if (w->thread != thread) {
            *hit = HTCLIENT;
            return w;
        }
        LRESULT code = Send(w, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        if (!Alive(w, h)) continue;
        if (code == HTTRANSPARENT) continue;
        *hit = code;
        return w;
    }
    *hit = HTNOWHERE;
    return nullptr;
}

Window* GeometricWindowAt(POINT p) {
    for (Window* t = Desktop()->firstChild; t; t = t->next)
        if ((t->style & WS_VISIBLE) && !t->destroying && PtInRect(&t->windowRect, p)) return t;
    return nullptr;
}

}  // namespace orvx::user

using namespace orvx::user;

// Disabled top-level windows are found (their input is refused later, as on
// Windows); disabled children give way to their parent.
HWND WindowFromPoint(POINT Point) {
    LRESULT hit = HTNOWHERE;
    Window* w = WindowAt(Point, &hit, GetCurrentThreadId());
    return w ? w->handle : nullptr;
}

// The immediate child of hWndParent at a point in its client coordinates;
// the parent itself where no child holds the point, NULL outside it.
HWND ChildWindowFromPointEx(HWND hwnd, POINT pt, UINT flags) {
    Window* parent = CheckWindow(hwnd);
    if (!parent) return nullptr;
    POINT origin = ClientOrigin(parent);
    POINT screen{pt.x + origin.x, pt.y + origin.y};
    if (!PtInRect(&parent->windowRect, screen)) return nullptr;
    for (Window* c = parent->firstChild; c; c = c->next) {
        if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
        if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
        if (PtInRect(&c->windowRect, screen)) return c->handle;
    }
    return hwnd;
}

// Hidden and disabled children count, as the documentation says.
HWND ChildWindowFromPoint(HWND hWndParent, POINT Point) { return ChildWindowFromPointEx(hWndParent, Point, CWP_ALL); }
