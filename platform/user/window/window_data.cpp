// Window attributes: GetWindowLongA/SetWindowLongA and their pointer-sized
// forms (GWL_* fields and the window extra bytes), the window text
// functions, and the dialog-item helpers built on control ids.
#include "user/message/send.h"
#include "user/window/window.h"

#include <cstring>

namespace orvx::user {
namespace {

// Fields that hold addresses cannot be read through the 32-bit functions on
// 64-bit builds, where Windows rejects them with 1413.
bool PointerOnlyIndex(int index) {
    return sizeof(LONG_PTR) > sizeof(LONG) &&
           (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT);
}

HWND ParentOrOwner(const Window* w) {
    if (w->parent && w->parent != Desktop()) return w->parent->handle;
    return w->owner ? w->owner->handle : nullptr;
}

bool ReadLong(Window* w, int index, size_t size, LONG_PTR* out) {
    if (index >= 0) {
        if (static_cast<size_t>(index) + size > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return false;
        }
        if (size == sizeof(LONG)) {
            LONG v = 0;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            *out = v;
        } else {
            LONG_PTR v = 0;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            *out = v;
        }
        return true;
    }
    if (size == sizeof(LONG) && PointerOnlyIndex(index)) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    switch (index) {
    case GWL_STYLE:
        *out = static_cast<LONG>(w->style);
        return true;
    case GWL_EXSTYLE:
        *out = static_cast<LONG>(w->exStyle);
        return true;
    case GWLP_ID:
        *out = w->id;
        return true;
    case GWLP_USERDATA:
        *out = w->userData;
        return true;
    case GWLP_WNDPROC:
        *out = reinterpret_cast<LONG_PTR>(w->proc);
        return true;
    case GWLP_HINSTANCE:
        *out = reinterpret_cast<LONG_PTR>(w->instance);
        return true;
    case GWLP_HWNDPARENT:
        *out = reinterpret_cast<LONG_PTR>(ParentOrOwner(w));
        return true;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
}

bool ChangeStyle(Window* w, int index, DWORD value, DWORD* old) {
    HWND h = w->handle;
    DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
    *old = field;
    STYLESTRUCT ss{field, value};
    Send(w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    if (!Alive(w, h)) return false;
    ss.styleOld = field;
    DWORD& again = index == GWL_STYLE ? w->style : w->exStyle;
    if (again != ss.styleNew) TreeChanged();
    again = ss.styleNew;
    Send(w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return true;
}

bool WriteLong(Window* w, int index, size_t size, LONG_PTR value, LONG_PTR* old) {
    if (!ReadLong(w, index, size, old)) return false;
    if (index >= 0) {
        if (size == sizeof(LONG)) {
            LONG v = static_cast<LONG>(value);
            std::memcpy(w->extra.data() + index, &v, sizeof v);
        } else {
            std::memcpy(w->extra.data() + index, &value, sizeof value);
        }
        return true;
    }
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        DWORD previous = 0;
        if (!ChangeStyle(w, index, static_cast<DWORD>(value), &previous)) return false;
        *old = static_cast<LONG>(previous);
        return true;
    }
    case GWLP_ID:
        w->id = value;
        return true;
    case GWLP_USERDATA:
        w->userData = value;
        return true;
    case GWLP_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        return true;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return true;
    case GWLP_HWNDPARENT: {
        if (IsChildStyle(w)) return true;  // a child keeps its parent
        Window* owner = value ? FindWindowRecord(reinterpret_cast<HWND>(value)) : nullptr;
        while (owner && owner->parent && owner->parent != Desktop()) owner = owner->parent;
        SetOwner(w, owner);
        return true;
    }
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// Negative indexes are the GWL_* fields, 0 and up the extra bytes (1413 past
// their end). Changing GWL_STYLE/GWL_EXSTYLE sends WM_STYLECHANGING and
// WM_STYLECHANGED.
LONG GetWindowLongA(HWND hWnd, int nIndex) {
    Window* w = CheckWindow(hWnd);
    LONG_PTR v = 0;
    if (!w || !ReadLong(w, nIndex, sizeof(LONG), &v)) return 0;
    return static_cast<LONG>(v);
}

// No known difference from Windows.
LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
    Window* w = CheckWindow(hWnd);
    LONG_PTR old = 0;
    if (!w) return 0;
    LONG_PTR value = dwNewLong;
    if (nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE) value = static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong));
    if (!WriteLong(w, nIndex, sizeof(LONG), value, &old)) return 0;
    return static_cast<LONG>(old);
}

// No known difference from Windows.
LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex) {
    Window* w = CheckWindow(hWnd);
    LONG_PTR v = 0;
    if (!w || !ReadLong(w, nIndex, sizeof(LONG_PTR), &v)) return 0;
    return v;
}

// No known difference from Windows.
LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Window* w = CheckWindow(hWnd);
    LONG_PTR old = 0;
    if (!w || !WriteLong(w, nIndex, sizeof(LONG_PTR), dwNewLong, &old)) return 0;
    return old;
}

// No known difference from Windows.
BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

// A window of another thread of this process is asked through WM_GETTEXT,
// as on Windows.
int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
    if (!WindowThread(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        if (lpString && nMaxCount > 0) lpString[0] = 0;
        return 0;
    }
    if (!lpString || nMaxCount <= 0) return 0;
    lpString[0] = 0;
    LRESULT n = SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString));
    if (n < 0) n = 0;
    if (n >= nMaxCount) n = nMaxCount - 1;
    lpString[n] = 0;
    return static_cast<int>(n);
}

int GetWindowTextLengthA(HWND hWnd) {
    if (!WindowThread(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Looks among the direct children only; a missing id sets no error. The id
// asked for is widened to the id's full width (an id past 32 bits is not
// found by its low half).
HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
    Window* w = CheckWindow(hDlg);
    if (!w) return nullptr;
    for (Window* c = w->firstChild; c; c = c->next)
        if (c->id == static_cast<LONG_PTR>(nIDDlgItem)) return c->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    return w ? static_cast<int>(w->id) : 0;
}

// No known difference from Windows.
BOOL SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item ? SetWindowTextA(item, lpString) : FALSE;
}

// No known difference from Windows.
UINT GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (!item) {
        if (lpString && cchMax > 0) lpString[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, lpString, cchMax));
}
