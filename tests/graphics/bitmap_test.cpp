// TBitmap: attributes, mask and transparent drawing, copies, loading from
// files and ownership of the handles.
#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

constexpr COLORREF Green = RGB(0, 160, 0);
constexpr COLORREF White = RGB(255, 255, 255);

int Changes;
void CountChange(TBitmap*) { ++Changes; }

// What a transparent draw of the glyph onto Background shows at (X, Y).
COLORREF GlyphOver(COLORREF Background, int X, int Y) {
    COLORREF Color = GlyphColor(X, Y);
    return Color == Grey ? Background : Color;
}

void ExpectGlyphDrawnTransparently(const Surface& Target, int Left, int Top) {
    for (int Y = 0; Y < Target.Height; ++Y)
        for (int X = 0; X < Target.Width; ++X) {
            bool Inside = X >= Left && X < Left + 16 && Y >= Top && Y < Top + 16;
            COLORREF Expected = Inside ? GlyphOver(Green, X - Left, Y - Top) : Green;
            ASSERT_EQ(Target.At(X, Y), Expected) << "at " << X << ", " << Y;
        }
}

HBITMAP MakeGlyph() { return MakePicture(16, 16, GlyphColor); }

}  // namespace

TEST(Bitmap, NewBitmapIsEmpty) {
    TBitmap Bitmap;
    EXPECT_EQ(Bitmap.Width, 16);
    EXPECT_EQ(Bitmap.Height, 16);
    EXPECT_EQ(Bitmap.Handle, nullptr);
    EXPECT_EQ(Bitmap.MaskHandle, nullptr);
    EXPECT_EQ(Bitmap.GetLoadTransparent(), 0);
    // The getters read the (missing) picture first.
    EXPECT_EQ(Bitmap.GetWidth(), 0);
    EXPECT_EQ(Bitmap.GetHeight(), 0);
    EXPECT_EQ(Bitmap.GetBitsPerPixel(), 0);
}

TEST(Bitmap, StoredAttributesLastUntilTheNextReading) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    Bitmap.SetWidth(3);
    Bitmap.SetHeight(4);
    Bitmap.SetBitsPerPixel(8);
    EXPECT_EQ(Bitmap.Width, 3);
    EXPECT_EQ(Bitmap.Height, 4);
    EXPECT_EQ(Bitmap.BitsPerPixel, 8);
    EXPECT_EQ(Bitmap.GetWidth(), 16);
    EXPECT_EQ(Bitmap.GetHeight(), 16);
    BITMAP Attributes = {};
    GetObjectA(Glyph, sizeof(Attributes), &Attributes);
    EXPECT_EQ(Bitmap.GetBitsPerPixel(), Attributes.bmBitsPixel);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, SettingHandleBuildsTheMaskFromPixelZeroWithoutOnChange) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.OnChange = CountChange;
    Changes = 0;
    Bitmap.SetHandle(Glyph);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Bitmap.Handle, Glyph);
    EXPECT_EQ(Bitmap.TransparentColor, Grey);
    ASSERT_NE(Bitmap.MaskHandle, nullptr);
    BITMAP Mask = {};
    GetObjectA(Bitmap.MaskHandle, sizeof(Mask), &Mask);
    EXPECT_EQ(Mask.bmBitsPixel, 1);
    EXPECT_EQ(Mask.bmWidth, 16);
    EXPECT_EQ(Mask.bmHeight, 16);

    std::vector<COLORREF> MaskPixels = ReadPicture(Bitmap.MaskHandle, 16, 16);
    std::vector<COLORREF> Picture = ReadPicture(Glyph, 16, 16);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            bool Transparent = GlyphColor(X, Y) == Grey;
            EXPECT_EQ(MaskPixels[Y * 16 + X], Transparent ? White : Black) << X << ", " << Y;
            EXPECT_EQ(Picture[Y * 16 + X], Transparent ? Black : GlyphColor(X, Y)) << X << ", " << Y;
        }
    // Reading the attributes again still reports the picture's own colour
    // at (0, 0), not the black it has been turned into.
    EXPECT_EQ(Bitmap.GetTransparentColor(), Grey);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, TransparentDrawShowsTheBackgroundWhereThePictureWasGrey) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    Surface Target(24, 20, Green);
    Bitmap.DrawTransparent(Target.DC, 3, 2);
    ExpectGlyphDrawnTransparently(Target, 3, 2);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

