// Image lists: creation and colour depths, the cell layout and growth,
// adding bitmaps with and without masks, icons, removal, sizes and
// background colours, bad handles and indexes, and drawing checked pixel by
// pixel in memory bitmaps (normal, transparent, mask, partial and blended
// draws) with icons made from the images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "orvx.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using gditest::DibCanvas;

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kNavy = RGB(0, 0, 128);
const COLORREF kLeaf = RGB(10, 200, 30);
const COLORREF kMagenta = RGB(255, 0, 255);

// The colours of the pictures below, one letter each.
COLORREF ColourOf(char c) {
    switch (c) {
    case 'k':
        return kBlack;
    case 'w':
        return kWhite;
    case 'r':
        return kRed;
    case 'g':
        return kGreen;
    case 'b':
        return kBlue;
    case 'n':
        return kNavy;
    case 'l':
        return kLeaf;
    case 'm':
        return kMagenta;
    default:
        return RGB(1, 2, 3);
    }
}

char LetterOf(COLORREF c) {
    for (char l : std::string("kwrgbnlm"))
        if (ColourOf(l) == c) return l;
    return '?';
}

// A device-compatible bitmap painted from rows of colour letters, selected
// nowhere, as programs hand bitmaps to an image list.
HBITMAP Picture(const std::vector<std::string>& rows) {
    int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(dc, x, y, ColourOf(rows[y][x]));
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

HBITMAP Solid(int w, int h, COLORREF c) { return Picture(std::vector<std::string>(h, std::string(w, LetterOf(c)))); }

// A monochrome mask: 'x' is a 1 bit (transparent), anything else 0.
HBITMAP Mask(const std::vector<std::string>& rows) {
    int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    HBITMAP bitmap = CreateBitmap(w, h, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(dc, x, y, rows[y][x] == 'x' ? kWhite : kBlack);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

// The pixels of any bitmap, even one an image list holds in its DC.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> bits;
    explicit Pixels(HBITMAP bitmap) {
        BITMAP bm{};
        if (!GetObjectA(bitmap, sizeof bm, &bm)) return;
        width = bm.bmWidth;
        height = bm.bmHeight;
        bits.resize(static_cast<size_t>(width) * height);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC screen = GetDC(nullptr);
        if (GetDIBits(screen, bitmap, 0, height, bits.data(), &info, DIB_RGB_COLORS) != height) bits.clear();
        ReleaseDC(nullptr, screen);
    }
    COLORREF At(int x, int y) const {
        std::uint32_t v = bits.at(static_cast<size_t>(y) * width + x);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Rows of colour letters of the rectangle.
    std::vector<std::string> Rows(const RECT& r) const {
        std::vector<std::string> rows;
        for (int y = r.top; y < r.bottom; ++y) {
            std::string s;
            for (int x = r.left; x < r.right; ++x) s += LetterOf(At(x, y));
            rows.push_back(s);
        }
        return rows;
    }
};

std::vector<std::string> CanvasRows(const DibCanvas& canvas, int x, int y, int w, int h) {
    std::vector<std::string> rows;
    for (int row = y; row < y + h; ++row) {
        std::string s;
        for (int col = x; col < x + w; ++col) s += LetterOf(canvas.At(col, row));
        rows.push_back(s);
    }
    return rows;
}

using Rows = std::vector<std::string>;

// A list owned by a test, destroyed with it.
struct List {
    HIMAGELIST handle;
    List(int cx, int cy, UINT flags, int initial = 1, int grow = 1)
        : handle(ImageList_Create(cx, cy, flags, initial, grow)) {}
    ~List() {
        if (handle) ImageList_Destroy(handle);
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    operator HIMAGELIST() const { return handle; }
};

// Adds a bitmap and deletes it, as programs do.
int AddAndDelete(HIMAGELIST list, HBITMAP image, HBITMAP mask = nullptr) {
    int index = ImageList_Add(list, image, mask);
    DeleteObject(image);
    if (mask) DeleteObject(mask);
    return index;
}

// The 4 x 4 picture most draws use: the left half transparent.
const Rows kHalfMask = {"xx..", "xx..", "xx..", "xx.."};

// ---- Creation --------------------------------------------------------------------------

TEST(ImageListCreate, DepthAndMaskFollowTheFlags) {
    HDC screen = GetDC(nullptr);
    int screenDepth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    struct Case {
        UINT flags;
        int depth;  // 0: the screen's
        bool dib;
        bool mask;
    } cases[] = {
        {ILC_COLOR, 4, true, false},
        {ILC_COLOR4, 4, true, false},
        {ILC_COLOR8, 8, true, false},
        {ILC_COLOR16, 16, true, false},
        {ILC_COLOR24, 24, true, false},
        {ILC_COLOR32, 32, true, false},
        {ILC_COLORDDB, 0, false, false},
        {ILC_COLOR | ILC_MASK, 4, true, true},
        {ILC_COLORDDB | ILC_MASK, 0, false, true},
        {ILC_COLOR32 | ILC_MASK, 32, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
        List list(16, 16, c.flags, 4, 4);
        ASSERT_NE(list.handle, nullptr);
        EXPECT_EQ(ImageList_GetImageCount(list), 0);
        IMAGEINFO info{};
        EXPECT_FALSE(ImageList_GetImageInfo(list, 0, &info));  // no image yet
        ASSERT_EQ(AddAndDelete(list, Solid(16, 16, kRed)), 0);
        ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
        BITMAP bm{};
        ASSERT_NE(GetObjectA(info.hbmImage, sizeof bm, &bm), 0);
        EXPECT_EQ(bm.bmBitsPixel, c.depth ? c.depth : screenDepth);
        EXPECT_EQ(bm.bmBits != nullptr, c.dib);
        EXPECT_EQ(info.hbmMask != nullptr, c.mask);
        if (c.mask) {
            BITMAP mm{};
            ASSERT_NE(GetObjectA(info.hbmMask, sizeof mm, &mm), 0);
            EXPECT_EQ(mm.bmBitsPixel, 1);
            EXPECT_EQ(mm.bmWidth, bm.bmWidth);
            EXPECT_EQ(mm.bmHeight, bm.bmHeight);
        }
    }
}

TEST(ImageListCreate, SizesMustBePositiveButCountsNeedNot) {
    struct Case {
        int cx, cy, initial, grow;
        bool made;
    } cases[] = {
        {0, 16, 4, 4, false}, {16, 0, 4, 4, false},  {-1, 16, 4, 4, false}, {16, -5, 4, 4, false},
        {16, 16, 0, 0, true}, {16, 16, -1, 4, true}, {16, 16, 4, -1, true}, {1, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy << ", " << c.initial << " + " << c.grow);
        List list(c.cx, c.cy, ILC_COLOR24, c.initial, c.grow);
        EXPECT_EQ(list.handle != nullptr, c.made);
        if (!list.handle) continue;
        // Even a list made with no room takes images.
        EXPECT_EQ(AddAndDelete(list, Solid(c.cx, c.cy, kRed)), 0);
        EXPECT_EQ(AddAndDelete(list, Solid(c.cx, c.cy, kRed)), 1);
    }
}

// The bitmaps of a list too large for memory cannot be made: the list is
// not made, or a size that cannot be had leaves it unable to take images.
TEST(ImageListCreate, SizesTooLargeForMemoryFailCleanly) {
    struct Huge {
        int cx, cy;
        UINT flags;
        int initial;
        bool wineMakes;  // Wine makes the list, though it could not make its bitmaps
    } sizes[] = {{1 << 29, 16, ILC_COLOR24, 1, true},
                 {16, 1 << 29, ILC_COLOR24 | ILC_MASK, 1, false},
                 {16, 16, ILC_COLOR24, 1 << 30, true}};
    for (const Huge& h : sizes) {
        HIMAGELIST made = ImageList_Create(h.cx, h.cy, h.flags, h.initial, 1);
        WINE_DIFFERS_IF(h.wineMakes, "Wine makes lists whose bitmaps it could not make") { EXPECT_EQ(made, nullptr); };
        if (made) ImageList_Destroy(made);
    }
    List list(16, 16, ILC_COLOR24 | ILC_MASK);
    ASSERT_EQ(AddAndDelete(list, Solid(16, 16, kRed)), 0);
    WINE_DIFFERS("Wine takes an icon size whose bitmaps it could not make") {
        EXPECT_FALSE(ImageList_SetIconSize(list, 1 << 28, 1 << 28));
    };
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, LoadIconA(nullptr, IDI_WINLOGO)), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    DibCanvas canvas(4, 4);
    EXPECT_FALSE(ImageList_Draw(list, 0, canvas.dc, 0, 0, ILD_NORMAL));
    EXPECT_TRUE(ImageList_SetIconSize(list, 4, 4));
    EXPECT_EQ(AddAndDelete(list, Solid(4, 4, kRed)), 0);
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 0, 0, ILD_NORMAL));
    EXPECT_EQ(canvas.At(3, 3), kRed);
}

// ---- Layout and growth -----------------------------------------------------------------

TEST(ImageListLayout, ImagesSitInRowsOfFourCells) {
    List list(16, 8, ILC_COLOR24 | ILC_MASK, 4, 4);
    for (int i = 0; i < 18; ++i) ASSERT_EQ(AddAndDelete(list, Solid(16, 8, kRed)), i);
    struct Case {
        int index;
        RECT cell;
    } cases[] = {
        {0, {0, 0, 16, 8}}, {2, {32, 0, 48, 8}}, {3, {48, 0, 64, 8}}, {4, {0, 8, 16, 16}}, {17, {16, 32, 32, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        IMAGEINFO info{};
        ASSERT_TRUE(ImageList_GetImageInfo(list, c.index, &info));
        EXPECT_EQ(info.rcImage.left, c.cell.left);
        EXPECT_EQ(info.rcImage.top, c.cell.top);
        EXPECT_EQ(info.rcImage.right, c.cell.right);
        EXPECT_EQ(info.rcImage.bottom, c.cell.bottom);
        BITMAP bm{};
        ASSERT_NE(GetObjectA(info.hbmImage, sizeof bm, &bm), 0);
        EXPECT_EQ(bm.bmWidth, 64);
        EXPECT_GE(bm.bmHeight, 40);
    }
}

// Growing the bitmaps many times over keeps every image where it was.
TEST(ImageListLayout, GrowingKeepsTheImages) {
    const COLORREF colours[] = {kRed, kGreen, kBlue, kNavy, kLeaf, kMagenta, kWhite};
    List list(3, 2, ILC_COLOR24 | ILC_MASK, 0, 1);
    const int n = 61;
    for (int i = 0; i < n; ++i) {
        HBITMAP mask = Mask({i % 2 ? "x.." : "...", "..."});
        ASSERT_EQ(AddAndDelete(list, Solid(3, 2, colours[i % 7]), mask), i);
    }
    EXPECT_EQ(ImageList_GetImageCount(list), n);
    IMAGEINFO info{};
    ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
    Pixels image(info.hbmImage), mask(info.hbmMask);
    ASSERT_FALSE(image.bits.empty());
    ASSERT_FALSE(mask.bits.empty());
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(ImageList_GetImageInfo(list, i, &info));
        SCOPED_TRACE(i);
        EXPECT_EQ(image.At(info.rcImage.left + 1, info.rcImage.top + 1), colours[i % 7]);
        EXPECT_EQ(image.At(info.rcImage.left, info.rcImage.top), i % 2 ? kBlack : colours[i % 7]);
        EXPECT_EQ(mask.At(info.rcImage.left, info.rcImage.top), i % 2 ? kWhite : kBlack);
    }
}

// ---- Bad handles and indexes -----------------------------------------------------------

TEST(ImageListHandles, DeadAndNullHandlesFailEverywhere) {
    HIMAGELIST dead = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 1, 1);
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(ImageList_Destroy(dead));
    std::vector<HIMAGELIST> handles = {nullptr, dead};
    // A value that was never a list: our table refuses it; Windows and Wine
    // would read through it as a pointer.
    if (testsupport::RunningOnOurLayer()) handles.push_back(reinterpret_cast<HIMAGELIST>(0x60012345));
    HBITMAP bitmap = Solid(4, 4, kRed);
    HICON icon = LoadIconA(nullptr, IDI_WINLOGO);
    DibCanvas canvas(8, 8);
    for (HIMAGELIST h : handles) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(h));
        // No error code is set.
        SetLastError(0xDEADBEEF);
        EXPECT_FALSE(ImageList_Destroy(h));
        EXPECT_EQ(ImageList_Add(h, bitmap, nullptr), -1);
        EXPECT_FALSE(ImageList_Remove(h, 0));
        EXPECT_EQ(GetLastError(), 0xDEADBEEFu);
        EXPECT_EQ(ImageList_GetImageCount(h), 0);
        EXPECT_EQ(ImageList_Add(h, bitmap, nullptr), -1);
        EXPECT_EQ(ImageList_AddMasked(h, bitmap, kRed), -1);
        EXPECT_EQ(ImageList_ReplaceIcon(h, -1, icon), -1);
        EXPECT_FALSE(ImageList_Remove(h, -1));
        EXPECT_FALSE(ImageList_SetIconSize(h, 8, 8));
        int cx = -7, cy = -7;
        EXPECT_FALSE(ImageList_GetIconSize(h, &cx, &cy));
        EXPECT_EQ(cx, -7);
        EXPECT_EQ(cy, -7);
        EXPECT_EQ(ImageList_SetBkColor(h, kRed), CLR_NONE);
        // Wine reads a destroyed list's colour from freed memory.
        if (!h || !testsupport::RunningOnWine()) {
            EXPECT_EQ(ImageList_GetBkColor(h), CLR_NONE);
        }
        IMAGEINFO info{};
        EXPECT_FALSE(ImageList_GetImageInfo(h, 0, &info));
        EXPECT_EQ(ImageList_GetIcon(h, 0, ILD_NORMAL), nullptr);
        EXPECT_FALSE(ImageList_Draw(h, 0, canvas.dc, 0, 0, ILD_NORMAL));
        EXPECT_FALSE(ImageList_DrawEx(h, 0, canvas.dc, 0, 0, 0, 0, CLR_NONE, CLR_NONE, ILD_NORMAL));
    }
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    DeleteObject(bitmap);
}

