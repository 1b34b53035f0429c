// Loading bitmaps, icons and cursors from the test program's own
// resources (tests/graphics/data/test.rc), and the choice between resource and file.
#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "../graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

class Resources : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(FindResourceA(GetModuleHandleA(nullptr), "GLYPH", RT_BITMAP), nullptr)
            << "tests/graphics/data/test.rc is not linked into this program";
    }
};

}  // namespace

TEST_F(Resources, BitmapLoadFindsTheResourceInAnyLetterCase) {
    for (const char* name : {"GLYPH", "glyph", "Glyph"}) {
        SCOPED_TRACE(name);
        TBitmap bitmap;
        bitmap.Load(name);
        ASSERT_NE(bitmap.Handle, nullptr);
        EXPECT_EQ(bitmap.Width, 16);
        EXPECT_EQ(bitmap.Height, 16);
        EXPECT_EQ(bitmap.TransparentColor, kGrey);
        Surface target(16, 16, RGB(0, 160, 0));
        bitmap.DrawTransparent(target.dc, 0, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                COLORREF color = GlyphColor(x, y);
                ASSERT_EQ(target.At(x, y), color == kGrey ? RGB(0, 160, 0) : color) << x << ", " << y;
            }
    }
}

TEST_F(Resources, LoadFallsBackToTheFileOfThatName) {
    // A file named like no resource, and a resource name with no file.
    TempFile file("graphics_test_load.bmp");
    ASSERT_TRUE(WriteBytes(file.name, Bmp24(5, 3, [](int, int) { return RGB(1, 2, 3); })));
    TBitmap bitmap;
    bitmap.Load(file.name);
    ASSERT_NE(bitmap.Handle, nullptr);
    EXPECT_EQ(bitmap.Width, 5);
    EXPECT_EQ(bitmap.Height, 3);
    TBitmap missing;
    missing.LoadFromFile("GLYPH");
    EXPECT_EQ(missing.Handle, nullptr);
}

TEST_F(Resources, LoadFromResourceOfAnUnknownNameLeavesAnEmptyBitmap) {
    TBitmap bitmap;
    bitmap.LoadFromResource("NO_SUCH_BITMAP");
    EXPECT_EQ(bitmap.Handle, nullptr);
    EXPECT_EQ(bitmap.Width, 0);
}

TEST_F(Resources, IconAndCursorLoadFindTheirGroupResources) {
    for (const char* name : {"TESTICON", "testicon"}) {
        SCOPED_TRACE(name);
        TIcon icon;
        icon.Load(name);
        ASSERT_NE(icon.Handle, nullptr);
        EXPECT_EQ(icon.Width, 16);
        EXPECT_EQ(icon.Height, 16);
    }
    for (const char* name : {"TESTCURSOR", "TestCursor"}) {
        SCOPED_TRACE(name);
        TCursor cursor;
        cursor.Load(name);
        ASSERT_NE(cursor.Handle, nullptr);
        EXPECT_EQ(cursor.Width, 32);
        EXPECT_EQ(cursor.HotSpotX, 5);
        EXPECT_EQ(cursor.HotSpotY, 7);
    }
    // An icon name is no cursor group: Load tries the file, which is missing.
    TCursor cursor;
    cursor.Load("TESTICON");
    EXPECT_EQ(cursor.Handle, nullptr);
    TIcon icon;
    icon.LoadFromResource("TESTICON");
    EXPECT_EQ(icon.Width, 16);
}
