// Menu items through MENUITEMINFOA: what each mask sets and reads back
// (with sentinels in every member the mask does not name), string
// buffers, insertion by position and by command, radio checks, ModifyMenuA,
// default items, submenu ownership, and the failures of wrong handles,
// sizes and positions.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace {

constexpr UINT kSentinel = 0xA5A5A5A5u;
constexpr UINT kFirstVersionSize = offsetof(MENUITEMINFOA, hbmpItem);

// Every member holds a sentinel, so a member the call should leave alone
// shows whether it did.
MENUITEMINFOA Sentinels(UINT mask) {
    MENUITEMINFOA mi;
    std::memset(&mi, 0xA5, sizeof mi);
    mi.cbSize = sizeof mi;
    mi.fMask = mask;
    return mi;
}

MENUITEMINFOA StringItem(UINT id, const char* text, UINT state = 0) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID | MIIM_STATE | MIIM_TYPE;
    mi.fType = MFT_STRING;
    mi.fState = state;
    mi.wID = id;
    mi.dwTypeData = const_cast<char*>(text);
    return mi;
}

std::string TextOf(HMENU m, UINT pos) {
    char buf[64] = "";
    GetMenuStringA(m, pos, buf, sizeof buf, MF_BYPOSITION);
    return buf;
}

struct MenuGuard {
    HMENU h;
    explicit MenuGuard(HMENU m) : h(m) {}
    ~MenuGuard() {
        if (IsMenu(h)) DestroyMenu(h);
    }
};

TEST(MenuItems, EachMaskReadsBackOnlyItsMembers) {
    MenuGuard menu(CreatePopupMenu());
    HMENU sub = CreatePopupMenu();
    MENUITEMINFOA in{};
    in.cbSize = sizeof in;
    in.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_DATA | MIIM_SUBMENU | MIIM_CHECKMARKS;
    in.fType = MFT_RADIOCHECK;
    in.fState = MFS_CHECKED | MFS_DEFAULT;
    in.wID = 42;
    in.hSubMenu = sub;
    in.dwItemData = 0x1234;
    in.dwTypeData = const_cast<char*>("&Open\tCtrl+O");
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &in));

    struct Case {
        UINT mask;
        const char* name;
    };
    const Case cases[] = {{MIIM_ID, "id"},        {MIIM_STATE, "state"},     {MIIM_FTYPE, "ftype"},
                          {MIIM_DATA, "data"},    {MIIM_SUBMENU, "submenu"}, {MIIM_CHECKMARKS, "checkmarks"},
                          {MIIM_BITMAP, "bitmap"}};
    for (const Case& c : cases) {
        MENUITEMINFOA out = Sentinels(c.mask);
        ASSERT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out)) << c.name;
        EXPECT_EQ(c.mask == MIIM_ID ? 42u : kSentinel, out.wID) << c.name;
        EXPECT_EQ(c.mask == MIIM_STATE ? static_cast<UINT>(MFS_CHECKED | MFS_DEFAULT) : kSentinel, out.fState)
            << c.name;
        EXPECT_EQ(c.mask == MIIM_FTYPE ? static_cast<UINT>(MFT_RADIOCHECK) : kSentinel, out.fType) << c.name;
        EXPECT_EQ(c.mask == MIIM_DATA ? 0x1234u : static_cast<ULONG_PTR>(0xA5A5A5A5A5A5A5A5ull), out.dwItemData)
            << c.name;
        if (c.mask == MIIM_SUBMENU) EXPECT_EQ(sub, out.hSubMenu);
        else EXPECT_NE(sub, out.hSubMenu) << c.name;
        if (c.mask == MIIM_CHECKMARKS) {
            EXPECT_EQ(nullptr, out.hbmpChecked);
            EXPECT_EQ(nullptr, out.hbmpUnchecked);
        } else {
            EXPECT_NE(nullptr, out.hbmpChecked) << c.name;
        }
        if (c.mask == MIIM_BITMAP) EXPECT_EQ(nullptr, out.hbmpItem);
        else EXPECT_NE(nullptr, out.hbmpItem) << c.name;
        EXPECT_EQ(kSentinel, out.cch) << c.name << ": no string was asked for";
    }
}

