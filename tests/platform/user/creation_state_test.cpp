// A window created with WS_MAXIMIZE or WS_MINIMIZE: it takes that state's
// rectangle right after WM_CREATE, whether it is shown or not, and goes
// back to the rectangle it was created with when restored.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kClass[] = "CreationStateTest";

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

struct Case {
    const char* name;
    DWORD state;    // WS_MAXIMIZE or WS_MINIMIZE
    bool visible;   // WS_VISIBLE at creation
    int reference;  // the ShowWindow command giving that state's rectangle
};

class CreationState : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
    }
    void TearDown() override {
        for (HWND h : {made_, reference_})
            if (h && IsWindow(h)) DestroyWindow(h);
        UnregisterClassA(kClass, GetModuleHandleA(nullptr));
    }
    HWND Create(DWORD style) {
        return CreateWindowExA(0, kClass, "state", WS_OVERLAPPEDWINDOW | style, 100, 100, 300, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    HWND made_ = nullptr;
    HWND reference_ = nullptr;
};

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST_P(CreationState, TakesTheStatesRectangleAndRestoresToTheGivenOne) {
    const Case& c = GetParam();
    // The same window created plainly and put in that state by ShowWindow.
    reference_ = Create(0);
    ASSERT_TRUE(reference_);
    ShowWindow(reference_, c.reference);
    RECT want{};
    GetWindowRect(reference_, &want);
    DestroyWindow(reference_);

    made_ = Create(c.state | (c.visible ? WS_VISIBLE : 0));
    ASSERT_TRUE(made_);
    RECT got{};
    GetWindowRect(made_, &got);
    WINE_DIFFERS_IF(c.state == WS_MINIMIZE && !c.visible,
                    "Wine parks a window created minimised and hidden at (0, 0) but one that SW_MINIMIZE "
                    "minimised while hidden at (-32000, -32000): two places for the same state") {
        EXPECT_EQ(Text(want), Text(got));
    };
    if (c.state == WS_MAXIMIZE) EXPECT_TRUE(IsZoomed(made_));
    else EXPECT_TRUE(IsIconic(made_));
    EXPECT_EQ(c.visible, IsWindowVisible(made_) != FALSE);

    // Shown, it keeps the state; restored, it has the rectangle it was made with.
    ShowWindow(made_, SW_SHOW);
    EXPECT_EQ(c.state == WS_MAXIMIZE, IsZoomed(made_) != FALSE);
    EXPECT_EQ(c.state == WS_MINIMIZE, IsIconic(made_) != FALSE);
    ShowWindow(made_, SW_RESTORE);
    GetWindowRect(made_, &got);
    EXPECT_EQ("100,100,400,300", Text(got));
    EXPECT_FALSE(IsZoomed(made_));
    EXPECT_FALSE(IsIconic(made_));
}

INSTANTIATE_TEST_SUITE_P(Styles, CreationState,
                         ::testing::Values(Case{"MaximizedHidden", WS_MAXIMIZE, false, SW_MAXIMIZE},
                                           Case{"MaximizedShown", WS_MAXIMIZE, true, SW_MAXIMIZE},
                                           Case{"MinimizedHidden", WS_MINIMIZE, false, SW_MINIMIZE},
                                           Case{"MinimizedShown", WS_MINIMIZE, true, SW_MINIMIZE}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
