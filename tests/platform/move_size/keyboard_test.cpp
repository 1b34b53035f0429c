// Moving and sizing from the window menu: Move and Size start the loop
// without a mouse hit, and the keyboard drives it. The arrows move or size
// by eight pixels (for sizing the first arrow chooses the edge), Enter
// keeps the place and Escape puts the window back; the pointer moves the
// window too, and a click ends the move there.
#include "tests/platform/move_size/move_size_fixture.h"

namespace {

using namespace movesize;
using testsupport::Optional;
using testsupport::Posted;
using testsupport::SentDef;
using testsupport::WithWParam;

Step Command(HWND h, WPARAM command) {
    return [h, command] { return PostMessageA(h, WM_SYSCOMMAND, command, 0) != FALSE; };
}

TEST_F(MoveSize, KeysMoveAndSizeTheWindow) {
    struct Case {
        const char* name;
        WPARAM command;
        std::vector<WORD> keys;  // after the loop began
        RECT want;
    };
    const Case cases[] = {
        {"move right and down", SC_MOVE, {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}, {108, 116, 408, 316}},
        {"move left and up", SC_MOVE, {VK_LEFT, VK_UP, VK_RETURN}, {92, 92, 392, 292}},
        {"move, then Escape", SC_MOVE, {VK_LEFT, VK_LEFT, VK_ESCAPE}, {100, 100, 400, 300}},
        {"size the right edge wider", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}, {100, 100, 416, 300}},
        {"size the left edge wider", SC_SIZE, {VK_LEFT, VK_LEFT, VK_RETURN}, {92, 100, 400, 300}},
        {"size the bottom edge shorter", SC_SIZE, {VK_DOWN, VK_UP, VK_RETURN}, {100, 100, 400, 292}},
        {"size the top edge, then Escape", SC_SIZE, {VK_UP, VK_UP, VK_ESCAPE}, {100, 100, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowPos(window_, nullptr, kStart.left, kStart.top, Width(kStart), Height(kStart),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Flush();
        Log().Clear();
        std::vector<Step> steps{Command(window_, c.command)};
        // Sizing waits for its first arrow, which chooses the edge.
        if (c.command == SC_MOVE) steps.push_back(WaitForLoop());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            steps.push_back(Press(c.keys[i]));
            if (i == 0 && c.command == SC_SIZE) steps.push_back(WaitForLoop());
        }
        Run(steps);
        EXPECT_EQ(c.want, WindowRect(window_));
    }
}

TEST_F(MoveSize, KeyboardMoveMessagesInOrder) {
    KeepLoopMessages();
    Run({Command(window_, SC_MOVE), WaitForLoop(), Press(VK_RIGHT), Press(VK_RETURN)});
    Log().Expect({WithWParam(Posted(WM_SYSCOMMAND, 1), SC_MOVE), SentDef(WM_GETMINMAXINFO, 1),
                  SentDef(WM_ENTERSIZEMOVE, 1), Optional(SentDef(WM_CAPTURECHANGED, 1)), SentDef(WM_MOVING, 1),
                  SentDef(WM_WINDOWPOSCHANGING, 1), SentDef(WM_WINDOWPOSCHANGED, 1), SentDef(WM_MOVE, 1),
                  SentDef(WM_CAPTURECHANGED, 1), SentDef(WM_EXITSIZEMOVE, 1)},
                 "Move from the window menu, Right, Enter");
}

// Size waits for an arrow to choose its edge before the loop begins:
// the window hears WM_ENTERSIZEMOVE only then.
TEST_F(MoveSize, KeyboardSizeBeginsWithTheFirstArrow) {
    bool enteredBeforeArrow = true;
    Run({Command(window_, SC_SIZE), Do([] { Sleep(50); }), Do([&] { enteredBeforeArrow = Entered(); }), Press(VK_RIGHT),
         WaitForLoop(), Press(VK_RIGHT), Press(VK_RETURN)});
    EXPECT_FALSE(enteredBeforeArrow);
    EXPECT_EQ(WMSZ_RIGHT, Saw().sizingEdge);
    EXPECT_EQ((RECT{100, 100, 408, 300}), WindowRect(window_));
}

// A click before an arrow chose the edge ends Size without sizing; the
// arrows after it are the window's own keys again.
TEST_F(MoveSize, AClickBeforeTheFirstArrowEndsKeyboardSize) {
    Run({Command(window_, SC_SIZE), Do([] { Sleep(50); }), PressAt(POINT{600, 500}), Release(), Press(VK_RIGHT),
         Press(VK_RIGHT)});
    EXPECT_EQ(kStart, WindowRect(window_));
    EXPECT_EQ(nullptr, GetCapture());
    int arrowsSeen = 0;
    for (const auto& e : Log().Entries())
        if (e.message == WM_KEYDOWN && e.wParam == VK_RIGHT) ++arrowsSeen;
    EXPECT_EQ(2, arrowsSeen);
}

// After Move the pointer moves the window as well, and a click puts it
// down.
TEST_F(MoveSize, KeyboardMoveFollowsThePointerUntilAClick) {
    Run({Command(window_, SC_MOVE), WaitForLoop(), MoveBy(15, 7), Do([] {
             MouseAt(Cursor(), MOUSEEVENTF_LEFTDOWN);
             MouseAt(Cursor(), MOUSEEVENTF_LEFTUP);
         })});
    EXPECT_EQ((RECT{115, 107, 415, 307}), WindowRect(window_));
}

// The whole way through the window menu: Alt+Space, M or S, the arrows,
// Enter.
TEST_F(MoveSize, MoveAndSizeChosenFromTheWindowMenu) {
    Run({PressAlt(VK_SPACE), WaitFor([] { return FindWindowA("#32768", nullptr) != nullptr; }), Press('M'),
         WaitForLoop(), Press(VK_DOWN), Press(VK_RIGHT), Press(VK_RETURN)});
    EXPECT_EQ((RECT{108, 108, 408, 308}), WindowRect(window_));
    Log().Clear();
    Run({PressAlt(VK_SPACE), WaitFor([] { return FindWindowA("#32768", nullptr) != nullptr; }), Press('S'),
         WaitFor([] { return FindWindowA("#32768", nullptr) == nullptr; }), Press(VK_DOWN), WaitForLoop(),
         Press(VK_DOWN), Press(VK_DOWN), Press(VK_RETURN)});
    EXPECT_EQ((RECT{108, 108, 408, 324}), WindowRect(window_));
}

}  // namespace