TEST(MenuItems, StringsAreCutToTheBufferAndMeasuredWithoutOne) {
    MenuGuard menu(CreatePopupMenu());
    MENUITEMINFOA in = StringItem(7, "Save &As...");
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &in));
    const std::string text = "Save &As...";

    // Without a buffer: the length, nothing written.
    MENUITEMINFOA out = Sentinels(MIIM_STRING);
    out.dwTypeData = nullptr;
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 7, FALSE, &out));
    EXPECT_EQ(text.size(), out.cch);

    struct Case {
        UINT cch;
        const char* want;
    };
    const Case cases[] = {{64, "Save &As..."}, {5, "Save"}, {1, ""}};
    for (const Case& c : cases) {
        // Wine fills a short buffer without a terminator.
        if (c.cch < text.size() + 1 && testsupport::RunningOnWine()) continue;
        char buf[64];
        std::memset(buf, 'x', sizeof buf);
        out = Sentinels(MIIM_STRING);
        out.dwTypeData = buf;
        out.cch = c.cch;
        ASSERT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out)) << c.cch;
        EXPECT_STREQ(c.want, buf) << c.cch;
        EXPECT_EQ(std::strlen(c.want), out.cch) << c.cch;
        EXPECT_EQ('x', buf[std::strlen(c.want) + 1]) << "nothing past the terminator, cch " << c.cch;
        EXPECT_EQ(kSentinel, out.fType) << "MIIM_STRING reads no type";
    }

    // MIIM_TYPE reads the type with the text.
    char buf[64] = "";
    out = Sentinels(MIIM_TYPE);
    out.dwTypeData = buf;
    out.cch = sizeof buf;
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out));
    EXPECT_EQ(static_cast<UINT>(MFT_STRING), out.fType);
    EXPECT_STREQ("Save &As...", buf);
    EXPECT_EQ(text.size(), out.cch);
}

TEST(MenuItems, SeparatorsAndBitmapItemsHaveNoText) {
    MenuGuard menu(CreatePopupMenu());
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    ASSERT_TRUE(AppendMenuA(menu.h, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenuA(menu.h, MF_BITMAP, 5, reinterpret_cast<LPCSTR>(bitmap)));
    MENUITEMINFOA out = Sentinels(MIIM_TYPE);
    char buf[16] = "unchanged";
    out.dwTypeData = buf;
    out.cch = sizeof buf;
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out));
    EXPECT_EQ(static_cast<UINT>(MFT_SEPARATOR), out.fType);
    EXPECT_EQ(0u, out.cch);
    EXPECT_STREQ("unchanged", buf);

    out = Sentinels(MIIM_FTYPE | MIIM_ID);
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 1, TRUE, &out));
    EXPECT_TRUE(out.fType & MFT_BITMAP);
    EXPECT_EQ(5u, out.wID);
    out = Sentinels(MIIM_BITMAP);
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 1, TRUE, &out));
    EXPECT_EQ(bitmap, out.hbmpItem);
    DestroyMenu(menu.h);
    DeleteObject(bitmap);
}

// The entry the library builds: MIIM_STATE | MIIM_TYPE | MIIM_DATA with
// MIIM_SUBMENU or MIIM_ID, re-applied later to change the caption.
TEST(MenuItems, SetReplacesOnlyTheNamedMembers) {
    MenuGuard menu(CreatePopupMenu());
    MENUITEMINFOA in = StringItem(10, "-");
    in.fMask |= MIIM_DATA;
    in.fType = MFT_SEPARATOR;
    in.dwItemData = 99;
    ASSERT_TRUE(InsertMenuItemA(menu.h, static_cast<UINT>(-1), TRUE, &in));
    EXPECT_TRUE(GetMenuState(menu.h, 0, MF_BYPOSITION) & MF_SEPARATOR);

    MENUITEMINFOA change = StringItem(0, "&Text", MFS_GRAYED | MFS_CHECKED);
    change.fMask = MIIM_STATE | MIIM_TYPE;
    ASSERT_TRUE(SetMenuItemInfoA(menu.h, 0, TRUE, &change));
    EXPECT_EQ("&Text", TextOf(menu.h, 0));
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED | MF_DISABLED | MF_CHECKED), GetMenuState(menu.h, 0, MF_BYPOSITION));
    EXPECT_EQ(10u, GetMenuItemID(menu.h, 0)) << "the command stays";
    MENUITEMINFOA out = Sentinels(MIIM_DATA);
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out));
    EXPECT_EQ(99u, out.dwItemData);

    // By command, and back to a separator.
    change.fType = MFT_SEPARATOR;
    change.fMask = MIIM_TYPE;
    ASSERT_TRUE(SetMenuItemInfoA(menu.h, 10, FALSE, &change));
    EXPECT_TRUE(GetMenuState(menu.h, 0, MF_BYPOSITION) & MF_SEPARATOR);
}

