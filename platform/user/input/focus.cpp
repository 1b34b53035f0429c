// Mouse capture, keyboard focus, activation and the cursor position: one
// of each for the whole process, where Windows keeps capture, focus and the
// active window per thread. Activating a top-level window sends
// WM_ACTIVATEAPP when nothing of ours was active, then WM_NCACTIVATE and
// WM_ACTIVATE to the window that loses activation and to the one that
// gains it (default processing of WM_ACTIVATE moves the focus). A window
// giving up activation (hidden, minimised, destroyed, SetActiveWindow(NULL))
// hands it to its owner if that is visible and enabled, else to the topmost
// other such window of its thread; with none, nothing is active and the
// focus goes, as it does when another program takes the foreground of a
// live display. SetFocus activates the top-level window of the window it
// focuses first. Each window that owns others remembers which of them (or
// itself) was active last, for GetLastActivePopup. A destroyed window is
// forgotten here, and its timers, posted messages and menus go with it.
#include "user/input/input.h"
#include "user/menus/menu_internal.h"
#include "user/message/queue.h"
#include "user/message/send.h"
#include "user/paint/paint.h"
#include "user/window/window.h"

#include <unordered_map>

namespace orvx::user {
namespace {

struct InputState {
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    POINT cursor{0, 0};
    // For each window that owns others, its owned window or itself that
    // was active last (GetLastActivePopup).
    std::unordered_map<HWND, HWND> lastActive;
};

InputState& State() {
    static InputState* state = new InputState;
    return *state;
}

HWND TopLevelOf(Window* w) { return TopLevelHandle(w); }

// The window at the top of `w`'s chain of owners (`w` itself when it has
// no owner).
Window* RootOwner(Window* w) {
    while (w->owner && w->owner != Desktop()) w = w->owner;
    return w;
}

void ChangeFocus(HWND to) {
    InputState& s = State();
    HWND from = s.focus;
    if (from == to) return;
    s.focus = to;
    if (Window* f = FindWindowRecord(from)) Send(f, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    if (s.focus != to) return;  // the focus moved again meanwhile
    if (Window* t = FindWindowRecord(to)) Send(t, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

}  // namespace

HWND CaptureWindow() { return State().capture; }
void DropCapture() { State().capture = nullptr; }
HWND FocusWindow() { return State().focus; }
HWND ActiveWindow() { return State().active; }
POINT CursorPosition() { return State().cursor; }

HWND TopLevelHandle(Window* w) {
    while (w->parent && w->parent != Desktop() && (w->style & WS_CHILD)) w = w->parent;
    return w->handle;
}

void MoveCursor(POINT p) {
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    p.x = p.x < 0 ? 0 : p.x >= width ? width - 1 : p.x;
    p.y = p.y < 0 ? 0 : p.y >= height ? height - 1 : p.y;
    State().cursor = p;
}

void ActivateWindow(Window* w, WORD how) {
    InputState& s = State();
    HWND h = w->handle;
    HWND previous = s.active;
    if (previous == h) return;
    if (Window* p = FindWindowRecord(previous)) {
        Send(p, WM_NCACTIVATE, FALSE, 0);
        if (Window* again = FindWindowRecord(previous))
            Send(again, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(h));
    }
    if (!Alive(w, h)) return;
    s.active = h;
    s.lastActive[RootOwner(w)->handle] = h;
    if (!previous) {
        Send(w, WM_ACTIVATEAPP, TRUE, 0);
        if (!Alive(w, h) || s.active != h) return;
    }
    Send(w, WM_NCACTIVATE, TRUE, 0);
    if (!Alive(w, h) || s.active != h) return;
    Send(w, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(previous));
}

void DeactivateWindow(Window* w) {
    InputState& s = State();
    HWND h = w->handle;
    // Prefer the owner, then the topmost other visible, enabled window.
    Window* next = nullptr;
    if (w->owner && (w->owner->style & WS_VISIBLE) && !(w->owner->style & WS_DISABLED)) next = w->owner;
    for (Window* t = Desktop()->firstChild; !next && t; t = t->next)
        if (t != w && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) && t->thread == w->thread && !t->destroying)
            next = t;
    if (next) {
        ActivateWindow(next);
        return;
    }
    s.active = nullptr;
    Send(w, WM_NCACTIVATE, FALSE, 0);
    if (Alive(w, h)) Send(w, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    if (Alive(w, h)) Send(w, WM_ACTIVATEAPP, FALSE, 0);
    if (s.focus) ChangeFocus(nullptr);
}

void DeactivateApplication() {
    InputState& s = State();
    Window* w = FindWindowRecord(s.active);
    if (!w) return;
    HWND h = w->handle;
    s.active = nullptr;
    Send(w, WM_NCACTIVATE, FALSE, 0);
    if (Alive(w, h)) Send(w, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    if (Alive(w, h)) Send(w, WM_ACTIVATEAPP, FALSE, 0);
    if (s.focus) ChangeFocus(nullptr);
}

void OnWindowDestroyed(Window* w) {
    InputState& s = State();
    HWND h = w->handle;
    if (s.capture == h) s.capture = nullptr;
    if (s.focus == h) s.focus = nullptr;
    if (s.active == h) s.active = nullptr;
    s.lastActive.erase(h);
    KillTimersOf(h);
    DiscardPostedFor(h);
    ScreenChanged();
    menus::DestroyWindowMenus(h, (w->style & WS_CHILD) ? nullptr : reinterpret_cast<HMENU>(w->id));
}

}  // namespace orvx::user

using namespace orvx::user;

// No known difference from Windows.
HWND SetCapture(HWND hWnd) {
    InputState& s = State();
    HWND previous = s.capture;
    if (hWnd && !CheckWindow(hWnd)) return nullptr;
    if (previous == hWnd) return previous;
    s.capture = hWnd;
    if (Window* p = FindWindowRecord(previous)) Send(p, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

// No known difference from Windows.
BOOL ReleaseCapture() {
    InputState& s = State();
    HWND previous = s.capture;
    if (!previous) return TRUE;
    s.capture = nullptr;
    if (Window* p = FindWindowRecord(previous)) Send(p, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// No known difference from Windows.
HWND GetCapture() {
    HWND c = State().capture;
    return FindWindowRecord(c) ? c : nullptr;
}

// Focusing a window in an inactive top-level window activates that window
// first. Disabled and minimized windows cannot take the focus.
HWND SetFocus(HWND hWnd) {
    InputState& s = State();
    HWND previous = s.focus;
    if (!hWnd) {
        ChangeFocus(nullptr);
        return previous;
    }
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    for (Window* p = w; p && p != Desktop(); p = (p->style & WS_CHILD) ? p->parent : nullptr)
        if (p->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
    HWND root = TopLevelOf(w);
    if (root != s.active) {
        if (Window* r = FindWindowRecord(root)) ActivateWindow(r);
        if (!Alive(w, hWnd)) return nullptr;
    }
    ChangeFocus(hWnd);
    return FindWindowRecord(previous) ? previous : nullptr;
}

// No known difference from Windows.
HWND GetFocus() {
    HWND f = State().focus;
    return FindWindowRecord(f) ? f : nullptr;
}

// Child windows cannot be active; their top-level window is used.
HWND SetActiveWindow(HWND hWnd) {
    InputState& s = State();
    HWND previous = FindWindowRecord(s.active) ? s.active : nullptr;
    if (!hWnd) {
        if (Window* a = FindWindowRecord(s.active)) DeactivateWindow(a);
        return previous;
    }
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    Window* root = FindWindowRecord(TopLevelOf(w));
    if (!root || (root->style & WS_DISABLED)) return nullptr;
    ActivateWindow(root);
    return previous;
}

// One desktop and one interactive process: the foreground window is the
// active window, and bringing a window to the foreground activates it.
BOOL SetForegroundWindow(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    Window* root = FindWindowRecord(TopLevelOf(w));
    if (!root) return FALSE;
    ActivateWindow(root);
    return State().active == root->handle;
}

// No known difference from Windows.
HWND GetForegroundWindow() { return GetActiveWindow(); }

// The window that owns `hWnd` at any depth and was active last; `hWnd`
// itself when it was, when it owns none, or when it is a child or owned.
// A popup destroyed or given to another owner since is not answered.
HWND GetLastActivePopup(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    if (!IsTopLevel(w) || (w->owner && w->owner != Desktop())) return hWnd;
    auto found = State().lastActive.find(hWnd);
    if (found == State().lastActive.end()) return hWnd;
    Window* popup = FindWindowRecord(found->second);
    if (!popup || popup->destroying || RootOwner(popup) != w) return hWnd;
    return popup->handle;
}

// No known difference from Windows.
HWND GetActiveWindow() {
    HWND a = State().active;
    return FindWindowRecord(a) ? a : nullptr;
}

// Where SendInput, SetCursorPos or a live display's mouse left the cursor,
// within the screen.
BOOL GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    *lpPoint = State().cursor;
    return TRUE;
}
