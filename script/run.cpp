// Running a session script: a thread timer advances the steps. Any message
// loop of the thread dispatches the timer (the program's own loop, the
// modal loop of MessageBoxA, a modal form's loop), so a step can answer a
// message box that another step caused. Each kind of step is a small
// function, found through the table kSteps with what it needs.
#include "driver.h"

#include <cstdio>
#include <cstdlib>

namespace orvx::script {
namespace {

using namespace driver;

// Advance turns these into control flow: Done continues its loop, while Acted and Pending both
// return to the message loop, Acted with the next step selected and Pending with the same one.
enum class Outcome {
    Done,      // the step succeeded; go on with the next one at once
    Acted,     // the step did something; let the program react first
    Pending,   // not yet: try again on the next tick
    Failed,    // the step failed: end the process
    Detached,  // the step has advanced the script itself (it may re-enter)
};

// The state that has to survive between ticks. When begun is false, Advance resets startedAt and
// phase before it runs the step, so whoever changes next must clear begun as well.
struct Session {
    std::vector<Step> steps;
    size_t next = 0;
    bool begun = false;   // steps[next] has started waiting
    DWORD startedAt = 0;  // tick count when it started
    int phase = 0;        // how far a step of several ticks (drag) has come
    DWORD timeoutMs = kDefaultTimeoutMs;
    // The handle is kept after its window is destroyed, which is what lets RunWaitGone notice the
    // end; other users check it through RequireWindow.
    HWND window = nullptr;  // the window of the last wait-window or child step
    UINT_PTR timer = 0;
    // Once set, a late tick does nothing and the exit hook reports nothing.
    bool finished = false;
    std::vector<WindowPixels> remembered;  // the pixels of the last remember-pixels step
};

// A timer procedure and an exit hook get no pointer of ours, so both reach the session through
// this function.
Session& TheSession() {
    static Session* session = new Session;  // outlives static destruction
    return *session;
}

// Flushed line by line because the failure paths leave through _Exit, which need not write out
// buffered output.
void PrintLine(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Steps are numbered from 1 for the reader: index 2 prints as "step 3".
std::string StepLabel(size_t index, const Step& step) {
    return "step " + std::to_string(index + 1) + ": " + step.source + " ... ";
}

// The timer was made without a window, so its id alone identifies it. KillTimer does not remove a
// WM_TIMER already in the queue; the finished flag makes Advance ignore such a tick.
void Finish(Session& session) {
    session.finished = true;
    if (session.timer) {
        KillTimer(nullptr, session.timer);
        session.timer = 0;
    }
}

[[noreturn]] void Fail(Session& session, size_t index, const std::string& why) {
    const Step& step = session.steps[index];
    PrintLine(StepLabel(index, step) + "FAILED: " + why);
    PrintLine("script: stopped at line " + std::to_string(step.line) + ", exit status " +
              std::to_string(kExitStepFailed));
    Finish(session);
    // _Exit runs no exit hooks, so OnProgramEnd does not report the same step a second time.
    std::_Exit(kExitStepFailed);
}

// Tells a script that never chose a window from one whose window has been destroyed since, as the
// two need different corrections in the script.
bool RequireWindow(Session& session, std::string& why) {
    if (!session.window) {
        why = "no window: use wait-window first";
        return false;
    }
    if (!IsWindow(session.window)) {
        why = "the window no longer exists";
        return false;
    }
    return true;
}

// Builds the message from the quantity's name: expecting 300 and finding 320 gives "the width is
// 320, expected 300".
Outcome CheckNumber(const char* what, long long expected, long long actual, std::string& why) {
    if (expected == actual) return Outcome::Done;
    why = std::string(what) + " is " + std::to_string(actual) + ", expected " + std::to_string(expected);
    return Outcome::Failed;
}

// What a step function is handed: the session, the step and where it
// reports. `note` replaces the "ok" printed after a step that succeeded;
// `why` says why a step failed.
struct StepCall {
    Session& session;
    // Stays the index of this step even after RunSend has moved session.next on.
    size_t index;
    // Refers into session.steps, so that vector must not change while a step function runs.
    const Step& step;
    std::string& note;
    std::string& why;
};

// Holds for the steps that follow, until another timeout step replaces it; each of them measures
// it from its own start.
Outcome RunTimeout(StepCall& c) {
    c.session.timeoutMs = static_cast<DWORD>(c.step.num[0]);
    return Outcome::Done;
}

Outcome RunSleep(StepCall& c) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 0x20, that is 32 ms.
    const DWORD elapsed = GetTickCount() - c.session.startedAt;
    // Checked once per tick, so the sleep ends with the first tick at or after the requested time.
    // The session's timeout does not cut it short, since the table does not mark Sleep with
    // kWaits.
    return elapsed >= static_cast<DWORD>(c.step.num[0]) ? Outcome::Done : Outcome::Pending;
}

Outcome RunWaitWindow(StepCall& c) {
    // A null pointer says that the step gave no second text, which is different from giving an
    // empty one.
    HWND found = FindThreadWindow(c.step.text.c_str(), c.step.hasText2 ? &c.step.text2 : nullptr);
    if (!found) return Outcome::Pending;
    // Set only on success; while the step is pending the session keeps its earlier window.
    c.session.window = found;
    return Outcome::Done;
}

// ExpectWidth, ExpectHeight, ExpectClientWidth, ExpectClientHeight.
Outcome RunExpectSize(StepCall& c) {
    RECT rect{};
    const bool client = c.step.op == Op::ExpectClientWidth || c.step.op == Op::ExpectClientHeight;
    if (!(client ? GetClientRect(c.session.window, &rect) : GetWindowRect(c.session.window, &rect))) {
        c.why = "cannot read the window's rectangle";
        return Outcome::Failed;
    }
    const bool width = c.step.op == Op::ExpectWidth || c.step.op == Op::ExpectClientWidth;
    const char* what =
        client ? (width ? "the client width" : "the client height") : (width ? "the width" : "the height");
    // Client rectangles start at 0 and window rectangles are in screen coordinates; the difference
    // serves both, so a window from 100 to 420 is 320 wide.
    return CheckNumber(what, c.step.num[0], width ? rect.right - rect.left : rect.bottom - rect.top, c.why);
}

Outcome RunExpectCaption(StepCall& c) {
    std::string caption = WindowText(c.session.window);
    if (caption == c.step.text) return Outcome::Done;
    c.why = "the caption is " + Quoted(caption);
    return Outcome::Failed;
}

Outcome RunExpectVisible(StepCall& c) {
    // IsWindowVisible also looks at the parents, so a child that is itself shown fails here while
    // its parent is hidden.
    if (IsWindowVisible(c.session.window)) return Outcome::Done;
    c.why = "the window is hidden";
    return Outcome::Failed;
}

// ExpectStyle, ExpectExStyle.
Outcome RunExpectStyle(StepCall& c) {
    const bool extended = c.step.op == Op::ExpectExStyle;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(c.session.window, extended ? GWL_EXSTYLE : GWL_STYLE));
    const DWORD mask = static_cast<DWORD>(c.step.num[0]);
    const DWORD wanted = static_cast<DWORD>(c.step.num[1]);
    // Bits outside the mask are ignored in the window's style but not in the expected value. Style
    // 0x14CF0000 with mask 0x00C00000 leaves 0x00C00000, which must equal the second number
    // exactly.
    if ((style & mask) == wanted) return Outcome::Done;
    c.why = std::string(extended ? "the extended style is " : "the style is ") + Hex(style) + ", masked " +
            Hex(style & mask) + ", expected " + Hex(wanted);
    return Outcome::Failed;
}

Outcome RunExpectCentered(StepCall& c) {
    RECT work{};
    RECT rect{};
    // SPI_GETWORKAREA gives the primary monitor's area without the taskbar, so centring is judged
    // against that monitor wherever the window is.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(c.session.window, &rect)) {
        c.why = "cannot read the work area or the window's rectangle";
        return Outcome::Failed;
    }
    // Centred to within a pixel: how an odd difference is halved is up
    // to the program.
    const LONG left = work.left + ((work.right - work.left) - (rect.right - rect.left)) / 2;
    // With a work area from 0 to 1040 and a window 301 high, 739 / 2 gives 369, and the test below
    // accepts 368, 369 and 370.
    const LONG top = work.top + ((work.bottom - work.top) - (rect.bottom - rect.top)) / 2;
    if (rect.left - left <= 1 && left - rect.left <= 1 && rect.top - top <= 1 && top - rect.top <= 1)
        return Outcome::Done;
    c.why = "the window is at (" + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
            "), centred in the work area it would be at (" + std::to_string(left) + ", " + std::to_string(top) + ")";
    return Outcome::Failed;
}

