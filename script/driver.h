// Internals of the session driver shared by its files: finding windows
// and reading their texts (lookup.cpp), and the effects that need optional
// parts of the platform, synthetic input and screenshots (effects.cpp).
#pragma once

#include "script.h"

#include "winapi.h"

#include <string>
#include <vector>

namespace orvx::script::driver {

// ---------------------------------------------------------------- lookup

bool SameTextIgnoringCase(const std::string& a, const char* b);
std::string WindowText(HWND hwnd);
std::string ClassName(HWND hwnd);
std::string Quoted(const std::string& text);
std::string Hex(DWORD value);

// A visible top-level window of this thread with that class (compared
// without case, as class names are) and, if `title` is given, that title.
HWND FindThreadWindow(const char* className, const std::string* title);

// A visible message box ("#32770" window) of this thread with that caption.
HWND FindBox(const std::string& caption);

// The first descendant of `parent` of that class (compared without case).
HWND FindChildOfClass(HWND parent, const char* className);

// The descendant of `parent` that a child, click or press step names: by
// exact text, or by control id when the step's word was a number.
HWND FindChild(HWND parent, const Step& step);
std::string NoChild(const Step& step);

// The texts of the descendants of `parent` of one class.
std::vector<std::string> ChildTexts(HWND parent, const char* className);

// ---------------------------------------------------------------- effects

// Moves the mouse to the middle of `target`'s window rectangle and, unless
// `click` is None, clicks that button there. False with `why` when
// SendInput fails or this build has none.
enum class MouseClick { None, Left, Right };
bool MouseAt(HWND target, MouseClick click, std::string& why);

// Moves the mouse to a point of the screen with SendInput and, with
// MOUSEEVENTF_LEFTDOWN or MOUSEEVENTF_LEFTUP in `buttons`, presses or
// releases the left button there. False with `why` as above.
bool MouseInputAt(POINT screen, DWORD buttons, std::string& why);

// Presses and releases one key, with the modifiers of `modifiers` (kShift,
// kCtrl, kAlt) held around it. False with `why` as above.
bool PressKey(WORD key, long long modifiers, std::string& why);

// Types the characters of UTF-8 `text`, each as the WM_CHAR of the window
// with the focus. False with `why` as above.
bool TypeText(const std::string& text, std::string& why);

// Whether the program's windows show on a desktop: always on Windows; on
// our layer false on the headless virtual screen.
bool DisplayIsLive();

// Writes the screen to `path`: 1 written, 0 failed, -1 no screenshots in
// this build.
int WriteScreenshot(const char* path);
// The same for one window, its frame included.
int WriteWindowImage(HWND window, const char* path);

// ---------------------------------------------------------------- pixels

// The client-area pixels of one window, row by row, as COLORREFs.
struct WindowPixels {
    HWND window = nullptr;
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// Reads the client area of `window` through its window DC. False with
// `why` when the platform gives no pixels back.
bool ReadClientPixels(HWND window, WindowPixels& out, std::string& why);

// The window and all its descendants, each read as above.
bool ReadTreePixels(HWND window, std::vector<WindowPixels>& out, std::string& why);

// The first row of [left, right) x [top, bottom) that has `length` pixels
// of `color` side by side; -1 when none does. Coordinates outside the
// client area are left out.
int FindColorRun(const WindowPixels& image, int left, int top, int right, int bottom, COLORREF color, int length);

// ---------------------------------------------------------------- menus

// The menu steps (menus.cpp): open-menu clicks through the window's bar
// and submenus by caption, choose-menu clicks an item of an open
// drop-down, expect-menu-item checks an item shown in one, and
// expect-menu-closed waits until none is open. `index` is the step's place
// in the script, for a step that acts over several ticks.
enum class MenuResult { Done, Acted, Pending, Failed };
MenuResult RunMenuStep(HWND window, const Step& step, size_t index, std::string& why);

}  // namespace orvx::script::driver
