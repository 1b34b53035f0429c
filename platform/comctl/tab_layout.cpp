// The tab control's geometry and its classic painting: tabs as wide as
// their labels plus padding, side by side along the top; the selected one
// raised and joined to the pane below.
#include "comctl/tab.h"

#include <algorithm>

namespace orvx::comctl::tab {
namespace {

struct FontDc {
    explicit FontDc(State& s) : window(s.self), dc(GetDC(s.self)), old(s.font ? SelectObject(dc, s.font) : nullptr) {}
    ~FontDc() {
        if (old) SelectObject(dc, old);
        ReleaseDC(window, dc);
    }
    HWND window;
    HDC dc;
    HGDIOBJ old;
};

void DrawTab(HDC dc, RECT r, bool selected) {
    HorizontalLine(dc, r.left + 2, r.right - 2, r.top, COLOR_3DHILIGHT);
    SetPixel(dc, r.left + 1, r.top + 1, GetSysColor(COLOR_3DHILIGHT));
    VerticalLine(dc, r.left, r.top + 2, r.bottom + (selected ? 1 : 0), COLOR_3DHILIGHT);
    SetPixel(dc, r.right - 2, r.top + 1, GetSysColor(COLOR_3DDKSHADOW));
    VerticalLine(dc, r.right - 1, r.top + 2, r.bottom + (selected ? 1 : 0), COLOR_3DDKSHADOW);
    VerticalLine(dc, r.right - 2, r.top + 2, r.bottom + (selected ? 1 : 0), COLOR_3DSHADOW);
}

void DrawPane(HDC dc, RECT r) {
    HorizontalLine(dc, r.left, r.right - 1, r.top, COLOR_3DHILIGHT);
    VerticalLine(dc, r.left, r.top, r.bottom - 1, COLOR_3DHILIGHT);
    HorizontalLine(dc, r.left + 1, r.right - 2, r.top + 1, COLOR_3DLIGHT);
    VerticalLine(dc, r.left + 1, r.top + 1, r.bottom - 2, COLOR_3DLIGHT);
    HorizontalLine(dc, r.left, r.right, r.bottom - 1, COLOR_3DDKSHADOW);
    VerticalLine(dc, r.right - 1, r.top, r.bottom, COLOR_3DDKSHADOW);
    HorizontalLine(dc, r.left + 1, r.right - 1, r.bottom - 2, COLOR_3DSHADOW);
    VerticalLine(dc, r.right - 2, r.top + 1, r.bottom - 1, COLOR_3DSHADOW);
}

}  // namespace

Layout ComputeLayout(State& s) {
    Layout layout;
    FontDc font(s);
    int itemHeight = s.fixed.cy > 0 ? s.fixed.cy : TextLineHeight(font.dc) + 2 * s.padding.cy + 1;
    layout.rowBottom = kRowTop + itemHeight;
    bool fixedWidth = (GetWindowLongA(s.self, GWL_STYLE) & TCS_FIXEDWIDTH) && s.fixed.cx > 0;
    int x = kRowLeft;
    for (const Item& item : s.items) {
        int width = fixedWidth ? s.fixed.cx : TextExtent(font.dc, item.text).cx + 2 * s.padding.cx;
        if (s.minWidth > 0 && !fixedWidth) width = std::max(width, s.minWidth);
        layout.items.push_back(RECT{x, kRowTop, x + width, layout.rowBottom});
        x += width;
    }
    return layout;
}

int HitTest(State& s, POINT p) {
    Layout layout = ComputeLayout(s);
    for (size_t i = 0; i < layout.items.size(); ++i)
        if (PtInRect(&layout.items[i], p)) return static_cast<int>(i);
    return -1;
}

void Paint(State& s, HDC given) {
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(s.self, &ps);
    if (!dc) return;
    Layout layout = ComputeLayout(s);
    RECT client;
    GetClientRect(s.self, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    DrawPane(dc, RECT{client.left, layout.rowBottom, client.right, client.bottom});

    HGDIOBJ old = s.font ? SelectObject(dc, s.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(s.self) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // The selected tab last, over its neighbours and over the pane's top edge.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < layout.items.size(); ++i) {
            bool selected = static_cast<int>(i) == s.selected;
            if (selected != (pass == 1)) continue;
            RECT r = layout.items[i];
            if (selected) {
                r.left -= kRaise;
                r.right += kRaise;
                r.top -= kRaise;
                RECT join{r.left + 1, layout.rowBottom, r.right - 2, layout.rowBottom + 2};
                FillRect(dc, &join, GetSysColorBrush(COLOR_3DFACE));
            }
            DrawTab(dc, r, selected);
            SIZE text = TextExtent(dc, s.items[i].text);
            int x = r.left + ((r.right - r.left) - text.cx) / 2;
            int y = layout.items[i].top + ((layout.items[i].bottom - layout.items[i].top) - text.cy) / 2 -
                    (selected ? 1 : 0);
            DrawTextLine(dc, x, y, s.items[i].text);
            if (selected && GetFocus() == s.self) {
                RECT focus{r.left + 3, r.top + 3, r.right - 3, layout.rowBottom - 1};
                DrawFocusRect(dc, &focus);
            }
        }
    }
    if (old) SelectObject(dc, old);
    if (!given) EndPaint(s.self, &ps);
}

}  // namespace orvx::comctl::tab
