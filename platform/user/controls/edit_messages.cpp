// The edit control's EM_* messages, in three groups: the selection and the
// one undo step; lines, positions and scrolling; and the settings (the
// limit, read-only state, modification, the password character, margins,
// the format rectangle and tab stops). Each group answers its own messages
// and leaves the rest to the window procedure (edit.cpp).
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"
#include "user/controls/window_access.h"

#include <algorithm>
#include <cstring>

namespace orvx::user::controls::edit {
namespace {

// The limit EM_LIMITTEXT sets for 0.
size_t MaximumLimit(HWND w) { return Multiline(w) ? 0xFFFFFFFFu : 0x7FFFFFFEu; }

size_t LineArg(const State& s, WPARAM wp) {
    return static_cast<int>(wp) == -1 ? LineOf(s, s.caret) : static_cast<size_t>(wp);
}

LRESULT LineLength(const State& s, HWND w, WPARAM wp) {
    if (!Multiline(w)) return static_cast<LRESULT>(s.text.size());
    if (static_cast<int>(wp) != -1) {
        if (wp > s.text.size()) return 0;
        return static_cast<LRESULT>(s.lines[LineOf(s, wp)].length);
    }
    size_t a = s.SelStart(), b = s.SelEnd();
    const Line& first = s.lines[LineOf(s, a)];
    const Line& last = s.lines[LineOf(s, b)];
    return static_cast<LRESULT>((a - first.start) + (last.start + last.length - b));
}

LRESULT GetLine(const State& s, HWND w, WPARAM wp, LPARAM lp) {
    char* out = reinterpret_cast<char*>(lp);
    if (!out) return 0;
    WORD room = 0;
    std::memcpy(&room, out, sizeof room);
    size_t line = Multiline(w) ? static_cast<size_t>(wp) : 0;
    if (line >= s.lines.size()) return 0;
    const Line& l = s.lines[line];
    size_t n = std::min<size_t>(room, l.length);
    std::memcpy(out, s.text.data() + l.start, n);
    return static_cast<LRESULT>(n);
}

void SetMargins(State& s, HWND w, WPARAM flags, LPARAM lp) {
    int left = LOWORD(lp), right = HIWORD(lp);
    if (flags == EC_USEFONTINFO) {
        left = right = FontMargin(s);
        flags = EC_LEFTMARGIN | EC_RIGHTMARGIN;
    }
    if (flags & EC_LEFTMARGIN) s.leftMargin = left;
    if (flags & EC_RIGHTMARGIN) s.rightMargin = right;
    if (!s.formatFixed) ResetFormat(s, w);
    Layout(s, w);
    Repaint(w);
}

LRESULT PosFromChar(State& s, HWND w, WPARAM wp) {
    size_t pos = static_cast<size_t>(wp);
    if (pos >= s.text.size()) return -1;
    POINT p = PosToPoint(s, w, pos);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

LRESULT CharFromPos(State& s, HWND w, LPARAM lp) {
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    size_t pos = PointToPos(s, w, p);
    size_t line = Multiline(w) ? LineOf(s, pos) : 0;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(pos), static_cast<WORD>(line)));
}

// EM_SETSEL: a start of -1 drops the selection; an end of -1 means the end.
// The caret end is scrolled into view, as Windows does.
void Select(State& s, HWND w, int start, int end) {
    size_t n = s.text.size();
    if (start < 0) {
        SetSelection(w, s.caret, s.caret, true);
        return;
    }
    size_t b = end < 0 ? n : std::min(static_cast<size_t>(end), n);
    SetSelection(w, std::min(static_cast<size_t>(start), n), b, true);
}

// Moves the top visible line by a number of lines, within the text.
void ScrollBy(State& s, HWND w, long lines) {
    long line = static_cast<long>(s.firstLine) + lines;
    s.firstLine = static_cast<size_t>(std::clamp(line, 0L, static_cast<long>(s.lines.size()) - 1));
    PlaceCaret(s, w);
    Repaint(w);
}

// EM_SCROLL: a line or a page up or down. The answer holds the lines asked
// for, whether or not the text had that many.
LRESULT Scroll(State& s, HWND w, WPARAM how) {
    if (!Multiline(w)) return FALSE;
    long page = static_cast<long>(VisibleLines(s));
    long lines = how == SB_LINEUP     ? -1
                 : how == SB_LINEDOWN ? 1
                 : how == SB_PAGEUP   ? -page
                 : how == SB_PAGEDOWN ? page
                                      : 0;
    if (!lines) return FALSE;
    ScrollBy(s, w, lines);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(static_cast<short>(lines)), TRUE));
}

// EM_SETPASSWORDCHAR: a single-line control only; 0 shows the text again.
void SetPasswordChar(State& s, HWND w, WPARAM c) {
    if (Multiline(w)) return;
    s.passwordChar = static_cast<char>(c);
    SetStyleBitsQuietly(w, ES_PASSWORD, c ? ES_PASSWORD : 0);
    Layout(s, w);
    ScrollToCaret(s, w);
    PlaceCaret(s, w);
    Repaint(w);
}

