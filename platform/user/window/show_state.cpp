// Minimised and maximised windows: the show commands of ShowWindow that
// change a window's state, the restored rectangle it comes back to, and
// ShowOwnedPopups, which hides and shows the windows an owner owns.
#include "user/input/input.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "display/screen.h"

#include <vector>

namespace orvx::user {
namespace {

enum class ShowState { Normal, Minimized, Maximized };

ShowState CurrentState(const Window* w) {
    if (w->style & WS_MINIMIZE) return ShowState::Minimized;
    if (w->style & WS_MAXIMIZE) return ShowState::Maximized;
    return ShowState::Normal;
}

RECT InParent(const Window* w, const RECT& screen) {
    POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
    return RECT{screen.left - o.x, screen.top - o.y, screen.right - o.x, screen.bottom - o.y};
}

// The maximised rectangle: the window's WM_GETMINMAXINFO answer, placed on
// the work area for a top-level window (its frame hangs over the edges) and
// on the parent's client area for a child.
RECT MaximizedRect(Window* w) {
    MINMAXINFO info{};
    ComputeMinMaxInfo(w, &info);
    RECT area;
    if (IsTopLevel(w)) {
        area = orvx::display::Screen().workArea;
        int frame = OuterFrame(w->style, w->exStyle);
        info.ptMaxSize = POINT{Width(area) + 2 * frame, Height(area) + 2 * frame};
        info.ptMaxPosition = POINT{area.left - frame, area.top - frame};
    } else {
        RECT in = FrameInsets(w->style & ~static_cast<DWORD>(WS_CAPTION | WS_VSCROLL | WS_HSCROLL), w->exStyle);
        area = RECT{0, 0, Width(w->parent->clientRect), Height(w->parent->clientRect)};
        info.ptMaxSize = POINT{Width(area) + in.left + in.right, Height(area) + in.top + in.bottom};
        info.ptMaxPosition = POINT{-in.left, -in.top};
    }
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                info.ptMaxPosition.y + info.ptMaxSize.y};
}

// Windows parks minimised top-level windows far off the screen; minimised
// children sit at the bottom left of their parent.
RECT MinimizedRect(const Window* w) {
    int cx = GetSystemMetrics(SM_CXMINIMIZED), cy = GetSystemMetrics(SM_CYMINIMIZED);
    if (IsTopLevel(w)) return RECT{-32000, -32000, -32000 + cx, -32000 + cy};
    int bottom = Height(w->parent->clientRect);
    return RECT{0, bottom - cy, cx, bottom};
}

// Whether minimising the active window hands activation on: with no other
// visible, enabled window of its thread it stays active.
bool OtherWindowToActivate(const Window* w) {
    for (Window* t = Desktop()->firstChild; t; t = t->next)
        if (t != w && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) && t->thread == w->thread && !t->destroying)
            return true;
    return false;
}

}  // namespace

bool ShowCommandChangesState(const Window* w, int command) {
    ShowState now = CurrentState(w);
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return now != ShowState::Minimized;
    case SW_SHOWMAXIMIZED:
        return now != ShowState::Maximized;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        return now != ShowState::Normal;
    default:
        return false;
    }
}

// SW_RESTORE on a minimised window that was maximised before goes back to
// maximised, as on Windows; SW_SHOWNORMAL always goes to the normal state.
void ChangeShowState(Window* w, int command) {
    HWND h = w->handle;
    ShowState now = CurrentState(w);
    ShowState target = ShowState::Normal;
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
        command == SW_FORCEMINIMIZE)
        target = ShowState::Minimized;
    else if (command == SW_SHOWMAXIMIZED ||
             (command == SW_RESTORE && now == ShowState::Minimized && w->restoreMaximized))
        target = ShowState::Maximized;

    if (now == ShowState::Minimized && target != ShowState::Minimized) {
        // A minimised window may refuse to open.
        if (!Send(w, WM_QUERYOPEN, 0, 0) || !Alive(w, h)) return;
    }
    if (now == ShowState::Normal) w->restoreRect = InParent(w, w->windowRect);
    if (target == ShowState::Minimized) w->restoreMaximized = now == ShowState::Maximized;

    RECT r = target == ShowState::Minimized   ? MinimizedRect(w)
             : target == ShowState::Maximized ? MaximizedRect(w)
                                              : w->restoreRect;
    if (!Alive(w, h)) return;
    w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    if (target == ShowState::Minimized) w->style |= WS_MINIMIZE;
    if (target == ShowState::Maximized) w->style |= WS_MAXIMIZE;

    bool activate = !(w->style & WS_CHILD) && command != SW_MINIMIZE && command != SW_SHOWMINNOACTIVE &&
                    command != SW_FORCEMINIMIZE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (!wasVisible) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!Alive(w, h)) return;
    }
    UINT flags =
        SWP_FRAMECHANGED | kSwpStateChanged | (wasVisible ? 0 : SWP_SHOWWINDOW) | (activate ? 0 : SWP_NOACTIVATE);
    SetWindowPosInternal(w, HWND_TOP, r.left, r.top, Width(r), Height(r), flags);
    if (!Alive(w, h)) return;
    if (w->needSizeMove) SendSizeMove(w);
    if (!Alive(w, h)) return;
    // A command that activates leaves the window active, minimised or not;
    // the others minimise it away from the activation when another window
    // can take it.
    if (activate) {
        if (ActiveWindow() != h) ActivateWindow(w);
    } else if (target == ShowState::Minimized && ActiveWindow() == h && OtherWindowToActivate(w)) {
        DeactivateWindow(w);
    }
}

// A window created with WS_MINIMIZE or WS_MAXIMIZE takes that state's
// rectangle right after WM_CREATE, shown or not, and restores to the
// rectangle it was created with.
void ApplyCreationState(Window* w) {
    DWORD state = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
    if (!state) return;
    HWND h = w->handle;
    DWORD bit = (state & WS_MINIMIZE) ? WS_MINIMIZE : WS_MAXIMIZE;
    w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    w->restoreRect = InParent(w, w->windowRect);
    RECT r = bit == WS_MINIMIZE ? MinimizedRect(w) : MaximizedRect(w);
    if (!Alive(w, h)) return;
    w->style |= bit;
    SetWindowPosInternal(w, nullptr, r.left, r.top, Width(r), Height(r),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | kSwpStateChanged);
}

}  // namespace orvx::user

using namespace orvx::user;

// Only windows owned directly by hWnd take part. Hiding and showing are
// the owned windows' default processing of WM_SHOWWINDOW, so a window that
// answers the message itself stays as it is.
BOOL ShowOwnedPopups(HWND hWnd, BOOL fShow) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    std::vector<HWND> owned;
    for (Window* t = Desktop()->firstChild; t; t = t->next)
        if (t->owner == w) owned.push_back(t->handle);
    for (HWND h : owned) {
        Window* p = FindWindowRecord(h);
        if (!p || !Alive(w, hWnd) || p->owner != w) continue;
        bool visible = (p->style & WS_VISIBLE) != 0;
        if (fShow && !visible && p->hiddenByOwner) SendMessageA(h, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
        else if (!fShow && visible) SendMessageA(h, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    }
    return TRUE;
}
