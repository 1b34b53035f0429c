// Minimised windows: moving and sizing one keeps its minimised rectangle,
// minimising the only window keeps it active, an iconic window does not
// paint its client area; ShowOwnedPopups hides and shows again the owned
// pop-ups with WM_SHOWWINDOW, and minimising an owner leaves them alone.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"
#include "tests/support/msg_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The size, move, paint, activation and show messages the windows receive.
testsupport::MsgLog& Messages() {
    static testsupport::MsgLog log;
    static bool kept = (log.KeepOnly({WM_SIZE, WM_PAINT, WM_ACTIVATE, WM_SHOWWINDOW, WM_MOVE}), true);
    (void)kept;
    return log;
}
// Whether WM_SHOWWINDOW goes on to default processing.
bool defaultShowWindow = true;

LRESULT CALLBACK MinimizedProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Messages().Record(h, m, w, l);
    if (m == WM_SHOWWINDOW && !defaultShowWindow) return 0;
    return DefWindowProcA(h, m, w, l);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Minimized : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testsupport::RegisterTestClass(
            {.name = "OrvxMinimized", .proc = MinimizedProc, .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)});
    }
    void SetUp() override {
        defaultShowWindow = true;
        Messages().Clear();
    }
    void TearDown() override {
        defaultShowWindow = true;
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        testsupport::DispatchWaiting(200);
        Messages().Clear();
    }
    HWND Make(DWORD style, HWND owner = nullptr, int x = 60, int y = 70, int cx = 300, int cy = 200) {
        HWND h = CreateWindowExA(0, "OrvxMinimized", "min", style, x, y, cx, cy, owner, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        if (h) windows_.push_back(h);
        return h;
    }
    static int Count(HWND h, UINT msg) { return Messages().Count(h, msg); }
    static std::vector<testsupport::MsgEntry> Of(HWND h, UINT msg) { return Messages().Of(h, msg); }
    std::vector<HWND> windows_;
};

// SetWindowPos and MoveWindow on an iconic window leave its minimised
// rectangle where it is and send no WM_SIZE.
TEST_F(Minimized, MovingOrSizingKeepsTheMinimisedRectangle) {
    struct Case {
        const char* what;
        bool useMoveWindow;
        UINT flags;
    };
    const Case cases[] = {
        {"SetWindowPos move and size", false, SWP_NOZORDER | SWP_NOACTIVATE},
        {"SetWindowPos size only", false, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE},
        {"SetWindowPos move only", false, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE},
        {"MoveWindow", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        ASSERT_TRUE(h);
        RECT normal;
        GetWindowRect(h, &normal);
        ShowWindow(h, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(h));
        RECT iconic;
        GetWindowRect(h, &iconic);
        testsupport::DispatchWaiting(200);
        Messages().Clear();
        if (c.useMoveWindow) EXPECT_TRUE(MoveWindow(h, 100, 110, 250, 180, TRUE));
        else EXPECT_TRUE(SetWindowPos(h, nullptr, 100, 110, 250, 180, c.flags));
        RECT after;
        GetWindowRect(h, &after);
        EXPECT_TRUE(SameRect(iconic, after))
            << after.left << "," << after.top << " " << after.right << "," << after.bottom;
        EXPECT_TRUE(IsIconic(h));
        EXPECT_EQ(0, Count(h, WM_SIZE));
        EXPECT_EQ(0, Count(h, WM_MOVE));
        ShowWindow(h, SW_RESTORE);
        RECT restored;
        GetWindowRect(h, &restored);
        EXPECT_TRUE(SameRect(normal, restored))
            << restored.left << "," << restored.top << " " << restored.right << "," << restored.bottom;
        DestroyWindow(h);
    }
}

// A minimised top-level window has the system's minimised size, whatever
// its frame's minimum tracking size would be.
TEST_F(Minimized, TopLevelWindowTakesTheMinimisedSize) {
    struct Case {
        const char* what;
        DWORD style;
        int command;
    };
    const Case cases[] = {
        {"overlapped, SW_MINIMIZE", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_MINIMIZE},
        {"overlapped, SW_SHOWMINIMIZED", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_SHOWMINIMIZED},
        {"sizing pop-up", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE, SW_MINIMIZE},
        {"fixed pop-up", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, SW_MINIMIZE},
        {"hidden overlapped", WS_OVERLAPPEDWINDOW, SW_SHOWMINNOACTIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND h = Make(c.style);
        ASSERT_TRUE(h);
        ShowWindow(h, c.command);
        ASSERT_TRUE(IsIconic(h));
        RECT r;
        GetWindowRect(h, &r);
        EXPECT_EQ(GetSystemMetrics(SM_CXMINIMIZED), r.right - r.left);
        EXPECT_EQ(GetSystemMetrics(SM_CYMINIMIZED), r.bottom - r.top);
        DestroyWindow(h);
    }
}

// Minimising the only top-level window with SW_MINIMIZE leaves it active
// and foreground; restoring it sends no new activation.
TEST_F(Minimized, OnlyWindowStaysActiveWhenMinimised) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(h);
    SetForegroundWindow(h);
    ASSERT_EQ(h, GetActiveWindow());
    testsupport::DispatchWaiting(200);
    Messages().Clear();
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(h));
    EXPECT_EQ(h, GetActiveWindow());
    EXPECT_EQ(h, GetForegroundWindow());
    EXPECT_EQ(0, Count(h, WM_ACTIVATE)) << "no deactivation";
    ShowWindow(h, SW_RESTORE);
    EXPECT_EQ(h, GetActiveWindow());
    for (const testsupport::MsgEntry& s : Of(h, WM_ACTIVATE)) EXPECT_NE(WA_INACTIVE, LOWORD(s.wParam));
}

