// The default WM_NCPAINT and WM_NCACTIVATE: the frame painted the classic
// way, from the same metrics as the frame geometry (frame.cpp) and hit
// test (nc_hittest.cpp). From the outside in: the edge (raised for dialog
// and sizing frames, a sunken line for WS_EX_STATICEDGE), the sizing band
// in the border colour, the line of WS_BORDER or WS_DLGFRAME, then the
// caption (a gradient from the caption colour, the small icon, the text in
// the bold caption font, the caption buttons), the menu bar's background
// and the client edge.
#include "user/menus/menu_internal.h"
#include "user/nonclient/nonclient.h"
#include "user/nonclient/scroll_bar.h"
#include "user/window/window.h"

#include "winapi/gdi.h"

namespace orvx::user {
namespace {

void Fill(HDC dc, const RECT& r, int color) {
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, GetSysColorBrush(color));
}

void FillColor(HDC dc, const RECT& r, COLORREF color) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// A ring of `width` pixels just inside `r`, which then shrinks by it.
void Ring(HDC dc, RECT& r, int width, int color) {
    if (width <= 0) return;
    Fill(dc, RECT{r.left, r.top, r.right, r.top + width}, color);
    Fill(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, color);
    Fill(dc, RECT{r.left, r.top + width, r.left + width, r.bottom - width}, color);
    Fill(dc, RECT{r.right - width, r.top + width, r.right, r.bottom - width}, color);
    InflateRect(&r, -width, -width);
}

COLORREF Mix(COLORREF a, COLORREF b, int i, int n) {
    if (n <= 1) return a;
    auto part = [&](int shift) {
        int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return static_cast<COLORREF>(x + (y - x) * i / (n - 1)) << shift;
    };
    return part(0) | part(8) | part(16);
}

// Left to right from the caption colour to its gradient colour.
void CaptionBar(HDC dc, const RECT& bar, bool active) {
    COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF to = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    if (from == to) {
        FillColor(dc, bar, from);
        return;
    }
    int n = Width(bar);
    // Bands of four pixels keep the brush count down.
    for (int x = 0; x < n; x += 4)
        FillColor(dc, RECT{bar.left + x, bar.top, bar.left + (x + 4 < n ? x + 4 : n), bar.bottom}, Mix(from, to, x, n));
}

enum Glyph { kClose, kMinimize, kMaximize, kRestore };

void GlyphInto(HDC dc, const RECT& face, Glyph g, bool enabled) {
    int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    int w = Width(face), h = Height(face);
    int size = (w < h ? w : h) - 6;
    if (size < 3) size = 3;
    int x = face.left + (w - size) / 2, y = face.top + (h - size) / 2;
    switch (g) {
    case kClose:
        // Two strokes, two pixels thick.
        for (int i = 0; i < size; ++i) {
            Fill(dc, RECT{x + i, y + i, x + i + 2, y + i + 1}, color);
            Fill(dc, RECT{x + size - 1 - i - 1, y + i, x + size - i, y + i + 1}, color);
        }
        break;
    case kMinimize:
        Fill(dc, RECT{x, y + size - 2, x + size - 1, y + size}, color);
        break;
    case kMaximize:
        Fill(dc, RECT{x, y, x + size, y + 2}, color);
        Fill(dc, RECT{x, y + 2, x + 1, y + size}, color);
        Fill(dc, RECT{x + size - 1, y + 2, x + size, y + size}, color);
        Fill(dc, RECT{x, y + size - 1, x + size, y + size}, color);
        break;
    case kRestore: {
        int s = size * 2 / 3;
        RECT back{x + size - s, y, x + size, y + s};
        RECT front{x, y + size - s, x + s, y + size};
        for (const RECT& b : {back, front}) {
            Fill(dc, RECT{b.left, b.top, b.right, b.top + 2}, color);
            Fill(dc, RECT{b.left, b.top, b.left + 1, b.bottom}, color);
            Fill(dc, RECT{b.right - 1, b.top, b.right, b.bottom}, color);
            Fill(dc, RECT{b.left, b.bottom - 1, b.right, b.bottom}, color);
        }
        Fill(dc, RECT{front.left + 1, front.top + 2, front.right - 1, front.bottom - 1}, COLOR_BTNFACE);
        break;
    }
    }
}

void CaptionButton(HDC dc, RECT cell, Glyph g, bool enabled, bool pushed) {
    RECT face{cell.left + 1, cell.top + 2, cell.right - 1, cell.bottom - 2};
    RECT r = face;
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    if (pushed) OffsetRect(&face, 1, 1);
    GlyphInto(dc, face, g, enabled);
}

// The caption font: the dialog font in bold, made once.
HFONT CaptionFont() {
    static HFONT font = [] {
        LOGFONTA lf{};
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        return CreateFontIndirectA(&lf);
    }();
    return font;
}

void CaptionText(HDC dc, const Window* w, RECT r, bool active) {
    if (w->text.empty() || r.right <= r.left) return;
    HGDIOBJ old = SelectObject(dc, CaptionFont());
    int mode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

HICON CaptionIcon(const Window* w) {
    if (w->smallIcon) return w->smallIcon;
    if (w->windowClass && w->windowClass->smallIcon) return w->windowClass->smallIcon;
    if (w->bigIcon) return w->bigIcon;
    if (w->windowClass && w->windowClass->icon) return w->windowClass->icon;
    return LoadIconA(nullptr, IDI_APPLICATION);
}

void Caption(HDC dc, Window* w, const RECT& area, bool active) {
    bool tool = (w->exStyle & WS_EX_TOOLWINDOW) != 0;
    RECT bar{area.left, area.top, area.right, area.bottom - 1};
    Fill(dc, RECT{area.left, area.bottom - 1, area.right, area.bottom}, COLOR_3DFACE);
    CaptionBar(dc, bar, active);
    if (!(w->style & WS_SYSMENU)) {
        CaptionText(dc, w, RECT{bar.left + 2, bar.top, bar.right - 2, bar.bottom}, active);
        return;
    }
    int cx = tool ? GetSystemMetrics(SM_CXSMSIZE) : GetSystemMetrics(SM_CXSIZE);
    int right = area.right;
    RECT cell{right - cx, area.top, right, area.bottom};
    CaptionButton(dc, cell, kClose, !w->noCloseItem, false);
    right -= cx;
    if (!tool && (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
        // The pair stands two pixels apart from the close button.
        right -= 2;
        bool zoomed = (w->style & WS_MAXIMIZE) != 0, iconic = (w->style & WS_MINIMIZE) != 0;
        CaptionButton(dc, RECT{right - cx, area.top, right, area.bottom}, zoomed ? kRestore : kMaximize,
                      (w->style & WS_MAXIMIZEBOX) != 0, false);
        right -= cx;
        CaptionButton(dc, RECT{right - cx, area.top, right, area.bottom}, iconic ? kRestore : kMinimize,
                      (w->style & WS_MINIMIZEBOX) != 0, false);
        right -= cx;
    }
    // The text keeps to the room left of the buttons; what does not fit
    // ends with an ellipsis.
    int textLeft = bar.left + 2;
    if (!tool && !(w->exStyle & WS_EX_DLGMODALFRAME)) {
        int size = GetSystemMetrics(SM_CXSMICON);
        int y = bar.top + (Height(bar) - size) / 2;
        if (HICON icon = CaptionIcon(w)) DrawIconEx(dc, bar.left + 2, y, icon, size, size, 0, nullptr, DI_NORMAL);
        textLeft += size + 2;
    }
    CaptionText(dc, w, RECT{textLeft, bar.top, right - 2, bar.bottom}, active);
}

}  // namespace

void PaintFrame(Window* w, bool active) {
    HWND h = w->handle;
    if (!VisibleOnScreen(w) || EqualRect(&w->windowRect, &w->clientRect)) return;
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    DWORD style = w->style, ex = w->exStyle;
    RECT r{0, 0, Width(w->windowRect), Height(w->windowRect)};
    if ((ex & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME)) == WS_EX_STATICEDGE)
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if ((ex & WS_EX_DLGMODALFRAME) || (style & (WS_THICKFRAME | WS_DLGFRAME)))
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    if ((style & WS_THICKFRAME) && !(style & WS_MINIMIZE))
        Ring(dc, r, GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXDLGFRAME),
             active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    if ((style & (WS_BORDER | WS_DLGFRAME)) || (ex & WS_EX_DLGMODALFRAME)) {
        bool plainBorder =
            (style & WS_BORDER) && !(style & WS_DLGFRAME) && !(ex & (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE));
        Ring(dc, r, GetSystemMetrics(SM_CXBORDER), plainBorder ? COLOR_WINDOWFRAME : COLOR_3DFACE);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        int height = (ex & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
        Caption(dc, w, RECT{r.left, r.top, r.right, r.top + height}, active);
        r.top += height;
    }
    if (!(style & WS_CHILD)) {
        RECT bar = menus::MenuBarRect(w);
        if (!IsRectEmpty(&bar)) {
            menus::PaintMenuBar(w, dc);
            r.top = bar.bottom;
        }
    }
    if (ex & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    PaintScrollBars(w, dc);
    ReleaseDC(h, dc);
}

}  // namespace orvx::user
