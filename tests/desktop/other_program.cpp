// What the X tests do through Xlib: another X program's window, and a
// desktop's close request (kept apart: Xlib's macros would collide with
// names in the other files).
#include <X11/Xlib.h>

#include <cstring>

#include "tests/desktop/x_screen.h"

namespace xtest {

// Matches the title exactly against the root's direct children only, so a window reparented into a
// manager's frame is not found. With duplicate titles the bottommost one wins, as XQueryTree lists
// children bottom first. True means the request was sent, not that the window closed.
bool AskToClose(const char* title) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    Window root = DefaultRootWindow(d), parent, *children = nullptr, found = 0;
    unsigned int n = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(d, children[i], &name) && name) {
                if (std::strcmp(name, title) == 0) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
    }
    if (found) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = found;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        // Format 32 data is passed as longs, whatever the width of a long.
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, found, False, NoEventMask, &e);
        XSync(d, False);
    }
    XCloseDisplay(d);
    return found != 0;
}

OtherProgram::OtherProgram(int x, int y, int w, int h) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    display_ = d;
    XSetWindowAttributes a{};
    a.background_pixel = kOtherColor;
    // Presses() counts the first kind of event; the wait at the end of the constructor needs the
    // second and would block forever without it.
    a.event_mask = ButtonPressMask | ExposureMask;
    window_ = XCreateWindow(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &a);
    XStoreName(d, window_, "Other program");
    XMapRaised(d, window_);
    XEvent e;
    XWindowEvent(d, window_, ExposureMask, &e);  // it is on the screen
}

OtherProgram::~OtherProgram() {
    // Closing the connection also destroys the window, which belongs to it.
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

// Counts the presses since the previous call, because each one counted leaves the queue: two
// clicks give 2, then 0.
int OtherProgram::Presses() {
    auto* d = static_cast<Display*>(display_);
    int n = 0;
    // The round trip brings in events the server has already sent; False keeps them queued.
    XSync(d, False);
    XEvent e;
    while (XCheckWindowEvent(d, window_, ButtonPressMask, &e)) ++n;
    return n;
}

}  // namespace xtest
