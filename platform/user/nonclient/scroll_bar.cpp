// The values of a scroll bar and the rules that keep them in range.
#include "user/nonclient/scroll_bar.h"

#include "user/message/modal_loop.h"

#include "winapi/gdi.h"

#include <cstddef>

namespace orvx::user {

namespace {

// The highest position: the thumb's page must fit in the range.
int MaxPos(const ScrollValues& v) {
    long long top = static_cast<long long>(v.max) - (v.page > 1 ? static_cast<long long>(v.page) - 1 : 0);
    if (top < v.min) top = v.min;
    return static_cast<int>(top);
}

int Clamp(int pos, const ScrollValues& v) {
    if (pos < v.min) return v.min;
    int top = MaxPos(v);
    return pos > top ? top : pos;
}

}  // namespace

bool ValidInfoSize(UINT size) { return size == sizeof(SCROLLINFO) || size == offsetof(SCROLLINFO, nTrackPos); }

int ApplyScrollInfo(ScrollValues& v, const SCROLLINFO& info) {
    v.present = true;
    if (info.fMask & SIF_RANGE) {
        v.min = info.nMin;
        v.max = info.nMax < info.nMin ? info.nMin : info.nMax;
    }
    // The page is at most the whole range.
    long long span = static_cast<long long>(v.max) - v.min + 1;
    if (info.fMask & SIF_PAGE) v.page = info.nPage;
    if (static_cast<long long>(v.page) > span) v.page = static_cast<UINT>(span);
    if (info.fMask & SIF_POS) v.pos = info.nPos;
    v.pos = Clamp(v.pos, v);
    return v.pos;
}

bool ReadScrollInfo(const ScrollValues& v, SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        info.nMin = v.min;
        info.nMax = v.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = v.page;
    if (info.fMask & SIF_POS) info.nPos = v.pos;
    if ((info.fMask & SIF_TRACKPOS) && info.cbSize == sizeof(SCROLLINFO))
        info.nTrackPos = v.tracking ? v.trackPos : v.pos;
    return (info.fMask & SIF_ALL) != 0;
}

bool NothingToScroll(const ScrollValues& v) {
    return v.min >= v.max || static_cast<long long>(v.page) > static_cast<long long>(v.max) - v.min;
}

}  // namespace orvx::user

// ---- layout and painting ------------------------------------------------------

namespace orvx::user {
namespace {

int Length(const ScrollLayout& l) { return l.vertical ? Height(l.bar) : Width(l.bar); }

// The span of positions the thumb moves over.
long long Span(const ScrollValues& v) {
    long long top = static_cast<long long>(v.max) - (v.page > 1 ? static_cast<long long>(v.page) - 1 : 0);
    return top - v.min;
}

// A rectangle across the bar from `from` to `to` along it.
RECT Along(const ScrollLayout& l, int from, int to) {
    if (l.vertical) return RECT{l.bar.left, l.bar.top + from, l.bar.right, l.bar.top + to};
    return RECT{l.bar.left + from, l.bar.top, l.bar.left + to, l.bar.bottom};
}

// The smallest proportional thumb, so that it stays grabbable.
constexpr int kMinThumb = 8;

void Fill(HDC dc, const RECT& r, int color) {
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, GetSysColorBrush(color));
}

// A filled triangle pointing along or across the bar.
void ArrowGlyph(HDC dc, const RECT& face, ScrollPart part, bool vertical, int color) {
    int w = Width(face), h = Height(face);
    int n = ((w < h ? w : h) - 4) / 3;  // rows of the triangle
    if (n < 2) n = 2;
    int cx = face.left + w / 2, cy = face.top + h / 2;
    bool towardsStart = part == kScrollArrowUp;
    for (int i = 0; i < n; ++i) {
        // Row i is 2i+1 pixels wide; the tip row points away from the bar's middle.
        int row = towardsStart ? i : n - 1 - i;
        int at = (vertical ? cy : cx) - n / 2 + i;
        if (vertical) Fill(dc, RECT{cx - row, at, cx + row + 1, at + 1}, color);
        else Fill(dc, RECT{at, cy - row, at + 1, cy + row + 1}, color);
    }
}

void Arrow(HDC dc, const RECT& cell, ScrollPart part, bool vertical, bool enabled, bool pushed) {
    RECT r = cell;
    if (pushed) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        Fill(dc, r, COLOR_3DFACE);
    } else DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    RECT face = cell;
    if (pushed) OffsetRect(&face, 1, 1);
    if (enabled) ArrowGlyph(dc, face, part, vertical, COLOR_BTNTEXT);
    else {
        // Greyed: the glyph in the light colour, one pixel down and right,
        // under the glyph in the shadow colour.
        RECT light = face;
        OffsetRect(&light, 1, 1);
        ArrowGlyph(dc, light, part, vertical, COLOR_3DHILIGHT);
        ArrowGlyph(dc, face, part, vertical, COLOR_3DSHADOW);
    }
}

