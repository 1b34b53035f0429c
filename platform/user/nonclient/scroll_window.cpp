// A window's own scroll bars in its non-client area: painted with the
// frame, and the press on one tracked until the button comes up. Arrows
// and the track repeat their scroll while held, the thumb follows the
// mouse with SB_THUMBTRACK and ends with SB_THUMBPOSITION, and every press
// ends with SB_ENDSCROLL, all sent as WM_VSCROLL/WM_HSCROLL to the window.
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/nonclient/scroll_bar.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

// The press being tracked, for painting the pressed part.
struct Press {
    HWND window = nullptr;
    int bar = 0;
    ScrollPart part = kScrollNowhere;
};
Press currentPress;

ScrollValues& BarValues(Window* w, int bar) {
    w->scroll[0].present = w->scroll[1].present = true;
    return w->scroll[bar == SB_HORZ ? 0 : 1];
}

ScrollLayout WindowLayout(Window* w, int bar, const RECT& r) {
    return LayoutScrollBar(r, bar == SB_VERT, BarValues(w, bar));
}

void PaintBars(Window* w, HDC dc) {
    RECT v{}, h{};
    bool hasV = WindowScrollBarRect(w, SB_VERT, &v), hasH = WindowScrollBarRect(w, SB_HORZ, &h);
    for (int bar : {SB_VERT, SB_HORZ}) {
        RECT r = bar == SB_VERT ? v : h;
        if (!(bar == SB_VERT ? hasV : hasH) || IsRectEmpty(&r)) continue;
        ScrollPart pressed =
            currentPress.window == w->handle && currentPress.bar == bar ? currentPress.part : kScrollNowhere;
        PaintScrollBar(dc, WindowLayout(w, bar, r), BarValues(w, bar), !(w->style & WS_DISABLED), pressed);
    }
    // The corner between the two bars.
    if (hasV && hasH) {
        RECT corner{v.left, h.top, v.right, h.bottom};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_3DFACE));
    }
}

// The point in window coordinates.
POINT InWindow(const Window* w, POINT screen) {
    return POINT{screen.x - w->windowRect.left, screen.y - w->windowRect.top};
}

}  // namespace

void PaintScrollBars(Window* w, HDC dc) { PaintBars(w, dc); }

void RedrawScrollBars(Window* w) {
    if (!VisibleOnScreen(w)) return;
    HDC dc = GetWindowDC(w->handle);
    if (!dc) return;
    PaintBars(w, dc);
    ReleaseDC(w->handle, dc);
}

void TrackScrollBar(Window* w, int bar, POINT screen) {
    HWND h = w->handle;
    ScrollTracking t;
    t.window = h;
    t.values = &BarValues(w, bar);
    t.vertical = bar == SB_VERT;
    t.enabled = !(w->style & WS_DISABLED);
    t.barRect = [w, h, bar](RECT* r) { return Alive(w, h) && WindowScrollBarRect(w, bar, r); };
    t.toBar = [w](POINT p) { return InWindow(w, p); };
    UINT msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    t.notify = [w, h, msg](WORD request, int pos) {
        if (Alive(w, h)) Send(w, msg, MAKEWPARAM(request, static_cast<WORD>(pos)), 0);
    };
    t.showPressed = [w, h, bar](ScrollPart part) {
        currentPress = part == kScrollNowhere ? Press{} : Press{h, bar, part};
        if (Alive(w, h)) RedrawScrollBars(w);
    };
    TrackScrollPress(t, screen);
}

}  // namespace orvx::user
