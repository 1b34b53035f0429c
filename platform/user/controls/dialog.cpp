// The dialog class "#32770" and DefDlgProcA: the dialog procedure stored at
// DWLP_DLGPROC is asked first; what it does not handle gets the dialog
// defaults (WM_CLOSE as IDCANCEL, the default button id, focus to the
// first control, the background in the WM_CTLCOLORDLG brush), the rest
// DefWindowProcA. The class itself has no background brush.
#include "user/controls/procs.h"
#include "user/message/send.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

#include <cstring>

namespace orvx::user {
namespace {

enum Slot { kDefaultId = 0, kFocusControl = 1 };

LONG_PTR ReadExtra(Window* w, size_t offset) {
    LONG_PTR v = 0;
    if (offset + sizeof v <= w->extra.size()) std::memcpy(&v, w->extra.data() + offset, sizeof v);
    return v;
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

HWND FirstTabStop(Window* w) {
    for (Window* c = w->firstChild; c; c = c->next)
        if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) return c->handle;
    return nullptr;
}

}  // namespace

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefDlgProcA(hwnd, msg, wp, lp); }

}  // namespace orvx::user

using namespace orvx::user;

// Keyboard navigation between controls comes with keyboard input.
LRESULT DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = CheckWindow(hDlg);
    if (!w) return 0;
    auto dlgProc = reinterpret_cast<DLGPROC>(ReadExtra(w, DWLP_DLGPROC));
    if (dlgProc) {
        std::memset(w->extra.data() + DWLP_MSGRESULT, 0, sizeof(LRESULT));
        INT_PTR handled = CallProc(reinterpret_cast<WNDPROC>(dlgProc), hDlg, Msg, wParam, lParam);
        if (!Alive(w, hDlg)) return handled;
        if (handled) return ReturnsDirectly(Msg) ? handled : ReadExtra(w, DWLP_MSGRESULT);
    }
    switch (Msg) {
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(hDlg, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) return 0;
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID:
        return w->classState[kDefaultId] ? MAKELRESULT(w->classState[kDefaultId], DC_HASDEFID) : 0;
    case DM_SETDEFID:
        w->classState[kDefaultId] = static_cast<LONG_PTR>(wParam & 0xFFFF);
        return TRUE;
    case WM_SETFOCUS: {
        HWND target = reinterpret_cast<HWND>(w->classState[kFocusControl]);
        if (!FindWindowRecord(target) || !IsChild(hDlg, target)) target = FirstTabStop(w);
        if (target) SetFocus(target);
        return 0;
    }
    case WM_KILLFOCUS:
        return 0;
    case WM_ERASEBKGND: {
        // The dialog's own WM_CTLCOLORDLG answer (the 3-D face by default)
        // fills the client area.
        auto dc = reinterpret_cast<HDC>(wParam);
        if (!dc) return 0;
        auto brush =
            reinterpret_cast<HBRUSH>(SendMessageA(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        if (!Alive(w, hDlg)) return 0;
        if (!brush)
            brush =
                reinterpret_cast<HBRUSH>(DefWindowProcA(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        RECT r{0, 0, Width(w->clientRect), Height(w->clientRect)};
        FillRect(dc, &r, brush);
        return 1;
    }
    default:
        return DefWindowProcA(hDlg, Msg, wParam, lParam);
    }
}
