// The system "Static" class as a text (or icon) holder, painted by
// button_paint.cpp. Statics without SS_NOTIFY are transparent to the mouse.
#include "user/controls/button_paint.h"
#include "user/controls/procs.h"
#include "user/window/window.h"

namespace orvx::user {
namespace {

constexpr UINT kSetIcon = 0x0170;  // STM_SETICON
constexpr UINT kGetIcon = 0x0171;  // STM_GETICON
enum Slot { kFont = 0, kIcon = 1 };

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FindWindowRecord(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_SETFONT:
        w->classState[kFont] = static_cast<LONG_PTR>(wp);
        return 0;
    case WM_GETFONT:
        return w->classState[kFont];
    case kSetIcon: {
        LONG_PTR old = w->classState[kIcon];
        w->classState[kIcon] = static_cast<LONG_PTR>(wp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }
    case kGetIcon:
        return w->classState[kIcon];
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc)
            PaintStatic(w, dc, reinterpret_cast<HFONT>(w->classState[kFont]),
                        reinterpret_cast<HICON>(w->classState[kIcon]));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        if (Alive(w, hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_NCHITTEST:
        if (!(w->style & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user
