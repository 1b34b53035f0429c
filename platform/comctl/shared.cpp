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

// Text goes through the GDI's GetTextExtentPoint32A and TextOutA. They are
// looked up when this file is compiled, so the controls build on a GDI that
// has no text yet; labels then measure as empty and are not drawn.
namespace {

template <class Dc>
SIZE Extent(Dc dc, const char* text, int length) {
    SIZE size{0, 0};
    if constexpr (requires(SIZE* out) { GetTextExtentPoint32A(dc, text, length, out); })
        GetTextExtentPoint32A(dc, text, length, &size);
    return size;
}

template <class Dc>
void Output(Dc dc, int x, int y, const char* text, int length) {
    if constexpr (requires { TextOutA(dc, x, y, text, length); }) TextOutA(dc, x, y, text, length);
}

}  // namespace

SIZE TextExtent(HDC dc, const std::string& text) {
    SIZE size = Extent(dc, text.c_str(), static_cast<int>(text.size()));
    if (text.empty()) size.cy = TextLineHeight(dc);
    return size;
}

// The height of a line is the extent's height, the font's cell height.
int TextLineHeight(HDC dc) { return Extent(dc, "A", 1).cy; }

void DrawTextLine(HDC dc, int x, int y, const std::string& text) {
    Output(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace orvx::comctl
