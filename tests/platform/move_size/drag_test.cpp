// Moving and sizing with the mouse: a press on the caption or a border
// starts the loop, the window follows the pointer and the release ends it;
// the window's answers to WM_MOVING, WM_SIZING and WM_GETMINMAXINFO take
// effect, and the messages come in Windows' order.
#include "tests/platform/move_size/move_size_fixture.h"

namespace {

using namespace movesize;
using testsupport::Optional;
using testsupport::Posted;
using testsupport::SentDef;
using testsupport::WithWParam;

// A press on the caption, the pointer moved in two steps, the release.
TEST_F(MoveSize, CaptionDragMovesTheWindowByThePointersTravel) {
    POINT grip = CaptionPoint(window_);
    ASSERT_EQ(HTCAPTION, HitAt(window_, grip));
    KeepLoopMessages();
    Run({PressAt(grip), WaitForLoop(), MoveTo(Offset(grip, 10, 5)), MoveTo(Offset(grip, 30, 20)), Release()});
    RECT want = kStart;
    OffsetRect(&want, 30, 20);
    EXPECT_EQ(want, WindowRect(window_));
    EXPECT_EQ(2, Saw().moving);
    EXPECT_EQ(want, Saw().lastProposed);
    // The release belongs to the loop: the window never hears it.
    Log().Expect(
        {WithWParam(Posted(WM_NCLBUTTONDOWN, 1), HTCAPTION), WithWParam(SentDef(WM_SYSCOMMAND, 1), SC_MOVE + HTCAPTION),
         SentDef(WM_GETMINMAXINFO, 1), SentDef(WM_ENTERSIZEMOVE, 1), Optional(SentDef(WM_CAPTURECHANGED, 1)),
         SentDef(WM_MOVING, 1), SentDef(WM_WINDOWPOSCHANGING, 1), SentDef(WM_WINDOWPOSCHANGED, 1), SentDef(WM_MOVE, 1),
         SentDef(WM_MOVING, 1), SentDef(WM_WINDOWPOSCHANGING, 1), SentDef(WM_WINDOWPOSCHANGED, 1), SentDef(WM_MOVE, 1),
         SentDef(WM_CAPTURECHANGED, 1), SentDef(WM_EXITSIZEMOVE, 1)},
        "a drag on the caption");
}

// A press and release without a move runs the loop and leaves the window.
TEST_F(MoveSize, CaptionClickWithoutAMoveLeavesTheWindow) {
    KeepLoopMessages();
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), Release()});
    EXPECT_EQ(kStart, WindowRect(window_));
    EXPECT_EQ(0, Saw().moving);
    Log().Expect({Posted(WM_NCLBUTTONDOWN, 1), WithWParam(SentDef(WM_SYSCOMMAND, 1), SC_MOVE + HTCAPTION),
                  SentDef(WM_GETMINMAXINFO, 1), SentDef(WM_ENTERSIZEMOVE, 1), SentDef(WM_CAPTURECHANGED, 1),
                  SentDef(WM_EXITSIZEMOVE, 1)},
                 "a click on the caption");
}

