// The edit control's look: the font's metrics, the format rectangle inside
// the client area, mapping between text positions and client points,
// scrolling the caret into view, and painting. The background and colours
// come from the parent's WM_CTLCOLOREDIT answer (WM_CTLCOLORSTATIC for a
// read-only or disabled control); the selection is drawn in the highlight
// colours while the control has the focus (always with ES_NOHIDESEL), and
// disabled text is grey.
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"

#include "winapi/gdi.h"

#include <algorithm>
#include <climits>

namespace orvx::user::controls::edit {
namespace {

HGDIOBJ FontOf(const State& s) { return s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT); }

bool Disabled(HWND w) { return (Style(w) & WS_DISABLED) != 0; }

// The brush the parent gives for the control's kind, with the DC's colours
// set by the answer.
HBRUSH Colors(HWND w, HDC dc) {
    UINT msg = ((Style(w) & ES_READONLY) || Disabled(w)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    HBRUSH brush = nullptr;
    if (HWND parent = ParentOf(w))
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)));
    if (!brush && IsWindow(w))
        brush =
            reinterpret_cast<HBRUSH>(DefWindowProcA(w, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)));
    return brush;
}

// The characters as shown: the password character in place of each.
std::string Shown(const State& s, HWND w, size_t start, size_t count) {
    if (Password(w, s)) return std::string(count, s.passwordChar);
    return s.text.substr(start, count);
}

// Draws text [a, b) of a line, one run between tabs at a time.
void DrawRun(const State& s, HWND w, HDC dc, size_t line, size_t a, size_t b, int y, const RECT& clip) {
    const Line& l = s.lines[line];
    int x0 = LineX(s, w, line);
    size_t i = a;
    while (i < b) {
        size_t j = i;
        while (j < b && (s.text[j] != '\t' || Password(w, s))) ++j;
        if (j > i) {
            std::string run = Shown(s, w, i, j - i);
            int x = x0 + TextWidth(s, w, l.start, i - l.start);
            ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, run.c_str(), static_cast<UINT>(run.size()), nullptr);
        }
        i = j < b ? j + 1 : j;
    }
}

}  // namespace

void Measure(State& s, HWND w) {
    HDC dc = GetDC(w);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, FontOf(s));
    for (int c = 0; c < 256; ++c) {
        char ch = static_cast<char>(c);
        SIZE size{};
        GetTextExtentPoint32A(dc, &ch, 1, &size);
        s.charWidth[c] = size.cx;
    }
    TEXTMETRICA tm{};
    if (GetTextMetricsA(dc, &tm)) {
        s.lineHeight = std::max<int>(1, tm.tmHeight);
        s.averageWidth = std::max<int>(1, tm.tmAveCharWidth);
    }
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    s.measured = true;
}

int FontMargin(const State& s) { return (s.averageWidth + 1) / 2; }

void ResetFormat(State& s, HWND w) {
    // The control's own border and a pixel's gap, or a pixel inside a
    // client edge; single-line text gets one line, multiline whole lines.
    int inset = s.border ? 2 : (ExStyle(w) & WS_EX_CLIENTEDGE) ? 1 : 0;
    int width = ClientArea(w).right, height = ClientArea(w).bottom;
    RECT& f = s.format;
    f.left = inset + s.leftMargin;
    f.right = std::max<int>(f.left, width - inset - s.rightMargin);
    f.top = inset;
    int lines = Multiline(w) ? std::max(1, (height - 2 * inset) / s.lineHeight) : 1;
    f.bottom = f.top + lines * s.lineHeight;
}

int LineX(const State& s, HWND w, size_t line) {
    int x = s.format.left - s.xOffset;
    if (line >= s.lines.size()) return x;
    DWORD align = Style(w) & (ES_CENTER | ES_RIGHT);
    if (align == ES_LEFT) return x;
    int room = Width(s.format) - TextWidth(s, w, s.lines[line].start, s.lines[line].length);
    if (room <= 0) return x;
    return x + (align & ES_RIGHT ? room : room / 2);
}

POINT PosToPoint(const State& s, HWND w, size_t pos) {
    size_t line = LineOf(s, pos);
    int x = LineX(s, w, line);
    if (line < s.lines.size()) x += TextWidth(s, w, s.lines[line].start, pos - s.lines[line].start);
    int y = s.format.top + (static_cast<int>(line) - static_cast<int>(s.firstLine)) * s.lineHeight;
    return POINT{x, y};
}

