// TBitmap::SaveToFile: the exact bytes of the BMP files it writes.
#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

COLORREF Stripes(int X, int Y) { return RGB(10 + X * 40, 20 + Y * 100, 200 - X * 30); }

void ExpectHeader(const Bytes& file, int width, int height, std::uint32_t imageSize) {
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Get32(file, 2), 54 + imageSize);
    EXPECT_EQ(Get32(file, 6), 0u);  // both reserved words
    EXPECT_EQ(Get32(file, 10), 54u);
    EXPECT_EQ(Get32(file, 14), 40u);
    EXPECT_EQ(Get32(file, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(Get32(file, 22), static_cast<std::uint32_t>(height));
    EXPECT_EQ(Get16(file, 26), 1u);
    EXPECT_EQ(Get16(file, 28), 24u);
    EXPECT_EQ(Get32(file, 30), 0u);
    EXPECT_EQ(Get32(file, 34), imageSize);
    for (size_t at = 38; at < 54; at += 4) EXPECT_EQ(Get32(file, at), 0u) << "offset " << at;
}

}  // namespace

TEST(SaveToFile, WritesBottomUpTwentyFourBitRowsPaddedToFourBytes) {
    struct Case {
        int width, height;
        std::uint32_t imageSize;
    } cases[] = {
        {16, 16, 768},
        {5, 2, 32},  // 15 pixel bytes and one zero byte per row
        {1, 1, 4},
        {4, 3, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // No pixel has the colour of (0, 0) except that one, so the mask
        // changes only the first pixel.
        auto color = [](int X, int Y) { return X == 0 && Y == 0 ? RGB(1, 2, 3) : Stripes(X, Y); };
        HBITMAP picture = MakePicture(c.width, c.height, color);
        TempFile file("graphics_test_saved.bmp");
        {
            TBitmap bitmap;
            bitmap.SetHandle(picture);
            bitmap.SaveToFile(file.name);
        }
        Bytes written = ReadBytes(file.name);
        ASSERT_EQ(written.size(), 54 + c.imageSize);
        ExpectHeader(written, c.width, c.height, c.imageSize);
        auto saved = [color](int X, int Y) { return X == 0 && Y == 0 ? kBlack : color(X, Y); };
        Bytes rows = Rows24(c.width, c.height, saved);
        EXPECT_EQ(Bytes(written.begin() + 54, written.end()), rows);
        DeleteObject(picture);
    }
}

TEST(SaveToFile, FirstPixelBytesAreTheBottomRowBlueFirst) {
    HBITMAP picture = MakePicture(5, 2, [](int X, int Y) {
        if (Y == 1 && X == 0) return RGB(0x11, 0x22, 0x33);
        return Y == 0 ? RGB(0xFE, 0xFE, 0xFE) : RGB(0x44, 0x55, 0x66);
    });
    TempFile file("graphics_test_order.bmp");
    TBitmap bitmap;
    bitmap.SetHandle(picture);
    bitmap.SaveToFile(file.name);
    Bytes written = ReadBytes(file.name);
    ASSERT_EQ(written.size(), 86u);
    const unsigned char expected[] = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44};
    for (size_t index = 0; index < sizeof(expected); ++index) EXPECT_EQ(written[54 + index], expected[index]) << index;
    EXPECT_EQ(written[54 + 15], 0);  // row padding
    bitmap.SetHandle(nullptr);
    DeleteObject(picture);
}

TEST(SaveToFile, ALoadedPictureIsSavedWithItsTransparentPixelsBlack) {
    TempFile source("graphics_test_source.bmp");
    TempFile saved("graphics_test_resaved.bmp");
    ASSERT_TRUE(WriteBytes(source.name, Bmp24(16, 16, GlyphColor)));
    TBitmap bitmap;
    bitmap.LoadFromFile(source.name);
    bitmap.SaveToFile(saved.name);
    Bytes written = ReadBytes(saved.name);
    ASSERT_EQ(written.size(), 54u + 768u);
    Bytes rows = Rows24(16, 16, [](int X, int Y) { return GlyphColor(X, Y) == kGrey ? kBlack : GlyphColor(X, Y); });
    EXPECT_EQ(Bytes(written.begin() + 54, written.end()), rows);
}

TEST(SaveToFile, UsesTheStoredSizeWithoutReadingThePicture) {
    HBITMAP picture = MakePicture(8, 8, Stripes);
    TBitmap bitmap;
    bitmap.SetHandle(picture);
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    TempFile file("graphics_test_stored.bmp");
    bitmap.SaveToFile(file.name);
    Bytes written = ReadBytes(file.name);
    ASSERT_EQ(written.size(), 54u + 24u);
    ExpectHeader(written, 3, 2, 24);
    Bytes rows = Rows24(3, 2, [](int X, int Y) { return X == 0 && Y == 0 ? kBlack : Stripes(X, Y); });
    EXPECT_EQ(Bytes(written.begin() + 54, written.end()), rows);
    bitmap.SetHandle(nullptr);
    DeleteObject(picture);
}

TEST(SaveToFile, ReplacesAnExistingFile) {
    TempFile file("graphics_test_replaced.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bytes(5000, 0x77)));
    HBITMAP picture = MakePicture(2, 2, Stripes);
    TBitmap bitmap;
    bitmap.SetHandle(picture);
    bitmap.SaveToFile(file.name);
    EXPECT_EQ(ReadBytes(file.name).size(), 54u + 16u);
    bitmap.SetHandle(nullptr);
    DeleteObject(picture);
}

TEST(SaveToFile, WritesNothingWithoutAPictureOrAUsableSize) {
    struct Case {
        const char* name;
        bool withPicture;
        int width, height;
    } cases[] = {
        {"empty bitmap", false, 16, 16},
        {"zero width", true, 0, 4},
        {"negative height", true, 4, -4},
        {"most negative width", true, -2147483647 - 1, 4},
        {"too large for a BMP file", true, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    HBITMAP picture = MakePicture(4, 4, Stripes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file("graphics_test_nothing.bmp");
        TBitmap bitmap;
        if (c.withPicture) bitmap.SetHandle(picture);
        bitmap.Width = c.width;
        bitmap.Height = c.height;
        bitmap.SaveToFile(file.name);
        EXPECT_FALSE(FileExists(file.name));
        bitmap.SetHandle(nullptr);
    }
    DeleteObject(picture);
}

TEST(SaveToFile, AFileThatCannotBeOpenedIsSkipped) {
    HBITMAP picture = MakePicture(2, 2, Stripes);
    TBitmap bitmap;
    bitmap.SetHandle(picture);
    bitmap.SaveToFile("graphics_test_no_such_folder/picture.bmp");
    bitmap.SaveToFile("");
    EXPECT_FALSE(FileExists("graphics_test_no_such_folder/picture.bmp"));
    bitmap.SetHandle(nullptr);
    DeleteObject(picture);
}
