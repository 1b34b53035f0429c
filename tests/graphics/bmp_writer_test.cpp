// TBitmap::SaveToFile: the exact bytes of the BMP files it writes.
#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

COLORREF Stripes(int X, int Y) { return RGB(10 + X * 40, 20 + Y * 100, 200 - X * 30); }

void ExpectHeader(const Bytes& File, int Width, int Height, std::uint32_t ImageSize) {
    ASSERT_GE(File.size(), 54u);
    EXPECT_EQ(File[0], 'B');
    EXPECT_EQ(File[1], 'M');
    EXPECT_EQ(Get32(File, 2), 54 + ImageSize);
    EXPECT_EQ(Get32(File, 6), 0u);  // both reserved words
    EXPECT_EQ(Get32(File, 10), 54u);
    EXPECT_EQ(Get32(File, 14), 40u);
    EXPECT_EQ(Get32(File, 18), static_cast<std::uint32_t>(Width));
    EXPECT_EQ(Get32(File, 22), static_cast<std::uint32_t>(Height));
    EXPECT_EQ(Get16(File, 26), 1u);
    EXPECT_EQ(Get16(File, 28), 24u);
    EXPECT_EQ(Get32(File, 30), 0u);
    EXPECT_EQ(Get32(File, 34), ImageSize);
    for (size_t At = 38; At < 54; At += 4) EXPECT_EQ(Get32(File, At), 0u) << "offset " << At;
}

}  // namespace

TEST(SaveToFile, WritesBottomUpTwentyFourBitRowsPaddedToFourBytes) {
    struct Case {
        int Width, Height;
        std::uint32_t ImageSize;
    } Cases[] = {
        {16, 16, 768},
        {5, 2, 32},  // 15 pixel bytes and one zero byte per row
        {1, 1, 4},
        {4, 3, 36},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Width << " x " << C.Height);
        // No pixel has the colour of (0, 0) except that one, so the mask
        // changes only the first pixel.
        auto Color = [](int X, int Y) { return X == 0 && Y == 0 ? RGB(1, 2, 3) : Stripes(X, Y); };
        HBITMAP Picture = MakePicture(C.Width, C.Height, Color);
        TempFile File("graphics_test_saved.bmp");
        {
            TBitmap Bitmap;
            Bitmap.SetHandle(Picture);
            Bitmap.SaveToFile(File.Name);
        }
        Bytes Written = ReadBytes(File.Name);
        ASSERT_EQ(Written.size(), 54 + C.ImageSize);
        ExpectHeader(Written, C.Width, C.Height, C.ImageSize);
        auto Saved = [&](int X, int Y) { return X == 0 && Y == 0 ? Black : Color(X, Y); };
        Bytes Rows = Rows24(C.Width, C.Height, Saved);
        EXPECT_EQ(Bytes(Written.begin() + 54, Written.end()), Rows);
        DeleteObject(Picture);
    }
}

TEST(SaveToFile, FirstPixelBytesAreTheBottomRowBlueFirst) {
    HBITMAP Picture = MakePicture(5, 2, [](int X, int Y) {
        if (Y == 1 && X == 0) return RGB(0x11, 0x22, 0x33);
        return Y == 0 ? RGB(0xFE, 0xFE, 0xFE) : RGB(0x44, 0x55, 0x66);
    });
    TempFile File("graphics_test_order.bmp");
    TBitmap Bitmap;
    Bitmap.SetHandle(Picture);
    Bitmap.SaveToFile(File.Name);
    Bytes Written = ReadBytes(File.Name);
    ASSERT_EQ(Written.size(), 86u);
    const unsigned char Expected[] = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44};
    for (size_t Index = 0; Index < sizeof(Expected); ++Index) EXPECT_EQ(Written[54 + Index], Expected[Index]) << Index;
    EXPECT_EQ(Written[54 + 15], 0);  // row padding
    Bitmap.SetHandle(nullptr);
    DeleteObject(Picture);
}

TEST(SaveToFile, ALoadedPictureIsSavedWithItsTransparentPixelsBlack) {
    TempFile Source("graphics_test_source.bmp");
    TempFile Saved("graphics_test_resaved.bmp");
    ASSERT_TRUE(WriteBytes(Source.Name, Bmp24(16, 16, GlyphColor)));
    TBitmap Bitmap;
    Bitmap.LoadFromFile(Source.Name);
    Bitmap.SaveToFile(Saved.Name);
    Bytes Written = ReadBytes(Saved.Name);
    ASSERT_EQ(Written.size(), 54u + 768u);
    Bytes Rows = Rows24(16, 16, [](int X, int Y) { return GlyphColor(X, Y) == Grey ? Black : GlyphColor(X, Y); });
    EXPECT_EQ(Bytes(Written.begin() + 54, Written.end()), Rows);
}

TEST(SaveToFile, UsesTheStoredSizeWithoutReadingThePicture) {
    HBITMAP Picture = MakePicture(8, 8, Stripes);
    TBitmap Bitmap;
    Bitmap.SetHandle(Picture);
    Bitmap.SetWidth(3);
    Bitmap.SetHeight(2);
    TempFile File("graphics_test_stored.bmp");
    Bitmap.SaveToFile(File.Name);
    Bytes Written = ReadBytes(File.Name);
    ASSERT_EQ(Written.size(), 54u + 24u);
    ExpectHeader(Written, 3, 2, 24);
    Bytes Rows = Rows24(3, 2, [](int X, int Y) { return X == 0 && Y == 0 ? Black : Stripes(X, Y); });
    EXPECT_EQ(Bytes(Written.begin() + 54, Written.end()), Rows);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Picture);
}

TEST(SaveToFile, ReplacesAnExistingFile) {
    TempFile File("graphics_test_replaced.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bytes(5000, 0x77)));
    HBITMAP Picture = MakePicture(2, 2, Stripes);
    TBitmap Bitmap;
    Bitmap.SetHandle(Picture);
    Bitmap.SaveToFile(File.Name);
    EXPECT_EQ(ReadBytes(File.Name).size(), 54u + 16u);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Picture);
}

TEST(SaveToFile, WritesNothingWithoutAPictureOrAUsableSize) {
    struct Case {
        const char* Name;
        bool WithPicture;
        int Width, Height;
    } Cases[] = {
        {"empty bitmap", false, 16, 16},
        {"zero width", true, 0, 4},
        {"negative height", true, 4, -4},
        {"most negative width", true, -2147483647 - 1, 4},
        {"too large for a BMP file", true, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    HBITMAP Picture = MakePicture(4, 4, Stripes);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TempFile File("graphics_test_nothing.bmp");
        TBitmap Bitmap;
        if (C.WithPicture) Bitmap.SetHandle(Picture);
        Bitmap.Width = C.Width;
        Bitmap.Height = C.Height;
        Bitmap.SaveToFile(File.Name);
        EXPECT_FALSE(FileExists(File.Name));
        Bitmap.SetHandle(nullptr);
    }
    DeleteObject(Picture);
}

TEST(SaveToFile, AFileThatCannotBeOpenedIsSkipped) {
    HBITMAP Picture = MakePicture(2, 2, Stripes);
    TBitmap Bitmap;
    Bitmap.SetHandle(Picture);
    Bitmap.SaveToFile("graphics_test_no_such_folder/picture.bmp");
    Bitmap.SaveToFile("");
    EXPECT_FALSE(FileExists("graphics_test_no_such_folder/picture.bmp"));
    Bitmap.SetHandle(nullptr);
    DeleteObject(Picture);
}
