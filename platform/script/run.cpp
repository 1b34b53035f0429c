// Running a session script: a thread timer advances the steps. Any message
// loop of the thread dispatches the timer (the program's own loop, the
// modal loop of MessageBoxA, a modal form's loop), so a step can answer a
// message box that another step caused.
#include "script.h"

#include "winapi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

// Screenshots come from an extension of our layer; Windows has none.
#if !defined(_WIN32) && __has_include("orvx.h")
#  include "orvx.h"
#endif

// Synthetic input needs SendInput, which comes with its INPUT_* constants.
#if defined(INPUT_MOUSE) && defined(INPUT_KEYBOARD)
#  define ORVX_SCRIPT_HAVE_INPUT 1
#endif

namespace orvx_script {
namespace {

// Whether orvx.h declares OrvxWriteScreenshot. The call depends on the
// template parameter, so where there is no such declaration the
// specialisation drops out instead of failing to compile.
template <typename Path, typename = void>
struct HasScreenshot : std::false_type {};

template <typename Path>
struct HasScreenshot<Path, std::void_t<decltype(OrvxWriteScreenshot(std::declval<Path>()))>>
    : std::true_type {};

// 1 written, 0 failed, -1 no screenshots in this build.
template <typename Path>
int WriteScreenshot(Path path) {
    if constexpr (HasScreenshot<Path>::value)
        return OrvxWriteScreenshot(path) ? 1 : 0;
    else
        return -1;
}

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
    HWND window = nullptr;     // the window found by the last wait-window
    UINT_PTR timer = 0;
    bool finished = false;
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

bool SameTextIgnoringCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(hwnd, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::string ClassName(HWND hwnd) {
    char name[256];
    int length = GetClassNameA(hwnd, name, static_cast<int>(sizeof(name)));
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Top-level windows of this thread, by class (case-insensitive, as class
// names are) and optionally by exact title; only visible ones count.
struct WindowQuery {
    const char* className;
    const std::string* title;
    HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND hwnd, LPARAM param) {
    WindowQuery* query = reinterpret_cast<WindowQuery*>(param);
    if (!IsWindowVisible(hwnd))
        return TRUE;
    if (!SameTextIgnoringCase(ClassName(hwnd), query->className))
        return TRUE;
    if (query->title && WindowText(hwnd) != *query->title)
        return TRUE;
    query->found = hwnd;
    return FALSE;
}

HWND FindThreadWindow(const char* className, const std::string* title) {
    WindowQuery query{className, title, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchTopLevel, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// The message box class of Windows' dialogs.
constexpr const char* kBoxClass = "#32770";

HWND FindBox(const std::string& caption) {
    return FindThreadWindow(kBoxClass, &caption);
}

// Descendants of a window: by exact text, by control id, or every text of
// one class (to read a message box's message).
struct ChildQuery {
    const std::string* text;
    int id;
    const char* className;
    std::vector<std::string>* texts;
    HWND found;
};

BOOL CALLBACK MatchChild(HWND hwnd, LPARAM param) {
    ChildQuery* query = reinterpret_cast<ChildQuery*>(param);
    if (query->texts) {
        if (SameTextIgnoringCase(ClassName(hwnd), query->className))
            query->texts->push_back(WindowText(hwnd));
        return TRUE;
    }
    if (query->text ? WindowText(hwnd) == *query->text : GetDlgCtrlID(hwnd) == query->id) {
        query->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindChild(HWND parent, const Step& step) {
    ChildQuery query{step.byId ? nullptr : &step.text, static_cast<int>(step.num[0]), nullptr,
                     nullptr, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

std::string NoChild(const Step& step) {
    return "the window has no child " +
           (step.byId ? "with id " + std::to_string(step.num[0]) : Quoted(step.text));
}

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

std::vector<std::string> ChildTexts(HWND parent, const char* className) {
    std::vector<std::string> texts;
    ChildQuery query{nullptr, 0, className, &texts, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
    return texts;
}

#if defined(ORVX_SCRIPT_HAVE_INPUT)

// An absolute mouse position for SendInput: 0 to 65535 across the primary
// screen, rounded up so that the system's scaling back lands on `pixel`.
LONG NormalizedCoordinate(LONG pixel, int screenSize) {
    if (screenSize <= 0)
        return 0;
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
}

// Moves the mouse to the middle of `target` and clicks the left button
// there, as the user would; the system routes the input by hit-testing.
bool ClickWithMouse(HWND target, std::string& why) {
    RECT rect{};
    if (!GetWindowRect(target, &rect)) {
        why = "cannot read the button's rectangle";
        return false;
    }
    const LONG x = rect.left + (rect.right - rect.left) / 2;
    const LONG y = rect.top + (rect.bottom - rect.top) / 2;
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = NormalizedCoordinate(x, GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = NormalizedCoordinate(y, GetSystemMetrics(SM_CYSCREEN));
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    if (SendInput(3, inputs, sizeof(INPUT)) != 3) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

// Presses and releases one key; it goes to the window with the focus.
bool PressKey(WORD key, std::string& why) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    if (SendInput(2, inputs, sizeof(INPUT)) != 2) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

#endif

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

    case Op::Press: {
        if (!RequireWindow(session, why))
            return Outcome::Failed;
        HWND button = FindChild(session.window, step);
        if (!button) {
            why = NoChild(step);
            return Outcome::Failed;
        }
#if defined(ORVX_SCRIPT_HAVE_INPUT)
        if (!ClickWithMouse(button, why))
            return Outcome::Failed;
        return Outcome::Acted;
#else
        why = "no synthetic input (SendInput) on this platform yet";
        return Outcome::Failed;
#endif
    }

    case Op::Key:
#if defined(ORVX_SCRIPT_HAVE_INPUT)
        if (!PressKey(static_cast<WORD>(step.num[0]), why))
            return Outcome::Failed;
        return Outcome::Acted;
#else
        why = "no synthetic input (SendInput) on this platform yet";
        return Outcome::Failed;
#endif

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
            note = "written";
            return Outcome::Done;
        case 0:
            why = "cannot write " + Quoted(step.text);
            return Outcome::Failed;
        default:
            note = "skipped (no screenshots on this platform)";
            return Outcome::Done;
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
           op == Op::AnswerBox || op == Op::WaitBoxGone || op == Op::ExpectExit;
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

bool ScreenshotsAvailable() {
    return HasScreenshot<const char*>::value;
}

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

}  // namespace orvx_script
