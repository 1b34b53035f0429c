// Which windows move and size: a maximised window stays, a window without
// a sizing frame moves but does not size, a child moves inside its parent,
// a program may start the move from its own client-area press, and the
// pointer shows the sizing cursors over the borders.
#include "tests/platform/move_size/move_size_fixture.h"

namespace {

using namespace movesize;

TEST_F(MoveSize, AMaximisedWindowNeitherMovesNorSizes) {
    ShowWindow(window_, SW_MAXIMIZE);
    Flush();
    RECT maximised = WindowRect(window_);
    Log().Clear();
    POINT grip = CaptionPoint(window_);
    ASSERT_EQ(HTCAPTION, HitAt(window_, grip));
    Run({PressAt(grip), MoveBy(30, 40), Release()});
    EXPECT_EQ(maximised, WindowRect(window_));
    EXPECT_FALSE(Entered());
    // Nor does the window menu's Size.
    Run({Do([this] { PostMessageA(window_, WM_SYSCOMMAND, SC_SIZE, 0); }), Press(VK_LEFT), Press(VK_LEFT),
         Press(VK_RETURN)});
    EXPECT_EQ(maximised, WindowRect(window_));
    EXPECT_FALSE(Entered());
}

// Without WS_THICKFRAME the border is only a border (HTBORDER): a drag
// there does nothing, while the caption still moves the window.
TEST_F(MoveSize, AWindowWithoutASizingFrameOnlyMoves) {
    Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    for (WPARAM edge : {WMSZ_LEFT, WMSZ_RIGHT, WMSZ_TOP, WMSZ_BOTTOM, WMSZ_TOPLEFT, WMSZ_BOTTOMRIGHT}) {
        SCOPED_TRACE(edge);
        Log().Clear();
        POINT grip = EdgePoint(window_, edge);
        ASSERT_EQ(HTBORDER, HitAt(window_, grip));
        Run({PressAt(grip), MoveBy(-20, -10), Release()});
        EXPECT_EQ(kStart, WindowRect(window_));
        EXPECT_FALSE(Entered());
    }
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(-20, -10), Release()});
    EXPECT_EQ((RECT{80, 90, 380, 290}), WindowRect(window_));
}

// A captioned child moves inside its parent; WM_MOVING's rectangle is in
// screen coordinates all the same.
TEST_F(MoveSize, AChildMovesInsideItsParent) {
    HWND child = Create(WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, window_);
    ASSERT_TRUE(child);
    SetWindowPos(child, nullptr, 10, 10, 150, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    Flush();
    RECT before = WindowRect(child);
    Run({PressAt(CaptionPoint(child)), WaitForLoop(), MoveBy(10, 5), Release()});
    RECT want = before;
    OffsetRect(&want, 10, 5);
    EXPECT_EQ(want, WindowRect(child));
    EXPECT_EQ(want, Saw().lastProposed);
    RECT inParent{};
    GetWindowRect(child, &inParent);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&inParent), 2);
    EXPECT_EQ(20, inParent.left);
    EXPECT_EQ(15, inParent.top);
}

// The well-known way to drag a window by its client area: the press's
// handler lets go of the capture and sends SC_MOVE with HTCAPTION.
TEST_F(MoveSize, AProgramStartsTheMoveFromItsOwnPress) {
    Answer().other = [](HWND hwnd, UINT msg, WPARAM, LPARAM) {
        if (msg != WM_LBUTTONDOWN) return false;
        ReleaseCapture();
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
        return true;
    };
    POINT inside{250, 220};
    Run({PressAt(inside), WaitForLoop(), MoveBy(25, -15), Release()});
    EXPECT_EQ((RECT{125, 85, 425, 285}), WindowRect(window_));
}

// A window destroyed while its loop runs ends the loop quietly.
TEST_F(MoveSize, AWindowDestroyedDuringTheLoop) {
    SKIP_ON_WINE("Wine's loop keeps running for a window destroyed under it; neither Escape nor the release ends it");
    HWND h = window_;
    Run({PressAt(CaptionPoint(h)), WaitForLoop(), MoveBy(10, 5), Do([h] { DestroyWindow(h); }), Release()});
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(nullptr, GetCapture());
}

// WM_QUIT ends the loop where the window is and stays for the program's
// own loop.
TEST_F(MoveSize, QuitEndsTheLoop) {
    SKIP_ON_WINE("Wine's loop ends on WM_QUIT but drops it, so the program's own loop never sees it");
    QuitCode() = -1;
    bool exited = false;
    Answer().other = [&exited](HWND, UINT msg, WPARAM, LPARAM) {
        if (msg == WM_EXITSIZEMOVE) exited = true;
        return false;
    };
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(10, 5), Do([] { PostQuitMessage(5); }),
         WaitFor([&exited] { return exited; }), Release()});
    EXPECT_EQ(5, QuitCode());
    EXPECT_EQ((RECT{110, 105, 410, 305}), WindowRect(window_));
}

// The pointer over each border shows the sizing cursor of its direction.
TEST_F(MoveSize, TheCursorOverEachBorder) {
    struct Case {
        const char* name;
        POINT point;
        LPCSTR cursor;
    };
    const Case cases[] = {
        {"left", EdgePoint(window_, WMSZ_LEFT), IDC_SIZEWE},
        {"right", EdgePoint(window_, WMSZ_RIGHT), IDC_SIZEWE},
        {"top", EdgePoint(window_, WMSZ_TOP), IDC_SIZENS},
        {"bottom", EdgePoint(window_, WMSZ_BOTTOM), IDC_SIZENS},
        {"top left", EdgePoint(window_, WMSZ_TOPLEFT), IDC_SIZENWSE},
        {"bottom right", EdgePoint(window_, WMSZ_BOTTOMRIGHT), IDC_SIZENWSE},
        {"top right", EdgePoint(window_, WMSZ_TOPRIGHT), IDC_SIZENESW},
        {"bottom left", EdgePoint(window_, WMSZ_BOTTOMLEFT), IDC_SIZENESW},
        {"caption", CaptionPoint(window_), IDC_ARROW},
    };
    for (const Case& c : cases) {
        MouseAt(c.point, 0);
        Flush();
        EXPECT_EQ(LoadCursorA(nullptr, c.cursor), GetCursor()) << c.name;
    }
}

}  // namespace
