// Position changes, closing and destruction: the message sequences and the
// state they leave behind.
#include "tests/platform/user/sequence_fixture.h"
#include "tests/support/wine.h"
#include "tests/support/test_window.h"

using namespace testsupport;
using seqtest::Log;
using seqtest::SequenceTest;

namespace {

constexpr int kTop = 1, kChild = 2, kOwned = 3, kGrandchild = 4, kSecondChild = 5;

struct MoveCase {
    const char* name;
    int x, y, w, h;
    std::vector<MsgEntry> expected;
};

TEST_F(SequenceTest, MoveWindowSequences) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW, nullptr, 0, 10, 20, 200, 150);
    HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, top, 0, 5, 6, 50, 40);
    ASSERT_TRUE(child);
    const MoveCase cases[] = {
        {"move and resize",
         7,
         8,
         60,
         45,
         {Sent(WM_WINDOWPOSCHANGING, kChild), Sent(WM_NCCALCSIZE, kChild), Sent(WM_WINDOWPOSCHANGED, kChild),
          SentDef(WM_MOVE, kChild), SentDef(WM_SIZE, kChild)}},
        {"move only: no WM_NCCALCSIZE",
         9,
         10,
         60,
         45,
         {Sent(WM_WINDOWPOSCHANGING, kChild), Sent(WM_WINDOWPOSCHANGED, kChild), SentDef(WM_MOVE, kChild)}},
        {"resize only",
         9,
         10,
         70,
         50,
         {Sent(WM_WINDOWPOSCHANGING, kChild), Sent(WM_NCCALCSIZE, kChild), Sent(WM_WINDOWPOSCHANGED, kChild),
          SentDef(WM_SIZE, kChild)}},
        {"unchanged rectangle: WM_WINDOWPOSCHANGING only", 9, 10, 70, 50, {Sent(WM_WINDOWPOSCHANGING, kChild)}},
    };
    for (const MoveCase& c : cases) {
        Log().Clear();
        EXPECT_TRUE(MoveWindow(child, c.x, c.y, c.w, c.h, TRUE)) << c.name;
        Log().Expect(c.expected, c.name);
        RECT r;
        GetWindowRect(child, &r);
        POINT origin{0, 0};
        ClientToScreen(top, &origin);
        EXPECT_EQ(origin.x + c.x, r.left) << c.name;
        EXPECT_EQ(origin.y + c.y, r.top) << c.name;
        EXPECT_EQ(c.w, r.right - r.left) << c.name;
        EXPECT_EQ(c.h, r.bottom - r.top) << c.name;
    }
}

TEST_F(SequenceTest, SetWindowPosWithNothingToChangeSendsNothing) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, top, 0, 5, 6, 50, 40);
    Log().Clear();
    EXPECT_TRUE(SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    Log().Expect({Sent(WM_WINDOWPOSCHANGING, kChild)}, "SetWindowPos without changes");
}

