// The drop-down windows of the menu loop: the "#32768" class, which paints
// the menu the loop shows in it, answers MN_GETHMENU with that menu and
// never takes the activation.
#include "user/menus/menu_internal.h"

namespace orvx::user::menus {

const char kMenuClassName[] = "#32768";

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case MN_GETHMENU: {
        Menu* m = nullptr;
        int selected = -1;
        HWND owner = nullptr;
        return DropDownState(hwnd, &m, &selected, &owner) ? reinterpret_cast<LRESULT>(m->handle) : 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Menu* m = nullptr;
        int selected = -1;
        HWND owner = nullptr;
        RECT client{};
        GetClientRect(hwnd, &client);
        if (dc && DropDownState(hwnd, &m, &selected, &owner))
            PaintDropDown(m, dc, selected, owner, DropDownScroll(hwnd), client.bottom);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user::menus
