// The menu bar in the frame: rows that wrap when the window is narrow,
// the client area below the last row, AdjustWindowRectEx's bMenu,
// WM_NCHITTEST's HTMENU, GetMenuItemRect and MenuItemFromPoint, the menu
// font of SPI_GETNONCLIENTMETRICS, and SetMenu's failures.
#include "tests/platform/menus/menu_fixture.h"

namespace {

using namespace menutest;

HMENU EightItemBar() {
    HMENU bar = CreateMenu();
    const char* names[] = {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Window", "&Help"};
    UINT id = 10;
    for (const char* n : names) AppendMenuA(bar, MF_STRING, id++, n);
    return bar;
}

using MenuBar = MenuLoop;

// Items sit side by side in rows of SM_CYMENU - 1 below a one-pixel line;
// the client area starts below the last row.
TEST_F(MenuBar, RowsWrapToTheWindowWidth) {
    HMENU bar = EightItemBar();
    ASSERT_TRUE(SetMenu(owner_, bar));
    const int row = GetSystemMetrics(SM_CYMENU) - 1;
    struct Case {
        int width;
        bool wraps;
    };
    const Case cases[] = {{600, false}, {150, true}};
    for (const Case& c : cases) {
        SetWindowPos(owner_, nullptr, 0, 0, c.width, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT window;
        GetWindowRect(owner_, &window);
        POINT client{0, 0};
        ClientToScreen(owner_, &client);
        RECT first;
        ASSERT_TRUE(GetMenuItemRect(owner_, bar, 0, &first));
        int barTop = first.top - 1;
        int rows = 1;
        RECT previous = first;
        for (UINT i = 1; i < 8; ++i) {
            RECT r;
            ASSERT_TRUE(GetMenuItemRect(owner_, bar, i, &r)) << i;
            EXPECT_EQ(row, r.bottom - r.top) << c.width << " item " << i;
            if (r.top == previous.top) {
                EXPECT_EQ(previous.right, r.left) << c.width << ": items follow each other, item " << i;
            } else {
                EXPECT_EQ(previous.bottom, r.top) << c.width << ": the next row, item " << i;
                EXPECT_EQ(first.left, r.left) << c.width << ": a row starts at the left, item " << i;
                ++rows;
            }
            EXPECT_LE(r.right, window.right) << c.width << " item " << i;
            previous = r;
        }
        EXPECT_EQ(c.wraps, rows > 1) << c.width;
        EXPECT_EQ(barTop + 1 + rows * row, client.y) << c.width << ": the client area starts below the bar";
    }
}

TEST_F(MenuBar, HitTestAndItemFromPoint) {
    HMENU bar = EightItemBar();
    ASSERT_TRUE(SetMenu(owner_, bar));
    RECT item;
    ASSERT_TRUE(GetMenuItemRect(owner_, bar, 2, &item));
    POINT inside = Center(item);
    EXPECT_EQ(HTMENU, SendMessageA(owner_, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)));
    EXPECT_EQ(2, MenuItemFromPoint(owner_, bar, inside));
    POINT client{10, 10};
    ClientToScreen(owner_, &client);
    EXPECT_EQ(HTCLIENT, SendMessageA(owner_, WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y)));
    EXPECT_EQ(-1, MenuItemFromPoint(owner_, bar, client));
    RECT r;
    EXPECT_FALSE(GetMenuItemRect(owner_, bar, 8, &r)) << "no ninth item";
}

TEST_F(MenuBar, AdjustWindowRectCountsOneRow) {
    RECT with{0, 0, 100, 100}, without{0, 0, 100, 100};
    ASSERT_TRUE(AdjustWindowRectEx(&with, WS_OVERLAPPEDWINDOW, TRUE, 0));
    ASSERT_TRUE(AdjustWindowRectEx(&without, WS_OVERLAPPEDWINDOW, FALSE, 0));
    EXPECT_EQ(without.top - GetSystemMetrics(SM_CYMENU), with.top);
    EXPECT_EQ(without.bottom, with.bottom);
    EXPECT_EQ(without.left, with.left);
}

TEST_F(MenuBar, NonClientMetricsNameTheMenuFont) {
    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0));
    EXPECT_EQ(GetSystemMetrics(SM_CYMENUSIZE), ncm.iMenuHeight);
    EXPECT_LT(ncm.lfMenuFont.lfHeight, 0) << "a character height";
    EXPECT_NE(0, ncm.lfMenuFont.lfFaceName[0]);
    HFONT font = CreateFontIndirectA(&ncm.lfMenuFont);
    EXPECT_TRUE(font);
    DeleteObject(font);
    ncm.cbSize = 10;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 10, &ncm, 0)) << "a wrong size";
}

TEST_F(MenuBar, ChildrenHaveNoBarAndStaleMenusAreRefused) {
    HWND child =
        CreateWindowExA(0, "Button", "b", WS_CHILD, 0, 0, 10, 10, owner_, reinterpret_cast<HMENU>(5), nullptr, nullptr);
    HMENU bar = EightItemBar();
    SetLastError(0);
    EXPECT_FALSE(SetMenu(child, bar));
    WINE_DIFFERS("Wine sets no error here") { EXPECT_EQ(static_cast<DWORD>(ERROR_CHILD_WINDOW_MENU), GetLastError()); };
    HMENU stale = CreateMenu();
    DestroyMenu(stale);
    EXPECT_FALSE(SetMenu(owner_, stale));
    EXPECT_EQ(nullptr, GetMenu(owner_));
    EXPECT_TRUE(SetMenu(owner_, bar));
    EXPECT_EQ(bar, GetMenu(owner_));
    EXPECT_TRUE(DrawMenuBar(owner_));
}

// A right-justified item and those after it sit at the bar's right end.
TEST_F(MenuBar, RightJustifiedItemsEndAtTheRight) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&File");
    AppendMenuA(bar, MF_STRING | MF_RIGHTJUSTIFY, 2, "&Help");
    ASSERT_TRUE(SetMenu(owner_, bar));
    RECT file, help;
    ASSERT_TRUE(GetMenuItemRect(owner_, bar, 0, &file));
    ASSERT_TRUE(GetMenuItemRect(owner_, bar, 1, &help));
    POINT client{0, 0};
    ClientToScreen(owner_, &client);
    RECT c;
    GetClientRect(owner_, &c);
    EXPECT_EQ(client.x + c.right, help.right);
    EXPECT_EQ(file.top, help.top) << "one row";
    EXPECT_GT(help.left, file.right);
}

TEST_F(MenuBar, HiliteMarksABarItem) {
    HMENU bar = EightItemBar();
    ASSERT_TRUE(SetMenu(owner_, bar));
    ASSERT_TRUE(HiliteMenuItem(owner_, bar, 1, MF_BYPOSITION | MF_HILITE));
    EXPECT_TRUE(GetMenuState(bar, 1, MF_BYPOSITION) & MF_HILITE);
    ASSERT_TRUE(HiliteMenuItem(owner_, bar, 1, MF_BYPOSITION | MF_UNHILITE));
    WINE_DIFFERS("Wine keeps the highlight's state bit after MF_UNHILITE") {
        EXPECT_FALSE(GetMenuState(bar, 1, MF_BYPOSITION) & MF_HILITE);
    };
    EXPECT_FALSE(HiliteMenuItem(owner_, bar, 40, MF_BYPOSITION | MF_HILITE));
}

}  // namespace