TEST(ImageListHandles, IndexesOutsideTheListFail) {
    List list(4, 4, ILC_COLOR24 | ILC_MASK);
    ASSERT_EQ(AddAndDelete(list, Solid(8, 4, kRed)), 0);  // two images
    HICON icon = LoadIconA(nullptr, IDI_WINLOGO);
    DibCanvas canvas(8, 8);
    IMAGEINFO info{};
    for (int i : {-2, 2, 99}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(ImageList_Remove(list, i));
        WINE_DIFFERS_IF(i == 2, "Wine reports success for a free cell of its bitmap, and adds no image") {
            EXPECT_EQ(ImageList_ReplaceIcon(list, i, icon), -1);
        };
        EXPECT_FALSE(ImageList_GetImageInfo(list, i, &info));
        EXPECT_EQ(ImageList_GetIcon(list, i, ILD_NORMAL), nullptr);
        EXPECT_FALSE(ImageList_Draw(list, i, canvas.dc, 0, 0, ILD_NORMAL));
        EXPECT_FALSE(ImageList_DrawEx(list, i, canvas.dc, 0, 0, 0, 0, CLR_NONE, CLR_NONE, ILD_NORMAL));
    }
    EXPECT_FALSE(ImageList_Draw(list, -1, canvas.dc, 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_GetImageInfo(list, 0, nullptr));
    EXPECT_FALSE(ImageList_Draw(list, 0, nullptr, 0, 0, ILD_NORMAL));
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
}

TEST(ImageListHandles, CreatingAndDestroyingLeavesNoGdiObjects) {
    SKIP_ON_WINE("GetGuiResources always reports 0");
    int before = OrvxGdiLiveObjectCount();
    HICON icon = LoadIconA(nullptr, IDI_WINLOGO);
    for (int i = 0; i < 50; ++i) {
        HIMAGELIST list = ImageList_Create(16, 16, i % 2 ? ILC_COLORDDB | ILC_MASK : ILC_COLOR8, 1, 1);
        AddAndDelete(list, Solid(64, 16, kRed), Mask(Rows(16, std::string(64, 'x'))));
        HBITMAP keyed = Solid(16, 16, kMagenta);
        ImageList_AddMasked(list, keyed, kMagenta);
        DeleteObject(keyed);
        ImageList_ReplaceIcon(list, -1, icon);
        DestroyIcon(ImageList_GetIcon(list, 0, ILD_NORMAL));
        DibCanvas canvas(16, 16);
        ImageList_DrawEx(list, 1, canvas.dc, 0, 0, 0, 0, CLR_NONE, kRed, ILD_BLEND50);
        ImageList_Remove(list, 2);
        EXPECT_TRUE(ImageList_Destroy(list));
    }
    EXPECT_EQ(OrvxGdiLiveObjectCount(), before);
}

// ---- Adding images ---------------------------------------------------------------------

TEST(ImageListAdd, OneImagePerFullWidthOfTheBitmap) {
    List list(4, 4, ILC_COLOR24);
    struct Case {
        int width, height, index, count;
    } cases[] = {
        {3, 4, 0, 0},  // narrower than one image: nothing added
        {9, 4, 0, 2},  // two whole images, the rest ignored
        {4, 2, 2, 3},  // shorter: the image is cut
        {4, 8, 3, 4},  // taller: only the top rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(AddAndDelete(list, Solid(c.width, c.height, kRed)), c.index);
        EXPECT_EQ(ImageList_GetImageCount(list), c.count);
    }
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 4);
}

