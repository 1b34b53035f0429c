// Menus: the window menu's standard items and their states per style,
// reverting it, deleting and removing items by command and by position,
// menu bars taking their line from the client area, and handle checks.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr UINT kMissing = static_cast<UINT>(-1);

class Menus : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testsupport::RegisterTestClass({.name = "OrvxMenus", .proc = DefWindowProcA});
        testsupport::RegisterTestClass({.name = "OrvxMenusNoClose", .proc = DefWindowProcA, .style = CS_NOCLOSE});
    }
    HWND Make(DWORD style, const char* cls = "OrvxMenus", HMENU menu = nullptr) {
        HWND h = CreateWindowExA(0, cls, "menus", style, 20, 20, 300, 200, nullptr, menu, GetModuleHandleA(nullptr),
                                 nullptr);
        if (h) windows_.push_back(h);
        return h;
    }
    void TearDown() override {
        for (HWND h : windows_) DestroyWindow(h);
    }
    std::vector<HWND> windows_;
};

std::vector<UINT> Ids(HMENU m) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(m); ++i) ids.push_back(GetMenuItemID(m, i));
    return ids;
}

// Wine appends a separator and an "About Wine" item (0xF141) to every
// window menu; Windows has no such items.
constexpr UINT kWineAbout = 0xF141;
std::vector<UINT> WithWineItems(std::vector<UINT> ids, bool separator = true) {
    if (testsupport::RunningOnWine()) {
        if (separator) ids.push_back(0);
        ids.push_back(kWineAbout);
    }
    return ids;
}

TEST_F(Menus, WindowMenuHasTheStandardItemsInOrder) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(h);
    HMENU m = GetSystemMenu(h, FALSE);
    ASSERT_TRUE(m);
    EXPECT_TRUE(IsMenu(m));
    EXPECT_EQ(m, GetSystemMenu(h, FALSE)) << "the same copy while in use";
    EXPECT_EQ(WithWineItems({SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}), Ids(m));
    EXPECT_TRUE(GetMenuState(m, 5, MF_BYPOSITION) & MF_SEPARATOR);
    // Until the menu shows, every item is enabled; close is the default.
    const UINT commands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE};
    for (UINT id : commands) EXPECT_EQ(0u, GetMenuState(m, id, MF_BYCOMMAND)) << std::hex << id;
    EXPECT_EQ(static_cast<UINT>(MF_DEFAULT), GetMenuState(m, SC_CLOSE, MF_BYCOMMAND));
    char text[64];
    std::memset(text, 'x', sizeof text);
    EXPECT_GT(GetMenuStringA(m, SC_CLOSE, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_NE(nullptr, std::strchr(text, 'C')) << "the close item has its text: " << text;
}

// Which windows have a window menu, and which have its close item.
TEST_F(Menus, WindowMenuPerStyleAndClass) {
    struct Case {
        const char* name;
        DWORD style;
        const char* cls;
        bool hasMenu;
        bool hasClose;
    };
    const Case cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, "OrvxMenus", true, true},
        {"dialog frame", WS_CAPTION | WS_SYSMENU, "OrvxMenus", true, true},
        {"maximised", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, "OrvxMenus", true, true},
        {"popup without WS_SYSMENU", WS_POPUP | WS_BORDER, "OrvxMenus", false, false},
        {"CS_NOCLOSE class", WS_OVERLAPPEDWINDOW, "OrvxMenusNoClose", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = Make(c.style, c.cls);
        ASSERT_TRUE(h);
        HMENU m = GetSystemMenu(h, FALSE);
        EXPECT_EQ(c.hasMenu, m != nullptr);
        if (!m) continue;
        EXPECT_EQ(c.hasClose, GetMenuState(m, SC_CLOSE, MF_BYCOMMAND) != kMissing);
        EXPECT_NE(kMissing, GetMenuState(m, SC_MOVE, MF_BYCOMMAND));
    }
}

TEST_F(Menus, RevertDestroysTheCopy) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    HMENU first = GetSystemMenu(h, FALSE);
    ASSERT_TRUE(DeleteMenu(first, SC_CLOSE, MF_BYCOMMAND));
    EXPECT_EQ(nullptr, GetSystemMenu(h, TRUE));
    EXPECT_FALSE(IsMenu(first));
    HMENU second = GetSystemMenu(h, FALSE);
    ASSERT_TRUE(second);
    EXPECT_EQ(WithWineItems({SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}), Ids(second))
        << "the default items again";
    EXPECT_NE(kMissing, GetMenuState(second, SC_CLOSE, MF_BYCOMMAND));
}

