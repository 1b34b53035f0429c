// The system "Button" class as a push button: capture and pushed state
// while the mouse is down, BN_CLICKED to the parent on a release inside.
#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

namespace {

testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND) Log().Record(h, m, w, l);
    return DefWindowProcA(h, m, w, l);
}

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxButtonParent", .proc = ParentProc});
        parent_ = CreateWindowExA(0, "OrvxButtonParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        button_ =
            CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 25, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)), GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_ && button_);
        Log().Clear();
        Log().Tag(parent_, 1);
    }
    void TearDown() override { DestroyWindow(parent_); }

    void ExpectClicked(const char* what) {
        ASSERT_EQ(1u, Log().Entries().size()) << what;
        const testsupport::MsgEntry& e = Log().Entries()[0];
        EXPECT_EQ(static_cast<UINT>(WM_COMMAND), e.message) << what;
        EXPECT_EQ(MAKEWPARAM(77, BN_CLICKED), e.wParam) << what;
    }

    HWND parent_ = nullptr;
    HWND button_ = nullptr;
};

TEST_F(ButtonTest, PressCapturesAndReleaseInsideClicks) {
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(button_, GetCapture());
    EXPECT_TRUE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_EQ(button_, GetFocus());
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    EXPECT_FALSE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED) << "outside: shown released";
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(6, 6));
    EXPECT_TRUE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED) << "back inside: pushed again";
    SendMessageA(button_, WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_FALSE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED);
    ExpectClicked("release inside");
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotClick) {
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    SendMessageA(button_, WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(ButtonTest, LosingTheCaptureCancelsThePress) {
    SendMessageA(button_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ReleaseCapture();
    EXPECT_FALSE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageA(button_, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(ButtonTest, ClickMessageAndState) {
    SendMessageA(button_, BM_CLICK, 0, 0);
    ExpectClicked("BM_CLICK");
    SendMessageA(button_, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageA(button_, BM_SETSTATE, FALSE, 0);
    EXPECT_FALSE(SendMessageA(button_, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(button_, BM_GETCHECK, 0, 0)) << "push buttons have no check state";
}

TEST_F(ButtonTest, KeepsItsFont) {
    EXPECT_EQ(0, SendMessageA(button_, WM_GETFONT, 0, 0));
    // The button only keeps the handle here; it is not drawn with it.
    HFONT font = reinterpret_cast<HFONT>(static_cast<INT_PTR>(0x0A0B0C0D));
    SendMessageA(button_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(button_, WM_GETFONT, 0, 0));
}

}  // namespace