// The stored image is black wherever the mask is 1; a masked list given no
// mask gets opaque images; a list without a mask keeps the picture whole.
TEST(ImageListAdd, MasksAreCopiedAndClearTheImage) {
    struct Case {
        UINT flags;
        bool giveMask;
        Rows image, mask;
    } cases[] = {
        {ILC_COLOR24 | ILC_MASK, true, {"kkll", "kkll"}, {"wwkk", "wwkk"}},
        {ILC_COLORDDB | ILC_MASK, true, {"kkll", "kkll"}, {"wwkk", "wwkk"}},
        {ILC_COLOR24 | ILC_MASK, false, {"llll", "llll"}, {"kkkk", "kkkk"}},
        {ILC_COLOR24, true, {"llll", "llll"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << (c.giveMask ? " with mask" : ""));
        List list(4, 2, c.flags);
        ASSERT_EQ(AddAndDelete(list, Solid(4, 2, kLeaf), c.giveMask ? Mask({"xx..", "xx.."}) : nullptr), 0);
        IMAGEINFO info{};
        ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
        EXPECT_EQ(Pixels(info.hbmImage).Rows(info.rcImage), c.image);
        if (c.mask.empty()) EXPECT_EQ(info.hbmMask, nullptr);
        else EXPECT_EQ(Pixels(info.hbmMask).Rows(info.rcImage), c.mask);
    }
}

TEST(ImageListAdd, AddMaskedTakesTheColourOutOfTheCallersBitmap) {
    const Rows source = {"mmlm", "mklm"};
    struct Case {
        const char* name;
        UINT flags;
        COLORREF key;
    } cases[] = {
        {"given colour", ILC_COLOR24 | ILC_MASK, kMagenta},
        {"CLR_DEFAULT is the colour at (0, 0)", ILC_COLOR24 | ILC_MASK, CLR_DEFAULT},
        {"32-bit list", ILC_COLOR32 | ILC_MASK, kMagenta},
        {"device-dependent list", ILC_COLORDDB | ILC_MASK, CLR_DEFAULT},
        {"list without a mask", ILC_COLOR24, kMagenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list(4, 2, c.flags);
        HBITMAP bitmap = Picture(source);
        ASSERT_EQ(ImageList_AddMasked(list, bitmap, c.key), 0);
        EXPECT_EQ(Pixels(bitmap).Rows(RECT{0, 0, 4, 2}), (Rows{"kklk", "kklk"}));
        DeleteObject(bitmap);
        IMAGEINFO info{};
        ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
        EXPECT_EQ(Pixels(info.hbmImage).Rows(info.rcImage), (Rows{"kklk", "kklk"}));
        if (c.flags & ILC_MASK) {
            EXPECT_EQ(Pixels(info.hbmMask).Rows(info.rcImage), (Rows{"wwkw", "wkkw"}));
        }
    }
    List list(4, 2, ILC_COLOR24 | ILC_MASK);
    EXPECT_EQ(ImageList_AddMasked(list, nullptr, kMagenta), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

// ---- Icons -----------------------------------------------------------------------------

// An icon whose colour bitmap is black under its mask, as icons are drawn.
HICON MakeIcon(const Rows& colour, const Rows& mask) {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = Picture(colour);
    info.hbmMask = Mask(mask);
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

TEST(ImageListIcons, ReplaceIconAppendsWithMinusOneAndReplacesOtherwise) {
    List list(4, 4, ILC_COLOR24 | ILC_MASK);
    HICON red = MakeIcon(Rows(4, "kkrr"), kHalfMask);
    HICON blue = MakeIcon(Rows(4, "kkbb"), kHalfMask);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, red), 0);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, red), 1);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, red), 2);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 1, blue), 1);
    WINE_DIFFERS(
        "Wine reports success for indexes past the last image that still have a free cell in its bitmap, though no "
        "image is added") {
        EXPECT_EQ(ImageList_ReplaceIcon(list, 3, blue), -1);
        EXPECT_EQ(ImageList_ReplaceIcon(list, 4, blue), -1);
    };
    EXPECT_EQ(ImageList_ReplaceIcon(list, 99, blue), -1);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -2, blue), -1);
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, nullptr), -1);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 1, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    // A system icon of another size is scaled into the cell.
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, LoadIconA(nullptr, IDI_WINLOGO)), 3);
    IMAGEINFO info{};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ImageList_GetImageInfo(list, i, &info));
        EXPECT_EQ(Pixels(info.hbmImage).Rows(info.rcImage), Rows(4, i == 1 ? "kkbb" : "kkrr"));
        EXPECT_EQ(Pixels(info.hbmMask).Rows(info.rcImage), Rows(4, "wwkk"));
    }
    DestroyIcon(red);
    DestroyIcon(blue);
}

