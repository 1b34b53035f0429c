// A multiline Edit's window scroll bars (WS_VSCROLL, WS_HSCROLL). Their
// range, page and position follow the text and the view whenever the
// control is redrawn: the lines, the visible lines and the top line; the
// widest line, the format rectangle's width and the horizontal offset. The
// position waits while the thumb is dragged. WM_VSCROLL and WM_HSCROLL
// scroll the text, telling the parent with EN_VSCROLL and EN_HSCROLL first
// (not while the thumb is dragged, nor for SB_TOP and SB_BOTTOM, as under
// Wine).
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"

#include <algorithm>

namespace orvx::user::controls::edit {
namespace {

int WidestLine(const State& s, HWND w) {
    int widest = 0;
    for (const Line& l : s.lines) widest = std::max(widest, TextWidth(s, w, l.start, l.length));
    return widest;
}

void Show(HWND w, int bar, int maximum, int page, int pos, bool keepPos) {
    SCROLLINFO now{};
    now.cbSize = sizeof now;
    now.fMask = SIF_ALL;
    if (keepPos && GetScrollInfo(w, bar, &now)) pos = now.nPos;
    SCROLLINFO want = now;
    want.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    want.nMin = 0;
    want.nMax = maximum;
    want.nPage = static_cast<UINT>(page);
    want.nPos = pos;
    if (GetScrollInfo(w, bar, &now) && now.nMin == 0 && now.nMax == maximum && now.nPage == want.nPage &&
        now.nPos == pos)
        return;
    SetScrollInfo(w, bar, &want, TRUE);
}

void Vertical(HWND w, State& s, WPARAM wp) {
    WORD request = LOWORD(wp);
    if (request == SB_ENDSCROLL) return;
    if (request != SB_THUMBTRACK && request != SB_TOP && request != SB_BOTTOM) NotifyParent(w, EN_VSCROLL);
    if (!IsWindow(w)) return;
    long visible = static_cast<long>(VisibleLines(s));
    long last = std::max(0L, static_cast<long>(s.lines.size()) - visible);
    long line = static_cast<long>(s.firstLine);
    switch (request) {
    case SB_LINEUP:
        --line;
        break;
    case SB_LINEDOWN:
        ++line;
        break;
    case SB_PAGEUP:
        line -= visible;
        break;
    case SB_PAGEDOWN:
        line += visible;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        line = HIWORD(wp);
        break;
    case SB_TOP:
        line = 0;
        break;
    case SB_BOTTOM:
        line = last;
        break;
    default:
        return;
    }
    s.firstLine = static_cast<size_t>(std::clamp(line, 0L, last));
}

void Horizontal(HWND w, State& s, WPARAM wp) {
    WORD request = LOWORD(wp);
    if (request == SB_ENDSCROLL) return;
    if (request != SB_THUMBTRACK) NotifyParent(w, EN_HSCROLL);
    if (!IsWindow(w)) return;
    int last = std::max(0, WidestLine(s, w) - Width(s.format));
    int x = s.xOffset;
    switch (request) {
    case SB_LINELEFT:
        x -= s.averageWidth;
        break;
    case SB_LINERIGHT:
        x += s.averageWidth;
        break;
    case SB_PAGELEFT:
        x -= 8 * s.averageWidth;
        break;
    case SB_PAGERIGHT:
        x += 8 * s.averageWidth;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        x = HIWORD(wp);
        break;
    case SB_LEFT:
        x = 0;
        break;
    case SB_RIGHT:
        x = last;
        break;
    default:
        return;
    }
    s.xOffset = std::clamp(x, 0, last);
}

}  // namespace

void UpdateScrollBars(State& s, HWND w) {
    if (!Multiline(w) || s.lines.empty()) return;
    DWORD style = Style(w);
    if (style & WS_VSCROLL)
        Show(w, SB_VERT, static_cast<int>(s.lines.size()) - 1, static_cast<int>(VisibleLines(s)),
             static_cast<int>(s.firstLine), s.thumbTracking);
    if (IsWindow(w) && (style & WS_HSCROLL))
        Show(w, SB_HORZ, std::max(0, WidestLine(s, w) - 1), Width(s.format), s.xOffset, s.thumbTracking);
}

std::optional<LRESULT> ScrollMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    (void)lp;
    if (msg != WM_VSCROLL && msg != WM_HSCROLL) return std::nullopt;
    if (!Multiline(w)) return 0;
    // While the thumb is dragged the bar shows it where the mouse has it;
    // the position is set when it is let go.
    s.thumbTracking = LOWORD(wp) == SB_THUMBTRACK;
    if (msg == WM_VSCROLL) Vertical(w, s, wp);
    else Horizontal(w, s, wp);
    if (!IsWindow(w)) return 0;
    PlaceCaret(s, w);
    Repaint(w);
    return 0;
}

}  // namespace orvx::user::controls::edit
