// The focus moves of the dialog manager: the control that gets the focus
// from the keyboard or WM_NEXTDLGCTL has an edit's text selected, and the
// push button that Enter would press shows the default border.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"

namespace orvx::user::controls {
namespace {

LRESULT DialogCode(HWND control) { return SendMessageA(control, WM_GETDLGCODE, 0, 0); }

// Gives a push button the default border or takes it away, keeping the
// rest of its style.
void ShowAsDefault(HWND button, bool isDefault) {
    LRESULT code = DialogCode(button);
    if (isDefault ? !(code & DLGC_UNDEFPUSHBUTTON) : !(code & DLGC_DEFPUSHBUTTON)) return;
    DWORD style = Style(button) & 0xFFFF & ~static_cast<DWORD>(BS_TYPEMASK);
    SendMessageA(button, BM_SETSTYLE, style | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
}

// The dialog's push buttons that show the default border, but `keep`.
void ClearDefaultBorders(HWND dialog, HWND keep) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (c != keep && (DialogCode(c) & DLGC_DEFPUSHBUTTON)) ShowAsDefault(c, false);
}

}  // namespace

bool IsPushButton(HWND control) {
    return control && (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetDialogFocus(HWND dialog, HWND control) {
    if (!control || !IsWindow(control)) return;
    if (DialogCode(control) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
    if (!IsWindow(control)) return;
    SetFocus(control);
    MoveDefaultButton(dialog, control);
}

void MoveDefaultButton(HWND dialog, HWND focus) {
    if (!IsWindow(dialog)) return;
    WORD id = StoredDefaultId(dialog);
    HWND shown = IsPushButton(focus) ? focus : (id ? GetDlgItem(dialog, id) : nullptr);
    ClearDefaultBorders(dialog, shown);
    if (shown && IsWindow(shown)) ShowAsDefault(shown, true);
}

void SetDefaultButton(HWND dialog, WORD id) {
    HWND old = StoredDefaultId(dialog) ? GetDlgItem(dialog, StoredDefaultId(dialog)) : nullptr;
    StoreDefaultId(dialog, id);
    HWND button = id ? GetDlgItem(dialog, id) : nullptr;
    if (old && old != button && IsWindow(old)) ShowAsDefault(old, false);
    if (button && IsWindow(button)) ShowAsDefault(button, true);
}

}  // namespace orvx::user::controls
