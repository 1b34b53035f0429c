// Loading bitmaps, icons and cursors from the test program's own
// resources (tests/graphics/data/test.rc), and the choice between resource and file.
#include <gtest/gtest.h>

#include <string>

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "tests/graphics/graphics_support.h"
#include "tests/graphics/data/test_ids.h"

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
    for (const char* Name : {"GLYPH", "glyph", "Glyph"}) {
        SCOPED_TRACE(Name);
        TBitmap Bitmap;
        Bitmap.Load(Name);
        ASSERT_NE(Bitmap.Handle, nullptr);
        EXPECT_EQ(Bitmap.Width, 16);
        EXPECT_EQ(Bitmap.Height, 16);
        EXPECT_EQ(Bitmap.TransparentColor, Grey);
        Surface Target(16, 16, RGB(0, 160, 0));
        Bitmap.DrawTransparent(Target.DC, 0, 0);
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                COLORREF Color = GlyphColor(X, Y);
                ASSERT_EQ(Target.At(X, Y), Color == Grey ? RGB(0, 160, 0) : Color) << X << ", " << Y;
            }
    }
}

TEST_F(Resources, LoadFallsBackToTheFileOfThatName) {
    // A file named like no resource, and a resource name with no file.
    TempFile File("graphics_test_load.bmp");
    ASSERT_TRUE(WriteBytes(File.Name, Bmp24(5, 3, [](int, int) { return RGB(1, 2, 3); })));
    TBitmap Bitmap;
    Bitmap.Load(File.Name);
    ASSERT_NE(Bitmap.Handle, nullptr);
    EXPECT_EQ(Bitmap.Width, 5);
    EXPECT_EQ(Bitmap.Height, 3);
    TBitmap Missing;
    Missing.LoadFromFile("GLYPH");
    EXPECT_EQ(Missing.Handle, nullptr);
}

TEST_F(Resources, LoadFromResourceOfAnUnknownNameLeavesAnEmptyBitmap) {
    TBitmap Bitmap;
    Bitmap.LoadFromResource("NO_SUCH_BITMAP");
    EXPECT_EQ(Bitmap.Handle, nullptr);
    EXPECT_EQ(Bitmap.Width, 0);
}

TEST_F(Resources, IconAndCursorLoadFindTheirGroupResources) {
    for (const char* Name : {"TESTICON", "testicon"}) {
        SCOPED_TRACE(Name);
        TIcon Icon;
        Icon.Load(Name);
        ASSERT_NE(Icon.Handle, nullptr);
        EXPECT_EQ(Icon.Width, 16);
        EXPECT_EQ(Icon.Height, 16);
    }
    for (const char* Name : {"TESTCURSOR", "TestCursor"}) {
        SCOPED_TRACE(Name);
        TCursor Cursor;
        Cursor.Load(Name);
        ASSERT_NE(Cursor.Handle, nullptr);
        EXPECT_EQ(Cursor.Width, 32);
        EXPECT_EQ(Cursor.HotSpotX, 5);
        EXPECT_EQ(Cursor.HotSpotY, 7);
    }
    // An icon name is no cursor group: Load tries the file, which is missing.
    TCursor Cursor;
    Cursor.Load("TESTICON");
    EXPECT_EQ(Cursor.Handle, nullptr);
    TIcon Icon;
    Icon.LoadFromResource("TESTICON");
    EXPECT_EQ(Icon.Width, 16);
}

// LoadIconA and LoadCursorA of the program's own resources: the group at
// the system's size, loaded once (the same handle for any letter case of
// the name), and NULL for a name the script lacks. (The error code of that
// failure is LoadImageA's: Wine reports ERROR_RESOURCE_TYPE_NOT_FOUND where
// our layer reports ERROR_RESOURCE_NAME_NOT_FOUND, as FindResourceA does on
// both, so it is not checked here.)
TEST_F(Resources, LoadIconAndLoadCursorFindTheProgramsOwnResources) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    struct Case {
        const char* name;
        bool cursor;
        int size_metric;
    } cases[] = {{"TESTICON", false, SM_CXICON}, {"TESTCURSOR", true, SM_CXCURSOR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto load = [&](const char* name) { return c.cursor ? LoadCursorA(self, name) : LoadIconA(self, name); };
        HICON image = load(c.name);
        ASSERT_NE(image, nullptr) << GetLastError();
        std::string lower(c.name);
        for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
        EXPECT_EQ(load(lower.c_str()), image);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(image, &info));
        BITMAP mask{};
        GetObjectA(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, GetSystemMetrics(c.size_metric));
        EXPECT_EQ(info.fIcon, c.cursor ? FALSE : TRUE);
        DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        EXPECT_EQ(load("NO_SUCH_IMAGE"), nullptr);
    }
}

// Lines with memory flags (DISCARDABLE, MOVEABLE PURE, PRELOAD) and names
// that the included header defines as numbers: integer ids, not names.
TEST_F(Resources, ScriptLinesWithMemoryFlagsAndHeaderIdsGiveNumberedResources) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    EXPECT_NE(FindResourceA(self, MAKEINTRESOURCEA(IDB_NUMBERED), RT_BITMAP), nullptr);
    EXPECT_NE(FindResourceA(self, "#101", RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(self, "IDB_NUMBERED", RT_BITMAP), nullptr);
    EXPECT_NE(FindResourceA(self, MAKEINTRESOURCEA(IDI_NUMBERED), RT_GROUP_ICON), nullptr);
    EXPECT_NE(FindResourceA(self, MAKEINTRESOURCEA(IDC_NUMBERED), RT_GROUP_CURSOR), nullptr);
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(self, MAKEINTRESOURCEA(IDB_NUMBERED), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
    EXPECT_NE(LoadIconA(self, MAKEINTRESOURCEA(IDI_NUMBERED)), nullptr);
    EXPECT_NE(LoadCursorA(self, MAKEINTRESOURCEA(IDC_NUMBERED)), nullptr);
}