TEST_F(SequenceTest, OverlappedResizeAsksForMinMaxInfo) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Log().Clear();
    EXPECT_TRUE(SetWindowPos(top, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    Log().Expect({Sent(WM_WINDOWPOSCHANGING, kTop), SentDef(WM_GETMINMAXINFO, kTop), Sent(WM_NCCALCSIZE, kTop),
                  Sent(WM_WINDOWPOSCHANGED, kTop), SentDef(WM_SIZE, kTop)},
                 "SetWindowPos resize of an overlapped window");
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(300, r.right - r.left);
    EXPECT_EQ(200, r.bottom - r.top);
}

TEST_F(SequenceTest, CloseDestroysThroughDefaultProcessing) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    Log().Clear();
    EXPECT_EQ(0, SendMessageA(top, WM_CLOSE, 0, 0));
    Log().Expect({Sent(WM_CLOSE, kTop), SentDef(WM_DESTROY, kTop), SentDef(WM_NCDESTROY, kTop)},
                 "WM_CLOSE on a hidden window");
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(SequenceTest, DestroyOrdersOwnedWindowsAndChildren) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, top);
    HWND second = Make(kSecondChild, WS_CHILD, top);
    HWND grandchild = Make(kGrandchild, WS_CHILD, child);
    HWND owned = Make(kOwned, WS_POPUP, top);
    ASSERT_TRUE(top && child && second && grandchild && owned);
    Log().Clear();
    EXPECT_TRUE(DestroyWindow(top));
    // Windows may restack the owned popup along with its owner (a z-order
    // change that depends on the windows around), hence the optional entry.
    Log().Expect(
        {Sent(WM_WINDOWPOSCHANGING, kTop), Optional(Sent(WM_WINDOWPOSCHANGED, kOwned)), Sent(WM_WINDOWPOSCHANGED, kTop),
         Sent(WM_DESTROY, kOwned), Sent(WM_NCDESTROY, kOwned), Optional(Sent(WM_NCACTIVATE, kTop)),
         Optional(Sent(WM_ACTIVATE, kTop)), Optional(Sent(WM_ACTIVATEAPP, kTop)), Optional(Sent(WM_KILLFOCUS, kTop)),
         Sent(WM_DESTROY, kTop), Sent(WM_DESTROY, kChild), Sent(WM_DESTROY, kGrandchild),
         Sent(WM_DESTROY, kSecondChild), Sent(WM_NCDESTROY, kGrandchild), Sent(WM_NCDESTROY, kChild),
         Sent(WM_NCDESTROY, kSecondChild), Sent(WM_NCDESTROY, kTop)},
        "DestroyWindow of a visible window with children and an owned popup");
    for (HWND h : {top, child, second, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(SequenceTest, DestroyingAChildNotifiesTheParentFirst) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, top);
    Log().Clear();
    EXPECT_TRUE(DestroyWindow(child));
    Log().Expect({Sent(WM_PARENTNOTIFY, kTop), Sent(WM_SHOWWINDOW, kChild), Sent(WM_DESTROY, kChild),
                  Sent(WM_NCDESTROY, kChild)},
                 "DestroyWindow of a visible child of a hidden parent");
    ShowWindow(top, SW_SHOWNA);
    HWND second = Make(kSecondChild, WS_CHILD | WS_VISIBLE, top);
    Log().Clear();
    EXPECT_TRUE(DestroyWindow(second));
    Log().Expect(
        {Sent(WM_PARENTNOTIFY, kTop), Sent(WM_SHOWWINDOW, kSecondChild), Sent(WM_WINDOWPOSCHANGING, kSecondChild),
         Sent(WM_WINDOWPOSCHANGED, kSecondChild), Sent(WM_DESTROY, kSecondChild), Sent(WM_NCDESTROY, kSecondChild)},
        "DestroyWindow of a visible child on screen");
}

