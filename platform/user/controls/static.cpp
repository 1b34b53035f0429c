// The system "Static" class: text, rectangles and frames, etched lines,
// icons and bitmaps (STM_SETICON, STM_SETIMAGE, STM_GETIMAGE; the control
// takes the image's size unless SS_CENTERIMAGE), owner-drawn statics, and
// SS_SUNKEN's half-sunken border (WS_EX_STATICEDGE, added at creation).
// Painting is in static_paint.cpp. A static with SS_NOTIFY tells its
// parent of clicks (STN_CLICKED, STN_DBLCLK) and of being enabled or
// disabled (STN_ENABLE, STN_DISABLE); without it, it is transparent to
// the mouse.
#include "user/controls/common.h"
#include "user/controls/procs.h"
#include "user/controls/static_paint.h"

#include "winapi/gdi.h"

namespace orvx::user::controls {
namespace {

// The static's state lives in its window extra bytes, which the class
// registers as Windows does (two pointer-sized values): the WM_SETFONT font
// and the image (the icon of SS_ICON, the bitmap of SS_BITMAP).
constexpr int kFontOffset = 0;
constexpr int kImageOffset = sizeof(LONG_PTR);

DWORD TypeOf(HWND hwnd) { return Style(hwnd) & SS_TYPEMASK; }
HANDLE ImageOf(HWND hwnd) { return reinterpret_cast<HANDLE>(ExtraLong(hwnd, kImageOffset)); }

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
}

// Whether an image of the type fits the static's kind.
bool TakesImage(HWND hwnd, WPARAM type) {
    DWORD kind = TypeOf(hwnd);
    if (kind == SS_BITMAP) return type == IMAGE_BITMAP;
    if (kind == SS_ICON) return type == IMAGE_ICON || type == IMAGE_CURSOR;
    return false;
}

// Keeps the image and, unless SS_CENTERIMAGE, fits the control to it;
// returns the image it had.
LRESULT SetImage(HWND hwnd, HANDLE image) {
    HANDLE old = ImageOf(hwnd);
    SetExtraLong(hwnd, kImageOffset, reinterpret_cast<LONG_PTR>(image));
    if (image && !(Style(hwnd) & SS_CENTERIMAGE)) {
        SIZE size = ImageSize(image, TypeOf(hwnd) == SS_ICON);
        RECT window, client = ClientArea(hwnd);
        GetWindowRect(hwnd, &window);
        SetWindowPos(hwnd, nullptr, 0, 0, size.cx + Width(window) - Width(client),
                     size.cy + Height(window) - Height(client), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (IsWindow(hwnd)) Redraw(hwnd);
    return reinterpret_cast<LRESULT>(old);
}

// At creation: SS_SUNKEN's border, and the image a SS_ICON or SS_BITMAP
// static's text names among the module's resources.
void Create(HWND hwnd, const CREATESTRUCTA* cs) {
    if (Style(hwnd) & SS_SUNKEN) {
        SetWindowLongA(hwnd, GWL_EXSTYLE, static_cast<LONG>(ExStyle(hwnd) | WS_EX_STATICEDGE));
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    DWORD kind = TypeOf(hwnd);
    if ((kind != SS_ICON && kind != SS_BITMAP) || !cs || !cs->lpszName || !cs->lpszName[0]) return;
    UINT type = kind == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP;
    HANDLE image = LoadImageA(cs->hInstance, cs->lpszName, type, 0, 0, kind == SS_ICON ? LR_DEFAULTSIZE : 0);
    if (image) SetImage(hwnd, image);
}

void Enable(HWND hwnd, bool enabled) {
    Redraw(hwnd);
    if (IsWindow(hwnd) && (Style(hwnd) & SS_NOTIFY)) NotifyParent(hwnd, enabled ? STN_ENABLE : STN_DISABLE);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(hwnd)) return 0;
    switch (msg) {
    case WM_CREATE:
        Create(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lp));
        return 0;
    case WM_SETFONT:
        SetExtraLong(hwnd, kFontOffset, static_cast<LONG_PTR>(wp));
        if (lp) Redraw(hwnd);
        return 0;
    case WM_GETFONT:
        return ExtraLong(hwnd, kFontOffset);
    case STM_SETICON:
        if (TypeOf(hwnd) != SS_ICON) return 0;
        return SetImage(hwnd, reinterpret_cast<HANDLE>(wp));
    case STM_GETICON:
        return TypeOf(hwnd) == SS_ICON ? reinterpret_cast<LRESULT>(ImageOf(hwnd)) : 0;
    case STM_SETIMAGE:
        if (!TakesImage(hwnd, wp)) return 0;
        return SetImage(hwnd, reinterpret_cast<HANDLE>(lp));
    case STM_GETIMAGE:
        return TakesImage(hwnd, wp) ? reinterpret_cast<LRESULT>(ImageOf(hwnd)) : 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) PaintStaticControl(hwnd, dc, reinterpret_cast<HFONT>(ExtraLong(hwnd, kFontOffset)), ImageOf(hwnd));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        if (IsWindow(hwnd)) Redraw(hwnd);
        return r;
    }
    case WM_ENABLE:
        Enable(hwnd, wp != 0);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Style(hwnd) & SS_NOTIFY) NotifyParent(hwnd, msg == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
        return 0;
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