Outcome RunExpectPosition(StepCall& c) {
    RECT rect{};
    GetWindowRect(c.session.window, &rect);
    POINT origin{rect.left, rect.top};
    const bool child = (static_cast<DWORD>(GetWindowLongA(c.session.window, GWL_STYLE)) & WS_CHILD) != 0;
    // A child's position is compared in its parent's client coordinates: with the parent's client
    // area at (200, 150) on the screen, a child at (210, 170) is at (10, 20).
    if (child) ScreenToClient(GetParent(c.session.window), &origin);
    if (origin.x == c.step.num[0] && origin.y == c.step.num[1]) return Outcome::Done;
    c.why = std::string("the window is at (") + std::to_string(origin.x) + ", " + std::to_string(origin.y) +
            (child ? ") of its parent's client area" : ") of the screen");
    return Outcome::Failed;
}

// Makes the child the session's window, so later steps act on it and a second child step searches
// below it. Getting back to the top window takes another wait-window. A missing child fails at
// once, without waiting.
Outcome RunChild(StepCall& c) {
    HWND found = FindChild(c.session.window, c.step);
    if (!found) {
        c.why = NoChild(c.step);
        return Outcome::Failed;
    }
    c.session.window = found;
    return Outcome::Done;
}

Outcome RunExpectFocus(StepCall& c) {
    // GetFocus sees only the calling thread's focus. It works here because the timer runs the
    // steps on the thread that called Start.
    HWND focus = GetFocus();
    if (focus == c.session.window) return Outcome::Done;
    c.why = focus ? "the focus is on a \"" + ClassName(focus) + "\" window captioned " + Quoted(WindowText(focus))
                  : std::string("no window of this thread has the focus");
    return Outcome::Failed;
}

