// The move and size loops of DefWindowProcA's SC_MOVE and SC_SIZE. A
// press on the caption or a sizing border sends the command with the hit
// in its low bits; from the window menu it comes without them, and the
// keyboard drives the loop (the arrows move or size by eight pixels, and
// for sizing the first arrow chooses the edge). The window hears
// WM_GETMINMAXINFO and WM_ENTERSIZEMOVE, then for every change WM_MOVING
// or WM_SIZING with the proposed screen rectangle, which it may change,
// and the window is moved at once (full-window dragging). Releasing the
// button or Enter keeps the new place; Escape or losing the capture puts
// the window back after WM_EXITSIZEMOVE. The loop reads the thread's
// messages itself and dispatches everything that is not mouse or key
// input, so windows keep painting and timers keep running.
#include "user/message/modal_loop.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "base/messages.h"

#include <algorithm>

namespace orvx::user {
namespace {

constexpr int kKeyStep = 8;  // pixels per arrow key

struct Drag {
    HWND hwnd = nullptr;
    bool sizing = false;
    bool byKeyboard = false;  // no mouse hit in the command's low bits
    UINT edge = 0;            // WMSZ_* while sizing; 0 until the keyboard chose one
    bool captured = false;    // the loop holds the mouse
    bool entered = false;     // WM_ENTERSIZEMOVE sent
    POINT start{};            // the pointer position the rectangle is measured from
    POINT point{};            // where the pointer is now
    RECT original{};          // the window rectangle before the loop, screen coordinates
    MINMAXINFO limits{};
    bool done = false;
    bool cancelled = false;
};

// Only one loop runs on a thread at a time.
thread_local bool loopRunning = false;

bool MovesLeft(UINT edge) { return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT; }
bool MovesRight(UINT edge) { return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT; }
bool MovesTop(UINT edge) { return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT; }
bool MovesBottom(UINT edge) { return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT; }

LONG Clamp(LONG size, LONG least, LONG most) { return std::max(least, std::min(size, std::max(least, most))); }

// The rectangle the pointer proposes: moved by its travel, or with the
// dragged edges moved and the size kept within the tracking limits.
RECT Proposed(const Drag& d) {
    LONG dx = d.point.x - d.start.x, dy = d.point.y - d.start.y;
    RECT r = d.original;
    if (!d.sizing) {
        OffsetRect(&r, dx, dy);
        return r;
    }
    if (MovesLeft(d.edge)) r.left += dx;
    if (MovesRight(d.edge)) r.right += dx;
    if (MovesTop(d.edge)) r.top += dy;
    if (MovesBottom(d.edge)) r.bottom += dy;
    LONG cx = Clamp(Width(r), d.limits.ptMinTrackSize.x, d.limits.ptMaxTrackSize.x);
    LONG cy = Clamp(Height(r), d.limits.ptMinTrackSize.y, d.limits.ptMaxTrackSize.y);
    if (MovesLeft(d.edge)) r.left = r.right - cx;
    else r.right = r.left + cx;
    if (MovesTop(d.edge)) r.top = r.bottom - cy;
    else r.bottom = r.top + cy;
    return r;
}

// Places the window at a screen rectangle (a child in its parent's client
// coordinates).
void Place(Window* w, const RECT& r, bool size) {
    POINT o{0, 0};
    if (IsChildStyle(w)) o = ClientOrigin(w->parent);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (size ? 0 : SWP_NOSIZE);
    SetWindowPos(w->handle, nullptr, r.left - o.x, r.top - o.y, Width(r), Height(r), flags);
}

// The pointer moved (or an arrow moved it): the window hears the proposed
// rectangle and goes where its answer says.
void Follow(Window* w, Drag& d, POINT p) {
    if (p.x == d.point.x && p.y == d.point.y) return;
    d.point = p;
    RECT r = Proposed(d);
    Send(w, d.sizing ? WM_SIZING : WM_MOVING, d.sizing ? d.edge : 0, reinterpret_cast<LPARAM>(&r));
    if (!Alive(w, d.hwnd)) return;
    Place(w, r, d.sizing);
}

// WM_GETMINMAXINFO, then WM_ENTERSIZEMOVE; the loop holds the mouse from
// then on.
void Enter(Window* w, Drag& d) {
    ComputeMinMaxInfo(w, &d.limits);
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&d.limits));
    if (!Alive(w, d.hwnd)) return;
    Send(w, WM_ENTERSIZEMOVE, 0, 0);
    d.entered = true;
    if (!Alive(w, d.hwnd)) return;
    SetCapture(d.hwnd);
    d.captured = true;
}

// Where the keyboard puts the pointer: the middle of the caption for a
// move, the middle of the chosen edge (or the corner) for sizing.
POINT KeyboardPoint(const Window* w, const Drag& d) {
    const RECT& r = d.original;
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (!d.sizing) {
        RECT in = FrameInsets(w->style, w->exStyle);
        p.y = r.top + (OuterFrame(w->style, w->exStyle) + in.top) / 2;
        return p;
    }
    if (MovesLeft(d.edge)) p.x = r.left;
    if (MovesRight(d.edge)) p.x = r.right - 1;
    if (MovesTop(d.edge)) p.y = r.top;
    if (MovesBottom(d.edge)) p.y = r.bottom - 1;
    return p;
}

