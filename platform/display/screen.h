// The virtual screen: its size, colour depth, resolution and the work area
// left free by the taskbar strip, the same whichever display shows it. The
// window manager and the GDI ask it for the screen metrics; what the screen
// shows goes to the display (display.h).
#pragma once

#include "winapi/types.h"

namespace orvx::display {

struct ScreenInfo {
    int width;
    int height;
    int bitsPerPixel;
    int dpi;
    RECT workArea;
};

// The screen as configured when first asked. 1024 x 768 at 32 bits and 96 dpi
// with a 30-pixel taskbar strip at the bottom; on a live display the real
// screen's size and the part of it free of panels; unless the environment
// says otherwise:
//   ORVX_SCREEN=WxH            screen size in pixels (each 64..16384)
//   ORVX_WORKAREA=l,t,r,b      work area; must lie inside the screen and be
//                              non-empty, else the default strip is used
const ScreenInfo& Screen();

// Changes the work area at run time (SPI_SETWORKAREA). Returns false for a
// rectangle that is empty or leaves the screen.
bool SetWorkArea(const RECT& area);

}  // namespace orvx::display
