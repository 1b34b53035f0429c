// What the controls share: WM_NOTIFY to the parent, text in the DC's font,
// and the one-pixel lines their 3-D edges are drawn with.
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
