// Keyboard and mouse input of the edit control. Arrows, Home, End, Page Up
// and Page Down move the caret (by word with Control); with Shift they move
// only the caret end and so extend the selection. Delete and Backspace
// remove the selection or a character ("\r\n" counts as one); WM_CHAR
// inserts printable characters, and in a multiline control Enter and Tab;
// Ctrl+Z takes the last change back. Ctrl+C and Ctrl+Insert copy, Ctrl+X
// and Shift+Delete cut, Ctrl+V and Shift+Insert paste (edit_clipboard.cpp).
// A multiline control in a dialog box leaves Escape, Tab and (without
// ES_WANTRETURN) Enter to the dialog: Escape closes it, Tab moves the focus
// on, Enter presses the default button.
// A press places the caret and starts a mouse selection that follows the
// cursor until the release; a double click selects a word.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"
#include "user/controls/edit_internal.h"

#include <algorithm>
#include <climits>

namespace orvx::user::controls::edit {
namespace {

bool Held(int vk) { return GetKeyState(vk) < 0; }

bool ReadOnly(HWND w) { return (Style(w) & ES_READONLY) != 0; }

// The dialog box a multiline control sits in, if any: a parent of the
// dialog class or made from a template.
HWND DialogOf(HWND w) {
    if (!Multiline(w)) return nullptr;
    HWND parent = ParentOf(w);
    if (!parent) return nullptr;
    return IsDialogWindow(parent) ? parent : nullptr;
}

bool EnterIsTheDialogs(HWND w) { return !(Style(w) & ES_WANTRETURN) && DialogOf(w); }

// The dialog keys of a multiline control in a dialog; true when used.
bool DialogKeyDown(HWND w, WPARAM vk) {
    HWND dialog = DialogOf(w);
    if (!dialog) return false;
    switch (vk) {
    case VK_ESCAPE:
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        return true;
    case VK_TAB:
        SendMessageA(dialog, WM_NEXTDLGCTL, Held(VK_SHIFT) ? 1 : 0, 0);
        return true;
    case VK_RETURN: {
        if (Style(w) & ES_WANTRETURN) return false;
        LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
        WORD id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : static_cast<WORD>(IDOK);
        HWND button = GetDlgItem(dialog, id);
        if (button) SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
        if (IsWindow(dialog))
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    default:
        return false;
    }
}

// The position on another line below or above the caret's x (from the
// caret as it stands: a short line on the way moves the column).
size_t OnLine(State& s, HWND w, size_t line) {
    int x = PosToPoint(s, w, s.caret).x;
    return PosInLine(s, w, line, x - LineX(s, w, line));
}

size_t LineEnd(const State& s, HWND w, size_t line) { return PosInLine(s, w, line, INT_MAX); }

size_t Vertical(State& s, HWND w, long delta) {
    long line = static_cast<long>(LineOf(s, s.caret)) + delta;
    line = std::clamp(line, 0L, static_cast<long>(s.lines.size()) - 1);
    return OnLine(s, w, static_cast<size_t>(line));
}

void Remove(HWND w, size_t from, size_t to) {
    State& s = *StateOf(w);
    if (from == to) return;
    s.anchor = from;
    s.caret = to;
    ReplaceSelection(w, std::string(), true);
}

void KeyDown(HWND w, WPARAM vk) {
    State& s = *StateOf(w);
    bool shift = Held(VK_SHIFT), control = Held(VK_CONTROL);
    bool multi = Multiline(w);
    size_t pos = s.caret;
    switch (vk) {
    case VK_LEFT:
        pos = control ? WordLeft(s, s.caret) : PrevPos(s, s.caret);
        break;
    case VK_RIGHT:
        pos = control ? WordRight(s, s.caret) : NextPos(s, s.caret);
        break;
    case VK_UP:
        if (!multi) {
            pos = control ? WordLeft(s, s.caret) : PrevPos(s, s.caret);
            break;
        }
        pos = Vertical(s, w, -1);
        break;
    case VK_DOWN:
        if (!multi) {
            pos = control ? WordRight(s, s.caret) : NextPos(s, s.caret);
            break;
        }
        pos = Vertical(s, w, 1);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (!multi) return;
        pos = Vertical(s, w, (vk == VK_PRIOR ? -1L : 1L) * static_cast<long>(VisibleLines(s)));
        break;
    case VK_HOME:
        pos = control || !multi ? 0 : s.lines[LineOf(s, s.caret)].start;
        break;
    case VK_END:
        pos = control || !multi ? s.text.size() : LineEnd(s, w, LineOf(s, s.caret));
        break;
    case VK_DELETE:
        if (ReadOnly(w)) return;  // not even Shift+Delete copies
        if (shift) {
            SendMessageA(w, WM_CUT, 0, 0);
            return;
        }
        if (s.SelStart() != s.SelEnd()) ReplaceSelection(w, std::string(), true);
        else Remove(w, s.caret, NextPos(s, s.caret));
        return;
    case VK_INSERT:
        if (shift && !control) SendMessageA(w, WM_PASTE, 0, 0);
        if (control && !shift) SendMessageA(w, WM_COPY, 0, 0);
        return;
    default:
        return;
    }
    SetSelection(w, shift ? s.anchor : pos, pos, true);
}

void Char(HWND w, WPARAM c) {
    State& s = *StateOf(w);
    bool multi = Multiline(w);
    // Ctrl+C, Ctrl+V and Ctrl+X, as their control characters.
    switch (c) {
    case 0x03:
        SendMessageA(w, WM_COPY, 0, 0);
        return;
    case 0x16:
        SendMessageA(w, WM_PASTE, 0, 0);
        return;
    case 0x18:
        if (!ReadOnly(w)) SendMessageA(w, WM_CUT, 0, 0);
        return;
    default:
        break;
    }
    if (ReadOnly(w)) return;
    switch (c) {
    case 0x08:
        if (s.SelStart() != s.SelEnd()) ReplaceSelection(w, std::string(), true);
        else Remove(w, PrevPos(s, s.caret), s.caret);
        return;
    case '\r':
    case '\n':
        if (multi && !EnterIsTheDialogs(w)) ReplaceSelection(w, "\r\n", true);
        return;
    case '\t':
        if (multi && !DialogOf(w)) ReplaceSelection(w, "\t", true);
        return;
    case 0x1A:  // Ctrl+Z
        Undo(w);
        return;
    default:
        break;
    }
    unsigned char ch = static_cast<unsigned char>(c);
    if (c > 0xFF || ch < 0x20 || ch == 0x7F) return;
    if ((Style(w) & ES_NUMBER) && !(ch >= '0' && ch <= '9')) return;
    ReplaceSelection(w, std::string(1, static_cast<char>(ch)), true);
}

void MouseDown(HWND w, LPARAM lp, WPARAM keys, bool doubleClick) {
    if (GetFocus() != w) SetFocus(w);
    if (!IsWindow(w)) return;
    State& s = *StateOf(w);
    size_t pos = PointToPos(s, w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    if (doubleClick) {
        size_t a = 0, b = 0;
        WordAt(s, pos, &a, &b);
        SetSelection(w, a, b, true);
        return;
    }
    SetSelection(w, (keys & MK_SHIFT) ? s.anchor : pos, pos, true);
    SetCapture(w);
    if (IsWindow(w)) StateOf(w)->tracking = true;
}

void MouseMove(HWND w, LPARAM lp) {
    State& s = *StateOf(w);
    if (!s.tracking || GetCapture() != w) return;
    size_t pos = PointToPos(s, w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    SetSelection(w, s.anchor, pos, true);
}

void MouseUp(HWND w) {
    State& s = *StateOf(w);
    if (!s.tracking) return;
    s.tracking = false;
    if (GetCapture() == w) ReleaseCapture();
}

}  // namespace

std::optional<LRESULT> InputMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_KEYDOWN:
        if (!DialogKeyDown(w, wp)) KeyDown(w, wp);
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
    default:
        return std::nullopt;
    }
}

}  // namespace orvx::user::controls::edit
