// Running a session script: a thread timer advances the steps. Any message
// loop of the thread dispatches the timer (the program's own loop, the
// modal loop of MessageBoxA, a modal form's loop), so a step can answer a
// message box that another step caused.
#include "driver.h"

#include <cstdio>
#include <cstdlib>

namespace orvx::script {
namespace {

using namespace driver;

enum class Outcome {
    Done,      // the step succeeded; go on with the next one at once
    Acted,     // the step did something; let the program react first
    Pending,   // not yet: try again on the next tick
    Failed,    // the step failed: end the process
    Detached,  // the step has advanced the script itself (it may re-enter)
};

struct Session {
    std::vector<Step> steps;
    size_t next = 0;
    bool begun = false;        // steps[next] has started waiting
    DWORD startedAt = 0;       // tick count when it started
    DWORD timeoutMs = kDefaultTimeoutMs;
    HWND window = nullptr;     // the window of the last wait-window or child step
    UINT_PTR timer = 0;
    bool finished = false;
    std::vector<WindowPixels> remembered;  // the pixels of the last remember-pixels step
};

Session& TheSession() {
    static Session* session = new Session;  // outlives static destruction
    return *session;
}

void PrintLine(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string StepLabel(size_t index, const Step& step) {
    return "step " + std::to_string(index + 1) + ": " + step.source + " ... ";
}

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
    std::_Exit(kExitStepFailed);
}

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

Outcome CheckNumber(const char* what, long long expected, long long actual, std::string& why) {
    if (expected == actual)
        return Outcome::Done;
    why = std::string(what) + " is " + std::to_string(actual) + ", expected " +
          std::to_string(expected);
    return Outcome::Failed;
}

Outcome RunStep(Session& session, size_t index, std::string& note, std::string& why) {
    const Step& step = session.steps[index];
    const DWORD elapsed = GetTickCount() - session.startedAt;
    switch (step.op) {
    case Op::Timeout:
        session.timeoutMs = static_cast<DWORD>(step.num[0]);
        return Outcome::Done;

    case Op::Sleep:
        return elapsed >= static_cast<DWORD>(step.num[0]) ? Outcome::Done : Outcome::Pending;

    case Op::WaitWindow: {
        HWND found = FindThreadWindow(step.text.c_str(), step.hasText2 ? &step.text2 : nullptr);
        if (!found)
            return Outcome::Pending;
        session.window = found;
        return Outcome::Done;
    }

    case Op::ExpectWidth:
    case Op::ExpectHeight:
    case Op::ExpectClientWidth:
    case Op::ExpectClientHeight: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        RECT rect{};
        const bool client = step.op == Op::ExpectClientWidth || step.op == Op::ExpectClientHeight;
        if (!(client ? GetClientRect(session.window, &rect) : GetWindowRect(session.window, &rect))) {
            why = "cannot read the window's rectangle";
            return Outcome::Failed;
        }
        const bool width = step.op == Op::ExpectWidth || step.op == Op::ExpectClientWidth;
        const char* what = client ? (width ? "the client width" : "the client height")
                                  : (width ? "the width" : "the height");
        return CheckNumber(what, step.num[0],
                           width ? rect.right - rect.left : rect.bottom - rect.top, why);
    }

    case Op::ExpectCaption: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        std::string caption = WindowText(session.window);
        if (caption == step.text)
            return Outcome::Done;
        why = "the caption is " + Quoted(caption);
        return Outcome::Failed;
    }

    case Op::ExpectVisible:
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        if (IsWindowVisible(session.window))
            return Outcome::Done;
        why = "the window is hidden";
        return Outcome::Failed;

    case Op::ExpectStyle:
    case Op::ExpectExStyle: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        const bool extended = step.op == Op::ExpectExStyle;
        const DWORD style = static_cast<DWORD>(GetWindowLongA(session.window, extended ? GWL_EXSTYLE : GWL_STYLE));
        const DWORD mask = static_cast<DWORD>(step.num[0]);
        const DWORD wanted = static_cast<DWORD>(step.num[1]);
        if ((style & mask) == wanted)
            return Outcome::Done;
        why = std::string(extended ? "the extended style is " : "the style is ") + Hex(style) +
              ", masked " + Hex(style & mask) + ", expected " + Hex(wanted);
        return Outcome::Failed;
    }