// Checks for a missing window itself: the table cannot ask for kNeedsWindow, because a destroyed
// window is the success this step waits for. Without the check, a script that never chose a window
// would pass, as IsWindow is false for null.
Outcome RunWaitGone(StepCall& c) {
    if (!c.session.window) {
        c.why = "no window: use wait-window first";
        return Outcome::Failed;
    }
    return IsWindow(c.session.window) ? Outcome::Pending : Outcome::Done;
}

Outcome RunClick(StepCall& c) {
    HWND button = FindChild(c.session.window, c.step);
    if (!button) {
        c.why = NoChild(c.step);
        return Outcome::Failed;
    }
    if (!IsWindowEnabled(button)) {
        c.why = "the button is disabled";
        return Outcome::Failed;
    }
    // Posted, not sent: the click may open a message box whose modal loop would otherwise run
    // inside this step. This way Advance records the step first, and the program's loop delivers
    // the click afterwards.
    PostMessageA(button, BM_CLICK, 0, 0);
    return Outcome::Acted;
}

// Like RunChild, but finds the child by its class name; it too becomes the session's window.
Outcome RunChildClass(StepCall& c) {
    HWND found = FindChildOfClass(c.session.window, c.step.text.c_str());
    if (!found) {
        c.why = "the window has no child of class " + Quoted(c.step.text);
        return Outcome::Failed;
    }
    c.session.window = found;
    return Outcome::Done;
}

