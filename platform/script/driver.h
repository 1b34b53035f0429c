// Internals of the session driver shared by its files: finding windows
// and reading their texts (lookup.cpp), and the effects that need optional
// parts of the platform, synthetic input and screenshots (effects.cpp).
#pragma once

#include "script.h"

#include "winapi.h"

#include <string>
#include <vector>

namespace orvx_script::driver {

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

// The descendant of `parent` that a child, click or press step names: by
// exact text, or by control id when the step's word was a number.
HWND FindChild(HWND parent, const Step& step);
std::string NoChild(const Step& step);

// The texts of the descendants of `parent` of one class.
std::vector<std::string> ChildTexts(HWND parent, const char* className);

// ---------------------------------------------------------------- effects

// Moves the mouse to the middle of `target`'s window rectangle and, if
// `click`, clicks the left button there. False with `why` when SendInput
// fails or this build has none.
bool MouseAt(HWND target, bool click, std::string& why);

// Presses and releases one key. False with `why` as above.
bool PressKey(WORD key, std::string& why);

// Writes the screen to `path`: 1 written, 0 failed, -1 no screenshots in
// this build.
int WriteScreenshot(const char* path);

}  // namespace orvx_script::driver
