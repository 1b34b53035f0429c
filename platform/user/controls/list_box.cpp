// The window procedure of the system "ListBox" class: the record made on
// WM_NCCREATE and deleted on WM_NCDESTROY (items are deleted with
// WM_DELETEITEM on WM_DESTROY), focus, font and size, and the
// notifications to the owner through WM_COMMAND: LBN_SETFOCUS and
// LBN_KILLFOCUS always, LBN_SELCHANGE and LBN_DBLCLK with LBS_NOTIFY.
#include "user/controls/common.h"
#include "user/controls/list_box_internal.h"
#include "user/controls/procs.h"

#include <algorithm>
#include <memory>

namespace orvx::user::controls::list_box {
namespace {

// The record is reached from the window extra bytes (one pointer-sized
// value, as the class registers).
constexpr int kStateOffset = 0;

void Create(HWND w, const CREATESTRUCTA& cs) {
    auto record = std::make_unique<State>();
    SetExtraLong(w, kStateOffset, reinterpret_cast<LONG_PTR>(record.get()));
    // The record counts as attached only if it reads back from the extra bytes. If not, the
    // unique_ptr frees it on return; otherwise release() leaves the window as owner until
    // WM_NCDESTROY deletes it.
    if (StateOf(w) != record.get()) return;
    State& s = *record.release();
    s.style = static_cast<DWORD>(cs.style);
    // Variable heights have no meaning across columns.
    if (s.style & LBS_MULTICOLUMN) s.style &= ~static_cast<DWORD>(LBS_OWNERDRAWVARIABLE);
    // Tested after the line above, so a multi-column list box does not get LBS_NOINTEGRALHEIGHT
    // from here.
    if (s.style & LBS_OWNERDRAWVARIABLE) s.style |= LBS_NOINTEGRALHEIGHT;
    s.owner = cs.hwndParent;
    // hMenu holds a control id only for a child window; for others it is a menu handle, and id
    // stays 0.
    if (s.style & WS_CHILD) s.id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(cs.hMenu));
}

// Losing the focus in mid-drag ends the drag: with tracking cleared, ButtonUp returns early and
// sends no LBN_SELCHANGE. The owner is told last, because its handler may destroy the list box and
// the record with it.
void Focus(State& s, HWND w, bool gained) {
    s.focused = gained;
    if (!gained && s.tracking) {
        s.tracking = false;
        if (GetCapture() == w) ReleaseCapture();
    }
    if (Count(s)) RepaintItem(s, w, s.caret);
    else RepaintAll(w);
    Notify(s, w, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

// The order matters: the item height decides the box height, and both decide how far the list can
// scroll. With top at 40 and a new LastTop of 30, top becomes 30 before the scroll bars are set.
void SetFont(State& s, HWND w, HFONT font, bool redraw) {
    s.font = font;
    if (!OwnerDraw(s)) Measure(s, w);
    AdjustHeight(s, w);
    s.top = std::clamp(s.top, 0, LastTop(s, w));
    UpdateScrollBars(s, w);
    if (redraw) RepaintAll(w);
}

// Coordinates are signed, since a captured mouse can be above or left of the client area. A y word
// of 0xFFFB must read as -5; as 65531 it would make MouseMove scroll down instead of up.
POINT PointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

LRESULT Handle(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (DroppedFromCombo(s) && ComboListMouse(s, w, msg, lp)) return 0;
    switch (msg) {
    case WM_CREATE:
        Measure(s, w);
        AdjustHeight(s, w);
        UpdateScrollBars(s, w);
        return 0;
    case WM_DESTROY:
        // Done here rather than on WM_NCDESTROY, while the record that holds the items and the
        // owner still exists.
        ResetContent(s, w);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        PAINTSTRUCT ps{};
        HDC dc = msg == WM_PAINT ? BeginPaint(w, &ps) : reinterpret_cast<HDC>(wp);
        // WM_PRINTCLIENT brings its own DC and no update rectangle, so the whole client area is
        // painted.
        if (msg == WM_PRINTCLIENT) ps.rcPaint = ClientArea(w);
        if (dc) Paint(s, w, dc, ps.rcPaint);
        if (msg == WM_PAINT) EndPaint(w, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT fills every pixel
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Focus(s, w, msg == WM_SETFOCUS);
        return 0;
    case WM_SETFONT:
        SetFont(s, w, reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE:
        AdjustHeight(s, w);
        s.top = std::clamp(s.top, 0, LastTop(s, w));
        UpdateScrollBars(s, w);
        RepaintAll(w);
        return 0;
    case WM_ENABLE:
        RepaintAll(w);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        KeyDown(s, w, wp);
        return 0;
    case WM_CHAR:
        Char(s, w, wp);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ButtonDown(s, w, PointOf(lp), wp, msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(s, w, PointOf(lp));
        return 0;
    case WM_LBUTTONUP:
        ButtonUp(s, w);
        return 0;
    case WM_CAPTURECHANGED:
        // lp is the window that gains the capture; a drag goes on when that is this window again.
        if (reinterpret_cast<HWND>(lp) != w) s.tracking = false;
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        Scroll(s, w, LOWORD(wp), msg == WM_VSCROLL);
        return 0;
    case WM_MOUSEWHEEL: {
        // The high word is signed, and the division drops part notches: 120 moves top up 3 items,
        // -240 moves it down 6, and 60 does nothing.
        int notches = static_cast<short>(HIWORD(wp)) / WHEEL_DELTA;
        SetTop(s, w, s.top - 3 * notches);
        return 0;
    }
    default:
        if (IsListBoxMessage(msg)) return HandleMessage(s, w, msg, wp, lp);
        return DefWindowProcA(w, msg, wp, lp);
    }
}

}  // namespace

State* StateOf(HWND w) { return reinterpret_cast<State*>(ExtraLong(w, kStateOffset)); }

// The send is synchronous, so the owner may destroy the list box before this returns; a caller
// that goes on using s must test IsWindow(w) first, as KeyDown does.
LRESULT SendToOwner(State& s, UINT msg, WPARAM wp, LPARAM lp) {
    if (!s.owner || !IsWindow(s.owner)) return 0;
    return SendMessageA(s.owner, msg, wp, lp);
}

void Notify(State& s, HWND w, WORD code) {
    // LBN_ERRSPACE is negative, so without the cast it would never equal a WORD.
    bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == static_cast<WORD>(LBN_ERRSPACE);
    if (!always && !(s.style & LBS_NOTIFY)) return;
    // Id 100 with LBN_SELCHANGE (1) packs to 0x00010064; only the low 16 bits of the id are sent.
    SendToOwner(s, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(s.id), code), reinterpret_cast<LPARAM>(w));
}

}  // namespace orvx::user::controls::list_box

namespace orvx::user::controls {

LRESULT CALLBACK ListBoxProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    using namespace list_box;
    State* s = StateOf(w);
    if (msg == WM_NCCREATE) {
        if (lp) Create(w, *reinterpret_cast<const CREATESTRUCTA*>(lp));
        return DefWindowProcA(w, msg, wp, lp);
    }
    if (msg == WM_NCDESTROY) {
        delete s;
        // Cleared so that a later StateOf does not return the deleted record.
        SetExtraLong(w, kStateOffset, 0);
        return DefWindowProcA(w, msg, wp, lp);
    }
    // Messages can arrive before WM_NCCREATE has stored a record, such as WM_GETMINMAXINFO; they
    // get the default handling.
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    return Handle(*s, w, msg, wp, lp);
}

}  // namespace orvx::user::controls
