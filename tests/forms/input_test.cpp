// Form events from real input: mouse and keyboard events produced with
// SendInput, routed by the window manager, and the handlers they reach
// with their arguments; activation by a click, IgnoreMouse, the form's
// cursor and the caption's close button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/forms/sequence.h"
#include "tests/support/pump.h"
#include "tests/support/input.h"

using namespace orvalis;
using sequence::Num;
using sequence::Recorder;

namespace {

// Lets the window manager deliver what SendInput queued.
void Settle() {
    // SendInput returns before its events have reached the thread's queue, so an idle queue does
    // not yet mean that everything has arrived. Several rounds are pumped first, and only then is
    // idleness taken as the end.
    testsupport::PumpRounds(6, 5);
    testsupport::PumpUntilIdle();
}

// Returns after the handlers have run, so a caller can compare the recorded events straight away.
void Send(std::vector<INPUT> inputs) {
    testsupport::SendInputs(std::move(inputs));
    Settle();
}

// Events built by the kit; Send gives a batch in one SendInput call.
using testsupport::ButtonInput;
using testsupport::KeyInput;
using testsupport::ScreenPoint;
INPUT MoveTo(POINT screen) { return testsupport::MouseInput(MOUSEEVENTF_MOVE, screen); }

// A shown, active top-level form whose handlers record themselves.
struct ActiveForm {
    // The tag tells the forms apart in the record: tag 1 appears as "A" and tag 2 as "B". Handlers
    // and position are set before SetParent creates the window, so it opens in its place with its
    // events recorded.
    ActiveForm(int tag, int left, int top) {
        form.Tag = tag;
        sequence::RecordEvents(form);
        form.SetLeft(left);
        form.SetTop(top);
        form.SetParent(nullptr);
        form.SetVisible(1);
        // Real keyboard input goes to the foreground window, so showing the form is not enough.
        // Settling afterwards gets the activation messages out of the way before a test starts
        // recording.
        SetForegroundWindow(form.Handle);
        SetActiveWindow(form.Handle);
        Settle();
    }
    TForm form;
};

class FormInput : public ::testing::Test {
  protected:
    void SetUp() override {
        // Checked first because input sent to another window would fail every test in a confusing
        // way. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(GetActiveWindow(), a.form.Handle);
        // The cursor rests inside the client area, away from the points used.
        Send({MoveTo(ScreenPoint(a.form.Handle, 5, 5))});
    }
    // Moves the cursor to a client point of the form and forgets the move.
    void Aim(int x, int y) {
        Send({MoveTo(ScreenPoint(a.form.Handle, x, y))});
        POINT at = {};
        // The expected lines contain exact coordinates, so the position is confirmed here, where a
        // cursor that did not arrive is easy to recognise.
        GetCursorPos(&at);
        POINT want = ScreenPoint(a.form.Handle, x, y);
        ASSERT_EQ(at.x, want.x);
        ASSERT_EQ(at.y, want.y);
        sequence::Clear();
    }
    // A member, so it is built, shown and active before SetUp runs.
    ActiveForm a{1, 60, 40};
};

}  // namespace

// The flags describe the state after the event: a press includes its own button and a release no
// longer does. With left held (1), pressing right gives 1 + 2 = 3, and releasing right goes back
// to 1. Shift adds 4, so it shows as 5 on the press and as 4 on the release.
TEST_F(FormInput, ButtonsWithTheirArguments) {
    struct Case {
        const char* name;
        std::vector<INPUT> inputs;
        std::vector<std::string> expected;
    } cases[] = {
        {"left",
         {ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)},
         {"A OnMouseDown 0 30 40 1", "A OnMouseUp 0 30 40 0"}},
        {"right",
         {ButtonInput(MOUSEEVENTF_RIGHTDOWN), ButtonInput(MOUSEEVENTF_RIGHTUP)},
         {"A OnMouseDown 1 30 40 2", "A OnMouseUp 1 30 40 0"}},
        {"middle",
         {ButtonInput(MOUSEEVENTF_MIDDLEDOWN), ButtonInput(MOUSEEVENTF_MIDDLEUP)},
         {"A OnMouseDown 2 30 40 16", "A OnMouseUp 2 30 40 0"}},
        // Key flags report the keys held: shift with the left button.
        {"shift and left",
         {KeyInput(VK_SHIFT), ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP),
          KeyInput(VK_SHIFT, true)},
         {"A OnKeyDown 16 16", "A OnMouseDown 0 30 40 5", "A OnMouseUp 0 30 40 4", "A OnKeyUp 16 16"}},
        // The second button pressed while the first is down.
        {"left then right",
         {ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_RIGHTDOWN), ButtonInput(MOUSEEVENTF_RIGHTUP),
          ButtonInput(MOUSEEVENTF_LEFTUP)},
         {"A OnMouseDown 0 30 40 1", "A OnMouseDown 1 30 40 3", "A OnMouseUp 1 30 40 1", "A OnMouseUp 0 30 40 0"}},
    };
    for (const Case& c : cases) {
        Aim(30, 40);
        Recorder recorder;
        Send(c.inputs);
        recorder.Expect(c.expected, c.name);
    }
}

