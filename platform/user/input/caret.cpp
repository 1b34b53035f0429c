// The caret: one per thread, owned by a window of that thread. It is drawn
// by inverting its rectangle on the owner's client area (or combining a
// caret bitmap with it), so drawing it a second time takes it away again.
// It starts hidden; HideCaret calls add up and each ShowCaret takes one
// back. The caret does not blink: while shown it stays drawn.
#include "user/input/caret.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

struct Caret {
    HWND owner = nullptr;
    HBITMAP bitmap = nullptr;  // null for a solid caret, (HBITMAP)1 for a grey one
    int width = 0;
    int height = 0;
    POINT pos{};
    int hideCount = 0;
    bool drawn = false;  // its pixels are inverted on the screen now
};

Caret& TheCaret() {
    thread_local Caret caret;
    return caret;
}

bool OwnerAlive(const Caret& c) {
    Window* w = FindWindowRecord(c.owner);
    return w && w->thread == GetCurrentThreadId();
}

bool IsBitmapCaret(const Caret& c) { return c.bitmap && c.bitmap != reinterpret_cast<HBITMAP>(1); }

void Invert(Caret& c) {
    HDC dc = GetDC(c.owner);
    if (!dc) return;
    if (IsBitmapCaret(c)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, c.bitmap);
        BitBlt(dc, c.pos.x, c.pos.y, c.width, c.height, memory, 0, 0, SRCINVERT);
        SelectObject(memory, old);
        DeleteDC(memory);
    } else {
        PatBlt(dc, c.pos.x, c.pos.y, c.width, c.height, DSTINVERT);
    }
    ReleaseDC(c.owner, dc);
}

bool ShouldShow(const Caret& c) {
    Window* w = FindWindowRecord(c.owner);
    return w && c.hideCount == 0 && !w->painting && VisibleOnScreen(w);
}

// Draws or takes off the caret. A window no longer on screen has no caret
// pixels to take off (and inverting would draw over what shows there now).
void SetDrawn(Caret& c, bool on) {
    if (c.drawn == on) return;
    Window* w = OwnerAlive(c) ? FindWindowRecord(c.owner) : nullptr;
    if (w && (on || VisibleOnScreen(w))) Invert(c);
    c.drawn = on && w;
}

// Brings the pixels in line with the caret's state.
void Update(Caret& c) { SetDrawn(c, OwnerAlive(c) && ShouldShow(c)); }

void TakeOff(Caret& c) { SetDrawn(c, false); }

// A caret whose owner is gone is gone too.
Caret* Live() {
    Caret& c = TheCaret();
    if (!c.owner) return nullptr;
    if (!OwnerAlive(c)) {
        c = Caret{};
        return nullptr;
    }
    return &c;
}

}  // namespace

void CaretBeforePaint(Window* w) {
    Caret* c = Live();
    if (!c || c->owner != w->handle || !c->drawn) return;
    // Pixels inside the area about to be painted are painted over anyway;
    // inverting them first would leave a stale bar where painting skips.
    RECT box{c->pos.x, c->pos.y, c->pos.x + c->width, c->pos.y + c->height};
    for (const RECT& r : w->update) {
        RECT overlap;
        if (IntersectRect(&overlap, &r, &box)) {
            c->drawn = false;
            return;
        }
    }
    TakeOff(*c);
}

void CaretAfterPaint(Window* w) {
    Caret* c = Live();
    if (c && c->owner == w->handle) Update(*c);
}

}  // namespace orvx::user

using namespace orvx::user;

// A width or height of 0 takes the system's border size. The new caret
// replaces any caret the thread had and starts hidden.
BOOL CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    DestroyCaret();
    Caret& c = TheCaret();
    c.owner = hWnd;
    c.bitmap = hBitmap;
    c.width = nWidth > 0 ? nWidth : GetSystemMetrics(SM_CXBORDER);
    c.height = nHeight > 0 ? nHeight : GetSystemMetrics(SM_CYBORDER);
    if (IsBitmapCaret(c)) {
        BITMAP info{};
        if (GetObjectA(hBitmap, sizeof info, &info)) {
            c.width = info.bmWidth;
            c.height = info.bmHeight;
        }
    }
    c.pos = POINT{0, 0};
    c.hideCount = 1;
    c.drawn = false;
    return TRUE;
}

// Succeeds also when the thread has no caret.
BOOL DestroyCaret(void) {
    Caret* c = Live();
    if (!c) return TRUE;
    TakeOff(*c);
    *c = Caret{};
    return TRUE;
}

// A null window means the caret of the thread, whichever window owns it.
BOOL ShowCaret(HWND hWnd) {
    Caret* c = Live();
    if (!c || (hWnd && hWnd != c->owner)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (c->hideCount > 0) --c->hideCount;
    Update(*c);
    return TRUE;
}

// No known difference from Windows.
BOOL HideCaret(HWND hWnd) {
    Caret* c = Live();
    if (!c || (hWnd && hWnd != c->owner)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    ++c->hideCount;
    Update(*c);
    return TRUE;
}

// Client coordinates of the owner; the caret moves even while hidden.
// Without a caret there is nothing to move, which is no failure.
BOOL SetCaretPos(int X, int Y) {
    Caret* c = Live();
    if (!c) return TRUE;
    if (c->pos.x == X && c->pos.y == Y) return TRUE;
    TakeOff(*c);
    c->pos = POINT{X, Y};
    Update(*c);
    return TRUE;
}

// No known difference from Windows.
BOOL GetCaretPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    Caret* c = Live();
    if (!c) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    *lpPoint = c->pos;
    return TRUE;
}