TEST(ImageListIcons, GetIconCarriesTheImageAndItsMask) {
    struct Case {
        UINT flags;
        UINT style;
        Rows mask;
    } cases[] = {
        {ILC_COLOR24 | ILC_MASK, ILD_NORMAL, Rows(4, "wwkk")},
        {ILC_COLOR24 | ILC_MASK, ILD_TRANSPARENT, Rows(4, "wwkk")},
        {ILC_COLORDDB | ILC_MASK, ILD_NORMAL, Rows(4, "wwkk")},
        {ILC_COLOR24, ILD_NORMAL, Rows(4, "kkkk")},  // no mask: an opaque icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << " style " << c.style);
        List list(4, 4, c.flags);
        ASSERT_EQ(AddAndDelete(list, Solid(8, 4, kLeaf), Mask(Rows(4, "xx..xxxx"))), 0);
        HICON icon = ImageList_GetIcon(list, 0, c.style);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_TRUE(info.fIcon);
        Pixels colour(info.hbmColor), mask(info.hbmMask);
        EXPECT_EQ(colour.width, 4);
        EXPECT_EQ(colour.height, 4);
        EXPECT_EQ(mask.Rows(RECT{0, 0, 4, 4}), c.mask);
        EXPECT_EQ(colour.Rows(RECT{0, 0, 4, 4}), Rows(4, c.flags & ILC_MASK ? "kkll" : "llll"));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        // Drawn as an icon it looks as the list draws it transparently.
        DibCanvas canvas(4, 4, kBlue);
        EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 4, 4), Rows(4, c.flags & ILC_MASK ? "bbll" : "llll"));
        DestroyIcon(icon);
    }
}

