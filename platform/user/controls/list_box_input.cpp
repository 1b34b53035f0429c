// The list box's input: keys move the caret and, by the kind of list box,
// the selection (Shift and Ctrl extend it in an extended-selection list
// box, Space toggles an item in a multiple-selection one), letters choose
// the next item that starts with them, the mouse selects by clicking and
// dragging, and the scroll bars scroll. LBN_SELCHANGE follows a key that
// moves the caret or the selection, and a press of the mouse when its
// button comes up; LBN_DBLCLK a double click. LBS_WANTKEYBOARDINPUT list boxes ask
// their owner first (WM_VKEYTOITEM, WM_CHARTOITEM).
#include "user/controls/common.h"
#include "user/controls/list_box_internal.h"

#include <algorithm>

namespace orvx::user::controls::list_box {
namespace {

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The selection that moving the caret to index makes, with LBN_SELCHANGE
// where it or the caret changed. Ctrl is read by Space alone: an arrow with Ctrl selects
// as it does without.
void MoveTo(State& s, HWND w, int index, bool shift, bool control) {
    (void)control;
    if (Count(s) == 0) return;
    index = std::clamp(index, 0, Count(s) - 1);
    bool changed = false;
    if (!NoSel(s)) {
        if (!Multiple(s)) {
            changed = SelectOnly(s, w, index);
        } else if (Extended(s)) {
            if (shift && s.anchor >= 0) {
                changed = SelectOnly(s, w, -1);
                changed = SelectRange(s, w, s.anchor, index, true) || changed;
            } else {
                s.anchor = index;
                changed = SelectOnly(s, w, index);
            }
        }
    }
    bool moved = index != s.caret;
    MoveCaret(s, w, index);
    if (changed || moved) Notify(s, w, LBN_SELCHANGE);
}

// The owner's answer to WM_VKEYTOITEM or WM_CHARTOITEM: -2 when it handled
// the key, -1 for the default action, or the item to move to.
LRESULT AskOwner(State& s, HWND w, UINT msg, WPARAM key) {
    return SendToOwner(s, msg, MAKEWPARAM(static_cast<WORD>(key), static_cast<WORD>(s.caret)),
                       reinterpret_cast<LPARAM>(w));
}

void Toggle(State& s, HWND w, int index) {
    if (!Valid(s, static_cast<WPARAM>(index)) || NoSel(s)) return;
    Item& item = s.items[static_cast<size_t>(index)];
    item.selected = !item.selected;
    RepaintItem(s, w, index);
}

}  // namespace

void MoveCaret(State& s, HWND w, int index) {
    if (s.caret != index) {
        int old = s.caret;
        s.caret = index;
        if (s.focused) {
            RepaintItem(s, w, old);
            RepaintItem(s, w, index);
        }
    }
    MakeVisible(s, w, index, false);
}

void KeyDown(State& s, HWND w, WPARAM vk) {
    if (s.style & LBS_WANTKEYBOARDINPUT) {
        LRESULT r = AskOwner(s, w, WM_VKEYTOITEM, vk);
        if (!IsWindow(w) || r == -2) return;
        if (r >= 0) {
            MoveTo(s, w, static_cast<int>(r), false, false);
            return;
        }
    }
    bool shift = Down(VK_SHIFT), control = Down(VK_CONTROL);
    int page = PageSize(s, w);
    int caret = s.caret;
    switch (vk) {
    case VK_UP:
        MoveTo(s, w, caret - 1, shift, control);
        break;
    case VK_DOWN:
        MoveTo(s, w, caret + 1, shift, control);
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        // Across the columns of a multi-column list box; up and down otherwise.
        int step = Columns(s) ? PerColumn(s, w) : 1;
        MoveTo(s, w, caret + (vk == VK_LEFT ? -step : step), shift, control);
        break;
    }
    case VK_PRIOR:
        MoveTo(s, w, caret - std::max(1, page - 1), shift, control);
        break;
    case VK_NEXT:
        MoveTo(s, w, caret + std::max(1, page - 1), shift, control);
        break;
    case VK_HOME:
        MoveTo(s, w, 0, shift, control);
        break;
    case VK_END:
        MoveTo(s, w, Count(s) - 1, shift, control);
        break;
    case VK_SPACE:
        if (!Multiple(s) || !Valid(s, static_cast<WPARAM>(caret))) break;
        if (Extended(s) && !control) {
            MoveTo(s, w, caret, shift, false);
            break;
        }
        // Toggling reports nothing.
        Toggle(s, w, caret);
        s.anchor = caret;
        break;
    default:
        break;
    }
}

