// The window procedure of the system "Edit" class: creation and the text
// messages, the EM_* messages, the one undo step, focus (the caret lives
// while the control has the focus) and the notifications to the parent
// through WM_COMMAND (EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE before a change
// is shown, EN_CHANGE after it, EN_MAXTEXT when typed or inserted text does
// not fit). The clipboard messages are not handled: the layer has no
// clipboard.
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"
#include "user/controls/procs.h"
#include "user/controls/window_access.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace orvx::user::controls::edit {
namespace {

// The control's record is reached from its window extra bytes (the class
// registers two pointer-sized values, as Windows does); it is made on
// WM_NCCREATE and deleted on WM_NCDESTROY.
constexpr int kStateOffset = 0;

// The limit EM_LIMITTEXT sets for 0.
size_t MaximumLimit(HWND w) { return Multiline(w) ? 0xFFFFFFFFu : 0x7FFFFFFEu; }

bool Fits(State& s, HWND w) {
    bool wide = !Multiline(w) && !ScrollsAcross(w);
    bool tall = Multiline(w) && !(Style(w) & (ES_AUTOVSCROLL | WS_VSCROLL));
    if (!wide && !tall) return true;
    Layout(s, w);
    if (wide) return TextWidth(s, w, 0, s.text.size()) <= Width(s.format);
    return s.lines.size() <= VisibleLines(s);
}

// The longest prefix of text that, put in place of [a, b), keeps the
// control's text within its window where the style asks for that.
size_t FittingLength(State& s, HWND w, size_t a, size_t b, const std::string& text) {
    std::string saved = s.text;
    auto fits = [&](size_t n) {
        s.text = saved.substr(0, a) + text.substr(0, n) + saved.substr(b);
        return Fits(s, w);
    };
    size_t n = text.size();
    if (!fits(n)) {
        size_t lo = 0, hi = n;  // fits(lo) is assumed; hi does not fit
        while (hi - lo > 1) {
            size_t mid = lo + (hi - lo) / 2;
            if (fits(mid)) lo = mid;
            else hi = mid;
        }
        n = lo;
    }
    s.text = saved;
    Layout(s, w);
    return n;
}

// The narrow margin a font gives: half an average character.
int FontMargin(const State& s) { return (s.averageWidth + 1) / 2; }

// The window's own text follows the control's, so that WM_GETTEXT (left to
// DefWindowProcA) and everything else that reads a window's text find it.
void SyncText(HWND w, const State& s) { DefWindowProcA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str())); }

void RecreateCaret(State& s, HWND w) {
    if (!s.focused) return;
    CreateCaret(w, nullptr, 1, s.lineHeight);
    PlaceCaret(s, w);
    ShowCaret(w);
}

void SetFont(State& s, HWND w, HFONT font, bool redraw) {
    s.font = font;
    Measure(s, w);
    // A chosen font brings narrow margins of its own; the system font none.
    s.leftMargin = s.rightMargin = font ? FontMargin(s) : 0;
    if (!s.formatFixed) ResetFormat(s, w);
    Layout(s, w);
    ScrollToCaret(s, w);
    RecreateCaret(s, w);
    if (redraw) Repaint(w);
}

// WM_SETTEXT: the whole text at once, the limit aside; the caret goes to
// the start and the control counts as unmodified.
void SetAllText(State& s, HWND w, const char* text) {
    s.text = FilterInput(w, text ? text : "");
    s.anchor = s.caret = 0;
    s.modified = false;
    s.undo = UndoStep{};
    s.xOffset = 0;
    s.firstLine = 0;
    Layout(s, w);
    SyncText(w, s);
    ScrollToCaret(s, w);
    PlaceCaret(s, w);
    Repaint(w);
}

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

void Create(HWND w, bool border) {
    auto* s = new State;
    s->border = border;
    SetExtraLong(w, kStateOffset, reinterpret_cast<LONG_PTR>(s));
    if (Style(w) & ES_PASSWORD) s->passwordChar = '*';
    Measure(*s, w);
    ResetFormat(*s, w);
    s->text = FilterInput(w, StoredText(w));
    SyncText(w, *s);
    Layout(*s, w);
}

