// The default WM_NCHITTEST: which part of a window's frame, caption,
// caption buttons, menu bar or client area a screen point falls on, laid
// out from the same system metrics as the default WM_NCCALCSIZE.
#include "user/menus/menu_internal.h"
#include "user/nonclient/nonclient.h"
#include "user/nonclient/scroll_bar.h"
#include "user/window/window.h"

namespace orvx::user {
namespace {

LRESULT SizingEdge(const RECT& window, const RECT& inner, POINT p) {
    // A corner reaches along each edge by the width of a caption button.
    int cornerX = GetSystemMetrics(SM_CXSIZE), cornerY = GetSystemMetrics(SM_CYSIZE);
    bool left = p.x < inner.left, right = p.x >= inner.right;
    bool top = p.y < inner.top, bottom = p.y >= inner.bottom;
    if (top || bottom) {
        left = left || p.x < window.left + cornerX;
        right = right || p.x >= window.right - cornerX;
    } else {
        top = p.y < window.top + cornerY;
        bottom = p.y >= window.bottom - cornerY;
    }
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

LRESULT CaptionPart(const Window* w, const RECT& caption, POINT p) {
    bool tool = (w->exStyle & WS_EX_TOOLWINDOW) != 0;
    int button = tool ? GetSystemMetrics(SM_CXSMSIZE) : GetSystemMetrics(SM_CXSIZE);
    int right = caption.right;
    if (w->style & WS_SYSMENU) {
        if (p.x >= right - button) return HTCLOSE;
        right -= button;
        if (!tool && (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
            if (p.x >= right - button) return HTMAXBUTTON;
            right -= button;
            if (p.x >= right - button) return HTMINBUTTON;
        }
        if (!tool && p.x < caption.left + GetSystemMetrics(SM_CXSIZE)) return HTSYSMENU;
    }
    return HTCAPTION;
}

}  // namespace

LRESULT HitTest(const Window* w, POINT p) {
    if (!PtInRect(&w->windowRect, p)) return HTNOWHERE;
    if (PtInRect(&w->clientRect, p)) return HTCLIENT;
    if (w->style & WS_MINIMIZE) return HTCAPTION;
    int outer = OuterFrame(w->style, w->exStyle);
    RECT inner{w->windowRect.left + outer, w->windowRect.top + outer, w->windowRect.right - outer,
               w->windowRect.bottom - outer};
    if (!PtInRect(&inner, p)) {
        if ((w->style & WS_THICKFRAME) && !(w->style & WS_MAXIMIZE)) return SizingEdge(w->windowRect, inner, p);
        return HTBORDER;
    }
    int top = inner.top;
    if ((w->style & WS_CAPTION) == WS_CAPTION) {
        int height =
            (w->exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
        RECT caption{inner.left, top, inner.right, top + height};
        if (PtInRect(&caption, p)) return CaptionPart(w, caption, p);
        top += height;
    }
    if (!(w->style & WS_CHILD)) {
        int bar = menus::MenuBarHeight(const_cast<Window*>(w), reinterpret_cast<HMENU>(w->id), Width(inner));
        if (p.y >= top && p.y < top + bar) return HTMENU;
    }
    // Between the client edge and the client area: the scroll bars, else
    // the edge itself.
    POINT inWindow{p.x - w->windowRect.left, p.y - w->windowRect.top};
    RECT bar{};
    if (WindowScrollBarRect(w, SB_VERT, &bar) && PtInRect(&bar, inWindow)) return HTVSCROLL;
    if (WindowScrollBarRect(w, SB_HORZ, &bar) && PtInRect(&bar, inWindow)) return HTHSCROLL;
    return HTBORDER;
}

}  // namespace orvx::user