// An iconic window gets no WM_PAINT for an invalidated client area.
TEST_F(Minimized, IconicWindowDoesNotPaint) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(h);
    testsupport::DispatchWaiting(200);
    Messages().Clear();
    ShowWindow(h, SW_MINIMIZE);
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(0, Count(h, WM_PAINT)) << "minimising paints no client area";
    RECT client{1, 1, 1, 1};
    GetClientRect(h, &client);
    EXPECT_TRUE(InvalidateRect(h, nullptr, TRUE));
    RECT update;
    EXPECT_FALSE(GetUpdateRect(h, &update, FALSE)) << "client " << client.right << "x" << client.bottom;
    UpdateWindow(h);
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(0, Count(h, WM_PAINT));
    ShowWindow(h, SW_RESTORE);
    testsupport::DispatchWaiting(200);
    EXPECT_EQ(1, Count(h, WM_PAINT)) << "restored, it paints again";
}

// ShowOwnedPopups(FALSE) hides the visible owned pop-ups through
// WM_SHOWWINDOW(FALSE, SW_PARENTCLOSING); TRUE shows again only those it
// hid, with SW_PARENTOPENING.
TEST_F(Minimized, ShowOwnedPopupsHidesAndShowsAgain) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND shown = Make(WS_POPUP | WS_VISIBLE, owner, 80, 90, 60, 40);
    HWND hidden = Make(WS_POPUP, owner, 80, 90, 60, 40);
    HWND other = Make(WS_POPUP | WS_VISIBLE, nullptr, 80, 90, 60, 40);
    ASSERT_TRUE(owner && shown && hidden && other);
    testsupport::DispatchWaiting(200);
    Messages().Clear();

    EXPECT_TRUE(ShowOwnedPopups(owner, FALSE));
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_TRUE(IsWindowVisible(other)) << "not owned";
    EXPECT_TRUE(IsWindowVisible(owner));
    // Default processing of the first message hides the window the way
    // ShowWindow does, which sends the plain message after it.
    auto closing = Of(shown, WM_SHOWWINDOW);
    ASSERT_EQ(2u, closing.size());
    EXPECT_EQ(static_cast<WPARAM>(FALSE), closing[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(SW_PARENTCLOSING), closing[0].lParam);
    EXPECT_EQ(static_cast<WPARAM>(FALSE), closing[1].wParam);
    EXPECT_EQ(0, closing[1].lParam);
    EXPECT_EQ(0, Count(hidden, WM_SHOWWINDOW));
    EXPECT_EQ(0, Count(other, WM_SHOWWINDOW));
    EXPECT_EQ(0, Count(owner, WM_SHOWWINDOW));

    Messages().Clear();
    HWND active = GetActiveWindow();
    EXPECT_TRUE(ShowOwnedPopups(owner, TRUE));
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden)) << "hidden by ShowWindow, not by ShowOwnedPopups";
    auto opening = Of(shown, WM_SHOWWINDOW);
    ASSERT_EQ(2u, opening.size());
    EXPECT_EQ(static_cast<WPARAM>(TRUE), opening[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(SW_PARENTOPENING), opening[0].lParam);
    EXPECT_EQ(static_cast<WPARAM>(TRUE), opening[1].wParam);
    EXPECT_EQ(0, opening[1].lParam);
    EXPECT_EQ(active, GetActiveWindow()) << "shown again without activation";
    EXPECT_EQ(0, Count(hidden, WM_SHOWWINDOW));

    // Shown a second time, nothing is left to show.
    Messages().Clear();
    EXPECT_TRUE(ShowOwnedPopups(owner, TRUE));
    EXPECT_EQ(0, Count(shown, WM_SHOWWINDOW));

    // Once hidden by ShowOwnedPopups, a window stays one of those it shows
    // until it does, even when ShowWindow showed and hid it in between.
    EXPECT_TRUE(ShowOwnedPopups(owner, FALSE));
    ShowWindow(shown, SW_SHOWNA);
    ShowWindow(shown, SW_HIDE);
    EXPECT_TRUE(ShowOwnedPopups(owner, TRUE));
    EXPECT_TRUE(IsWindowVisible(shown));
    ShowWindow(shown, SW_HIDE);
    EXPECT_TRUE(ShowOwnedPopups(owner, TRUE));
    EXPECT_FALSE(IsWindowVisible(shown)) << "shown by ShowOwnedPopups, so no longer one it hid";
}

