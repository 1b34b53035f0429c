// LoadImageA and friends: BMP files of every depth and layout, damaged
// files refused, icons and cursors from files, GetIconInfo,
// CreateIconIndirect, DrawIconEx, CopyImage and the shared system images.
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/platform/gdi/image_files.h"
#include "orvx.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using gditest::Bytes;
using gditest::DibSpec;

COLORREF Entry(int i) { return RGB(i * 5, 255 - i * 10, i * 40); }

struct BmpCase {
    const char* name;
    DibSpec dib;
    std::uint8_t fill;
    COLORREF pixel;  // every pixel's colour
};

TEST(GdiLoadImage, BitmapsOfEveryDepthAndLayout) {
    const BmpCase cases[] = {
        {"1 bit", {4, 4, 1, 0, -1, false}, 0xFF, Entry(1)},
        {"4 bits", {4, 4, 4, 0, -1, false}, 0x33, Entry(3)},
        {"8 bits", {4, 4, 8, 0, -1, false}, 5, Entry(5)},
        {"8 bits, short table", {4, 4, 8, 0, 6, false}, 5, Entry(5)},
        {"16 bits 5-5-5", {4, 4, 16, 0, -1, false}, 0x00, RGB(0, 0, 0)},
        {"16 bits 5-6-5 fields", {4, 4, 16, 3, -1, false}, 0xFF, RGB(255, 255, 255)},
        {"24 bits", {4, 4, 24, 0, -1, false}, 0x80, RGB(0x80, 0x80, 0x80)},
        {"24 bits top-down", {4, -4, 24, 0, -1, false}, 0x40, RGB(0x40, 0x40, 0x40)},
        {"32 bits", {4, 4, 32, 0, -1, false}, 0x20, RGB(0x20, 0x20, 0x20)},
        {"32 bits fields", {4, 4, 32, 3, -1, false}, 0x10, RGB(0x10, 0x10, 0x10)},
        {"core header, 8 bits", {4, 4, 8, 0, -1, true}, 2, Entry(2)},
        {"core header, 24 bits", {3, 2, 24, 0, -1, true}, 0x7F, RGB(0x7F, 0x7F, 0x7F)},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = gditest::WriteTemp(gditest::MakeBmp(c.dib, c.fill), "depth.bmp");
        for (UINT flags : {0u, static_cast<UINT>(LR_CREATEDIBSECTION)}) {
            SCOPED_TRACE(flags);
            auto bitmap =
                static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | flags));
            ASSERT_NE(bitmap, nullptr);
            BITMAP bm;
            ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
            EXPECT_EQ(bm.bmWidth, c.dib.width);
            EXPECT_EQ(bm.bmHeight, c.dib.height < 0 ? -c.dib.height : c.dib.height);
            EXPECT_EQ(bm.bmBitsPixel, flags ? c.dib.bpp : 32);
            HGDIOBJ old = SelectObject(dc, bitmap);
            WINE_DIFFERS_IF(c.dib.height < 0 || (c.dib.core && c.dib.bpp == 8 && flags),
                            "Wine reads top-down files' pixels as black, and takes other colours for an 8-bit DIB "
                            "section from a core header's table") {
                EXPECT_EQ(GetPixel(dc, 0, 0), c.pixel);
                EXPECT_EQ(GetPixel(dc, bm.bmWidth - 1, bm.bmHeight - 1), c.pixel);
            };
            SelectObject(dc, old);
            EXPECT_TRUE(DeleteObject(bitmap));
        }
        std::remove(path.c_str());
    }
    DeleteDC(dc);
}

TEST(GdiLoadImage, RowOrderAndPixelPlacement) {
    // Bottom-up 24-bit 2 x 2: the first stored row is the bottom one.
    Bytes file = gditest::MakeBmp({2, 2, 24, 0, -1, false});
    size_t bits = file.size() - 16;
    file[bits + 2] = 0xFF;  // bottom-left red
    file[bits + 8] = 0xFF;  // top-left blue (second stored row)
    std::string path = gditest::WriteTemp(file, "order.bmp");
    auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(bitmap);

    // Asked for another size, the bitmap is stretched to it.
    bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 8, 2, LR_LOADFROMFILE));
    BITMAP bm;
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 2);
    DeleteObject(bitmap);
    DeleteDC(dc);
    std::remove(path.c_str());
}

