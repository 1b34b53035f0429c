// The combo box's look and layout: the sunken frame around the text field,
// the drop-down button at its right (a raised face with the scroll bars'
// arrow, pushed in while the mouse button that dropped the list is down,
// grey when disabled), and the field of a
// CBS_DROPDOWNLIST combo box, painted here with the selected item's text:
// in the highlight colours with the focus rectangle while the combo box has
// the focus and the list is up. The field's colours come from the parent's
// WM_CTLCOLOREDIT answer (WM_CTLCOLORSTATIC when disabled); owner-drawn
// fields are the parent's WM_DRAWITEM.
#include "user/controls/combo_box_internal.h"
#include "user/controls/common.h"
#include "user/nonclient/scroll_bar.h"

#include "winapi/gdi.h"

namespace orvx::user::controls::combo_box {
namespace {

// WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC for a disabled combo box.
HBRUSH FieldColors(State& s, HWND w, HDC dc) {
    LPARAM from = reinterpret_cast<LPARAM>(w);
    UINT msg = IsWindowEnabled(w) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    HBRUSH brush =
        s.parent ? reinterpret_cast<HBRUSH>(SendMessageA(s.parent, msg, reinterpret_cast<WPARAM>(dc), from)) : nullptr;
    if (!brush && IsWindow(w))
        brush = reinterpret_cast<HBRUSH>(DefWindowProcA(w, msg, reinterpret_cast<WPARAM>(dc), from));
    return brush;
}

void DrawOwnerField(State& s, HWND w, HDC dc, const RECT& field, bool highlighted) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_COMBOBOX;
    d.CtlID = s.id;
    int sel = Selected(s);
    d.itemID = static_cast<UINT>(sel);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState =
        ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (IsWindowEnabled(w) ? 0 : ODS_DISABLED);
    d.hwndItem = w;
    d.hDC = dc;
    d.rcItem = field;
    d.itemData =
        sel >= 0 ? static_cast<ULONG_PTR>(SendMessageA(s.list, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)) : 0;
    SendMessageA(s.parent, WM_DRAWITEM, s.id, reinterpret_cast<LPARAM>(&d));
}

void DrawField(State& s, HWND w, HDC dc, HBRUSH back) {
    RECT field = FieldRect(s, w);
    bool highlighted = s.focused && !s.dropped;
    if (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        FillRect(dc, &field, back);
        DrawOwnerField(s, w, dc, field, highlighted);
        return;
    }
    bool enabled = IsWindowEnabled(w) != FALSE;
    COLORREF text = GetTextColor(dc);
    if (highlighted) {
        FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        FillRect(dc, &field, back);
    }
    if (!enabled) text = GetSysColor(COLOR_GRAYTEXT);
    std::string shown = ItemText(s, Selected(s));
    HGDIOBJ oldFont = SelectObject(dc, s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    COLORREF oldText = SetTextColor(dc, text);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    int y = field.top + (Height(field) - static_cast<int>(tm.tmHeight)) / 2;
    ExtTextOutA(dc, field.left + 1, y, ETO_CLIPPED, &field, shown.c_str(), static_cast<UINT>(shown.size()), nullptr);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
    SelectObject(dc, oldFont);
    if (highlighted) DrawFocusRect(dc, &field);
}

}  // namespace

int ComboHeight(const State& s) { return s.fieldHeight + 4; }

RECT ButtonRect(const State& s, HWND w) {
    RECT c = ClientArea(w);
    if (!HasButton(s)) return RECT{c.right, 0, c.right, 0};
    int width = GetSystemMetrics(SM_CXVSCROLL);
    return RECT{c.right - 2 - width, 2, c.right - 2, ComboHeight(s) - 2};
}

RECT FieldRect(const State& s, HWND w) {
    RECT c = ClientArea(w);
    int right = HasButton(s) ? ButtonRect(s, w).left - 1 : c.right - 3;
    return RECT{3, 3, right, 3 + s.fieldHeight - 2};
}

void Paint(State& s, HWND w, HDC dc) {
    RECT frame = ClientArea(w);
    frame.bottom = ComboHeight(s);
    HBRUSH back = FieldColors(s, w, dc);
    if (!IsWindow(w)) return;
    RECT inside = frame;
    DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &inside, back);
    if (DropList(s)) DrawField(s, w, dc, back);
    if (HasButton(s)) {
        // Raised, or pushed in as a push button is (a soft sunken edge), the
        // arrow a pixel down and right.
        RECT button = ButtonRect(s, w);
        RECT face = button;
        if (s.buttonPushed) {
            DrawEdge(dc, &button, EDGE_SUNKEN, BF_RECT | BF_SOFT | BF_MIDDLE);
            OffsetRect(&face, 1, 1);
        } else {
            DrawEdge(dc, &button, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        }
        PaintArrowGlyph(dc, face, true, IsWindowEnabled(w) != FALSE);
    }
}

void RepaintField(HWND w) { InvalidateRect(w, nullptr, FALSE); }

}  // namespace orvx::user::controls::combo_box
