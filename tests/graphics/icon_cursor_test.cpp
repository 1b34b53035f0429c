// TIcon, TCursor and TPicture: loading, sharing handles and releasing the
// ones the records loaded.
#include <gtest/gtest.h>

#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "graphics/picture.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

int iconChanges, cursorChanges;
void CountIcon(TIcon*) { ++iconChanges; }
void CountCursor(TCursor*) { ++cursorChanges; }

// Image files written into the working directory for one test.
struct IconFiles {
    TempFile icon{"graphics_test_icon.ico"};
    TempFile monoIcon{"graphics_test_mono.ico"};
    TempFile cursor{"graphics_test_cursor.cur"};
    TempFile monoCursor{"graphics_test_mono.cur"};
    IconFiles() {
        EXPECT_TRUE(WriteBytes(icon.name, IconFile(1, 16, 32, 0, 0)));
        EXPECT_TRUE(WriteBytes(monoIcon.name, IconFile(1, 16, 1, 0, 0)));
        EXPECT_TRUE(WriteBytes(cursor.name, IconFile(2, 32, 32, 5, 7)));
        EXPECT_TRUE(WriteBytes(monoCursor.name, IconFile(2, 32, 1, 3, 4)));
    }
};

}  // namespace

TEST(Icon, StartsWithTheSystemLogoIconAndNoSize) {
    TIcon icon;
    EXPECT_EQ(icon.Handle, LoadIconA(nullptr, IDI_WINLOGO));
    EXPECT_EQ(icon.GetWidth(), 0);
    EXPECT_EQ(icon.GetHeight(), 0);
    EXPECT_EQ(icon.Owner, nullptr);
    EXPECT_EQ(icon.OnChange, nullptr);
}