// The sequence a dialog-styled form uses: a missing command fails, and
// positions count in the menu left by the previous deletions.
TEST_F(Menus, DeletingByCommandAndPosition) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    HMENU m = GetSystemMenu(h, FALSE);
    EXPECT_FALSE(DeleteMenu(m, SC_TASKLIST, MF_BYCOMMAND));
    // Position 7 is past Windows' seven items; on Wine it is Wine's separator.
    EXPECT_EQ(testsupport::RunningOnWine(), DeleteMenu(m, 7, MF_BYPOSITION) != FALSE);
    EXPECT_TRUE(DeleteMenu(m, 5, MF_BYPOSITION)) << "the separator";
    EXPECT_TRUE(DeleteMenu(m, SC_MAXIMIZE, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(m, SC_MINIMIZE, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(m, SC_SIZE, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(m, SC_RESTORE, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(m, SC_RESTORE, MF_BYCOMMAND)) << "gone already";
    EXPECT_EQ(WithWineItems({SC_MOVE, SC_CLOSE}, false), Ids(m));
    EXPECT_EQ(kMissing, GetMenuState(m, SC_SIZE, MF_BYCOMMAND));
    EXPECT_FALSE(RemoveMenu(m, static_cast<UINT>(GetMenuItemCount(m)), MF_BYPOSITION));
}

TEST_F(Menus, PopupItemsReportTheirSubmenu) {
    HMENU bar = CreateMenu();
    HMENU sub = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuA(sub, MF_STRING, 101, "&Open"));
    ASSERT_TRUE(AppendMenuA(sub, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenuA(sub, MF_STRING | MF_GRAYED | MF_CHECKED, 102, "E&xit"));
    ASSERT_TRUE(AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&File"));
    ASSERT_TRUE(InsertMenuA(bar, 0, MF_BYPOSITION | MF_STRING, 100, "&Help"));
    EXPECT_EQ(2, GetMenuItemCount(bar));
    EXPECT_EQ(100u, GetMenuItemID(bar, 0));
    EXPECT_EQ(kMissing, GetMenuItemID(bar, 1)) << "a popup item has no command";
    EXPECT_EQ(sub, GetSubMenu(bar, 1));
    EXPECT_EQ(static_cast<UINT>((3 << 8) | MF_POPUP), GetMenuState(bar, 1, MF_BYPOSITION));
    // By command, the search goes into submenus.
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED | MF_CHECKED), GetMenuState(bar, 102, MF_BYCOMMAND));
    EXPECT_EQ(static_cast<DWORD>(MF_CHECKED), CheckMenuItem(bar, 102, MF_BYCOMMAND | MF_UNCHECKED));
    EXPECT_EQ(MF_GRAYED, EnableMenuItem(bar, 102, MF_BYCOMMAND | MF_ENABLED));
    EXPECT_EQ(0u, GetMenuState(bar, 102, MF_BYCOMMAND));
    EXPECT_EQ(-1, EnableMenuItem(bar, 999, MF_BYCOMMAND));
    EXPECT_EQ(static_cast<DWORD>(-1), CheckMenuItem(bar, 999, MF_BYCOMMAND));
    ASSERT_TRUE(InsertMenuA(bar, 102, MF_BYCOMMAND | MF_STRING, 103, "&Save"));
    EXPECT_EQ((std::vector<UINT>{101, 0, 103, 102}), Ids(sub)) << "inserted before the command, in its submenu";
    char text[16];
    EXPECT_EQ(5, GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION));
    EXPECT_STREQ("&File", text);
    EXPECT_EQ(5, GetMenuStringA(bar, 1, nullptr, 0, MF_BYPOSITION)) << "no buffer gives the length";
    // A missing command inserts at the end.
    ASSERT_TRUE(InsertMenuA(bar, 555, MF_BYCOMMAND | MF_STRING, 104, "&End"));
    EXPECT_EQ(104u, GetMenuItemID(bar, 2));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(sub)) << "destroyed with its menu";
}

TEST_F(Menus, MenuStringIsCutToTheBuffer) {
    SKIP_ON_WINE("GetMenuStringA fills the buffer without its terminating null when the text is cut");
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, 101, "&Open");
    char text[8];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(2, GetMenuStringA(m, 101, text, 3, MF_BYCOMMAND));
    EXPECT_STREQ("&O", text);
    EXPECT_EQ('x', text[3]);
    DestroyMenu(m);
}

TEST_F(Menus, RemoveKeepsTheSubmenuDeleteDestroysIt) {
    HMENU bar = CreateMenu();
    HMENU kept = CreatePopupMenu();
    HMENU gone = CreatePopupMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(kept), "a");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(gone), "b");
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(kept));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(gone));
    EXPECT_EQ(0, GetMenuItemCount(bar));
    DestroyMenu(bar);
    DestroyMenu(kept);
}

