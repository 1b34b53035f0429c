// Raster operations and block transfers: every ternary operation, the
// monochrome/colour conversions, FillRect and FrameRect edges, hatches,
// pattern brushes, StretchBlt, GetPixel/SetPixel limits.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using gditest::DibCanvas;
using gditest::MonoCanvas;

// With pattern 0xF0, source 0xCC and destination 0xAA in every channel, the
// result of a ternary operation is its own index: the operation's truth table.
TEST(GdiRaster, EveryTernaryOperationFollowsItsTruthTable) {
    DibCanvas src(1, 1, RGB(0xCC, 0xCC, 0xCC));
    DibCanvas dst(256, 1, RGB(0xAA, 0xAA, 0xAA));
    HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    HGDIOBJ old = SelectObject(dst.dc, brush);
    for (int op = 0; op < 256; ++op) {
        DWORD rop = static_cast<DWORD>(op) << 16;
        ASSERT_TRUE(BitBlt(dst.dc, op, 0, 1, 1, src.dc, 0, 0, rop)) << op;
    }
    for (int op = 0; op < 256; ++op) EXPECT_EQ(dst.At(op, 0), RGB(op, op, op)) << "ROP index " << op;
    SelectObject(dst.dc, old);
    DeleteObject(brush);
}

struct NamedRop {
    const char* name;
    DWORD rop;
    BYTE expected;  // for P = 0xF0, S = 0xCC, D = 0xAA
};

TEST(GdiRaster, NamedOperationsHaveTheirDocumentedCodes) {
    const NamedRop cases[] = {
        {"SRCCOPY", SRCCOPY, 0xCC},         {"SRCPAINT", SRCPAINT, 0xEE},   {"SRCAND", SRCAND, 0x88},
        {"SRCINVERT", SRCINVERT, 0x66},     {"SRCERASE", SRCERASE, 0x44},   {"NOTSRCCOPY", NOTSRCCOPY, 0x33},
        {"NOTSRCERASE", NOTSRCERASE, 0x11}, {"MERGECOPY", MERGECOPY, 0xC0}, {"MERGEPAINT", MERGEPAINT, 0xBB},
        {"PATCOPY", PATCOPY, 0xF0},         {"PATPAINT", PATPAINT, 0xFB},   {"PATINVERT", PATINVERT, 0x5A},
        {"DSTINVERT", DSTINVERT, 0x55},     {"BLACKNESS", BLACKNESS, 0x00}, {"WHITENESS", WHITENESS, 0xFF},
    };
    DibCanvas src(1, 1, RGB(0xCC, 0xCC, 0xCC));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas dst(1, 1, RGB(0xAA, 0xAA, 0xAA));
        HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
        HGDIOBJ old = SelectObject(dst.dc, brush);
        EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop));
        EXPECT_EQ(dst.At(0, 0), RGB(c.expected, c.expected, c.expected));
        SelectObject(dst.dc, old);
        DeleteObject(brush);
    }
}

TEST(GdiRaster, PatBltRefusesOperationsThatNeedASource) {
    DibCanvas dst(2, 2, RGB(1, 2, 3));
    EXPECT_FALSE(PatBlt(dst.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), RGB(1, 2, 3));
    EXPECT_TRUE(PatBlt(dst.dc, 0, 0, 2, 2, DSTINVERT));
    EXPECT_EQ(dst.At(1, 1), RGB(254, 253, 252));
}

TEST(GdiRaster, MonochromeSourceTakesTheDestinationsColours) {
    const BYTE bits[] = {0x80, 0x00};  // pixel 0 is 1, pixel 1 is 0
    MonoCanvas mono(2, 1, bits);
    DibCanvas dst(2, 1);
    SetTextColor(dst.dc, RGB(10, 20, 30));
    SetBkColor(dst.dc, RGB(200, 100, 50));
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), RGB(200, 100, 50));  // 1 gives the background colour
    EXPECT_EQ(dst.At(1, 0), RGB(10, 20, 30));    // 0 gives the text colour
}

