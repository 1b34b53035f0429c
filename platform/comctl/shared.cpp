// What the controls share: WM_NOTIFY to the parent, text in the DC's font,
// the one-pixel lines their 3-D edges are drawn with, the focus rectangle.
#include "comctl/controls.h"

namespace orvx::comctl {

LRESULT Notify(HWND to, HWND from, UINT_PTR id, UINT code, NMHDR* header) {
    header->hwndFrom = from;
    header->idFrom = id;
    header->code = code;
    if (!to) return 0;
    return SendMessageA(to, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(header));
}

void HorizontalLine(HDC dc, int x1, int x2, int y, int colour) {
    if (x2 <= x1) return;
    RECT r{x1, y, x2, y + 1};
    FillRect(dc, &r, GetSysColorBrush(colour));
}

void VerticalLine(HDC dc, int x, int y1, int y2, int colour) {
    if (y2 <= y1) return;
    RECT r{x, y1, x + 1, y2};
    FillRect(dc, &r, GetSysColorBrush(colour));
}

void FocusRect(HDC dc, const RECT& r) {
    // An 8 x 8 checkerboard; its 1 bits take the background colour, white,
    // and invert the pixels under them.
    static const WORD checker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, checker);
    HBRUSH brush = CreatePatternBrush(pattern);
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    int width = r.right - r.left, height = r.bottom - r.top;
    if (width > 0 && height > 0) {
        PatBlt(dc, r.left, r.top, width, 1, PATINVERT);
        if (height > 1) PatBlt(dc, r.left, r.bottom - 1, width, 1, PATINVERT);
        if (height > 2) {
            PatBlt(dc, r.left, r.top + 1, 1, height - 2, PATINVERT);
            if (width > 1) PatBlt(dc, r.right - 1, r.top + 1, 1, height - 2, PATINVERT);
        }
    }
    SelectObject(dc, oldBrush);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    DeleteObject(brush);
    DeleteObject(pattern);
}

SIZE TextExtent(HDC dc, const std::string& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (text.empty()) size.cy = TextLineHeight(dc);
    return size;
}

int TextLineHeight(HDC dc) {
    TEXTMETRICA tm{};
    return GetTextMetricsA(dc, &tm) ? tm.tmHeight : 0;
}

void DrawTextLine(HDC dc, int x, int y, const std::string& text) {
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace orvx::comctl
