// The scripted-session driver: a short text script of steps (wait for a
// window, check its size and caption, click, close, answer a message box,
// write a screenshot) run from a thread timer inside the program's own
// message loops. The script format is described in README.md beside this
// file. The driver is written on the Windows API only, so the same script
// drives a program on Windows and on our layer.
#pragma once

#include <string>
#include <vector>

namespace orvx::script {

// Exit statuses of a scripted run that the driver itself decides.
constexpr int kExitBadScript = 2;   // unreadable file or a line that does not parse
constexpr int kExitStepFailed = 3;  // a step failed or timed out

// Time limit of the waiting steps until a `timeout` step changes it.
constexpr unsigned kDefaultTimeoutMs = 10000;
// How often the driver's thread timer advances the script.
constexpr unsigned kTickMs = 20;

enum class Op {
    Timeout,             // timeout <ms>
    Sleep,               // sleep <ms>
    WaitWindow,          // wait-window <class> [<title>]
    ExpectWidth,         // expect-width <n>
    ExpectHeight,        // expect-height <n>
    ExpectClientWidth,   // expect-client-width <n>
    ExpectClientHeight,  // expect-client-height <n>
    ExpectCaption,       // expect-caption <text>
    ExpectVisible,       // expect-visible
    ExpectStyle,         // expect-style <mask> <value>
    ExpectExStyle,       // expect-exstyle <mask> <value>
    ExpectCentered,      // expect-centered
    ExpectPosition,      // expect-position <x> <y>
    Child,               // child <text or id>
    ExpectFocus,         // expect-focus
    WaitGone,            // wait-gone
    Click,               // click <button text or id>
    ChildClass,          // child-class <class>
    Press,               // press [<text or id>]   (mouse input)
    PressRight,          // press-right [<text or id>]   (mouse input, right button)
    Hover,               // hover [<text or id>]   (mouse input)
    Drag,                // drag <x1> <y1> <x2> <y2>     (mouse input, screen coordinates)
    Key,                 // key <virtual key or chord>   (keyboard input)
    Type,                // type <text>                  (keyboard input, characters)
    Close,               // close
    Send,                // send <msg> [<wparam> [<lparam>]]
    Post,                // post <msg> [<wparam> [<lparam>]]
    ExpectBox,           // expect-box <caption> <text>
    AnswerBox,           // answer-box <caption> <IDOK|IDCANCEL|IDYES|IDNO|...>
    WaitBoxGone,         // wait-box-gone <caption>
    Screenshot,          // screenshot <path>
    ScreenshotWindow,    // screenshot-window <path>
    ExpectPixel,         // expect-pixel <x> <y> <colour>
    ExpectColorRun,      // expect-color-run <left> <top> <right> <bottom> <colour> <length>
    ExpectNoColorRun,    // expect-no-color-run <left> <top> <right> <bottom> <colour> <length>
    RememberPixels,      // remember-pixels
    ExpectSamePixels,    // expect-same-pixels
    OpenMenu,            // open-menu <bar caption> [<submenu caption> ...]   (mouse input)
    ChooseMenu,          // choose-menu <caption>   (mouse input)
    ExpectMenuItem,      // expect-menu-item <caption> [checked|unchecked|radio|grayed|enabled]
    ExpectMenuClosed,    // expect-menu-closed
    ExpectExit,          // expect-exit <code>
};

// One parsed line of a script. Which fields a step uses depends on `op`:
// texts go to `text`/`text2`, numbers (sizes, times, message numbers and
// parameters, button ids) to `num`.
struct Step {
    Op op = Op::Sleep;
    int line = 0;        // line number in the script file, from 1
    std::string source;  // the line as written, without its comment
    std::string text;
    std::string text2;
    bool hasText = false;
    bool hasText2 = false;
    long long num[6] = {0, 0, 0, 0, 0, 0};
    bool byId = false;  // child, click, press, hover: `num[0]` is a control id, not a text
    // key: `num[0]` is the virtual key, `num[1]` the modifiers held around it.
    std::vector<std::string> captions;  // open-menu: the captions from the bar inwards
};

// The modifiers of a `key` chord (`num[1]`), pressed in this order and
// released in the reverse one.
constexpr long long kShift = 1;
constexpr long long kCtrl = 2;
constexpr long long kAlt = 4;

// Reads a key as a `key` step names it: a value (VK_RETURN, 0x41), or a
// chord of modifiers and a key joined by '+' (alt+F4, shift+tab, ctrl+c;
// names compared without case): alt, ctrl (control), shift, then a
// letter, a digit, F1 to F24, a key name (tab, enter, escape, space,
// backspace, delete, insert, home, end, pageup, pagedown, left, up, right,
// down) or a value. False when `word` is none of these.
bool ParseKey(const std::string& word, long long& vk, long long& modifiers);

// Parses a whole script. On success fills `steps` and returns true; on
// failure returns false with `error` naming the line and the problem.
bool ParseScript(const std::string& text, std::vector<Step>& steps, std::string& error);

// Splits one line into words: blanks separate words, double quotes group
// blanks into a word (\" and \\ escape inside quotes), '#' outside quotes
// starts a comment. Returns false with `error` on an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// Replaces ${NAME} in a word with the environment variable's value, and
// ${NAME:-default} with the value or, when it is unset or empty, the
// default. A '$' not followed by '{' stays as it is. Returns false with
// `error` on an unterminated ${ or an empty name.
bool ExpandEnvironment(const std::string& word, std::string& expanded, std::string& error);

// Reads a number: decimal, 0x hexadecimal, or one of the known names
// (messages such as WM_CLOSE, SC_CLOSE, button ids such as IDYES), each
// optionally followed by +N or -N (WM_APP+2); several joined by '|' are
// or-ed together (WS_CAPTION|WS_SYSMENU). Returns false when `word` is
// none of these.
bool ParseValue(const std::string& word, long long& value);

// Whether `screenshot` steps write files in this build: on our layer once
// it has the OrvxWriteScreenshot extension; never on Windows.
bool ScreenshotsAvailable();

// Starts running `steps` on the calling thread: registers the thread timer
// that advances the script. Called once, from the driver's start-up hook.
void Start(std::vector<Step> steps);

}  // namespace orvx::script
