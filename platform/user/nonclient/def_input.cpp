// DefWindowProcA's answers to input: the cursor shape (WM_SETCURSOR) and
// a press refused by a disabled window (its last active popup comes
// forward), the caption buttons (a press tracks the mouse until the
// release, which sends the button's WM_SYSCOMMAND if it is still over the
// button), a press on the caption or a sizing border (SC_MOVE or SC_SIZE),
// a double click on the caption, the wheel passed up to the parent,
// WM_CANCELMODE releasing the capture, and Alt+F4.
#include "base/messages.h"
#include "user/input/input.h"
#include "user/message/modal_loop.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/window/window.h"

namespace orvx::user {
namespace {

LPCSTR CursorForHit(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return IDC_ARROW;
    }
}

bool HasParent(const Window* w) { return (w->style & WS_CHILD) && w->parent && w->parent != Desktop(); }

// A press on a disabled top-level window (the owner of a message box or a
// modal form) brings forward and activates the enabled window of its
// family that was active last, so that the window waiting for an answer
// never stays hidden behind its owner.
// Difference from Windows: no beep (MessageBeep) and no flash.
void BringLastPopupForward(Window* w) {
    Window* root = w;
    while (root->owner && root->owner != Desktop()) root = root->owner;
    HWND popup = GetLastActivePopup(root->handle);
    if (!popup || popup == w->handle || !IsWindowVisible(popup) || !IsWindowEnabled(popup)) return;
    SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(popup);
}

UINT ButtonCommand(const Window* w, LRESULT hit) {
    switch (hit) {
    case HTCLOSE:
        return SC_CLOSE;
    case HTMINBUTTON:
        return (w->style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON:
        return (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    default:
        return 0;
    }
}

bool ButtonEnabled(const Window* w, LRESULT hit) {
    switch (hit) {
    case HTCLOSE:
        return (w->style & WS_SYSMENU) && !w->noCloseItem;
    case HTMINBUTTON:
        return (w->style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON:
        return (w->style & WS_MAXIMIZEBOX) != 0;
    default:
        return false;
    }
}

}  // namespace

// The press on a caption button: the window captures the mouse and reads
// the mouse messages itself until the left button comes up.
void TrackCaptionButton(Window* w, LRESULT hit) {
    HWND h = w->handle;
    if (!ButtonEnabled(w, hit)) return;
    SetCapture(h);
    POINT release{};
    bool inside = false;
    // Only mouse messages are read here; the rest wait for the caller's
    // loop. A WM_QUIT ends the press without a command.
    ModalLoop loop;
    loop.first = WM_MOUSEFIRST;
    loop.last = WM_MOUSELAST;
    loop.handle = [&](const MSG& m) {
        if (!Alive(w, h) || GetCapture() != h) return false;
        if (m.message != WM_LBUTTONUP) return true;
        release = m.pt;
        inside = HitTest(w, m.pt) == hit;
        return false;
    };
    RunModalLoop(loop);
    if (!Alive(w, h)) return;
    if (GetCapture() == h) ReleaseCapture();
    if (inside && Alive(w, h))
        Send(w, WM_SYSCOMMAND, ButtonCommand(w, hit),
             MAKELPARAM(static_cast<WORD>(release.x), static_cast<WORD>(release.y)));
}

bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    *result = 0;
    switch (msg) {
    case WM_SETCURSOR: {
        // Child windows let their parent decide first, as on Windows.
        if (HasParent(w) && SendMessageA(w->parent->handle, WM_SETCURSOR, wp, lp)) {
            *result = TRUE;
            return true;
        }
        auto hit = static_cast<short>(LOWORD(lp));
        if (hit == HTCLIENT) {
            HCURSOR cursor = w->windowClass ? w->windowClass->cursor : nullptr;
            if (cursor) {
                SetCursor(cursor);
                *result = TRUE;
            }
            return true;
        }
        if (hit == HTERROR) {
            if (base::IsButtonDown(HIWORD(lp))) BringLastPopupForward(w);
            return true;
        }
        SetCursor(LoadCursorA(nullptr, CursorForHit(hit)));
        *result = TRUE;
        return true;
    }
    case WM_NCLBUTTONDOWN:
        if (wp == HTCLOSE || wp == HTMINBUTTON || wp == HTMAXBUTTON) TrackCaptionButton(w, static_cast<LRESULT>(wp));
        // The caption moves the window and the borders size it; the hit
        // goes in the command's low bits (WMSZ_* for the borders).
        else if (wp == HTCAPTION) Send(w, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lp);
        // A scroll bar tracks the press through its system command.
        else if (wp == HTVSCROLL) Send(w, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lp);
        else if (wp == HTHSCROLL) Send(w, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lp);
        else if (wp >= HTLEFT && wp <= HTBOTTOMRIGHT) Send(w, WM_SYSCOMMAND, SC_SIZE + (wp - HTLEFT + 1), lp);
        // A press on the menu bar or the caption icon opens the menu there
        // (the command names the icon in its low bits, as Windows does).
        else if ((wp == HTMENU || wp == HTSYSMENU) && !(w->style & WS_CHILD))
            Send(w, WM_SYSCOMMAND, wp == HTSYSMENU ? SC_MOUSEMENU + HTSYSMENU : SC_MOUSEMENU, lp);
        return true;
    case WM_NCLBUTTONDBLCLK:
        if (wp == HTCAPTION && (w->style & WS_MAXIMIZEBOX) && !(w->style & WS_CHILD))
            Send(w, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lp);
        // A double click on the caption icon closes the window.
        else if (wp == HTSYSMENU && !(w->style & WS_CHILD) && ButtonEnabled(w, HTCLOSE))
            Send(w, WM_SYSCOMMAND, SC_CLOSE, lp);
        return true;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (HasParent(w)) *result = SendMessageA(w->parent->handle, msg, wp, lp);
        return true;
    case WM_CANCELMODE:
        // Modes end: the window lets go of the mouse.
        if (GetCapture() == w->handle) ReleaseCapture();
        return true;
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window; a child passes it to its
        // parent, up to the top-level window.
        if (wp != VK_F4 || !(lp & (1 << 29))) return true;
        if (!(w->style & WS_CHILD)) Send(w, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (HasParent(w)) *result = Send(w->parent, WM_SYSKEYDOWN, wp, lp);
        return true;
    case WM_SYSKEYUP:
        // Alt pressed and released alone, or F10, selects the menu bar.
        // A child passes it to its top-level window.
        if (wp == VK_MENU || wp == VK_F10)
            if (Window* top = FindWindowRecord(TopLevelHandle(w))) Send(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
    case WM_SYSCHAR:
        // Alt+letter opens the bar's menu with that mnemonic; Alt+Space
        // the window menu. A child passes it to its top-level window.
        if (!(lp & (1 << 29)) || wp == '\r' || wp == 0x1B) return true;
        if (Window* top = FindWindowRecord(TopLevelHandle(w)))
            Send(top, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wp));
        return true;
    default:
        return false;
    }
}

}  // namespace orvx::user