// ---- Removing, sizes, colours ----------------------------------------------------------

TEST(ImageListRemove, LaterImagesMoveDownAndMinusOneEmpties) {
    const COLORREF colours[] = {kRed, kGreen, kBlue, kNavy, kLeaf, kMagenta};
    List list(2, 2, ILC_COLOR24 | ILC_MASK);
    for (COLORREF c : colours) AddAndDelete(list, Solid(2, 2, c), Mask({c == kBlue ? "x." : "..", ".."}));
    ASSERT_TRUE(ImageList_Remove(list, 1));
    EXPECT_EQ(ImageList_GetImageCount(list), 5);
    const COLORREF left[] = {kRed, kBlue, kNavy, kLeaf, kMagenta};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        DibCanvas canvas(2, 2);
        ASSERT_TRUE(ImageList_Draw(list, i, canvas.dc, 0, 0, ILD_TRANSPARENT));
        EXPECT_EQ(canvas.At(1, 1), left[i]);
        EXPECT_EQ(canvas.At(0, 0), i == 1 ? kWhite : left[i]);  // the mask moved with its image
    }
    DibCanvas canvas(2, 2);
    EXPECT_FALSE(ImageList_Draw(list, 5, canvas.dc, 0, 0, ILD_NORMAL));
    EXPECT_TRUE(ImageList_Remove(list, -1));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_TRUE(ImageList_Remove(list, -1));  // an empty list empties again
    EXPECT_FALSE(ImageList_Remove(list, 0));
    EXPECT_EQ(AddAndDelete(list, Solid(2, 2, kRed)), 0);
}

