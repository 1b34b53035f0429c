// IsDialogMessageA: the dialog keyboard. Tab and Shift+Tab go round the
// WS_TABSTOP controls, the arrows round the focused control's WS_GROUP
// group (choosing the automatic radio buttons they reach), Enter presses the default button, Escape is IDCANCEL, and a
// letter (alone where the focus takes no characters, or with Alt) chooses
// the control whose text underlines it. Each key first asks the control
// with the focus through WM_GETDLGCODE whether it wants the key itself.
// Whatever the dialog does not take is translated and dispatched.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"

#include <cctype>
#include <vector>

namespace orvx::user::controls {
namespace {

LRESULT DialogCode(HWND control, const MSG* msg) {
    return SendMessageA(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

bool Usable(HWND c) { return IsWindowVisible(c) && IsWindowEnabled(c); }

// The letter a text underlines ("&Name" gives 'n'), lower case; 0 for none.
int UnderlinedLetter(const char* text) {
    for (const char* c = text; *c; ++c) {
        if (*c != '&') continue;
        if (c[1] == '&') {
            ++c;  // "&&" shows an ampersand
            continue;
        }
        return std::tolower(static_cast<unsigned char>(c[1]));
    }
    return 0;
}

void Command(HWND dialog, WORD id) {
    HWND control = GetDlgItem(dialog, id);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the DM_GETDEFID button when it is
// enabled, else IDOK.
void PressDefault(HWND dialog) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus) && IsPushButton(focus) && IsWindowEnabled(focus)) {
        Command(dialog, static_cast<WORD>(GetDlgCtrlID(focus)));
        return;
    }
    LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (!IsWindow(dialog)) return;
    if (HIWORD(def) == DC_HASDEFID) {
        HWND button = GetDlgItem(dialog, LOWORD(def));
        if (!button || IsWindowEnabled(button)) {
            Command(dialog, LOWORD(def));
            return;
        }
    }
    Command(dialog, IDOK);
}

// Acts on the control a mnemonic chose: a label (a static or a group box)
// takes the focus and passes it on to the next tab stop, a button is
// clicked (which gives it the focus), anything else gets the focus.
void Choose(HWND dialog, HWND c, LRESULT code) {
    bool label = (code & DLGC_STATIC) || ((code & DLGC_BUTTON) && (Style(c) & BS_TYPEMASK) == BS_GROUPBOX);
    if (label) {
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
        if (IsWindow(dialog)) SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
        return;
    }
    if (code & DLGC_BUTTON) {
        SendMessageA(c, BM_CLICK, 0, 0);
        return;
    }
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
}

// Looks for the control whose text underlines the character, starting
// after the control the key came to and going round; true when one was
// chosen.
bool Mnemonic(HWND dialog, HWND from, WPARAM ch) {
    int want = std::tolower(static_cast<int>(ch & 0xFF));
    if (!want) return false;
    std::vector<HWND> list;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) list.push_back(c);
    size_t n = list.size(), start = 0;
    for (size_t i = 0; i < n; ++i)
        if (list[i] == from || IsChild(list[i], from)) start = i + 1;
    for (size_t k = 0; k < n; ++k) {
        HWND c = list[(start + k) % n];
        if (!Usable(c)) continue;
        LRESULT code = DialogCode(c, nullptr);
        if ((code & DLGC_STATIC) && (Style(c) & SS_NOPREFIX)) continue;
        char text[256] = "";
        GetWindowTextA(c, text, sizeof text);
        if (UnderlinedLetter(text) != want) continue;
        Choose(dialog, c, code);
        return true;
    }
    return false;
}

bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// The keys the dialog takes; false leaves the message to its window.
bool DialogKey(HWND dialog, MSG* msg) {
    if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR && msg->message != WM_SYSCHAR) return false;
    LRESULT code = DialogCode(msg->hwnd, msg);
    if (code & DLGC_WANTMESSAGE) return false;
    if (msg->message == WM_SYSCHAR) return Mnemonic(dialog, msg->hwnd, msg->wParam);
    if (msg->message == WM_CHAR) {
        if (code & DLGC_WANTCHARS) return false;
        if (msg->wParam == '\t' && (code & DLGC_WANTTAB)) return false;
        return Mnemonic(dialog, msg->hwnd, msg->wParam);
    }
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        SendMessageA(dialog, WM_NEXTDLGCTL, ShiftDown() ? 1 : 0, 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (code & DLGC_WANTARROWS) return false;
        bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
        HWND next = GetNextDlgGroupItem(dialog, GetFocus(), back);
        if (!next || next == GetFocus()) return true;
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        // An automatic radio button the arrows reach is chosen as well,
        // unless it is already.
        if (IsWindow(next) && (DialogCode(next, nullptr) & DLGC_RADIOBUTTON) &&
            (Style(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendMessageA(next, BM_CLICK, 0, 0);
        return true;
    }
    case VK_ESCAPE:
    case VK_CANCEL:
        Command(dialog, IDCANCEL);
        return true;
    case VK_RETURN:
    case VK_EXECUTE:
        PressDefault(dialog);
        return true;
    default:
        return false;
    }
}

}  // namespace
}  // namespace orvx::user::controls

using namespace orvx::user::controls;

BOOL IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
    if (!lpMsg || !IsWindow(hDlg)) return FALSE;
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)) return FALSE;
    if (DialogKey(hDlg, lpMsg)) return TRUE;
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
}
