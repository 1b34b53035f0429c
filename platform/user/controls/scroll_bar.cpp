// The "ScrollBar" control: a bar filling its client area, vertical with
// SBS_VERT, horizontal otherwise. Its values live in a record reached from
// its window extra bytes; the SBM_* messages SetScrollInfo and the other
// scroll-bar functions send for SB_CTL read and change them, and a press
// scrolls by notifying the parent with WM_VSCROLL/WM_HSCROLL, the control
// in lParam. Focused, it turns the arrow, page, Home and End keys into
// those requests too.
#include "user/controls/common.h"
#include "user/controls/procs.h"
#include "user/nonclient/scroll_bar.h"

#include "winapi/gdi.h"

namespace orvx::user::controls {
namespace {

constexpr int kValuesSlot = 0;

ScrollValues* ValuesOf(HWND w) { return reinterpret_cast<ScrollValues*>(ExtraLong(w, kValuesSlot)); }

bool Vertical(HWND w) { return (Style(w) & SBS_VERT) != 0; }

void Repaint(HWND w) {
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
}

void Paint(HWND w, HDC dc, const ScrollValues& v, ScrollPart pressed) {
    PaintScrollBar(dc, LayoutScrollBar(ClientArea(w), Vertical(w), v), v, IsWindowEnabled(w) != FALSE, pressed);
}

ScrollPart pressedPart = kScrollNowhere;  // the part of the control being pressed, while it is
HWND pressedBar = nullptr;

void Track(HWND w, ScrollValues& v, POINT client) {
    ScrollTracking t;
    t.window = w;
    t.values = &v;
    t.vertical = Vertical(w);
    t.enabled = IsWindowEnabled(w) != FALSE;
    t.barRect = [w](RECT* r) {
        if (!IsWindow(w)) return false;
        *r = ClientArea(w);
        return true;
    };
    t.toBar = [w](POINT p) {
        ScreenToClient(w, &p);
        return p;
    };
    UINT msg = t.vertical ? WM_VSCROLL : WM_HSCROLL;
    t.notify = [w, msg](WORD request, int pos) {
        if (HWND parent = ParentOf(w))
            SendMessageA(parent, msg, MAKEWPARAM(request, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(w));
    };
    t.showPressed = [w](ScrollPart part) {
        pressedBar = part == kScrollNowhere ? nullptr : w;
        pressedPart = part;
        if (IsWindow(w)) Repaint(w);
    };
    ClientToScreen(w, &client);
    TrackScrollPress(t, client);
    pressedBar = nullptr;
    pressedPart = kScrollNowhere;
}

// The keys of a focused control: the arrows a line, Page Up and Page Down
// a page, Home and End to either end, each one request to the parent.
void Key(HWND w, WPARAM vk) {
    WORD request;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        request = SB_LINEUP;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        request = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        request = SB_PAGEUP;
        break;
    case VK_NEXT:
        request = SB_PAGEDOWN;
        break;
    case VK_HOME:
        request = SB_TOP;
        break;
    case VK_END:
        request = SB_BOTTOM;
        break;
    default:
        return;
    }
    if (HWND parent = ParentOf(w))
        SendMessageA(parent, Vertical(w) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(request, 0),
                     reinterpret_cast<LPARAM>(w));
}

// SBM_ENABLE_ARROWS: whether the arrows changed.
LRESULT EnableArrows(HWND w, ScrollValues& v, UINT arrows) {
    arrows &= ESB_DISABLE_BOTH;
    if (v.disabled == arrows) return FALSE;
    v.disabled = arrows;
    Repaint(w);
    return TRUE;
}

}  // namespace

LRESULT CALLBACK ScrollBarProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ScrollValues* v = ValuesOf(w);
    switch (msg) {
    case WM_NCCREATE: {
        auto* made = new ScrollValues{};
        made->present = true;
        made->max = 0;
        SetExtraLong(w, kValuesSlot, reinterpret_cast<LONG_PTR>(made));
        return DefWindowProcA(w, msg, wp, lp);
    }
    case WM_NCDESTROY:
        delete v;
        SetExtraLong(w, kValuesSlot, 0);
        return DefWindowProcA(w, msg, wp, lp);
    default:
        break;
    }
    if (!v) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        Paint(w, dc, *v, pressedBar == w ? pressedPart : kScrollNowhere);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Track(w, *v, POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
        return 0;
    case WM_ENABLE:
        Repaint(w);
        return 0;
    case WM_KEYDOWN:
        Key(w, wp);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case SBM_GETSCROLLBARINFO: {
        auto* info = reinterpret_cast<SCROLLBARINFO*>(lp);
        if (!info) return FALSE;
        RECT window;
        GetWindowRect(w, &window);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        DescribeScrollBar(LayoutScrollBar(ClientArea(w), Vertical(w), *v), *v, IsWindowEnabled(w) != FALSE, origin,
                          pressedBar == w ? pressedPart : kScrollNowhere, info);
        return TRUE;
    }
    case SBM_SETPOS: {
        int old = v->pos;
        SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, static_cast<int>(wp), 0};
        ApplyScrollInfo(*v, info);
        if (lp) Repaint(w);
        return old;
    }
    case SBM_GETPOS:
        return v->pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = v->pos;
        SCROLLINFO info{sizeof info, SIF_RANGE, static_cast<int>(wp), static_cast<int>(lp), 0, 0, 0};
        ApplyScrollInfo(*v, info);
        if (msg == SBM_SETRANGEREDRAW) Repaint(w);
        return old;
    }
    case SBM_GETRANGE:
        if (wp) *reinterpret_cast<LPINT>(wp) = v->min;
        if (lp) *reinterpret_cast<LPINT>(lp) = v->max;
        return 0;
    case SBM_ENABLE_ARROWS:
        return EnableArrows(w, *v, static_cast<UINT>(wp));
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<const SCROLLINFO*>(lp);
        if (!info) return 0;
        int pos = ApplyScrollInfo(*v, *info);
        if (wp) Repaint(w);
        return pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lp);
        return info && ReadScrollInfo(*v, *info) ? TRUE : FALSE;
    }
    default:
        return DefWindowProcA(w, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls
