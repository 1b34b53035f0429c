// Creation and first-showing message sequences, checked against Windows'
// order (learned by running these same tables under Wine).
#include "tests/platform/user/sequence_fixture.h"

using namespace testsupport;
using seqtest::Log;
using seqtest::SequenceTest;

namespace {

constexpr int kTop = 1, kChild = 2, kOwned = 3, kGrandchild = 4, kSecondChild = 5;

// Activation of a newly shown top-level window, which Windows does
// synchronously inside the position change.
#define ACTIVATION(w)                                                                                    \
    Optional(Sent(WM_ACTIVATEAPP, w)), Optional(Sent(WM_NCACTIVATE, w)), Optional(Sent(WM_ACTIVATE, w)), \
        Optional(SentDef(WM_SETFOCUS, w))

TEST_F(SequenceTest, OverlappedWindowDefersSizeAndMoveToFirstShowing) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(top);
    Log().Expect(
        {Sent(WM_GETMINMAXINFO, kTop), Sent(WM_NCCREATE, kTop), Sent(WM_NCCALCSIZE, kTop), Sent(WM_CREATE, kTop)},
        "CreateWindowExA, overlapped, hidden");
    Log().Clear();
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    Log().Expect({Sent(WM_SHOWWINDOW, kTop), Sent(WM_WINDOWPOSCHANGING, kTop), ACTIVATION(kTop),
                  Sent(WM_WINDOWPOSCHANGED, kTop), Sent(WM_SIZE, kTop), Sent(WM_MOVE, kTop)},
                 "first ShowWindow(SW_SHOW)");
    Log().Clear();
    EXPECT_TRUE(ShowWindow(top, SW_SHOW));
    Log().Expect({}, "ShowWindow(SW_SHOW) on a visible window");
    Log().Clear();
    EXPECT_TRUE(ShowWindow(top, SW_HIDE));
    Log().Expect({Sent(WM_SHOWWINDOW, kTop), Sent(WM_WINDOWPOSCHANGING, kTop), Sent(WM_WINDOWPOSCHANGED, kTop),
                  Optional(Sent(WM_NCACTIVATE, kTop)), Optional(Sent(WM_ACTIVATE, kTop)),
                  Optional(Sent(WM_ACTIVATEAPP, kTop)), Optional(Sent(WM_KILLFOCUS, kTop))},
                 "ShowWindow(SW_HIDE)");
    Log().Clear();
    EXPECT_FALSE(ShowWindow(top, SW_HIDE));
    Log().Expect({}, "ShowWindow(SW_HIDE) on a hidden window");
    Log().Clear();
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    Log().Expect({Sent(WM_SHOWWINDOW, kTop), Sent(WM_WINDOWPOSCHANGING, kTop), ACTIVATION(kTop),
                  Sent(WM_WINDOWPOSCHANGED, kTop)},
                 "second showing: no deferred WM_SIZE/WM_MOVE any more");
}

TEST_F(SequenceTest, VisibleOverlappedWindowIsShownAtTheEndOfCreation) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(top);
    Log().Expect({Sent(WM_GETMINMAXINFO, kTop), Sent(WM_NCCREATE, kTop), Sent(WM_NCCALCSIZE, kTop),
                  Sent(WM_CREATE, kTop), Sent(WM_SHOWWINDOW, kTop), Sent(WM_WINDOWPOSCHANGING, kTop), ACTIVATION(kTop),
                  Sent(WM_WINDOWPOSCHANGED, kTop), Sent(WM_SIZE, kTop), Sent(WM_MOVE, kTop)},
                 "CreateWindowExA, overlapped, WS_VISIBLE");
}

TEST_F(SequenceTest, ChildWindowGetsSizeMoveAndNotifiesItsParent) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(top);
    Log().Clear();
    HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, top);
    ASSERT_TRUE(child);
    Log().Expect(
        {Sent(WM_NCCREATE, kChild), Sent(WM_NCCALCSIZE, kChild), Sent(WM_CREATE, kChild), Sent(WM_SIZE, kChild),
         Sent(WM_MOVE, kChild), Sent(WM_PARENTNOTIFY, kTop), Sent(WM_SHOWWINDOW, kChild)},
        "CreateWindowExA, visible child of a hidden parent: only the style changes");
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
    ShowWindow(top, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(child));
    Log().Clear();
    HWND shown = Make(kSecondChild, WS_CHILD | WS_VISIBLE, top);
    ASSERT_TRUE(shown);
    Log().Expect({Sent(WM_NCCREATE, kSecondChild), Sent(WM_NCCALCSIZE, kSecondChild), Sent(WM_CREATE, kSecondChild),
                  Sent(WM_SIZE, kSecondChild), Sent(WM_MOVE, kSecondChild), Sent(WM_PARENTNOTIFY, kTop),
                  Sent(WM_SHOWWINDOW, kSecondChild), Sent(WM_WINDOWPOSCHANGING, kSecondChild),
                  Sent(WM_WINDOWPOSCHANGED, kSecondChild)},
                 "CreateWindowExA, visible child of a visible parent");
    Log().Clear();
    HWND quiet = Make(kGrandchild, WS_CHILD, child, WS_EX_NOPARENTNOTIFY);
    ASSERT_TRUE(quiet);
    Log().Expect({Sent(WM_NCCREATE, kGrandchild), Sent(WM_NCCALCSIZE, kGrandchild), Sent(WM_CREATE, kGrandchild),
                  Sent(WM_SIZE, kGrandchild), Sent(WM_MOVE, kGrandchild)},
                 "hidden child with WS_EX_NOPARENTNOTIFY");
}

// Only the direct parent is told, not the parent's own ancestors.
TEST_F(SequenceTest, ParentNotifyGoesToTheDirectParentOnly) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    HWND child = Make(kChild, WS_CHILD, top);
    ASSERT_TRUE(child);
    Log().Clear();
    ASSERT_TRUE(Make(kGrandchild, WS_CHILD, child));
    Log().Expect({Sent(WM_NCCREATE, kGrandchild), Sent(WM_NCCALCSIZE, kGrandchild), Sent(WM_CREATE, kGrandchild),
                  Sent(WM_SIZE, kGrandchild), Sent(WM_MOVE, kGrandchild), Sent(WM_PARENTNOTIFY, kChild)},
                 "grandchild creation");
}

TEST_F(SequenceTest, PopupWindowSequence) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    Log().Clear();
    HWND popup = Make(kOwned, WS_POPUP | WS_CAPTION, top);
    ASSERT_TRUE(popup);
    EXPECT_EQ(top, GetWindow(popup, GW_OWNER));
    EXPECT_EQ(top, GetParent(popup));
    Log().Expect({Sent(WM_NCCREATE, kOwned), Sent(WM_NCCALCSIZE, kOwned), Sent(WM_CREATE, kOwned),
                  Sent(WM_SIZE, kOwned), Sent(WM_MOVE, kOwned)},
                 "CreateWindowExA, owned popup: no deferral");
    Log().Clear();
    HWND framed = Make(kGrandchild, WS_POPUP | WS_THICKFRAME);
    ASSERT_TRUE(framed);
    Log().Expect({Sent(WM_GETMINMAXINFO, kGrandchild), Sent(WM_NCCREATE, kGrandchild), Sent(WM_NCCALCSIZE, kGrandchild),
                  Sent(WM_CREATE, kGrandchild), Sent(WM_SIZE, kGrandchild), Sent(WM_MOVE, kGrandchild)},
                 "CreateWindowExA, popup with a sizing frame");
}

struct CreationFailure {
    const char* name;
    LRESULT ncCreate;
    LRESULT create;
    std::vector<MsgEntry> expected;
};

TEST_F(SequenceTest, FailedCreationSequences) {
    const CreationFailure cases[] = {
        {"WM_NCCREATE returns 0",
         0,
         0,
         {Sent(WM_GETMINMAXINFO, kTop), Sent(WM_NCCREATE, kTop), Sent(WM_NCDESTROY, kTop)}},
        {"WM_CREATE returns -1: no WM_DESTROY",
         1,
         -1,
         {Sent(WM_GETMINMAXINFO, kTop), Sent(WM_NCCREATE, kTop), Sent(WM_NCCALCSIZE, kTop), Sent(WM_CREATE, kTop),
          Sent(WM_NCDESTROY, kTop)}},
    };
    for (const CreationFailure& c : cases) {
        seqtest::NcCreateAnswer() = c.ncCreate;
        seqtest::CreateAnswer() = c.create;
        Log().Clear();
        SetLastError(0xdeadbeef);
        EXPECT_EQ(nullptr, Make(kTop, WS_OVERLAPPEDWINDOW)) << c.name;
        Log().Expect(c.expected, c.name);
    }
}

}  // namespace
