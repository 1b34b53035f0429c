// Window properties: SetPropA/GetPropA/RemovePropA. String names compare
// without case; an integer atom (MAKEINTATOM) is its own key.
#include "user/window/window.h"

#include "base/text.h"

namespace orvx::user {
namespace {

Property* FindProperty(Window* w, LPCSTR name) {
    for (Property& p : w->props) {
        if (IS_INTRESOURCE(name)) {
            if (!p.isString && p.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name))) return &p;
        } else if (p.isString && base::EqualNoCase(p.name, name)) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// No known difference from Windows.
BOOL SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (!lpString) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (Property* p = FindProperty(w, lpString)) {
        p->data = hData;
        return TRUE;
    }
    Property p;
    if (IS_INTRESOURCE(lpString)) p.atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(lpString));
    else p.name = lpString;
    p.isString = !IS_INTRESOURCE(lpString);
    p.data = hData;
    w->props.push_back(std::move(p));
    return TRUE;
}

// Null when the window has no such property (no error is set then).
HANDLE GetPropA(HWND hWnd, LPCSTR lpString) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpString) return nullptr;
    Property* p = FindProperty(w, lpString);
    return p ? p->data : nullptr;
}

// No known difference from Windows.
HANDLE RemovePropA(HWND hWnd, LPCSTR lpString) {
    Window* w = CheckWindow(hWnd);
    if (!w || !lpString) return nullptr;
    Property* p = FindProperty(w, lpString);
    if (!p) return nullptr;
    HANDLE data = p->data;
    w->props.erase(w->props.begin() + (p - w->props.data()));
    return data;
}
