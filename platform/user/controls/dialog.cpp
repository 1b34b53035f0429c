// The dialog class "#32770" and DefDlgProcA: the dialog procedure stored at
// DWLP_DLGPROC is asked first; what it does not handle gets the dialog
// defaults (WM_CLOSE as IDCANCEL, the default button id, the focus kept
// across activation and moved by WM_NEXTDLGCTL, the template's font, the
// background in the WM_CTLCOLORDLG brush), the rest DefWindowProcA. The
// class itself has no background brush.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"
#include "user/controls/procs.h"

#include "winapi/gdi.h"
#include "winapi/kernel.h"

namespace orvx::user::controls {
namespace {

// The dialog's own data follows the application's DWLP_* values in the
// DLGWINDOWEXTRA bytes: the DM_SETDEFID id, a LONG.
constexpr int kDefaultIdOffset = DWLP_USER + sizeof(LONG_PTR);

bool HasDefaultId(HWND dialog) { return kDefaultIdOffset + sizeof(LONG) <= GetClassLongA(dialog, GCL_CBWNDEXTRA); }

WORD DefaultId(HWND dialog) {
    return HasDefaultId(dialog) ? static_cast<WORD>(GetWindowLongA(dialog, kDefaultIdOffset)) : 0;
}

void SetDefaultId(HWND dialog, WORD id) {
    if (HasDefaultId(dialog)) SetWindowLongA(dialog, kDefaultIdOffset, id);
}

// Messages whose answer the dialog procedure returns directly instead of
// through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

// The control that gets the focus when the dialog does: the one that had
// it when the dialog was deactivated, else the first tab stop.
HWND FocusTarget(HWND dialog) {
    DialogData* data = FindDialogData(dialog);
    HWND saved = data ? data->savedFocus : nullptr;
    if (saved && IsWindow(saved) && IsChild(dialog, saved) && IsWindowVisible(saved) && IsWindowEnabled(saved))
        return saved;
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    return first && IsChild(dialog, first) ? first : nullptr;
}

bool IsRadio(HWND c) { return (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }

// The checked radio button of the group `radio` is in, else `radio`: the
// keyboard goes into a group of radio buttons at its chosen one.
HWND CheckedInGroup(HWND dialog, HWND radio) {
    if (!IsRadio(radio) || SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED) return radio;
    for (HWND c = GetNextDlgGroupItem(dialog, radio, FALSE); c && c != radio;
         c = GetNextDlgGroupItem(dialog, c, FALSE)) {
        if (IsRadio(c) && SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED) return c;
    }
    return radio;
}

// WM_NEXTDLGCTL: a control given by handle, or the next or previous tab
// stop from the focus (in a group of radio buttons, its checked one).
void NextControl(HWND dialog, WPARAM wp, LPARAM lp) {
    HWND target;
    if (LOWORD(lp)) {
        target = reinterpret_cast<HWND>(wp);
    } else {
        HWND focus = GetFocus();
        if (!focus || !IsChild(dialog, focus)) focus = nullptr;
        target = GetNextDlgTabItem(dialog, focus, wp != 0);
        if (target) target = CheckedInGroup(dialog, target);
    }
    if (target && IsChild(dialog, target)) SetDialogFocus(dialog, target);
}

void SaveFocus(HWND dialog) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) MakeDialogData(dialog).savedFocus = focus;
}

}  // namespace

WORD StoredDefaultId(HWND dialog) { return DefaultId(dialog); }
void StoreDefaultId(HWND dialog, WORD id) { SetDefaultId(dialog, id); }

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefDlgProcA(hwnd, msg, wp, lp); }

}  // namespace orvx::user::controls

using namespace orvx::user::controls;

// Keyboard navigation between controls comes with keyboard input.
LRESULT DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    auto dlgProc = reinterpret_cast<DLGPROC>(ExtraLong(hDlg, DWLP_DLGPROC));
    if (dlgProc) {
        SetExtraLong(hDlg, DWLP_MSGRESULT, 0);
        INT_PTR handled = CallWindowProcA(reinterpret_cast<WNDPROC>(dlgProc), hDlg, Msg, wParam, lParam);
        if (!IsWindow(hDlg)) return handled;
        if (Msg == WM_NCDESTROY) ForgetDialogData(hDlg);
        if (handled) return ReturnsDirectly(Msg) ? handled : ExtraLong(hDlg, DWLP_MSGRESULT);
    }
    switch (Msg) {
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(hDlg, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) return 0;
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID: {
        WORD id = DefaultId(hDlg);
        return id ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        SetDefaultButton(hDlg, static_cast<WORD>(wParam & 0xFFFF));
        return TRUE;
    case WM_NEXTDLGCTL:
        NextControl(hDlg, wParam, lParam);
        return 0;
    case WM_SETFOCUS: {
        HWND target = FocusTarget(hDlg);
        if (target) SetDialogFocus(hDlg, target);
        return 0;
    }
    case WM_ACTIVATE: {
        // The focus goes straight back to a control, never through the
        // dialog itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            SaveFocus(hDlg);
            return 0;
        }
        HWND target = IsIconic(hDlg) ? nullptr : FocusTarget(hDlg);
        if (!target) return DefWindowProcA(hDlg, Msg, wParam, lParam);
        SetDialogFocus(hDlg, target);
        return 0;
    }
    case WM_SHOWWINDOW:
        if (!wParam) SaveFocus(hDlg);
        return DefWindowProcA(hDlg, Msg, wParam, lParam);
    case WM_KILLFOCUS:
        return 0;
    case WM_GETFONT: {
        DialogData* data = FindDialogData(hDlg);
        return reinterpret_cast<LRESULT>(data ? data->font : nullptr);
    }
    case WM_NCDESTROY:
        ForgetDialogData(hDlg);
        return DefWindowProcA(hDlg, Msg, wParam, lParam);
    case WM_ERASEBKGND: {
        // The dialog's own WM_CTLCOLORDLG answer (the 3-D face by default)
        // fills the client area.
        auto dc = reinterpret_cast<HDC>(wParam);
        if (!dc) return 0;
        auto brush =
            reinterpret_cast<HBRUSH>(SendMessageA(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        if (!IsWindow(hDlg)) return 0;
        if (!brush)
            brush =
                reinterpret_cast<HBRUSH>(DefWindowProcA(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        RECT r = ClientArea(hDlg);
        FillRect(dc, &r, brush);
        return 1;
    }
    default:
        return DefWindowProcA(hDlg, Msg, wParam, lParam);
    }
}
