// Dialog boxes from templates: CreateDialogIndirectParamA makes the dialog
// window and its controls from a parsed template (dialog_template.cpp),
// sizes everything in dialog units of the template's font, sends
// WM_SETFONT and WM_INITDIALOG and gives the focus; DialogBoxIndirectParamA
// runs the dialog modally, its owner disabled, until EndDialog. The
// resource forms find the template through FindResourceA.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"
#include "user/message/modal_loop.h"

#include "winapi/gdi.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace orvx::user::controls {
namespace {

// A template in memory has no stated size; the parser's bound then is the
// address space.
constexpr size_t kUnbounded = SIZE_MAX / 2;

HFONT TemplateFont(const DialogTemplate& t) {
    LOGFONTA lf{};
    HDC dc = GetDC(nullptr);
    lf.lfHeight = -MulDiv(t.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    lf.lfWeight = t.weight;
    lf.lfItalic = t.italic ? 1 : 0;
    lf.lfCharSet = t.extended ? t.charset : static_cast<BYTE>(DEFAULT_CHARSET);
    std::strncpy(lf.lfFaceName, t.face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

int UnitsX(int value, SIZE units) { return MulDiv(value, units.cx, 4); }
int UnitsY(int value, SIZE units) { return MulDiv(value, units.cy, 8); }

// The dialog's style as its window gets it: DS_MODALFRAME adds the modal
// frame, DS_CONTROL makes a child dialog without caption that takes part in
// its parent's tab order.
void WindowStyles(const DialogTemplate& t, DWORD* style, DWORD* exStyle) {
    *style = t.style & ~static_cast<DWORD>(WS_VISIBLE);
    *exStyle = t.exStyle;
    if (t.style & DS_MODALFRAME) *exStyle |= WS_EX_DLGMODALFRAME;
    if (t.style & DS_CONTROL) {
        *style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
        *exStyle |= WS_EX_CONTROLPARENT;
    }
}

// The window rectangle for the template's client size and position: the
// template places the client area. A child dialog goes in its parent's
// client area, a pop-up relative to its owner's client area (the screen
// with DS_ABSALIGN or no owner), or in the middle of the work area with
// DS_CENTER, or around the cursor with DS_CENTERMOUSE, and is kept on the
// work area.
RECT Placement(const DialogTemplate& t, DWORD style, DWORD exStyle, bool menu, HWND owner, SIZE units) {
    RECT r{0, 0, UnitsX(t.cx, units), UnitsY(t.cy, units)};
    AdjustWindowRectEx(&r, style, menu ? TRUE : FALSE, exStyle);
    POINT at{UnitsX(t.x, units), UnitsY(t.y, units)};
    if (!(style & WS_CHILD) && owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &at);
    OffsetRect(&r, at.x, at.y);
    if (style & WS_CHILD) return r;
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    LONG w = Width(r), h = Height(r);
    if (t.style & DS_CENTERMOUSE) {
        POINT cursor{0, 0};
        GetCursorPos(&cursor);
        r.left = cursor.x - w / 2;
        r.top = cursor.y - h / 2;
    } else if (t.style & DS_CENTER) {
        r.left = area.left + (Width(area) - w) / 2;
        r.top = area.top + (Height(area) - h) / 2;
    }
    r.left = std::max(area.left, std::min(r.left, area.right - w));
    r.top = std::max(area.top, std::min(r.top, area.bottom - h));
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

// The window text of an item: its title, or for an ordinal (a resource id
// for an icon static, say) the 0xFF byte and the id's two bytes.
std::string ItemText(const NameOrOrdinal& title) {
    if (!title.isOrdinal) return title.name;
    std::string text = "\xFF";
    text.push_back(static_cast<char>(title.ordinal & 0xFF));
    text.push_back(static_cast<char>(title.ordinal >> 8));
    return text;
}

// Makes the controls; false when one could not be made and the template
// does not allow that (DS_NOFAILCREATE).
bool CreateItems(HWND dialog, HINSTANCE instance, const DialogTemplate& t, const DialogData& data) {
    for (const ItemTemplate& item : t.items) {
        std::string storage;
        LPCSTR cls = ClassNameOf(item.windowClass, &storage);
        std::string text = ItemText(item.title);
        int x = UnitsX(item.x, data.units), y = UnitsY(item.y, data.units);
        int w = UnitsX(item.cx, data.units), h = UnitsY(item.cy, data.units);
        HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, cls, text.c_str(), item.style | WS_CHILD, x,
                                       y, w, h, dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)),
                                       instance, const_cast<void*>(item.creationData));
        if (!IsWindow(dialog)) return false;
        if (!control) {
            if (t.style & DS_NOFAILCREATE) continue;
            return false;
        }
        if (data.font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(data.font), FALSE);
        if (!IsWindow(dialog)) return false;
        if (IsWindow(control) && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            StoreDefaultId(dialog, static_cast<WORD>(item.id));
    }
    return true;
}

HWND CreateFromTemplate(HINSTANCE instance, const void* data, size_t limit, HWND owner, DLGPROC proc, LPARAM param,
                        bool modal) {
    DialogTemplate t;
    if (!ParseDialogTemplate(data, limit, &t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The menu the template names, from the instance's resources; once
    // given to the window it goes with the window. A menu that cannot be
    // found leaves the dialog without one, as Wine does (the documentation
    // does not say).
    HMENU menu = nullptr;
    if (!t.menu.Empty())
        menu = LoadMenuA(instance, t.menu.isOrdinal ? MAKEINTRESOURCEA(t.menu.ordinal) : t.menu.name.c_str());
    HFONT font = t.hasFont ? TemplateFont(t) : nullptr;
    SIZE units = font ? FontBaseUnits(font) : SystemBaseUnits();
    DWORD style, exStyle;
    WindowStyles(t, &style, &exStyle);
    bool hasMenu = menu && !(style & WS_CHILD);
    RECT r = Placement(t, style, exStyle, hasMenu, owner, units);
    std::string classStorage;
    LPCSTR cls = t.windowClass.Empty() ? MAKEINTATOM(32770) : ClassNameOf(t.windowClass, &classStorage);
    HWND dialog = CreateWindowExA(exStyle, cls, t.title.c_str(), style, r.left, r.top, Width(r), Height(r), owner,
                                  hasMenu ? menu : nullptr, instance, reinterpret_cast<void*>(param));
    if (!dialog || !hasMenu) {
        if (menu) DestroyMenu(menu);
    }
    if (!dialog) {
        if (font) DeleteObject(font);
        return nullptr;
    }
    DialogData& record = MakeDialogData(dialog);
    record.font = font;
    record.ownsFont = font != nullptr;
    record.units = units;
    record.modal = modal;
    // A modal dialog's owner is disabled from the moment the dialog exists.
    if (modal && owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        record.ownerDisabled = true;
    }
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    if (!IsWindow(dialog) || !CreateItems(dialog, instance, t, record)) {
        if (modal && owner && IsWindow(owner) && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
        if (IsWindow(dialog)) DestroyWindow(dialog);
        return nullptr;
    }
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    LRESULT focus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dialog)) {
        if (modal && owner && IsWindow(owner) && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
        return nullptr;
    }
    if (focus && first && IsWindow(first) && IsChild(dialog, first)) SetDialogFocus(dialog, first);
    if ((t.style & WS_VISIBLE) && !(FindDialogData(dialog) && FindDialogData(dialog)->ended)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    return dialog;
}

// The window a modal dialog is owned by: the top-level window of the one
// given.
HWND ModalOwner(HWND parent) {
    if (!parent) return nullptr;
    HWND root = GetAncestor(parent, GA_ROOT);
    return root ? root : parent;
}

// Runs the modal dialog until EndDialog or a WM_QUIT; the dialog is shown
// once its queue first runs dry, and the owner hears WM_ENTERIDLE then.
INT_PTR RunModal(HWND dialog, HWND owner) {
    DialogData* made = FindDialogData(dialog);
    bool disabledOwner = made && made->ownerDisabled;
    bool idleMessages = !(GetWindowLongA(dialog, GWL_STYLE) & DS_NOIDLEMSG);
    ModalLoop loop;
    loop.ready = [dialog, owner, idleMessages] {
        DialogData* data = FindDialogData(dialog);
        if (!IsWindow(dialog) || !data || data->ended) return false;
        MSG waiting;
        if (!PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!IsWindowVisible(dialog)) {
                ShowWindow(dialog, SW_SHOWNORMAL);
                UpdateWindow(dialog);
            }
            if (owner && idleMessages)
                SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
        }
        data = FindDialogData(dialog);
        return IsWindow(dialog) && data && !data->ended;
    };
    loop.handle = [dialog](const MSG& msg) {
        MSG copy = msg;
        if (!IsDialogMessageA(dialog, &copy)) {
            TranslateMessage(&copy);
            DispatchMessageA(&copy);
        }
        return true;
    };
    RunModalLoop(loop);
    DialogData* data = FindDialogData(dialog);
    INT_PTR result = data ? data->result : -1;
    if (disabledOwner && IsWindow(owner) && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxFrom(HINSTANCE instance, const void* data, size_t limit, HWND parent, DLGPROC proc, LPARAM param) {
    if (parent && !IsWindow(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    HWND owner = ModalOwner(parent);
    HWND dialog = CreateFromTemplate(instance, data, limit, owner, proc, param, true);
    if (!dialog) return -1;
    return RunModal(dialog, owner);
}

// The template of a dialog resource and its size; null (with the error
// FindResourceA set) when there is none.
const void* DialogResource(HINSTANCE instance, LPCSTR name, size_t* size) {
    HRSRC found = FindResourceA(instance, name, RT_DIALOG);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    *size = SizeofResource(instance, found);
    return data;
}

}  // namespace
}  // namespace orvx::user::controls

using namespace orvx::user::controls;

HWND CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent, DLGPROC lpDialogFunc,
                                LPARAM dwInitParam) {
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return CreateFromTemplate(hInstance, lpTemplate, kUnbounded, hWndParent, lpDialogFunc, dwInitParam, false);
}

HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam) {
    size_t size = 0;
    const void* data = DialogResource(hInstance, lpTemplateName, &size);
    if (!data) return nullptr;
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return CreateFromTemplate(hInstance, data, size, hWndParent, lpDialogFunc, dwInitParam, false);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    return DialogBoxFrom(hInstance, hDialogTemplate, kUnbounded, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam) {
    size_t size = 0;
    const void* data = DialogResource(hInstance, lpTemplateName, &size);
    if (!data) return -1;
    return DialogBoxFrom(hInstance, data, size, hWndParent, lpDialogFunc, dwInitParam);
}

// Ends the dialog's modal loop once the current message is handled: the
// owner the loop disabled is enabled again before the dialog is hidden, so
// the activation goes back to it. A window that is no dialog is refused.
BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!IsDialogWindow(hDlg)) return FALSE;
    DialogData& data = FindDialogData(hDlg) ? *FindDialogData(hDlg) : MakeDialogData(hDlg);
    data.ended = true;
    data.result = nResult;
    HWND owner = GetWindow(hDlg, GW_OWNER);
    if (data.ownerDisabled && owner && !IsWindowEnabled(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(hDlg) && IsWindowVisible(hDlg))
        SetWindowPos(hDlg, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    if (IsWindow(hDlg)) PostMessageA(hDlg, WM_NULL, 0, 0);
    return TRUE;
}

// A window that is no dialog is refused and its rectangle left. A "#32770"
// window made by CreateWindowExA, not from a template, has the system
// font's units.
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!lpRect || !IsDialogWindow(hDlg)) return FALSE;
    DialogData* data = FindDialogData(hDlg);
    SIZE units = data ? data->units : SystemBaseUnits();
    lpRect->left = UnitsX(lpRect->left, units);
    lpRect->right = UnitsX(lpRect->right, units);
    lpRect->top = UnitsY(lpRect->top, units);
    lpRect->bottom = UnitsY(lpRect->bottom, units);
    return TRUE;
}