// The track: the classic checker of the face colour and the light colour,
// solid (the dark shadow) where it is pressed.
void Track(HDC dc, const RECT& r, bool pressed) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (pressed) {
        Fill(dc, r, COLOR_3DDKSHADOW);
        return;
    }
    static const WORD bits[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_3DFACE));
    COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_3DHILIGHT));
    // The pattern is anchored to the DC's origin, so that the two tracks
    // and the corner agree.
    FillRect(dc, &r, brush);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    DeleteObject(brush);
    DeleteObject(pattern);
}

}  // namespace

ScrollLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollValues& v) {
    ScrollLayout l;
    l.bar = bar;
    l.vertical = vertical;
    int length = Length(l);
    int arrow = vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL);
    // A bar too short for two whole arrows shares its length between them.
    if (2 * arrow > length) arrow = length / 2;
    l.arrow = arrow;
    int track = length - 2 * arrow;
    if (NothingToScroll(v) || v.disabled == ESB_DISABLE_BOTH) return l;
    int thumb = vertical ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB);
    if (v.page) {
        thumb = static_cast<int>(static_cast<long long>(track) * v.page / (static_cast<long long>(v.max) - v.min + 1));
        if (thumb < kMinThumb) thumb = kMinThumb;
    }
    if (thumb > track) return l;
    long long span = Span(v);
    int room = track - thumb;
    // A dragged thumb stands where the mouse put it.
    long long pos = v.tracking ? v.trackPos : v.pos;
    int offset = span > 0 ? static_cast<int>(room * (pos - v.min) / span) : 0;
    l.thumbStart = arrow + offset;
    l.thumbLength = thumb;
    return l;
}

ScrollPart ScrollPartAt(const ScrollLayout& l, POINT p) {
    if (!PtInRect(&l.bar, p)) return kScrollNowhere;
    int at = l.vertical ? p.y - l.bar.top : p.x - l.bar.left;
    int length = Length(l);
    if (at < l.arrow) return kScrollArrowUp;
    if (at >= length - l.arrow) return kScrollArrowDown;
    if (!l.thumbLength) return at < length / 2 ? kScrollPageUp : kScrollPageDown;
    if (at < l.thumbStart) return kScrollPageUp;
    if (at < l.thumbStart + l.thumbLength) return kScrollThumb;
    return kScrollPageDown;
}

int PositionForThumb(const ScrollLayout& l, const ScrollValues& v, int thumbStart) {
    int room = Length(l) - 2 * l.arrow - l.thumbLength;
    int offset = thumbStart - l.arrow;
    if (offset < 0) offset = 0;
    if (offset > room) offset = room;
    if (room <= 0) return v.min;
    long long span = Span(v);
    // Rounded to the nearest position.
    return static_cast<int>(v.min + (offset * span + room / 2) / room);
}