void Char(State& s, HWND w, WPARAM ch) {
    if ((s.style & LBS_WANTKEYBOARDINPUT) && !HasStrings(s)) {
        LRESULT r = AskOwner(s, w, WM_CHARTOITEM, ch);
        if (IsWindow(w) && r >= 0) MoveTo(s, w, static_cast<int>(r), false, false);
        return;
    }
    if (!HasStrings(s) || ch < ' ' || (ch == ' ' && Multiple(s))) return;
    char text[2] = {static_cast<char>(ch), 0};
    LRESULT found = Find(s, w, s.caret, reinterpret_cast<LPARAM>(text), false);
    if (found != LB_ERR) MoveTo(s, w, static_cast<int>(found), false, false);
}

// The selection a press on index makes, by the kind of list box and the
// keys held.
void PressOn(State& s, HWND w, int index, bool shift, bool control) {
    if (NoSel(s)) return;
    if (!Multiple(s)) {
        SelectOnly(s, w, index);
    } else if (!Extended(s)) {
        Toggle(s, w, index);
    } else if (shift && s.anchor >= 0) {
        if (!control) SelectOnly(s, w, -1);
        SelectRange(s, w, s.anchor, index, true);
    } else if (control) {
        Toggle(s, w, index);
        s.anchor = index;
    } else {
        s.anchor = index;
        SelectOnly(s, w, index);
    }
}

void ButtonDown(State& s, HWND w, POINT p, WPARAM keys, bool twice) {
    // The list of a simple combo box leaves the focus with the combo box.
    if ((s.style & LBS_COMBOBOX) && s.owner) {
        HWND focus = GetFocus();
        if (focus != s.owner && !IsChild(s.owner, focus)) SetFocus(s.owner);
    } else if (!s.focused && GetFocus() != w) {
        SetFocus(w);
    }
    if (!IsWindow(w)) return;
    if (Count(s) > 0) {
        int index = ItemAt(s, w, p, nullptr);
        bool control = (keys & MK_CONTROL) != 0;
        PressOn(s, w, index, (keys & MK_SHIFT) != 0, control);
        MoveCaret(s, w, index);
        s.trackFrom = control ? index : -1;
    }
    if (!IsWindow(w)) return;
    // A double click reports itself instead of the press it also is.
    if (twice) {
        Notify(s, w, LBN_DBLCLK);
        return;
    }
    s.tracking = true;
    SetCapture(w);
}

// Dragging: the single selection follows the pointer, an extended one
// reaches from the anchor to it; beyond the top or bottom the list scrolls.
void MouseMove(State& s, HWND w, POINT p) {
    if (!s.tracking || Count(s) == 0) return;
    RECT client = ClientArea(w);
    if (p.y < client.top) SetTop(s, w, s.top - 1);
    else if (p.y >= client.bottom) SetTop(s, w, s.top + 1);
    int index = ItemAt(s, w, p, nullptr);
    if (index == s.caret) return;
    if (NoSel(s)) {
    } else if (!Multiple(s)) {
        SelectOnly(s, w, index);
    } else if (Extended(s) && s.anchor >= 0) {
        if (s.trackFrom < 0) SelectOnly(s, w, -1);
        SelectRange(s, w, s.anchor, index, true);
    }
    MoveCaret(s, w, index);
}

// A press of the mouse reports LBN_SELCHANGE once, when the button comes up.
void ButtonUp(State& s, HWND w) {
    if (!s.tracking) return;
    s.tracking = false;
    if (GetCapture() == w) ReleaseCapture();
    if (Count(s) > 0) Notify(s, w, LBN_SELCHANGE);
}

void Scroll(State& s, HWND w, WORD request, bool vertical) {
    int bar = vertical ? SB_VERT : SB_HORZ;
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(w, bar, &si);
    if (Columns(s) && !vertical) {
        // A multi-column list box scrolls a column at a time.
        int per = PerColumn(s, w);
        int column = s.top / per, page = std::max(1, PageSize(s, w) / per);
        switch (request) {
        case SB_LINEUP:
            --column;
            break;
        case SB_LINEDOWN:
            ++column;
            break;
        case SB_PAGEUP:
            column -= page;
            break;
        case SB_PAGEDOWN:
            column += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            column = si.nTrackPos;
            break;
        case SB_TOP:
            column = 0;
            break;
        case SB_BOTTOM:
            column = Count(s);
            break;
        default:
            return;
        }
        SetTop(s, w, std::max(0, column) * per);
        return;
    }
    int pos = vertical ? s.top : s.xOffset;
    int line = vertical ? 1 : std::max(1, s.itemHeight / 2);
    int page = vertical ? std::max(1, PageSize(s, w) - 1) : std::max(1, Width(ClientArea(w)));
    int last = vertical ? LastTop(s, w) : std::max(0, s.extent - Width(ClientArea(w)));
    switch (request) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = si.nTrackPos;
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = last;
        break;
    default:
        return;
    }
    if (vertical) {
        SetTop(s, w, pos);
        return;
    }
    pos = std::clamp(pos, 0, last);
    if (pos == s.xOffset) return;
    s.xOffset = pos;
    UpdateScrollBars(s, w);
    RepaintAll(w);
}

}  // namespace orvx::user::controls::list_box