TEST(ImageListSize, SettingTheSizeEmptiesTheList) {
    List list(16, 16, ILC_COLOR24 | ILC_MASK);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_FALSE(ImageList_GetIconSize(list, nullptr, &cy));
    EXPECT_FALSE(ImageList_GetIconSize(list, &cx, nullptr));
    AddAndDelete(list, Solid(48, 16, kRed));
    ASSERT_EQ(ImageList_GetImageCount(list), 3);
    EXPECT_TRUE(ImageList_SetIconSize(list, 8, 6));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 6);
    EXPECT_EQ(AddAndDelete(list, Solid(48, 16, kRed)), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 6);
    IMAGEINFO info{};
    ASSERT_TRUE(ImageList_GetImageInfo(list, 5, &info));
    EXPECT_EQ(info.rcImage.left, 8);
    EXPECT_EQ(info.rcImage.top, 6);
    EXPECT_EQ(info.rcImage.right, 16);
    EXPECT_EQ(info.rcImage.bottom, 12);
}

TEST(ImageListColour, BackgroundStartsAsNoneAndSetReturnsTheOldOne) {
    List list(4, 4, ILC_COLOR24 | ILC_MASK);
    EXPECT_EQ(ImageList_GetBkColor(list), CLR_NONE);
    EXPECT_EQ(ImageList_SetBkColor(list, kNavy), CLR_NONE);
    EXPECT_EQ(ImageList_GetBkColor(list), kNavy);
    EXPECT_EQ(ImageList_SetBkColor(list, CLR_NONE), kNavy);
    EXPECT_EQ(ImageList_GetBkColor(list), CLR_NONE);
}

// ---- Drawing ---------------------------------------------------------------------------

// A 4 x 4 leaf-green image whose left half is transparent, drawn at (1, 1)
// onto a 6 x 6 blue canvas.
struct HalfMaskedList : List {
    HalfMaskedList(UINT flags = ILC_COLOR24 | ILC_MASK) : List(4, 4, flags) {
        AddAndDelete(handle, Solid(4, 4, kLeaf), Mask(kHalfMask));
    }
};

TEST(ImageListDraw, StylesAndBackgroundColours) {
    struct Case {
        const char* name;
        COLORREF listBk;
        bool ex;
        COLORREF rgbBk;
        UINT style;
        COLORREF canvas;
        Rows picture;  // row 1 to 4 of the canvas, columns 0 to 5
    } cases[] = {
        {"normal, no background: transparent", CLR_NONE, false, 0, ILD_NORMAL, kBlue, Rows(4, "bbblll")},
        {"normal over the list's colour", kNavy, false, 0, ILD_NORMAL, kBlue, Rows(4, "bnnllb")},
        {"transparent ignores the colour", kNavy, false, 0, ILD_TRANSPARENT, kBlue, Rows(4, "bbbllb")},
        {"DrawEx colour", kNavy, true, kRed, ILD_NORMAL, kBlue, Rows(4, "brrllb")},
        {"DrawEx CLR_DEFAULT is the list's", kNavy, true, CLR_DEFAULT, ILD_NORMAL, kBlue, Rows(4, "bnnllb")},
        {"DrawEx CLR_NONE", kNavy, true, CLR_NONE, ILD_NORMAL, kBlue, Rows(4, "bbbllb")},
        {"mask: black where opaque", CLR_NONE, false, 0, ILD_MASK, kWhite, Rows(4, "wwwkkw")},
        {"mask ignores the colour", kNavy, false, 0, ILD_MASK, kWhite, Rows(4, "wwwkkw")},
        {"mask with transparent", CLR_NONE, false, 0, ILD_MASK | ILD_TRANSPARENT, kWhite, Rows(4, "wwwkkw")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HalfMaskedList list;
        ImageList_SetBkColor(list, c.listBk);
        DibCanvas canvas(6, 6, c.canvas);
        BOOL drawn = c.ex ? ImageList_DrawEx(list, 0, canvas.dc, 1, 1, 0, 0, c.rgbBk, CLR_DEFAULT, c.style)
                          : ImageList_Draw(list, 0, canvas.dc, 1, 1, c.style);
        EXPECT_TRUE(drawn);
        Rows expected = c.picture;
        for (std::string& row : expected) row[5] = LetterOf(c.canvas);
        // Columns 1-2 transparent or background, 3-4 the image.
        Rows got = CanvasRows(canvas, 0, 1, 6, 4);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 6, 1), Rows(1, std::string(6, LetterOf(c.canvas))));
        EXPECT_EQ(CanvasRows(canvas, 0, 5, 6, 1), Rows(1, std::string(6, LetterOf(c.canvas))));
    }
}

