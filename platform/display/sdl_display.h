// The live display on SDL2 (X11, or XWayland on a Wayland desktop): each
// top-level window of the program as a borderless desktop window, or the
// whole virtual screen in one desktop window. SDL runs on a thread of its
// own that sleeps until the desktop or the program has something for it.
#pragma once

#include <string>

#include "display/display.h"

namespace orvx::display {

// Starts the display; null, with the reason in `why`, when no desktop can
// be reached. `wholeScreen` picks the one-window mode.
//
// Events: in windows mode Activate and DeactivateApp come only when a
// window manager runs (without one nothing but the program moves the
// focus); Move only for a position the program did not ask for. In the
// one-window mode the screen's window is not one of the program's: closing
// it gives Close with window 0, and its focus gives no events (the virtual
// screen keeps its own active window, as a second computer would).
Display* StartSdlDisplay(bool wholeScreen, std::string* why);

}  // namespace orvx::display
