// The effects of steps that rest on optional parts of the platform:
// synthetic input through SendInput, and screenshots through the
// OrvxWriteScreenshot extension of our layer. Where a build lacks one, the
// step says so instead of failing to build.
#include "driver.h"

#include <type_traits>
#include <utility>
#include <vector>

// Screenshots come from an extension of our layer; Windows has none.
#if !defined(_WIN32) && __has_include("orvx.h")
#include "orvx.h"
#endif

// Synthetic input needs SendInput, which comes with its INPUT_* constants.
#if defined(INPUT_MOUSE) && defined(INPUT_KEYBOARD)
#define ORVX_SCRIPT_HAVE_INPUT 1
#endif

namespace orvx::script {
namespace {

// Whether orvx.h declares OrvxWriteWindowImage, as for the screenshot.
template <typename Path, typename = void>
struct HasWindowImage : std::false_type {};

template <typename Path>
struct HasWindowImage<Path, std::void_t<decltype(OrvxWriteWindowImage(HWND{}, std::declval<Path>()))>>
    : std::true_type {};

template <typename Path>
int WriteWindowImageIfDeclared(HWND window, Path path) {
    if constexpr (HasWindowImage<Path>::value) return OrvxWriteWindowImage(window, path) ? 1 : 0;
    else return -1;
}

// Whether orvx.h declares OrvxWriteScreenshot. The call depends on the
// template parameter, so where there is no such declaration the
// specialisation drops out instead of failing to compile.
template <typename Path, typename = void>
struct HasScreenshot : std::false_type {};

template <typename Path>
struct HasScreenshot<Path, std::void_t<decltype(OrvxWriteScreenshot(std::declval<Path>()))>> : std::true_type {};

// 1 written, 0 failed, -1 no screenshots in this build.
template <typename Path>
int WriteScreenshotIfDeclared(Path path) {
    if constexpr (HasScreenshot<Path>::value) return OrvxWriteScreenshot(path) ? 1 : 0;
    else return -1;
}

}  // namespace

bool ScreenshotsAvailable() { return HasScreenshot<const char*>::value; }

namespace driver {

int WriteScreenshot(const char* path) { return WriteScreenshotIfDeclared(path); }

int WriteWindowImage(HWND window, const char* path) { return WriteWindowImageIfDeclared(window, path); }

bool DisplayIsLive() {
#if !defined(_WIN32) && __has_include("orvx.h")
    return OrvxDisplayIsLive() != FALSE;
#else
    return true;
#endif
}

#if defined(ORVX_SCRIPT_HAVE_INPUT)

// An absolute mouse position for SendInput: 0 to 65535 across the primary
// screen, rounded up so that the system's scaling back lands on `pixel`.
static LONG NormalizedCoordinate(LONG pixel, int screenSize) {
    if (screenSize <= 0) return 0;
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
}

// Moves the mouse to the middle of `target` and, if asked, clicks a button
// there, as the user would; the system routes the input by hit-testing.
bool MouseAt(HWND target, MouseClick click, std::string& why) {
    RECT rect{};
    if (!GetWindowRect(target, &rect)) {
        why = "cannot read the window's rectangle";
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
    const bool right = click == MouseClick::Right;
    inputs[1].mi.dwFlags = (right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = (right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) | MOUSEEVENTF_ABSOLUTE;
    const UINT count = click == MouseClick::None ? 1 : 3;
    if (SendInput(count, inputs, sizeof(INPUT)) != count) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

// One mouse event at a point of the screen: a move, with a button change
// if `buttons` names one.
bool MouseInputAt(POINT screen, DWORD buttons, std::string& why) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = NormalizedCoordinate(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = NormalizedCoordinate(screen.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = buttons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (SendInput(1, &input, sizeof(INPUT)) != 1) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

namespace {

// One key going down or up, with the scan code the keyboard would send
// and the extended flag of the keys the extended keyboard added.
INPUT KeyEvent(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0u) | (extended ? KEYEVENTF_EXTENDEDKEY : 0u);
    return input;
}

bool Send(std::vector<INPUT>& inputs, std::string& why) {
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

// The UTF-16 units of UTF-8 text; a byte that starts no valid sequence
// stands for itself (Latin-1).
std::vector<WORD> Utf16(const std::string& text) {
    std::vector<WORD> units;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t more = byte >= 0xF0 && byte < 0xF8 ? 3 : byte >= 0xE0 && byte < 0xF0 ? 2 : byte >= 0xC0 ? 1 : 0;
        unsigned long code = byte & (more == 3 ? 0x07u : more == 2 ? 0x0Fu : 0x1Fu);
        bool valid = more > 0 && i + more < text.size();
        for (size_t k = 1; valid && k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!valid) code = byte;
        i += valid ? more + 1 : 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<WORD>(0xD800 + (code >> 10)));
            units.push_back(static_cast<WORD>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<WORD>(code));
        }
    }
    return units;
}

}  // namespace

// Presses the modifiers, then the key, and releases them in the reverse
// order, as a person types a chord; it goes to the window with the focus.
bool PressKey(WORD key, long long modifiers, std::string& why) {
    std::vector<WORD> held;
    if (modifiers & kShift) held.push_back(VK_SHIFT);
    if (modifiers & kCtrl) held.push_back(VK_CONTROL);
    if (modifiers & kAlt) held.push_back(VK_MENU);
    std::vector<INPUT> inputs;
    for (WORD m : held) inputs.push_back(KeyEvent(m, false));
    inputs.push_back(KeyEvent(key, false));
    inputs.push_back(KeyEvent(key, true));
    for (size_t i = held.size(); i-- > 0;) inputs.push_back(KeyEvent(held[i], true));
    return Send(inputs, why);
}

// Each character as a key of its own (KEYEVENTF_UNICODE): TranslateMessage
// makes it the WM_CHAR of the window with the focus.
bool TypeText(const std::string& text, std::string& why) {
    std::vector<INPUT> inputs;
    for (WORD unit : Utf16(text)) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0u);
            inputs.push_back(input);
        }
    }
    return Send(inputs, why);
}

#else

bool MouseAt(HWND, MouseClick, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

bool MouseInputAt(POINT, DWORD, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

bool PressKey(WORD, long long, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

bool TypeText(const std::string&, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

#endif

}  // namespace driver
}  // namespace orvx::script
