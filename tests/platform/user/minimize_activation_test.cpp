// Which window is active after a minimising show command while another
// top-level window could take over: SW_SHOWMINIMIZED activates the window
// it minimises, whether it was hidden or active before; SW_SHOWMINNOACTIVE
// leaves a hidden window inactive. (SW_MINIMIZE, which hands activation to
// the next window, is in minimized_test.cpp.)
#include "winapi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const char kClass[] = "MinimizeActivationTest";

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

struct Case {
    const char* name;
    bool shownBefore;  // the window is visible and active before the command
    int command;
    bool staysActive;  // the minimised window is active afterwards, not the other one
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MinimizeActivation : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
    }
    void TearDown() override {
        for (HWND h : {window_, other_})
            if (h && IsWindow(h)) DestroyWindow(h);
        UnregisterClassA(kClass, GetModuleHandleA(nullptr));
    }
    HWND Make(const char* name, DWORD visible) {
        return CreateWindowExA(0, kClass, name, WS_OVERLAPPEDWINDOW | visible, 40, 40, 300, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    HWND other_ = nullptr;
    HWND window_ = nullptr;
};

TEST_P(MinimizeActivation, LeavesTheWindowTheCommandSaysActive) {
    const Case& c = GetParam();
    other_ = Make("other", WS_VISIBLE);
    window_ = Make("minimised", c.shownBefore ? WS_VISIBLE : 0);
    ASSERT_TRUE(other_ && window_);
    ASSERT_EQ(c.shownBefore ? window_ : other_, GetActiveWindow());
    ShowWindow(window_, c.command);
    EXPECT_TRUE(IsIconic(window_));
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_EQ(c.staysActive ? window_ : other_, GetActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(Commands, MinimizeActivation,
                         ::testing::Values(Case{"HiddenShowMinimized", false, SW_SHOWMINIMIZED, true},
                                           Case{"ActiveShowMinimized", true, SW_SHOWMINIMIZED, true},
                                           Case{"HiddenShowMinNoActive", false, SW_SHOWMINNOACTIVE, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