// Press, PressRight, Hover.
Outcome RunMouse(StepCall& c) {
    // Without a text the mouse goes to the session's window itself, otherwise to the child the
    // step names.
    HWND target = c.step.hasText ? FindChild(c.session.window, c.step) : c.session.window;
    if (!target) {
        c.why = NoChild(c.step);
        return Outcome::Failed;
    }
    const MouseClick click = c.step.op == Op::Press        ? MouseClick::Left
                             : c.step.op == Op::PressRight ? MouseClick::Right
                                                           : MouseClick::None;
    if (!MouseAt(target, click, c.why)) return Outcome::Failed;
    return Outcome::Acted;
}

// A drag takes a tick for each part, as a hand would: the press at the
// first point, the way to the second in a few moves, the release there.
// A press on a caption or border starts the system's move or size loop,
// which dispatches the driver's timer like any other loop.
Outcome RunDrag(StepCall& c) {
    constexpr int kMoves = 4;
    const POINT from{static_cast<LONG>(c.step.num[0]), static_cast<LONG>(c.step.num[1])};
    const POINT to{static_cast<LONG>(c.step.num[2]), static_cast<LONG>(c.step.num[3])};
    // One call makes one part: phase 0 presses, 1 to 4 move, 5 releases. Advance sets the phase
    // back to 0 when a step begins. Pending brings the next tick back here, and as Drag lacks
    // kWaits, the timeout does not apply.
    const int phase = c.session.phase++;
    if (phase == 0) return MouseInputAt(from, MOUSEEVENTF_LEFTDOWN, c.why) ? Outcome::Pending : Outcome::Failed;
    if (phase <= kMoves) {
        // Multiplying before dividing keeps the fractions until the end: from x 10 to 20 the moves
        // go to 12, 15, 17 and 20, the last one exactly on the target.
        const POINT at{from.x + (to.x - from.x) * phase / kMoves, from.y + (to.y - from.y) * phase / kMoves};
        return MouseInputAt(at, 0, c.why) ? Outcome::Pending : Outcome::Failed;
    }
    return MouseInputAt(to, MOUSEEVENTF_LEFTUP, c.why) ? Outcome::Acted : Outcome::Failed;
}

// The key is not addressed to the session's window, so this step, like Type and Drag, runs without
// one.
Outcome RunKey(StepCall& c) {
    if (!PressKey(static_cast<WORD>(c.step.num[0]), c.step.num[1], c.why)) return Outcome::Failed;
    return Outcome::Acted;
}

Outcome RunType(StepCall& c) { return TypeText(c.step.text, c.why) ? Outcome::Acted : Outcome::Failed; }

Outcome RunClose(StepCall& c) {
    // The step succeeds once the message is posted, whether or not the program then closes the
    // window; a following wait-gone step checks that.
    PostMessageA(c.session.window, WM_CLOSE, 0, 0);
    return Outcome::Acted;
}

Outcome RunPost(StepCall& c) {
    if (!PostMessageA(c.session.window, static_cast<UINT>(c.step.num[0]), static_cast<WPARAM>(c.step.num[1]),
                      static_cast<LPARAM>(c.step.num[2]))) {
        c.why = "PostMessageA failed with error " + std::to_string(GetLastError());
        return Outcome::Failed;
    }
    return Outcome::Acted;
}

Outcome RunSend(StepCall& c) {
    // The message may run a modal loop (a message box) that needs the
    // following steps, so the script moves on before sending.
    c.session.next = c.index + 1;
    // Makes a nested Advance start the following step with its own clock and phase.
    c.session.begun = false;
    LRESULT result = SendMessageA(c.session.window, static_cast<UINT>(c.step.num[0]),
                                  static_cast<WPARAM>(c.step.num[1]), static_cast<LPARAM>(c.step.num[2]));
    // Printed when the message returns, so the lines of steps run inside its modal loop come
    // first. The result is only shown; no value of it fails the step.
    PrintLine(StepLabel(c.index, c.step) + "ok, result " + std::to_string(static_cast<long long>(result)));
    // Nested ticks may have moved next far ahead. If this is index 3 and a message box took steps
    // 4 and 5, next is now 6; setting it to 4 again would repeat them, so Advance leaves it alone.
    return Outcome::Detached;
}

