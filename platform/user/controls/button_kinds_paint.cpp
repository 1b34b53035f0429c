// Painting of the "Button" kinds other than the push button: check boxes
// and radio buttons (the picture DrawFrameControl draws beside the text,
// on the parent's WM_CTLCOLORSTATIC brush), push-like ones (a push
// button's face, sunken and dithered while checked), group boxes (an
// etched frame with the text in a gap of its top line) and owner-drawn
// buttons (WM_DRAWITEM to the parent, after WM_CTLCOLORBTN).
#include "user/controls/button_paint.h"
#include "user/controls/common.h"

#include "winapi/gdi.h"

#include <string>

namespace orvx::user::controls {
namespace {

// PaintButtonKind is the entry for a full paint and picks a painter from the style's type bits,
// while PaintOwnerDrawn can also be called directly when only the pushed state or the focus
// changed. The painters keep nothing between calls: style, text and client area are read from the
// window each time, and the BST_* state and font come from the caller. Each one that draws text
// first sends the parent a colour message, then selects the font, measures or draws, and puts the
// old font back.
constexpr int kBoxSize = 13;  // the check box's and radio button's picture
constexpr int kTextGap = 4;   // between the picture and the text

// Without a parent the button's own default procedure answers. The result can be null, so callers
// test it before filling.
HBRUSH StaticBrush(HWND button, HDC dc) {
    HWND parent = ParentOf(button);
    auto wp = reinterpret_cast<WPARAM>(dc);
    auto lp = reinterpret_cast<LPARAM>(button);
    return reinterpret_cast<HBRUSH>(parent ? SendMessageA(parent, WM_CTLCOLORSTATIC, wp, lp)
                                           : DefWindowProcA(button, WM_CTLCOLORSTATIC, wp, lp));
}

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsThreeState(DWORD type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

// The text in the rectangle with the format; embossed grey while disabled.
void Caption(HDC dc, const std::string& text, RECT r, UINT format, bool enabled) {
    // Transparent mode keeps the face or background already painted visible between the letters.
    // The colours set below replace any text colour the parent chose while answering the colour
    // message.
    int oldMode = SetBkMode(dc, TRANSPARENT);
    if (enabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    } else {
        // The highlight copy, one pixel down and right, goes first so that the shadow-coloured
        // text lies on top of it.
        RECT light = r;
        OffsetRect(&light, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &light, format);
        SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    }
    SetBkMode(dc, oldMode);
}

UINT HorizontalFormat(DWORD style, UINT fallback) {
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask too. With neither bit
    // set the kind's own default applies: centred for push-like buttons, left for the others.
    switch (style & BS_CENTER) {
    case BS_LEFT:
        return DT_LEFT;
    case BS_RIGHT:
        return DT_RIGHT;
    case BS_CENTER:
        return DT_CENTER;
    default:
        return fallback;
    }
}

UINT VerticalFormat(DWORD style) {
    // BS_VCENTER is likewise BS_TOP and BS_BOTTOM together; with neither bit set the text is
    // centred.
    switch (style & BS_VCENTER) {
    case BS_TOP:
        return DT_TOP;
    case BS_BOTTOM:
        return DT_BOTTOM;
    default:
        return DT_VCENTER;
    }
}

// Returns the object that was selected before; the caller must select it back when done. A null
// font means the stock system font.
HGDIOBJ SelectFont(HDC dc, HFONT font) {
    return SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
}

void PaintPushLike(HWND button, HDC dc, LONG_PTR state, HFONT font) {
    DWORD style = Style(button);
    RECT r = ClientArea(button);
    bool pushed = (state & BST_PUSHED) != 0, checked = (state & (BST_CHECKED | BST_INDETERMINATE)) != 0;
    // The brush in the answer is not used, as DrawFrameControl paints the whole face.
    SendMessageA(ParentOf(button) ? ParentOf(button) : button, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(button));
    RECT face = r;
    DrawFrameControl(dc, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0) | (checked ? DFCS_CHECKED : 0));
    HGDIOBJ oldFont = SelectFont(dc, font);
    RECT text = r;
    InflateRect(&text, -2, -2);
    // Only a press shifts the text; a checked button that is not pressed keeps it in place.
    if (pushed) OffsetRect(&text, 1, 1);
    UINT format = HorizontalFormat(style, DT_CENTER) | VerticalFormat(style) |
                  ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
    Caption(dc, StoredText(button), text, format, !(style & WS_DISABLED));
    SelectObject(dc, oldFont);
    if (state & BST_FOCUS) {
        RECT f = r;
        InflateRect(&f, -3, -3);
        DrawFocusRect(dc, &f);
    }
}

void PaintCheck(HWND button, HDC dc, LONG_PTR state, HFONT font) {
    DWORD style = Style(button);
    DWORD type = style & BS_TYPEMASK;
    RECT r = ClientArea(button);
    HBRUSH back = StaticBrush(button, dc);
    if (back) FillRect(dc, &r, back);
    HGDIOBJ oldFont = SelectFont(dc, font);
    bool pictureRight = (style & BS_LEFTTEXT) != 0;
    RECT box{0, 0, kBoxSize, kBoxSize};
    // The text keeps a pixel from the sides, and the picture's width and
    // a gap from the picture.
    RECT label = r;
    InflateRect(&label, -1, 0);
    // In a client area 100 wide, a picture on the right spans 87 to 100 and the label 1 to 83; on
    // the left, the picture spans 0 to 13 and the label 18 to 99.
    if (pictureRight) {
        box.left = r.right - kBoxSize;
        label.right = box.left - kTextGap;
    } else {
        label.left = kBoxSize + kTextGap + 1;
    }
    box.right = box.left + kBoxSize;
    // Difference from Windows: the picture is centred on a line of text
    // centred in the button, which can put it a pixel higher or lower than
    // Windows does for some heights.
    TEXTMETRICA tm{};
    // Needs the button's font already selected, since the line height places the picture.
    GetTextMetricsA(dc, &tm);
    switch (style & BS_VCENTER) {
    case BS_TOP:
        box.top = 1;
        break;
    case BS_BOTTOM:
        box.top = r.bottom - kBoxSize - 1;
        break;
    default:
        // With a height of 20 and a 16-pixel line this gives 2 + 1 = 3, so the picture spans 3 to
        // 16. With a height of 10 it gives -3 + 1 = -2, which is raised to 0 below.
        box.top = (r.bottom - tm.tmHeight) / 2 + (tm.tmHeight - kBoxSize) / 2;
        break;
    }
    if (box.top < 0) box.top = 0;
    box.bottom = box.top + kBoxSize;
    UINT picture = IsRadio(type) ? DFCS_BUTTONRADIO : IsThreeState(type) ? DFCS_BUTTON3STATE : DFCS_BUTTONCHECK;
    LONG_PTR check = state & (BST_CHECKED | BST_INDETERMINATE);
    // DFCS_BUTTON3STATE with DFCS_CHECKED is the indeterminate look, so a three-state box that is
    // plainly checked takes the ordinary check box picture.
    if (check == BST_CHECKED && picture == DFCS_BUTTON3STATE) picture = DFCS_BUTTONCHECK;
    if (check) picture |= DFCS_CHECKED;
    if (state & BST_PUSHED) picture |= DFCS_PUSHED;
    if (style & WS_DISABLED) picture |= DFCS_INACTIVE;
    DrawFrameControl(dc, &box, DFC_BUTTON, picture);
    std::string text = StoredText(button);
    UINT format = HorizontalFormat(style, DT_LEFT) | VerticalFormat(style) |
                  ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
    Caption(dc, text, label, format, !(style & WS_DISABLED));
    if ((state & BST_FOCUS) && !text.empty()) {
        // The focus rectangle goes round the text itself.
        RECT extent = label;
        // DT_CALCRECT only measures, and must run before the old font is selected back.
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent, format | DT_CALCRECT);
        RECT focus = label;
        LONG width = Width(extent), height = Height(extent);
        // DT_LEFT and DT_TOP are zero and need no test: the rectangle already starts at the
        // label's left and top. Left-aligned text 40 wide in a label from 18 gives 18 to 58, then
        // 17 to 59 once inflated.
        if (format & DT_CENTER) focus.left += (Width(label) - width) / 2;
        if (format & DT_RIGHT) focus.left = label.right - width;
        if (format & DT_VCENTER) focus.top += (Height(label) - height) / 2;
        if (format & DT_BOTTOM) focus.top = label.bottom - height;
        focus.right = focus.left + width;
        focus.bottom = focus.top + height;
        InflateRect(&focus, 1, 1);
        // Keeps the inflated rectangle inside the client area.
        IntersectRect(&focus, &focus, &r);
        DrawFocusRect(dc, &focus);
    }
    SelectObject(dc, oldFont);
}

void PaintGroupBox(HWND button, HDC dc, HFONT font) {
    DWORD style = Style(button);
    RECT r = ClientArea(button);
    HBRUSH back = StaticBrush(button, dc);
    HGDIOBJ oldFont = SelectFont(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    RECT frame = r;
    // Lowers the top line to about the middle of the text: 7 pixels for a 16-pixel font.
    frame.top += (tm.tmHeight - 1) / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    std::string text = StoredText(button);
    if (!text.empty()) {
        RECT extent{0, 0, 0, 0};
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_SINGLELINE | DT_CALCRECT);
        LONG width = Width(extent);
        // One spare pixel on each side of the text: a width of 40 gives 7 to 49.
        RECT gap{7, 0, 7 + width + 2, tm.tmHeight};
        UINT align = HorizontalFormat(style, DT_LEFT);
        // Both offsets count from the starting left of 7. In a box 200 wide with a 42-wide gap,
        // right alignment moves it to 151 to 193, and centring to 79 to 121.
        if (align == DT_RIGHT) OffsetRect(&gap, r.right - 14 - Width(gap), 0);
        if (align == DT_CENTER) OffsetRect(&gap, (r.right - Width(gap)) / 2 - 7, 0);
        // Must follow DrawEdge, because this fill is what breaks the top line behind the text.
        if (back) FillRect(dc, &gap, back);
        RECT place{gap.left + 1, 0, gap.right, tm.tmHeight};
        Caption(dc, text, place, DT_SINGLELINE | DT_LEFT | DT_TOP, !(style & WS_DISABLED));
    }
    SelectObject(dc, oldFont);
}

}  // namespace

