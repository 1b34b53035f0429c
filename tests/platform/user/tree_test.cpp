// The window tree: z-order of siblings, owners, enumeration and searching,
// re-parenting, and the state functions (enable, capture, focus).
#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

BOOL CALLBACK Collect(HWND h, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
}

BOOL CALLBACK StopAtFirst(HWND h, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return FALSE;
}

class Tree : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxTree", .proc = testsupport::RecordingProc<Log>});
        top_ = Create("Top Window", WS_OVERLAPPEDWINDOW, nullptr, 0);
        first_ = Create("first", WS_CHILD, top_, 11);
        second_ = Create("second", WS_CHILD, top_, 12);
        inner_ = Create("inner", WS_CHILD, first_, 13);
        owned_ = Create("owned", WS_POPUP, first_, 0);
        ASSERT_TRUE(top_ && first_ && second_ && inner_ && owned_);
        Log().Clear();
    }
    void TearDown() override { DestroyWindow(top_); }

    HWND Create(const char* name, DWORD style, HWND parent, int id) {
        return CreateWindowExA(0, "OrvxTree", name, style, 10, 10, 100, 80, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    }

    HWND top_ = nullptr, first_ = nullptr, second_ = nullptr, inner_ = nullptr, owned_ = nullptr;
};

TEST_F(Tree, SiblingsKeepCreationOrderAndOwnersAreTopLevel) {
    EXPECT_EQ(first_, GetWindow(top_, GW_CHILD)) << "the first child created is on top";
    EXPECT_EQ(second_, GetWindow(first_, GW_HWNDNEXT));
    EXPECT_EQ(first_, GetWindow(second_, GW_HWNDPREV));
    EXPECT_EQ(second_, GetWindow(first_, GW_HWNDLAST));
    EXPECT_EQ(first_, GetWindow(second_, GW_HWNDFIRST));
    EXPECT_EQ(nullptr, GetWindow(second_, GW_HWNDNEXT));
    EXPECT_EQ(top_, GetWindow(owned_, GW_OWNER)) << "a child given as owner means its top-level window";
    EXPECT_EQ(top_, GetParent(owned_)) << "GetParent of a popup is its owner";
    EXPECT_EQ(first_, GetParent(inner_));
    EXPECT_EQ(nullptr, GetParent(top_));
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(top_, GA_PARENT));
    EXPECT_EQ(top_, GetAncestor(inner_, GA_ROOT));
    EXPECT_EQ(top_, GetAncestor(owned_, GA_ROOTOWNER));
    EXPECT_TRUE(IsChild(top_, inner_));
    EXPECT_FALSE(IsChild(top_, owned_));
    EXPECT_FALSE(IsChild(inner_, top_));
    DWORD pid = 0;
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(inner_, &pid));
    EXPECT_EQ(GetCurrentProcessId(), pid);
}

TEST_F(Tree, Enumeration) {
    std::vector<HWND> children;
    EnumChildWindows(top_, Collect, reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ((std::vector<HWND>{first_, inner_, second_}), children) << "depth first, each before its children";

    std::vector<HWND> mine;
    EXPECT_TRUE(EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&mine)));
    EXPECT_NE(std::find(mine.begin(), mine.end(), top_), mine.end());
    EXPECT_NE(std::find(mine.begin(), mine.end(), owned_), mine.end());
    EXPECT_EQ(std::find(mine.begin(), mine.end(), first_), mine.end()) << "top-level windows only";

    std::vector<HWND> one;
    EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId(), StopAtFirst, reinterpret_cast<LPARAM>(&one)));
    EXPECT_EQ(1u, one.size());

    std::vector<HWND> all;
    EXPECT_TRUE(EnumWindows(Collect, reinterpret_cast<LPARAM>(&all)));
    EXPECT_NE(std::find(all.begin(), all.end(), top_), all.end());
}

TEST_F(Tree, EnumThreadWindowsOfAThreadWithoutWindows) {
    std::vector<HWND> none;
    WINE_DIFFERS("Wine answers TRUE when the thread has no windows") {
        EXPECT_FALSE(EnumThreadWindows(0x7FFFFFF0, Collect, reinterpret_cast<LPARAM>(&none)));
    };
    EXPECT_TRUE(none.empty());
}

