// Bitmaps: depths and row sizes, initial bits, compatible bitmaps, DIB
// sections and their descriptions, GetDIBits and SetDIBits.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "winapi.h"

namespace {

struct DepthCase {
    UINT requested;
    WORD bpp;
    LONG widthBytes;  // for 5 pixels: rows are word-aligned
};

TEST(GdiBitmap, CreateBitmapRoundsDepthsAndAlignsRowsToWords) {
    const DepthCase cases[] = {{1, 1, 2},    {2, 4, 4},    {4, 4, 4},    {5, 8, 6},   {8, 8, 6},
                               {15, 16, 10}, {16, 16, 10}, {24, 24, 16}, {32, 32, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        HBITMAP bitmap = CreateBitmap(5, 3, 1, c.requested, nullptr);
        ASSERT_NE(bitmap, nullptr);
        BITMAP bm;
        std::memset(&bm, 0xCC, sizeof bm);
        ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
        EXPECT_EQ(bm.bmType, 0);
        EXPECT_EQ(bm.bmWidth, 5);
        EXPECT_EQ(bm.bmHeight, 3);
        EXPECT_EQ(bm.bmBitsPixel, c.bpp);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBits, nullptr);
        EXPECT_EQ(GetObjectA(bitmap, sizeof bm - 1, &bm), 0);  // short buffers get nothing
        EXPECT_TRUE(DeleteObject(bitmap));
    }
}

TEST(GdiBitmap, CreateBitmapRefusesBadArguments) {
    struct Bad {
        int w, h;
        UINT planes, bpp;
    } cases[] = {{4, 4, 1, 33}, {4, 4, 2, 8}, {70000, 70000, 1, 32}};
    for (const auto& c : cases) {
        SetLastError(0xdeadbeef);
        EXPECT_EQ(CreateBitmap(c.w, c.h, c.planes, c.bpp, nullptr), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    // A zero size gives the shared 1 x 1 monochrome bitmap, never deleted.
    HBITMAP empty = CreateBitmap(0, 3, 1, 8, nullptr);
    ASSERT_NE(empty, nullptr);
    BITMAP bm;
    GetObjectA(empty, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(empty));
    EXPECT_EQ(GetObjectType(empty), static_cast<DWORD>(OBJ_BITMAP));
}

TEST(GdiBitmap, InitialBitsArePixels) {
    // Monochrome: 1 bits are white. Rows of 16 pixels take 2 bytes.
    const BYTE mono[] = {0xA0, 0x00, 0x01, 0x80};
    gditest::MonoCanvas m(16, 2, mono);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(m.dc, 2, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 7, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 8, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 9, 1), RGB(0, 0, 0));

    // 32 bits: blue, green, red, unused.
    const DWORD colour[] = {0x00112233, 0x00445566};
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(2, 1, 1, 32, colour);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0x44, 0x55, 0x66));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiBitmap, CompatibleBitmapsFollowTheDc) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAP bm;
    HBITMAP forMemory = CreateCompatibleBitmap(memory, 4, 4);  // like its 1 x 1 monochrome bitmap
    GetObjectA(forMemory, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HBITMAP forScreen = CreateCompatibleBitmap(screen, 4, 4);
    GetObjectA(forScreen, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
    EXPECT_EQ(bm.bmWidthBytes, 16);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
    DeleteObject(forMemory);
    DeleteObject(forScreen);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

BITMAPINFO Header(int w, int h, WORD bpp, DWORD compression = BI_RGB) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bpp;
    info.bmiHeader.biCompression = compression;
    return info;
}

TEST(GdiBitmap, DibSectionDescribesItself) {
    BITMAPINFO info = Header(5, -3, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib, nullptr);
    ASSERT_NE(bits, nullptr);
    DIBSECTION ds;
    std::memset(&ds, 0xCC, sizeof ds);
    ASSERT_EQ(GetObjectA(dib, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, 5);
    EXPECT_EQ(ds.dsBm.bmHeight, 3);
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 16);  // dword-aligned
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(ds.dsBm.bmBits, bits);
    EXPECT_EQ(ds.dsBmih.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(ds.dsBmih.biWidth, 5);
    EXPECT_EQ(ds.dsBmih.biHeight, 3);
    EXPECT_EQ(ds.dsBmih.biSizeImage, 48u);
    EXPECT_EQ(ds.dshSection, nullptr);
    // A BITMAP-sized buffer receives the BITMAP part.
    BITMAP bm;
    EXPECT_EQ(GetObjectA(dib, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBits, bits);
    EXPECT_TRUE(DeleteObject(dib));

    // 16 bits without masks means 5-5-5, reported as bit fields.
    info = Header(2, 2, 16);
    dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    GetObjectA(dib, sizeof ds, &ds);
    EXPECT_EQ(ds.dsBmih.biCompression, static_cast<DWORD>(BI_BITFIELDS));
    EXPECT_EQ(ds.dsBitfields[0], 0x7C00u);
    EXPECT_EQ(ds.dsBitfields[1], 0x03E0u);
    EXPECT_EQ(ds.dsBitfields[2], 0x001Fu);
    EXPECT_TRUE(DeleteObject(dib));
}

TEST(GdiBitmap, DibSectionRefusesBadHeaders) {
    struct Bad {
        const char* name;
        LONG w, h;
        WORD bpp;
        DWORD compression;
    } cases[] = {{"zero width", 0, 4, 8, BI_RGB},
                 {"zero height", 4, 0, 8, BI_RGB},
                 {"depth 7", 4, 4, 7, BI_RGB},
                 {"bit fields at 8 bits", 4, 4, 8, BI_BITFIELDS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BITMAPINFO info = Header(c.w, c.h, c.bpp, c.compression);
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
}

TEST(GdiBitmap, DibSectionRowsFollowTheHeightSign) {
    for (LONG sign : {1, -1}) {
        SCOPED_TRACE(sign);
        BITMAPINFO info = Header(2, 2 * sign, 32);
        void* p = nullptr;
        HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        auto* bits = static_cast<DWORD*>(p);
        bits[0] = 0x00FF0000;  // first stored row, first pixel: red
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, dib);
        EXPECT_EQ(GetPixel(dc, 0, sign > 0 ? 1 : 0), RGB(255, 0, 0));
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(dib);
    }
}

TEST(GdiBitmap, DibBitsRoundTripThroughDeviceBitmaps) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    // A bottom-up 24-bit DIB: the first row in memory is the bottom one.
    const BYTE in[2][12] = {{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}};
    BITMAPINFO info = Header(3, 2, 24);
    EXPECT_EQ(SetDIBits(screen, bitmap, 0, 2, in, &info, DIB_RGB_COLORS), 2);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(3, 2, 1));
    SelectObject(dc, old);

    BYTE out[2][12];
    std::memset(out, 0xEE, sizeof out);
    BITMAPINFO query = Header(3, 2, 24);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 2, out, &query, DIB_RGB_COLORS), 2);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 9; ++i) EXPECT_EQ(out[row][i], in[row][i]) << row << "," << i;

    // Asking with a zero depth describes the bitmap.
    BITMAPINFO describe{};
    describe.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(screen, bitmap, 0, 2, nullptr, &describe, DIB_RGB_COLORS), 0);
    EXPECT_EQ(describe.bmiHeader.biWidth, 3);
    EXPECT_EQ(describe.bmiHeader.biHeight, 2);
    EXPECT_EQ(describe.bmiHeader.biBitCount, 32);
    EXPECT_EQ(describe.bmiHeader.biSizeImage, 24u);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

