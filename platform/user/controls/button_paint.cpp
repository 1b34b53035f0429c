// Painting of the "Button" and "Static" system classes, the classic way.
// A push button: a default button's dark outline, the raised face (sunken
// while pushed), the text centred in its WM_SETFONT
// font (moved down and right by a pixel while pushed, embossed grey when
// disabled) and the focus rectangle. A static: its text in the parent's
// WM_CTLCOLORSTATIC colours, or its icon.
#include "user/controls/button_paint.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

void Text(HDC dc, const std::string& text, RECT r, UINT format, COLORREF color) {
    SetTextColor(dc, color);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

}  // namespace

void PaintPushButton(Window* w, HDC dc, bool pushed, bool focused, HFONT font) {
    RECT r{0, 0, Width(w->clientRect), Height(w->clientRect)};
    bool isDefault = (w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    bool enabled = !(w->style & WS_DISABLED);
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
    if (enabled) {
        Text(dc, w->text, text, format, GetSysColor(COLOR_BTNTEXT));
    } else {
        RECT light = text;
        OffsetRect(&light, 1, 1);
        Text(dc, w->text, light, format, GetSysColor(COLOR_3DHILIGHT));
        Text(dc, w->text, text, format, GetSysColor(COLOR_3DSHADOW));
    }
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if (focused) {
        RECT f = PushButtonFocusRect(w);
        DrawFocusRect(dc, &f);
    }
}

RECT PushButtonFocusRect(const Window* w) {
    RECT f{0, 0, Width(w->clientRect), Height(w->clientRect)};
    if ((w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) InflateRect(&f, -1, -1);
    InflateRect(&f, -3, -3);
    return f;
}

void PaintStatic(Window* w, HDC dc, HFONT font, HICON icon) {
    RECT r{0, 0, Width(w->clientRect), Height(w->clientRect)};
    DWORD type = w->style & 0x1F;
    if (type == SS_ICON) {
        if (icon) DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
        return;
    }
    if (type > SS_RIGHT) return;
    HWND parent = (w->parent && w->parent != Desktop()) ? w->parent->handle : nullptr;
    HBRUSH back = nullptr;
    if (parent)
        back = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w->handle)));
    else
        back = reinterpret_cast<HBRUSH>(DefWindowProcA(w->handle, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(w->handle)));
    if (back) FillRect(dc, &r, back);
    HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    UINT format = DT_WORDBREAK | DT_EXPANDTABS |
                  (type == SS_CENTER  ? DT_CENTER
                   : type == SS_RIGHT ? DT_RIGHT
                                      : DT_LEFT);
    if (w->style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (w->style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &r, format);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

}  // namespace orvx::user