TEST_F(FormInput, MovesInClientCoordinates) {
    Aim(30, 40);
    Recorder recorder;
    // The point goes out in screen coordinates and comes back as 71 52, so the move is reported
    // relative to the client area.
    Send({MoveTo(ScreenPoint(a.form.Handle, 71, 52))});
    recorder.Expect({"A OnMouseMove 71 52 0"}, "plain move");

    recorder.Clear();
    // The cursor still rests where the last move left it, so the press is expected at 71 52 and
    // only the release at the new point.
    Send({ButtonInput(MOUSEEVENTF_LEFTDOWN), MoveTo(ScreenPoint(a.form.Handle, 90, 61)),
          ButtonInput(MOUSEEVENTF_LEFTUP)});
    recorder.Expect({"A OnMouseDown 0 71 52 1", "A OnMouseMove 90 61 1", "A OnMouseUp 0 90 61 0"},
                    "drag with the left button");
}

// Unlike the other mouse events, the wheel message carries screen coordinates, and the form passes
// them on unconverted. Only the sign of the turn is reported: a delta of 1 gives 1, just as 120
// does, and -360 gives -1.
TEST_F(FormInput, WheelDirectionAndScreenCoordinates) {
    Aim(30, 40);
    POINT screen = ScreenPoint(a.form.Handle, 30, 40);
    std::string at = " " + Num(screen.x) + " " + Num(screen.y);
    struct Case {
        const char* name;
        // Unsigned, as in the input structure, so a negative turn is stored as its two's
        // complement: -120 becomes 4294967176.
        DWORD delta;
        std::string expected;
    } cases[] = {
        {"towards the user", static_cast<DWORD>(-WHEEL_DELTA), "A OnMouseWheel -1" + at + " 0"},
        {"away from the user", WHEEL_DELTA, "A OnMouseWheel 1" + at + " 0"},
        {"a small turn away", 1, "A OnMouseWheel 1" + at + " 0"},
        {"three notches towards", static_cast<DWORD>(-3 * WHEEL_DELTA), "A OnMouseWheel -1" + at + " 0"},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        Send({ButtonInput(MOUSEEVENTF_WHEEL, c.delta)});
        recorder.Expect({c.expected}, c.name);
    }
}

// OnKeyDown and OnKeyUp get the virtual key, OnKeyPress the character. The A key is 65 in both
// letter rows, while its character is 97 alone and 65 with shift, which assumes that Caps Lock is
// off.
TEST_F(FormInput, KeysWithTheirArguments) {
    struct Case {
        const char* name;
        std::vector<INPUT> inputs;
        std::vector<std::string> expected;
    } cases[] = {
        {"a letter", {KeyInput('A'), KeyInput('A', true)}, {"A OnKeyDown 65 65", "A OnKeyPress 97", "A OnKeyUp 65 65"}},
        {"shifted letter",
         {KeyInput(VK_SHIFT), KeyInput('A'), KeyInput('A', true), KeyInput(VK_SHIFT, true)},
         {"A OnKeyDown 16 16", "A OnKeyDown 65 65", "A OnKeyPress 65", "A OnKeyUp 65 65", "A OnKeyUp 16 16"}},
        {"a digit", {KeyInput('7'), KeyInput('7', true)}, {"A OnKeyDown 55 55", "A OnKeyPress 55", "A OnKeyUp 55 55"}},
        {"return",
         {KeyInput(VK_RETURN), KeyInput(VK_RETURN, true)},
         {"A OnKeyDown 13 13", "A OnKeyPress 13", "A OnKeyUp 13 13"}},
        {"a function key has no character",
         {KeyInput(VK_F5), KeyInput(VK_F5, true)},
         {"A OnKeyDown 116 116", "A OnKeyUp 116 116"}},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        Send(c.inputs);
        recorder.Expect(c.expected, c.name);
    }
}

