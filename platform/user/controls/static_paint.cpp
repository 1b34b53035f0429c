// Painting of the "Static" class the classic way. Every kind asks the
// parent for WM_CTLCOLORSTATIC first. Text kinds fill the client area with
// the brush it answers and draw the text in the colours it set (grey when
// disabled, except SS_SIMPLE); SS_BLACKRECT, SS_GRAYRECT and SS_WHITERECT
// fill with COLOR_3DDKSHADOW, COLOR_3DSHADOW and COLOR_3DHILIGHT, the
// frames draw a line of those colours round an untouched inside; the
// etched kinds draw EDGE_ETCHED; SS_ICON draws its icon on the brush,
// SS_BITMAP its bitmap, centred over the colour of its top left pixel
// with SS_CENTERIMAGE.
#include "user/controls/static_paint.h"
#include "user/controls/common.h"

#include "winapi/gdi.h"

#include <string>

namespace orvx::user::controls {
namespace {

HBRUSH AskBrush(HWND label, HDC dc) {
    HWND parent = ParentOf(label);
    auto wp = reinterpret_cast<WPARAM>(dc);
    auto lp = reinterpret_cast<LPARAM>(label);
    return reinterpret_cast<HBRUSH>(parent ? SendMessageA(parent, WM_CTLCOLORSTATIC, wp, lp)
                                           : DefWindowProcA(label, WM_CTLCOLORSTATIC, wp, lp));
}

void Solid(HDC dc, const RECT& r, int color, bool frame) {
    HBRUSH brush = GetSysColorBrush(color);
    if (frame) FrameRect(dc, &r, brush);
    else FillRect(dc, &r, brush);
}

void Text(HWND label, HDC dc, DWORD style, HFONT font, HBRUSH back) {
    RECT r = ClientArea(label);
    DWORD type = style & SS_TYPEMASK;
    if (back) FillRect(dc, &r, back);
    HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    UINT format = DT_EXPANDTABS;
    switch (type) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format = DT_LEFT | DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        format |= DT_LEFT;
        break;
    default:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if ((style & SS_CENTERIMAGE) && type != SS_SIMPLE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if ((style & WS_DISABLED) && type != SS_SIMPLE) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    std::string text = StoredText(label);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    SelectObject(dc, oldFont);
}

void Icon(HWND label, HDC dc, DWORD style, HICON icon, HBRUSH back) {
    RECT r = ClientArea(label);
    if (back) FillRect(dc, &r, back);
    if (!icon) return;
    SIZE size = ImageSize(icon, true);
    int x = 0, y = 0;
    if (style & SS_CENTERIMAGE) {
        x = (Width(r) - size.cx) / 2;
        y = (Height(r) - size.cy) / 2;
    }
    DrawIconEx(dc, x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

void Bitmap(HWND label, HDC dc, DWORD style, HBITMAP bitmap, HBRUSH back) {
    if (!bitmap) return;
    RECT r = ClientArea(label);
    SIZE size = ImageSize(bitmap, false);
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    HGDIOBJ old = SelectObject(source, bitmap);
    int x = 0, y = 0;
    if (style & SS_CENTERIMAGE) {
        // The rest of the control takes the colour of the bitmap's top left
        // pixel.
        HBRUSH corner = CreateSolidBrush(GetPixel(source, 0, 0));
        FillRect(dc, &r, corner);
        DeleteObject(corner);
        x = (Width(r) - size.cx) / 2;
        y = (Height(r) - size.cy) / 2;
    } else if (back) {
        FillRect(dc, &r, back);
    }
    BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void OwnerDrawn(HWND label, HDC dc) {
    HWND parent = ParentOf(label);
    if (!parent) return;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetWindowLongPtrA(label, GWLP_ID));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (Style(label) & WS_DISABLED) ? ODS_DISABLED : 0;
    item.hwndItem = label;
    item.hDC = dc;
    item.rcItem = ClientArea(label);
    SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

SIZE ImageSize(HANDLE image, bool icon) {
    SIZE size{0, 0};
    if (!image) return size;
    BITMAP bm{};
    if (!icon) {
        if (GetObjectA(image, sizeof bm, &bm)) size = SIZE{bm.bmWidth, bm.bmHeight};
        return size;
    }
    ICONINFO info{};
    if (!GetIconInfo(static_cast<HICON>(image), &info)) return size;
    if (info.hbmColor && GetObjectA(info.hbmColor, sizeof bm, &bm)) {
        size = SIZE{bm.bmWidth, bm.bmHeight};
    } else if (info.hbmMask && GetObjectA(info.hbmMask, sizeof bm, &bm)) {
        size = SIZE{bm.bmWidth, bm.bmHeight / 2};
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

void PaintStaticControl(HWND label, HDC dc, HFONT font, HANDLE image) {
    DWORD style = Style(label);
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_OWNERDRAW) {
        OwnerDrawn(label, dc);
        return;
    }
    HBRUSH back = AskBrush(label, dc);
    if (!IsWindow(label)) return;
    RECT r = ClientArea(label);
    switch (type) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        Text(label, dc, style, font, back);
        break;
    case SS_ICON:
        Icon(label, dc, style, static_cast<HICON>(image), back);
        break;
    case SS_BITMAP:
        Bitmap(label, dc, style, static_cast<HBITMAP>(image), back);
        break;
    case SS_BLACKRECT:
        Solid(dc, r, COLOR_3DDKSHADOW, false);
        break;
    case SS_GRAYRECT:
        Solid(dc, r, COLOR_3DSHADOW, false);
        break;
    case SS_WHITERECT:
        Solid(dc, r, COLOR_3DHILIGHT, false);
        break;
    case SS_BLACKFRAME:
        Solid(dc, r, COLOR_3DDKSHADOW, true);
        break;
    case SS_GRAYFRAME:
        Solid(dc, r, COLOR_3DSHADOW, true);
        break;
    case SS_WHITEFRAME:
        Solid(dc, r, COLOR_3DHILIGHT, true);
        break;
    case SS_ETCHEDHORZ:
        DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP | BF_BOTTOM);
        break;
    case SS_ETCHEDVERT:
        DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT | BF_RIGHT);
        break;
    case SS_ETCHEDFRAME:
        DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
        break;
    default:
        break;
    }
}

}  // namespace orvx::user::controls