void PaintScrollBar(HDC dc, const ScrollLayout& l, const ScrollValues& v, bool enabled, ScrollPart pressed) {
    int length = Length(l);
    bool upOn = enabled && !(v.disabled & ESB_DISABLE_LTUP) && !NothingToScroll(v);
    bool downOn = enabled && !(v.disabled & ESB_DISABLE_RTDN) && !NothingToScroll(v);
    Arrow(dc, Along(l, 0, l.arrow), kScrollArrowUp, l.vertical, upOn, pressed == kScrollArrowUp);
    Arrow(dc, Along(l, length - l.arrow, length), kScrollArrowDown, l.vertical, downOn, pressed == kScrollArrowDown);
    if (!l.thumbLength || !enabled) {
        Track(dc, Along(l, l.arrow, length - l.arrow), false);
        return;
    }
    Track(dc, Along(l, l.arrow, l.thumbStart), pressed == kScrollPageUp);
    Track(dc, Along(l, l.thumbStart + l.thumbLength, length - l.arrow), pressed == kScrollPageDown);
    RECT thumb = Along(l, l.thumbStart, l.thumbStart + l.thumbLength);
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void PaintArrowGlyph(HDC dc, const RECT& face, bool down, bool enabled) {
    ScrollPart part = down ? kScrollArrowDown : kScrollArrowUp;
    if (enabled) {
        ArrowGlyph(dc, face, part, true, COLOR_BTNTEXT);
        return;
    }
    RECT light = face;
    OffsetRect(&light, 1, 1);
    ArrowGlyph(dc, light, part, true, COLOR_3DHILIGHT);
    ArrowGlyph(dc, face, part, true, COLOR_3DSHADOW);
}

namespace {

WORD RequestFor(ScrollPart part) {
    switch (part) {
    case kScrollArrowUp:
        return SB_LINEUP;
    case kScrollArrowDown:
        return SB_LINEDOWN;
    case kScrollPageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

constexpr UINT_PTR kRepeatTimer = 0xFFF0;
constexpr UINT kFirstDelay = 200;  // ms before a held arrow or track repeats
constexpr UINT kRepeatDelay = 50;  // ms between repeats

// While the thumb is dragged it follows the mouse within the bar widened
// by eight times its thickness across and two times along (as measured
// under Wine); further away it goes back where it was grabbed, until the
// mouse comes back.
bool InSnapZone(const ScrollTracking& t, POINT p) {
    RECT zone{};
    if (!t.barRect(&zone)) return false;
    int thickness = t.vertical ? zone.right - zone.left : zone.bottom - zone.top;
    int across = 8 * thickness, along = 2 * thickness;
    InflateRect(&zone, t.vertical ? across : along, t.vertical ? along : across);
    return PtInRect(&zone, p) != FALSE;
}

}  // namespace

void TrackScrollPress(const ScrollTracking& t, POINT screen) {
    HWND h = t.window;
    RECT r{};
    if (!t.barRect(&r)) return;
    ScrollValues& v = *t.values;
    ScrollLayout layout = LayoutScrollBar(r, t.vertical, v);
    POINT at = t.toBar(screen);
    ScrollPart part = ScrollPartAt(layout, at);
    if (part == kScrollNowhere || !t.enabled || NothingToScroll(v)) return;
    if ((part == kScrollArrowUp && (v.disabled & ESB_DISABLE_LTUP)) ||
        (part == kScrollArrowDown && (v.disabled & ESB_DISABLE_RTDN)))
        return;
    SetCapture(h);
    t.showPressed(part);
    ScrollPart shown = part;
    // The thumb keeps the point where it was grabbed under the mouse.
    int grab = (t.vertical ? at.y - r.top : at.x - r.left) - layout.thumbStart;
    int startPos = v.pos;
    if (part == kScrollThumb) {
        v.tracking = true;
        v.trackPos = v.pos;
    } else {
        t.notify(RequestFor(part), 0);
        SetTimer(h, kRepeatTimer, kFirstDelay, nullptr);
    }
    POINT last = screen;
    // Whether the mouse is over the pressed part, as the bar now lies.
    auto over = [&](POINT p) {
        RECT now{};
        return t.barRect(&now) && ScrollPartAt(LayoutScrollBar(now, t.vertical, v), t.toBar(p)) == part;
    };
    auto show = [&](ScrollPart s) {
        if (s == shown) return;
        shown = s;
        t.showPressed(s);
    };
    ModalLoop loop;
    loop.handle = [&](const MSG& m) {
        if (!IsWindow(h) || GetCapture() != h) return false;
        if (m.message == WM_TIMER && m.hwnd == h && m.wParam == kRepeatTimer) {
            // A held arrow repeats; the track repeats until the thumb
            // reaches the mouse.
            SetTimer(h, kRepeatTimer, kRepeatDelay, nullptr);
            bool held = over(last);
            show(held ? part : kScrollNowhere);
            if (held) t.notify(RequestFor(part), 0);
            return true;
        }
        if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
            return true;
        }
        last = m.pt;
        if (part == kScrollThumb && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
            POINT p = t.toBar(m.pt);
            int pos = InSnapZone(t, p) ? PositionForThumb(layout, v, (t.vertical ? p.y - r.top : p.x - r.left) - grab)
                                       : startPos;
            if (pos != v.trackPos) {
                v.trackPos = pos;
                t.notify(SB_THUMBTRACK, pos);
                t.showPressed(part);
            }
        } else if (part != kScrollThumb && m.message == WM_MOUSEMOVE) show(over(m.pt) ? part : kScrollNowhere);
        return m.message != WM_LBUTTONUP;
    };
    RunModalLoop(loop);
    if (!IsWindow(h)) return;
    KillTimer(h, kRepeatTimer);
    if (GetCapture() == h) ReleaseCapture();
    if (part == kScrollThumb) {
        t.notify(SB_THUMBPOSITION, v.trackPos);
        if (IsWindow(h)) v.tracking = false;
    }
    t.notify(SB_ENDSCROLL, 0);
    if (IsWindow(h)) t.showPressed(kScrollNowhere);
}

bool WindowScrollBarRect(const Window* w, int bar, RECT* r) {
    DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    if (!(w->style & bit) || (w->style & WS_MINIMIZE)) return false;
    RECT c = w->clientRect;
    OffsetRect(&c, -w->windowRect.left, -w->windowRect.top);
    if (bar == SB_VERT) *r = RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
    else *r = RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return true;
}

}  // namespace orvx::user