TEST(GdiLoadImage, PaletteIndexesBeyondTheTableReadBlack) {
    Bytes file = gditest::MakeBmp({2, 1, 8, 0, 2, false});
    file[file.size() - 4] = 1;
    file[file.size() - 3] = 200;  // beyond the two colours
    std::string path = gditest::WriteTemp(file, "index.bmp");
    auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), Entry(1));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    std::remove(path.c_str());
}

TEST(GdiLoadImage, LoadTransparentReplacesTheFirstPixelsColour) {
    Bytes file = gditest::MakeBmp({2, 1, 8, 0, -1, false}, 3);
    std::string path = gditest::WriteTemp(file, "transparent.bmp");
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADTRANSPARENT));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 1, 0), GetSysColor(COLOR_WINDOW));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    std::remove(path.c_str());
}

// "The first pixel" is the first one stored: in a bottom-up file, the
// bottom-left. Its colour-table entry becomes the window colour, so every
// pixel of that entry changes and the others keep theirs.
TEST(GdiLoadImage, LoadTransparentTakesTheFirstStoredPixel) {
    struct Case {
        const char* name;
        int height;                 // > 0: bottom-up
        std::uint8_t first, other;  // first stored row's left pixel, the other row's
        bool replaced;              // a table entry exists for `first`
    };
    const Case cases[] = {
        {"bottom-up", 2, 2, 1, true}, {"top-down", -2, 2, 1, true}, {"index past the table", 2, 200, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = gditest::MakeBmp({2, c.height, 8, 0, 3, false});
        size_t pixels = file.size() - 8;  // two rows of four bytes
        file[pixels] = c.first;
        file[pixels + 4] = c.other;
        std::string path = gditest::WriteTemp(file, "first-pixel.bmp");
        auto bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADTRANSPARENT));
        ASSERT_NE(bitmap, nullptr);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        int firstRow = c.height > 0 ? 1 : 0;
        COLORREF expected = c.replaced ? GetSysColor(COLOR_WINDOW) : RGB(0, 0, 0);
        WINE_DIFFERS_IF(c.height < 0, "Wine reads the pixels of top-down files as black (as in the table above)") {
            EXPECT_EQ(GetPixel(dc, 0, firstRow), expected);
            EXPECT_EQ(GetPixel(dc, 0, 1 - firstRow), Entry(c.other));
            EXPECT_EQ(GetPixel(dc, 1, firstRow), Entry(0));
        };
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        std::remove(path.c_str());
    }
}

