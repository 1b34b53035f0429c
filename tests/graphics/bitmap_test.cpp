// TBitmap: attributes, mask and transparent drawing, copies, loading from
// files and ownership of the handles.
#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

int changes;
void CountChange(TBitmap*) { ++changes; }

// What a transparent draw of the glyph onto Background shows at (X, Y).
COLORREF GlyphOver(COLORREF background, int X, int Y) {
    COLORREF color = GlyphColor(X, Y);
    return color == kGrey ? background : color;
}

void ExpectGlyphDrawnTransparently(const Surface& target, int left, int top) {
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            bool inside = x >= left && x < left + 16 && y >= top && y < top + 16;
            COLORREF expected = inside ? GlyphOver(kGreen, x - left, y - top) : kGreen;
            ASSERT_EQ(target.At(x, y), expected) << "at " << x << ", " << y;
        }
}

HBITMAP MakeGlyph() { return MakePicture(16, 16, GlyphColor); }

}  // namespace

TEST(Bitmap, NewBitmapIsEmpty) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width, 16);
    EXPECT_EQ(bitmap.Height, 16);
    EXPECT_EQ(bitmap.Handle, nullptr);
    EXPECT_EQ(bitmap.MaskHandle, nullptr);
    EXPECT_EQ(bitmap.GetLoadTransparent(), 0);
    // The getters read the (missing) picture first.
    EXPECT_EQ(bitmap.GetWidth(), 0);
    EXPECT_EQ(bitmap.GetHeight(), 0);
    EXPECT_EQ(bitmap.GetBitsPerPixel(), 0);
}

TEST(Bitmap, StoredAttributesLastUntilTheNextReading) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    bitmap.SetWidth(3);
    bitmap.SetHeight(4);
    bitmap.SetBitsPerPixel(8);
    EXPECT_EQ(bitmap.Width, 3);
    EXPECT_EQ(bitmap.Height, 4);
    EXPECT_EQ(bitmap.BitsPerPixel, 8);
    EXPECT_EQ(bitmap.GetWidth(), 16);
    EXPECT_EQ(bitmap.GetHeight(), 16);
    BITMAP attributes = {};
    GetObjectA(glyph, sizeof(attributes), &attributes);
    EXPECT_EQ(bitmap.GetBitsPerPixel(), attributes.bmBitsPixel);
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, SettingHandleBuildsTheMaskFromPixelZeroWithoutOnChange) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.OnChange = CountChange;
    changes = 0;
    bitmap.SetHandle(glyph);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bitmap.Handle, glyph);
    EXPECT_EQ(bitmap.TransparentColor, kGrey);
    ASSERT_NE(bitmap.MaskHandle, nullptr);
    BITMAP mask = {};
    GetObjectA(bitmap.MaskHandle, sizeof(mask), &mask);
    EXPECT_EQ(mask.bmBitsPixel, 1);
    EXPECT_EQ(mask.bmWidth, 16);
    EXPECT_EQ(mask.bmHeight, 16);

    std::vector<COLORREF> maskPixels = ReadPicture(bitmap.MaskHandle, 16, 16);
    std::vector<COLORREF> picture = ReadPicture(glyph, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool transparent = GlyphColor(x, y) == kGrey;
            EXPECT_EQ(maskPixels[y * 16 + x], transparent ? kWhite : kBlack) << x << ", " << y;
            EXPECT_EQ(picture[y * 16 + x], transparent ? kBlack : GlyphColor(x, y)) << x << ", " << y;
        }
    // Reading the attributes again still reports the picture's own colour
    // at (0, 0), not the black it has been turned into.
    EXPECT_EQ(bitmap.GetTransparentColor(), kGrey);
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, TransparentDrawShowsTheBackgroundWhereThePictureWasGrey) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    Surface target(24, 20, kGreen);
    bitmap.DrawTransparent(target.dc, 3, 2);
    ExpectGlyphDrawnTransparently(target, 3, 2);
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