    case Op::ExpectCentered: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        RECT work{};
        RECT rect{};
        if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(session.window, &rect)) {
            why = "cannot read the work area or the window's rectangle";
            return Outcome::Failed;
        }
        // Centred to within a pixel: how an odd difference is halved is up
        // to the program.
        const LONG left = work.left + ((work.right - work.left) - (rect.right - rect.left)) / 2;
        const LONG top = work.top + ((work.bottom - work.top) - (rect.bottom - rect.top)) / 2;
        if (rect.left - left <= 1 && left - rect.left <= 1 && rect.top - top <= 1 && top - rect.top <= 1)
            return Outcome::Done;
        why = "the window is at (" + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
              "), centred in the work area it would be at (" + std::to_string(left) + ", " +
              std::to_string(top) + ")";
        return Outcome::Failed;
    }

    case Op::ExpectPosition: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        RECT rect{};
        GetWindowRect(session.window, &rect);
        POINT origin{rect.left, rect.top};
        const bool child = (static_cast<DWORD>(GetWindowLongA(session.window, GWL_STYLE)) & WS_CHILD) != 0;
        if (child)
            ScreenToClient(GetParent(session.window), &origin);
        if (origin.x == step.num[0] && origin.y == step.num[1])
            return Outcome::Done;
        why = std::string("the window is at (") + std::to_string(origin.x) + ", " +
              std::to_string(origin.y) + (child ? ") of its parent's client area" : ") of the screen");
        return Outcome::Failed;
    }

    case Op::Child: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND found = FindChild(session.window, step);
        if (!found) {
            why = NoChild(step);
            return Outcome::Failed;
        }
        session.window = found;
        return Outcome::Done;
    }

    case Op::ExpectFocus: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND focus = GetFocus();
        if (focus == session.window)
            return Outcome::Done;
        why = focus ? "the focus is on a \"" + ClassName(focus) + "\" window captioned " +
                          Quoted(WindowText(focus))
                    : std::string("no window of this thread has the focus");
        return Outcome::Failed;
    }

    case Op::WaitGone:
        if (!session.window) {
            why = "no window: use wait-window first";
            return Outcome::Failed;
        }
        return IsWindow(session.window) ? Outcome::Pending : Outcome::Done;

    case Op::Click: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND button = FindChild(session.window, step);
        if (!button) {
            why = NoChild(step);
            return Outcome::Failed;
        }
        if (!IsWindowEnabled(button)) {
            why = "the button is disabled";
            return Outcome::Failed;
        }
        PostMessageA(button, BM_CLICK, 0, 0);
        return Outcome::Acted;
    }

    case Op::ChildClass: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND found = FindChildOfClass(session.window, step.text.c_str());
        if (!found) {
            why = "the window has no child of class " + Quoted(step.text);
            return Outcome::Failed;
        }
        session.window = found;
        return Outcome::Done;
    }

    case Op::Press:
    case Op::PressRight:
    case Op::Hover: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND target = step.hasText ? FindChild(session.window, step) : session.window;
        if (!target) {
            why = NoChild(step);
            return Outcome::Failed;
        }
        const MouseClick click = step.op == Op::Press        ? MouseClick::Left
                                 : step.op == Op::PressRight ? MouseClick::Right
                                                             : MouseClick::None;
        if (!MouseAt(target, click, why))
            return Outcome::Failed;
        return Outcome::Acted;
    }

    case Op::Key:
        if (!PressKey(static_cast<WORD>(step.num[0]), why))
            return Outcome::Failed;
        return Outcome::Acted;

    case Op::Close:
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        PostMessageA(session.window, WM_CLOSE, 0, 0);
        return Outcome::Acted;

    case Op::Post:
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        if (!PostMessageA(session.window, static_cast<UINT>(step.num[0]),
                          static_cast<WPARAM>(step.num[1]), static_cast<LPARAM>(step.num[2]))) {
            why = "PostMessageA failed with error " + std::to_string(GetLastError());
            return Outcome::Failed;
        }
        return Outcome::Acted;

    case Op::Send: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        // The message may run a modal loop (a message box) that needs the
        // following steps, so the script moves on before sending.
        session.next = index + 1;
        session.begun = false;
        LRESULT result = SendMessageA(session.window, static_cast<UINT>(step.num[0]),
                                      static_cast<WPARAM>(step.num[1]),
                                      static_cast<LPARAM>(step.num[2]));
        PrintLine(StepLabel(index, step) + "ok, result " + std::to_string(static_cast<long long>(result)));
        return Outcome::Detached;
    }

    case Op::ExpectBox:
    case Op::AnswerBox:
    case Op::WaitBoxGone: {
        HWND box = FindBox(step.text);
        if (step.op == Op::WaitBoxGone)
            return box ? Outcome::Pending : Outcome::Done;
        if (!box)
            return Outcome::Pending;
        if (step.op == Op::ExpectBox) {
            std::vector<std::string> texts = ChildTexts(box, "Static");
            for (const std::string& text : texts) {
                if (text == step.text2)
                    return Outcome::Done;
            }
            why = "the box says";
            for (const std::string& text : texts) {
                if (!text.empty())
                    why += " " + Quoted(text);
            }
            return Outcome::Failed;
        }
        const int id = static_cast<int>(step.num[0]);
        HWND button = GetDlgItem(box, id);
        if (!button) {
            why = "the box has no button with id " + std::to_string(id);
            return Outcome::Failed;
        }
        // What a click on the button sends to its dialog.
        SendMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return Outcome::Acted;
    }

    case Op::Screenshot:
        switch (WriteScreenshot(step.text.c_str())) {
        case 1:
            note = "written to " + step.text;
            return Outcome::Done;
        case 0:
            why = "cannot write " + Quoted(step.text);
            return Outcome::Failed;
        default:
            note = "skipped (no screenshots on this platform)";
            return Outcome::Done;
        }

    case Op::ScreenshotWindow:
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        switch (WriteWindowImage(session.window, step.text.c_str())) {
        case 1:
            note = "written to " + step.text;
            return Outcome::Done;
        case 0:
            why = "cannot write " + Quoted(step.text);
            return Outcome::Failed;
        default:
            note = "skipped (no screenshots on this platform)";
            return Outcome::Done;
        }

    case Op::ExpectPixel:
    case Op::ExpectColorRun:
    case Op::ExpectNoColorRun: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        WindowPixels image;
        if (!ReadClientPixels(session.window, image, why))
            return Outcome::Failed;
        if (step.op == Op::ExpectPixel) {
            const long long x = step.num[0], y = step.num[1];
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                why = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the client area";
                return Outcome::Failed;
            }
            const COLORREF got = image.pixels[static_cast<size_t>(y * image.width + x)];
            if (got == static_cast<COLORREF>(step.num[2]))
                return Outcome::Done;
            why = "the pixel is " + Hex(got) + ", expected " + Hex(static_cast<DWORD>(step.num[2]));
            return Outcome::Failed;
        }
        const int row = FindColorRun(image, static_cast<int>(step.num[0]), static_cast<int>(step.num[1]),
                                     static_cast<int>(step.num[2]), static_cast<int>(step.num[3]),
                                     static_cast<COLORREF>(step.num[4]), static_cast<int>(step.num[5]));
        if (step.op == Op::ExpectColorRun) {
            if (row >= 0) {
                note = "ok, found in row " + std::to_string(row);
                return Outcome::Done;
            }
            why = "no row of the rectangle has " + std::to_string(step.num[5]) + " pixels of " +
                  Hex(static_cast<DWORD>(step.num[4])) + " side by side";
            return Outcome::Failed;
        }
        if (row < 0)
            return Outcome::Done;
        why = "row " + std::to_string(row) + " has " + std::to_string(step.num[5]) + " pixels of " +
              Hex(static_cast<DWORD>(step.num[4])) + " side by side";
        return Outcome::Failed;
    }

    case Op::RememberPixels:
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        if (!ReadTreePixels(session.window, session.remembered, why))
            return Outcome::Failed;
        note = "ok, " + std::to_string(session.remembered.size()) + " windows";
        return Outcome::Done;

    case Op::ExpectSamePixels: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        std::vector<WindowPixels> now;
        if (!ReadTreePixels(session.window, now, why))
            return Outcome::Failed;
        if (session.remembered.empty()) {
            why = "no pixels remembered: use remember-pixels first";
            return Outcome::Failed;
        }
        if (now.size() != session.remembered.size()) {
            why = std::to_string(now.size()) + " windows now, " + std::to_string(session.remembered.size()) +
                  " remembered";
            return Outcome::Failed;
        }
        for (size_t w = 0; w < now.size(); ++w) {
            const WindowPixels& a = session.remembered[w];
            const WindowPixels& b = now[w];
            if (a.window != b.window || a.width != b.width || a.height != b.height) {
                why = "window " + std::to_string(w) + " changed its size or place in the tree";
                return Outcome::Failed;
            }
            for (size_t i = 0; i < a.pixels.size(); ++i) {
                if (a.pixels[i] == b.pixels[i])
                    continue;
                why = "a \"" + ClassName(b.window) + "\" window's pixel (" + std::to_string(i % b.width) +
                      ", " + std::to_string(i / b.width) + ") was " + Hex(a.pixels[i]) + ", now " +
                      Hex(b.pixels[i]);
                return Outcome::Failed;
            }
        }
        return Outcome::Done;
    }

    case Op::OpenMenu:
    case Op::ChooseMenu:
    case Op::ExpectMenuItem:
    case Op::ExpectMenuClosed: {
        if (step.op == Op::OpenMenu && !RequireWindow(session, why))
            return Outcome::Failed;
        switch (RunMenuStep(session.window, step, index, why)) {
        case MenuResult::Done: return Outcome::Done;
        case MenuResult::Acted: return Outcome::Acted;
        case MenuResult::Pending: return Outcome::Pending;
        case MenuResult::Failed: return Outcome::Failed;
        }
        return Outcome::Failed;
    }

    case Op::ExpectExit:
        // Runs until the program ends (the exit hook reports it) or the
        // time limit passes.
        return Outcome::Pending;
    }
    why = "unknown step";
    return Outcome::Failed;
}