// The row with 1 comes first, so the second row also shows that setting 0 brings the mouse events
// back on the same form.
TEST_F(FormInput, IgnoreMouseSwallowsTheMouseButNotTheKeyboard) {
    struct Case {
        int ignore;
        std::vector<std::string> expected;
    } cases[] = {
        {1, {"A OnKeyDown 66 66", "A OnKeyPress 98", "A OnKeyUp 66 66"}},
        {0,
         {"A OnMouseMove 44 33 0", "A OnMouseDown 0 44 33 1", "A OnMouseUp 0 44 33 0",
          "A OnMouseWheel 1 " + Num(ScreenPoint(a.form.Handle, 44, 33).x) + " " +
              Num(ScreenPoint(a.form.Handle, 44, 33).y) + " 0",
          "A OnKeyDown 66 66", "A OnKeyPress 98", "A OnKeyUp 66 66"}},
    };
    for (const Case& c : cases) {
        // Returning to 30, 40 before each row makes the move to 44, 33 a real one. Without it the
        // second row would start with the cursor already there and get no move.
        Aim(30, 40);
        a.form.SetIgnoreMouse(c.ignore);
        Recorder recorder;
        Send({MoveTo(ScreenPoint(a.form.Handle, 44, 33)), ButtonInput(MOUSEEVENTF_LEFTDOWN),
              ButtonInput(MOUSEEVENTF_LEFTUP), ButtonInput(MOUSEEVENTF_WHEEL, WHEEL_DELTA), KeyInput('B'),
              KeyInput('B', true)});
        recorder.Expect(c.expected, c.ignore ? "ignored" : "not ignored");
    }
    a.form.SetIgnoreMouse(0);
}

TEST_F(FormInput, TheFormsCursorOverTheClientArea) {
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    TCursor source;
    source.SetHandle(cross);
    a.form.SetCursor(source);
    // Over the client area the form shows its own cursor; over the caption
    // the default processing shows the arrow.
    RECT window = {};
    GetWindowRect(a.form.Handle, &window);
    POINT client = ScreenPoint(a.form.Handle, 40, 40);
    // The middle of the caption: below the top frame by half the caption height, and horizontally
    // centred to stay clear of the buttons. The hit test that follows confirms the result.
    POINT caption = {(window.left + window.right) / 2,
                     window.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_EQ(SendMessageA(a.form.Handle, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    struct Case {
        const char* name;
        POINT at;
        HCURSOR expected;
    } cases[] = {
        {"client", client, cross},
        {"caption", caption, LoadCursorA(nullptr, IDC_ARROW)},
        {"client again", client, cross},
    };
    // Each move makes the system ask again which cursor to show. Going back to the client area
    // checks that the arrow set over the caption does not stick.
    for (const Case& c : cases) {
        Send({MoveTo(c.at)});
        EXPECT_EQ(GetCursor(), c.expected) << c.name;
    }

    // With IgnoreMouse set WM_SETCURSOR is swallowed: nobody sets a cursor
    // and the one shown before stays.
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    a.form.SetIgnoreMouse(1);
    ::SetCursor(wait);
    Send({MoveTo(ScreenPoint(a.form.Handle, 60, 50))});
    EXPECT_EQ(GetCursor(), wait) << "IgnoreMouse";
    a.form.SetIgnoreMouse(0);
    // One pixel further on, because the cursor must really move for the window to be asked about
    // its cursor again.
    Send({MoveTo(ScreenPoint(a.form.Handle, 61, 50))});
    EXPECT_EQ(GetCursor(), cross) << "IgnoreMouse cleared";
}

TEST_F(FormInput, AClickActivatesTheOtherForm) {
    // Placed beside the first form, which starts at 60 and is 300 wide by default, so its right
    // edge at 360 leaves the second form uncovered. Creating it takes the activation, which is why
    // the first form is activated again below.
    ActiveForm b(2, 420, 40);
    SetActiveWindow(a.form.Handle);
    Settle();
    ASSERT_EQ(GetActiveWindow(), a.form.Handle);
    Send({MoveTo(ScreenPoint(b.form.Handle, 20, 25))});
    Recorder recorder;
    recorder.Watch(a.form.Handle, {WM_ACTIVATE}, "A");
    recorder.Watch(b.form.Handle, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}, "B");
    Send({ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)});
    // The old form is deactivated (0) before the new one is activated, and the 2 is
    // WA_CLICKACTIVE. The click that activates is not used up: the press still reaches
    // OnMouseDown.
    recorder.Expect({"B WM_MOUSEACTIVATE", "A WM_ACTIVATE 0", "A OnDeactivate", "B WM_ACTIVATE 2", "B OnActivate",
                     "B WM_LBUTTONDOWN", "B OnMouseDown 0 20 25 1", "B OnMouseUp 0 20 25 0"},
                    "click on the inactive form");
    EXPECT_EQ(GetActiveWindow(), b.form.Handle);
}

namespace {

POINT CloseButtonPoint(HWND window) {
    // The close button lies in the caption row at the right; find it by
    // asking the window, from the right edge inwards.
    RECT outer = {};
    GetWindowRect(window, &outer);
    // The same height as the caption's middle line, where the hit test finds the caption buttons.
    int y = outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = outer.right - 1; x > outer.left; --x)
        if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 3, y};
    // Reports that no pixel of the row answered HTCLOSE; the caller checks x before using the
    // point.
    return POINT{-1, -1};
}

}  // namespace

