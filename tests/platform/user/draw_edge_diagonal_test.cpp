// DrawEdge with BF_DIAGONAL, drawn into a memory bitmap and read back as a
// picture: a line at 45 degrees as long as the rectangle's shorter side,
// rising from the lower-left corner for the ends at the top right and lower
// left, falling from the top-left corner for the ends at the top left and
// lower right; an end at the top takes the light colours, one at the bottom
// the dark ones; the inner line lies one pixel towards the interior. The
// pictures are Wine's.
//   L 3DLIGHT  H 3DHILIGHT  S 3DSHADOW  D 3DDKSHADOW  . untouched
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kUntouched = RGB(1, 2, 3);

COLORREF ColorOf(char c) {
    switch (c) {
    case 'L':
        return GetSysColor(COLOR_3DLIGHT);
    case 'H':
        return GetSysColor(COLOR_3DHILIGHT);
    case 'S':
        return GetSysColor(COLOR_3DSHADOW);
    case 'D':
        return GetSysColor(COLOR_3DDKSHADOW);
    default:
        return kUntouched;
    }
}

struct DiagonalCase {
    const char* name;
    UINT edge, flags;
    const char* rows[6];  // the 8 x 6 rectangle
};

TEST(DrawEdgeDiagonal, DrawsTheLineOfEachEnd) {
    static const DiagonalCase cases[] = {
        {"raised, end top right",
         EDGE_RAISED,
         BF_DIAGONAL_ENDTOPRIGHT,
         {".....L..", "....LH..", "...LH...", "..LH....", ".LH.....", "LH......"}},
        {"raised, end lower left",
         EDGE_RAISED,
         BF_DIAGONAL_ENDBOTTOMLEFT,
         {"....SD..", "...SD...", "..SD....", ".SD.....", "SD......", "D......."}},
        {"raised, end top left",
         EDGE_RAISED,
         BF_DIAGONAL_ENDTOPLEFT,
         {"LH......", ".LH.....", "..LH....", "...LH...", "....LH..", ".....L.."}},
        {"raised, end lower right",
         EDGE_RAISED,
         BF_DIAGONAL_ENDBOTTOMRIGHT,
         {"D.......", "SD......", ".SD.....", "..SD....", "...SD...", "....SD.."}},
        {"sunken, end top right",
         EDGE_SUNKEN,
         BF_DIAGONAL_ENDTOPRIGHT,
         {".....S..", "....SD..", "...SD...", "..SD....", ".SD.....", "SD......"}},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 12;
    info.bmiHeader.biHeight = -10;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH untouched = CreateSolidBrush(kUntouched);
    for (const DiagonalCase& c : cases) {
        RECT all{0, 0, 12, 10};
        FillRect(dc, &all, untouched);
        RECT r{2, 2, 10, 8};
        EXPECT_TRUE(DrawEdge(dc, &r, c.edge, c.flags)) << c.name;
        std::string got, want;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                bool inside = x >= 2 && x < 10 && y >= 2 && y < 8;
                char expected = inside ? c.rows[y - 2][x - 2] : '.';
                COLORREF pixel = GetPixel(dc, x, y);
                want += expected;
                got += pixel == ColorOf(expected) ? expected : pixel == kUntouched ? '.' : '?';
            }
            want += '\n';
            got += '\n';
        }
        EXPECT_EQ(want, got) << c.name;
    }
    DeleteObject(untouched);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
