// Run-length compressed bitmaps (BI_RLE8, BI_RLE4) and a file whose pixel
// offset is 0: LoadImageA expands the codes as the bitmap-compression
// documentation describes them, and refuses codes cut short.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/gdi/image_files.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Colour-table entry i of the files below: every index its own colour.
COLORREF IndexColor(int i) { return RGB(i, 255 - i, 0x55); }

// A .bmp file of `width` x `height` (bottom-up) at `bpp` with the given
// compression and pixel bytes; `offBits` 0 writes an offset of 0.
Bytes RleFile(int width, int height, int bpp, DWORD compression, const Bytes& pixels, bool zeroOffset = false) {
    int entries = 1 << bpp;
    size_t offBits = 14 + 40 + static_cast<size_t>(entries) * 4;
    Bytes file(offBits, 0);
    file[0] = 'B';
    file[1] = 'M';
    gditest::Put32(file, 2, static_cast<std::uint32_t>(offBits + pixels.size()));
    gditest::Put32(file, 10, zeroOffset ? 0 : static_cast<std::uint32_t>(offBits));
    gditest::Put32(file, 14, 40);
    gditest::Put32(file, 18, static_cast<std::uint32_t>(width));
    gditest::Put32(file, 22, static_cast<std::uint32_t>(height));
    gditest::Put16(file, 26, 1);
    gditest::Put16(file, 28, static_cast<unsigned>(bpp));
    gditest::Put32(file, 30, compression);
    gditest::Put32(file, 34, static_cast<std::uint32_t>(pixels.size()));
    for (int i = 0; i < entries; ++i) {
        COLORREF c = IndexColor(i);
        size_t at = 54 + static_cast<size_t>(i) * 4;
        file[at] = GetBValue(c);
        file[at + 1] = GetGValue(c);
        file[at + 2] = GetRValue(c);
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// The colour indexes of a loaded file, top row first, -1 for a colour no
// entry has; empty when the file is refused.
std::vector<std::vector<int>> LoadIndexes(const Bytes& file, int width, int height) {
    std::string path = gditest::WriteTemp(file, "rle.bmp");
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    std::remove(path.c_str());
    std::vector<std::vector<int>> rows;
    if (!bitmap) return rows;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y) {
        std::vector<int> row;
        for (int x = 0; x < width; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            int index = GetRValue(c);
            row.push_back(c == IndexColor(index) ? index : -1);
        }
        rows.push_back(row);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return rows;
}

TEST(GdiRle, EightBitCodesExpandAsDocumented) {
    // The documentation's example: runs, a literal, a delta, end of line
    // and end of bitmap.
    const Bytes codes = {0x03, 0x04, 0x05, 0x06, 0x00, 0x03, 0x45, 0x56, 0x67, 0x00, 0x02, 0x78,
                         0x00, 0x02, 0x05, 0x01, 0x02, 0x78, 0x00, 0x00, 0x09, 0x1E, 0x00, 0x01};
    auto rows = LoadIndexes(RleFile(20, 3, 8, BI_RLE8, codes), 20, 3);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<int> bottom = {4, 4, 4, 6, 6, 6, 6, 6, 0x45, 0x56, 0x67, 0x78, 0x78, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int> middle = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x78, 0x78};
    const std::vector<int> top = {0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0,
                                  0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
    EXPECT_EQ(rows[2], bottom);
    EXPECT_EQ(rows[1], middle);
    EXPECT_EQ(rows[0], top);
}

TEST(GdiRle, FourBitCodesAlternateTheirTwoIndexes) {
    // A run of 5 from 0x12, a literal of 3 (0x3, 0x4, 0x5), end of line, a
    // run of 4 from 0x67, end of bitmap.
    const Bytes codes = {0x05, 0x12, 0x00, 0x03, 0x34, 0x50, 0x00, 0x00, 0x04, 0x67, 0x00, 0x01};
    auto rows = LoadIndexes(RleFile(8, 2, 4, BI_RLE4, codes), 8, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<int>{1, 2, 1, 2, 1, 3, 4, 5}));
    EXPECT_EQ(rows[0], (std::vector<int>{6, 7, 6, 7, 0, 0, 0, 0}));
}

TEST(GdiRle, UnusualCodes) {
    struct Case {
        const char* name;
        Bytes codes;
        bool loads;
        std::vector<int> bottom;  // when it loads
    };
    // Codes cut short are refused, as other truncated pixel data is.
    const Case cases[] = {
        {"no end-of-bitmap mark", {0x02, 0x09}, false, {}},
        {"a literal cut short", {0x00, 0x04, 0x01, 0x02}, false, {}},
        {"a delta cut short", {0x00, 0x02, 0x01}, false, {}},
        {"a delta past the top", {0x01, 0x03, 0x00, 0x02, 0x00, 0x05, 0x01, 0x04, 0x00, 0x01}, true, {3, 0, 0, 0}},
        {"a run past the right edge", {0x06, 0x07, 0x00, 0x01}, true, {7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = LoadIndexes(RleFile(4, 2, 8, BI_RLE8, c.codes), 4, 2);
        WINE_DIFFERS_IF(!c.loads, "Wine loads a blank bitmap from codes that end early or without their end mark") {
            ASSERT_EQ(!rows.empty(), c.loads);
            if (c.loads) {
                EXPECT_EQ(rows[1], c.bottom);
            }
        };
    }
}

TEST(GdiRle, ZeroPixelOffsetMeansRightAfterTheColourTable) {
    const Bytes pixels = {1, 2, 3, 0, 4, 5, 6, 0};  // two rows of three 8-bit pixels
    auto rows = LoadIndexes(RleFile(3, 2, 8, BI_RGB, pixels, true), 3, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[0], (std::vector<int>{4, 5, 6}));
}

}  // namespace
