// A disabled owner and the window it waits for: GetLastActivePopup names
// the owned window that was active last, and a press refused by the
// disabled owner (WM_SETCURSOR with HTERROR) brings that window forward
// and activates it, so a message box or a modal form never stays hidden
// behind the window that waits for it.
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<UINT> ownerSaw;  // the owner's button and activation messages
int refusedPresses = 0;      // its WM_SETCURSOR with HTERROR for a press

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_MOUSEACTIVATE) ownerSaw.push_back(m);
    if (m == WM_SETCURSOR && static_cast<short>(LOWORD(l)) == HTERROR && HIWORD(l) == WM_LBUTTONDOWN) ++refusedPresses;
    return DefWindowProcA(h, m, w, l);
}

// True when `upper` lies above `lower` in the z-order of top-level windows.
bool Above(HWND upper, HWND lower) {
    for (HWND h = GetWindow(upper, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h == lower) return true;
    return false;
}

class DisabledOwner : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxDisabledOwner", .proc = OwnerProc});
        HINSTANCE instance = GetModuleHandleA(nullptr);
        owner_ = CreateWindowExA(0, "OrvxDisabledOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 500, 360,
                                 nullptr, nullptr, instance, nullptr);
        // The owned window sits in the owner's top left part, the other
        // program's window to the right; the owner's bottom left is clear.
        popup_ = CreateWindowExA(0, "OrvxDisabledOwner", "Owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 80, 80, 200, 120,
                                 owner_, nullptr, instance, nullptr);
        other_ = CreateWindowExA(0, "OrvxDisabledOwner", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 330, 60, 300, 200,
                                 nullptr, nullptr, instance, nullptr);
        ASSERT_TRUE(owner_ && popup_ && other_);
        SetForegroundWindow(popup_);
        testsupport::PumpUntilIdle();
        ASSERT_EQ(popup_, GetActiveWindow());
        EnableWindow(owner_, FALSE);
        // Another window takes the activation and comes over both.
        SetWindowPos(other_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(other_);
        testsupport::PumpUntilIdle();
        ownerSaw.clear();
        refusedPresses = 0;
    }
    void TearDown() override {
        for (HWND h : {popup_, other_, owner_})
            if (IsWindow(h)) DestroyWindow(h);
        testsupport::PumpUntilIdle();
    }
    HWND owner_ = nullptr, popup_ = nullptr, other_ = nullptr;
};

TEST_F(DisabledOwner, AClickOnTheOwnerBringsItsPopupForward) {
    ASSERT_EQ(other_, GetActiveWindow());
    ASSERT_TRUE(Above(other_, popup_));
    RECT r;
    GetWindowRect(owner_, &r);
    testsupport::ClickAt(POINT{r.left + 40, r.bottom - 40});
    testsupport::PumpUntilIdle();
    WINE_DIFFERS("Wine leaves the activation and the z-order as they were after a press on a disabled owner") {
        EXPECT_EQ(popup_, GetActiveWindow());
        EXPECT_TRUE(Above(popup_, other_));
    };
    EXPECT_TRUE(Above(popup_, owner_));
    // The owner refused the press: it only heard of it as a cursor question.
    EXPECT_TRUE(ownerSaw.empty());
    EXPECT_EQ(1, refusedPresses);
}

TEST_F(DisabledOwner, OnlyAPressBringsThePopupForward) {
    struct Case {
        const char* what;
        UINT refused;
        bool forward;
    };
    const Case cases[] = {
        {"left press", WM_LBUTTONDOWN, true},   {"right press", WM_RBUTTONDOWN, true},
        {"middle press", WM_MBUTTONDOWN, true}, {"move", WM_MOUSEMOVE, false},
        {"release", WM_LBUTTONUP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetForegroundWindow(other_);
        testsupport::PumpUntilIdle();
        ASSERT_EQ(other_, GetActiveWindow());
        SendMessageA(owner_, WM_SETCURSOR, reinterpret_cast<WPARAM>(owner_),
                     MAKELPARAM(static_cast<WORD>(HTERROR), c.refused));
        testsupport::PumpUntilIdle();
        WINE_DIFFERS_IF(c.forward, "Wine's default processing of the refused press activates nothing") {
            EXPECT_EQ(c.forward ? popup_ : other_, GetActiveWindow());
        };
    }
}

TEST_F(DisabledOwner, AHiddenOrDisabledPopupStaysWhereItIs) {
    struct Case {
        const char* what;
        bool hide;
    };
    for (const Case c : {Case{"hidden", true}, Case{"disabled", false}}) {
        SCOPED_TRACE(c.what);
        if (c.hide) ShowWindow(popup_, SW_HIDE);
        else EnableWindow(popup_, FALSE);
        SetForegroundWindow(other_);
        testsupport::PumpUntilIdle();
        SendMessageA(owner_, WM_SETCURSOR, reinterpret_cast<WPARAM>(owner_),
                     MAKELPARAM(static_cast<WORD>(HTERROR), WM_LBUTTONDOWN));
        testsupport::PumpUntilIdle();
        EXPECT_EQ(other_, GetActiveWindow());
        ShowWindow(popup_, SW_SHOWNA);
        EnableWindow(popup_, TRUE);
    }
}

TEST_F(DisabledOwner, LastActivePopup) {
    HWND child = CreateWindowExA(0, "OrvxDisabledOwner", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, owner_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(child);
    // The owned window was active last, not the owner.
    EXPECT_EQ(popup_, GetLastActivePopup(owner_));
    // A window that owns nothing, a child and an owned window answer themselves.
    EXPECT_EQ(other_, GetLastActivePopup(other_));
    EXPECT_EQ(child, GetLastActivePopup(child));
    EXPECT_EQ(popup_, GetLastActivePopup(popup_));
    // The owner active again is its own last active popup.
    EnableWindow(owner_, TRUE);
    SetForegroundWindow(owner_);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(owner_, GetLastActivePopup(owner_));
    SetForegroundWindow(popup_);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(popup_, GetLastActivePopup(owner_));
    // Gone, it is not answered any more.
    DestroyWindow(popup_);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(owner_, GetLastActivePopup(owner_));
    DestroyWindow(child);
}

}  // namespace