// Each border and corner sizes its own sides; the command names the edge
// in its low bits and WM_SIZING names it in wParam.
TEST_F(MoveSize, EachBorderSizesItsSides) {
    struct Case {
        const char* name;
        WPARAM edge;
        LRESULT hit;
        RECT want;  // after the pointer travelled (+15, +12)
    };
    const Case cases[] = {
        {"left", WMSZ_LEFT, HTLEFT, {115, 100, 400, 300}},
        {"right", WMSZ_RIGHT, HTRIGHT, {100, 100, 415, 300}},
        {"top", WMSZ_TOP, HTTOP, {100, 112, 400, 300}},
        {"top left", WMSZ_TOPLEFT, HTTOPLEFT, {115, 112, 400, 300}},
        {"top right", WMSZ_TOPRIGHT, HTTOPRIGHT, {100, 112, 415, 300}},
        {"bottom", WMSZ_BOTTOM, HTBOTTOM, {100, 100, 400, 312}},
        {"bottom left", WMSZ_BOTTOMLEFT, HTBOTTOMLEFT, {115, 100, 400, 312}},
        {"bottom right", WMSZ_BOTTOMRIGHT, HTBOTTOMRIGHT, {100, 100, 415, 312}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowPos(window_, nullptr, kStart.left, kStart.top, Width(kStart), Height(kStart),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Flush();
        Log().Clear();
        Saw() = Seen{};
        POINT grip = EdgePoint(window_, c.edge);
        ASSERT_EQ(c.hit, HitAt(window_, grip));
        Run({PressAt(grip), WaitForLoop(), MoveBy(15, 12), Release()});
        EXPECT_EQ(c.want, WindowRect(window_));
        EXPECT_EQ(1, Saw().sizing);
        EXPECT_EQ(c.edge, Saw().sizingEdge);
        EXPECT_EQ(c.want, Saw().lastProposed);
        bool commandSeen = false;
        for (const auto& e : Log().Entries())
            if (e.message == WM_SYSCOMMAND) commandSeen = e.wParam == SC_SIZE + c.edge;
        EXPECT_TRUE(commandSeen) << "WM_SYSCOMMAND with SC_SIZE + the edge";
    }
}

TEST_F(MoveSize, SizingMessagesInOrder) {
    KeepLoopMessages();
    Run({PressAt(EdgePoint(window_, WMSZ_BOTTOMRIGHT)), WaitForLoop(), MoveBy(20, 10), Release()});
    EXPECT_EQ((RECT{100, 100, 420, 310}), WindowRect(window_));
    Log().Expect({WithWParam(Posted(WM_NCLBUTTONDOWN, 1), HTBOTTOMRIGHT),
                  WithWParam(SentDef(WM_SYSCOMMAND, 1), SC_SIZE + WMSZ_BOTTOMRIGHT), SentDef(WM_GETMINMAXINFO, 1),
                  SentDef(WM_ENTERSIZEMOVE, 1), WithWParam(SentDef(WM_SIZING, 1), WMSZ_BOTTOMRIGHT),
                  SentDef(WM_WINDOWPOSCHANGING, 1), SentDef(WM_GETMINMAXINFO, 1), SentDef(WM_NCCALCSIZE, 1),
                  SentDef(WM_WINDOWPOSCHANGED, 1), SentDef(WM_SIZE, 1), SentDef(WM_CAPTURECHANGED, 1),
                  SentDef(WM_EXITSIZEMOVE, 1)},
                 "a drag on the bottom-right corner");
}

// What the window writes into WM_MOVING's and WM_SIZING's rectangle is
// where it goes.
TEST_F(MoveSize, TheWindowsAnswerToMovingAndSizingTakesEffect) {
    Answer().moving = [](RECT* r) { OffsetRect(r, 50, 0); };
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(10, 5), Release()});
    EXPECT_EQ((RECT{160, 105, 460, 305}), WindowRect(window_));

    SetWindowPos(window_, nullptr, kStart.left, kStart.top, Width(kStart), Height(kStart),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Answer().sizing = [](WPARAM, RECT* r) { r->bottom += 10; };
    Run({PressAt(EdgePoint(window_, WMSZ_BOTTOM)), WaitForLoop(), MoveBy(0, 20), Release()});
    EXPECT_EQ((RECT{100, 100, 400, 330}), WindowRect(window_));
}

struct LimitCase {
    const char* name;
    WPARAM edge;
    POINT travel;
    RECT want;
};

// The minimum and maximum tracking sizes bound the rectangle the window
// hears in WM_SIZING: 250 x 150 at least, 340 x 230 at most.
class Limits : public MoveSize {
  protected:
    // `wineDiffers`, when given, says how Wine's sizes differ from these.
    void Check(const std::vector<LimitCase>& cases, const char* wineDiffers = nullptr) {
        Answer().limits = [](MINMAXINFO* info) {
            info->ptMinTrackSize = POINT{250, 150};
            info->ptMaxTrackSize = POINT{340, 230};
        };
        for (const LimitCase& c : cases) {
            SCOPED_TRACE(c.name);
            SetWindowPos(window_, nullptr, kStart.left, kStart.top, Width(kStart), Height(kStart),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Flush();
            Log().Clear();
            Saw() = Seen{};
            Run({PressAt(EdgePoint(window_, c.edge)), WaitForLoop(), MoveBy(c.travel.x, c.travel.y), Release()});
            WINE_DIFFERS_IF(wineDiffers != nullptr, wineDiffers) {
                EXPECT_EQ(c.want, Saw().lastProposed);
                EXPECT_EQ(c.want, WindowRect(window_));
            };
        }
    }
};

TEST_F(Limits, TrackingLimitsBoundTheSize) {
    Check({
        {"right edge below the minimum", WMSZ_RIGHT, {-100, 0}, {100, 100, 350, 300}},
        {"bottom edge below the minimum", WMSZ_BOTTOM, {0, -100}, {100, 100, 400, 250}},
        {"within the limits", WMSZ_BOTTOMRIGHT, {20, 10}, {100, 100, 420, 310}},
        {"left edge beyond the maximum", WMSZ_LEFT, {-100, 0}, {60, 100, 400, 300}},
    });
}

TEST_F(Limits, TrackingLimitsHoldExactlyOnEveryEdge) {
    Check(
        {
            {"right edge beyond the maximum", WMSZ_RIGHT, {100, 0}, {100, 100, 440, 300}},
            {"bottom edge beyond the maximum", WMSZ_BOTTOM, {0, 100}, {100, 100, 400, 330}},
            {"left edge below the minimum", WMSZ_LEFT, {100, 0}, {150, 100, 400, 300}},
            {"top edge below the minimum", WMSZ_TOP, {0, 100}, {100, 150, 400, 300}},
            {"top-left corner below the minimum", WMSZ_TOPLEFT, {100, 100}, {150, 150, 400, 300}},
            {"bottom-right corner beyond the maximum", WMSZ_BOTTOMRIGHT, {100, 100}, {100, 100, 440, 330}},
        },
        "Wine stops one pixel short of the maximum tracking size on the right and bottom edges and one pixel "
        "beyond the minimum on the left and top edges");
}

// Escape puts the window back where it was, after WM_EXITSIZEMOVE; the
// release that follows goes to the window as ordinary input.
TEST_F(MoveSize, EscapePutsTheWindowBack) {
    KeepLoopMessages();
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(10, 5), Press(VK_ESCAPE), Release()});
    EXPECT_EQ(kStart, WindowRect(window_));
    Log().Expect({Posted(WM_NCLBUTTONDOWN, 1), SentDef(WM_SYSCOMMAND, 1), SentDef(WM_GETMINMAXINFO, 1),
                  SentDef(WM_ENTERSIZEMOVE, 1), SentDef(WM_MOVING, 1), SentDef(WM_WINDOWPOSCHANGING, 1),
                  SentDef(WM_WINDOWPOSCHANGED, 1), SentDef(WM_MOVE, 1), SentDef(WM_CAPTURECHANGED, 1),
                  SentDef(WM_EXITSIZEMOVE, 1), SentDef(WM_WINDOWPOSCHANGING, 1), SentDef(WM_WINDOWPOSCHANGED, 1),
                  SentDef(WM_MOVE, 1), Posted(WM_NCLBUTTONUP, 1)},
                 "a drag ended by Escape");

    Run({PressAt(EdgePoint(window_, WMSZ_TOPLEFT)), WaitForLoop(), MoveBy(-30, -20), Press(VK_ESCAPE), Release()});
    EXPECT_EQ(kStart, WindowRect(window_));
}