bool IsWaitingStep(Op op) {
    return op == Op::WaitWindow || op == Op::WaitGone || op == Op::ExpectBox ||
           op == Op::AnswerBox || op == Op::WaitBoxGone || op == Op::ExpectExit || op == Op::OpenMenu ||
           op == Op::ChooseMenu || op == Op::ExpectMenuItem || op == Op::ExpectMenuClosed;
}

void Advance() {
    Session& session = TheSession();
    while (!session.finished && session.next < session.steps.size()) {
        const size_t index = session.next;
        const Step& step = session.steps[index];
        if (!session.begun) {
            session.begun = true;
            session.startedAt = GetTickCount();
        }
        std::string note;
        std::string why;
        const Outcome outcome = RunStep(session, index, note, why);
        switch (outcome) {
        case Outcome::Pending:
            if (IsWaitingStep(step.op) && GetTickCount() - session.startedAt > session.timeoutMs) {
                if (step.op == Op::ExpectExit)
                    why = "the program still runs after " + std::to_string(session.timeoutMs) + " ms";
                else
                    why = "timed out after " + std::to_string(session.timeoutMs) + " ms";
                Fail(session, index, why);
            }
            return;
        case Outcome::Failed:
            Fail(session, index, why);
        case Outcome::Detached:
            return;
        case Outcome::Done:
        case Outcome::Acted:
            PrintLine(StepLabel(index, step) + (note.empty() ? "ok" : note));
            session.next = index + 1;
            session.begun = false;
            if (outcome == Outcome::Acted)
                return;
            break;
        }
    }
    if (!session.finished && session.next >= session.steps.size()) {
        PrintLine("script: finished after " + std::to_string(session.steps.size()) + " steps");
        Finish(session);
    }
}