TEST(ImageListDraw, TheDestinationsColoursDoNotMatter) {
    HalfMaskedList list;
    DibCanvas canvas(6, 6, kBlue);
    SetTextColor(canvas.dc, kGreen);
    SetBkColor(canvas.dc, kRed);
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 1, 1, ILD_TRANSPARENT));
    EXPECT_EQ(CanvasRows(canvas, 0, 1, 6, 4), Rows(4, "bbbllb"));
    EXPECT_EQ(GetTextColor(canvas.dc), kGreen);
    EXPECT_EQ(GetBkColor(canvas.dc), kRed);
}

TEST(ImageListDraw, ListsWithoutAMaskDrawOpaque) {
    List list(4, 4, ILC_COLOR24);
    AddAndDelete(list, Picture(Rows(4, "kkll")), Mask(kHalfMask));
    for (UINT style : {ILD_NORMAL, ILD_TRANSPARENT, ILD_MASK}) {
        SCOPED_TRACE(style);
        DibCanvas canvas(4, 4, kBlue);
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 0, 0, style));
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 4, 4), Rows(4, "kkll"));
    }
}

TEST(ImageListDraw, DrawExDrawsThePartGivenByDxAndDy) {
    struct Case {
        int dx, dy;
        Rows picture;
    } cases[] = {
        {3, 2, {"rrrw", "rrrw", "wwww", "wwww"}},
        {2, 0, {"rrww", "rrww", "rrww", "rrww"}},  // 0: the whole height
        {0, 1, {"rrrr", "wwww", "wwww", "wwww"}},
        {0, 0, {"rrrr", "rrrr", "rrrr", "rrrr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " x " << c.dy);
        List list(4, 4, ILC_COLOR24 | ILC_MASK);
        AddAndDelete(list, Solid(4, 4, kRed));
        DibCanvas canvas(4, 4);
        ASSERT_TRUE(ImageList_DrawEx(list, 0, canvas.dc, 0, 0, c.dx, c.dy, CLR_NONE, CLR_NONE, ILD_NORMAL));
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 4, 4), c.picture);
    }
}

// The blends are dithers that start at the image's top-left pixel, wherever
// the image lands, and leave its transparent pixels alone.
TEST(ImageListDraw, BlendsDitherTheBlendColourOverOpaquePixels) {
    const Rows blend25 = {"rgrgrgrg", "gggggggg", "grgrgrgr", "gggggggg",
                          "rgrgrgrg", "gggggggg", "grgrgrgr", "gggggggg"};
    const Rows blend50 = {"grgrgrgr", "rgrgrgrg", "grgrgrgr", "rgrgrgrg",
                          "grgrgrgr", "rgrgrgrg", "grgrgrgr", "rgrgrgrg"};
    struct Case {
        UINT style;
        int at;
        const Rows& picture;
    } cases[] = {
        {ILD_BLEND25, 0, blend25},
        {ILD_BLEND25, 1, blend25},
        {ILD_BLEND25, 3, blend25},
        {ILD_BLEND50, 0, blend50},
        {ILD_BLEND50, 1, blend50},
        {ILD_BLEND25 | ILD_BLEND50, 3, blend50},
        {ILD_BLEND50 | ILD_TRANSPARENT, 1, blend50},
    };
    List list(8, 8, ILC_COLOR24 | ILC_MASK);
    AddAndDelete(list, Solid(8, 8, kGreen));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.at);
        DibCanvas canvas(12, 12);
        ASSERT_TRUE(ImageList_DrawEx(list, 0, canvas.dc, c.at, c.at, 0, 0, CLR_NONE, kRed, c.style));
        EXPECT_EQ(CanvasRows(canvas, c.at, c.at, 8, 8), c.picture);
    }
    // Transparent pixels stay transparent; the default colour is the
    // highlight colour.
    HalfMaskedList masked;
    DibCanvas canvas(4, 4);
    ASSERT_TRUE(ImageList_DrawEx(masked, 0, canvas.dc, 0, 0, 0, 0, CLR_NONE, CLR_DEFAULT, ILD_BLEND50));
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(canvas.At(0, y), kWhite);
        EXPECT_EQ(canvas.At(1, y), kWhite);
        EXPECT_EQ(canvas.At(2, y), y % 2 ? highlight : kLeaf);
        EXPECT_EQ(canvas.At(3, y), y % 2 ? kLeaf : highlight);
    }
    // Over a background colour only the image is blended.
    ImageList_SetBkColor(masked, kNavy);
    DibCanvas over(4, 4);
    ASSERT_TRUE(ImageList_DrawEx(masked, 0, over.dc, 0, 0, 0, 0, CLR_DEFAULT, kRed, ILD_NORMAL | ILD_BLEND50));
    EXPECT_EQ(CanvasRows(over, 0, 0, 4, 2), (Rows{"nnlr", "nnrl"}));
}