// ExpectBox, AnswerBox, WaitBoxGone.
Outcome RunBox(StepCall& c) {
    HWND box = FindBox(c.step.text);
    if (c.step.op == Op::WaitBoxGone) return box ? Outcome::Pending : Outcome::Done;
    // The box may not be up yet, so its absence is a reason to wait, up to the timeout.
    if (!box) return Outcome::Pending;
    if (c.step.op == Op::ExpectBox) {
        // Once a box is found its text decides at once: one static control must match exactly, and
        // a wrong text fails without waiting for another box.
        std::vector<std::string> texts = ChildTexts(box, "Static");
        for (const std::string& text : texts) {
            if (text == c.step.text2) return Outcome::Done;
        }
        c.why = "the box says";
        for (const std::string& text : texts) {
            // Statics without text would tell the reader nothing, so they are left out of the
            // message.
            if (!text.empty()) c.why += " " + Quoted(text);
        }
        return Outcome::Failed;
    }
    const int id = static_cast<int>(c.step.num[0]);
    HWND button = GetDlgItem(box, id);
    if (!button) {
        c.why = "the box has no button with id " + std::to_string(id);
        return Outcome::Failed;
    }
    // What a click on the button sends to its dialog.
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    // Ending the step here gives the box's own loop a chance to close it before the next step
    // looks.
    return Outcome::Acted;
}

Outcome RunScreenshot(StepCall& c) {
    switch (WriteScreenshot(c.step.text.c_str())) {
    case 1:
        c.note = "written to " + c.step.text;
        return Outcome::Done;
    case 0:
        c.why = "cannot write " + Quoted(c.step.text);
        return Outcome::Failed;
    // A platform that cannot take screenshots does not fail the script; the step passes and the
    // note says it was skipped.
    default:
        c.note = "skipped (no screenshots on this platform)";
        return Outcome::Done;
    }
}

// Follows the same results as RunScreenshot: 1 is written, 0 is a failure, anything else is
// skipped and passes.
Outcome RunScreenshotWindow(StepCall& c) {
    switch (WriteWindowImage(c.session.window, c.step.text.c_str())) {
    case 1:
        c.note = "written to " + c.step.text;
        return Outcome::Done;
    case 0:
        c.why = "cannot write " + Quoted(c.step.text);
        return Outcome::Failed;
    default:
        c.note = "skipped (no screenshots on this platform)";
        return Outcome::Done;
    }
}

// ExpectPixel, ExpectColorRun, ExpectNoColorRun.
Outcome RunPixels(StepCall& c) {
    WindowPixels image;
    if (!ReadClientPixels(c.session.window, image, c.why)) return Outcome::Failed;
    if (c.step.op == Op::ExpectPixel) {
        const long long x = c.step.num[0], y = c.step.num[1];
        // Compared as long long, before any narrowing, so a huge coordinate cannot wrap into
        // range. With an empty client area each point is outside, which keeps the index below
        // valid.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            c.why = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the client area";
            return Outcome::Failed;
        }
        // Rows follow one another: in an area 100 wide, (5, 2) is pixel 205. The expected number
        // is compared as a COLORREF, with red in the lowest byte, so pure red is 0x0000FF.
        const COLORREF got = image.pixels[static_cast<size_t>(y * image.width + x)];
        if (got == static_cast<COLORREF>(c.step.num[2])) return Outcome::Done;
        c.why = "the pixel is " + Hex(got) + ", expected " + Hex(static_cast<DWORD>(c.step.num[2]));
        return Outcome::Failed;
    }
    // The numbers are left, top, right, bottom, colour and run length; FindColorRun clips the
    // rectangle to the client area.
    const int row = FindColorRun(image, static_cast<int>(c.step.num[0]), static_cast<int>(c.step.num[1]),
                                 static_cast<int>(c.step.num[2]), static_cast<int>(c.step.num[3]),
                                 static_cast<COLORREF>(c.step.num[4]), static_cast<int>(c.step.num[5]));
    if (c.step.op == Op::ExpectColorRun) {
        if (row >= 0) {
            // The note is printed in place of "ok", so it has to say so itself.
            c.note = "ok, found in row " + std::to_string(row);
            return Outcome::Done;
        }
        c.why = "no row of the rectangle has " + std::to_string(c.step.num[5]) + " pixels of " +
                Hex(static_cast<DWORD>(c.step.num[4])) + " side by side";
        return Outcome::Failed;
    }
    // For ExpectNoColorRun finding nothing is the success. A rectangle that lies wholly outside
    // the client area therefore passes here and fails ExpectColorRun.
    if (row < 0) return Outcome::Done;
    c.why = "row " + std::to_string(row) + " has " + std::to_string(c.step.num[5]) + " pixels of " +
            Hex(static_cast<DWORD>(c.step.num[4])) + " side by side";
    return Outcome::Failed;
}