TEST(GdiBitmap, MonochromeGetDibitsGivesBlackAndWhite) {
    const BYTE mono[] = {0xF0, 0x00};
    HBITMAP bitmap = CreateBitmap(8, 1, 1, 1, mono);
    HDC dc = CreateCompatibleDC(nullptr);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = 8;
    info.header.biHeight = 1;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    DWORD row = 0;
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 1, &row, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 1);
    EXPECT_EQ(row & 0xFF, 0xF0u);
    EXPECT_EQ(info.colors[0].rgbRed, 0);
    EXPECT_EQ(info.colors[1].rgbRed, 255);
    EXPECT_EQ(info.colors[1].rgbBlue, 255);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace

namespace {

// A device bitmap goes into a memory DC only when it is monochrome or of
// the screen's depth; DIB sections of any depth do.
TEST(GdiBitmap, OnlyMonochromeOrScreenDepthDeviceBitmapsAreSelected) {
    HDC screen = GetDC(nullptr);
    int depth = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    for (UINT bpp : {1u, 4u, 8u, 16u, 24u, 32u}) {
        HBITMAP bitmap = CreateBitmap(4, 4, 1, bpp, nullptr);
        ASSERT_NE(bitmap, nullptr) << bpp;
        SetLastError(0xdeadbeef);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        bool fits = bpp == 1 || static_cast<int>(bpp) == depth;
        EXPECT_EQ(previous != nullptr, fits) << bpp << " bpp";
        if (previous) SelectObject(dc, previous);
        else EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << bpp << " bpp";
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
}

// With a DIB section selected, CreateCompatibleBitmap makes a DIB section of
// the same format, which the same DC then takes.
TEST(GdiBitmap, CompatibleBitmapOfADibSectionIsADibSection) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 8;
    info.header.biHeight = 8;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.colors[i] = RGBQUAD{static_cast<BYTE>(i), 0, static_cast<BYTE>(255 - i), 0};
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    HGDIOBJ original = SelectObject(dc, section);
    HBITMAP compatible = CreateCompatibleBitmap(dc, 5, 3);
    ASSERT_NE(compatible, nullptr);
    DIBSECTION described{};
    EXPECT_EQ(GetObjectA(compatible, sizeof described, &described), static_cast<int>(sizeof described));
    EXPECT_EQ(described.dsBm.bmBitsPixel, 8);
    EXPECT_EQ(described.dsBm.bmWidth, 5);
    EXPECT_NE(described.dsBm.bmBits, nullptr);
    EXPECT_NE(SelectObject(dc, compatible), nullptr);
    // The size it asks for is a BITMAP's; a BITMAP-sized buffer gets that.
    EXPECT_EQ(GetObjectA(compatible, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    BITMAP plain{};
    EXPECT_EQ(GetObjectA(compatible, sizeof plain, &plain), static_cast<int>(sizeof plain));
    EXPECT_EQ(GetObjectA(compatible, sizeof plain - 1, &plain), 0);
    SelectObject(dc, original);
    DeleteObject(compatible);
    DeleteObject(section);
    DeleteDC(dc);
}

}  // namespace
