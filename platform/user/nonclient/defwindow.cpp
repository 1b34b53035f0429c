// DefWindowProcA: default processing of the messages this layer knows so
// far. Anything else, private and application messages included, answers 0.
#include "user/menus/menu_internal.h"
#include "user/message/send.h"
#include "user/nonclient/nonclient.h"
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

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = CheckWindow(hWnd);
    if (!w) return 0;
    switch (Msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // A name that starts with 0xFF is a resource ordinal, not text.
        if (cs && cs->lpszName && static_cast<unsigned char>(cs->lpszName[0]) != 0xFF) SetText(w, cs->lpszName);
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return 0;
        RECT c = ClientFromWindow(*r, w->style, w->exStyle);
        if (!(w->style & WS_CHILD)) {
            int barWidth = Width(*r) - 2 * OuterFrame(w->style, w->exStyle);
            c.top = std::min<LONG>(c.top + menus::MenuBarHeight(w, reinterpret_cast<HMENU>(w->id), barWidth), c.bottom);
        }
        *r = c;
        return 0;
    }
    case WM_SETTEXT:
        SetText(w, reinterpret_cast<const char*>(lParam));
        // The caption shows the new text at once.
        if ((w->style & WS_CAPTION) == WS_CAPTION) PaintFrame(w, w->frameActive);
        return TRUE;
    case WM_GETTEXT:
        return CopyText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!pos) return 0;
        if (!(pos->flags & kSwpNoClientMove)) {
            POINT o = ClientOrigin(w->parent ? w->parent : Desktop());
            Send(w, WM_MOVE, 0, MAKELPARAM(w->clientRect.left - o.x, w->clientRect.top - o.y));
            if (!Alive(w, hWnd)) return 0;
        }
        if (!(pos->flags & kSwpNoClientSize) || (pos->flags & kSwpStateChanged)) {
            WPARAM kind = (w->style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                          : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                     : SIZE_RESTORED;
            Send(w, WM_SIZE, kind, MAKELPARAM(Width(w->clientRect), Height(w->clientRect)));
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (pos && !(pos->flags & SWP_NOSIZE) && ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD)))) {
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
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hWnd);
        return 0;
    case WM_NCACTIVATE:
        // An lParam of -1 asks for no painting.
        w->frameActive = wParam != 0;
        if (lParam != -1) PaintFrame(w, w->frameActive);
        return TRUE;
    case WM_NCPAINT:
        PaintFrame(w, w->frameActive);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        // The class brush, where a value up to 31 is a system colour plus one.
        HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
        if (!brush || !wParam) return 0;
        auto value = reinterpret_cast<ULONG_PTR>(brush);
        if (value >= 1 && value <= 31) brush = GetSysColorBrush(static_cast<int>(value - 1));
        RECT r{0, 0, Width(w->clientRect), Height(w->clientRect)};
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        return 1;
    }
    case WM_SHOWWINDOW:
        // An owned window hides while its owner is minimised and shows
        // again when it opens, if it was hidden that way.
        if (w->owner && !(w->style & WS_CHILD)) {
            bool visible = (w->style & WS_VISIBLE) != 0;
            if (!wParam && lParam == SW_PARENTCLOSING && visible) {
                w->hiddenByOwner = true;
                ShowWindow(hWnd, SW_HIDE);
            } else if (wParam && lParam == SW_PARENTOPENING && !visible && w->hiddenByOwner) {
                w->hiddenByOwner = false;
                ShowWindow(hWnd, SW_SHOWNOACTIVATE);
            }
        }
        return 0;
    case WM_GETMINMAXINFO:
        return 0;
    case WM_NCHITTEST:
        return HitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_QUERYOPEN:
        return TRUE;
    case WM_SETICON: {
        // Answers the icon of that size set before; the caption shows the
        // new one with the next frame painting.
        HICON* slot = wParam == ICON_BIG ? &w->bigIcon : wParam == ICON_SMALL ? &w->smallIcon : nullptr;
        if (!slot) return 0;
        HICON previous = *slot;
        *slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        if (wParam == ICON_BIG) return reinterpret_cast<LRESULT>(w->bigIcon);
        if (wParam == ICON_SMALL) return reinterpret_cast<LRESULT>(w->smallIcon);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are the system's own.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            Send(w, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            // The owned windows go first and come back first.
            ShowOwnedPopups(hWnd, FALSE);
            if (IsWindow(hWnd)) ShowWindow(hWnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hWnd, SW_MAXIMIZE);
            break;
        case SC_MOVE:
        case SC_SIZE:
            MoveSizeLoop(w, wParam);
            break;
        case SC_KEYMENU:
        case SC_MOUSEMENU:
            menus::EnterBarLoop(w, static_cast<UINT>(wParam), lParam);
            break;
        case SC_RESTORE:
            if (w->style & WS_MINIMIZE) ShowOwnedPopups(hWnd, TRUE);
            if (IsWindow(hWnd)) ShowWindow(hWnd, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_MOUSEACTIVATE:
        if ((w->style & WS_CHILD) && w->parent && w->parent != Desktop()) {
            LRESULT r = SendMessageA(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // The system colours of the control kind: window colours for edits
        // and lists, the face colour for everything else.
        int back = (Msg == WM_CTLCOLOREDIT || Msg == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW
                   : Msg == WM_CTLCOLORSCROLLBAR                         ? COLOR_SCROLLBAR
                                                                         : COLOR_3DFACE;
        auto dc = reinterpret_cast<HDC>(wParam);
        if (dc) {
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(back));
        }
        return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
    }
    default: {
        LRESULT result = 0;
        DefaultInput(w, Msg, wParam, lParam, &result);
        return result;
    }
    }
}