// Enter ends the loop where the window is, as the release would.
TEST_F(MoveSize, EnterKeepsThePlace) {
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(-20, 15), Press(VK_RETURN), Release()});
    EXPECT_EQ((RECT{80, 115, 380, 315}), WindowRect(window_));
}

// Another window taking the mouse (WM_CANCELMODE releases the capture)
// ends the loop as Escape does.
TEST_F(MoveSize, LosingTheCapturePutsTheWindowBack) {
    SKIP_ON_WINE("Wine's loop keeps running after WM_CANCELMODE took its capture; only Escape ends it then");
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(10, 5),
         Do([this] { SendMessageA(window_, WM_CANCELMODE, 0, 0); }), MoveBy(10, 5), Release()});
    EXPECT_EQ(kStart, WindowRect(window_));
    EXPECT_EQ(1, Saw().moving);
}

// Arrow keys during a mouse drag move by eight pixels, and the pointer
// goes along.
TEST_F(MoveSize, ArrowsDuringADragMoveByEightPixels) {
    POINT grip = CaptionPoint(window_);
    Run({PressAt(grip), WaitForLoop(), Press(VK_RIGHT), Press(VK_DOWN), Press(VK_DOWN), Release()});
    EXPECT_EQ((RECT{108, 116, 408, 316}), WindowRect(window_));
    POINT now = Cursor();
    EXPECT_EQ(grip.x + 8, now.x);
    EXPECT_EQ(grip.y + 16, now.y);
}

// Alt tapped during a drag does not start the menu loop inside it.
TEST_F(MoveSize, AltDuringADragOpensNoMenu) {
    SKIP_ON_WINE(
        "Wine's loop passes the Alt key's release to the window, whose menu loop then starts inside the "
        "drag and holds it");
    Run({PressAt(CaptionPoint(window_)), WaitForLoop(), MoveBy(10, 5), Press(VK_MENU), MoveBy(10, 5), Release()});
    EXPECT_EQ((RECT{120, 110, 420, 310}), WindowRect(window_));
    for (const auto& e : Log().Entries()) EXPECT_NE(WM_ENTERMENULOOP, e.message);
}

}  // namespace
