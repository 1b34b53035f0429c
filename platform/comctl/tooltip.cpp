// "tooltips_class32": the tool list and the TTM_* messages. Hovering and
// showing the tip are in tooltip_hover.cpp.
// Difference from Windows: tips are one line (TTM_SETMAXTIPWIDTH is kept
// but does not wrap).
// Difference from Windows: string-resource texts are not loaded (no
// LoadStringA yet), so such a tool shows no tip.
// Difference from Windows: tracking tips (TTF_TRACK, TTM_TRACKACTIVATE),
// TTF_CENTERTIP, balloons and NM_CUSTOMDRAW are not made.
// Difference from Windows: the font is DEFAULT_GUI_FONT rather than the
// status-bar font.
#include "comctl/tooltip.h"

#include <algorithm>
#include <cstring>

namespace orvx::comctl::tooltip {
namespace {

// The caller's TOOLINFOA, read as far as its cbSize reaches; anything below
// the first version's size is refused.
bool ReadToolInfo(LPARAM lp, TTTOOLINFOA* out) {
    auto* in = reinterpret_cast<const TTTOOLINFOA*>(lp);
    if (!in || in->cbSize < TTTOOLINFOA_V1_SIZE) return false;
    *out = TTTOOLINFOA{};
    std::memcpy(out, in, std::min<size_t>(in->cbSize, sizeof(TTTOOLINFOA)));
    return true;
}

void SetToolText(Tool& tool, LPSTR text) {
    tool.callback = false;
    tool.resource = 0;
    tool.text.clear();
    if (text == LPSTR_TEXTCALLBACKA) tool.callback = true;
    else if (text && IS_INTRESOURCE(text)) tool.resource = reinterpret_cast<UINT_PTR>(text);
    else if (text) tool.text = text;
}

// Fills the caller's structure, as far as its cbSize reaches. The text is
// copied into the caller's lpszText buffer when it gave one.
void WriteToolInfo(const Tool& tool, LPARAM lp) {
    auto* out = reinterpret_cast<TTTOOLINFOA*>(lp);
    out->uFlags = tool.flags;
    out->hwnd = tool.hwnd;
    out->uId = tool.id;
    out->rect = tool.rect;
    out->hinst = tool.hinst;
    if (tool.callback) out->lpszText = LPSTR_TEXTCALLBACKA;
    else if (tool.resource) out->lpszText = reinterpret_cast<LPSTR>(tool.resource);
    else if (out->lpszText && !IS_INTRESOURCE(out->lpszText))
        std::memcpy(out->lpszText, tool.text.c_str(), tool.text.size() + 1);
    if (out->cbSize >= TTTOOLINFOA_V2_SIZE) out->lParam = tool.lParam;
}

bool Subclasses(const Tool& tool) { return (tool.flags & TTF_SUBCLASS) && tool.Window(); }

// Another tool of this tooltip still watches the window.
bool WindowStillWatched(const State& s, HWND window, size_t except) {
    for (size_t i = 0; i < s.tools.size(); ++i)
        if (i != except && Subclasses(s.tools[i]) && s.tools[i].Window() == window) return true;
    return false;
}

void StopWatching(State& s, size_t index) {
    const Tool& tool = s.tools[index];
    if (Subclasses(tool) && !WindowStillWatched(s, tool.Window(), index)) Unsubclass(s.self, tool.Window());
}

LRESULT AddTool(State& s, LPARAM lp) {
    TTTOOLINFOA info;
    if (!ReadToolInfo(lp, &info)) return FALSE;
    Tool tool;
    tool.flags = info.uFlags;
    tool.hwnd = info.hwnd;
    tool.id = info.uId;
    tool.rect = info.rect;
    tool.hinst = info.hinst;
    tool.lParam = info.lParam;
    SetToolText(tool, info.lpszText);
    if (Subclasses(tool) && IsWindow(tool.Window())) Subclass(s.self, tool.Window());
    s.tools.push_back(std::move(tool));
    return TRUE;
}

int FindFromInfo(const State& s, LPARAM lp, TTTOOLINFOA* info) {
    if (!ReadToolInfo(lp, info)) return -1;
    return FindTool(s, info->hwnd, info->uId);
}

LRESULT SetToolInfo(State& s, LPARAM lp) {
    TTTOOLINFOA info;
    int index = FindFromInfo(s, lp, &info);
    if (index < 0) return 0;
    Tool& tool = s.tools[static_cast<size_t>(index)];
    bool watched = Subclasses(tool);
    bool watch = (info.uFlags & TTF_SUBCLASS) != 0;
    if (watched && !watch) StopWatching(s, static_cast<size_t>(index));
    tool.flags = info.uFlags;
    tool.rect = info.rect;
    tool.hinst = info.hinst;
    if (info.cbSize >= TTTOOLINFOA_V2_SIZE) tool.lParam = info.lParam;
    SetToolText(tool, info.lpszText);
    if (!watched && watch && IsWindow(tool.Window())) Subclass(s.self, tool.Window());
    if (s.shown == index) Show(s, index, false);
    return 0;
}

LRESULT DeleteTool(State& s, LPARAM lp) {
    TTTOOLINFOA info;
    int index = FindFromInfo(s, lp, &info);
    if (index < 0) return 0;
    HWND self = s.self;
    StopWatching(s, static_cast<size_t>(index));
    Forget(s, index);
    // TTN_POP's answer may have destroyed the tooltip.
    if (StateOf<State>(self) != &s) return 0;
    s.tools.erase(s.tools.begin() + index);
    return 0;
}

LRESULT GetText(State& s, WPARAM wp, LPARAM lp) {
    TTTOOLINFOA info;
    int index = FindFromInfo(s, lp, &info);
    auto* out = reinterpret_cast<TTTOOLINFOA*>(lp);
    if (index < 0 || !out->lpszText || IS_INTRESOURCE(out->lpszText) || wp == 0) return 0;
    std::string text = ToolText(s, index);
    size_t n = std::min<size_t>(text.size(), static_cast<size_t>(wp) - 1);
    std::memcpy(out->lpszText, text.data(), n);
    out->lpszText[n] = 0;
    return 0;
}

// TTM_SETDELAYTIME: the time is lParam's low word; a negative lParam
// restores the default. TTDT_AUTOMATIC sets the three delays in their
// default proportions to the initial one.
void SetDelay(State& s, WPARAM which, LPARAM lp) {
    int time = static_cast<int>(lp) < 0 ? -1 : static_cast<int>(LOWORD(lp));
    switch (which) {
    case TTDT_INITIAL:
        s.initial = time;
        break;
    case TTDT_AUTOPOP:
        s.autopop = time;
        break;
    case TTDT_RESHOW:
        s.reshow = time;
        break;
    case TTDT_AUTOMATIC:
        s.initial = time;
        s.autopop = time < 0 ? -1 : time * 10;
        s.reshow = time < 0 ? -1 : time / 5;
        break;
    default:
        break;
    }
}

LRESULT Create(HWND hwnd, LPARAM lp) {
    auto* s = new State;
    s->self = hwnd;
    s->background = GetSysColor(COLOR_INFOBK);
    s->textColour = GetSysColor(COLOR_INFOTEXT);
    s->font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SetWindowLongPtrA(hwnd, kStateSlot, reinterpret_cast<LONG_PTR>(s));
    // A tooltip is always a pop-up tool window, whatever style it was
    // created with.
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    DWORD style = (static_cast<DWORD>(cs->style) &
                   ~(WS_CHILD | WS_DLGFRAME | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) |
                  WS_POPUP | WS_BORDER;
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style));
    SetWindowLongA(hwnd, GWL_EXSTYLE, static_cast<LONG>(static_cast<DWORD>(cs->dwExStyle) | WS_EX_TOOLWINDOW));
    return TRUE;
}

}  // namespace

