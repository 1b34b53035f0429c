// Menus from templates: LoadMenuA of the test program's MENU and MENUEX
// resources (data/resources.rc), LoadMenuIndirectA of templates in memory,
// and the menu a window class names giving its top-level windows their
// menu bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/resources/data/resource_ids.h"
#include "winapi.h"

namespace {

HINSTANCE Self() { return GetModuleHandleA(nullptr); }

// One item as the menu functions report it.
constexpr UINT kSubmenuHandle = 0xFFFFFFFE;

struct Item {
    std::string text;
    UINT id;       // the command; a popup's MENUEX id, or kSubmenuHandle (a classic popup's is its menu's handle)
    UINT type;     // MFT_*
    UINT state;    // MFS_*
    int subItems;  // -1: no submenu
};

std::vector<Item> Items(HMENU menu) {
    std::vector<Item> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        EXPECT_TRUE(GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info));
        out.push_back({text, info.wID, info.fType, info.fState, info.hSubMenu ? GetMenuItemCount(info.hSubMenu) : -1});
    }
    return out;
}

void ExpectItems(HMENU menu, const std::vector<Item>& expected) {
    std::vector<Item> got = Items(menu);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i) + " " + expected[i].text);
        EXPECT_EQ(got[i].text, expected[i].text);
        UINT id = expected[i].id == kSubmenuHandle
                      ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(GetSubMenu(menu, static_cast<int>(i))))
                      : expected[i].id;
        EXPECT_EQ(got[i].id, id);
        EXPECT_EQ(got[i].type, expected[i].type);
        EXPECT_EQ(got[i].state, expected[i].state);
        EXPECT_EQ(got[i].subItems, expected[i].subItems);
    }
}

}  // namespace

TEST(MenuTemplates, LoadMenuBuildsTheClassicMenu) {
    HMENU menu = LoadMenuA(Self(), MAKEINTRESOURCEA(IDR_MAIN));
    ASSERT_NE(menu, nullptr) << GetLastError();
    ExpectItems(menu, {{"&File", kSubmenuHandle, MFT_STRING, 0, 5},
                       {"&Help", kSubmenuHandle, MFT_STRING, 0, 1},
                       {"&Bar", IDM_BAR, MFT_RIGHTJUSTIFY, 0, -1}});
    ExpectItems(GetSubMenu(menu, 0), {{"&New\tCtrl+N", IDM_NEW, MFT_STRING, 0, -1},
                                      {"&Open...", IDM_OPEN, MFT_STRING, MFS_CHECKED, -1},
                                      {"", 0, MFT_SEPARATOR, MFS_GRAYED, -1},  // shown grayed
                                      {"Gr&ayed", IDM_GRAYED, MFT_STRING, MF_GRAYED, -1},
                                      {"E&xit", IDM_EXIT, MFT_STRING, 0, -1}});
    ExpectItems(GetSubMenu(menu, 1), {{"&About Resources...", IDM_ABOUT, MFT_STRING, 0, -1}});
    EXPECT_TRUE(DestroyMenu(menu));
}

TEST(MenuTemplates, LoadMenuBuildsTheExtendedMenu) {
    HMENU menu = LoadMenuA(Self(), MAKEINTRESOURCEA(IDR_EXTENDED));
    ASSERT_NE(menu, nullptr) << GetLastError();
    ExpectItems(menu, {{"&View", 200, MFT_STRING, 0, 3}, {"&Right", 203, MFT_RIGHTJUSTIFY, MFS_GRAYED, -1}});
    ExpectItems(GetSubMenu(menu, 0), {{"&Big", 201, MFT_RADIOCHECK, MFS_CHECKED, -1},
                                      {"", 0, MFT_SEPARATOR, 0, -1},
                                      {"&Small", 202, MFT_RADIOCHECK, 0, -1}});
    EXPECT_TRUE(DestroyMenu(menu));
}

