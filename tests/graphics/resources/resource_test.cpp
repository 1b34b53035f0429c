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

// LoadIconA and LoadCursorA of the program's own resources: the group at
// the system's size, loaded once (the same handle for any letter case of
// the name), and NULL for a name the script lacks (its error is checked
// with the other kinds' below).
TEST_F(Resources, LoadIconAndLoadCursorFindTheProgramsOwnResources) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    struct Case {
        const char* name;
        bool cursor;
        int sizeMetric;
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
        EXPECT_EQ(mask.bmWidth, GetSystemMetrics(c.sizeMetric));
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

// A name the script lacks, for each kind of image: FindResourceA of the
// kind's resource type reports a missing name, and so does LoadImageA of
// a bitmap, while LoadImageA, LoadIconA and LoadCursorA of an icon or a
// cursor report a missing type.
TEST_F(Resources, MissingImageNamesFailWithTheErrorOfTheirKind) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    struct Case {
        const char* what;
        UINT type;
        LPCSTR resourceType;
        DWORD error;  // of the loaders
    } cases[] = {
        {"bitmap", IMAGE_BITMAP, RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"icon", IMAGE_ICON, RT_GROUP_ICON, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"cursor", IMAGE_CURSOR, RT_GROUP_CURSOR, ERROR_RESOURCE_TYPE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLastError(0xdeadbeef);
        EXPECT_EQ(FindResourceA(self, "NO_SUCH_IMAGE", c.resourceType), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << "FindResourceA";
        SetLastError(0xdeadbeef);
        EXPECT_EQ(LoadImageA(self, "NO_SUCH_IMAGE", c.type, 0, 0, 0), nullptr);
        EXPECT_EQ(GetLastError(), c.error) << "LoadImageA";
        SetLastError(0xdeadbeef);
        EXPECT_EQ(LoadImageA(self, MAKEINTRESOURCEA(999), c.type, 0, 0, LR_DEFAULTSIZE), nullptr);
        EXPECT_EQ(GetLastError(), c.error) << "LoadImageA, a number";
        if (c.type != IMAGE_BITMAP) {
            SetLastError(0xdeadbeef);
            EXPECT_EQ(c.type == IMAGE_ICON ? LoadIconA(self, "NO_SUCH_IMAGE") : LoadCursorA(self, "NO_SUCH_IMAGE"),
                      nullptr);
            EXPECT_EQ(GetLastError(), c.error) << "LoadIconA / LoadCursorA";
        }
    }
}