TEST(Cursor, StartsWithTheArrowAndNoSize) {
    TCursor cursor;
    EXPECT_EQ(cursor.Handle, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(cursor.GetWidth(), 0);
    EXPECT_EQ(cursor.GetHeight(), 0);
    EXPECT_EQ(cursor.GetHotSpotX(), 0);
    EXPECT_EQ(cursor.GetHotSpotY(), 0);
}

TEST(Icon, LoadFromFileReadsTheColourBitmapsSize) {
    IconFiles files;
    struct Case {
        std::string name;
        int width, height;
        bool loads;
    } cases[] = {
        {files.icon.name, 16, 16, true},
        {files.monoIcon.name, 0, 0, true},  // no colour bitmap
        {"graphics_test_no_such.ico", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIcon icon;
        icon.OnChange = CountIcon;
        iconChanges = 0;
        icon.LoadFromFile(c.name);
        EXPECT_EQ(icon.Handle != nullptr, c.loads);
        EXPECT_EQ(icon.Width, c.width);
        EXPECT_EQ(icon.Height, c.height);
        EXPECT_EQ(iconChanges, 1);
    }
}

TEST(Cursor, LoadFromFileReadsSizeAndHotSpot) {
    IconFiles files;
    struct Case {
        std::string name;
        int width, height, hotX, hotY;
        bool loads;
    } cases[] = {
        {files.cursor.name, 32, 32, 5, 7, true},
        {files.monoCursor.name, 0, 0, 3, 4, true},
        {"graphics_test_no_such.cur", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCursor cursor;
        cursor.SetHotSpotX(99);
        cursor.SetHotSpotY(99);
        cursor.OnChange = CountCursor;
        cursorChanges = 0;
        cursor.LoadFromFile(c.name);
        EXPECT_EQ(cursor.Handle != nullptr, c.loads);
        EXPECT_EQ(cursor.Width, c.width);
        EXPECT_EQ(cursor.Height, c.height);
        EXPECT_EQ(cursor.HotSpotX, c.hotX);
        EXPECT_EQ(cursor.HotSpotY, c.hotY);
        EXPECT_EQ(cursorChanges, 1);
    }
}

TEST(Icon, SizeSettersDoNothing) {
    IconFiles files;
    TIcon icon;
    icon.LoadFromFile(files.icon.name);
    HICON handle = icon.Handle;
    icon.SetWidth(5);
    icon.SetHeight(6);
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetHeight(), 16);
    EXPECT_EQ(icon.Handle, handle);
}

TEST(Cursor, SizeAndHotSpotSettersOnlyChangeTheNumbers) {
    IconFiles files;
    TCursor cursor;
    cursor.LoadFromFile(files.cursor.name);
    HCURSOR handle = cursor.Handle;
    cursor.OnChange = CountCursor;
    cursorChanges = 0;
    cursor.SetHotSpotX(1);
    cursor.SetHotSpotY(2);
    cursor.SetWidth(3);
    cursor.SetHeight(4);
    EXPECT_EQ(cursor.GetHotSpotX(), 1);
    EXPECT_EQ(cursor.GetHotSpotY(), 2);
    EXPECT_EQ(cursor.GetWidth(), 3);
    EXPECT_EQ(cursor.GetHeight(), 4);
    EXPECT_EQ(cursor.Handle, handle);
    EXPECT_EQ(cursorChanges, 0);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(handle, &info));
    EXPECT_EQ(info.xHotspot, 5u);  // the cursor itself is unchanged
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST(Cursor, AssignSharesTheHandleAndKeepsTheTargetsNumbers) {
    IconFiles files;
    TCursor source;
    source.LoadFromFile(files.cursor.name);
    TCursor target;
    target.SetHotSpotX(11);
    target.OnChange = CountCursor;
    cursorChanges = 0;
    target.Assign(source);
    EXPECT_EQ(target.Handle, source.Handle);
    EXPECT_EQ(cursorChanges, 1);
    EXPECT_EQ(target.Width, 0);
    EXPECT_EQ(target.HotSpotX, 11);
    EXPECT_EQ(target.HotSpotY, 0);
}

TEST(Icon, SetHandleAndAssignStoreTheHandleAndCallOnChange) {
    TIcon icon;
    icon.OnChange = CountIcon;
    iconChanges = 0;
    HICON question = LoadIconA(nullptr, IDI_QUESTION);
    icon.SetHandle(question);
    EXPECT_EQ(icon.GetHandle(), question);
    EXPECT_EQ(icon.Width, 0);
    TIcon other;
    icon.Assign(other);
    EXPECT_EQ(icon.Handle, other.Handle);
    EXPECT_EQ(iconChanges, 2);
}

TEST(Icon, ALoadedIconLivesAsLongAsARecordHoldsIt) {
    IconFiles files;
    HICON loaded;
    auto* first = new TIcon;
    first->LoadFromFile(files.icon.name);
    loaded = first->Handle;
    {
        TIcon second;
        second.Assign(*first);
        delete first;
        EXPECT_TRUE(IsIconAlive(loaded));
        TIcon third;
        third.SetHandle(loaded);
        second.LoadFromFile(files.icon.name);  // Second lets go of it
        EXPECT_TRUE(IsIconAlive(loaded));
    }
    EXPECT_FALSE(IsIconAlive(loaded));
}

TEST(Icon, SystemAndForeignImagesAreNeverDestroyed) {
    IconFiles files;
    HICON foreign = static_cast<HICON>(LoadImageA(nullptr, files.icon.name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(foreign, nullptr);
    {
        TIcon icon;
        TCursor cursor;
        icon.SetHandle(foreign);
        icon.LoadFromFile(files.icon.name);
        icon.SetHandle(foreign);
    }
    EXPECT_TRUE(IsIconAlive(foreign));
    EXPECT_TRUE(IsIconAlive(LoadIconA(nullptr, IDI_WINLOGO)));
    EXPECT_TRUE(IsIconAlive(LoadCursorA(nullptr, IDC_ARROW)));
    EXPECT_TRUE(DestroyIcon(foreign));
}

TEST(Icon, AnIconTakenOverIsReleasedLikeALoadedOne) {
    IconFiles files;
    HICON made = static_cast<HICON>(LoadImageA(nullptr, files.icon.name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(made, nullptr);
    {
        TIcon icon;
        icon.OnChange = CountIcon;
        iconChanges = 0;
        icon.TakeOver(made);
        icon.TakeOver(made);  // taking it over twice still counts one holder
        EXPECT_EQ(icon.Handle, made);
        EXPECT_EQ(iconChanges, 2);
        TIcon sharer;
        sharer.Assign(icon);
    }
    EXPECT_FALSE(IsIconAlive(made));
}

TEST(Cursor, ReloadingReleasesTheCursorLoadedBefore) {
    IconFiles files;
    TCursor cursor;
    cursor.LoadFromFile(files.cursor.name);
    HCURSOR first = cursor.Handle;
    cursor.LoadFromFile(files.monoCursor.name);
    if (cursor.Handle != first) {
        EXPECT_FALSE(IsIconAlive(first));
    }
    HCURSOR second = cursor.Handle;
    cursor.SetHandle(LoadCursorA(nullptr, IDC_CROSS));
    if (cursor.Handle != second) {
        EXPECT_FALSE(IsIconAlive(second));
    }
}

TEST(Picture, ReportsWhichMemberChangedLast) {
    IconFiles files;
    TempFile bitmap("graphics_test_picture.bmp");
    ASSERT_TRUE(WriteBytes(bitmap.name, Bmp24(16, 16, GlyphColor)));
    static TPicture* seen;
    static void* seenMember;
    static int calls;
    TPicture picture;
    EXPECT_EQ(picture.LastChanged, pcBitmap);
    EXPECT_EQ(picture.Icon.Owner, &picture);
    EXPECT_EQ(picture.Cursor.Owner, &picture);
    EXPECT_EQ(picture.Bitmap.Owner, &picture);
    picture.OnChange = [](TPicture* sender, void* member) {
        seen = sender;
        seenMember = member;
        ++calls;
    };
    struct Case {
        const char* name;
        void (*apply)(TPicture&, IconFiles&, const std::string&);
        int kind;
        void* (*member)(TPicture&);
    } cases[] = {
        {"icon", [](TPicture& p, IconFiles& f, const std::string&) { p.Icon.LoadFromFile(f.icon.name); }, pcIcon,
         [](TPicture& p) -> void* { return &p.Icon; }},
        {"bitmap", [](TPicture& p, IconFiles&, const std::string& b) { p.Bitmap.LoadFromFile(b); }, pcBitmap,
         [](TPicture& p) -> void* { return &p.Bitmap; }},
        {"cursor", [](TPicture& p, IconFiles& f, const std::string&) { p.Cursor.LoadFromFile(f.cursor.name); },
         pcCursor, [](TPicture& p) -> void* { return &p.Cursor; }},
        {"icon handle",
         [](TPicture& p, IconFiles&, const std::string&) { p.Icon.SetHandle(LoadIconA(nullptr, IDI_WINLOGO)); }, pcIcon,
         [](TPicture& p) -> void* { return &p.Icon; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen = nullptr;
        seenMember = nullptr;
        calls = 0;
        c.apply(picture, files, bitmap.name);
        EXPECT_EQ(picture.LastChanged, c.kind);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen, &picture);
        EXPECT_EQ(seenMember, c.member(picture));
    }
    // A member without an owner tells no picture.
    picture.Cursor.Owner = nullptr;
    calls = 0;
    picture.Cursor.LoadFromFile(files.cursor.name);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(picture.LastChanged, pcIcon);
}
