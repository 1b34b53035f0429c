// The CB_* messages. Those about the items go to the list as their LB_*
// counterparts (and answer as they do, CB_ERR being LB_ERR); the field
// follows a new selection. The edit's messages answer CB_ERR in a
// CBS_DROPDOWNLIST combo box, which has no edit.
#include "user/controls/combo_box_internal.h"
#include "user/controls/common.h"

#include <algorithm>

namespace orvx::user::controls::combo_box {
namespace {

// The LB_* message that does what a CB_* message asks of the list, or 0.
UINT ListMessage(UINT msg) {
    switch (msg) {
    case CB_ADDSTRING:
        return LB_ADDSTRING;
    case CB_INSERTSTRING:
        return LB_INSERTSTRING;
    case CB_DELETESTRING:
        return LB_DELETESTRING;
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETCURSEL:
        return LB_GETCURSEL;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    case CB_GETTOPINDEX:
        return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
        return LB_SETTOPINDEX;
    case CB_INITSTORAGE:
        return LB_INITSTORAGE;
    case CB_GETHORIZONTALEXTENT:
        return LB_GETHORIZONTALEXTENT;
    case CB_SETHORIZONTALEXTENT:
        return LB_SETHORIZONTALEXTENT;
    default:
        return 0;
    }
}

void Relayout(State& s, HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    if (!Simple(s))
        SetWindowPos(w, nullptr, 0, 0, Width(r), ComboHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else SendMessageA(w, WM_SIZE, 0, 0);
    InvalidateRect(w, nullptr, TRUE);
}

}  // namespace

bool IsComboBoxMessage(UINT msg) { return msg >= CB_GETEDITSEL && msg <= CB_INITSTORAGE; }

LRESULT HandleMessage(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (UINT lb = ListMessage(msg)) {
        int before = Selected(s);
        LRESULT r = SendMessageA(s.list, lb, wp, lp);
        if (msg == CB_DELETESTRING && Selected(s) != before) ShowSelection(s, w, false);
        return r;
    }
    switch (msg) {
    case CB_RESETCONTENT:
        SendMessageA(s.list, LB_RESETCONTENT, 0, 0);
        ShowSelection(s, w, false);
        return CB_OKAY;
    case CB_SETCURSEL: {
        LRESULT r = SendMessageA(s.list, LB_SETCURSEL, wp, 0);
        ShowSelection(s, w, false);
        return r;
    }
    case CB_SELECTSTRING: {
        LRESULT r = SendMessageA(s.list, LB_SELECTSTRING, wp, lp);
        if (r != LB_ERR) ShowSelection(s, w, false);
        return r;
    }
    case CB_SHOWDROPDOWN:
        if (wp) Drop(s, w);
        else CloseUp(s, w, false, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        if (!lp) return CB_ERR;
        RECT r{};
        GetWindowRect(w, &r);
        // From the combo box's top, as high as the list's room below its
        // field.
        r.right = r.left + std::max(static_cast<int>(Width(r)), s.droppedWidth);
        int field = s.edit ? s.fieldHeight + 3 : ComboHeight(s);
        int height = Simple(s) ? Height(r) : s.droppedHeight;
        r.bottom = r.top + std::max(0, height - field);
        *reinterpret_cast<RECT*>(lp) = r;
        return TRUE;
    }
    case CB_SETITEMHEIGHT: {
        // The field's height is the text's with a pixel above and below; the
        // items' height is the owner's to set.
        int height = static_cast<int>(lp);
        if (height < 1 || height > 255) return CB_ERR;
        if (static_cast<int>(wp) != -1) {
            if (!(s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) return CB_ERR;
            return SendMessageA(s.list, LB_SETITEMHEIGHT, wp, lp);
        }
        s.fieldHeight = height + 2;
        Relayout(s, w);
        return height;
    }
    case CB_GETITEMHEIGHT:
        if (static_cast<int>(wp) == -1) return s.fieldHeight;
        return SendMessageA(s.list, LB_GETITEMHEIGHT, wp, 0);
    case CB_LIMITTEXT:
        if (s.edit) SendMessageA(s.edit, EM_LIMITTEXT, wp, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (!s.edit) return CB_ERR;
        return SendMessageA(s.edit, EM_GETSEL, wp, lp);
    case CB_SETEDITSEL:
        if (!s.edit) return CB_ERR;
        SendMessageA(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lp))),
                     static_cast<LPARAM>(static_cast<short>(HIWORD(lp))));
        return TRUE;
    case CB_SETEXTENDEDUI:
        s.extendedUI = wp != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return s.extendedUI ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        s.droppedWidth = static_cast<int>(wp);
        [[fallthrough]];
    case CB_GETDROPPEDWIDTH: {
        RECT r{};
        GetWindowRect(w, &r);
        return std::max(static_cast<int>(Width(r)), s.droppedWidth);
    }
    default:
        return DefWindowProcA(w, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls::combo_box