TEST_F(FormInput, TheCloseButtonRunsTheCloseSequence) {
    a.form.OnClose = [](TForm*, int* action) {
        // The proposed action is logged before it is replaced. It arrives as 1, so the handler
        // sees the default and may overrule it.
        sequence::Add("A OnClose " + Num(*action));
        *action = caNone;
    };
    POINT button = CloseButtonPoint(a.form.Handle);
    ASSERT_NE(button.x, -1) << "no close button found in the caption";
    ASSERT_EQ(SendMessageA(a.form.Handle, WM_NCHITTEST, 0, MAKELPARAM(button.x, button.y)), HTCLOSE);
    Send({MoveTo(button)});
    Recorder recorder;
    recorder.Watch(a.form.Handle, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_CLOSE}, "A");
    // Press and release go out together because default processing of a press on the close button
    // tracks the mouse until the release. With the press sent alone, the pumping would be held up
    // inside that loop.
    Send({ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)});
    // 0xf060 is SC_CLOSE: the press becomes a system command, the command becomes WM_CLOSE, and
    // only then does OnClose run.
    recorder.Expect({"A WM_NCLBUTTONDOWN", "A WM_SYSCOMMAND 0xf060", "A WM_CLOSE", "A OnClose 1"}, "close button");
    EXPECT_TRUE(IsWindowVisible(a.form.Handle)) << "caNone keeps the form open";
}

// Alt+F4 reaches the close sequence through the system keys: no key event
// for the form, a system close command, then WM_CLOSE. caHide hides the
// form, which loses the activation.
TEST_F(FormInput, AltF4RunsTheCloseSequence) {
    a.form.OnClose = [](TForm*, int* action) {
        sequence::Add("A OnClose " + Num(*action));
        *action = caHide;
    };
    Recorder recorder;
    recorder.Watch(a.form.Handle, {WM_SYSCOMMAND, WM_CLOSE}, "A");
    // Alt is held around F4, so both arrive as system key messages, and the list below accordingly
    // has no OnKeyDown or OnKeyUp.
    Send({KeyInput(VK_MENU), KeyInput(VK_F4), KeyInput(VK_F4, true), KeyInput(VK_MENU, true)});
    recorder.Expect({"A WM_SYSCOMMAND 0xf060", "A WM_CLOSE", "A OnClose 1", "A OnHide", "A OnDeactivate"}, "Alt+F4");
    EXPECT_FALSE(IsWindowVisible(a.form.Handle));
    // caHide differs from destroying: the window still exists and could be shown again.
    EXPECT_TRUE(IsWindow(a.form.Handle));
}
