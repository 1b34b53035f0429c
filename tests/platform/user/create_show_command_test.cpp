// CreateWindowExA's show command in y: an overlapped window created with
// WS_VISIBLE and x = CW_USEDEFAULT is shown with ShowWindow(y), or with
// SW_SHOW when y is CW_USEDEFAULT too. Anywhere else y is a position and
// the window is shown plainly.
#include "winapi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const char kClass[] = "CreateShowCommandTest";

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

enum class Kind { Overlapped, Popup, Child };

struct Case {
    const char* name;
    Kind kind;
    bool visibleStyle;  // WS_VISIBLE at creation
    int x, y;
    bool visible, zoomed, iconic;
    bool activated;  // the new window is active afterwards, not the one before it
    int top;         // the window's top in its parent's client area; -1: a default place
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr int kDefault = CW_USEDEFAULT;

class CreateShowCommand : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
        // The active window before: it stays active unless the new window is activated.
        before_ = CreateWindowExA(0, kClass, "before", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(before_);
        ASSERT_EQ(before_, GetActiveWindow());
    }
    void TearDown() override {
        for (HWND h : {made_, before_})
            if (h && IsWindow(h)) DestroyWindow(h);
        UnregisterClassA(kClass, GetModuleHandleA(nullptr));
    }
    HWND before_ = nullptr;
    HWND made_ = nullptr;
};

TEST_P(CreateShowCommand, ShowsTheWindowAsYSaysOnlyWhereItIsAShowCommand) {
    const Case& c = GetParam();
    DWORD style = c.kind == Kind::Overlapped ? WS_OVERLAPPEDWINDOW
                  : c.kind == Kind::Popup    ? WS_POPUP | WS_CAPTION
                                             : WS_CHILD | WS_CAPTION;
    if (c.visibleStyle) style |= WS_VISIBLE;
    HWND parent = c.kind == Kind::Child ? before_ : nullptr;
    made_ = CreateWindowExA(0, kClass, c.name, style, c.x, c.y, 300, 200, parent, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
    ASSERT_TRUE(made_);
    EXPECT_EQ(c.visible, IsWindowVisible(made_) != FALSE);
    EXPECT_EQ(c.zoomed, IsZoomed(made_) != FALSE);
    EXPECT_EQ(c.iconic, IsIconic(made_) != FALSE);
    EXPECT_EQ(c.activated ? made_ : before_, GetActiveWindow());
    if (c.top >= 0) {
        RECT r{};
        GetWindowRect(made_, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(c.top, r.top);
    }
}

// y = 3 is SW_SHOWMAXIMIZED: where it is a position, the window is placed 3
// pixels down and not maximised.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateShowCommand,
    ::testing::Values(
        Case{"DefaultMeansShow", Kind::Overlapped, true, kDefault, kDefault, true, false, false, true, -1},
        Case{"ShowNormal", Kind::Overlapped, true, kDefault, SW_SHOWNORMAL, true, false, false, true, -1},
        Case{"ShowMaximized", Kind::Overlapped, true, kDefault, SW_SHOWMAXIMIZED, true, true, false, true, -1},
        Case{"ShowMinimized", Kind::Overlapped, true, kDefault, SW_SHOWMINIMIZED, true, false, true, true, -1},
        Case{"ShowMinNoActive", Kind::Overlapped, true, kDefault, SW_SHOWMINNOACTIVE, true, false, true, false, -1},
        Case{"ShowNoActivate", Kind::Overlapped, true, kDefault, SW_SHOWNA, true, false, false, false, -1},
        Case{"Hide", Kind::Overlapped, true, kDefault, SW_HIDE, false, false, false, false, -1},
        Case{"NotVisibleIgnoresY", Kind::Overlapped, false, kDefault, SW_SHOWMAXIMIZED, false, false, false, false, -1},
        Case{"PlacedXMakesYAPosition", Kind::Overlapped, true, 40, SW_SHOWMAXIMIZED, true, false, false, true, 3},
        Case{"PopupTakesNoCommand", Kind::Popup, true, kDefault, SW_SHOWMAXIMIZED, true, false, false, true, 0},
        Case{"ChildTakesNoCommand", Kind::Child, true, kDefault, SW_SHOWMAXIMIZED, true, false, false, false, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
