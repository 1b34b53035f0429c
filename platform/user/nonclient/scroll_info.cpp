// The scroll-bar functions: SetScrollInfo/GetScrollInfo and the older
// position and range calls, ShowScrollBar and EnableScrollBar. A window's
// own bars (SB_HORZ, SB_VERT) keep their values in the window record;
// for SB_CTL the functions send the SBM_* messages to the control, which
// lets a window of any class that answers them act as a scroll bar.
#include "user/nonclient/nonclient.h"
#include "user/nonclient/scroll_bar.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include <climits>

namespace orvx::user {
namespace {

DWORD StyleBit(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The window's values for one of its own bars: null when it has never had
// the bar and `create` is false.
// The two bars get their values together, as soon as the window has
// either.
ScrollValues* Values(Window* w, int bar, bool create) {
    ScrollValues& v = w->scroll[bar == SB_HORZ ? 0 : 1];
    if (!v.present && ((w->style & (WS_HSCROLL | WS_VSCROLL)) || create))
        w->scroll[0].present = w->scroll[1].present = true;
    return v.present ? &v : nullptr;
}

// The window and bar checked: a live window and SB_HORZ, SB_VERT or SB_CTL.
Window* CheckBar(HWND hwnd, int bar) {
    Window* w = CheckWindow(hwnd);
    if (!w) return nullptr;
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return w;
}

void Redraw(Window* w, int bar) {
    if (w->style & StyleBit(bar)) RedrawScrollBars(w);
}

// Adds or removes the style bits of the window's bars, then has the frame
// computed again.
void ShowBars(Window* w, DWORD bits, bool show) {
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (show) {
        if (bits & WS_HSCROLL) Values(w, SB_HORZ, true);
        if (bits & WS_VSCROLL) Values(w, SB_VERT, true);
    }
    if (style == w->style) return;
    w->style = style;
    SetWindowPosInternal(w, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

}  // namespace orvx::user

using namespace orvx::user;

int SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
    Window* w = CheckBar(hwnd, nBar);
    if (!w) return 0;
    if (!lpsi || !ValidInfoSize(lpsi->cbSize) || (lpsi->fMask & ~static_cast<UINT>(SIF_ALL | SIF_DISABLENOSCROLL))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessageA(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(lpsi)));
    ScrollValues& v = *Values(w, nBar, true);
    int pos = ApplyScrollInfo(v, *lpsi);
    if (lpsi->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A bar with nothing to scroll goes away, or with
        // SIF_DISABLENOSCROLL stays with both arrows off.
        // A bar that has something to scroll again comes back enabled.
        bool none = NothingToScroll(v);
        if (!none) {
            if (lpsi->fMask & SIF_DISABLENOSCROLL) v.disabled = ESB_ENABLE_BOTH;
            ShowBars(w, StyleBit(nBar), true);
        } else if (lpsi->fMask & SIF_DISABLENOSCROLL) v.disabled = ESB_DISABLE_BOTH;
        else ShowBars(w, StyleBit(nBar), false);
    }
    if (redraw) Redraw(w, nBar);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
    Window* w = CheckBar(hwnd, nBar);
    if (!w) return FALSE;
    if (!lpsi || !ValidInfoSize(lpsi->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nBar == SB_CTL) return SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)) ? TRUE : FALSE;
    ScrollValues* v = Values(w, nBar, false);
    if (!v) {
        SetLastError(ERROR_NO_SCROLLBARS);
        return FALSE;
    }
    return ReadScrollInfo(*v, *lpsi) ? TRUE : FALSE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    Window* w = CheckBar(hWnd, nBar);
    if (!w) return 0;
    if (nBar == SB_CTL) return static_cast<int>(SendMessageA(hWnd, SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw));
    ScrollValues& v = *Values(w, nBar, true);
    int old = v.pos;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, nPos, 0};
    ApplyScrollInfo(v, info);
    if (bRedraw) Redraw(w, nBar);
    return old;
}

int GetScrollPos(HWND hWnd, int nBar) {
    Window* w = CheckBar(hWnd, nBar);
    if (!w) return 0;
    if (nBar == SB_CTL) return static_cast<int>(SendMessageA(hWnd, SBM_GETPOS, 0, 0));
    ScrollValues* v = Values(w, nBar, false);
    if (!v) {
        SetLastError(ERROR_NO_SCROLLBARS);
        return 0;
    }
    return v->pos;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    Window* w = CheckBar(hWnd, nBar);
    if (!w) return FALSE;
    if (static_cast<long long>(nMaxPos) - nMinPos > INT_MAX) {
        SetLastError(ERROR_INVALID_SCROLLBAR_RANGE);
        return FALSE;
    }
    if (nBar == SB_CTL) {
        SendMessageA(hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos), nMaxPos);
        return TRUE;
    }
    SCROLLINFO info{sizeof info, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(hWnd, nBar, &info, bRedraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
    Window* w = CheckBar(hWnd, nBar);
    if (!w) return FALSE;
    if (!lpMinPos || !lpMaxPos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nBar == SB_CTL) {
        SendMessageA(hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
        return TRUE;
    }
    // A window without the bar has an empty range.
    ScrollValues* v = Values(w, nBar, false);
    *lpMinPos = v ? v->min : 0;
    *lpMaxPos = v ? v->max : 0;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    switch (wBar) {
    case SB_CTL:
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
        return TRUE;
    case SB_HORZ:
    case SB_VERT:
        ShowBars(w, StyleBit(wBar), bShow != FALSE);
        return TRUE;
    case SB_BOTH:
        ShowBars(w, WS_HSCROLL | WS_VSCROLL, bShow != FALSE);
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
    Window* w = CheckWindow(hWnd);
    if (!w) return FALSE;
    wArrows &= ESB_DISABLE_BOTH;
    if (wSBflags == SB_CTL) return SendMessageA(hWnd, SBM_ENABLE_ARROWS, wArrows, 0) ? TRUE : FALSE;
    if (wSBflags != SB_HORZ && wSBflags != SB_VERT && wSBflags != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // TRUE when some bar changed; FALSE when each was already so.
    bool changed = false;
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (wSBflags != SB_BOTH && static_cast<int>(wSBflags) != bar) continue;
        ScrollValues& v = *Values(w, bar, true);
        if (v.disabled == wArrows) continue;
        v.disabled = wArrows;
        changed = true;
        Redraw(w, bar);
    }
    return changed ? TRUE : FALSE;
}