UINT EdgeOfKey(WPARAM vk) {
    switch (vk) {
    case VK_LEFT:
        return WMSZ_LEFT;
    case VK_RIGHT:
        return WMSZ_RIGHT;
    case VK_UP:
        return WMSZ_TOP;
    case VK_DOWN:
        return WMSZ_BOTTOM;
    default:
        return 0;
    }
}

LPCSTR CursorOfEdge(UINT edge) {
    switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_RIGHT:
        return IDC_SIZEWE;
    case WMSZ_TOP:
    case WMSZ_BOTTOM:
        return IDC_SIZENS;
    case WMSZ_TOPLEFT:
    case WMSZ_BOTTOMRIGHT:
        return IDC_SIZENWSE;
    case WMSZ_TOPRIGHT:
    case WMSZ_BOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return IDC_SIZEALL;
    }
}

// Puts the pointer where the keyboard drives it from.
void StartFromKeyboard(Window* w, Drag& d) {
    POINT p = KeyboardPoint(w, d);
    SetCursorPos(p.x, p.y);
    GetCursorPos(&d.start);
    d.point = d.start;
    SetCursor(LoadCursorA(nullptr, CursorOfEdge(d.edge)));
}

void OnKey(Window* w, Drag& d, WPARAM vk) {
    switch (vk) {
    case VK_RETURN:
        d.done = true;
        return;
    case VK_ESCAPE:
        d.done = d.cancelled = true;
        return;
    default:
        break;
    }
    UINT edge = EdgeOfKey(vk);
    if (!edge) return;
    if (d.sizing && !d.edge) {
        // Sizing by keys: the first arrow chooses the edge, and the loop
        // begins only then.
        d.edge = edge;
        StartFromKeyboard(w, d);
        Enter(w, d);
        return;
    }
    POINT p = d.point;
    if (vk == VK_LEFT) p.x -= kKeyStep;
    if (vk == VK_RIGHT) p.x += kKeyStep;
    if (vk == VK_UP) p.y -= kKeyStep;
    if (vk == VK_DOWN) p.y += kKeyStep;
    // The pointer goes along (as far as the screen lets it).
    SetCursorPos(p.x, p.y);
    GetCursorPos(&p);
    Follow(w, d, p);
}

void OnMouse(Window* w, Drag& d, const MSG& m) {
    switch (m.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: {
        // Before the keyboard chose an edge the pointer does nothing.
        if (d.sizing && !d.edge) return;
        // The pointer as it is now: moves still queued behind this one
        // need not be caught up with one by one.
        POINT p;
        GetCursorPos(&p);
        Follow(w, d, p);
        return;
    }
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        if (!d.byKeyboard) d.done = true;
        return;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
        // A click ends a move or size the keyboard began, where it is;
        // before the keys chose an edge to size it ends the loop unused.
        if (d.byKeyboard) d.done = true;
        return;
    default:
        return;
    }
}

// Reads the thread's messages until the loop ends. WM_QUIT ends the loop
// where the window is and stays for the caller's loop.
void Run(Window* w, Drag& d) {
    ModalLoop loop;
    loop.ready = [&d] { return !d.done; };
    loop.handle = [w, &d](const MSG& m) {
        if (!Alive(w, d.hwnd)) return false;
        if (base::IsMouseMessage(m.message)) OnMouse(w, d, m);
        else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) OnKey(w, d, m.wParam);
        // The window hears its keys come up, but no Alt key that would
        // open the menu bar in the middle of the drag.
        else if (m.message != WM_SYSKEYUP && m.message != WM_SYSCHAR) DispatchMessageA(&m);
        if (!Alive(w, d.hwnd)) return false;
        // Another window took the mouse (WM_CANCELMODE, say): the loop
        // gives up and the window goes back.
        if (d.captured && !d.done && GetCapture() != d.hwnd) d.done = d.cancelled = true;
        return true;
    };
    RunModalLoop(loop);
}

}  // namespace

void MoveSizeLoop(Window* w, WPARAM command) {
    HWND h = w->handle;
    // A maximised or minimised window stays where it is, and so does a
    // hidden one; a second loop does not start inside the first.
    if (loopRunning || (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) || !IsWindowVisible(h)) return;
    Drag d;
    d.hwnd = h;
    d.sizing = (command & 0xFFF0) == SC_SIZE;
    UINT low = static_cast<UINT>(command & 0x0F);
    // Low bits that name no edge leave the choice to the keyboard.
    if (d.sizing && low > WMSZ_BOTTOMRIGHT) low = 0;
    d.byKeyboard = low == 0;
    if (d.sizing) d.edge = low;
    GetWindowRect(h, &d.original);
    loopRunning = true;
    if (d.byKeyboard && !d.sizing) {
        StartFromKeyboard(w, d);
    } else {
        GetCursorPos(&d.start);
        d.point = d.start;
    }
    if (!d.sizing || d.edge) {
        Enter(w, d);
    } else {
        // Keys choose the edge first.
        SetCapture(h);
        d.captured = true;
    }
    if (Alive(w, h)) Run(w, d);
    loopRunning = false;
    if (!Alive(w, h)) return;
    if (GetCapture() == h) ReleaseCapture();
    if (!d.entered) return;
    Send(w, WM_EXITSIZEMOVE, 0, 0);
    if (d.cancelled && Alive(w, h)) Place(w, d.original, d.sizing);
}

}  // namespace orvx::user
