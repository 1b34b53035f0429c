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

#include <string>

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

// The colour `i` steps of `n` from a to b, each channel cut to a whole
// value towards a.
COLORREF Mix(COLORREF a, COLORREF b, int i, int n) {
    if (n <= 0) return b;
    auto part = [&](int shift) {
        int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return static_cast<COLORREF>(x + (y - x) * i / n) << shift;
    };
    return part(0) | part(8) | part(16);
}

// The caption's colour runs from the caption colour at `start` to its
// gradient colour at `end`, pixel by pixel; before `start` the caption
// colour, from `end` on the gradient colour.
void CaptionBar(HDC dc, const RECT& bar, int start, int end, bool active) {
    COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF to = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    start = start < bar.left ? bar.left : start > bar.right ? bar.right : start;
    end = end < start ? start : end > bar.right ? bar.right : end;
    if (from == to) {
        FillColor(dc, bar, from);
        return;
    }
    FillColor(dc, RECT{bar.left, bar.top, start, bar.bottom}, from);
    FillColor(dc, RECT{end, bar.top, bar.right, bar.bottom}, to);
    // One brush for each run of columns of one colour.
    int n = end - start;
    for (int x = 0; x < n;) {
        COLORREF c = Mix(from, to, x, n);
        int run = x + 1;
        while (run < n && Mix(from, to, run, n) == c) ++run;
        FillColor(dc, RECT{start + x, bar.top, start + run, bar.bottom}, c);
        x = run;
    }
}

// The caption buttons' glyphs are Marlett's characters, drawn at the
// height of the face within its edges.
enum Glyph : char { kClose = 'r', kMinimize = '0', kMaximize = '1', kRestore = '2' };

// The glyph's size: the face's smaller side less two pixels.
int GlyphSize(const RECT& face) { return (Width(face) < Height(face) ? Width(face) : Height(face)) - 2; }

// The glyph from the Marlett face, centred within the face's edges; false
// where the machine has no Marlett.
bool MarlettGlyph(HDC dc, const RECT& inside, int em, Glyph g, COLORREF color) {
    LOGFONTA lf{};
    lf.lfHeight = -em;
    lf.lfCharSet = SYMBOL_CHARSET;
    for (size_t i = 0; i < sizeof "Marlett"; ++i) lf.lfFaceName[i] = "Marlett"[i];
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    bool marlett = std::string(face) == "Marlett";
    if (marlett) {
        int mode = SetBkMode(dc, TRANSPARENT);
        COLORREF oldColor = SetTextColor(dc, color);
        char text = g;
        RECT r = inside;
        DrawTextA(dc, &text, 1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
        SetTextColor(dc, oldColor);
        SetBkMode(dc, mode);
    }
    SelectObject(dc, old);
    DeleteObject(font);
    return marlett;
}

// Without Marlett, the same shapes drawn as rectangles, at the size and
// place Marlett's glyphs take: for a 12-pixel face, a cross of 8 by 8 with
// strokes two pixels wide, a bar of 7 by 2 on the baseline, a box of 9 by 9
// with a top two pixels high, and for restore two smaller boxes.
void DrawnGlyph(HDC dc, const RECT& inside, int em, Glyph g, int color) {
    int x = inside.left + (Width(inside) - em) / 2, y = inside.top + (Height(inside) - em) / 2;
    switch (g) {
    case kClose: {
        // Two strokes two pixels wide, kept within the square.
        int size = em * 2 / 3, left = x + em / 6, top = y + em / 6;
        for (int i = 0; i < size; ++i) {
            int a = left + i, b = left + size - 2 - i;
            Fill(dc, RECT{a, top + i, a + 2 < left + size ? a + 2 : left + size, top + i + 1}, color);
            Fill(dc, RECT{b > left ? b : left, top + i, b + 2, top + i + 1}, color);
        }
        break;
    }
    case kMinimize: {
        int width = em * 7 / 12;
        Fill(dc, RECT{x + 1, y + em - 3, x + 1 + width, y + em - 1}, color);
        break;
    }
    case kMaximize:
    case kRestore: {
        auto box = [&](int left, int top, int size) {
            Fill(dc, RECT{left, top, left + size, top + 2}, color);
            Fill(dc, RECT{left, top + 2, left + 1, top + size}, color);
            Fill(dc, RECT{left + size - 1, top + 2, left + size, top + size}, color);
            Fill(dc, RECT{left, top + size - 1, left + size, top + size}, color);
        };
        int size = em * 3 / 4;
        if (g == kMaximize) {
            box(x + 1, y + 2, size);
        } else {
            int s = size * 2 / 3;
            box(x + 1 + size - s, y + 2, s);
            Fill(dc, RECT{x + 2, y + 2 + size - s + 2, x + s, y + 2 + size - 1}, COLOR_BTNFACE);
            box(x + 1, y + 2 + size - s, s);
        }
        break;
    }
    }
}

// One button's face: the raised edge, the face colour and the glyph.
void CaptionButton(HDC dc, RECT face, Glyph g, bool enabled, bool pushed) {
    RECT r = face;
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    if (pushed) OffsetRect(&r, 1, 1);
    int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    if (!MarlettGlyph(dc, r, GlyphSize(face), g, GetSysColor(color))) DrawnGlyph(dc, r, GlyphSize(face), g, color);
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
    bool sysMenu = (w->style & WS_SYSMENU) != 0;
    bool pair = sysMenu && !tool && (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    int cx = tool ? GetSystemMetrics(SM_CXSMSIZE) : GetSystemMetrics(SM_CXSIZE);
    // With a window menu the gradient starts a small icon's width in. It
    // reaches its end colour two pixels before the minimise button's cell
    // where the window has the pair, else one caption button's width
    // (SM_CXSIZE, for tool windows too) before the caption's end, with or
    // without a close button: so Wine draws it.
    int end = pair ? area.right - 3 * cx - 2 : area.right - GetSystemMetrics(SM_CXSIZE);
    CaptionBar(dc, bar, sysMenu ? bar.left + GetSystemMetrics(SM_CXSMICON) : bar.left, end, active);
    if (!sysMenu) {
        CaptionText(dc, w, RECT{bar.left + 2, bar.top, bar.right - 2, bar.bottom}, active);
        return;
    }
    // Each button takes a cell of the caption button size, as the hit test
    // has it; its face is two pixels narrower and four lower. The close
    // button's face keeps two pixels from the caption's end, the pair
    // beside it two pixels from the close button, and the pair's faces
    // touch.
    int cy = tool ? GetSystemMetrics(SM_CYSMSIZE) : GetSystemMetrics(SM_CYSIZE);
    int top = area.top + 2, bottom = area.top + cy - 2;
    int right = area.right;
    CaptionButton(dc, RECT{right - cx, top, right - 2, bottom}, kClose, !w->noCloseItem, false);
    right -= cx;
    if (pair) {
        bool zoomed = (w->style & WS_MAXIMIZE) != 0, iconic = (w->style & WS_MINIMIZE) != 0;
        CaptionButton(dc, RECT{right - cx, top, right - 2, bottom}, zoomed ? kRestore : kMaximize,
                      (w->style & WS_MAXIMIZEBOX) != 0, false);
        right -= cx;
        CaptionButton(dc, RECT{right - cx + 2, top, right, bottom}, iconic ? kRestore : kMinimize,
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
