// Another X program's window for the X tests, through Xlib (kept apart:
// Xlib's macros would collide with names in the other files).
#include <X11/Xlib.h>

#include "x_screen.h"

namespace xtest {

OtherProgram::OtherProgram(int x, int y, int w, int h) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    display_ = d;
    XSetWindowAttributes a{};
    a.background_pixel = kOtherColor;
    a.event_mask = ButtonPressMask | ExposureMask;
    window_ = XCreateWindow(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &a);
    XStoreName(d, window_, "Other program");
    XMapRaised(d, window_);
    XEvent e;
    XWindowEvent(d, window_, ExposureMask, &e);  // it is on the screen
}

OtherProgram::~OtherProgram() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

int OtherProgram::Presses() {
    auto* d = static_cast<Display*>(display_);
    int n = 0;
    XSync(d, False);
    XEvent e;
    while (XCheckWindowEvent(d, window_, ButtonPressMask, &e)) ++n;
    return n;
}

}  // namespace xtest