void PaintOwnerDrawn(HWND button, HDC dc, UINT action, LONG_PTR state) {
    HWND parent = ParentOf(button);
    if (!parent) return;
    SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button));
    // The parent's handler may have destroyed the button during the message.
    if (!IsWindow(button)) return;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetWindowLongPtrA(button, GWLP_ID));
    item.itemID = 0;
    item.itemAction = action;
    item.itemState = ((state & BST_PUSHED) ? ODS_SELECTED : 0) | ((state & BST_FOCUS) ? ODS_FOCUS : 0) |
                     ((Style(button) & WS_DISABLED) ? ODS_DISABLED : 0);
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = ClientArea(button);
    item.itemData = 0;
    // The structure lives on this stack frame, so the parent may use the pointer only while it
    // handles the message.
    SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void PaintButtonKind(HWND button, HDC dc, LONG_PTR state, HFONT font) {
    DWORD style = Style(button);
    DWORD type = style & BS_TYPEMASK;
    switch (type) {
    case BS_GROUPBOX:
        PaintGroupBox(button, dc, font);
        return;
    case BS_OWNERDRAW:
        PaintOwnerDrawn(button, dc, ODA_DRAWENTIRE, state);
        return;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        if (style & BS_PUSHLIKE) PaintPushLike(button, dc, state, font);
        else PaintCheck(button, dc, state, font);
        return;
    // Push buttons go to PaintPushButton instead, so a type not listed here draws nothing.
    default:
        return;
    }
}

}  // namespace orvx::user::controls