TEST(MenuItems, InsertByPositionAndByCommand) {
    MenuGuard menu(CreatePopupMenu());
    HMENU sub = CreatePopupMenu();
    MENUITEMINFOA a = StringItem(1, "a"), b = StringItem(2, "b"), c = StringItem(3, "c"), d = StringItem(4, "d");
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &b));
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &a));
    ASSERT_TRUE(InsertMenuItemA(menu.h, 100, TRUE, &d)) << "past the end appends";
    ASSERT_TRUE(InsertMenuItemA(menu.h, 4, FALSE, &c)) << "before the item with command 4";
    ASSERT_EQ(4, GetMenuItemCount(menu.h));
    for (UINT i = 0; i < 4; ++i) EXPECT_EQ(i + 1, GetMenuItemID(menu.h, static_cast<int>(i)));

    // A submenu item reports -1 as its command and its submenu by position.
    MENUITEMINFOA popup = StringItem(0, "&More");
    popup.fMask = MIIM_SUBMENU | MIIM_TYPE | MIIM_STATE;
    popup.hSubMenu = sub;
    ASSERT_TRUE(InsertMenuItemA(menu.h, 2, TRUE, &popup));
    EXPECT_EQ(static_cast<UINT>(-1), GetMenuItemID(menu.h, 2));
    EXPECT_EQ(sub, GetSubMenu(menu.h, 2));
    EXPECT_TRUE(GetMenuState(menu.h, 2, MF_BYPOSITION) & MF_POPUP);
    // Items inside the submenu are found by command from the outer menu.
    MENUITEMINFOA inner = StringItem(20, "inner");
    ASSERT_TRUE(InsertMenuItemA(sub, 0, TRUE, &inner));
    MENUITEMINFOA out = Sentinels(MIIM_STRING);
    char buf[16];
    out.dwTypeData = buf;
    out.cch = sizeof buf;
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 20, FALSE, &out));
    EXPECT_STREQ("inner", buf);
    EXPECT_NE(static_cast<UINT>(-1), CheckMenuItem(menu.h, 20, MF_CHECKED));
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(sub, 0, MF_BYPOSITION));
}