// The masked draw sets the colours it depends on: a DC left with other
// text and background colours (a canvas's text output does that) still
// shows the background where the picture was transparent.
TEST(Bitmap, TransparentDrawDoesNotDependOnTheDcsColours) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    Surface target(24, 20, kGreen);
    SetTextColor(target.dc, RGB(255, 0, 0));
    SetBkColor(target.dc, RGB(0, 0, 255));
    bitmap.DrawTransparent(target.dc, 3, 2);
    ExpectGlyphDrawnTransparently(target, 3, 2);
    // The DC keeps the colours it had.
    EXPECT_EQ(GetTextColor(target.dc), RGB(255, 0, 0));
    EXPECT_EQ(GetBkColor(target.dc), RGB(0, 0, 255));
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, RepeatedTransparentDrawsLookLikeTheFirst) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Surface target(20, 20, kGreen);
        bitmap.DrawTransparent(target.dc, 2, 2);
        ExpectGlyphDrawnTransparently(target, 2, 2);
        if (HasFatalFailure()) break;
        // Readings in between refresh the attributes from the picture.
        EXPECT_EQ(bitmap.GetWidth(), 16);
        EXPECT_EQ(bitmap.GetTransparentColor(), kGrey);
        bitmap.BuildMask(nullptr);
    }
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, ANewTransparentColourGivesTheOldOneItsPixelsBack) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    bitmap.SetTransparentColor(kRed);
    Surface target(16, 16, kGreen);
    bitmap.DrawTransparent(target.dc, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            COLORREF color = GlyphColor(x, y);
            ASSERT_EQ(target.At(x, y), color == kRed ? kGreen : color) << x << ", " << y;
        }
    // And back to grey.
    bitmap.SetTransparentColor(kGrey);
    Surface again(16, 16, kGreen);
    bitmap.DrawTransparent(again.dc, 0, 0);
    ExpectGlyphDrawnTransparently(again, 0, 0);
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, DrawIgnoresTheTransparentColour) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    HBITMAP mask = bitmap.MaskHandle;
    Surface target(18, 18, kGreen);
    bitmap.Draw(target.dc, 1, 1);
    EXPECT_EQ(bitmap.MaskHandle, mask);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The mask build turned the grey pixels black.
            COLORREF color = GlyphColor(x, y) == kGrey ? kBlack : GlyphColor(x, y);
            ASSERT_EQ(target.At(x + 1, y + 1), color) << x << ", " << y;
        }
    EXPECT_EQ(target.At(0, 0), kGreen);
    EXPECT_EQ(target.At(17, 17), kGreen);
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, StretchedDrawsScaleThePicture) {
    HBITMAP glyph = MakeGlyph();
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    Surface opaque(32, 32, kGreen);
    bitmap.StretchDraw(opaque.dc, 0, 0, 32, 32);
    Surface transparent(32, 32, kGreen);
    bitmap.StretchDrawTransparent(transparent.dc, 0, 0, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            COLORREF color = GlyphColor(x / 2, y / 2);
            ASSERT_EQ(opaque.At(x, y), color == kGrey ? kBlack : color) << x << ", " << y;
            ASSERT_EQ(transparent.At(x, y), color == kGrey ? kGreen : color) << x << ", " << y;
        }
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, EmptyBitmapDrawsNothing) {
    TBitmap bitmap;
    Surface target(8, 8, kGreen);
    bitmap.Draw(target.dc, 0, 0);
    bitmap.DrawTransparent(target.dc, 0, 0);
    bitmap.StretchDraw(target.dc, 0, 0, 8, 8);
    bitmap.StretchDrawTransparent(target.dc, 0, 0, 8, 8);
    for (COLORREF color : target.Pixels()) ASSERT_EQ(color, kGreen);
}