size_t PointToPos(State& s, HWND w, POINT p) {
    size_t line = 0;
    if (Multiline(w)) {
        int row = p.y - s.format.top;
        int index = static_cast<int>(s.firstLine) + (row < 0 ? -1 : row / s.lineHeight);
        index = std::clamp(index, 0, static_cast<int>(s.lines.size()) - 1);
        line = static_cast<size_t>(index);
    }
    return PosInLine(s, w, line, p.x - LineX(s, w, line));
}

size_t VisibleLines(const State& s) { return static_cast<size_t>(std::max(1, Height(s.format) / s.lineHeight)); }

bool ScrollToCaret(State& s, HWND w) {
    int oldX = s.xOffset;
    size_t oldLine = s.firstLine;
    size_t line = LineOf(s, s.caret);
    if (Multiline(w)) {
        size_t visible = VisibleLines(s);
        if (line < s.firstLine) s.firstLine = line;
        else if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
    }
    const Line& l = s.lines[line];
    int width = Width(s.format);
    int lineWidth = TextWidth(s, w, l.start, l.length);
    int x = TextWidth(s, w, l.start, s.caret - l.start);
    if (lineWidth <= width && !Multiline(w)) {
        s.xOffset = 0;
    } else {
        // The text moves by ten characters (at most half the width) at a time.
        int step = std::min(10 * s.averageWidth, width / 2);
        if (x < s.xOffset) s.xOffset = std::max(0, x - step);
        else if (x > s.xOffset + width - 1) s.xOffset = std::max(0, x - width + step);
    }
    bool moved = oldX != s.xOffset || oldLine != s.firstLine;
    if (moved) Repaint(w);
    return moved;
}

void PlaceCaret(State& s, HWND w) {
    if (!s.focused) return;
    POINT p = PosToPoint(s, w, s.caret);
    SetCaretPos(p.x, p.y);
}

void Repaint(HWND w) {
    InvalidateRect(w, nullptr, FALSE);
    if (State* s = StateOf(w)) UpdateScrollBars(*s, w);
}

void Erase(HWND w, HDC dc) {
    HBRUSH brush = Colors(w, dc);
    RECT r{0, 0, ClientArea(w).right, ClientArea(w).bottom};
    if (brush) FillRect(dc, &r, brush);
    if (StateOf(w) && StateOf(w)->border) FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
}

void Paint(State& s, HWND w, HDC dc) {
    HBRUSH brush = Colors(w, dc);
    if (!IsWindow(w)) return;
    RECT client{0, 0, ClientArea(w).right, ClientArea(w).bottom};
    if (brush) FillRect(dc, &client, brush);
    if (s.border) FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    HGDIOBJ oldFont = SelectObject(dc, FontOf(s));
    COLORREF text = Disabled(w) ? GetSysColor(COLOR_GRAYTEXT) : GetTextColor(dc);
    SetTextColor(dc, text);
    RECT inside = client;
    if (s.border) InflateRect(&inside, -1, -1);
    RECT clip;
    IntersectRect(&clip, &s.format, &inside);
    bool showSelection = (s.focused || (Style(w) & ES_NOHIDESEL)) && s.SelStart() != s.SelEnd();
    size_t selStart = s.SelStart(), selEnd = s.SelEnd();
    for (size_t line = s.firstLine; line < s.lines.size(); ++line) {
        int y = s.format.top + static_cast<int>(line - s.firstLine) * s.lineHeight;
        if (y >= clip.bottom) break;
        const Line& l = s.lines[line];
        size_t end = l.start + l.length;
        size_t a = showSelection ? std::clamp(selStart, l.start, end) : end;
        size_t b = showSelection ? std::clamp(selEnd, l.start, end) : end;
        DrawRun(s, w, dc, line, l.start, a, y, clip);
        if (a < b) {
            int x0 = LineX(s, w, line);
            RECT band{x0 + TextWidth(s, w, l.start, a - l.start), y, x0 + TextWidth(s, w, l.start, b - l.start),
                      y + s.lineHeight};
            RECT shown;
            if (IntersectRect(&shown, &band, &clip)) FillRect(dc, &shown, GetSysColorBrush(COLOR_HIGHLIGHT));
            int oldMode = SetBkMode(dc, TRANSPARENT);
            COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawRun(s, w, dc, line, a, b, y, clip);
            SetTextColor(dc, oldText);
            SetBkMode(dc, oldMode);
        }
        DrawRun(s, w, dc, line, b, end, y, clip);
    }
    SelectObject(dc, oldFont);
}

}  // namespace orvx::user::controls::edit
