// Dialogs from RT_DIALOG resources: CreateDialogParamA and DialogBoxParamA
// find the template with FindResourceA by integer id or by name.
#include "tests/support/pump.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOrder = 100, kName = 101;

bool HaveDialogResources() {
    return FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kOrder), RT_DIALOG) != nullptr;
}

INT_PTR CALLBACK EndAtOnce(HWND h, UINT m, WPARAM, LPARAM lp) {
    if (m == WM_INITDIALOG) EndDialog(h, lp);
    return m == WM_INITDIALOG;
}

TEST(DialogResources, ByIdAndByName) {
    if (testsupport::RunningOnOurLayer() && !HaveDialogResources())
        GTEST_SKIP() << "our resource compiler does not write DIALOG resources yet";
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

}  // namespace