TEST(MenuItems, RadioCheckMarksOneAndClearsTheRange) {
    MenuGuard menu(CreatePopupMenu());
    for (UINT id = 1; id <= 4; ++id) AppendMenuA(menu.h, MF_STRING | MF_CHECKED, id, "x");
    ASSERT_TRUE(CheckMenuRadioItem(menu.h, 0, 2, 1, MF_BYPOSITION));
    EXPECT_EQ(0u, GetMenuState(menu.h, 0, MF_BYPOSITION));
    EXPECT_EQ(0u, GetMenuState(menu.h, 2, MF_BYPOSITION));
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(menu.h, 3, MF_BYPOSITION)) << "outside the range";
    MENUITEMINFOA out = Sentinels(MIIM_FTYPE | MIIM_STATE);
    ASSERT_TRUE(GetMenuItemInfoA(menu.h, 1, TRUE, &out));
    EXPECT_EQ(static_cast<UINT>(MFT_RADIOCHECK), out.fType);
    EXPECT_EQ(static_cast<UINT>(MFS_CHECKED), out.fState);
    // By command the same way.
    ASSERT_TRUE(CheckMenuRadioItem(menu.h, 1, 4, 4, MF_BYCOMMAND));
    EXPECT_EQ(0u, GetMenuState(menu.h, 1, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu.h, 3, MF_BYPOSITION) & MF_CHECKED);
    // A range past the end stops at the last item.
    ASSERT_TRUE(CheckMenuRadioItem(menu.h, 0, 9, 0, MF_BYPOSITION));
    EXPECT_TRUE(GetMenuState(menu.h, 0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ(0u, GetMenuState(menu.h, 3, MF_BYPOSITION) & MF_CHECKED);
}

TEST(MenuItems, EnableAndCheckAnswerThePreviousState) {
    MenuGuard menu(CreatePopupMenu());
    AppendMenuA(menu.h, MF_STRING, 1, "one");
    EXPECT_EQ(static_cast<BOOL>(MF_ENABLED), EnableMenuItem(menu.h, 1, MF_GRAYED));
    EXPECT_EQ(static_cast<BOOL>(MF_GRAYED), EnableMenuItem(menu.h, 0, MF_BYPOSITION | MF_ENABLED));
    EXPECT_EQ(static_cast<DWORD>(MF_UNCHECKED), CheckMenuItem(menu.h, 1, MF_CHECKED));
    EXPECT_EQ(static_cast<DWORD>(MF_CHECKED), CheckMenuItem(menu.h, 1, MF_UNCHECKED));
    EXPECT_EQ(-1, EnableMenuItem(menu.h, 77, MF_GRAYED)) << "no such command";
    EXPECT_EQ(static_cast<DWORD>(-1), CheckMenuItem(menu.h, 5, MF_BYPOSITION | MF_CHECKED));
}

TEST(MenuItems, ModifyRebuildsTheItem) {
    MenuGuard menu(CreatePopupMenu());
    HMENU sub = CreatePopupMenu();
    AppendMenuA(menu.h, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&File");
    AppendMenuA(menu.h, MF_STRING | MF_CHECKED, 2, "two");
    ASSERT_TRUE(ModifyMenuA(menu.h, 2, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 3, "three"));
    EXPECT_EQ(3u, GetMenuItemID(menu.h, 1));
    EXPECT_EQ("three", TextOf(menu.h, 1));
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), GetMenuState(menu.h, 1, MF_BYPOSITION));
    ASSERT_TRUE(ModifyMenuA(menu.h, 0, MF_BYPOSITION | MF_STRING, 9, "plain"));
    EXPECT_EQ("plain", TextOf(menu.h, 0));
    WINE_DIFFERS(
        "Wine keeps the submenu of an item rebuilt without MF_POPUP; Windows destroys it, as ModifyMenuA's "
        "documentation says") {
        EXPECT_EQ(9u, GetMenuItemID(menu.h, 0));
        EXPECT_FALSE(IsMenu(sub)) << "the replaced submenu is destroyed";
    };
    SetLastError(0);
    EXPECT_FALSE(ModifyMenuA(menu.h, 5, MF_BYPOSITION | MF_STRING, 1, "x"));
}

TEST(MenuItems, DefaultItem) {
    MenuGuard menu(CreatePopupMenu());
    for (UINT id = 1; id <= 3; ++id) AppendMenuA(menu.h, MF_STRING, id * 10, "x");
    EXPECT_EQ(static_cast<UINT>(-1), GetMenuDefaultItem(menu.h, FALSE, 0));
    ASSERT_TRUE(SetMenuDefaultItem(menu.h, 20, FALSE));
    EXPECT_EQ(20u, GetMenuDefaultItem(menu.h, FALSE, 0));
    EXPECT_EQ(1u, GetMenuDefaultItem(menu.h, TRUE, 0));
    ASSERT_TRUE(SetMenuDefaultItem(menu.h, 2, TRUE));
    EXPECT_EQ(0u, GetMenuState(menu.h, 1, MF_BYPOSITION) & MF_DEFAULT) << "only one default";
    ASSERT_TRUE(SetMenuDefaultItem(menu.h, static_cast<UINT>(-1), TRUE));
    EXPECT_EQ(static_cast<UINT>(-1), GetMenuDefaultItem(menu.h, TRUE, 0));
}

TEST(MenuItems, DestroyTakesTheSubmenusAlong) {
    HMENU top = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    HMENU subsub = CreatePopupMenu();
    MENUITEMINFOA item = StringItem(0, "sub");
    item.fMask = MIIM_SUBMENU | MIIM_TYPE;
    item.hSubMenu = subsub;
    ASSERT_TRUE(InsertMenuItemA(sub, 0, TRUE, &item));
    item.hSubMenu = sub;
    ASSERT_TRUE(InsertMenuItemA(top, 0, TRUE, &item));
    ASSERT_TRUE(DestroyMenu(top));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_FALSE(IsMenu(subsub));
}