void Focus(State& s, HWND w, bool gained) {
    s.focused = gained;
    if (gained) {
        RecreateCaret(s, w);
    } else {
        DestroyCaret();
        s.tracking = false;
    }
    if (s.SelStart() != s.SelEnd() && !(Style(w) & ES_NOHIDESEL)) Repaint(w);
    if (IsWindow(w)) Notify(w, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

}  // namespace

State* StateOf(HWND w) { return reinterpret_cast<State*>(ExtraLong(w, kStateOffset)); }

void Notify(HWND w, WORD code) { NotifyParent(w, code); }

namespace {

// Cuts text to what fits in place of [a, b): the limit and, where the
// style asks, the window. Returns whether anything was cut.
bool CutToFit(State& s, HWND w, size_t a, size_t b, std::string& text) {
    size_t kept = s.text.size() - (b - a);
    size_t room = kept >= s.limit ? 0 : s.limit - kept;
    bool cut = false;
    if (text.size() > room) {
        text.resize(room);
        cut = true;
    }
    size_t fitting = FittingLength(s, w, a, b, text);
    if (fitting < text.size()) {
        text.resize(fitting);
        cut = true;
    }
    // A line break is never cut in half.
    if (cut && !text.empty() && text.back() == '\r') text.pop_back();
    return cut;
}

}  // namespace

namespace {

// Typing on at the end of the step, or deleting on at its start, extends
// it; anything else starts a new one.
void Remember(UndoStep& u, size_t pos, const std::string& removed, size_t inserted) {
    if (u.valid && removed.empty() && pos == u.pos + u.length) {
        u.length += inserted;
    } else if (u.valid && inserted == 0 && u.length == 0 && pos + removed.size() == u.pos) {
        u.deleted.insert(0, removed);
        u.pos = pos;
    } else if (u.valid && inserted == 0 && u.length == 0 && pos == u.pos) {
        u.deleted += removed;
    } else {
        u = UndoStep{true, pos, inserted, removed};
    }
}

// Shows a change made to the text and tells the parent.
void Changed(State& s, HWND w) {
    s.modified = true;
    Layout(s, w);
    SyncText(w, s);
    ScrollToCaret(s, w);
    Repaint(w);
    PlaceCaret(s, w);
    Notify(w, EN_UPDATE);
    if (IsWindow(w)) Notify(w, EN_CHANGE);
}

}  // namespace

bool Undo(HWND w) {
    State& s = *StateOf(w);
    UndoStep& u = s.undo;
    if (!u.valid) return false;
    size_t pos = std::min(u.pos, s.text.size());
    size_t length = std::min(u.length, s.text.size() - pos);
    std::string inserted = s.text.substr(pos, length);
    s.text.replace(pos, length, u.deleted);
    s.anchor = pos;
    s.caret = pos + u.deleted.size();
    u = UndoStep{true, pos, u.deleted.size(), inserted};
    Changed(s, w);
    return true;
}

bool ReplaceSelection(HWND w, std::string text, bool notify, bool undoable) {
    State& s = *StateOf(w);
    text = FilterInput(w, text);
    bool truncated = CutToFit(s, w, s.SelStart(), s.SelEnd(), text);
    if (truncated) {
        Notify(w, EN_MAXTEXT);
        if (!IsWindow(w)) return false;
        // The parent may have changed the text or the selection meanwhile.
        CutToFit(s, w, s.SelStart(), s.SelEnd(), text);
    }
    size_t a = s.SelStart(), b = s.SelEnd();
    bool changed = !text.empty() || a != b;
    if (changed) {
        if (undoable) Remember(s.undo, a, s.text.substr(a, b - a), text.size());
        else s.undo = UndoStep{};
        s.text.replace(a, b - a, text);
        s.anchor = s.caret = a + text.size();
        s.modified = true;
        Layout(s, w);
        SyncText(w, s);
        ScrollToCaret(s, w);
        Repaint(w);
        PlaceCaret(s, w);
    }
    // As on Windows, an insertion cut short reports a change even when
    // nothing at all fitted.
    if (notify && (changed || truncated)) {
        Notify(w, EN_UPDATE);
        if (IsWindow(w)) Notify(w, EN_CHANGE);
    }
    return changed;
}

void SetSelection(HWND w, size_t anchor, size_t caret, bool scroll) {
    State& s = *StateOf(w);
    anchor = ClampPos(s, anchor);
    caret = ClampPos(s, caret);
    bool wasShown = s.SelStart() != s.SelEnd();
    bool changed = anchor != s.anchor || caret != s.caret;
    s.anchor = anchor;
    s.caret = caret;
    if (changed && (wasShown || anchor != caret)) Repaint(w);
    if (scroll) ScrollToCaret(s, w);
    PlaceCaret(s, w);
}

}  // namespace orvx::user::controls::edit