TEST(ImageListDraw, BlendWithNoColourShowsTheDestination) {
    List list(4, 2, ILC_COLOR24 | ILC_MASK);
    AddAndDelete(list, Solid(4, 2, kGreen));
    DibCanvas canvas(4, 2, kBlue);
    ASSERT_TRUE(ImageList_DrawEx(list, 0, canvas.dc, 0, 0, 0, 0, CLR_NONE, CLR_NONE, ILD_BLEND50));
    WINE_DIFFERS("Wine paints the dither black for CLR_NONE instead of blending with the destination") {
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 4, 2), (Rows{"gbgb", "bgbg"}));
    };
}

TEST(ImageListDraw, BlendsNeedAMask) {
    List list(4, 2, ILC_COLOR24);
    AddAndDelete(list, Solid(4, 2, kGreen));
    DibCanvas canvas(4, 2);
    ASSERT_TRUE(ImageList_DrawEx(list, 0, canvas.dc, 0, 0, 0, 0, CLR_NONE, kRed, ILD_BLEND50));
    WINE_DIFFERS("Wine blends lists without a mask too, where Windows documents no effect") {
        EXPECT_EQ(CanvasRows(canvas, 0, 0, 4, 2), Rows(2, "gggg"));
    };
}

// Colours a list of few bits cannot hold become the nearest it has.
TEST(ImageListDraw, ColourDepthsKeepTheColoursTheyCan) {
    struct Case {
        UINT flags;
        COLORREF in, out;
    } cases[] = {
        {ILC_COLOR4, kRed, kRed},
        {ILC_COLOR4, RGB(128, 0, 0), RGB(128, 0, 0)},
        {ILC_COLOR4, RGB(192, 192, 192), RGB(192, 192, 192)},
        {ILC_COLOR4, RGB(200, 150, 100), RGB(128, 128, 128)},
        {ILC_COLOR4, kLeaf, kGreen},
        {ILC_COLOR, kLeaf, kGreen},
        {ILC_COLOR8, kWhite, kWhite},
        {ILC_COLOR8, kNavy, kNavy},
        {ILC_COLOR8, RGB(128, 128, 128), RGB(128, 128, 128)},
        {ILC_COLOR16, kBlue, kBlue},
        {ILC_COLOR24, RGB(200, 150, 100), RGB(200, 150, 100)},
        {ILC_COLOR32, RGB(200, 150, 100), RGB(200, 150, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << " colour 0x" << c.in);
        List list(1, 1, c.flags);
        HBITMAP bitmap = Solid(1, 1, kBlack);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        SetPixel(dc, 0, 0, c.in);
        SelectObject(dc, previous);
        DeleteDC(dc);
        ASSERT_EQ(AddAndDelete(list, bitmap), 0);
        DibCanvas canvas(1, 1);
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 0, 0, ILD_NORMAL));
        EXPECT_EQ(canvas.At(0, 0), c.out);
    }
}

// The masks of 4- and 8-bit lists clear their images to black as well.
TEST(ImageListDraw, MaskedListsOfFewBitsDrawTransparently) {
    for (UINT flags : {ILC_COLOR4 | ILC_MASK, ILC_COLOR8 | ILC_MASK, ILC_COLOR16 | ILC_MASK}) {
        SCOPED_TRACE(flags);
        HalfMaskedList list(flags);
        DibCanvas canvas(6, 6, kBlue);
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc, 1, 1, ILD_TRANSPARENT));
        // The leaf green becomes pure green with 4 bits; with 8 and 16 bits
        // it is rounded to what the table or 5 bits a channel give.
        bool exact = (flags & ILC_COLORDDB) == ILC_COLOR4;
        Rows got = CanvasRows(canvas, 0, 1, 6, 4);
        for (std::string& row : got) {
            EXPECT_NE(row[3], 'b');
            if (!exact) row[3] = row[4] = '?';
        }
        EXPECT_EQ(got, Rows(4, exact ? "bbbggb" : "bbb??b"));
    }
}

}  // namespace