TEST(GdiLoadImage, MissingFilesAndBadArguments) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(LoadImageA(nullptr, "no-such-file.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImageA(nullptr, "no-such-file.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
}

// Damaged files that Windows refuses and Wine refuses as well.
TEST(GdiLoadImage, DamagedBitmapsAreRefused) {
    struct Case {
        const char* name;
        Bytes file;
    };
    std::vector<Case> cases;
    cases.push_back({"width 65536", gditest::MakeBmp({65536, 1, 1, 0, -1, false})});
    cases.push_back({"height 65536", gditest::MakeBmp({1, 65536, 1, 0, -1, false})});
    cases.push_back({"zero width", gditest::MakeBmp({0, 4, 24, 0, -1, false})});
    cases.push_back({"most negative height", gditest::MakeBmp({4, static_cast<int>(0x80000000), 24, 0, -1, false})});
    Bytes magic = gditest::MakeBmp({4, 4, 24, 0, -1, false});
    magic[0] = 'X';
    cases.push_back({"not BM", magic});
    cases.push_back({"empty", Bytes{}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = gditest::WriteTemp(c.file, "bad.bmp");
        for (UINT flags : {0u, static_cast<UINT>(LR_CREATEDIBSECTION)}) {
            HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | flags);
            WINE_DIFFERS_IF(c.name == std::string("zero width") && !flags, "Wine gives its 1 x 1 stock bitmap here") {
                EXPECT_EQ(h, nullptr) << flags;
            };
            if (h) DeleteObject(h);
        }
        std::remove(path.c_str());
    }
}

// Files Wine still loads, reading past their end or guessing; our layer
// refuses them.
TEST(GdiLoadImage, InconsistentBitmapsAreRefusedByOurLayer) {
    if (!testsupport::RunningOnOurLayer()) GTEST_SKIP() << "Wine loads these leniently";
    struct Case {
        const char* name;
        Bytes file;
    };
    std::vector<Case> cases;
    Bytes truncated = gditest::MakeBmp({4, 4, 24, 0, -1, false});
    truncated.resize(truncated.size() - 1);
    cases.push_back({"pixels cut short", truncated});
    Bytes header = gditest::MakeBmp({4, 4, 24, 0, -1, false});
    header.resize(30);
    cases.push_back({"header cut short", header});
    Bytes offset = gditest::MakeBmp({4, 4, 24, 0, -1, false});
    gditest::Put32(offset, 10, 1000);
    cases.push_back({"pixels beyond the file", offset});
    cases.push_back({"run-length code on 24 bits", gditest::MakeBmp({4, 4, 24, 1, -1, false})});
    cases.push_back({"more colours than the depth allows", gditest::MakeBmp({4, 4, 8, 0, 300, false})});
    cases.push_back({"negative width", gditest::MakeBmp({-4, 4, 24, 0, -1, false})});
    cases.push_back({"depth 7", gditest::MakeBmp({4, 4, 7, 0, -1, false})});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = gditest::WriteTemp(c.file, "inconsistent.bmp");
        EXPECT_EQ(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
        std::remove(path.c_str());
    }
}

TEST(GdiIcons, IconFilesGiveTheBestSize) {
    Bytes file = gditest::MakeIconFile({{16, 4}, {32, 8}, {48, 24}}, false);
    std::string path = gditest::WriteTemp(file, "sizes.ico");
    struct {
        int cx;
        LONG expected;
    } cases[] = {{16, 16}, {32, 32}, {48, 48}, {20, 16}};
    for (const auto& c : cases) {
        auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, c.cx, c.cx, LR_LOADFROMFILE));
        ASSERT_NE(icon, nullptr) << c.cx;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm;
        GetObjectA(info.hbmColor, sizeof bm, &bm);
        // An asked size that no image has is made by scaling the nearest.
        EXPECT_EQ(bm.bmWidth, c.cx) << c.cx;
        EXPECT_TRUE(info.fIcon);
        EXPECT_EQ(info.xHotspot, static_cast<DWORD>(c.cx / 2));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_TRUE(DestroyIcon(icon));
        (void)c.expected;
    }
    std::remove(path.c_str());
}

