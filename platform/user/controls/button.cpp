// The system "Button" class, push buttons so far: the mouse is captured on
// a press, the button shows pushed while the cursor is over it, and a
// release inside sends BN_CLICKED to the parent. Push buttons paint
// themselves (button_paint.cpp). A change of state, text or enabled state
// is drawn at once on a window DC, without a WM_PAINT, as Windows does: a
// superclass that paints over the face in WM_PAINT (and blanks the text
// there) repaints only when its own paint asks for it, so it never loops.
// Gaining the focus only adds the focus rectangle; losing it, a new font
// or a new style invalidate the button for its next WM_PAINT. Check boxes
// and radio buttons come later.
#include "user/controls/button_paint.h"
#include "user/controls/procs.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

// Per-window button state, kept in the window record's class slots.
enum Slot { kState = 0, kFont = 1, kTracking = 2 };

LONG_PTR& StateOf(HWND hwnd) {
    static LONG_PTR dummy;
    Window* w = FindWindowRecord(hwnd);
    return w ? w->classState[kState] : (dummy = 0);
}

void Notify(HWND hwnd, WORD code) {
    Window* w = FindWindowRecord(hwnd);
    if (!w || !w->parent || w->parent == Desktop()) return;
    SendMessageA(w->parent->handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), code),
                 reinterpret_cast<LPARAM>(hwnd));
}

bool InsideClient(HWND hwnd, LPARAM lp) {
    RECT r;
    GetClientRect(hwnd, &r);
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    return PtInRect(&r, p);
}

bool IsPush(const Window* w) {
    DWORD type = w->style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Invalidates the button for its next WM_PAINT.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// Draws a push button in its current state right now on a window DC; other
// button types wait for their next WM_PAINT.
void Repaint(HWND hwnd) {
    Window* w = FindWindowRecord(hwnd);
    if (!w) return;
    if (!IsPush(w)) {
        Invalidate(hwnd);
        return;
    }
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    LONG_PTR state = w->classState[kState];
    PaintPushButton(w, dc, (state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0,
                    reinterpret_cast<HFONT>(w->classState[kFont]));
    ReleaseDC(hwnd, dc);
}

// Adds the focus rectangle to a push button as it stands on the screen,
// leaving whatever else is drawn on it.
void ShowFocus(HWND hwnd) {
    Window* w = FindWindowRecord(hwnd);
    if (!w || !IsPush(w) || !IsWindowVisible(hwnd)) {
        if (w) Invalidate(hwnd);
        return;
    }
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    RECT f = PushButtonFocusRect(w);
    DrawFocusRect(dc, &f);
    ReleaseDC(hwnd, dc);
}

void SetPushed(HWND hwnd, bool pushed) {
    LONG_PTR& state = StateOf(hwnd);
    LONG_PTR before = state;
    if (pushed) state |= BST_PUSHED;
    else state &= ~static_cast<LONG_PTR>(BST_PUSHED);
    if (state != before) Repaint(hwnd);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FindWindowRecord(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        SetFocus(hwnd);
        if (!Alive(w, hwnd)) return 0;
        w->classState[kTracking] = 1;
        SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (w->classState[kTracking] && GetCapture() == hwnd)
            SendMessageA(hwnd, BM_SETSTATE, InsideClient(hwnd, lp), 0);
        return 0;
    case WM_LBUTTONUP: {
        if (!w->classState[kTracking]) return 0;
        w->classState[kTracking] = 0;
        bool wasPushed = (w->classState[kState] & BST_PUSHED) != 0;
        SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
        ReleaseCapture();
        if (wasPushed && Alive(w, hwnd) && InsideClient(hwnd, lp)) Notify(hwnd, BN_CLICKED);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (w->classState[kTracking]) {
            w->classState[kTracking] = 0;
            SetPushed(hwnd, false);
        }
        return 0;
    case WM_KEYDOWN:
        if (wp == 0x20) {  // VK_SPACE
            w->classState[kTracking] = 1;
            SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
            SetCapture(hwnd);
        }
        return 0;
    case WM_KEYUP:
        if (wp == 0x20 && w->classState[kTracking]) {
            w->classState[kTracking] = 0;
            bool wasPushed = (w->classState[kState] & BST_PUSHED) != 0;
            SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
            ReleaseCapture();
            if (wasPushed) Notify(hwnd, BN_CLICKED);
        }
        return 0;
    case BM_CLICK:
        // As on Windows: a press and a release at the client origin.
        SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
        if (FindWindowRecord(hwnd)) SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETSTATE:
        return w->classState[kState];
    case BM_SETSTATE:
        SetPushed(hwnd, wp != 0);
        return 0;
    case BM_GETCHECK:
        return w->classState[kState] & (BST_CHECKED | BST_INDETERMINATE);
    case BM_SETCHECK: {
        DWORD type = w->style & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW) return 0;
        w->classState[kState] = (w->classState[kState] & ~static_cast<LONG_PTR>(3)) | (wp & 3);
        return 0;
    }
    case BM_SETSTYLE:
        w->style = (w->style & ~static_cast<DWORD>(0xFFFF)) | (static_cast<DWORD>(wp) & 0xFFFF);
        if (lp) Invalidate(hwnd);
        return 0;
    case WM_SETFONT:
        w->classState[kFont] = static_cast<LONG_PTR>(wp);
        if (lp) Invalidate(hwnd);
        return 0;
    case WM_PAINT: {
        if (!IsPush(w)) return DefWindowProcA(hwnd, msg, wp, lp);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) {
            LONG_PTR state = w->classState[kState];
            PaintPushButton(w, dc, (state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0,
                            reinterpret_cast<HFONT>(w->classState[kFont]));
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // A push button paints every pixel of itself.
        if (IsPush(w)) return 1;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_SETTEXT:
    case WM_ENABLE: {
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        if (Alive(w, hwnd)) Repaint(hwnd);
        return r;
    }
    case WM_GETFONT:
        return w->classState[kFont];
    case WM_SETFOCUS:
        if (!(w->classState[kState] & BST_FOCUS)) {
            w->classState[kState] |= BST_FOCUS;
            ShowFocus(hwnd);
        }
        if (!Alive(w, hwnd)) return 0;
        if (w->style & BS_NOTIFY) Notify(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        w->classState[kState] &= ~static_cast<LONG_PTR>(BST_FOCUS);
        Invalidate(hwnd);
        if (!Alive(w, hwnd)) return 0;
        if (w->style & BS_NOTIFY) Notify(hwnd, BN_KILLFOCUS);
        if (Alive(w, hwnd) && w->classState[kTracking] && GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_GETDLGCODE: {
        DWORD type = w->style & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user
