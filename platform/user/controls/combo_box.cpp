// The window procedure of the system "ComboBox" class: the record made on
// WM_NCCREATE and deleted on WM_NCDESTROY, the edit and the list made on
// WM_CREATE and laid out on WM_SIZE, the font, the window text (the edit's,
// or the selected item's), and focus: CBN_SETFOCUS when the combo box or
// its edit gains it, CBN_SELENDCANCEL and CBN_KILLFOCUS when it leaves
// them. The edit's EN_UPDATE and EN_CHANGE become CBN_EDITUPDATE and
// CBN_EDITCHANGE; the list's owner-draw messages and colours go on to the
// parent as the combo box's own. The edit is subclassed for the keys the
// combo box answers (the arrows, F4, Alt+arrows, Enter and Escape while the
// list is down).
#include "user/controls/combo_box_internal.h"
#include "user/controls/common.h"
#include "user/controls/procs.h"
#include "user/controls/window_access.h"

#include "winapi/gdi.h"

#include <algorithm>
#include <memory>

namespace orvx::user::controls::combo_box {
namespace {

constexpr int kStateOffset = 0;
constexpr int kEditId = 1001;  // the edit's id, as Windows gives it

WNDPROC EditClassProc(HWND edit) { return reinterpret_cast<WNDPROC>(GetClassLongPtrA(edit, GCLP_WNDPROC)); }

void Layout(State& s, HWND w) {
    RECT c = ClientArea(w);
    if (s.edit) {
        RECT e = FieldRect(s, w);
        MoveWindow(s.edit, e.left, e.top, Width(e), Height(e), TRUE);
    }
    if (Simple(s) && s.list) {
        int top = s.fieldHeight + 3;
        MoveWindow(s.list, 0, top, Width(c), std::max(0, static_cast<int>(c.bottom) - top), TRUE);
    }
}

void Measure(State& s, HWND w) {
    HDC dc = GetDC(w);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm{};
    if (GetTextMetricsA(dc, &tm)) s.fieldHeight = static_cast<int>(tm.tmHeight) + 4;
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    if (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        MEASUREITEMSTRUCT m{};
        m.CtlType = ODT_COMBOBOX;
        m.CtlID = s.id;
        m.itemID = static_cast<UINT>(-1);  // the field
        m.itemHeight = static_cast<UINT>(s.fieldHeight - 6);
        SendMessageA(s.parent, WM_MEASUREITEM, s.id, reinterpret_cast<LPARAM>(&m));
        s.fieldHeight = static_cast<int>(m.itemHeight) + 6;
    }
}

// The combo box holds the height of its frame; a taller size sets the room
// for the dropped list.
void KeepHeight(State& s, HWND w) {
    if (Simple(s)) return;
    RECT r{};
    GetWindowRect(w, &r);
    if (Height(r) == ComboHeight(s)) return;
    s.droppedHeight = Height(r);
    SetWindowPos(w, nullptr, 0, 0, Width(r), ComboHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Whether the focus moving to other stays with the combo box: with its
// edit or list, or on the combo box itself where it has no edit (the focus
// given to a combo box with an edit leaves the edit, and comes back to it).
bool Inside(const State& s, HWND w, HWND other) {
    return other && ((other == w && !s.edit) || other == s.edit || other == s.list);
}

void GainFocus(State& s, HWND w) {
    if (s.focused) return;
    s.focused = true;
    if (s.edit) SendMessageA(s.edit, EM_SETSEL, 0, -1);
    RepaintField(w);
    Notify(s, w, CBN_SETFOCUS);
}

void LoseFocus(State& s, HWND w, HWND next) {
    if (!s.focused || Inside(s, w, next)) return;
    s.focused = false;
    if (s.dropped) CloseUp(s, w, false, false);
    else Notify(s, w, CBN_SELENDCANCEL);
    if (!IsWindow(w)) return;
    RepaintField(w);
    Notify(s, w, CBN_KILLFOCUS);
}

LRESULT CALLBACK EditHook(HWND edit, UINT msg, WPARAM wp, LPARAM lp) {
    HWND w = GetParent(edit);
    State* s = StateOf(w);
    WNDPROC own = s && s->editProc ? s->editProc : EditClassProc(edit);
    if (s && s->edit == edit) {
        switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            bool alt = msg == WM_SYSKEYDOWN;
            bool ours = alt ? (wp == VK_UP || wp == VK_DOWN)
                            : (wp == VK_UP || wp == VK_DOWN || wp == VK_PRIOR || wp == VK_NEXT || wp == VK_F4 ||
                               ((wp == VK_RETURN || wp == VK_ESCAPE) && s->dropped));
            if (ours && KeyDown(*s, w, wp, alt)) return 0;
            break;
        }
        case WM_CHAR:
            if ((wp == '\r' || wp == 27) && s->dropped) return 0;
            break;
        case WM_GETDLGCODE: {
            // A dialog leaves the arrows, and Enter and Escape while the list
            // is down, to the combo box.
            LRESULT code = CallWindowProcA(own, edit, msg, wp, lp) | DLGC_WANTARROWS;
            if (s->dropped) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_SETFOCUS: {
            LRESULT r = CallWindowProcA(own, edit, msg, wp, lp);
            if (StateOf(w) == s) GainFocus(*s, w);
            return r;
        }
        case WM_KILLFOCUS: {
            LRESULT r = CallWindowProcA(own, edit, msg, wp, lp);
            if (StateOf(w) == s) LoseFocus(*s, w, reinterpret_cast<HWND>(wp));
            return r;
        }
        default:
            break;
        }
    }
    return CallWindowProcA(own, edit, msg, wp, lp);
}

void Create(State& s, HWND w) {
    Measure(s, w);
    DWORD listStyle = LBS_NOTIFY | LBS_COMBOBOX | (s.style & (WS_VSCROLL | WS_HSCROLL)) |
                      (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) | ((s.style & CBS_SORT) ? LBS_SORT : 0) |
                      ((s.style & CBS_HASSTRINGS) ? LBS_HASSTRINGS : 0) |
                      ((s.style & CBS_NOINTEGRALHEIGHT) ? LBS_NOINTEGRALHEIGHT : 0) |
                      ((s.style & CBS_DISABLENOSCROLL) ? LBS_DISABLENOSCROLL : 0);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(w, GWLP_HINSTANCE));
    if (Simple(s)) {
        s.list = CreateWindowExA(WS_EX_CLIENTEDGE, "ComboLBox", "", listStyle | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 0, 0, 0, 0, w, nullptr, instance, nullptr);
    } else {
        // Difference from Windows: the dropped list is a pop-up owned by the
        // combo box, not a child of the desktop window.
        s.list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "",
                                 listStyle | WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS, 0, 0, 0, 0, w, nullptr, instance,
                                 nullptr);
    }
    if (!DropList(s)) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_NOHIDESEL | ((s.style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                          ((s.style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) |
                          ((s.style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
        s.edit = CreateWindowExA(0, "Edit", "", editStyle, 0, 0, 0, 0, w,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), instance, nullptr);
        if (s.edit)
            s.editProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(s.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditHook)));
    }
    KeepHeight(s, w);
    Layout(s, w);
}

void SetFont(State& s, HWND w, HFONT font, bool redraw) {
    s.font = font;
    if (s.edit) SendMessageA(s.edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (s.list) SendMessageA(s.list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!(s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) Measure(s, w);
    KeepHeight(s, w);
    Layout(s, w);
    if (redraw) InvalidateRect(w, nullptr, TRUE);
}

// The list's owner-draw messages, as the combo box's own.
LRESULT PassOwnerDraw(State& s, HWND w, UINT msg, LPARAM lp) {
    switch (msg) {
    case WM_MEASUREITEM: {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        m->CtlType = ODT_COMBOBOX;
        m->CtlID = s.id;
        if (m->itemID == static_cast<UINT>(-1)) {
            // The list's one height, proposed as high as the field.
            m->itemID = 0;
            m->itemHeight = static_cast<UINT>(s.fieldHeight);
        }
        break;
    }
    case WM_DRAWITEM: {
        auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        d->CtlType = ODT_COMBOBOX;
        d->CtlID = s.id;
        d->hwndItem = w;
        break;
    }
    case WM_DELETEITEM: {
        auto* d = reinterpret_cast<DELETEITEMSTRUCT*>(lp);
        d->CtlType = ODT_COMBOBOX;
        d->CtlID = s.id;
        d->hwndItem = w;
        break;
    }
    case WM_COMPAREITEM: {
        auto* c = reinterpret_cast<COMPAREITEMSTRUCT*>(lp);
        c->CtlType = ODT_COMBOBOX;
        c->CtlID = s.id;
        c->hwndItem = w;
        break;
    }
    default:
        break;
    }
    return s.parent ? SendMessageA(s.parent, msg, s.id, lp) : 0;
}

LRESULT Command(State& s, HWND w, WPARAM wp, LPARAM lp) {
    HWND from = reinterpret_cast<HWND>(lp);
    WORD code = HIWORD(wp);
    if (from && from == s.edit) {
        if (s.settingText) return 0;
        if (code == EN_UPDATE) Notify(s, w, CBN_EDITUPDATE);
        if (code == EN_CHANGE) {
            // A drop-down's list shows the first item the text begins, while
            // it is down; up, it has no selection.
            if (Kind(s) == CBS_DROPDOWN) {
                LRESULT found = LB_ERR;
                if (s.dropped) {
                    std::string text = StoredText(s.edit);
                    found = SendMessageA(s.list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text.c_str()));
                }
                SendMessageA(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
            }
            Notify(s, w, CBN_EDITCHANGE);
        }
        return 0;
    }
    if (from && from == s.list && Simple(s)) {
        if (code == LBN_SELCHANGE) {
            ShowSelection(s, w, true);
            Notify(s, w, CBN_SELENDOK);
            Notify(s, w, CBN_SELCHANGE);
        } else if (code == LBN_DBLCLK) {
            Notify(s, w, CBN_DBLCLK);
        }
    }
    return 0;
}

LRESULT GetText(State& s, UINT msg, WPARAM wp, LPARAM lp) {
    if (s.edit) return SendMessageA(s.edit, msg, wp, lp);
    std::string text = ItemText(s, Selected(s));
    if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
    if (!wp || !lp) return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(wp) - 1);
    std::copy_n(text.c_str(), n, reinterpret_cast<char*>(lp));
    reinterpret_cast<char*>(lp)[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT SetText(State& s, HWND w, LPARAM lp) {
    if (s.edit) {
        s.settingText = true;
        LRESULT r = SendMessageA(s.edit, WM_SETTEXT, 0, lp);
        s.settingText = false;
        return r;
    }
    (void)w;
    return CB_ERR;  // no edit to hold the text
}

POINT PointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

LRESULT Handle(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        Create(s, w);
        return s.list ? 0 : -1;
    case WM_DESTROY:
        if (s.list && !Simple(s)) DestroyWindow(s.list);
        s.list = Simple(s) ? s.list : nullptr;
        return 0;
    case WM_SIZE:
        KeepHeight(s, w);
        Layout(s, w);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(w, &ps);
        if (dc) Paint(s, w, dc);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFONT:
        SetFont(s, w, reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_SETFOCUS:
        if (s.edit) SetFocus(s.edit);
        else GainFocus(s, w);
        return 0;
    case WM_KILLFOCUS:
        if (!s.edit) LoseFocus(s, w, reinterpret_cast<HWND>(wp));
        return 0;
    case WM_ENABLE:
        if (s.edit) EnableWindow(s.edit, wp != 0);
        if (s.list) EnableWindow(s.list, wp != 0);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return GetText(s, msg, wp, lp);
    case WM_SETTEXT:
        return SetText(s, w, lp);
    case WM_COMMAND:
        return Command(s, w, wp, lp);
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
        return PassOwnerDraw(s, w, msg, lp);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (s.parent) {
            if (LRESULT r = SendMessageA(s.parent, msg, wp, lp)) return r;
        }
        return DefWindowProcA(w, msg, wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ButtonDown(s, w, PointOf(lp));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (KeyDown(s, w, wp, msg == WM_SYSKEYDOWN)) return 0;
        return DefWindowProcA(w, msg, wp, lp);
    case WM_CHAR:
        Char(s, w, wp);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (s.dropped) code |= DLGC_WANTMESSAGE;
        return code;
    }
    default:
        if (IsComboBoxMessage(msg)) return HandleMessage(s, w, msg, wp, lp);
        return DefWindowProcA(w, msg, wp, lp);
    }
}

}  // namespace

State* StateOf(HWND w) { return reinterpret_cast<State*>(ExtraLong(w, kStateOffset)); }

void Notify(State& s, HWND w, WORD code) {
    if (!s.parent || !IsWindow(s.parent)) return;
    SendMessageA(s.parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(s.id), code), reinterpret_cast<LPARAM>(w));
}

int Selected(const State& s) { return s.list ? static_cast<int>(SendMessageA(s.list, LB_GETCURSEL, 0, 0)) : -1; }

std::string ItemText(const State& s, int index) {
    if (index < 0 || !s.list) return "";
    LRESULT length = SendMessageA(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void ShowSelection(State& s, HWND w, bool selectText) {
    if (!s.edit) {
        RepaintField(w);
        return;
    }
    int sel = Selected(s);
    bool strings = !(s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (s.style & CBS_HASSTRINGS);
    std::string text = strings ? ItemText(s, sel) : "";
    s.settingText = true;
    SendMessageA(s.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    s.settingText = false;
    if (selectText || s.focused) SendMessageA(s.edit, EM_SETSEL, 0, -1);
}

}  // namespace orvx::user::controls::combo_box

namespace orvx::user::controls {

LRESULT CALLBACK ComboBoxProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    using namespace combo_box;
    State* s = StateOf(w);
    if (msg == WM_NCCREATE) {
        auto record = std::make_unique<State>();
        SetExtraLong(w, kStateOffset, reinterpret_cast<LONG_PTR>(record.get()));
        if (StateOf(w) == record.get() && lp) {
            const auto& cs = *reinterpret_cast<const CREATESTRUCTA*>(lp);
            State& made = *record.release();
            made.style = static_cast<DWORD>(cs.style);
            // Owner-drawn items without strings are told apart by their data.
            if (!(made.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) made.style |= CBS_HASSTRINGS;
            made.parent = cs.hwndParent;
            made.id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(cs.hMenu));
            made.droppedHeight = cs.cy;
            // The scroll bars a combo box is made with are its list's.
            SetStyleBitsQuietly(w, WS_VSCROLL | WS_HSCROLL, 0);
        }
        return DefWindowProcA(w, msg, wp, lp);
    }
    if (msg == WM_NCDESTROY) {
        delete s;
        SetExtraLong(w, kStateOffset, 0);
        return DefWindowProcA(w, msg, wp, lp);
    }
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    return Handle(*s, w, msg, wp, lp);
}

}  // namespace orvx::user::controls
