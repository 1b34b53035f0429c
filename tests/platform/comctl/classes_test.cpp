// The common-control classes exist from the start, and InitCommonControlsEx
// checks the size of its structure.
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonControlClasses, ExistBeforeAnyInitialisation) {
    for (const char* name : {"tooltips_class32", "SysTabControl32", "MDICLIENT"}) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        EXPECT_NE(0, GetClassInfoExA(nullptr, name, &wc)) << name;
        EXPECT_NE(nullptr, wc.lpfnWndProc) << name;
    }
}

TEST(CommonControlClasses, MdiClientPaintsTheWorkspaceColour) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    ASSERT_NE(0, GetClassInfoExA(nullptr, "MDICLIENT", &wc));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1)), wc.hbrBackground);
}

TEST(CommonControlClasses, InitCommonControlsExChecksTheStructureSize) {
    struct Case {
        DWORD size;
        DWORD classes;
        BOOL expected;
    };
    const Case cases[] = {
        {sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES, TRUE},
        {sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_TAB_CLASSES, TRUE},
        {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES, TRUE},
        {0, ICC_TAB_CLASSES, FALSE},
        {sizeof(INITCOMMONCONTROLSEX) + 4, ICC_TAB_CLASSES, FALSE},
    };
    for (const Case& c : cases) {
        INITCOMMONCONTROLSEX init{c.size, c.classes};
        EXPECT_EQ(c.expected, InitCommonControlsEx(&init)) << "dwSize " << c.size << ", dwICC " << c.classes;
    }
    InitCommonControls();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    EXPECT_NE(0, GetClassInfoExA(nullptr, TOOLTIPS_CLASSA, &wc)) << "still there after the calls";
}

}  // namespace