TEST(MenuTemplates, LoadMenuFindsNamesInAnyCaseAndFailsForMissingOnes) {
    HMENU named = LoadMenuA(Self(), "named");
    ASSERT_NE(named, nullptr);
    ExpectItems(named, {{"One", 1, MFT_STRING, 0, -1}});
    DestroyMenu(named);
    struct Case {
        LPCSTR name;
        DWORD error;
    } cases[] = {{"NOSUCHMENU", ERROR_RESOURCE_NAME_NOT_FOUND},
                 {MAKEINTRESOURCEA(999), ERROR_RESOURCE_NAME_NOT_FOUND},
                 {MAKEINTRESOURCEA(IDR_KEYS), ERROR_RESOURCE_NAME_NOT_FOUND}};
    for (const Case& c : cases) {
        SetLastError(0xdeadbeef);
        EXPECT_EQ(LoadMenuA(Self(), c.name), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

// Templates in memory, written out by hand as a program builds them.
TEST(MenuTemplates, LoadMenuIndirectReadsTemplatesInMemory) {
    // Header, then "&A" (popup, last) holding "&B" id 7 and "C" id 8 grayed
    // (last), in UTF-16.
    const WORD classic[] = {0, 0, MF_POPUP | 0x80, '&', 'A', 0, 0, 7, '&', 'B', 0, MF_GRAYED | 0x80, 8, 'C', 0};
    HMENU menu = LoadMenuIndirectA(classic);
    ASSERT_NE(menu, nullptr) << GetLastError();
    ExpectItems(menu, {{"&A", kSubmenuHandle, MFT_STRING, 0, 2}});
    ExpectItems(GetSubMenu(menu, 0), {{"&B", 7, MFT_STRING, 0, -1}, {"C", 8, MFT_STRING, MF_GRAYED, -1}});
    DestroyMenu(menu);

    // The extended form: header (version 1, offset 4, help id), one item
    // "X" id 9 checked and last, DWORD fields as WORD pairs.
    const WORD extended[] = {1, 4, 0, 0, MFT_STRING, 0, MFS_CHECKED, 0, 9, 0, 0x80, 'X', 0};
    menu = LoadMenuIndirectA(extended);
    ASSERT_NE(menu, nullptr) << GetLastError();
    ExpectItems(menu, {{"X", 9, MFT_STRING, MFS_CHECKED, -1}});
    DestroyMenu(menu);
    // A version the system does not know: no menu, the last error as it was.
    const WORD unknown[] = {2, 0, 0x80, 1, 'Y', 0};
    SetLastError(0xdeadbeef);
    EXPECT_EQ(LoadMenuIndirectA(unknown), nullptr);
    EXPECT_EQ(GetLastError(), 0xdeadbeef);
}

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

// A class's menu name (a number or a string) gives each top-level window
// its menu bar, unless the window is given a menu of its own; a child
// window's "menu" is its id.
TEST(MenuTemplates, AWindowClassMenuNameGivesTopLevelWindowsTheirMenu) {
    struct Case {
        const char* className;
        LPCSTR menuName;
        int barItems;  // -1: no menu
    } cases[] = {{"ResourcesNumberedMenuClass", MAKEINTRESOURCEA(IDR_MAIN), 3},
                 {"ResourcesNamedMenuClass", "Named", 1},
                 {"ResourcesMissingMenuClass", "NOSUCHMENU", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        WNDCLASSA wc{};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = Self();
        wc.lpszClassName = c.className;
        wc.lpszMenuName = c.menuName;
        ASSERT_TRUE(RegisterClassA(&wc));
        HWND window = CreateWindowExA(0, c.className, "menu", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr,
                                      Self(), nullptr);
        ASSERT_NE(window, nullptr);
        HMENU bar = GetMenu(window);
        if (c.barItems < 0) {
            EXPECT_EQ(bar, nullptr);
        } else {
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(GetMenuItemCount(bar), c.barItems);
        }
        HMENU own = CreateMenu();
        AppendMenuA(own, MF_STRING, 5, "Own");
        HWND withOwn = CreateWindowExA(0, c.className, "own", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, own,
                                       Self(), nullptr);
        EXPECT_EQ(GetMenu(withOwn), own);
        HWND child = CreateWindowExA(0, c.className, "child", WS_CHILD, 0, 0, 10, 10, window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)), Self(), nullptr);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetDlgCtrlID(child), 77);
        DestroyWindow(withOwn);
        DestroyWindow(window);
        UnregisterClassA(c.className, Self());
    }
}