// Windows answers a stale or foreign menu handle with
// ERROR_INVALID_MENU_HANDLE.
TEST(MenuItems, WrongHandlesSizesAndItemsFail) {
    HMENU stale = CreatePopupMenu();
    DestroyMenu(stale);
    MENUITEMINFOA mi = StringItem(1, "x");
    const HMENU bad[] = {stale, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x4321))};
    for (HMENU b : bad) {
        SetLastError(0);
        EXPECT_FALSE(InsertMenuItemA(b, 0, TRUE, &mi));
        EXPECT_FALSE(SetMenuItemInfoA(b, 0, TRUE, &mi));
        MENUITEMINFOA out = Sentinels(MIIM_ID);
        EXPECT_FALSE(GetMenuItemInfoA(b, 0, TRUE, &out));
        EXPECT_EQ(kSentinel, out.wID);
        EXPECT_FALSE(CheckMenuRadioItem(b, 0, 0, 0, MF_BYPOSITION));
        EXPECT_FALSE(TrackPopupMenuEx(b, TPM_RETURNCMD, 0, 0, nullptr, nullptr));
        SetLastError(0);
        EXPECT_FALSE(GetMenuItemInfoA(b, 0, TRUE, &out));
        WINE_DIFFERS("Wine sets no error for a bad menu handle") {
            EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE), GetLastError());
        };
        SetLastError(0);
        EXPECT_FALSE(DestroyMenu(b));
        WINE_DIFFERS("Wine sets no error for a bad menu handle") {
            EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE), GetLastError());
        };
    }

    MenuGuard menu(CreatePopupMenu());
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &mi));
    MENUITEMINFOA out = Sentinels(MIIM_ID);
    SetLastError(0);
    EXPECT_FALSE(GetMenuItemInfoA(menu.h, 3, TRUE, &out)) << "no item at that position";
    EXPECT_EQ(static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND), GetLastError());
    EXPECT_FALSE(GetMenuItemInfoA(menu.h, 55, FALSE, &out)) << "no item with that command";

    // The first version of the structure (without hbmpItem) is accepted;
    // other sizes are not.
    out = Sentinels(MIIM_ID);
    out.cbSize = kFirstVersionSize;
    EXPECT_TRUE(GetMenuItemInfoA(menu.h, 0, TRUE, &out));
    EXPECT_EQ(1u, out.wID);
    const UINT sizes[] = {0, 4, sizeof(MENUITEMINFOA) + 4};
    for (UINT size : sizes) {
        out = Sentinels(MIIM_ID);
        out.cbSize = size;
        SetLastError(0);
        EXPECT_FALSE(GetMenuItemInfoA(menu.h, 0, TRUE, &out)) << size;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError()) << size;
        mi.cbSize = size;
        EXPECT_FALSE(InsertMenuItemA(menu.h, 0, TRUE, &mi)) << size;
    }
    EXPECT_EQ(1, GetMenuItemCount(menu.h));
}

// A menu that opened itself (or a menu above it) would make every search
// through it endless; such a submenu is refused.
TEST(MenuItems, AMenuCannotOpenItself) {
    MenuGuard menu(CreatePopupMenu());
    HMENU sub = CreatePopupMenu();
    MENUITEMINFOA item = StringItem(0, "loop");
    item.fMask = MIIM_SUBMENU | MIIM_TYPE;
    item.hSubMenu = menu.h;
    SetLastError(0);
    EXPECT_FALSE(InsertMenuItemA(menu.h, 0, TRUE, &item));
    item.hSubMenu = sub;
    ASSERT_TRUE(InsertMenuItemA(menu.h, 0, TRUE, &item));
    item.hSubMenu = menu.h;
    EXPECT_FALSE(InsertMenuItemA(sub, 0, TRUE, &item)) << "the outer menu inside its own submenu";
    EXPECT_FALSE(SetMenuItemInfoA(sub, 0, TRUE, &item));
    EXPECT_EQ(0, GetMenuItemCount(sub));
}

}  // namespace