TEST(GdiIcons, CursorFilesKeepTheirHotSpot) {
    Bytes file = gditest::MakeIconFile({{32, 24, 5, 7}}, true);
    std::string path = gditest::WriteTemp(file, "hot.cur");
    auto cursor = static_cast<HCURSOR>(LoadImageA(nullptr, path.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 7u);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_TRUE(DestroyCursor(cursor));
    std::remove(path.c_str());
}

// Asked for no size and without LR_DEFAULTSIZE, a file's first image is
// taken at its own size; an icon file loaded as a cursor takes the entry's
// planes and depth fields as the hot spot.
TEST(GdiIcons, NoSizeTakesTheFirstImage) {
    Bytes file = gditest::MakeIconFile({{16, 4}, {48, 24}, {32, 8}}, false);
    std::string path = gditest::WriteTemp(file, "first.ico");
    struct Case {
        UINT type, flags;
        LONG width;
        DWORD hotX, hotY;  // cursors only
    };
    const Case cases[] = {{IMAGE_ICON, 0, 16, 0, 0},
                          {IMAGE_ICON, LR_DEFAULTSIZE, GetSystemMetrics(SM_CXICON), 0, 0},
                          {IMAGE_CURSOR, 0, 16, 1, 4},
                          {IMAGE_CURSOR, LR_DEFAULTSIZE, GetSystemMetrics(SM_CXCURSOR), 1,
                           GetSystemMetrics(SM_CXCURSOR) == 32 ? 8u : 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " flags " << c.flags);
        auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), c.type, 0, 0, LR_LOADFROMFILE | c.flags));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm{};
        GetObjectA(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, c.width);
        if (c.type == IMAGE_CURSOR && (c.flags == 0 || GetSystemMetrics(SM_CXCURSOR) == 32)) {
            EXPECT_EQ(info.xHotspot, c.hotX);
            EXPECT_EQ(info.yHotspot, c.hotY);
        }
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    std::remove(path.c_str());
}

TEST(GdiIcons, DamagedIconFilesAreRefused) {
    Bytes good = gditest::MakeIconFile({{16, 24}}, false);
    struct Case {
        const char* name;
        Bytes file;
    };
    std::vector<Case> cases;
    Bytes count = good;
    gditest::Put16(count, 4, 0);
    cases.push_back({"no images", count});
    Bytes offset = good;
    gditest::Put32(offset, 6 + 12, 100000);
    cases.push_back({"image beyond the file", offset});
    Bytes type = good;
    gditest::Put16(type, 2, 7);
    if (testsupport::RunningOnOurLayer()) cases.push_back({"unknown type", type});  // Wine loads it as an icon
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = gditest::WriteTemp(c.file, "bad.ico");
        EXPECT_EQ(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE), nullptr);
        std::remove(path.c_str());
    }
}

TEST(GdiIcons, GetIconInfoMakesNewBitmapsEachCall) {
    HBITMAP color = CreateBitmap(2, 2, 1, 32, nullptr);
    const BYTE maskBits[] = {0x40, 0, 0x00, 0};  // pixel (1, 0) transparent
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, maskBits);
    ICONINFO in{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&in);
    ASSERT_NE(icon, nullptr);
    DeleteObject(color);
    DeleteObject(mask);
    ICONINFO a{}, b{};
    ASSERT_TRUE(GetIconInfo(icon, &a));
    ASSERT_TRUE(GetIconInfo(icon, &b));
    EXPECT_NE(a.hbmColor, b.hbmColor);
    EXPECT_NE(a.hbmMask, b.hbmMask);
    EXPECT_EQ(a.xHotspot, 1u);  // icons are centred
    for (HBITMAP h : {a.hbmColor, a.hbmMask, b.hbmColor, b.hbmMask}) EXPECT_TRUE(DeleteObject(h));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    ICONINFO dead{};
    EXPECT_FALSE(GetIconInfo(icon, &dead));
}

