// The tooltip's behaviour under the pointer: the tool window's mouse
// messages (relayed, or seen through TTF_SUBCLASS), the initial, reshow and
// automatic-pop delays, and showing, sizing and painting the tip.
#include "comctl/tooltip.h"

#include "base/messages.h"

#include <algorithm>

namespace orvx::comctl::tooltip {
namespace {

// Inside the border: the room around the text.
constexpr int kMarginX = 3;
constexpr int kMarginY = 1;

// ---- TTF_SUBCLASS ------------------------------------------------------------------
// One record per watched window, found through a window property; several
// tooltips may watch one window.
constexpr char kSubclassProp[] = "OrvxTooltipSubclass";

struct Watch {
    WNDPROC previous = nullptr;
    std::vector<HWND> tips;
};

// The messages a tooltip reads from its tools (TTM_RELAYEVENT): the client
// area's mouse messages of the three classic buttons, and the mouse leaving.
bool IsRelayedMessage(UINT msg) { return (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || msg == WM_MOUSELEAVE; }

LRESULT CALLBACK WatchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* watch = static_cast<Watch*>(GetPropA(hwnd, kSubclassProp));
    if (!watch) return DefWindowProcA(hwnd, msg, wp, lp);
    WNDPROC previous = watch->previous;
    if (IsRelayedMessage(msg)) {
        MSG relayed{};
        relayed.hwnd = hwnd;
        relayed.message = msg;
        relayed.wParam = wp;
        relayed.lParam = lp;
        std::vector<HWND> tips = watch->tips;  // a tip may stop watching while it is told
        for (HWND tip : tips)
            if (IsWindow(tip)) SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    } else if (msg == WM_NCDESTROY) {
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)) == WatchProc)
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropA(hwnd, kSubclassProp);
        delete watch;
    }
    return CallWindowProcA(previous, hwnd, msg, wp, lp);
}

// ---- the tip -----------------------------------------------------------------------
// Without TTS_NOPREFIX an ampersand marks a mnemonic and is not shown; "&&"
// is one ampersand.
std::string WithoutPrefixes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The pointer is on a tool when its window is the one under the pointer
// (not covered by another) and, for a rectangle, inside the rectangle.
bool PointerOnTool(const Tool& tool) {
    HWND window = tool.Window();
    if (!IsWindow(window)) return false;
    POINT p;
    if (!GetCursorPos(&p) || WindowFromPoint(p) != window) return false;
    if (tool.flags & TTF_IDISHWND) return true;
    ScreenToClient(window, &p);
    return PtInRect(&tool.rect, p) != FALSE;
}

// Without TTS_ALWAYSTIP the tip shows only while the tool's window is in the
// active window.
bool MayShow(const State& s, const Tool& tool) {
    if (!s.active) return false;
    if (GetWindowLongA(s.self, GWL_STYLE) & TTS_ALWAYSTIP) return true;
    HWND active = GetActiveWindow();
    return active && GetAncestor(tool.Window(), GA_ROOT) == active;
}

// A notification's answer may destroy the tooltip; its state is gone then.
bool Alive(HWND self, const State& s) { return StateOf<State>(self) == &s; }

HWND Owner(const Tool& tool) { return tool.hwnd ? tool.hwnd : GetParent(tool.Window()); }

void NotifyOwner(State& s, int index, UINT code) {
    if (index < 0 || static_cast<size_t>(index) >= s.tools.size()) return;
    const Tool& tool = s.tools[static_cast<size_t>(index)];
    NMHDR header{};
    Notify(Owner(tool), s.self, tool.id, code, &header);
}

SIZE TipSize(State& s, const std::string& text) {
    HDC dc = GetDC(s.self);
    HGDIOBJ old = SelectObject(dc, s.font);
    SIZE size = TextExtent(dc, text);
    SelectObject(dc, old);
    ReleaseDC(s.self, dc);
    // The border is whatever the window's frame takes beyond its client area.
    RECT window, client;
    GetWindowRect(s.self, &window);
    GetClientRect(s.self, &client);
    int frameX = (window.right - window.left) - client.right;
    int frameY = (window.bottom - window.top) - client.bottom;
    return SIZE{size.cx + 2 * kMarginX + frameX, size.cy + 2 * kMarginY + frameY};
}

// Below and to the right of the pointer, clear of the arrow's outline, and
// kept on the screen.
POINT TipPosition(SIZE size) {
    POINT p{0, 0};
    GetCursorPos(&p);
    int cursor = GetSystemMetrics(SM_CYCURSOR);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    POINT at{p.x, p.y + cursor * 5 / 8};
    if (at.x + size.cx > screenWidth) at.x = screenWidth - size.cx;
    if (at.y + size.cy > screenHeight) at.y = p.y - size.cy;
    at.x = std::max<LONG>(at.x, 0);
    at.y = std::max<LONG>(at.y, 0);
    return at;
}

}  // namespace

void Subclass(HWND tip, HWND window) {
    auto* watch = static_cast<Watch*>(GetPropA(window, kSubclassProp));
    if (!watch) {
        watch = new Watch;
        if (!SetPropA(window, kSubclassProp, watch)) {
            delete watch;
            return;
        }
        watch->previous =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
    }
    if (std::find(watch->tips.begin(), watch->tips.end(), tip) == watch->tips.end()) watch->tips.push_back(tip);
}

// The window procedure is put back only when nobody subclassed the window
// after us; otherwise the record stays and passes every message on.
void Unsubclass(HWND tip, HWND window) {
    auto* watch = static_cast<Watch*>(GetPropA(window, kSubclassProp));
    if (!watch) return;
    watch->tips.erase(std::remove(watch->tips.begin(), watch->tips.end(), tip), watch->tips.end());
    if (!watch->tips.empty()) return;
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) != WatchProc) return;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch->previous));
    RemovePropA(window, kSubclassProp);
    delete watch;
}