// The masked draw sets the colours it depends on: a DC left with other
// text and background colours (a canvas's text output does that) still
// shows the background where the picture was transparent.
TEST(Bitmap, TransparentDrawDoesNotDependOnTheDcsColours) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    Surface Target(24, 20, Green);
    SetTextColor(Target.DC, RGB(255, 0, 0));
    SetBkColor(Target.DC, RGB(0, 0, 255));
    Bitmap.DrawTransparent(Target.DC, 3, 2);
    ExpectGlyphDrawnTransparently(Target, 3, 2);
    // The DC keeps the colours it had.
    EXPECT_EQ(GetTextColor(Target.DC), RGB(255, 0, 0));
    EXPECT_EQ(GetBkColor(Target.DC), RGB(0, 0, 255));
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, RepeatedTransparentDrawsLookLikeTheFirst) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    for (int Round = 0; Round < 100; ++Round) {
        SCOPED_TRACE(Round);
        Surface Target(20, 20, Green);
        Bitmap.DrawTransparent(Target.DC, 2, 2);
        ExpectGlyphDrawnTransparently(Target, 2, 2);
        if (HasFatalFailure()) break;
        // Readings in between refresh the attributes from the picture.
        EXPECT_EQ(Bitmap.GetWidth(), 16);
        EXPECT_EQ(Bitmap.GetTransparentColor(), Grey);
        Bitmap.BuildMask(nullptr);
    }
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, ANewTransparentColourGivesTheOldOneItsPixelsBack) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    Bitmap.SetTransparentColor(Red);
    Surface Target(16, 16, Green);
    Bitmap.DrawTransparent(Target.DC, 0, 0);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            COLORREF Color = GlyphColor(X, Y);
            ASSERT_EQ(Target.At(X, Y), Color == Red ? Green : Color) << X << ", " << Y;
        }
    // And back to grey.
    Bitmap.SetTransparentColor(Grey);
    Surface Again(16, 16, Green);
    Bitmap.DrawTransparent(Again.DC, 0, 0);
    ExpectGlyphDrawnTransparently(Again, 0, 0);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, DrawIgnoresTheTransparentColour) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    HBITMAP Mask = Bitmap.MaskHandle;
    Surface Target(18, 18, Green);
    Bitmap.Draw(Target.DC, 1, 1);
    EXPECT_EQ(Bitmap.MaskHandle, Mask);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            // The mask build turned the grey pixels black.
            COLORREF Color = GlyphColor(X, Y) == Grey ? Black : GlyphColor(X, Y);
            ASSERT_EQ(Target.At(X + 1, Y + 1), Color) << X << ", " << Y;
        }
    EXPECT_EQ(Target.At(0, 0), Green);
    EXPECT_EQ(Target.At(17, 17), Green);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, StretchedDrawsScaleThePicture) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    Surface Opaque(32, 32, Green);
    Bitmap.StretchDraw(Opaque.DC, 0, 0, 32, 32);
    Surface Transparent(32, 32, Green);
    Bitmap.StretchDrawTransparent(Transparent.DC, 0, 0, 32, 32);
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X) {
            COLORREF Color = GlyphColor(X / 2, Y / 2);
            ASSERT_EQ(Opaque.At(X, Y), Color == Grey ? Black : Color) << X << ", " << Y;
            ASSERT_EQ(Transparent.At(X, Y), Color == Grey ? Green : Color) << X << ", " << Y;
        }
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, EmptyBitmapDrawsNothing) {
    TBitmap Bitmap;
    Surface Target(8, 8, Green);
    Bitmap.Draw(Target.DC, 0, 0);
    Bitmap.DrawTransparent(Target.DC, 0, 0);
    Bitmap.StretchDraw(Target.DC, 0, 0, 8, 8);
    Bitmap.StretchDrawTransparent(Target.DC, 0, 0, 8, 8);
    for (COLORREF Color : Target.Pixels()) ASSERT_EQ(Color, Green);
}

TEST(Bitmap, LoadFromHandleMakesACopyOfTheSameDepth) {
    struct Case {
        const char* Name;
        HBITMAP (*Make)();
    } Cases[] = {
        {"screen-compatible", [] { return MakeGlyph(); }},
        {"monochrome", [] { return CreateBitmap(16, 16, 1, 1, nullptr); }},
        {"24-bpp DIB section",
         [] {
             BITMAPINFO Info = {};
             Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
             Info.bmiHeader.biWidth = 16;
             Info.bmiHeader.biHeight = 16;
             Info.bmiHeader.biPlanes = 1;
             Info.bmiHeader.biBitCount = 24;
             void* Bits = nullptr;
             HBITMAP Section = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
             HDC DC = CreateCompatibleDC(nullptr);
             HGDIOBJ Previous = SelectObject(DC, Section);
             for (int Y = 0; Y < 16; ++Y)
                 for (int X = 0; X < 16; ++X) SetPixel(DC, X, Y, GlyphColor(X, Y));
             SelectObject(DC, Previous);
             DeleteDC(DC);
             return Section;
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        HBITMAP Source = C.Make();
        ASSERT_NE(Source, nullptr);
        std::vector<COLORREF> Before = ReadPicture(Source, 16, 16);
        BITMAP SourceAttributes = {};
        GetObjectA(Source, sizeof(SourceAttributes), &SourceAttributes);
        {
            TBitmap Bitmap;
            Bitmap.OnChange = CountChange;
            Changes = 0;
            Bitmap.LoadFromHandle(Source);
            EXPECT_EQ(Changes, 1);
            ASSERT_NE(Bitmap.Handle, nullptr);
            EXPECT_NE(Bitmap.Handle, Source);
            EXPECT_EQ(Bitmap.GetWidth(), 16);
            EXPECT_EQ(Bitmap.GetHeight(), 16);
            EXPECT_EQ(Bitmap.GetBitsPerPixel(), SourceAttributes.bmBitsPixel);
            // The source is untouched; the copy has its transparent pixels black.
            EXPECT_EQ(ReadPicture(Source, 16, 16), Before);
            std::vector<COLORREF> Copy = ReadPicture(Bitmap.Handle, 16, 16);
            for (size_t Index = 0; Index < Copy.size(); ++Index)
                EXPECT_EQ(Copy[Index], Before[Index] == Bitmap.TransparentColor ? Black : Before[Index]);
        }
        EXPECT_TRUE(DeleteObject(Source));
    }
}

TEST(Bitmap, AssignKeepsTheSourcesTransparentColour) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Source;
    Source.SetHandle(Glyph);
    TBitmap Target;
    Target.OnChange = CountChange;
    Changes = 0;
    Target.Assign(Source);
    EXPECT_EQ(Changes, 1);
    EXPECT_NE(Target.Handle, Source.Handle);
    EXPECT_NE(Target.MaskHandle, Source.MaskHandle);
    EXPECT_EQ(Target.GetTransparentColor(), Grey);
    Surface Drawn(16, 16, Green);
    Target.DrawTransparent(Drawn.DC, 0, 0);
    ExpectGlyphDrawnTransparently(Drawn, 0, 0);

    // Assigning a bitmap to itself keeps it intact as well.
    Target.Assign(Target);
    Surface Again(16, 16, Green);
    Target.DrawTransparent(Again.DC, 0, 0);
    ExpectGlyphDrawnTransparently(Again, 0, 0);
    Source.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, AssignFromAnEmptyBitmapChangesNothing) {
    HBITMAP Glyph = MakeGlyph();
    TBitmap Target;
    Target.SetHandle(Glyph);
    Target.OnChange = CountChange;
    Changes = 0;
    TBitmap Empty;
    Target.Assign(Empty);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Target.Handle, Glyph);
    Target.LoadFromHandle(nullptr);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Target.Handle, Glyph);
    Target.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST(Bitmap, LoadFromFileReadsTheFileAndBuildsTheMask) {
    TempFile File("graphics_test_glyph.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bmp24(16, 16, GlyphColor)));
    for (bool ByName : {false, true}) {
        SCOPED_TRACE(ByName ? "Load" : "LoadFromFile");
        TBitmap Bitmap;
        Bitmap.OnChange = CountChange;
        Changes = 0;
        if (ByName) Bitmap.Load(File.Name);
        else Bitmap.LoadFromFile(File.Name);
        EXPECT_EQ(Changes, 1);
        ASSERT_NE(Bitmap.Handle, nullptr);
        EXPECT_EQ(Bitmap.Width, 16);
        EXPECT_EQ(Bitmap.Height, 16);
        EXPECT_EQ(Bitmap.TransparentColor, Grey);
        Surface Target(16, 16, Green);
        Bitmap.DrawTransparent(Target.DC, 0, 0);
        ExpectGlyphDrawnTransparently(Target, 0, 0);
    }
}

TEST(Bitmap, LoadTransparentGivesTheFirstPixelsColourTheWindowColour) {
    // Index 0 (grey) at (0, 0) and around a red centre.
    std::vector<unsigned char> Indices(16, 0);
    Indices[5] = 1;
    TempFile File("graphics_test_palette.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bmp8(4, 4, {Grey, Red}, Indices)));
    struct Case {
        int LoadTransparent;
        COLORREF Corner;
    } Cases[] = {
        {0, Grey},
        {1, GetSysColor(COLOR_WINDOW)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.LoadTransparent);
        TBitmap Bitmap;
        Bitmap.SetLoadTransparent(C.LoadTransparent);
        Bitmap.LoadFromFile(File.Name);
        ASSERT_NE(Bitmap.Handle, nullptr);
        EXPECT_EQ(Bitmap.TransparentColor, C.Corner);
        Surface Target(4, 4, Green);
        Bitmap.DrawTransparent(Target.DC, 0, 0);
        EXPECT_EQ(Target.At(0, 0), Green);
        EXPECT_EQ(Target.At(1, 1), Red);
    }
}

TEST(Bitmap, AFileThatCannotBeLoadedLeavesAnEmptyBitmap) {
    TempFile Missing("graphics_test_missing.bmp");
    TempFile Garbage("graphics_test_garbage.bmp");
    ASSERT_TRUE(WriteBytes(Garbage.Name, Bytes{'B', 'M', 1, 2, 3}));
    for (const std::string& Name : {Missing.Name, Garbage.Name, std::string()}) {
        SCOPED_TRACE(Name);
        TBitmap Bitmap;
        Bitmap.SetHandle(nullptr);
        Bitmap.OnChange = CountChange;
        Changes = 0;
        Bitmap.LoadFromFile(Name);
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(Bitmap.Handle, nullptr);
        EXPECT_EQ(Bitmap.Width, 0);
        EXPECT_EQ(Bitmap.Height, 0);
        EXPECT_EQ(Bitmap.BitsPerPixel, 0);
        Surface Target(4, 4, Green);
        Bitmap.DrawTransparent(Target.DC, 0, 0);
        EXPECT_EQ(Target.At(0, 0), Green);
    }
}

TEST(Bitmap, OwnershipOfPicturesAndMasks) {
    TempFile File("graphics_test_owned.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bmp24(16, 16, GlyphColor)));
    HBITMAP Lent = MakeGlyph();
    HBITMAP Loaded, Mask, Copied;
    {
        TBitmap First;
        First.LoadFromFile(File.Name);
        Loaded = First.Handle;
        Mask = First.MaskHandle;
        {
            // A second holder of a loaded picture keeps it alive.
            TBitmap Second;
            Second.SetHandle(Loaded);
            First.SetHandle(Lent);
            EXPECT_TRUE(IsGdiObject(Loaded));
            EXPECT_FALSE(IsGdiObject(Mask));  // a new mask replaced it
            Mask = First.MaskHandle;
            Copied = nullptr;
            TBitmap Third;
            Third.Assign(Second);
            Copied = Third.Handle;
        }
        EXPECT_FALSE(IsGdiObject(Loaded));  // its last holder is gone
        EXPECT_FALSE(IsGdiObject(Copied));
        EXPECT_TRUE(IsGdiObject(Lent));
    }
    EXPECT_TRUE(IsGdiObject(Lent));  // lent pictures stay with their maker
    EXPECT_FALSE(IsGdiObject(Mask));
    EXPECT_TRUE(DeleteObject(Lent));
}

TEST(Bitmap, RepeatedLoadsLeaveNoObjectBehind) {
    TempFile File("graphics_test_repeat.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bmp24(16, 16, GlyphColor)));
    TBitmap Bitmap;
    Bitmap.LoadFromFile(File.Name);
    long Before = LiveGdiObjects();
    for (int Round = 0; Round < 50; ++Round) {
        HBITMAP Previous = Bitmap.Handle;
        Bitmap.LoadFromFile(File.Name);
        if (Bitmap.Handle != Previous) {
            ASSERT_FALSE(IsGdiObject(Previous));
        }
        TBitmap Copy;
        Copy.Assign(Bitmap);
    }
    if (Before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), Before);
    }
}

namespace {

// A 4 x 4 8-bit DIB section: a grey border round a red centre pixel, with
// black nowhere in its table.
HBITMAP PalettePicture() {
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[3];
    } Info = {};
    Info.Header.biSize = sizeof(BITMAPINFOHEADER);
    Info.Header.biWidth = 4;
    Info.Header.biHeight = -4;
    Info.Header.biPlanes = 1;
    Info.Header.biBitCount = 8;
    Info.Header.biClrUsed = 3;
    Info.Colors[0] = RGBQUAD{GetBValue(Grey), GetGValue(Grey), GetRValue(Grey), 0};
    Info.Colors[1] = RGBQUAD{0, 0, 255, 0};  // red
    Info.Colors[2] = RGBQUAD{255, 0, 0, 0};  // blue
    void* Bits = nullptr;
    HBITMAP Picture =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&Info), DIB_RGB_COLORS, &Bits, nullptr, 0);
    auto* Pixels = static_cast<unsigned char*>(Bits);
    for (int I = 0; I < 16; ++I) Pixels[I] = 0;
    Pixels[4 + 1] = 1;
    Pixels[8 + 2] = 2;
    return Picture;
}

}  // namespace