TEST(GdiRaster, ColourSourceBecomesMonochromeByItsBackgroundColour) {
    DibCanvas src(3, 1);
    src.bits[0] = DibCanvas::Rgb(RGB(255, 0, 255));
    src.bits[1] = DibCanvas::Rgb(RGB(255, 255, 255));
    src.bits[2] = DibCanvas::Rgb(RGB(254, 0, 255));
    SetBkColor(src.dc, RGB(255, 0, 255));
    MonoCanvas mono(3, 1);
    ASSERT_TRUE(BitBlt(mono.dc, 0, 0, 3, 1, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(mono.dc, 0, 0), RGB(255, 255, 255));  // the background colour gives 1
    EXPECT_EQ(GetPixel(mono.dc, 1, 0), RGB(0, 0, 0));        // even white gives 0
    EXPECT_EQ(GetPixel(mono.dc, 2, 0), RGB(0, 0, 0));
}

TEST(GdiRaster, TransparentDrawWithMaskKeepsTheImagesBlackPixels) {
    // The classic mask-and-image draw: mask 1 = transparent.
    const BYTE maskBits[] = {0x40, 0x00};  // only pixel 1 is transparent
    MonoCanvas mask(3, 1, maskBits);
    DibCanvas image(3, 1);
    image.bits[0] = 0;         // black, opaque
    image.bits[1] = 0;         // black under the transparent mask bit
    image.bits[2] = 0x123456;  // a colour, opaque
    DibCanvas dst(3, 1, RGB(0, 255, 0));
    SetTextColor(dst.dc, RGB(0, 0, 0));
    SetBkColor(dst.dc, RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 3, 1, mask.dc, 0, 0, SRCAND));
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 3, 1, image.dc, 0, 0, SRCPAINT));
    EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(dst.At(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(dst.At(2, 0), RGB(0x12, 0x34, 0x56));
}

TEST(GdiRaster, FillRectExcludesTheRightAndBottomEdges) {
    DibCanvas c(6, 5);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{1, 1, 4, 3};
    EXPECT_TRUE(FillRect(c.dc, &r, red));
    const COLORREF ink = RGB(255, 0, 0);
    EXPECT_EQ(c.Row(0, ink), "......");
    EXPECT_EQ(c.Row(1, ink), ".###..");
    EXPECT_EQ(c.Row(2, ink), ".###..");
    EXPECT_EQ(c.Row(3, ink), "......");
    // Swapped edges fill as PatBlt does with negative sizes: from the
    // first corner back, the second corner's row and column excluded.
    RECT inverted{4, 3, 1, 1};
    c.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(FillRect(c.dc, &inverted, red));
    EXPECT_EQ(c.Row(1, ink), "......");
    EXPECT_EQ(c.Row(2, ink), "..###.");
    EXPECT_EQ(c.Row(3, ink), "..###.");
    EXPECT_EQ(c.Row(4, ink), "......");
    DeleteObject(red);
}

TEST(GdiRaster, FillRectFailsWithoutABrush) {
    DibCanvas c(2, 2);
    RECT r{0, 0, 2, 2};
    WINE_DIFFERS("Wine's FillRect reports success for a handle that is no brush") {
        EXPECT_FALSE(FillRect(c.dc, &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(0x12345))));
    };
}

TEST(GdiRaster, FrameRectDrawsTheInsideBorder) {
    DibCanvas c(6, 5);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT r{1, 0, 5, 4};
    EXPECT_TRUE(FrameRect(c.dc, &r, blue));
    const COLORREF ink = RGB(0, 0, 255);
    EXPECT_EQ(c.Row(0, ink), ".####.");
    EXPECT_EQ(c.Row(1, ink), ".#..#.");
    EXPECT_EQ(c.Row(2, ink), ".#..#.");
    EXPECT_EQ(c.Row(3, ink), ".####.");
    EXPECT_EQ(c.Row(4, ink), "......");
    DeleteObject(blue);
}

TEST(GdiRaster, SystemColourIndexesServeAsBrushes) {
    DibCanvas c(2, 2, RGB(1, 1, 1));
    RECT r{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(c.dc, &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1))));
    EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_WINDOW));
}

struct HatchCase {
    int style;
    const char* rows[8];
};