// Windows documents no error code for a bad menu handle and Wine sets
// none, so only the results are checked.
TEST_F(Menus, DestroyedAndForeignHandlesFail) {
    HMENU m = CreatePopupMenu();
    ASSERT_TRUE(DestroyMenu(m));
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    const HMENU bad[] = {m, reinterpret_cast<HMENU>(h), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x1234))};
    for (HMENU b : bad) {
        EXPECT_FALSE(IsMenu(b));
        EXPECT_FALSE(DestroyMenu(b));
        EXPECT_EQ(-1, GetMenuItemCount(b));
        EXPECT_EQ(kMissing, GetMenuItemID(b, 0));
        EXPECT_EQ(nullptr, GetSubMenu(b, 0));
        EXPECT_FALSE(AppendMenuA(b, MF_STRING, 1, "x"));
        EXPECT_FALSE(DeleteMenu(b, 0, MF_BYPOSITION));
        EXPECT_EQ(kMissing, GetMenuState(b, 0, MF_BYPOSITION));
        EXPECT_EQ(-1, EnableMenuItem(b, 0, MF_BYPOSITION));
        EXPECT_FALSE(SetMenu(h, b));
    }
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, GetSystemMenu(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234)), FALSE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
}

TEST_F(Menus, MenuBarTakesALineFromTheClientArea) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    RECT before, after;
    GetClientRect(h, &before);
    HMENU bar = CreateMenu();
    ASSERT_TRUE(SetMenu(h, bar));
    GetClientRect(h, &after);
    EXPECT_EQ(before.bottom, after.bottom) << "a bar without items takes no line";
    AppendMenuA(bar, MF_STRING, 1, "&Item");
    ASSERT_TRUE(DrawMenuBar(h));
    EXPECT_EQ(bar, GetMenu(h));
    GetClientRect(h, &after);
    EXPECT_EQ(before.bottom - GetSystemMetrics(SM_CYMENU), after.bottom);
    EXPECT_EQ(before.right, after.right);
    ASSERT_TRUE(SetMenu(h, nullptr));
    GetClientRect(h, &after);
    EXPECT_EQ(before.bottom, after.bottom);
    EXPECT_TRUE(IsMenu(bar)) << "taking a menu off a window keeps it";
    ASSERT_TRUE(SetMenu(h, bar));
    HMENU sys = GetSystemMenu(h, FALSE);
    DestroyWindow(h);
    EXPECT_FALSE(IsMenu(bar)) << "a window's menus go with it";
    EXPECT_FALSE(IsMenu(sys));
}

TEST_F(Menus, CreatedWithAMenuBarAndChildrenHaveNone) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&Item");
    HWND h = Make(WS_OVERLAPPEDWINDOW, "OrvxMenus", bar);
    ASSERT_TRUE(h);
    EXPECT_EQ(bar, GetMenu(h));
    HWND plain = Make(WS_OVERLAPPEDWINDOW);
    RECT withBar, without;
    GetClientRect(h, &withBar);
    GetClientRect(plain, &without);
    EXPECT_EQ(without.bottom - GetSystemMetrics(SM_CYMENU), withBar.bottom);

    HWND child = CreateWindowExA(0, "OrvxMenus", "", WS_CHILD, 0, 0, 10, 10, h, reinterpret_cast<HMENU>(7),
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(child);
    HMENU spare = CreateMenu();
    EXPECT_FALSE(SetMenu(child, spare));
    EXPECT_EQ(reinterpret_cast<HMENU>(7), GetMenu(child)) << "a child's menu is its identifier";
    DestroyMenu(spare);

    SetLastError(0xdeadbeef);
    HMENU stale = CreateMenu();
    DestroyMenu(stale);
    EXPECT_EQ(nullptr, Make(WS_OVERLAPPEDWINDOW, "OrvxMenus", stale));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE), GetLastError());
}

// The class style is the class's: a change through one window shows in
// every window of the class. The window menu's close item is settled when
// a window is created, so only later windows lose it.
TEST_F(Menus, ClassStyleChangeReachesEveryWindowOfTheClass) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvxMenusShared";
    RegisterClassExA(&wc);
    HWND a = Make(WS_OVERLAPPEDWINDOW, "OrvxMenusShared");
    HWND b = Make(WS_OVERLAPPEDWINDOW, "OrvxMenusShared");
    ASSERT_TRUE(a && b);
    DWORD style = GetClassLongA(a, GCL_STYLE);
    EXPECT_EQ(style, SetClassLongA(a, GCL_STYLE, static_cast<LONG>(style | CS_NOCLOSE | CS_SAVEBITS)));
    EXPECT_EQ(style | CS_NOCLOSE | CS_SAVEBITS, GetClassLongA(b, GCL_STYLE));
    EXPECT_NE(kMissing, GetMenuState(GetSystemMenu(b, FALSE), SC_CLOSE, MF_BYCOMMAND));
    HWND later = Make(WS_OVERLAPPEDWINDOW, "OrvxMenusShared");
    EXPECT_EQ(kMissing, GetMenuState(GetSystemMenu(later, FALSE), SC_CLOSE, MF_BYCOMMAND));
    for (HWND h : windows_) DestroyWindow(h);
    windows_.clear();
    EXPECT_TRUE(UnregisterClassA("OrvxMenusShared", GetModuleHandleA(nullptr)));
}

}  // namespace