// EM_SETRECT and EM_SETRECTNP: a rectangle kept across resizing, or none to
// go back to the one the client area gives.
void SetFormatRect(State& s, HWND w, const RECT* format, bool redraw) {
    if (format) {
        s.format = *format;
        s.formatFixed = true;
    } else {
        s.formatFixed = false;
        ResetFormat(s, w);
    }
    Layout(s, w);
    if (redraw) Repaint(w);
}

}  // namespace

// The selection, replacing it, and the undo step.
std::optional<LRESULT> SelectionMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case EM_GETSEL: {
        DWORD a = static_cast<DWORD>(s.SelStart()), b = static_cast<DWORD>(s.SelEnd());
        if (wp) *reinterpret_cast<DWORD*>(wp) = a;
        if (lp) *reinterpret_cast<DWORD*>(lp) = b;
        if (a > 0xFFFF || b > 0xFFFF) return -1;
        return static_cast<LRESULT>(MAKELONG(a, b));
    }
    case EM_SETSEL:
        Select(s, w, static_cast<int>(wp), static_cast<int>(lp));
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(w, lp ? reinterpret_cast<const char*>(lp) : "", true, wp != 0);
        return 0;
    case WM_CLEAR:
        if (!(Style(w) & ES_READONLY) && s.SelStart() != s.SelEnd()) ReplaceSelection(w, std::string(), true);
        return 0;
    case EM_CANUNDO:
        return s.undo.valid ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
        // A single-line control answers TRUE whether or not there was a step.
        bool undone = Undo(w);
        return (undone || !Multiline(w)) ? TRUE : FALSE;
    }
    case EM_EMPTYUNDOBUFFER:
        s.undo = UndoStep{};
        return 0;
    default:
        return std::nullopt;
    }
}

// Lines, positions and scrolling.
std::optional<LRESULT> LineMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case EM_GETLINECOUNT:
        return Multiline(w) ? static_cast<LRESULT>(s.lines.size()) : 1;
    case EM_LINEINDEX: {
        size_t line = LineArg(s, wp);
        if (!Multiline(w)) return line > 1 ? -1 : 0;
        if (line >= s.lines.size()) return -1;
        return static_cast<LRESULT>(s.lines[line].start);
    }
    case EM_LINEFROMCHAR: {
        if (!Multiline(w)) return 0;
        size_t pos = static_cast<int>(wp) == -1 ? s.SelStart() : std::min(static_cast<size_t>(wp), s.text.size());
        return static_cast<LRESULT>(LineOf(s, pos));
    }
    case EM_LINELENGTH:
        return LineLength(s, w, wp);
    case EM_GETLINE:
        return GetLine(s, w, wp, lp);
    case EM_GETFIRSTVISIBLELINE:
        if (Multiline(w)) return static_cast<LRESULT>(s.firstLine);
        return static_cast<LRESULT>(PosInLine(s, w, 0, s.xOffset));
    case EM_POSFROMCHAR:
        return PosFromChar(s, w, wp);
    case EM_CHARFROMPOS:
        return CharFromPos(s, w, lp);
    case EM_SCROLLCARET:
        ScrollToCaret(s, w);
        PlaceCaret(s, w);
        return TRUE;
    case EM_SCROLL:
        return Scroll(s, w, wp);
    case EM_LINESCROLL:
        if (!Multiline(w)) return FALSE;
        if (wp) NotifyParent(w, EN_HSCROLL);
        if (lp) NotifyParent(w, EN_VSCROLL);
        if (!IsWindow(w)) return FALSE;
        s.xOffset = std::max(0, s.xOffset + static_cast<int>(wp) * s.averageWidth);
        ScrollBy(s, w, static_cast<long>(lp));
        return TRUE;
    default:
        return std::nullopt;
    }
}

// The settings.
std::optional<LRESULT> SettingMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case EM_LIMITTEXT:
        s.limit = wp ? static_cast<size_t>(static_cast<DWORD>(wp)) : MaximumLimit(w);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(s.limit);
    case EM_SETREADONLY:
        SetStyleBitsQuietly(w, ES_READONLY, wp ? ES_READONLY : 0);
        Repaint(w);
        return TRUE;
    case EM_GETMODIFY:
        return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        s.modified = wp != 0;
        return 0;
    case EM_SETPASSWORDCHAR:
        SetPasswordChar(s, w, wp);
        return 0;
    case EM_GETPASSWORDCHAR:
        return static_cast<unsigned char>(s.passwordChar);
    case EM_SETMARGINS:
        SetMargins(s, w, wp, lp);
        return 0;
    case EM_GETMARGINS:
        return static_cast<LRESULT>(MAKELONG(s.leftMargin, s.rightMargin));
    case EM_GETRECT:
        if (lp) *reinterpret_cast<RECT*>(lp) = s.format;
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        SetFormatRect(s, w, reinterpret_cast<const RECT*>(lp), msg == EM_SETRECT);
        return 0;
    case EM_SETTABSTOPS: {
        // Only a multiline control has tab stops; it is not redrawn.
        if (!Multiline(w) || (wp && !lp)) return FALSE;
        const int* stops = reinterpret_cast<const int*>(lp);
        s.tabStops.assign(stops, stops + wp);
        Layout(s, w);
        return TRUE;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace orvx::user::controls::edit