TEST(GdiRaster, HatchBrushesDrawTheirPatterns) {
    const HatchCase cases[] = {
        {HS_HORIZONTAL,
         {"........", "........", "........", "########", "........", "........", "........", "........"}},
        {HS_VERTICAL, {"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}},
        {HS_FDIAGONAL,
         {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}},
        {HS_BDIAGONAL,
         {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}},
        {HS_CROSS, {"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."}},
        {HS_DIAGCROSS,
         {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        DibCanvas canvas(8, 8);
        SetBkColor(canvas.dc, RGB(0, 0, 255));
        HBRUSH hatch = CreateHatchBrush(c.style, RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(canvas.dc, hatch);
        EXPECT_TRUE(PatBlt(canvas.dc, 0, 0, 8, 8, PATCOPY));
        for (int y = 0; y < 8; ++y) EXPECT_EQ(canvas.Row(y, RGB(255, 0, 0)), c.rows[y]) << "row " << y;
        EXPECT_EQ(canvas.At(0, 3) == RGB(255, 0, 0) || canvas.At(0, 3) == RGB(0, 0, 255), true);
        SelectObject(canvas.dc, old);
        DeleteObject(hatch);
    }
}

TEST(GdiRaster, TransparentModeLeavesTheHatchBackground) {
    DibCanvas canvas(8, 8, RGB(0, 255, 0));
    SetBkMode(canvas.dc, TRANSPARENT);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(255, 0, 0));
    RECT r{0, 0, 8, 8};
    FillRect(canvas.dc, &r, hatch);
    EXPECT_EQ(canvas.At(4, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 0));
    DeleteObject(hatch);
}

TEST(GdiRaster, MonochromePatternBrushUsesTextAndBackgroundColours) {
    const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(pattern);
    ASSERT_NE(brush, nullptr);
    LOGBRUSH log;
    GetObjectA(brush, sizeof log, &log);
    EXPECT_EQ(log.lbStyle, static_cast<UINT>(BS_PATTERN));
    EXPECT_EQ(log.lbHatch, reinterpret_cast<ULONG_PTR>(pattern));
    DeleteObject(pattern);  // the brush keeps its own copy

    DibCanvas canvas(8, 2);
    SetTextColor(canvas.dc, RGB(1, 1, 1));
    SetBkColor(canvas.dc, RGB(2, 2, 2));
    HGDIOBJ old = SelectObject(canvas.dc, brush);
    EXPECT_TRUE(PatBlt(canvas.dc, 0, 0, 8, 2, PATCOPY));
    EXPECT_EQ(canvas.At(0, 0), RGB(2, 2, 2));  // 1 bit
    EXPECT_EQ(canvas.At(1, 0), RGB(1, 1, 1));  // 0 bit
    EXPECT_EQ(canvas.At(0, 1), RGB(1, 1, 1));
    // The brush origin shifts the pattern.
    SetBrushOrgEx(canvas.dc, 1, 0, nullptr);
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(canvas.dc, brush);
    PatBlt(canvas.dc, 0, 0, 8, 2, PATCOPY);
    EXPECT_EQ(canvas.At(0, 0), RGB(1, 1, 1));
    EXPECT_EQ(canvas.At(1, 0), RGB(2, 2, 2));
    SelectObject(canvas.dc, old);
    DeleteObject(brush);
}

TEST(GdiRaster, StretchBltScalesAndMirrors) {
    DibCanvas src(2, 1);
    src.bits[0] = 0xFF0000;
    src.bits[1] = 0x0000FF;
    DibCanvas dst(4, 2);
    SetStretchBltMode(dst.dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY));
    const COLORREF red = RGB(255, 0, 0);
    EXPECT_EQ(dst.Row(0, red), "##..");
    EXPECT_EQ(dst.Row(1, red), "##..");
    EXPECT_EQ(dst.At(3, 1), RGB(0, 0, 255));
    // A negative destination width mirrors the picture.
    ASSERT_TRUE(StretchBlt(dst.dc, 3, 0, -4, 1, src.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(dst.Row(0, red), "..##");
}

// COLORONCOLOR keeps one source pixel per destination pixel: enlarging
// repeats them and shrinking drops them evenly (a shrunk column keeps the
// last pixel it covers, a shrunk row the nearest). Each axis walks the
// destination and the source from their starts in the directions their
// signs give. `picks` lists, left to right, the source columns that land
// in the destination (-1: the pixel is left alone).
TEST(GdiRaster, StretchBltPicksTheDocumentedSourcePixels) {
    struct Case {
        int sx, sw, dx, dw;
        std::vector<int> picks;  // destination columns 0.. (of the 24 shown)
    };
    const int kUntouched = -1;
    const Case cases[] = {
        {0, 16, 0, 5, {2, 5, 9, 12, 15}},
        {0, 16, 0, 7, {1, 4, 6, 8, 10, 13, 15}},
        {0, 16, 0, 10, {1, 2, 4, 5, 7, 9, 10, 12, 13, 15}},
        {0, 5, 0, 16, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
        {0, 3, 0, 7, {0, 0, 1, 1, 1, 2, 2}},
        // A mirrored destination: the same picks from the right.
        {0, 16, 4, -5, {15, 12, 9, 5, 2}},
        {0, 3, 6, -7, {2, 2, 1, 1, 1, 0, 0}},
        // A mirrored source walks backwards from its start.
        {15, -16, 0, 5, {13, 10, 6, 3, 0}},
        {6, -3, 0, 7, {6, 6, 5, 5, 5, 4, 4}},
        {15, -16, 4, -5, {0, 3, 6, 10, 13}},
        // Source columns outside the bitmap draw nothing.
        {-2, 4, 0, 8, {kUntouched, kUntouched, kUntouched, kUntouched, 0, 0, 1, 1}},
    };
    DibCanvas src(16, 1);
    for (int x = 0; x < 16; ++x) src.bits[x] = static_cast<std::uint32_t>(0x100000 * x + 0x10);
    for (const Case& c : cases) {
        DibCanvas dst(24, 1, RGB(1, 2, 3));
        SetStretchBltMode(dst.dc, COLORONCOLOR);
        ASSERT_TRUE(StretchBlt(dst.dc, c.dx, 0, c.dw, 1, src.dc, c.sx, 0, c.sw, 1, SRCCOPY));
        std::vector<int> got;
        for (size_t x = 0; x < c.picks.size(); ++x) {
            std::uint32_t v = dst.bits[x];
            got.push_back(v == DibCanvas::Rgb(RGB(1, 2, 3)) ? kUntouched : static_cast<int>(v >> 20));
        }
        EXPECT_EQ(got, c.picks) << "source " << c.sx << "+" << c.sw << " onto " << c.dx << "+" << c.dw;
    }
    // Rows follow the same rule as columns.
    DibCanvas column(1, 16);
    for (int y = 0; y < 16; ++y) column.bits[y] = static_cast<std::uint32_t>(0x100000 * y);
    DibCanvas dst(1, 5);
    SetStretchBltMode(dst.dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 1, 5, column.dc, 0, 0, 1, 16, SRCCOPY));
    std::vector<int> rows;
    for (int y = 0; y < 5; ++y) rows.push_back(static_cast<int>(dst.bits[y] >> 20));
    EXPECT_EQ(rows, (std::vector<int>{0, 3, 6, 10, 13}));
}

TEST(GdiRaster, BitBltWithinOneBitmapHandlesOverlap) {
    DibCanvas c(1, 4);
    for (int y = 0; y < 4; ++y) c.bits[y] = static_cast<std::uint32_t>(y + 1);
    ASSERT_TRUE(BitBlt(c.dc, 0, 1, 1, 3, c.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(c.bits[1], 1u);
    EXPECT_EQ(c.bits[2], 2u);
    EXPECT_EQ(c.bits[3], 3u);
}

TEST(GdiRaster, PixelsOutsideTheBitmapAreInvalid) {
    DibCanvas c(3, 2, RGB(7, 8, 9));
    EXPECT_EQ(GetPixel(c.dc, 2, 1), RGB(7, 8, 9));
    for (POINT p : {POINT{3, 0}, POINT{0, 2}, POINT{-1, 0}, POINT{0, -1}})
        EXPECT_EQ(GetPixel(c.dc, p.x, p.y), CLR_INVALID) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(c.At(1, 1), RGB(1, 2, 3));
}

TEST(GdiRaster, SetPixelOutsideTheBitmapFails) {
    DibCanvas c(3, 2, RGB(7, 8, 9));
    WINE_DIFFERS("Wine's SetPixel reports the colour for a clipped pixel; Windows documents -1") {
        for (POINT p : {POINT{3, 0}, POINT{0, 2}, POINT{-1, 0}, POINT{0, -1}})
            EXPECT_EQ(SetPixel(c.dc, p.x, p.y, RGB(1, 2, 3)), CLR_INVALID) << p.x << "," << p.y;
    };
}

TEST(GdiRaster, MonochromeBitmapsTakeTheNearerOfBlackAndWhite) {
    MonoCanvas m(1, 1);
    struct {
        COLORREF in, out;
    } cases[] = {{RGB(128, 128, 128), RGB(255, 255, 255)},
                 {RGB(127, 127, 127), RGB(0, 0, 0)},
                 {RGB(255, 255, 0), RGB(255, 255, 255)},
                 {RGB(0, 255, 0), RGB(0, 0, 0)},
                 {RGB(255, 0, 0), RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetPixel(m.dc, 0, 0, c.in), c.out) << std::hex << c.in;
        EXPECT_EQ(GetPixel(m.dc, 0, 0), c.out) << std::hex << c.in;
    }
}

// Operations that read neither the destination nor a source fill whole
// rows at once; every direct-colour depth must get the colour a single
// pixel of the same brush colour gets, inside the rectangle only. (Palette
// depths are left out: there Windows combines palette indexes, not colours.)
TEST(GdiRaster, ConstantFillsWriteEveryDepthLikeSinglePixels) {
    struct Case {
        DWORD rop;
        COLORREF brush;
        COLORREF expected;  // before the depth's own rounding
    };
    const Case rops[] = {{PATCOPY, RGB(200, 30, 90), RGB(200, 30, 90)},
                         {0x000F0001 /* Pn */, RGB(200, 30, 90), RGB(55, 225, 165)},
                         {BLACKNESS, RGB(200, 30, 90), RGB(0, 0, 0)},
                         {WHITENESS, RGB(200, 30, 90), RGB(255, 255, 255)}};
    const int depths[] = {16, 24, 32};
    const int spans[][2] = {{0, 1}, {3, 15}, {0, 16}, {5, 17}, {2, 38}};
    for (int bpp : depths) {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biWidth = 48;
        info.header.biHeight = 2;
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(bpp);
        int entries = bpp <= 8 ? 1 << bpp : 0;
        for (int i = 0; i < entries; ++i) {
            BYTE v = static_cast<BYTE>(i * 255 / (entries - 1));
            info.colors[i] = RGBQUAD{v, static_cast<BYTE>(255 - v), static_cast<BYTE>(i * 37), 0};
        }
        HDC dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr) << bpp;
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        for (const Case& c : rops) {
            HBRUSH brush = CreateSolidBrush(c.brush);
            HGDIOBJ oldBrush = SelectObject(dc, brush);
            SetPixel(dc, 0, 1, c.expected);
            COLORREF want = GetPixel(dc, 0, 1);
            for (const auto& span : spans) {
                PatBlt(dc, 0, 0, 48, 1, BLACKNESS);
                COLORREF around = GetPixel(dc, 47, 0);
                ASSERT_TRUE(PatBlt(dc, span[0], 0, span[1], 1, c.rop));
                for (int x = 0; x < 48; ++x) {
                    bool inside = x >= span[0] && x < span[0] + span[1];
                    EXPECT_EQ(GetPixel(dc, x, 0), inside ? want : around)
                        << bpp << " bpp, rop " << std::hex << c.rop << std::dec << ", span " << span[0] << "+"
                        << span[1] << ", x " << x;
                }
            }
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
        }
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

// A fill across whole rows of a bitmap whose rows lie back to back covers
// those rows in one go: it must land on the right rows whichever way up the
// bitmap is stored, and rows padded to a DWORD boundary must keep their
// padding out of the count.
TEST(GdiRaster, WholeRowFillsCoverOnlyTheirRows) {
    struct Case {
        int bpp, width, height;  // height < 0: top-down
    };
    const Case cases[] = {{32, 16, 6}, {32, 16, -6}, {8, 16, 6}, {8, 16, -6}, {8, 6, 6}, {8, 6, -6}, {32, 1, 6}};
    for (const Case& c : cases) {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biWidth = c.width;
        info.header.biHeight = c.height;
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(c.bpp);
        info.header.biClrUsed = c.bpp == 8 ? 2 : 0;
        info.colors[1] = RGBQUAD{255, 255, 255, 0};
        HDC dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        const int rows = c.height < 0 ? -c.height : c.height;
        // Solid brushes, not BLACKNESS/WHITENESS: on a palette DIB those
        // write index 0 and all-ones, and the table here has two entries.
        RECT all{0, 0, c.width, rows}, band{0, 2, c.width, 5};
        ASSERT_TRUE(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        ASSERT_TRUE(FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < c.width; ++x) {
                COLORREF want = y >= 2 && y < 5 ? RGB(255, 255, 255) : RGB(0, 0, 0);
                EXPECT_EQ(GetPixel(dc, x, y), want)
                    << c.bpp << " bpp, " << c.width << "x" << c.height << ", at " << x << "," << y;
            }
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

}  // namespace

namespace {

// PALETTEINDEX values name entries of the default palette (the twenty
// static colours) on a DC without a palette of its own; other high bytes
// leave the RGB value as it is. Brushes, pens, SetPixel and text all agree,
// and the objects keep the value they were given.
TEST(GdiRaster, ColourReferencesWithAHighByte) {
    struct Case {
        COLORREF given;
        COLORREF drawn;
    };
    const Case cases[] = {
        {PALETTEINDEX(0), RGB(0, 0, 0)},
        {PALETTEINDEX(1), RGB(128, 0, 0)},
        {PALETTEINDEX(7), RGB(192, 192, 192)},
        {PALETTEINDEX(19), RGB(255, 255, 255)},
        {PALETTEINDEX(20), RGB(0, 0, 0)},
        {PALETTEINDEX(300), RGB(0, 0, 0)},
        {PALETTERGB(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0x56)},
        {0x10563412, RGB(0x12, 0x34, 0x56)},
        {0x80563412, RGB(0x12, 0x34, 0x56)},
    };
    DibCanvas canvas(4, 1);
    for (const Case& c : cases) {
        canvas.Fill(RGB(1, 2, 3));
        HBRUSH brush = CreateSolidBrush(c.given);
        RECT cell{0, 0, 1, 1};
        EXPECT_TRUE(FillRect(canvas.dc, &cell, brush));
        LOGBRUSH log{};
        GetObjectA(brush, sizeof log, &log);
        EXPECT_EQ(log.lbColor, c.given);
        SetPixel(canvas.dc, 1, 0, c.given);
        HPEN pen = CreatePen(PS_SOLID, 1, c.given);
        HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
        MoveToEx(canvas.dc, 2, 0, nullptr);
        LineTo(canvas.dc, 3, 0);
        SetBkColor(canvas.dc, c.given);
        EXPECT_EQ(GetBkColor(canvas.dc), c.given);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(x, 0), c.drawn) << std::hex << c.given << " at " << x;
        SelectObject(canvas.dc, oldPen);
        DeleteObject(pen);
        DeleteObject(brush);
        SetBkColor(canvas.dc, RGB(255, 255, 255));
    }
}

}  // namespace

namespace {

// A palette DIB section of one row whose table gives each index its own colour.
struct PaletteRow {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint8_t* bits = nullptr;
    PaletteRow(int bpp, const std::vector<RGBQUAD>& colors, int width) {
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biWidth = width;
        info.header.biHeight = -1;
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(bpp);
        info.header.biClrUsed = static_cast<DWORD>(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) info.colors[i] = colors[i];
        dc = CreateCompatibleDC(nullptr);
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint8_t*>(p);
        previous = SelectObject(dc, bitmap);
    }
    ~PaletteRow() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

std::vector<RGBQUAD> Ramp(int count) {
    std::vector<RGBQUAD> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(RGBQUAD{static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0});
    return colors;
}

// Raster operations on palette DIBs combine the table indexes, not the colours.
TEST(GdiRaster, PaletteDibsCombineTheirIndexes) {
    PaletteRow dst(8, Ramp(16), 4), src(8, Ramp(16), 4);
    const std::uint8_t before[4] = {1, 2, 6, 9}, with[4] = {3, 3, 5, 12};
    std::memcpy(dst.bits, before, 4);
    std::memcpy(src.bits, with, 4);
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, SRCINVERT));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.bits[i], before[i] ^ with[i]) << i;
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, nullptr, 0, 0, DSTINVERT));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.bits[i], static_cast<std::uint8_t>(~(before[i] ^ with[i]))) << i;
    ASSERT_TRUE(PatBlt(dst.dc, 0, 0, 4, 1, WHITENESS));
    EXPECT_EQ(dst.bits[0], 0xFF);
    ASSERT_TRUE(PatBlt(dst.dc, 0, 0, 4, 1, BLACKNESS));
    EXPECT_EQ(dst.bits[0], 0);
    // A brush takes the index of its colour's entry, and XORs it.
    HBRUSH brush = CreateSolidBrush(RGB(6 * 3, 255 - 6, 6 * 7));
    HGDIOBJ old = SelectObject(dst.dc, brush);
    std::memcpy(dst.bits, before, 4);
    ASSERT_TRUE(PatBlt(dst.dc, 0, 0, 4, 1, PATINVERT));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.bits[i], before[i] ^ 6) << i;
    SelectObject(dst.dc, old);
    DeleteObject(brush);
}

// On a two-colour DIB a brush colour that no entry has becomes the entry
// nearest white if it is white, else the entry nearest black.
TEST(GdiRaster, TwoColourDibsTakeBrushColoursAsMonochromeBitmapsDo) {
    struct Case {
        RGBQUAD colors[2];
        COLORREF brush;
        int index;
    };
    const Case cases[] = {
        {{{0, 255, 0, 0}, {255, 0, 37, 0}}, RGB(255, 255, 255), 1},
        {{{0, 255, 0, 0}, {255, 0, 37, 0}}, RGB(128, 128, 128), 0},
        {{{0, 255, 0, 0}, {255, 0, 37, 0}}, RGB(37, 0, 255), 1},
        {{{0, 0, 0, 0}, {255, 255, 255, 0}}, RGB(128, 128, 128), 0},
        {{{255, 255, 255, 0}, {0, 0, 0, 0}}, RGB(200, 200, 200), 1},
        {{{200, 100, 50, 0}, {10, 20, 30, 0}}, RGB(255, 255, 255), 0},
        {{{200, 100, 50, 0}, {10, 20, 30, 0}}, RGB(50, 100, 200), 0},
        {{{200, 100, 50, 0}, {10, 20, 30, 0}}, RGB(0, 255, 0), 1},
    };
    for (const Case& c : cases) {
        PaletteRow row(1, {c.colors[0], c.colors[1]}, 8);
        HBRUSH brush = CreateSolidBrush(c.brush);
        HGDIOBJ old = SelectObject(row.dc, brush);
        row.bits[0] = 0x55;
        ASSERT_TRUE(PatBlt(row.dc, 0, 0, 8, 1, PATCOPY));
        EXPECT_EQ(row.bits[0], c.index ? 0xFF : 0x00) << std::hex << c.brush;
        SelectObject(row.dc, old);
        DeleteObject(brush);
    }
}

}  // namespace

namespace {

// HALFTONE mixes, along each axis, the two source pixels around the point
// each destination pixel takes (step x source size / destination size),
// holding the last pixel at the far edge.
TEST(GdiRaster, HalftoneStretchMixesNeighbouringPixels) {
    DibCanvas src(4, 2);
    const std::uint32_t pixels[8] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF, 0x000000, 0x808080, 0x102030, 0xF0E0D0};
    for (int i = 0; i < 8; ++i) src.bits[i] = pixels[i];
    struct Case {
        int w, h;
        std::vector<std::uint32_t> rows;
    };
    const Case cases[] = {
        {4, 2, {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF, 0x000000, 0x808080, 0x102030, 0xF0E0D0}},
        {2, 1, {0xFF0000, 0x00FF00}},
        {3, 2, {0xFF0000, 0x0055AA, 0xAAFFAA, 0x000000, 0x5B6065, 0xA5A09B}},
        {8,
         2,
         {0xFF0000, 0x800080, 0x0000FF, 0x008080, 0x00FF00, 0x80FF80, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x404040, 0x808080,
          0x485058, 0x102030, 0x808080, 0xF0E0D0, 0xF0E0D0}},
        {8, 4, {0xFF0000, 0x800080, 0x0000FF, 0x008080, 0x00FF00, 0x80FF80, 0xFFFFFF, 0xFFFFFF,
                0x800000, 0x602060, 0x4040C0, 0x24686C, 0x089018, 0x80C080, 0xF8F0E8, 0xF8F0E8,
                0x000000, 0x404040, 0x808080, 0x485058, 0x102030, 0x808080, 0xF0E0D0, 0xF0E0D0,
                0x000000, 0x404040, 0x808080, 0x485058, 0x102030, 0x808080, 0xF0E0D0, 0xF0E0D0}},
    };
    for (const Case& c : cases) {
        DibCanvas dst(c.w, c.h, RGB(1, 2, 3));
        SetStretchBltMode(dst.dc, HALFTONE);
        ASSERT_EQ(GetStretchBltMode(dst.dc), HALFTONE);
        ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, c.w, c.h, src.dc, 0, 0, 4, 2, SRCCOPY));
        std::vector<std::uint32_t> got(dst.bits, dst.bits + c.w * c.h);
        for (auto& v : got) v &= 0xFFFFFF;
        EXPECT_EQ(got, c.rows) << c.w << " x " << c.h;
    }
}

}  // namespace