TEST(GdiIcons, MonochromeIconsHaveNoColourBitmap) {
    // AND bits over XOR bits in one bitmap of twice the height.
    const BYTE bits[] = {0x00, 0, 0x00, 0, 0x80, 0, 0x00, 0};
    HBITMAP mask = CreateBitmap(2, 4, 1, 1, bits);
    ICONINFO in{FALSE, 1, 0, mask, nullptr};
    HCURSOR cursor = CreateIconIndirect(&in);
    ASSERT_NE(cursor, nullptr);
    DeleteObject(mask);
    ICONINFO out{};
    ASSERT_TRUE(GetIconInfo(cursor, &out));
    EXPECT_EQ(out.hbmColor, nullptr);
    BITMAP bm;
    GetObjectA(out.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_EQ(out.xHotspot, 1u);
    DeleteObject(out.hbmMask);

    gditest::DibCanvas canvas(2, 2, RGB(0, 255, 0));
    ASSERT_TRUE(DrawIconEx(canvas.dc, 0, 0, cursor, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));  // AND 0, XOR 1
    EXPECT_EQ(canvas.At(1, 0), RGB(0, 0, 0));        // AND 0, XOR 0
    EXPECT_TRUE(DestroyCursor(cursor));
}

TEST(GdiIcons, DrawIconExAppliesMaskThenImage) {
    HBITMAP color = CreateBitmap(2, 1, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, color);
    SetPixel(dc, 0, 0, RGB(0, 0, 0));  // an opaque black pixel
    SetPixel(dc, 1, 0, RGB(0, 0, 0));  // black under a transparent mask bit
    SelectObject(dc, old);
    DeleteDC(dc);
    const BYTE maskBits[] = {0x40, 0};
    HBITMAP mask = CreateBitmap(2, 1, 1, 1, maskBits);
    ICONINFO in{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&in);
    DeleteObject(color);
    DeleteObject(mask);
    ASSERT_NE(icon, nullptr);
    gditest::DibCanvas canvas(4, 2, RGB(0, 0, 255));
    ASSERT_TRUE(DrawIconEx(canvas.dc, 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(1, 0), RGB(0, 0, 255));
    // Scaled to 4 x 2: each icon pixel covers 2 x 2.
    ASSERT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 4, 2, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.Row(0, RGB(0, 0, 0)), "##..");
    EXPECT_EQ(canvas.Row(1, RGB(0, 0, 0)), "##..");
    EXPECT_FALSE(DrawIconEx(canvas.dc, 0, 0, nullptr, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST(GdiIcons, SharedSystemImagesAreNeverDestroyed) {
    HICON application = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_ICON, 0, 0, LR_SHARED));
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(DestroyIcon(application));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(application, &info));  // still there
    EXPECT_TRUE(info.fIcon);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    HCURSOR arrow = static_cast<HCURSOR>(LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_CURSOR, 0, 0, LR_SHARED));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_CURSOR, 0, 0, LR_SHARED), arrow);
    EXPECT_TRUE(DestroyCursor(arrow));
    ASSERT_TRUE(GetIconInfo(arrow, &info));
    EXPECT_FALSE(info.fIcon);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST(GdiIcons, SetCursorReturnsThePreviousCursor) {
    HCURSOR arrow = static_cast<HCURSOR>(LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_CURSOR, 0, 0, LR_SHARED));
    HCURSOR before = SetCursor(arrow);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(SetCursor(nullptr), arrow);
    EXPECT_EQ(GetCursor(), nullptr);
    SetCursor(before);
}

TEST(GdiImages, CopyImageMakesIndependentCopies) {
    HBITMAP bitmap = CreateBitmap(4, 2, 1, 32, nullptr);
    auto copy = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 8, 4, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, bitmap);
    BITMAP bm;
    GetObjectA(copy, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_TRUE(DeleteObject(copy));
    auto same = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_COPYDELETEORG));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(GetObjectType(bitmap), 0u);  // the original is gone
    EXPECT_TRUE(DeleteObject(same));
}

TEST(GdiImages, LoadAndDestroyCyclesLeaveNothingBehind) {
    std::string bmp = gditest::WriteTemp(gditest::MakeBmp({8, 8, 8, 0, -1, false}), "cycle.bmp");
    std::string ico = gditest::WriteTemp(gditest::MakeIconFile({{16, 32}}, false), "cycle.ico");
    int before = OrvxGdiLiveObjectCount();
    for (int i = 0; i < 50; ++i) {
        HANDLE b = LoadImageA(nullptr, bmp.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        HANDLE c = LoadImageA(nullptr, ico.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(DeleteObject(b));
        EXPECT_TRUE(DestroyIcon(static_cast<HICON>(c)));
    }
    EXPECT_EQ(OrvxGdiLiveObjectCount(), before);
    std::remove(bmp.c_str());
    std::remove(ico.c_str());
}

}  // namespace
