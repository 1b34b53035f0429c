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
Display* StartSdlDisplay(bool wholeScreen, std::string* why);

}  // namespace orvx::display
