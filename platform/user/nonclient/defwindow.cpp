// DefWindowProcA: default processing of the messages this layer knows so
// far. Anything else, private and application messages included, answers 0.
// DefWindowProcA itself only dispatches; each message or family of messages
// has its handler below.
#include "user/menus/menu_internal.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
#include "user/nonclient/scroll_bar.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

#include <algorithm>
#include <cstring>

namespace orvx::user {

void SetText(Window* w, const char* text) {
    if (!text) w->text.clear();
    else w->text.assign(text);
}

namespace {

LRESULT CopyText(Window* w, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    size_t n = std::min(w->text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, w->text.data(), n);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT NcCreate(Window* w, const CREATESTRUCTA* cs) {
    // A name that starts with 0xFF is a resource ordinal, not text.
    if (cs && cs->lpszName && static_cast<unsigned char>(cs->lpszName[0]) != 0xFF) SetText(w, cs->lpszName);
    return TRUE;
}

LRESULT NcCalcSize(Window* w, RECT* r) {
    if (!r) return 0;
    RECT c = ClientFromWindow(*r, w->style, w->exStyle);
    if (!(w->style & WS_CHILD)) {
        int barWidth = Width(*r) - 2 * OuterFrame(w->style, w->exStyle);
        c.top = std::min<LONG>(c.top + menus::MenuBarHeight(w, reinterpret_cast<HMENU>(w->id), barWidth), c.bottom);
    }
    *r = c;
    return 0;
}

LRESULT SetTextAndCaption(Window* w, const char* text) {
    SetText(w, text);
    // The caption shows the new text at once.
    if ((w->style & WS_CAPTION) == WS_CAPTION) PaintFrame(w, w->frameActive);
    return TRUE;
}

// WM_MOVE and WM_SIZE for what the change did to the client area.
LRESULT WindowPosChanged(Window* w, const WINDOWPOS* pos) {
    if (!pos) return 0;
    HWND h = w->handle;
    if (!(pos->flags & kSwpNoClientMove)) {
        POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
        Send(w, WM_MOVE, 0, MAKELPARAM(w->clientRect.left - o.x, w->clientRect.top - o.y));
        if (!Alive(w, h)) return 0;
    }
    if (!(pos->flags & kSwpNoClientSize) || (pos->flags & kSwpStateChanged)) {
        WPARAM kind = (w->style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                      : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                 : SIZE_RESTORED;
        Send(w, WM_SIZE, kind, MAKELPARAM(Width(w->clientRect), Height(w->clientRect)));
    }
    return 0;
}

// A new size is held to the tracking limits WM_GETMINMAXINFO gives, for
// windows with a sizing frame and overlapped windows.
LRESULT WindowPosChanging(Window* w, WINDOWPOS* pos) {
    if (!pos || (pos->flags & SWP_NOSIZE) || !((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD))))
        return 0;
    MINMAXINFO info{};
    ComputeMinMaxInfo(w, &info);
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (pos->cx > info.ptMaxTrackSize.x) pos->cx = info.ptMaxTrackSize.x;
    if (pos->cy > info.ptMaxTrackSize.y) pos->cy = info.ptMaxTrackSize.y;
    // A minimised window has the minimised size, never the minimum
    // tracking size of its frame.
    if ((w->style & WS_THICKFRAME) && !(w->style & WS_MINIMIZE)) {
        if (pos->cx < info.ptMinTrackSize.x) pos->cx = info.ptMinTrackSize.x;
        if (pos->cy < info.ptMinTrackSize.y) pos->cy = info.ptMinTrackSize.y;
    }
    return 0;
}

LRESULT NcActivate(Window* w, WPARAM active, LPARAM noPaint) {
    // An lParam of -1 asks for no painting.
    w->frameActive = active != 0;
    if (noPaint != -1) PaintFrame(w, w->frameActive);
    return TRUE;
}

// Painting nothing validates the update area.
LRESULT ValidateByPainting(Window* w) {
    PAINTSTRUCT ps;
    BeginPaint(w->handle, &ps);
    EndPaint(w->handle, &ps);
    return 0;
}

// The class brush, where a value up to 31 is a system colour plus one.
LRESULT EraseBackground(Window* w, HDC dc) {
    HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
    if (!brush || !dc) return 0;
    auto value = reinterpret_cast<ULONG_PTR>(brush);
    if (value >= 1 && value <= 31) brush = GetSysColorBrush(static_cast<int>(value - 1));
    RECT r{0, 0, Width(w->clientRect), Height(w->clientRect)};
    FillRect(dc, &r, brush);
    return 1;
}

// An owned window hides while its owner is minimised and shows again when
// it opens, if it was hidden that way.
LRESULT ShowWindowNotice(Window* w, WPARAM show, LPARAM reason) {
    if (!w->owner || (w->style & WS_CHILD)) return 0;
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (!show && reason == SW_PARENTCLOSING && visible) {
        w->hiddenByOwner = true;
        ShowWindow(w->handle, SW_HIDE);
    } else if (show && reason == SW_PARENTOPENING && !visible && w->hiddenByOwner) {
        w->hiddenByOwner = false;
        ShowWindow(w->handle, SW_SHOWNOACTIVATE);
    }
    return 0;
}

// Answers the icon of that size set before; the caption shows the new one
// with the next frame painting.
LRESULT SetIcon(Window* w, WPARAM which, LPARAM icon) {
    HICON* slot = which == ICON_BIG ? &w->bigIcon : which == ICON_SMALL ? &w->smallIcon : nullptr;
    if (!slot) return 0;
    HICON previous = *slot;
    *slot = reinterpret_cast<HICON>(icon);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT GetIcon(const Window* w, WPARAM which) {
    if (which == ICON_BIG) return reinterpret_cast<LRESULT>(w->bigIcon);
    if (which == ICON_SMALL) return reinterpret_cast<LRESULT>(w->smallIcon);
    return 0;
}

LRESULT SysCommand(Window* w, WPARAM command, LPARAM lParam) {
    HWND h = w->handle;
    // The low four bits are the system's own.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        Send(w, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        // The owned windows go first and come back first.
        ShowOwnedPopups(h, FALSE);
        if (IsWindow(h)) ShowWindow(h, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(h, SW_MAXIMIZE);
        break;
    case SC_MOVE:
    case SC_SIZE:
        MoveSizeLoop(w, command);
        break;
    case SC_KEYMENU:
    case SC_MOUSEMENU:
        menus::EnterBarLoop(w, static_cast<UINT>(command), lParam);
        break;
    case SC_VSCROLL:
    case SC_HSCROLL:
        // A press on a scroll bar, the point in lParam.
        TrackScrollBar(w, (command & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ,
                       POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        break;
    case SC_RESTORE:
        if (w->style & WS_MINIMIZE) ShowOwnedPopups(h, TRUE);
        if (IsWindow(h)) ShowWindow(h, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

// A child asks its parent first; the parent's answer, if it gives one, stands.
LRESULT MouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
    if ((w->style & WS_CHILD) && w->parent && w->parent != Desktop()) {
        LRESULT r = SendMessageA(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
    }
    return MA_ACTIVATE;
}

// The system colours of the control kind: window colours for edits and
// lists, the face colour for everything else.
LRESULT ControlColors(UINT msg, HDC dc) {
    int back = (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW
               : msg == WM_CTLCOLORSCROLLBAR                         ? COLOR_SCROLLBAR
                                                                     : COLOR_3DFACE;
    if (dc) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(back));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = CheckWindow(hWnd);
    if (!w) return 0;
    switch (Msg) {
    case WM_NCCREATE:
        return NcCreate(w, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_NCCALCSIZE:
        return NcCalcSize(w, reinterpret_cast<RECT*>(lParam));
    case WM_SETTEXT:
        return SetTextAndCaption(w, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
        return CopyText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_WINDOWPOSCHANGED:
        return WindowPosChanged(w, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGING:
        return WindowPosChanging(w, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hWnd);
        return 0;
    case WM_NCACTIVATE:
        return NcActivate(w, wParam, lParam);
    case WM_NCPAINT:
        PaintFrame(w, w->frameActive);
        return 0;
    case WM_PAINT:
        return ValidateByPainting(w);
    case WM_ERASEBKGND:
        return EraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_SHOWWINDOW:
        return ShowWindowNotice(w, wParam, lParam);
    case WM_GETMINMAXINFO:
        return 0;
    case WM_NCHITTEST:
        return HitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_QUERYOPEN:
        return TRUE;
    case WM_SETICON:
        return SetIcon(w, wParam, lParam);
    case WM_GETICON:
        return GetIcon(w, wParam);
    case WM_SYSCOMMAND:
        return SysCommand(w, wParam, lParam);
    case WM_MOUSEACTIVATE:
        return MouseActivate(w, wParam, lParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return ControlColors(Msg, reinterpret_cast<HDC>(wParam));
    default: {
        LRESULT result = 0;
        DefaultInput(w, Msg, wParam, lParam, &result);
        return result;
    }
    }
}
