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

int IconChanges, CursorChanges;
void CountIcon(TIcon*) { ++IconChanges; }
void CountCursor(TCursor*) { ++CursorChanges; }

// Image files written into the working directory for one test.
struct IconFiles {
    TempFile Icon{"graphics_test_icon.ico"};
    TempFile MonoIcon{"graphics_test_mono.ico"};
    TempFile Cursor{"graphics_test_cursor.cur"};
    TempFile MonoCursor{"graphics_test_mono.cur"};
    IconFiles() {
        EXPECT_TRUE(WriteBytes(Icon.Name, IconFile(1, 16, 32, 0, 0)));
        EXPECT_TRUE(WriteBytes(MonoIcon.Name, IconFile(1, 16, 1, 0, 0)));
        EXPECT_TRUE(WriteBytes(Cursor.Name, IconFile(2, 32, 32, 5, 7)));
        EXPECT_TRUE(WriteBytes(MonoCursor.Name, IconFile(2, 32, 1, 3, 4)));
    }
};

}  // namespace

TEST(Icon, StartsWithTheSystemLogoIconAndNoSize) {
    TIcon Icon;
    EXPECT_EQ(Icon.Handle, LoadIconA(nullptr, IDI_WINLOGO));
    EXPECT_EQ(Icon.GetWidth(), 0);
    EXPECT_EQ(Icon.GetHeight(), 0);
    EXPECT_EQ(Icon.Owner, nullptr);
    EXPECT_EQ(Icon.OnChange, nullptr);
}