Outcome RunRememberPixels(StepCall& c) {
    // Replaces whatever an earlier remember-pixels step stored; only the latest set can be
    // compared.
    if (!ReadTreePixels(c.session.window, c.session.remembered, c.why)) return Outcome::Failed;
    c.note = "ok, " + std::to_string(c.session.remembered.size()) + " windows";
    return Outcome::Done;
}

Outcome RunExpectSamePixels(StepCall& c) {
    std::vector<WindowPixels> now;
    if (!ReadTreePixels(c.session.window, now, c.why)) return Outcome::Failed;
    if (c.session.remembered.empty()) {
        c.why = "no pixels remembered: use remember-pixels first";
        return Outcome::Failed;
    }
    // The number of visible windows has to agree before the two lists can be walked side by side.
    if (now.size() != c.session.remembered.size()) {
        c.why =
            std::to_string(now.size()) + " windows now, " + std::to_string(c.session.remembered.size()) + " remembered";
        return Outcome::Failed;
    }
    for (size_t w = 0; w < now.size(); ++w) {
        const WindowPixels& a = c.session.remembered[w];
        const WindowPixels& b = now[w];
        // Entries are compared by position, so a window that was recreated or changed places fails
        // even if it looks the same. Equal sizes also guarantee that both pixel vectors are
        // equally long for the loop below.
        if (a.window != b.window || a.width != b.width || a.height != b.height) {
            c.why = "window " + std::to_string(w) + " changed its size or place in the tree";
            return Outcome::Failed;
        }
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            if (a.pixels[i] == b.pixels[i]) continue;
            // Turns the index back into a point: with a width of 100, pixel 205 is (5, 2). The
            // width is not zero here, since an empty window has no pixels to loop over.
            c.why = "a \"" + ClassName(b.window) + "\" window's pixel (" + std::to_string(i % b.width) + ", " +
                    std::to_string(i / b.width) + ") was " + Hex(a.pixels[i]) + ", now " + Hex(b.pixels[i]);
            return Outcome::Failed;
        }
    }
    return Outcome::Done;
}

// OpenMenu, ChooseMenu, ExpectMenuItem, ExpectMenuClosed.
Outcome RunMenu(StepCall& c) {
    // The table marks the menu steps only with kWaits, so opening a menu checks for a live window
    // here; the other three go on without that check.
    if (c.step.op == Op::OpenMenu && !RequireWindow(c.session, c.why)) return Outcome::Failed;
    switch (RunMenuStep(c.session.window, c.step, c.index, c.why)) {
    case MenuResult::Done:
        return Outcome::Done;
    case MenuResult::Acted:
        return Outcome::Acted;
    case MenuResult::Pending:
        return Outcome::Pending;
    case MenuResult::Failed:
        return Outcome::Failed;
    }
    return Outcome::Failed;
}

Outcome RunExpectExit(StepCall&) {
    // Runs until the program ends (the exit hook reports it) or the
    // time limit passes.
    return Outcome::Pending;
}

// Bits that can be combined. RunStep acts on kNeedsWindow before the step function is called,
// Advance on kWaits after it has returned Pending.
enum StepFlags : unsigned {
    kNeedsWindow = 0x1,  // fails without a live window from wait-window or child
    kWaits = 0x2,        // may stay pending until the session's timeout
};

// Several operations may share one function, which then tells them apart by step.op.
struct StepEntry {
    Op op;
    Outcome (*run)(StepCall& c);
    unsigned flags;
};

