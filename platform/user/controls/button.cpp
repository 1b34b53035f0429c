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
#include "user/controls/common.h"
#include "user/controls/procs.h"
#include "user/controls/window_access.h"

#include "winapi/gdi.h"

namespace orvx::user::controls {
namespace {

// The button's state lives in its window extra bytes, which the class
// registers as Windows does (three pointer-sized values): the BST_* state
// BM_GETSTATE answers, the WM_SETFONT font, and whether a press by the
// mouse or the space bar is being tracked.
constexpr int kStateOffset = 0;
constexpr int kFontOffset = sizeof(LONG_PTR);
constexpr int kTrackingOffset = 2 * sizeof(LONG_PTR);

LONG_PTR StateOf(HWND hwnd) { return ExtraLong(hwnd, kStateOffset); }
void SetState(HWND hwnd, LONG_PTR state) { SetExtraLong(hwnd, kStateOffset, state); }
HFONT FontOf(HWND hwnd) { return reinterpret_cast<HFONT>(ExtraLong(hwnd, kFontOffset)); }
bool Tracking(HWND hwnd) { return ExtraLong(hwnd, kTrackingOffset) != 0; }
void SetTracking(HWND hwnd, bool on) { SetExtraLong(hwnd, kTrackingOffset, on ? 1 : 0); }

bool InsideClient(HWND hwnd, LPARAM lp) {
    RECT r = ClientArea(hwnd);
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    return PtInRect(&r, p);
}

bool IsPush(HWND hwnd) {
    DWORD type = Style(hwnd) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Invalidates the button for its next WM_PAINT.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void Paint(HWND hwnd, HDC dc) {
    LONG_PTR state = StateOf(hwnd);
    PaintPushButton(hwnd, dc, (state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0, FontOf(hwnd));
}

// Draws a push button in its current state right now on a window DC; other
// button types wait for their next WM_PAINT.
void Repaint(HWND hwnd) {
    if (!IsWindow(hwnd)) return;
    if (!IsPush(hwnd)) {
        Invalidate(hwnd);
        return;
    }
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    Paint(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

// Adds the focus rectangle to a push button as it stands on the screen,
// leaving whatever else is drawn on it.
void ShowFocus(HWND hwnd) {
    if (!IsWindow(hwnd)) return;
    if (!IsPush(hwnd) || !IsWindowVisible(hwnd)) {
        Invalidate(hwnd);
        return;
    }
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    RECT f = PushButtonFocusRect(hwnd);
    DrawFocusRect(dc, &f);
    ReleaseDC(hwnd, dc);
}

void SetPushed(HWND hwnd, bool pushed) {
    LONG_PTR before = StateOf(hwnd);
    LONG_PTR state = pushed ? (before | BST_PUSHED) : (before & ~static_cast<LONG_PTR>(BST_PUSHED));
    if (state == before) return;
    SetState(hwnd, state);
    Repaint(hwnd);
}

// How a tracked press ends: released by the mouse or the space bar, or cut
// short when the button loses the capture.
enum class Ending { kMouseUp, kKeyUp, kCaptureLost };

// The end of a tracked press. A lost capture only lets the button up; a
// release lets it up, lets the capture go and, if it was down (and, for
// the mouse, the cursor is still over it), tells the parent it was clicked.
void EndPress(HWND hwnd, Ending how, LPARAM lp) {
    if (!Tracking(hwnd)) return;
    SetTracking(hwnd, false);
    if (how == Ending::kCaptureLost) {
        SetPushed(hwnd, false);
        return;
    }
    bool wasPushed = (StateOf(hwnd) & BST_PUSHED) != 0;
    SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
    ReleaseCapture();
    if (!wasPushed || !IsWindow(hwnd)) return;
    if (how == Ending::kMouseUp && !InsideClient(hwnd, lp)) return;
    NotifyParent(hwnd, BN_CLICKED);
}

void Press(HWND hwnd) {
    SetTracking(hwnd, true);
    SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
}

void GainFocus(HWND hwnd) {
    LONG_PTR state = StateOf(hwnd);
    if (!(state & BST_FOCUS)) {
        SetState(hwnd, state | BST_FOCUS);
        ShowFocus(hwnd);
    }
    if (IsWindow(hwnd) && (Style(hwnd) & BS_NOTIFY)) NotifyParent(hwnd, BN_SETFOCUS);
}

void LoseFocus(HWND hwnd) {
    SetState(hwnd, StateOf(hwnd) & ~static_cast<LONG_PTR>(BST_FOCUS));
    Invalidate(hwnd);
    if (!IsWindow(hwnd)) return;
    if (Style(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
    if (IsWindow(hwnd) && Tracking(hwnd) && GetCapture() == hwnd) ReleaseCapture();
}

LRESULT DialogCode(HWND hwnd) {
    DWORD type = Style(hwnd) & BS_TYPEMASK;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    return DLGC_BUTTON;
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(hwnd)) return 0;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        SetFocus(hwnd);
        if (IsWindow(hwnd)) Press(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (Tracking(hwnd) && GetCapture() == hwnd) SendMessageA(hwnd, BM_SETSTATE, InsideClient(hwnd, lp), 0);
        return 0;
    case WM_LBUTTONUP:
        EndPress(hwnd, Ending::kMouseUp, lp);
        return 0;
    case WM_CAPTURECHANGED:
        EndPress(hwnd, Ending::kCaptureLost, 0);
        return 0;
    case WM_KEYDOWN:
        if (wp == VK_SPACE) {
            Press(hwnd);
            SetCapture(hwnd);
        }
        return 0;
    case WM_KEYUP:
        if (wp == VK_SPACE) EndPress(hwnd, Ending::kKeyUp, 0);
        return 0;
    case BM_CLICK:
        // As on Windows: a press and a release at the client origin.
        SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
        if (IsWindow(hwnd)) SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETSTATE:
        return StateOf(hwnd);
    case BM_SETSTATE:
        SetPushed(hwnd, wp != 0);
        return 0;
    case BM_GETCHECK:
        return StateOf(hwnd) & (BST_CHECKED | BST_INDETERMINATE);
    case BM_SETCHECK: {
        DWORD type = Style(hwnd) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW) return 0;
        SetState(hwnd, (StateOf(hwnd) & ~static_cast<LONG_PTR>(3)) | static_cast<LONG_PTR>(wp & 3));
        return 0;
    }
    case BM_SETSTYLE:
        SetStyleBitsQuietly(hwnd, 0xFFFF, static_cast<DWORD>(wp));
        if (lp) Invalidate(hwnd);
        return 0;
    case WM_SETFONT:
        SetExtraLong(hwnd, kFontOffset, static_cast<LONG_PTR>(wp));
        if (lp) Invalidate(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(FontOf(hwnd));
    case WM_PAINT: {
        if (!IsPush(hwnd)) return DefWindowProcA(hwnd, msg, wp, lp);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // A push button paints every pixel of itself.
        if (IsPush(hwnd)) return 1;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_SETTEXT:
    case WM_ENABLE: {
        LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        Repaint(hwnd);
        return r;
    }
    case WM_SETFOCUS:
        GainFocus(hwnd);
        return 0;
    case WM_KILLFOCUS:
        LoseFocus(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(hwnd);
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls
