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
#include <memory>
#include <optional>

namespace orvx::user::controls::edit {
namespace {

// The control's record is reached from its window extra bytes (the class
// registers two pointer-sized values, as Windows does); it is made on
// WM_NCCREATE and deleted on WM_NCDESTROY.
constexpr int kStateOffset = 0;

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

// Makes the control's record; a window of a class without room for the
// pointer gets none and is left to DefWindowProcA.
void Create(HWND w, bool border) {
    auto record = std::make_unique<State>();
    SetExtraLong(w, kStateOffset, reinterpret_cast<LONG_PTR>(record.get()));
    if (StateOf(w) != record.get()) return;
    State& s = *record.release();
    s.border = border;
    if (Style(w) & ES_PASSWORD) s.passwordChar = '*';
    Measure(s, w);
    ResetFormat(s, w);
    s.text = FilterInput(w, StoredText(w));
    SyncText(w, s);
    Layout(s, w);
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
    if (IsWindow(w)) NotifyParent(w, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

}  // namespace

State* StateOf(HWND w) { return reinterpret_cast<State*>(ExtraLong(w, kStateOffset)); }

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
    NotifyParent(w, EN_UPDATE);
    if (IsWindow(w)) NotifyParent(w, EN_CHANGE);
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
        NotifyParent(w, EN_MAXTEXT);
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
        NotifyParent(w, EN_UPDATE);
        if (IsWindow(w)) NotifyParent(w, EN_CHANGE);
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

namespace {

// Creation: the control draws a plain border itself, inside its client
// area, so WS_BORDER leaves the style before the frame is measured.
LRESULT NcCreate(HWND w, WPARAM wp, LPARAM lp) {
    bool border = (Style(w) & WS_BORDER) != 0;
    SetStyleBitsQuietly(w, WS_BORDER, 0);
    LRESULT r = DefWindowProcA(w, WM_NCCREATE, wp, lp);
    if (r && IsWindow(w) && !StateOf(w)) Create(w, border);
    return r;
}

// The window's life, size, style and painting.
std::optional<LRESULT> WindowMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCDESTROY:
        SetExtraLong(w, kStateOffset, 0);
        delete &s;
        return DefWindowProcA(w, msg, wp, lp);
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
    case WM_ENABLE:
        Repaint(w);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (Multiline(w) ? DLGC_WANTALLKEYS : 0);
    case WM_ERASEBKGND:
        Erase(w, reinterpret_cast<HDC>(wp));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        if (dc && IsWindow(w)) Paint(s, w, dc);
        EndPaint(w, &ps);
        return 0;
    }
    default:
        return std::nullopt;
    }
}

// The text and the font.
std::optional<LRESULT> TextMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFONT:
        SetFont(s, w, reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT:
        SetAllText(s, w, reinterpret_cast<const char*>(lp));
        if (!IsWindow(w)) return TRUE;
        if (!Multiline(w)) NotifyParent(w, EN_UPDATE);
        if (IsWindow(w) && !Multiline(w)) NotifyParent(w, EN_CHANGE);
        return TRUE;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> FocusMessages(HWND w, State& s, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
    case WM_SETFOCUS:
        Focus(s, w, true);
        return 0;
    case WM_KILLFOCUS:
        Focus(s, w, false);
        return 0;
    default:
        return std::nullopt;
    }
}

}  // namespace
}  // namespace orvx::user::controls::edit

namespace orvx::user::controls {

// Each group answers its own messages; what none of them takes goes to
// DefWindowProcA, as does everything before the control's record exists.
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    using namespace edit;
    if (!IsWindow(hwnd)) return 0;
    if (msg == WM_NCCREATE) return NcCreate(hwnd, wp, lp);
    State* s = StateOf(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wp, lp);
    using Group = std::optional<LRESULT> (*)(HWND, State&, UINT, WPARAM, LPARAM);
    static constexpr Group kGroups[] = {WindowMessages,  TextMessages,      FocusMessages,
                                        InputMessages,   SelectionMessages, LineMessages,
                                        SettingMessages, ClipboardMessages, ScrollMessages};
    for (Group group : kGroups)
        if (std::optional<LRESULT> result = group(hwnd, *s, msg, wp, lp)) return *result;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace orvx::user::controls