TEST(Bitmap, LoadFromHandleMakesACopyOfTheSameDepth) {
    struct Case {
        const char* name;
        HBITMAP (*make)();
    } cases[] = {
        {"screen-compatible", [] { return MakeGlyph(); }},
        {"monochrome", [] { return CreateBitmap(16, 16, 1, 1, nullptr); }},
        {"24-bpp DIB section",
         [] {
             BITMAPINFO info = {};
             info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
             info.bmiHeader.biWidth = 16;
             info.bmiHeader.biHeight = 16;
             info.bmiHeader.biPlanes = 1;
             info.bmiHeader.biBitCount = 24;
             void* bits = nullptr;
             HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
             HDC dc = CreateCompatibleDC(nullptr);
             HGDIOBJ previous = SelectObject(dc, section);
             for (int y = 0; y < 16; ++y)
                 for (int x = 0; x < 16; ++x) SetPixel(dc, x, y, GlyphColor(x, y));
             SelectObject(dc, previous);
             DeleteDC(dc);
             return section;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP source = c.make();
        ASSERT_NE(source, nullptr);
        std::vector<COLORREF> before = ReadPicture(source, 16, 16);
        BITMAP sourceAttributes = {};
        GetObjectA(source, sizeof(sourceAttributes), &sourceAttributes);
        {
            TBitmap bitmap;
            bitmap.OnChange = CountChange;
            changes = 0;
            bitmap.LoadFromHandle(source);
            EXPECT_EQ(changes, 1);
            ASSERT_NE(bitmap.Handle, nullptr);
            EXPECT_NE(bitmap.Handle, source);
            EXPECT_EQ(bitmap.GetWidth(), 16);
            EXPECT_EQ(bitmap.GetHeight(), 16);
            EXPECT_EQ(bitmap.GetBitsPerPixel(), sourceAttributes.bmBitsPixel);
            // The source is untouched; the copy has its transparent pixels black.
            EXPECT_EQ(ReadPicture(source, 16, 16), before);
            std::vector<COLORREF> copy = ReadPicture(bitmap.Handle, 16, 16);
            for (size_t index = 0; index < copy.size(); ++index)
                EXPECT_EQ(copy[index], before[index] == bitmap.TransparentColor ? kBlack : before[index]);
        }
        EXPECT_TRUE(DeleteObject(source));
    }
}

TEST(Bitmap, AssignKeepsTheSourcesTransparentColour) {
    HBITMAP glyph = MakeGlyph();
    TBitmap source;
    source.SetHandle(glyph);
    TBitmap target;
    target.OnChange = CountChange;
    changes = 0;
    target.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(target.Handle, source.Handle);
    EXPECT_NE(target.MaskHandle, source.MaskHandle);
    EXPECT_EQ(target.GetTransparentColor(), kGrey);
    Surface drawn(16, 16, kGreen);
    target.DrawTransparent(drawn.dc, 0, 0);
    ExpectGlyphDrawnTransparently(drawn, 0, 0);

    // Assigning a bitmap to itself keeps it intact as well.
    target.Assign(target);
    Surface again(16, 16, kGreen);
    target.DrawTransparent(again.dc, 0, 0);
    ExpectGlyphDrawnTransparently(again, 0, 0);
    source.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, AssignFromAnEmptyBitmapChangesNothing) {
    HBITMAP glyph = MakeGlyph();
    TBitmap target;
    target.SetHandle(glyph);
    target.OnChange = CountChange;
    changes = 0;
    TBitmap empty;
    target.Assign(empty);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(target.Handle, glyph);
    target.LoadFromHandle(nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(target.Handle, glyph);
    target.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST(Bitmap, LoadFromFileReadsTheFileAndBuildsTheMask) {
    TempFile file("graphics_test_glyph.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bmp24(16, 16, GlyphColor)));
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "Load" : "LoadFromFile");
        TBitmap bitmap;
        bitmap.OnChange = CountChange;
        changes = 0;
        if (byName) bitmap.Load(file.name);
        else bitmap.LoadFromFile(file.name);
        EXPECT_EQ(changes, 1);
        ASSERT_NE(bitmap.Handle, nullptr);
        EXPECT_EQ(bitmap.Width, 16);
        EXPECT_EQ(bitmap.Height, 16);
        EXPECT_EQ(bitmap.TransparentColor, kGrey);
        Surface target(16, 16, kGreen);
        bitmap.DrawTransparent(target.dc, 0, 0);
        ExpectGlyphDrawnTransparently(target, 0, 0);
    }
}

TEST(Bitmap, LoadTransparentGivesTheFirstPixelsColourTheWindowColour) {
    // Index 0 (grey) at (0, 0) and around a red centre.
    std::vector<unsigned char> indices(16, 0);
    indices[5] = 1;
    TempFile file("graphics_test_palette.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bmp8(4, 4, {kGrey, kRed}, indices)));
    struct Case {
        int loadTransparent;
        COLORREF corner;
    } cases[] = {
        {0, kGrey},
        {1, GetSysColor(COLOR_WINDOW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadTransparent);
        TBitmap bitmap;
        bitmap.SetLoadTransparent(c.loadTransparent);
        bitmap.LoadFromFile(file.name);
        ASSERT_NE(bitmap.Handle, nullptr);
        EXPECT_EQ(bitmap.TransparentColor, c.corner);
        Surface target(4, 4, kGreen);
        bitmap.DrawTransparent(target.dc, 0, 0);
        EXPECT_EQ(target.At(0, 0), kGreen);
        EXPECT_EQ(target.At(1, 1), kRed);
    }
}

TEST(Bitmap, AFileThatCannotBeLoadedLeavesAnEmptyBitmap) {
    TempFile missing("graphics_test_missing.bmp");
    TempFile garbage("graphics_test_garbage.bmp");
    ASSERT_TRUE(WriteBytes(garbage.name, Bytes{'B', 'M', 1, 2, 3}));
    for (const std::string& name : {missing.name, garbage.name, std::string()}) {
        SCOPED_TRACE(name);
        TBitmap bitmap;
        bitmap.SetHandle(nullptr);
        bitmap.OnChange = CountChange;
        changes = 0;
        bitmap.LoadFromFile(name);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(bitmap.Handle, nullptr);
        EXPECT_EQ(bitmap.Width, 0);
        EXPECT_EQ(bitmap.Height, 0);
        EXPECT_EQ(bitmap.BitsPerPixel, 0);
        Surface target(4, 4, kGreen);
        bitmap.DrawTransparent(target.dc, 0, 0);
        EXPECT_EQ(target.At(0, 0), kGreen);
    }
}

TEST(Bitmap, OwnershipOfPicturesAndMasks) {
    TempFile file("graphics_test_owned.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bmp24(16, 16, GlyphColor)));
    HBITMAP lent = MakeGlyph();
    HBITMAP loaded, mask, copied;
    {
        TBitmap first;
        first.LoadFromFile(file.name);
        loaded = first.Handle;
        mask = first.MaskHandle;
        {
            // A second holder of a loaded picture keeps it alive.
            TBitmap second;
            second.SetHandle(loaded);
            first.SetHandle(lent);
            EXPECT_TRUE(IsGdiObject(loaded));
            EXPECT_FALSE(IsGdiObject(mask));  // a new mask replaced it
            mask = first.MaskHandle;
            copied = nullptr;
            TBitmap third;
            third.Assign(second);
            copied = third.Handle;
        }
        EXPECT_FALSE(IsGdiObject(loaded));  // its last holder is gone
        EXPECT_FALSE(IsGdiObject(copied));
        EXPECT_TRUE(IsGdiObject(lent));
    }
    EXPECT_TRUE(IsGdiObject(lent));  // lent pictures stay with their maker
    EXPECT_FALSE(IsGdiObject(mask));
    EXPECT_TRUE(DeleteObject(lent));
}

TEST(Bitmap, RepeatedLoadsLeaveNoObjectBehind) {
    TempFile file("graphics_test_repeat.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bmp24(16, 16, GlyphColor)));
    TBitmap bitmap;
    bitmap.LoadFromFile(file.name);
    long before = LiveGdiObjects();
    for (int round = 0; round < 50; ++round) {
        HBITMAP previous = bitmap.Handle;
        bitmap.LoadFromFile(file.name);
        if (bitmap.Handle != previous) {
            ASSERT_FALSE(IsGdiObject(previous));
        }
        TBitmap copy;
        copy.Assign(bitmap);
    }
    if (before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), before);
    }
}

namespace {

// A 4 x 4 8-bit DIB section: a grey border round a red centre pixel, with
// black nowhere in its table.
HBITMAP PalettePicture() {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[3];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 4;
    info.header.biHeight = -4;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biClrUsed = 3;
    info.colors[0] = RGBQUAD{GetBValue(kGrey), GetGValue(kGrey), GetRValue(kGrey), 0};
    info.colors[1] = RGBQUAD{0, 0, 255, 0};  // red
    info.colors[2] = RGBQUAD{255, 0, 0, 0};  // blue
    void* bits = nullptr;
    HBITMAP picture =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<unsigned char*>(bits);
    for (int i = 0; i < 16; ++i) pixels[i] = 0;
    pixels[4 + 1] = 1;
    pixels[8 + 2] = 2;
    return picture;
}

}  // namespace

// A palette picture keeps its colours and its transparency: the mask is
// built on a copy of the record's own, since raster operations on a palette
// DIB combine indexes.
TEST(Bitmap, PalettePicturesDrawTransparentlyInTheirOwnColours) {
    HBITMAP picture = PalettePicture();
    ASSERT_NE(picture, nullptr);
    {
        TBitmap bitmap;
        bitmap.SetHandle(picture);
        EXPECT_EQ(bitmap.TransparentColor, kGrey);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            Surface target(4, 4, kGreen);
            bitmap.DrawTransparent(target.dc, 0, 0);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    COLORREF expected = x == 1 && y == 1 ? RGB(255, 0, 0) : x == 2 && y == 2 ? RGB(0, 0, 255) : kGreen;
                    EXPECT_EQ(target.At(x, y), expected) << x << ", " << y;
                }
        }
    }
    // The picture handed in is neither changed nor deleted.
    EXPECT_TRUE(IsGdiObject(picture));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    EXPECT_EQ(GetPixel(dc, 0, 0), kGrey);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(picture);
}