// A palette picture keeps its colours and its transparency: the mask is
// built on a copy of the record's own, since raster operations on a palette
// DIB combine indexes.
TEST(Bitmap, PalettePicturesDrawTransparentlyInTheirOwnColours) {
    HBITMAP Picture = PalettePicture();
    ASSERT_NE(Picture, nullptr);
    {
        TBitmap Bitmap;
        Bitmap.SetHandle(Picture);
        EXPECT_EQ(Bitmap.TransparentColor, Grey);
        for (int Round = 0; Round < 2; ++Round) {
            SCOPED_TRACE(Round);
            Surface Target(4, 4, Green);
            Bitmap.DrawTransparent(Target.DC, 0, 0);
            for (int Y = 0; Y < 4; ++Y)
                for (int X = 0; X < 4; ++X) {
                    COLORREF Expected = X == 1 && Y == 1 ? RGB(255, 0, 0) : X == 2 && Y == 2 ? RGB(0, 0, 255) : Green;
                    EXPECT_EQ(Target.At(X, Y), Expected) << X << ", " << Y;
                }
        }
    }
    // The picture handed in is neither changed nor deleted.
    EXPECT_TRUE(IsGdiObject(Picture));
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Previous = SelectObject(DC, Picture);
    EXPECT_EQ(GetPixel(DC, 0, 0), Grey);
    EXPECT_EQ(GetPixel(DC, 1, 1), RGB(255, 0, 0));
    SelectObject(DC, Previous);
    DeleteDC(DC);
    DeleteObject(Picture);
}