TEST(Cursor, StartsWithTheArrowAndNoSize) {
    TCursor Cursor;
    EXPECT_EQ(Cursor.Handle, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(Cursor.GetWidth(), 0);
    EXPECT_EQ(Cursor.GetHeight(), 0);
    EXPECT_EQ(Cursor.GetHotSpotX(), 0);
    EXPECT_EQ(Cursor.GetHotSpotY(), 0);
}

TEST(Icon, LoadFromFileReadsTheColourBitmapsSize) {
    IconFiles Files;
    struct Case {
        std::string Name;
        int Width, Height;
        bool Loads;
    } Cases[] = {
        {Files.Icon.Name, 16, 16, true},
        {Files.MonoIcon.Name, 0, 0, true},  // no colour bitmap
        {"graphics_test_no_such.ico", 0, 0, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TIcon Icon;
        Icon.OnChange = CountIcon;
        IconChanges = 0;
        Icon.LoadFromFile(C.Name);
        EXPECT_EQ(Icon.Handle != nullptr, C.Loads);
        EXPECT_EQ(Icon.Width, C.Width);
        EXPECT_EQ(Icon.Height, C.Height);
        EXPECT_EQ(IconChanges, 1);
    }
}

TEST(Cursor, LoadFromFileReadsSizeAndHotSpot) {
    IconFiles Files;
    struct Case {
        std::string Name;
        int Width, Height, HotX, HotY;
        bool Loads;
    } Cases[] = {
        {Files.Cursor.Name, 32, 32, 5, 7, true},
        {Files.MonoCursor.Name, 0, 0, 3, 4, true},
        {"graphics_test_no_such.cur", 0, 0, 0, 0, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TCursor Cursor;
        Cursor.SetHotSpotX(99);
        Cursor.SetHotSpotY(99);
        Cursor.OnChange = CountCursor;
        CursorChanges = 0;
        Cursor.LoadFromFile(C.Name);
        EXPECT_EQ(Cursor.Handle != nullptr, C.Loads);
        EXPECT_EQ(Cursor.Width, C.Width);
        EXPECT_EQ(Cursor.Height, C.Height);
        EXPECT_EQ(Cursor.HotSpotX, C.HotX);
        EXPECT_EQ(Cursor.HotSpotY, C.HotY);
        EXPECT_EQ(CursorChanges, 1);
    }
}

TEST(Icon, SizeSettersDoNothing) {
    IconFiles Files;
    TIcon Icon;
    Icon.LoadFromFile(Files.Icon.Name);
    HICON Handle = Icon.Handle;
    Icon.SetWidth(5);
    Icon.SetHeight(6);
    EXPECT_EQ(Icon.GetWidth(), 16);
    EXPECT_EQ(Icon.GetHeight(), 16);
    EXPECT_EQ(Icon.Handle, Handle);
}

TEST(Cursor, SizeAndHotSpotSettersOnlyChangeTheNumbers) {
    IconFiles Files;
    TCursor Cursor;
    Cursor.LoadFromFile(Files.Cursor.Name);
    HCURSOR Handle = Cursor.Handle;
    Cursor.OnChange = CountCursor;
    CursorChanges = 0;
    Cursor.SetHotSpotX(1);
    Cursor.SetHotSpotY(2);
    Cursor.SetWidth(3);
    Cursor.SetHeight(4);
    EXPECT_EQ(Cursor.GetHotSpotX(), 1);
    EXPECT_EQ(Cursor.GetHotSpotY(), 2);
    EXPECT_EQ(Cursor.GetWidth(), 3);
    EXPECT_EQ(Cursor.GetHeight(), 4);
    EXPECT_EQ(Cursor.Handle, Handle);
    EXPECT_EQ(CursorChanges, 0);
    ICONINFO Info = {};
    ASSERT_TRUE(GetIconInfo(Handle, &Info));
    EXPECT_EQ(Info.xHotspot, 5u);  // the cursor itself is unchanged
    DeleteObject(Info.hbmColor);
    DeleteObject(Info.hbmMask);
}

TEST(Cursor, AssignSharesTheHandleAndKeepsTheTargetsNumbers) {
    IconFiles Files;
    TCursor Source;
    Source.LoadFromFile(Files.Cursor.Name);
    TCursor Target;
    Target.SetHotSpotX(11);
    Target.OnChange = CountCursor;
    CursorChanges = 0;
    Target.Assign(Source);
    EXPECT_EQ(Target.Handle, Source.Handle);
    EXPECT_EQ(CursorChanges, 1);
    EXPECT_EQ(Target.Width, 0);
    EXPECT_EQ(Target.HotSpotX, 11);
    EXPECT_EQ(Target.HotSpotY, 0);
}

TEST(Icon, SetHandleAndAssignStoreTheHandleAndCallOnChange) {
    TIcon Icon;
    Icon.OnChange = CountIcon;
    IconChanges = 0;
    HICON Question = LoadIconA(nullptr, IDI_QUESTION);
    Icon.SetHandle(Question);
    EXPECT_EQ(Icon.GetHandle(), Question);
    EXPECT_EQ(Icon.Width, 0);
    TIcon Other;
    Icon.Assign(Other);
    EXPECT_EQ(Icon.Handle, Other.Handle);
    EXPECT_EQ(IconChanges, 2);
}

TEST(Icon, ALoadedIconLivesAsLongAsARecordHoldsIt) {
    IconFiles Files;
    HICON Loaded;
    auto* First = new TIcon;
    First->LoadFromFile(Files.Icon.Name);
    Loaded = First->Handle;
    {
        TIcon Second;
        Second.Assign(*First);
        delete First;
        EXPECT_TRUE(IsIconAlive(Loaded));
        TIcon Third;
        Third.SetHandle(Loaded);
        Second.LoadFromFile(Files.Icon.Name);  // Second lets go of it
        EXPECT_TRUE(IsIconAlive(Loaded));
    }
    EXPECT_FALSE(IsIconAlive(Loaded));
}

TEST(Icon, SystemAndForeignImagesAreNeverDestroyed) {
    IconFiles Files;
    HICON Foreign = static_cast<HICON>(LoadImageA(nullptr, Files.Icon.Name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(Foreign, nullptr);
    {
        TIcon Icon;
        TCursor Cursor;
        Icon.SetHandle(Foreign);
        Icon.LoadFromFile(Files.Icon.Name);
        Icon.SetHandle(Foreign);
    }
    EXPECT_TRUE(IsIconAlive(Foreign));
    EXPECT_TRUE(IsIconAlive(LoadIconA(nullptr, IDI_WINLOGO)));
    EXPECT_TRUE(IsIconAlive(LoadCursorA(nullptr, IDC_ARROW)));
    EXPECT_TRUE(DestroyIcon(Foreign));
}

TEST(Icon, AnIconTakenOverIsReleasedLikeALoadedOne) {
    IconFiles Files;
    HICON Made = static_cast<HICON>(LoadImageA(nullptr, Files.Icon.Name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(Made, nullptr);
    {
        TIcon Icon;
        Icon.OnChange = CountIcon;
        IconChanges = 0;
        Icon.TakeOver(Made);
        Icon.TakeOver(Made);  // taking it over twice still counts one holder
        EXPECT_EQ(Icon.Handle, Made);
        EXPECT_EQ(IconChanges, 2);
        TIcon Sharer;
        Sharer.Assign(Icon);
    }
    EXPECT_FALSE(IsIconAlive(Made));
}

TEST(Cursor, ReloadingReleasesTheCursorLoadedBefore) {
    IconFiles Files;
    TCursor Cursor;
    Cursor.LoadFromFile(Files.Cursor.Name);
    HCURSOR First = Cursor.Handle;
    Cursor.LoadFromFile(Files.MonoCursor.Name);
    if (Cursor.Handle != First) {
        EXPECT_FALSE(IsIconAlive(First));
    }
    HCURSOR Second = Cursor.Handle;
    Cursor.SetHandle(LoadCursorA(nullptr, IDC_CROSS));
    if (Cursor.Handle != Second) {
        EXPECT_FALSE(IsIconAlive(Second));
    }
}

TEST(Picture, ReportsWhichMemberChangedLast) {
    IconFiles Files;
    TempFile Bitmap("graphics_test_picture.bmp");
    ASSERT_TRUE(WriteBytes(Bitmap.Name, Bmp24(16, 16, GlyphColor)));
    static TPicture* Seen;
    static void* SeenMember;
    static int Calls;
    TPicture Picture;
    EXPECT_EQ(Picture.LastChanged, pcBitmap);
    EXPECT_EQ(Picture.Icon.Owner, &Picture);
    EXPECT_EQ(Picture.Cursor.Owner, &Picture);
    EXPECT_EQ(Picture.Bitmap.Owner, &Picture);
    Picture.OnChange = [](TPicture* Sender, void* Member) {
        Seen = Sender;
        SeenMember = Member;
        ++Calls;
    };
    struct Case {
        const char* Name;
        void (*Apply)(TPicture&, IconFiles&, const std::string&);
        int Kind;
        void* (*Member)(TPicture&);
    } Cases[] = {
        {"icon", [](TPicture& P, IconFiles& F, const std::string&) { P.Icon.LoadFromFile(F.Icon.Name); }, pcIcon,
         [](TPicture& P) -> void* { return &P.Icon; }},
        {"bitmap", [](TPicture& P, IconFiles&, const std::string& B) { P.Bitmap.LoadFromFile(B); }, pcBitmap,
         [](TPicture& P) -> void* { return &P.Bitmap; }},
        {"cursor", [](TPicture& P, IconFiles& F, const std::string&) { P.Cursor.LoadFromFile(F.Cursor.Name); },
         pcCursor, [](TPicture& P) -> void* { return &P.Cursor; }},
        {"icon handle",
         [](TPicture& P, IconFiles&, const std::string&) { P.Icon.SetHandle(LoadIconA(nullptr, IDI_WINLOGO)); }, pcIcon,
         [](TPicture& P) -> void* { return &P.Icon; }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Seen = nullptr;
        SeenMember = nullptr;
        Calls = 0;
        C.Apply(Picture, Files, Bitmap.Name);
        EXPECT_EQ(Picture.LastChanged, C.Kind);
        EXPECT_EQ(Calls, 1);
        EXPECT_EQ(Seen, &Picture);
        EXPECT_EQ(SeenMember, C.Member(Picture));
    }
    // A member without an owner tells no picture.
    Picture.Cursor.Owner = nullptr;
    Calls = 0;
    Picture.Cursor.LoadFromFile(Files.Cursor.Name);
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(Picture.LastChanged, pcIcon);
}