std::string ToolText(State& s, int index) {
    Tool& tool = s.tools[static_cast<size_t>(index)];
    if (!tool.callback) return tool.text;
    NMTTDISPINFOA info{};
    info.lpszText = info.szText;
    info.uFlags = tool.flags;
    info.lParam = tool.lParam;
    HWND self = s.self;
    Notify(Owner(tool), self, tool.id, TTN_GETDISPINFOA, &info.hdr);
    // The answer may have destroyed the tooltip or changed its tools.
    if (!Alive(self, s) || static_cast<size_t>(index) >= s.tools.size()) return std::string();
    std::string text;
    if (info.lpszText && !IS_INTRESOURCE(info.lpszText)) text = info.lpszText;
    if (info.uFlags & TTF_DI_SETITEM) {
        Tool& kept = s.tools[static_cast<size_t>(index)];
        kept.callback = false;
        kept.text = text;
    }
    return text;
}

void Relay(State& s, const MSG& msg) {
    if (!IsRelayedMessage(msg.message)) return;
    POINT client{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    int tool = msg.message == WM_MOUSELEAVE ? -1 : ToolAt(s, msg.hwnd, client);
    if (base::IsButtonDown(msg.message)) {
        // A click puts the tip away; the next move starts the delay again.
        Cancel(s);
        return;
    }
    if (tool < 0 || !s.active) {
        Cancel(s);
        return;
    }
    if (tool == s.shown) return;
    POINT screen = client;
    ClientToScreen(msg.hwnd, &screen);
    bool moved = screen.x != s.lastPoint.x || screen.y != s.lastPoint.y;
    s.lastPoint = screen;
    if (s.shown >= 0) {
        // From one tool straight to another: the shorter reshow delay.
        Hide(s);
        s.hovered = tool;
        SetTimer(s.self, kShowTimer, s.Delay(TTDT_RESHOW), nullptr);
    } else if (tool != s.hovered || moved) {
        // The pointer has to rest for the initial delay.
        s.hovered = tool;
        SetTimer(s.self, kShowTimer, s.Delay(TTDT_INITIAL), nullptr);
    }
}

void OnTimer(State& s, UINT_PTR id) {
    switch (id) {
    case kShowTimer: {
        KillTimer(s.self, kShowTimer);
        int tool = s.hovered;
        s.hovered = -1;
        if (tool < 0 || static_cast<size_t>(tool) >= s.tools.size()) return;
        if (!PointerOnTool(s.tools[static_cast<size_t>(tool)])) return;
        if (MayShow(s, s.tools[static_cast<size_t>(tool)])) Show(s, tool);
        return;
    }
    case kPollTimer:
        if (s.shown >= 0 && !PointerOnTool(s.tools[static_cast<size_t>(s.shown)])) Hide(s);
        return;
    case kAutoPopTimer:
        // Up long enough; the next move starts the delay again.
        Hide(s);
        return;
    default:
        return;
    }
}

void Show(State& s, int index, bool place) {
    HWND self = s.self;
    std::string text = ToolText(s, index);
    if (!Alive(self, s) || static_cast<size_t>(index) >= s.tools.size()) return;
    if (!(GetWindowLongA(s.self, GWL_STYLE) & TTS_NOPREFIX)) text = WithoutPrefixes(text);
    if (text.empty()) {
        // Nothing to say: no tip, and an empty text takes a shown one away.
        Hide(s);
        return;
    }
    s.shownText = text;
    SIZE size = TipSize(s, text);
    if (!place) {
        SetWindowPos(s.self, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(s.self, nullptr, TRUE);
        return;
    }
    s.shown = index;
    POINT at = TipPosition(size);
    SetWindowPos(s.self, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
    // TTN_SHOW may move the tip itself; it answers TRUE when it did.
    NotifyOwner(s, index, TTN_SHOW);
    if (!Alive(self, s) || s.shown != index) return;
    ShowWindow(s.self, SW_SHOWNOACTIVATE);
    InvalidateRect(s.self, nullptr, TRUE);
    SetTimer(s.self, kPollTimer, kPollInterval, nullptr);
    SetTimer(s.self, kAutoPopTimer, s.Delay(TTDT_AUTOPOP), nullptr);
}

void Hide(State& s) {
    if (s.shown < 0) return;
    int index = s.shown;
    s.shown = -1;
    KillTimer(s.self, kPollTimer);
    KillTimer(s.self, kAutoPopTimer);
    ShowWindow(s.self, SW_HIDE);
    NotifyOwner(s, index, TTN_POP);
}

void Cancel(State& s) {
    KillTimer(s.self, kShowTimer);
    s.hovered = -1;
    Hide(s);
}

// A tool is going away: the indices after it move down by one.
void Forget(State& s, int tool) {
    HWND self = s.self;
    if (s.shown == tool) Hide(s);
    if (!Alive(self, s)) return;
    if (s.hovered == tool) Cancel(s);
    auto shift = [tool](int& index) {
        if (index == tool) index = -1;
        else if (index > tool) --index;
    };
    shift(s.shown);
    shift(s.hovered);
}

void Paint(State& s, HDC given) {
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(s.self, &ps);
    if (!dc) return;
    RECT client;
    GetClientRect(s.self, &client);
    HBRUSH background = CreateSolidBrush(s.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    HGDIOBJ old = SelectObject(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s.textColour);
    DrawTextLine(dc, kMarginX, kMarginY, s.shownText);
    SelectObject(dc, old);
    if (!given) EndPaint(s.self, &ps);
}

}  // namespace orvx::comctl::tooltip
