// The few Xlib calls SDL has no function for: waiting for the X server,
// stacking windows without activating them, asking whether a window manager
// runs, keeping a window free of a manager's frame. SDL loads libX11 at run time; so does this, from the same library,
// so the build needs only Xlib's headers.
#pragma once

#include "display/sdl_library.h"

#include <vector>

namespace orvx::display {

// An SDL window's X display and window; false when it is not on X11.
struct X11Window {
    void* display = nullptr;   // Display*
    unsigned long window = 0;  // Window
};
bool X11WindowOf(SDL_Window* window, X11Window* out);

// XSync: returns once the X server has handled every request sent so far.
void X11Sync(void* display);

// Stacks the windows in this order, topmost first, without raising them
// above other programs' windows or giving any of them the focus.
void X11Restack(void* display, std::vector<unsigned long> topFirst);

// Asks every window manager, also one that starts after the window was
// mapped, to draw no frame of its own around the window (the Motif hints'
// "no decorations"). SDL's borderless windows set that hint only when a
// window manager has already made its atom, so a manager that comes later
// framed them.
void X11SetNoDecorations(const X11Window& window);

// Where the window's top left corner is on the screen now, asked of the X
// server; false when it cannot say (the window is gone).
bool X11RootPosition(const X11Window& window, int* x, int* y);

// True when the window manager has iconified the window (its WM_STATE
// says IconicState). A window it only unmaps for a moment, to reparent it
// into a frame of its own, is not iconic.
bool X11IsIconic(const X11Window& window);

// From now on X errors are ignored instead of ending the process. They come
// late, for requests on windows that went in the meantime (SDL's wake-up
// messages among them), and mean nothing worse.
void X11IgnoreErrors();

// Calls `lost` on the thread whose X call found the connection to the X
// server gone (the server ended or the network went), instead of Xlib's
// own handler, which ends the process with exit(1). `lost` must not return:
// Xlib ends the process when it does.
void X11OnConnectionLost(void (*lost)());

// The major opcode of the X Input extension, which SDL uses for the
// pointer; -1 when the server has none.
int X11InputOpcode(void* display);

// True when a window manager runs on the screen (one that says so, as
// every current one does).
bool X11HasWindowManager(void* display);

}  // namespace orvx::display
