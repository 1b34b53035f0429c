// The system "Button" class: push buttons, check boxes (two- and
// three-state, manual and automatic), radio buttons (an automatic one
// unchecks the others of its group), group boxes and owner-drawn buttons.
// The mouse is captured on a press, the button shows pushed while the
// cursor is over it, and a release inside (or of the space bar) changes an
// automatic button's check and sends BN_CLICKED to the parent; a double
// click sends BN_DOUBLECLICKED instead of pressing for radio buttons,
// owner-drawn buttons and BS_NOTIFY ones. Painting is in button_paint.cpp
// (push buttons) and button_kinds_paint.cpp (the others). A change of
// state, check, text or enabled state is drawn at once on a window DC,
// without a WM_PAINT, as Windows does: a superclass that paints over the
// face in WM_PAINT (and blanks the text there) repaints only when its own
// paint asks for it, so it never loops. An owner-drawn button hears of a
// new pushed state as ODA_SELECT and of the focus as ODA_FOCUS. Gaining the
// focus only adds a push button's focus rectangle; losing it, a new font or
// a new style invalidate the button for its next WM_PAINT.
#include "base/text.h"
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

DWORD TypeOf(HWND hwnd) { return Style(hwnd) & BS_TYPEMASK; }

// The kinds painted as push buttons (BS_USERBUTTON and BS_PUSHBOX, kept
// for old programs, among them).
bool IsPush(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON || type == BS_PUSHBOX;
}

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// The kinds that keep a check: check boxes and radio buttons.
bool HoldsCheck(DWORD type) { return (type >= BS_CHECKBOX && type <= BS_AUTO3STATE) || type == BS_AUTORADIOBUTTON; }

// Invalidates the button for its next WM_PAINT.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void Paint(HWND hwnd, HDC dc) {
    LONG_PTR state = StateOf(hwnd);
    if (IsPush(hwnd)) PaintPushButton(hwnd, dc, (state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0, FontOf(hwnd));
    else PaintButtonKind(hwnd, dc, state, FontOf(hwnd));
}

// Draws the button in its current state right now on a window DC; an
// owner-drawn button is asked to draw the part `action` names.
void Repaint(HWND hwnd, UINT action = ODA_DRAWENTIRE) {
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd)) return;
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    if (TypeOf(hwnd) == BS_OWNERDRAW) PaintOwnerDrawn(hwnd, dc, action, StateOf(hwnd));
    else Paint(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

// The check BM_SETCHECK asks for, as the kind keeps it: a two-state box and
// a radio button take anything but BST_UNCHECKED as checked.
LONG_PTR CheckFor(DWORD type, WPARAM wp) {
    if (wp == BST_UNCHECKED) return BST_UNCHECKED;
    if ((type == BS_3STATE || type == BS_AUTO3STATE) && wp != BST_CHECKED) return BST_INDETERMINATE;
    return BST_CHECKED;
}

void SetCheck(HWND hwnd, WPARAM wp) {
    DWORD type = TypeOf(hwnd);
    if (!HoldsCheck(type)) return;
    LONG_PTR check = CheckFor(type, wp);
    LONG_PTR before = StateOf(hwnd);
    // A radio button is a tab stop while it is checked.
    if (IsRadio(type)) SetStyleBitsQuietly(hwnd, WS_TABSTOP, check ? WS_TABSTOP : 0);
    if ((before & (BST_CHECKED | BST_INDETERMINATE)) == check) return;
    SetState(hwnd, (before & ~static_cast<LONG_PTR>(BST_CHECKED | BST_INDETERMINATE)) | check);
    Repaint(hwnd);
}

// The radio buttons of the group `hwnd` belongs to: the siblings from the
// nearest one at or before it with WS_GROUP up to the next with WS_GROUP.
void UncheckGroup(HWND hwnd) {
    HWND first = hwnd;
    while (!(Style(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (Style(w) & WS_GROUP)) break;
        if (w == hwnd) continue;
        char name[16] = "";
        GetClassNameA(w, name, sizeof name);
        if (base::EqualNoCase(name, "Button") && IsRadio(TypeOf(w)) && SendMessageA(w, BM_GETCHECK, 0, 0))
            SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// What a click does to an automatic button's check before the parent hears
// of it.
void ClickCheck(HWND hwnd) {
    LONG_PTR check = StateOf(hwnd) & (BST_CHECKED | BST_INDETERMINATE);
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hwnd, BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageA(hwnd, BM_SETCHECK,
                     check == BST_UNCHECKED ? BST_CHECKED
                     : check == BST_CHECKED ? BST_INDETERMINATE
                                            : BST_UNCHECKED,
                     0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        if (IsWindow(hwnd)) UncheckGroup(hwnd);
        break;
    default:
        break;
    }
}

// Whether a double click tells the parent rather than pressing again.
bool NotifiesDoubleClick(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    return type == BS_RADIOBUTTON || type == BS_OWNERDRAW || (Style(hwnd) & BS_NOTIFY);
}

// Adds the focus rectangle to a push button as it stands on the screen,
// leaving whatever else is drawn on it.
void ShowFocus(HWND hwnd) {
    if (!IsWindow(hwnd)) return;
    if (!IsPush(hwnd)) {
        Repaint(hwnd, ODA_FOCUS);
        return;
    }
    if (!IsWindowVisible(hwnd)) return;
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
    Repaint(hwnd, ODA_SELECT);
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
    ClickCheck(hwnd);
    if (IsWindow(hwnd)) NotifyParent(hwnd, BN_CLICKED);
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
    if (TypeOf(hwnd) == BS_OWNERDRAW) Repaint(hwnd, ODA_FOCUS);
    else Invalidate(hwnd);
    if (!IsWindow(hwnd)) return;
    if (Style(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
    if (IsWindow(hwnd) && Tracking(hwnd) && GetCapture() == hwnd) ReleaseCapture();
}

LRESULT DialogCode(HWND hwnd) {
    DWORD type = Style(hwnd) & BS_TYPEMASK;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    return DLGC_BUTTON;
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!IsWindow(hwnd)) return 0;
    switch (msg) {
    case WM_LBUTTONDBLCLK:
        if (NotifiesDoubleClick(hwnd)) {
            NotifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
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
    case BM_SETCHECK:
        SetCheck(hwnd, wp);
        return 0;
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
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // A push button paints every pixel of itself, the others fill their
        // background as they paint; an owner-drawn button's is the brush its
        // parent gives.
        if (TypeOf(hwnd) == BS_OWNERDRAW) {
            if (HWND parent = ParentOf(hwnd)) {
                auto brush =
                    reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORBTN, wp, reinterpret_cast<LPARAM>(hwnd)));
                RECT r = ClientArea(hwnd);
                if (brush) FillRect(reinterpret_cast<HDC>(wp), &r, brush);
            }
        }
        return 1;
    case WM_NCHITTEST:
        // A group box lets the mouse through to what lies under it.
        if (TypeOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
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
