// The effects of steps that rest on optional parts of the platform:
// synthetic input through SendInput, and screenshots through the
// OrvxWriteScreenshot extension of our layer. Where a build lacks one, the
// step says so instead of failing to build.
#include "driver.h"

#include <type_traits>
#include <utility>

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

#else

bool MouseAt(HWND, MouseClick, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

bool MouseInputAt(POINT, DWORD, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

bool PressKey(WORD, std::string& why) {
    why = "no synthetic input (SendInput) on this platform yet";
    return false;
}

#endif

}  // namespace driver
}  // namespace orvx::script