// The order of the rows does not matter, but an operation needs a row here to run at all; without
// one its step fails as unknown. If an operation had two rows, the first would count.
constexpr StepEntry kSteps[] = {
    {Op::Timeout, RunTimeout, 0},
    {Op::Sleep, RunSleep, 0},
    {Op::WaitWindow, RunWaitWindow, kWaits},
    {Op::ExpectWidth, RunExpectSize, kNeedsWindow},
    {Op::ExpectHeight, RunExpectSize, kNeedsWindow},
    {Op::ExpectClientWidth, RunExpectSize, kNeedsWindow},
    {Op::ExpectClientHeight, RunExpectSize, kNeedsWindow},
    {Op::ExpectCaption, RunExpectCaption, kNeedsWindow},
    {Op::ExpectVisible, RunExpectVisible, kNeedsWindow},
    {Op::ExpectStyle, RunExpectStyle, kNeedsWindow},
    {Op::ExpectExStyle, RunExpectStyle, kNeedsWindow},
    {Op::ExpectCentered, RunExpectCentered, kNeedsWindow},
    {Op::ExpectPosition, RunExpectPosition, kNeedsWindow},
    {Op::Child, RunChild, kNeedsWindow},
    {Op::ExpectFocus, RunExpectFocus, kNeedsWindow},
    {Op::WaitGone, RunWaitGone, kWaits},
    {Op::Click, RunClick, kNeedsWindow},
    {Op::ChildClass, RunChildClass, kNeedsWindow},
    {Op::Press, RunMouse, kNeedsWindow},
    {Op::PressRight, RunMouse, kNeedsWindow},
    {Op::Hover, RunMouse, kNeedsWindow},
    {Op::Drag, RunDrag, 0},
    {Op::Key, RunKey, 0},
    {Op::Type, RunType, 0},
    {Op::Close, RunClose, kNeedsWindow},
    {Op::Post, RunPost, kNeedsWindow},
    {Op::Send, RunSend, kNeedsWindow},
    {Op::ExpectBox, RunBox, kWaits},
    {Op::AnswerBox, RunBox, kWaits},
    {Op::WaitBoxGone, RunBox, kWaits},
    {Op::Screenshot, RunScreenshot, 0},
    {Op::ScreenshotWindow, RunScreenshotWindow, kNeedsWindow},
    {Op::ExpectPixel, RunPixels, kNeedsWindow},
    {Op::ExpectColorRun, RunPixels, kNeedsWindow},
    {Op::ExpectNoColorRun, RunPixels, kNeedsWindow},
    {Op::RememberPixels, RunRememberPixels, kNeedsWindow},
    {Op::ExpectSamePixels, RunExpectSamePixels, kNeedsWindow},
    {Op::OpenMenu, RunMenu, kWaits},
    {Op::ChooseMenu, RunMenu, kWaits},
    {Op::ExpectMenuItem, RunMenu, kWaits},
    {Op::ExpectMenuClosed, RunMenu, kWaits},
    {Op::ExpectExit, RunExpectExit, kWaits},
};

const StepEntry* FindStep(Op op) {
    for (const StepEntry& entry : kSteps)
        if (entry.op == op) return &entry;
    return nullptr;
}

// Checks the window before calling the step function, which is why functions marked kNeedsWindow
// use session.window without testing it.
Outcome RunStep(Session& session, size_t index, std::string& note, std::string& why) {
    const Step& step = session.steps[index];
    const StepEntry* entry = FindStep(step.op);
    if (!entry) {
        why = "unknown step";
        return Outcome::Failed;
    }
    if ((entry->flags & kNeedsWindow) && !RequireWindow(session, why)) return Outcome::Failed;
    StepCall call{session, index, step, note, why};
    return entry->run(call);
}

// Decides only whether the timeout applies. Sleep and Drag also return Pending, but they end by
// themselves and are not limited by it.
bool IsWaitingStep(Op op) {
    const StepEntry* entry = FindStep(op);
    return entry && (entry->flags & kWaits);
}