UINT State::Delay(int which) const {
    UINT base = initial >= 0 ? static_cast<UINT>(initial) : GetDoubleClickTime();
    switch (which) {
    case TTDT_AUTOPOP:
        return autopop >= 0 ? static_cast<UINT>(autopop) : GetDoubleClickTime() * 10;
    case TTDT_RESHOW:
        return reshow >= 0 ? static_cast<UINT>(reshow) : GetDoubleClickTime() / 5;
    default:
        return base;
    }
}

int FindTool(const State& s, HWND hwnd, UINT_PTR id) {
    for (size_t i = 0; i < s.tools.size(); ++i)
        if (s.tools[i].hwnd == hwnd && s.tools[i].id == id) return static_cast<int>(i);
    return -1;
}

int ToolAt(const State& s, HWND window, POINT clientPoint) {
    for (size_t i = 0; i < s.tools.size(); ++i) {
        const Tool& t = s.tools[i];
        if (t.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(t.id) == window) return static_cast<int>(i);
        } else if (t.hwnd == window && PtInRect(&t.rect, clientPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- TooltipProc -------------------------------------------------------------------
LRESULT CALLBACK TooltipProcImpl(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        Create(hwnd, lp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    State* s = StateOf<State>(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case TTM_ADDTOOLA:
        return AddTool(*s, lp);
    case TTM_DELTOOLA:
        return DeleteTool(*s, lp);
    case TTM_SETTOOLINFOA:
        return SetToolInfo(*s, lp);
    case TTM_GETTOOLINFOA: {
        TTTOOLINFOA info;
        int index = FindFromInfo(*s, lp, &info);
        if (index < 0) return FALSE;
        WriteToolInfo(s->tools[static_cast<size_t>(index)], lp);
        return TRUE;
    }
    case TTM_NEWTOOLRECTA: {
        TTTOOLINFOA info;
        int index = FindFromInfo(*s, lp, &info);
        if (index >= 0) s->tools[static_cast<size_t>(index)].rect = info.rect;
        return 0;
    }
    case TTM_UPDATETIPTEXTA: {
        TTTOOLINFOA info;
        int index = FindFromInfo(*s, lp, &info);
        if (index < 0) return 0;
        Tool& tool = s->tools[static_cast<size_t>(index)];
        tool.hinst = info.hinst;
        SetToolText(tool, info.lpszText);
        if (s->shown == index) Show(*s, index, false);
        return 0;
    }
    case TTM_GETTEXTA:
        return GetText(*s, wp, lp);
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(s->tools.size());
    case TTM_ENUMTOOLSA: {
        auto* out = reinterpret_cast<TTTOOLINFOA*>(lp);
        if (wp >= s->tools.size() || !out || out->cbSize < TTTOOLINFOA_V1_SIZE) return FALSE;
        WriteToolInfo(s->tools[wp], lp);
        return TRUE;
    }
    case TTM_GETCURRENTTOOLA: {
        if (s->shown < 0) return FALSE;
        auto* out = reinterpret_cast<TTTOOLINFOA*>(lp);
        if (out && out->cbSize >= TTTOOLINFOA_V1_SIZE) WriteToolInfo(s->tools[static_cast<size_t>(s->shown)], lp);
        return TRUE;
    }
    case TTM_ACTIVATE:
        s->active = wp != 0;
        if (!s->active) Cancel(*s);
        return 0;
    case TTM_SETDELAYTIME:
        SetDelay(*s, wp, lp);
        return 0;
    case TTM_GETDELAYTIME:
        return static_cast<LRESULT>(s->Delay(static_cast<int>(wp)));
    case TTM_RELAYEVENT:
        if (lp) Relay(*s, *reinterpret_cast<const MSG*>(lp));
        return 0;
    case TTM_POP:
        Hide(*s);
        return 0;
    case TTM_UPDATE:
        if (s->shown >= 0) Show(*s, s->shown, false);
        return 0;
    case TTM_SETTIPBKCOLOR:
        s->background = static_cast<COLORREF>(wp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TTM_SETTIPTEXTCOLOR:
        s->textColour = static_cast<COLORREF>(wp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return static_cast<LRESULT>(s->background);
    case TTM_GETTIPTEXTCOLOR:
        return static_cast<LRESULT>(s->textColour);
    case TTM_SETMAXTIPWIDTH: {
        int previous = s->maxWidth;
        s->maxWidth = static_cast<int>(lp);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH:
        return s->maxWidth;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_TIMER:
        OnTimer(*s, wp);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        Paint(*s, reinterpret_cast<HDC>(wp));
        return 0;
    case WM_DESTROY:
        Cancel(*s);
        while (!s->tools.empty()) {
            StopWatching(*s, s->tools.size() - 1);
            s->tools.pop_back();
        }
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, kStateSlot, 0);
        delete s;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace orvx::comctl::tooltip

namespace orvx::comctl {
LRESULT CALLBACK TooltipProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return tooltip::TooltipProcImpl(hwnd, msg, wp, lp);
}
}  // namespace orvx::comctl
