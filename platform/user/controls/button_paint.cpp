// Painting of the "Button" system class's push buttons, the classic way.
// A push button: a default button's dark outline, the raised face (sunken
// while pushed), the text centred in its WM_SETFONT
// font (moved down and right by a pixel while pushed, embossed grey when
// disabled) and the focus rectangle.
#include "user/controls/button_paint.h"
#include "user/controls/common.h"

#include "winapi/gdi.h"

#include <string>

namespace orvx::user::controls {
namespace {

void Text(HDC dc, const std::string& text, RECT r, UINT format, COLORREF color) {
    SetTextColor(dc, color);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

}  // namespace

void PaintPushButton(HWND button, HDC dc, bool pushed, bool focused, HFONT font) {
    DWORD style = Style(button);
    RECT r = ClientArea(button);
    bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    bool enabled = !(style & WS_DISABLED);
    // Windows asks the parent for the button's colours, and a push button
    // keeps its system colours whatever the answer.
    if (HWND parent = ParentOf(button))
        SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button));
    if (isDefault) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    RECT face = r;
    DrawEdge(dc, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT text = r;
    InflateRect(&text, -2, -2);
    if (pushed) OffsetRect(&text, 1, 1);
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    std::string caption = StoredText(button);
    if (enabled) {
        Text(dc, caption, text, format, GetSysColor(COLOR_BTNTEXT));
    } else {
        RECT light = text;
        OffsetRect(&light, 1, 1);
        Text(dc, caption, light, format, GetSysColor(COLOR_3DHILIGHT));
        Text(dc, caption, text, format, GetSysColor(COLOR_3DSHADOW));
    }
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if (focused) {
        RECT f = PushButtonFocusRect(button);
        DrawFocusRect(dc, &f);
    }
}

RECT PushButtonFocusRect(HWND button) {
    RECT f = ClientArea(button);
    if ((Style(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) InflateRect(&f, -1, -1);
    InflateRect(&f, -3, -3);
    return f;
}

}  // namespace orvx::user::controls