// Windows and calls made on them after destruction fail with 1400 and
// never crash.
TEST_F(SequenceTest, DestroyedHandleFailsEverywhere) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(DestroyWindow(top));
    RECT r;
    char text[8] = "xxxxxxx";
    struct Call {
        const char* name;
        bool (*call)(HWND, RECT*, char*);
        bool wineDiffers = false;
    };
    const Call calls[] = {
        // Wine answers ERROR_ACCESS_DENIED here; Windows ERROR_INVALID_WINDOW_HANDLE.
        {"DestroyWindow", [](HWND h, RECT*, char*) { return DestroyWindow(h) != 0; }, true},
        {"GetWindowRect", [](HWND h, RECT* r, char*) { return GetWindowRect(h, r) != 0; }},
        {"GetClientRect", [](HWND h, RECT* r, char*) { return GetClientRect(h, r) != 0; }},
        {"SetWindowTextA", [](HWND h, RECT*, char*) { return SetWindowTextA(h, "x") != 0; }},
        {"GetWindowTextA", [](HWND h, RECT*, char* t) { return GetWindowTextA(h, t, 8) != 0; }},
        {"ShowWindow", [](HWND h, RECT*, char*) { return ShowWindow(h, SW_SHOW) != 0; }},
        {"MoveWindow", [](HWND h, RECT*, char*) { return MoveWindow(h, 0, 0, 1, 1, FALSE) != 0; }},
        {"PostMessageA", [](HWND h, RECT*, char*) { return PostMessageA(h, WM_USER, 0, 0) != 0; }},
        {"GetWindowLongA", [](HWND h, RECT*, char*) { return GetWindowLongA(h, GWL_STYLE) != 0; }},
        {"SetPropA", [](HWND h, RECT*, char*) { return SetPropA(h, "p", reinterpret_cast<HANDLE>(1)) != 0; }},
        {"EnableWindow", [](HWND h, RECT*, char*) { return EnableWindow(h, FALSE) != 0; }},
        {"GetParent", [](HWND h, RECT*, char*) { return GetParent(h) != nullptr; }},
    };
    for (const Call& c : calls) {
        SetLastError(0xdeadbeef);
        EXPECT_FALSE(c.call(top, &r, text)) << c.name;
        WINE_DIFFERS_IF(c.wineDiffers, "Wine answers ERROR_ACCESS_DENIED; Windows ERROR_INVALID_WINDOW_HANDLE") {
            EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError()) << c.name;
        };
    }
    EXPECT_EQ(0, text[0]);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(0, SendMessageA(top, WM_USER, 1, 2));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
}

// A second DestroyWindow from inside WM_DESTROY and destruction from inside
// the window's own procedure are harmless.
LRESULT CALLBACK SelfDestroyProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Log().Record(hwnd, msg, wp, lp);
    if (msg == WM_DESTROY) {
        BOOL again = DestroyWindow(hwnd);
        Log().Record(hwnd, again ? WM_APP + 1 : WM_APP + 2, 0, 0);
    }
    if (msg == WM_USER) DestroyWindow(hwnd);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(SequenceTest, ReentrantDestroyIsHarmless) {
    SKIP_ON_WINE("each nested DestroyWindow sends WM_DESTROY again until the stack runs out");
    testsupport::RegisterTestClass({.name = "OrvxSelfDestroy", .proc = SelfDestroyProc});
    Log().TagNext(kTop);
    HWND w = CreateWindowExA(0, "OrvxSelfDestroy", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(w);
    Log().Tag(w, kTop);
    Log().Clear();
    SendMessageA(w, WM_USER, 0, 0);
    EXPECT_FALSE(IsWindow(w));
    Log().Expect({Sent(WM_USER, kTop), Sent(WM_DESTROY, kTop), Optional(Sent(WM_APP + 1, kTop)),
                  Optional(Sent(WM_APP + 2, kTop)), Sent(WM_NCDESTROY, kTop)},
                 "DestroyWindow from the window procedure, again from WM_DESTROY");
}

TEST_F(SequenceTest, DestroyDiscardsPostedMessagesAndReleasesCapture) {
    HWND top = Make(kTop, WS_OVERLAPPEDWINDOW);
    HWND other = Make(kOwned, WS_OVERLAPPEDWINDOW);
    PostMessageA(top, WM_USER, 1, 0);
    PostMessageA(other, WM_USER, 2, 0);
    SetCapture(top);
    EXPECT_EQ(top, GetCapture());
    Log().Clear();
    DestroyWindow(top);
    EXPECT_EQ(nullptr, GetCapture());
    Log().Expect({Sent(WM_DESTROY, kTop), Sent(WM_NCDESTROY, kTop)},
                 "DestroyWindow with the capture: released without WM_CAPTURECHANGED");
    Log().Clear();
    Log().Pump();
    Log().Expect({Posted(WM_USER, kOwned)}, "only the surviving window's message remains");
}

}  // namespace