VOID CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    Advance();
}

// The program ends: the last step may have been waiting for exactly that;
// any other unfinished step means the session did not go as scripted.
void OnProgramEnd() {
    Session& session = TheSession();
    if (session.finished || session.next >= session.steps.size())
        return;
    const size_t index = session.next;
    const Step& step = session.steps[index];
    if (step.op == Op::ExpectExit) {
        PrintLine(StepLabel(index, step) + "the program is ending");
        session.finished = true;
        return;
    }
    PrintLine(StepLabel(index, step) + "FAILED: the program ended before this step");
    PrintLine("script: stopped at line " + std::to_string(step.line) + ", exit status " +
              std::to_string(kExitStepFailed));
    session.finished = true;
    std::_Exit(kExitStepFailed);
}

}  // namespace

void Start(std::vector<Step> steps) {
    Session& session = TheSession();
    session.steps = std::move(steps);
    session.next = 0;
    session.begun = false;
    session.finished = false;
    std::atexit(OnProgramEnd);
    session.timer = SetTimer(nullptr, 0, kTickMs, OnTick);
    if (!session.timer) {
        PrintLine("script: SetTimer failed with error " + std::to_string(GetLastError()));
        std::_Exit(kExitStepFailed);
    }
}

}  // namespace orvx::script