namespace orvx::user::controls {

using namespace edit;

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(hwnd)) return 0;
    HWND w = hwnd;
    if (msg == WM_NCCREATE) {
        // The control draws a plain border itself, inside its client area.
        bool border = (Style(w) & WS_BORDER) != 0;
        SetStyleBitsQuietly(w, WS_BORDER, 0);
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        if (r && IsWindow(hwnd) && !StateOf(w)) Create(w, border);
        return r;
    }
    State* sp = StateOf(w);
    if (!sp) return DefWindowProcA(hwnd, msg, wp, lp);
    State& s = *sp;
    switch (msg) {
    case WM_NCDESTROY:
        SetExtraLong(w, kStateOffset, 0);
        delete sp;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_DESTROY:
        if (s.focused) DestroyCaret();
        s.focused = false;
        return 0;
    case WM_CREATE:
        // The client area is known from here on.
        if (!s.formatFixed) ResetFormat(s, w);
        Layout(s, w);
        return 0;
    case WM_SIZE:
        if (!s.formatFixed) ResetFormat(s, w);
        Layout(s, w);
        ScrollToCaret(s, w);
        PlaceCaret(s, w);
        Repaint(w);
        return 0;
    case WM_STYLECHANGED:
        Layout(s, w);
        Repaint(w);
        return 0;
    case WM_SETFONT:
        SetFont(s, w, reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT:
        SetAllText(s, w, reinterpret_cast<const char*>(lp));
        if (!IsWindow(hwnd)) return TRUE;
        if (!Multiline(w)) Notify(w, EN_UPDATE);
        if (IsWindow(hwnd) && !Multiline(w)) Notify(w, EN_CHANGE);
        return TRUE;
    case WM_ENABLE:
        Repaint(w);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (Multiline(w) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        Focus(s, w, true);
        return 0;
    case WM_KILLFOCUS:
        Focus(s, w, false);
        return 0;
    case WM_KEYDOWN:
        KeyDown(w, wp);
        return 0;
    case WM_CHAR:
        Char(w, wp);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(w, lp, wp, msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(w, lp);
        return 0;
    case WM_LBUTTONUP:
        MouseUp(w);
        return 0;
    case WM_CAPTURECHANGED:
        s.tracking = false;
        return 0;
    case WM_ERASEBKGND:
        Erase(w, reinterpret_cast<HDC>(wp));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc && IsWindow(hwnd)) Paint(s, w, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case EM_GETSEL: {
        DWORD a = static_cast<DWORD>(s.SelStart()), b = static_cast<DWORD>(s.SelEnd());
        if (wp) *reinterpret_cast<DWORD*>(wp) = a;
        if (lp) *reinterpret_cast<DWORD*>(lp) = b;
        if (a > 0xFFFF || b > 0xFFFF) return -1;
        return static_cast<LRESULT>(MAKELONG(a, b));
    }
    case EM_SETSEL: {
        // A start of -1 drops the selection; an end of -1 means the end.
        int start = static_cast<int>(wp), end = static_cast<int>(lp);
        size_t n = s.text.size();
        // The caret end is scrolled into view, as Windows does.
        if (start < 0) {
            SetSelection(w, s.caret, s.caret, true);
            return 0;
        }
        size_t b = end < 0 ? n : std::min(static_cast<size_t>(end), n);
        SetSelection(w, std::min(static_cast<size_t>(start), n), b, true);
        return 0;
    }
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
    case EM_SETPASSWORDCHAR:
        if (Multiline(w)) return 0;
        s.passwordChar = static_cast<char>(wp);
        SetStyleBitsQuietly(w, ES_PASSWORD, wp ? ES_PASSWORD : 0);
        Layout(s, w);
        ScrollToCaret(s, w);
        PlaceCaret(s, w);
        Repaint(w);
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
        if (lp) {
            s.format = *reinterpret_cast<const RECT*>(lp);
            s.formatFixed = true;
        } else {
            s.formatFixed = false;
            ResetFormat(s, w);
        }
        Layout(s, w);
        if (msg == EM_SETRECT) Repaint(w);
        return 0;
    case EM_POSFROMCHAR:
        return PosFromChar(s, w, wp);
    case EM_CHARFROMPOS:
        return CharFromPos(s, w, lp);
    case EM_SCROLLCARET:
        ScrollToCaret(s, w);
        PlaceCaret(s, w);
        return TRUE;
    case EM_SETTABSTOPS: {
        // Only a multiline control has tab stops; it is not redrawn.
        if (!Multiline(w) || (wp && !lp)) return FALSE;
        const int* stops = reinterpret_cast<const int*>(lp);
        s.tabStops.assign(stops, stops + wp);
        Layout(s, w);
        return TRUE;
    }
    case EM_SCROLL:
    case WM_VSCROLL: {
        if (!Multiline(w)) return FALSE;
        long lines = wp == SB_LINEUP     ? -1
                     : wp == SB_LINEDOWN ? 1
                     : wp == SB_PAGEUP   ? -static_cast<long>(VisibleLines(s))
                     : wp == SB_PAGEDOWN ? static_cast<long>(VisibleLines(s))
                                         : 0;
        if (!lines) return FALSE;
        long line = static_cast<long>(s.firstLine) + lines;
        s.firstLine = static_cast<size_t>(std::clamp(line, 0L, static_cast<long>(s.lines.size()) - 1));
        PlaceCaret(s, w);
        Repaint(w);
        // The lines asked for, whether or not the text had that many.
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(static_cast<short>(lines)), TRUE));
    }
    case EM_LINESCROLL: {
        if (!Multiline(w)) return FALSE;
        long line = static_cast<long>(s.firstLine) + static_cast<long>(lp);
        s.firstLine = static_cast<size_t>(std::clamp(line, 0L, static_cast<long>(s.lines.size()) - 1));
        s.xOffset = std::max(0, s.xOffset + static_cast<int>(wp) * s.averageWidth);
        PlaceCaret(s, w);
        Repaint(w);
        return TRUE;
    }
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls
