// "SysTabControl32": items, selection, the TCM_* messages, clicks and keys
// with TCN_SELCHANGING/TCN_SELCHANGE to the parent. Geometry and painting
// are in tab_layout.cpp.
// Difference from Windows: one row of tabs along the top whatever the
// style (TCS_BOTTOM, TCS_BUTTONS, TCS_MULTILINE, TCS_VERTICAL).
// Difference from Windows: no image lists (TCM_SETIMAGELIST).
// Difference from Windows: no owner drawing.
// Difference from Windows: no default minimum tab width: a tab is as wide
// as its label and padding unless TCM_SETMINTABWIDTH or TCS_FIXEDWIDTH says
// otherwise.
#include "comctl/tab.h"

#include <algorithm>
#include <cstring>

namespace orvx::comctl::tab {
namespace {

bool Valid(const State& s, WPARAM index) { return index < s.items.size(); }

UINT_PTR ControlId(const State& s) { return static_cast<UINT_PTR>(GetDlgCtrlID(s.self)); }

LRESULT NotifyParent(State& s, UINT code) {
    NMHDR header{};
    return Notify(s.notify, s.self, ControlId(s), code, &header);
}

// A selection made by the user: the parent may refuse it on TCN_SELCHANGING.
void SelectByUser(State& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.items.size()) || index == s.selected) return;
    HWND self = s.self;
    if (NotifyParent(s, TCN_SELCHANGING)) return;
    // The parent may have destroyed the control or changed its tabs meanwhile.
    if (StateOf<State>(self) != &s || index >= static_cast<int>(s.items.size())) return;
    s.selected = index;
    s.focused = index;
    InvalidateRect(s.self, nullptr, TRUE);
    NotifyParent(s, TCN_SELCHANGE);
}

void ApplyItem(Item& item, const TCITEMA& in) {
    if ((in.mask & TCIF_TEXT) && in.pszText) item.text = in.pszText;
    if (in.mask & TCIF_IMAGE) item.image = in.iImage;
    if (in.mask & TCIF_PARAM) item.param = in.lParam;
    if (in.mask & TCIF_STATE) item.state = (item.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

LRESULT InsertItem(State& s, WPARAM wp, LPARAM lp) {
    auto* in = reinterpret_cast<const TCITEMA*>(lp);
    int index = static_cast<int>(wp);
    if (!in || index < 0) return -1;
    index = std::min(index, static_cast<int>(s.items.size()));
    Item item;
    ApplyItem(item, *in);
    s.items.insert(s.items.begin() + index, std::move(item));
    // The first tab becomes the selected one; later ones keep the selection
    // on the same tab.
    if (s.items.size() == 1) s.selected = s.focused = 0;
    else {
        if (s.selected >= index) ++s.selected;
        if (s.focused >= index) ++s.focused;
    }
    InvalidateRect(s.self, nullptr, TRUE);
    return index;
}

LRESULT GetItem(const State& s, WPARAM wp, LPARAM lp) {
    auto* out = reinterpret_cast<TCITEMA*>(lp);
    if (!out || !Valid(s, wp)) return FALSE;
    const Item& item = s.items[wp];
    if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0) {
        size_t n = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
        std::memcpy(out->pszText, item.text.data(), n);
        out->pszText[n] = 0;
    }
    if (out->mask & TCIF_IMAGE) out->iImage = item.image;
    if (out->mask & TCIF_PARAM) out->lParam = item.param;
    if (out->mask & TCIF_STATE) out->dwState = item.state & out->dwStateMask;
    return TRUE;
}

LRESULT DeleteItem(State& s, WPARAM wp) {
    if (!Valid(s, wp)) return FALSE;
    int index = static_cast<int>(wp);
    s.items.erase(s.items.begin() + index);
    // Deleting the selected tab leaves none selected.
    auto shift = [index](int& current) {
        if (current == index) current = -1;
        else if (current > index) --current;
    };
    shift(s.selected);
    shift(s.focused);
    InvalidateRect(s.self, nullptr, TRUE);
    return TRUE;
}

// TCM_ADJUSTRECT: the display area inside a window rectangle, or with
// fLarger the window rectangle around a display area.
void AdjustRect(State& s, BOOL larger, RECT* r) {
    // Without tabs there is no row above the pane.
    int top = s.items.empty() ? kPaneInset : ComputeLayout(s).rowBottom + kPaneTop;
    int sign = larger ? -1 : 1;
    r->left += sign * kPaneInset;
    r->top += sign * top;
    r->right -= sign * kPaneInset;
    r->bottom -= sign * kPaneInset;
}

LRESULT Create(HWND hwnd, LPARAM lp) {
    auto* s = new State;
    s->self = hwnd;
    s->notify = reinterpret_cast<CREATESTRUCTA*>(lp)->hwndParent;
    SetWindowLongPtrA(hwnd, kStateSlot, reinterpret_cast<LONG_PTR>(s));
    return TRUE;
}

LRESULT Handle(State& s, UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = s.self;
    switch (msg) {
    case TCM_INSERTITEMA:
        return InsertItem(s, wp, lp);
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(s.items.size());
    case TCM_GETITEMA:
        return GetItem(s, wp, lp);
    case TCM_SETITEMA: {
        auto* in = reinterpret_cast<const TCITEMA*>(lp);
        if (!in || !Valid(s, wp)) return FALSE;
        ApplyItem(s.items[wp], *in);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TCM_DELETEITEM:
        return DeleteItem(s, wp);
    case TCM_DELETEALLITEMS:
        s.items.clear();
        s.selected = s.focused = -1;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lp);
        if (!out || !Valid(s, wp)) return FALSE;
        *out = ComputeLayout(s).items[wp];
        return TRUE;
    }
    case TCM_GETCURSEL:
        return s.selected;
    case TCM_SETCURSEL: {
        // Chosen by the program: no notifications.
        if (!Valid(s, wp)) return -1;
        int previous = s.selected;
        s.selected = s.focused = static_cast<int>(wp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case TCM_GETCURFOCUS:
        return s.focused;
    case TCM_SETCURFOCUS:
        // Without TCS_BUTTONS the focused tab is the selected one.
        if (Valid(s, wp)) SelectByUser(s, static_cast<int>(wp));
        return 0;
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
        if (!info) return -1;
        int index = HitTest(s, info->pt);
        info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
        return index;
    }
    case TCM_ADJUSTRECT:
        if (lp) AdjustRect(s, static_cast<BOOL>(wp), reinterpret_cast<RECT*>(lp));
        return 0;
    case TCM_SETITEMSIZE: {
        LRESULT previous = MAKELPARAM(s.fixed.cx, s.fixed.cy);
        s.fixed = SIZE{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case TCM_SETPADDING:
        s.padding = SIZE{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TCM_SETMINTABWIDTH: {
        int previous = s.minWidth;
        s.minWidth = static_cast<int>(lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case TCM_GETROWCOUNT:
        return 1;
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_LBUTTONDOWN: {
        int index = HitTest(s, POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
        if (index < 0) return 0;
        if (!(GetWindowLongA(hwnd, GWL_STYLE) & TCS_FOCUSNEVER)) SetFocus(hwnd);
        SelectByUser(s, index);
        return 0;
    }
    case WM_LBUTTONUP:
        // Every release is a click for the parent, on a tab or beside them.
        NotifyParent(s, NM_CLICK);
        return 0;
    case WM_RBUTTONUP:
        NotifyParent(s, NM_RCLICK);
        return 0;
    case WM_KEYDOWN: {
        // The parent hears of every key first; the arrows then move the
        // selection, with the usual notifications.
        NMTCKEYDOWN key{};
        key.wVKey = static_cast<WORD>(wp);
        key.flags = static_cast<UINT>(HIWORD(lp));
        Notify(s.notify, hwnd, ControlId(s), TCN_KEYDOWN, &key.hdr);
        if (StateOf<State>(hwnd) != &s) return 0;
        if (wp == VK_LEFT) SelectByUser(s, s.selected - 1);
        else if (wp == VK_RIGHT) SelectByUser(s, s.selected + 1);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SIZE:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT fills everything
    case WM_PAINT:
    case WM_PRINTCLIENT:
        Paint(s, reinterpret_cast<HDC>(wp));
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace
}  // namespace orvx::comctl::tab

namespace orvx::comctl {

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        tab::Create(hwnd, lp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    auto* s = StateOf<tab::State>(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, kStateSlot, 0);
        delete s;
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    return tab::Handle(*s, msg, wp, lp);
}

}  // namespace orvx::comctl
