// Dialogs from RT_DIALOG resources: CreateDialogParamA and DialogBoxParamA
// find the template with FindResourceA by integer id or by name.
#include "tests/support/pump.h"
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOrder = 100, kName = 101, kOpen = 201;

INT_PTR CALLBACK EndAtOnce(HWND h, UINT m, WPARAM, LPARAM lp) {
    if (m == WM_INITDIALOG) EndDialog(h, lp);
    return m == WM_INITDIALOG;
}

TEST(DialogResources, ByIdAndByName) {
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kOrder), nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    char text[32] = "";
    GetWindowTextA(dlg, text, sizeof text);
    EXPECT_STREQ("From a resource", text);
    EXPECT_TRUE(GetDlgItem(dlg, kName));
    GetDlgItemTextA(dlg, IDOK, text, sizeof text);
    EXPECT_STREQ("OK", text);
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), SendMessageA(dlg, DM_GETDEFID, 0, 0));
    EXPECT_TRUE(SendMessageA(dlg, WM_GETFONT, 0, 0));
    DestroyWindow(dlg);

    dlg = CreateDialogParamA(GetModuleHandleA(nullptr), "named", nullptr, nullptr, 0);
    ASSERT_TRUE(dlg) << "names are found in any letter case";
    GetWindowTextA(dlg, text, sizeof text);
    EXPECT_STREQ("Named", text);
    DestroyWindow(dlg);

    EXPECT_EQ(77, DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kOrder), nullptr, &EndAtOnce, 77));
}

// A template's MENU names a menu resource of the same module: the dialog
// gets it as its menu bar and the client area keeps the template's size;
// a menu that cannot be found leaves the dialog without one.
TEST(DialogResources, TheTemplatesMenu) {
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), "withmenu", nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    HMENU bar = GetMenu(dlg);
    ASSERT_TRUE(bar);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(kOpen, static_cast<int>(GetMenuItemID(file, 0)));
    RECT client, units{0, 0, 120, 50};
    GetClientRect(dlg, &client);
    MapDialogRect(dlg, &units);
    EXPECT_EQ(units.right, client.right);
    EXPECT_EQ(units.bottom, client.bottom) << "the menu bar does not come out of the client area";
    DestroyWindow(dlg);

    dlg = CreateDialogParamA(GetModuleHandleA(nullptr), "nomenu", nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(GetMenu(dlg));
    DestroyWindow(dlg);
}

}  // namespace
