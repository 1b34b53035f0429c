// The system "Static" class as a text (or icon) holder, painted by
// button_paint.cpp. Statics without SS_NOTIFY are transparent to the mouse.
#include "user/controls/button_paint.h"
#include "user/controls/common.h"
#include "user/controls/procs.h"

namespace orvx::user::controls {
namespace {

constexpr UINT kSetIcon = 0x0170;  // STM_SETICON
constexpr UINT kGetIcon = 0x0171;  // STM_GETICON

// The static's state lives in its window extra bytes, which the class
// registers as Windows does (two pointer-sized values): the WM_SETFONT font
// and the STM_SETICON icon.
constexpr int kFontOffset = 0;
constexpr int kIconOffset = sizeof(LONG_PTR);

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(hwnd)) return 0;
    switch (msg) {
    case WM_SETFONT:
        SetExtraLong(hwnd, kFontOffset, static_cast<LONG_PTR>(wp));
        return 0;
    case WM_GETFONT:
        return ExtraLong(hwnd, kFontOffset);
    case kSetIcon: {
        LONG_PTR old = ExtraLong(hwnd, kIconOffset);
        SetExtraLong(hwnd, kIconOffset, static_cast<LONG_PTR>(wp));
        InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }
    case kGetIcon:
        return ExtraLong(hwnd, kIconOffset);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc)
            PaintStatic(hwnd, dc, reinterpret_cast<HFONT>(ExtraLong(hwnd, kFontOffset)),
                        reinterpret_cast<HICON>(ExtraLong(hwnd, kIconOffset)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_NCHITTEST:
        if (!(Style(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls
