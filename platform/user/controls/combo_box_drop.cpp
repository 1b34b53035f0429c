// The combo box's drop-down list and keys. Dropping shows the "ComboLBox"
// pop-up below the combo box (above it where the screen ends), sized to its
// items within the height the combo box was made with, and gives it the
// mouse; closing hides it. CBN_DROPDOWN comes before the list shows; closing
// sends CBN_SELENDOK (Enter, an item chosen) or CBN_SELENDCANCEL (Escape,
// F4, Alt+arrow, the button, a press outside, the focus lost), then
// CBN_CLOSEUP. The arrows change the selection with CBN_SELCHANGE, after
// CBN_SELENDOK while the list is up in a drop-down combo box.
#include "user/controls/combo_box_internal.h"
#include "user/controls/common.h"

#include <algorithm>

namespace orvx::user::controls::combo_box {
namespace {

int ItemCount(const State& s) { return static_cast<int>(SendMessageA(s.list, LB_GETCOUNT, 0, 0)); }

// The selection moved to index by a key, with the notifications.
void SelectByKey(State& s, HWND w, int index) {
    int count = ItemCount(s);
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    if (index == Selected(s)) return;
    SendMessageA(s.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowSelection(s, w, true);
    if (!s.dropped && !Simple(s)) Notify(s, w, CBN_SELENDOK);
    Notify(s, w, CBN_SELCHANGE);
}

int PageOf(const State& s) {
    RECT c{};
    GetClientRect(s.list, &c);
    auto h = static_cast<int>(SendMessageA(s.list, LB_GETITEMHEIGHT, 0, 0));
    return std::max(1, h > 0 ? static_cast<int>(c.bottom) / h : 1);
}

}  // namespace

void Drop(State& s, HWND w) {
    if (s.dropped || Simple(s)) return;
    Notify(s, w, CBN_DROPDOWN);
    if (!IsWindow(w)) return;
    RECT r{};
    GetWindowRect(w, &r);
    int count = ItemCount(s);
    auto itemHeight = static_cast<int>(SendMessageA(s.list, LB_GETITEMHEIGHT, 0, 0));
    int room = std::max(s.droppedHeight - ComboHeight(s), itemHeight + 2);
    int wanted = std::max(1, count) * itemHeight + 2;
    int height = std::min(wanted, room);
    int width = std::max(static_cast<int>(Width(r)), s.droppedWidth);
    int y = r.bottom;
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && r.top - height >= 0) y = r.top - height;
    // A drop-down with an edit shows the item its text names.
    if (s.edit) {
        std::string text = StoredText(s.edit);
        LRESULT found =
            SendMessageA(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
    s.dropped = true;
    SetWindowPos(s.list, HWND_TOPMOST, r.left, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    int sel = Selected(s);
    if (sel >= 0) SendMessageA(s.list, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, sel)), 0);
    RepaintField(w);
    UpdateWindow(s.list);
    SetCapture(s.list);
}

void CloseUp(State& s, HWND w, bool ok, bool chosenByMouse) {
    if (!s.dropped) return;
    Notify(s, w, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(w)) return;
    s.dropped = false;
    if (GetCapture() == s.list) ReleaseCapture();
    ShowWindow(s.list, SW_HIDE);
    RepaintField(w);
    Notify(s, w, CBN_CLOSEUP);
    if (chosenByMouse && IsWindow(w)) {
        ShowSelection(s, w, true);
        Notify(s, w, CBN_SELCHANGE);
    }
}

// F4, Alt+arrows and the button: closing this way keeps what the arrows
// chose but ends as a cancel.
void Toggle(State& s, HWND w) {
    if (s.dropped) CloseUp(s, w, false, false);
    else Drop(s, w);
}

bool KeyDown(State& s, HWND w, WPARAM vk, bool alt) {
    if (alt) {
        if ((vk == VK_DOWN || vk == VK_UP) && HasButton(s)) {
            Toggle(s, w);
            return true;
        }
        return false;
    }
    int sel = Selected(s);
    switch (vk) {
    case VK_F4:
        if (!HasButton(s) || s.extendedUI) return false;
        Toggle(s, w);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        if (!s.dropped) return false;
        CloseUp(s, w, vk == VK_RETURN, false);
        return true;
    case VK_DOWN:
        if (s.extendedUI && HasButton(s) && !s.dropped) {
            Drop(s, w);
            return true;
        }
        SelectByKey(s, w, sel < 0 ? 0 : sel + 1);
        return true;
    case VK_UP:
        SelectByKey(s, w, sel < 0 ? 0 : sel - 1);
        return true;
    case VK_NEXT:
        SelectByKey(s, w, (sel < 0 ? 0 : sel) + PageOf(s) - 1);
        return true;
    case VK_PRIOR:
        SelectByKey(s, w, (sel < 0 ? 0 : sel) - PageOf(s) + 1);
        return true;
    case VK_HOME:
    case VK_END:
        // In an edit these move the caret; the field of a drop-down list has none.
        if (s.edit) return false;
        SelectByKey(s, w, vk == VK_HOME ? 0 : ItemCount(s) - 1);
        return true;
    default:
        return false;
    }
}

void Char(State& s, HWND w, WPARAM ch) {
    if (s.edit || ch < ' ') return;
    char text[2] = {static_cast<char>(ch), 0};
    LRESULT found =
        SendMessageA(s.list, LB_FINDSTRING, static_cast<WPARAM>(Selected(s)), reinterpret_cast<LPARAM>(text));
    if (found != LB_ERR) SelectByKey(s, w, static_cast<int>(found));
}

void ButtonDown(State& s, HWND w, POINT p) {
    if (!s.focused) SetFocus(w);
    if (!IsWindow(w) || !HasButton(s)) return;
    RECT button = ButtonRect(s, w);
    if (!DropList(s) && !PtInRect(&button, p)) return;
    bool dropping = !s.dropped;
    Toggle(s, w);
    if (dropping && s.dropped) {
        s.buttonPushed = true;
        InvalidateRect(w, &button, FALSE);
    }
}

}  // namespace orvx::user::controls::combo_box

namespace orvx::user::controls {

void ComboListChose(HWND combo) {
    if (auto* s = combo_box::StateOf(combo)) combo_box::CloseUp(*s, combo, true, true);
}

void ComboListButtonUp(HWND combo) {
    auto* s = combo_box::StateOf(combo);
    if (!s || !s->buttonPushed) return;
    s->buttonPushed = false;
    RECT button = combo_box::ButtonRect(*s, combo);
    InvalidateRect(combo, &button, FALSE);
}

void ComboListDismissed(HWND combo) {
    if (auto* s = combo_box::StateOf(combo)) combo_box::CloseUp(*s, combo, false, false);
}

}  // namespace orvx::user::controls