// Runs steps until one has to give the program time. It can be entered again from a modal loop
// inside a step, as with RunSend, so it reads next afresh on each round and keeps no position of
// its own.
void Advance() {
    Session& session = TheSession();
    while (!session.finished && session.next < session.steps.size()) {
        const size_t index = session.next;
        const Step& step = session.steps[index];
        // Only the first try of a step starts its clock; later ticks find begun set and go on
        // measuring from there.
        if (!session.begun) {
            session.begun = true;
            session.startedAt = GetTickCount();
            session.phase = 0;
        }
        std::string note;
        std::string why;
        const Outcome outcome = RunStep(session, index, note, why);
        switch (outcome) {
        case Outcome::Pending:
            // The limit must be exceeded, not just reached: with 5000 ms, a step that started at
            // 1000 still waits at 6000 and fails on the next later tick. The step is tried first,
            // so a success on a late tick still counts.
            if (IsWaitingStep(step.op) && GetTickCount() - session.startedAt > session.timeoutMs) {
                if (step.op == Op::ExpectExit)
                    why = "the program still runs after " + std::to_string(session.timeoutMs) + " ms";
                else why = "timed out after " + std::to_string(session.timeoutMs) + " ms";
                Fail(session, index, why);
            }
            return;
        case Outcome::Failed:
            // Fail does not return, so no case below is reached from here.
            Fail(session, index, why);
        case Outcome::Detached:
            return;
        case Outcome::Done:
        case Outcome::Acted:
            PrintLine(StepLabel(index, step) + (note.empty() ? "ok" : note));
            session.next = index + 1;
            session.begun = false;
            // The program sees the input or message only when its loop runs again, so the next
            // step waits for the next tick.
            if (outcome == Outcome::Acted) return;
            break;
        }
    }
    // Reached in the same tick when the last step was Done, on a later one when it was Acted. A
    // script without steps finishes here on the first tick. The program itself goes on running.
    if (!session.finished && session.next >= session.steps.size()) {
        PrintLine("script: finished after " + std::to_string(session.steps.size()) + " steps");
        Finish(session);
    }
}

VOID CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) { Advance(); }

// The program ends: the last step may have been waiting for exactly that;
// any other unfinished step means the session did not go as scripted.
void OnProgramEnd() {
    Session& session = TheSession();
    // Nothing to report when every step has been passed, even if no tick came afterwards to print
    // the closing line.
    if (session.finished || session.next >= session.steps.size()) return;
    const size_t index = session.next;
    const Step& step = session.steps[index];
    // It is enough that expect-exit is the next step; it need not have begun waiting. Steps after
    // it are neither run nor reported.
    if (step.op == Op::ExpectExit) {
        PrintLine(StepLabel(index, step) + "the program is ending");
        session.finished = true;
        return;
    }
    PrintLine(StepLabel(index, step) + "FAILED: the program ended before this step");
    PrintLine("script: stopped at line " + std::to_string(step.line) + ", exit status " +
              std::to_string(kExitStepFailed));
    session.finished = true;
    // Ends the process from within the exit hook, so the script's failure status replaces the one
    // the program was exiting with.
    std::_Exit(kExitStepFailed);
}

}  // namespace

// Takes over the steps and returns before any has run; the first runs when a message loop
// dispatches the timer. Call it once, on the thread whose windows are to be driven, because the
// timer's messages go to the calling thread.
void Start(std::vector<Step> steps) {
    Session& session = TheSession();
    session.steps = std::move(steps);
    session.next = 0;
    session.begun = false;
    session.finished = false;
    std::atexit(OnProgramEnd);
    // Without a window the requested id is ignored and the system chooses one; the returned id is
    // what Finish needs to stop the timer.
    session.timer = SetTimer(nullptr, 0, kTickMs, OnTick);
    // Without a timer no step would ever run, so the process ends with the failure status instead
    // of passing unnoticed.
    if (!session.timer) {
        PrintLine("script: SetTimer failed with error " + std::to_string(GetLastError()));
        std::_Exit(kExitStepFailed);
    }
}

}  // namespace orvx::script