TEST_F(Tree, FindingWindows) {
    EXPECT_EQ(top_, FindWindowA("OrvxTree", "Top Window"));
    EXPECT_EQ(top_, FindWindowA("orvxtree", "top window")) << "class and title compare without case";
    EXPECT_EQ(nullptr, FindWindowA("OrvxTree", "first")) << "children are not top-level";
    EXPECT_EQ(first_, FindWindowExA(top_, nullptr, "OrvxTree", nullptr));
    EXPECT_EQ(second_, FindWindowExA(top_, first_, "OrvxTree", nullptr));
    EXPECT_EQ(nullptr, FindWindowExA(top_, second_, "OrvxTree", nullptr));
    EXPECT_EQ(second_, FindWindowExA(top_, nullptr, nullptr, "second"));
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, FindWindowA("OrvxNoSuchClassAnywhere", nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS), GetLastError());
}

TEST_F(Tree, SetParentKeepsTheClientRelativePosition) {
    RECT before;
    GetWindowRect(inner_, &before);
    POINT inFirst{before.left, before.top};
    ScreenToClient(first_, &inFirst);
    EXPECT_EQ(first_, SetParent(inner_, second_));
    EXPECT_EQ(second_, GetParent(inner_));
    EXPECT_EQ(inner_, GetWindow(second_, GW_CHILD));
    EXPECT_EQ(nullptr, GetWindow(first_, GW_CHILD));
    RECT after;
    GetWindowRect(inner_, &after);
    POINT inSecond{after.left, after.top};
    ScreenToClient(second_, &inSecond);
    EXPECT_EQ(inFirst.x, inSecond.x);
    EXPECT_EQ(inFirst.y, inSecond.y);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, SetParent(second_, inner_)) << "a window cannot move below its own descendant";
}

TEST_F(Tree, MapWindowPointsBetweenWindows) {
    MoveWindow(second_, 30, 40, 50, 50, FALSE);
    MoveWindow(first_, 5, 6, 50, 50, FALSE);
    POINT p[2] = {{1, 2}, {3, 4}};
    MapWindowPoints(first_, second_, p, 2);
    EXPECT_EQ(1 + 5 - 30, p[0].x);
    EXPECT_EQ(2 + 6 - 40, p[0].y);
    EXPECT_EQ(3 + 5 - 30, p[1].x);
    POINT s{0, 0};
    MapWindowPoints(second_, nullptr, &s, 1);
    POINT c{0, 0};
    ClientToScreen(second_, &c);
    EXPECT_EQ(c.x, s.x);
    EXPECT_EQ(c.y, s.y);
}

TEST_F(Tree, EnableWindowReportsThePreviousState) {
    Log().Tag(first_, 1);
    EXPECT_TRUE(IsWindowEnabled(first_));
    EXPECT_FALSE(EnableWindow(first_, FALSE)) << "was enabled";
    EXPECT_FALSE(IsWindowEnabled(first_));
    EXPECT_TRUE(GetWindowLongA(first_, GWL_STYLE) & WS_DISABLED);
    EXPECT_TRUE(EnableWindow(first_, FALSE)) << "was disabled";
    EXPECT_TRUE(EnableWindow(first_, TRUE));
    EXPECT_TRUE(IsWindowEnabled(first_));
    Log().Expect({testsupport::Sent(WM_CANCELMODE, 1), testsupport::WithWParam(testsupport::Sent(WM_ENABLE, 1), FALSE),
                  testsupport::Sent(WM_CANCELMODE, 1), testsupport::WithWParam(testsupport::Sent(WM_ENABLE, 1), TRUE)},
                 "EnableWindow(FALSE), again (WM_CANCELMODE only), then TRUE");
}

TEST_F(Tree, CaptureAndFocusAnnounceTheirChanges) {
    ShowWindow(top_, SW_SHOW);
    ShowWindow(first_, SW_SHOW);
    ShowWindow(second_, SW_SHOW);
    Log().Clear();
    Log().Tag(first_, 1);
    Log().Tag(second_, 2);
    EXPECT_EQ(nullptr, SetCapture(first_));
    EXPECT_EQ(first_, GetCapture());
    EXPECT_EQ(first_, SetCapture(second_));
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(nullptr, GetCapture());
    SetFocus(first_);
    EXPECT_EQ(first_, GetFocus());
    SetFocus(second_);
    EXPECT_EQ(second_, GetFocus());
    Log().Expect({testsupport::Sent(WM_CAPTURECHANGED, 1), testsupport::Sent(WM_CAPTURECHANGED, 2),
                  testsupport::Optional(testsupport::Sent(WM_KILLFOCUS)), testsupport::Sent(WM_SETFOCUS, 1),
                  testsupport::Sent(WM_KILLFOCUS, 1), testsupport::Sent(WM_SETFOCUS, 2)},
                 "capture moved and released, focus moved");
    EXPECT_EQ(top_, GetActiveWindow());
}

}  // namespace