// The hiding and showing are default processing of WM_SHOWWINDOW: a
// pop-up that answers the message itself stays as it is.
TEST_F(Minimized, ShowOwnedPopupsLeavesItToDefaultProcessing) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND popup = Make(WS_POPUP | WS_VISIBLE, owner, 80, 90, 60, 40);
    ASSERT_TRUE(owner && popup);
    testsupport::DispatchWaiting(200);
    Messages().Clear();
    defaultShowWindow = false;
    EXPECT_TRUE(ShowOwnedPopups(owner, FALSE));
    EXPECT_EQ(1, Count(popup, WM_SHOWWINDOW));
    EXPECT_TRUE(IsWindowVisible(popup));
}

TEST_F(Minimized, ShowOwnedPopupsRejectsABadHandle) {
    HWND gone = Make(WS_POPUP);
    ASSERT_TRUE(gone);
    DestroyWindow(gone);
    SetLastError(0);
    WINE_DIFFERS(
        "Wine answers TRUE for a handle that names no window; Windows fails with ERROR_INVALID_WINDOW_HANDLE") {
        EXPECT_FALSE(ShowOwnedPopups(gone, FALSE));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    };
}

// Minimising an owner with ShowWindow leaves its owned windows visible;
// the minimise command hides them first (through ShowOwnedPopups) and the
// restore command shows them again before the owner opens.
TEST_F(Minimized, MinimisingTheOwner) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND popup = Make(WS_POPUP | WS_VISIBLE, owner, 80, 90, 60, 40);
    HWND owned = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, owner, 90, 100, 160, 140);
    ASSERT_TRUE(owner && popup && owned);
    testsupport::DispatchWaiting(200);
    Messages().Clear();
    ShowWindow(owner, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_TRUE(IsWindowVisible(owned));
    EXPECT_EQ(0, Count(popup, WM_SHOWWINDOW));
    ShowWindow(owner, SW_RESTORE);

    Messages().Clear();
    SendMessageA(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_FALSE(IsWindowVisible(owned)) << "any owned window, not only WS_POPUP ones";
    ASSERT_FALSE(Of(popup, WM_SHOWWINDOW).empty());
    EXPECT_EQ(static_cast<LPARAM>(SW_PARENTCLOSING), Of(popup, WM_SHOWWINDOW)[0].lParam);

    Messages().Clear();
    SendMessageA(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(owner));
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_TRUE(IsWindowVisible(owned));
    ASSERT_FALSE(Of(popup, WM_SHOWWINDOW).empty());
    EXPECT_EQ(static_cast<LPARAM>(SW_PARENTOPENING), Of(popup, WM_SHOWWINDOW)[0].lParam);
    // The owned windows open before the owner is restored.
    size_t shownAt = 0, sizedAt = 0;
    const std::vector<testsupport::MsgEntry>& seen = Messages().Entries();
    for (size_t i = 0; i < seen.size(); ++i) {
        const testsupport::MsgEntry& m = seen[i];
        if (m.hwnd == popup && m.message == WM_SHOWWINDOW && !shownAt) shownAt = i + 1;
        if (m.hwnd == owner && m.message == WM_SIZE && !sizedAt) sizedAt = i + 1;
    }
    EXPECT_LT(shownAt, sizedAt);

    // A direct SW_PARENTCLOSING to an owned window hides it the same way,
    // and ShowOwnedPopups brings it back; a window without an owner ignores
    // the message.
    SendMessageA(popup, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    EXPECT_FALSE(IsWindowVisible(popup));
    ShowOwnedPopups(owner, TRUE);
    EXPECT_TRUE(IsWindowVisible(popup));
    SendMessageA(owner, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    EXPECT_TRUE(IsWindowVisible(owner));
}

// SW_MINIMIZE hands activation to the next top-level window when there is
// one.
TEST_F(Minimized, MinimisingActivatesTheNextWindow) {
    HWND first = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND second = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second, GetActiveWindow());
    ShowWindow(second, SW_MINIMIZE);
    WINE_DIFFERS("Wine leaves the minimised window active; Windows activates the next top-level window") {
        EXPECT_EQ(first, GetActiveWindow());
    };
}

}  // namespace
