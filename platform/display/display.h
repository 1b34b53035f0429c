// The seam between the window manager and whatever shows the screen. The
// composition (user/paint/surfaces.cpp) composes the virtual screen into a frame
// and hands it, with the rectangles that changed since the frame before, to
// the display this process runs on; a display that shows each top-level
// window as a window of its own is handed the windows instead. Input from
// a live display comes back through the same seam: the window manager pulls
// it (user/paint/display_link.cpp) and turns it into mouse and keyboard input.
// Nothing else knows which display runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "winapi/types.h"

namespace orvx::display {

// A finished frame of the whole screen: 32 bits per pixel, 0x00RRGGBB, top
// row first. Valid only during the call it is handed to.
struct Frame {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
};

// One visible top-level window as the display shows it. Pixels as in Frame,
// the window's whole rectangle; valid only during the call.
struct WindowImage {
    std::uintptr_t id = 0;  // the window's handle value, the same for its life
    RECT rect{};            // where it is on the screen
    bool minimized = false;
    bool active = false;        // the window manager's active window
    bool popup = false;         // a menu, tooltip or other transient popup
    bool topmost = false;       // WS_EX_TOPMOST
    std::uintptr_t owner = 0;   // the id of the window that owns it (kept below it), or 0
    unsigned char alpha = 255;  // constant opacity of a layered window
    bool changed = false;       // its pixels may differ from those handed before
    std::string title;          // the window text
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The mouse cursor: an image with its hot spot, or one of the system
// cursors (IDC_* number in `system`, 0 for the program's own).
struct Cursor {
    std::uintptr_t id = 0;  // the cursor handle; 0 = no cursor shown
    WORD system = 0;
    int width = 0;
    int height = 0;
    POINT hotSpot{};
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, top row first
};

// Something that happened on a live display, in the virtual screen's
// coordinates.
struct Event {
    enum class Kind {
        MouseMove,      // pt
        ButtonDown,     // pt, button
        ButtonUp,       // pt, button
        Wheel,          // pt, delta (positive away from the user)
        HWheel,         // pt, delta (positive to the right)
        KeyDown,        // vk, scan, extended (repeat: a key held down)
        KeyUp,          // vk, scan, extended
        KeyTaken,       // the desktop took the keyboard for a key of its own (a window manager's Alt+F4)
        Activate,       // window: the desktop gave it the focus
        DeactivateApp,  // the desktop gave the focus to another program
        Close,          // window: the desktop asked it to close
        Minimize,       // window: the desktop iconified it
        Restore,        // window: the desktop brought it back
        Move,           // window, pt: the desktop moved it (top left corner)
        Lost,           // the desktop went away: nothing shows any more, and no event follows
    };
    Kind kind = Kind::MouseMove;
    std::uintptr_t window = 0;
    POINT pt{};
    int button = 0;  // 1 left, 2 right, 3 middle, 4 first X button, 5 second
    int delta = 0;   // wheel steps times WHEEL_DELTA (120)
    BYTE vk = 0;
    WORD scan = 0;
    bool extended = false;
};

class Display {
  public:
    virtual ~Display() = default;

    // True when the display shows the program to a person: frames are then
    // presented whenever the program goes idle, not only when someone reads
    // the screen.
    virtual bool Live() const { return false; }
    // True when it shows top-level windows one by one (PresentWindows)
    // rather than the composed screen (Present).
    virtual bool ShowsWindows() const { return false; }

    // Shows `frame`. Outside the rectangles of `changed` (screen coordinates,
    // not overlapping) it equals the frame presented before; the first frame
    // comes with the whole screen as changed.
    virtual void Present(const Frame& frame, const std::vector<RECT>& changed) = 0;
    // Shows exactly these windows, topmost first; windows handed before
    // and missing now are gone (hidden or destroyed).
    virtual void PresentWindows(const std::vector<WindowImage>& topFirst) { (void)topFirst; }
    // Shows this cursor from now on.
    virtual void SetCursor(const Cursor& cursor) { (void)cursor; }

    // The next event from the display, if one is waiting. Called by the
    // thread that runs the windows.
    virtual bool NextEvent(Event* out) {
        (void)out;
        return false;
    }
    // `wake` is called (from any thread) whenever events become waiting.
    virtual void SetWaker(void (*wake)()) { (void)wake; }
    // Returns once everything presented so far is on the real screen.
    virtual void Flush() {}

    // The desktop's clipboard text (UTF-8), for a live display on a desktop
    // that has one: false when the clipboard holds no text or the display
    // keeps none.
    virtual bool ClipboardText(std::string* text) {
        (void)text;
        return false;
    }
    // Puts the text (UTF-8) on the desktop's clipboard; false when the
    // display keeps none.
    virtual bool SetClipboardText(const std::string& text) {
        (void)text;
        return false;
    }

    // The real screen's size and the part of it free of panels, for a live
    // display; false when the virtual screen keeps its own.
    virtual bool RealScreen(int* width, int* height, RECT* workArea) {
        (void)width;
        (void)height;
        (void)workArea;
        return false;
    }
};

// The display this process runs on, made on first use and never destroyed:
// the variable ORVX_DISPLAY chooses it.
//   headless   the virtual screen in memory only (display/headless.h)
//   windows    each top-level window as a desktop window (the default when
//              DISPLAY or WAYLAND_DISPLAY is set and no ORVX_SCRIPT session
//              runs)
//   desktop    the whole virtual screen in one desktop window
// A live display that cannot start falls back to headless, saying why on
// standard error.
Display& CurrentDisplay();
// Makes `display` the process's display in place of the one ORVX_DISPLAY
// chooses; only before the first use of CurrentDisplay (false after). For
// programs and tests that stand in for a desktop.
bool InstallDisplay(Display* display);

// The rectangles where `now` differs from `before` (frames of one size): one
// per run of changed rows, as wide as the changes in those rows.
std::vector<RECT> ChangedRects(const Frame& before, const Frame& now);

}  // namespace orvx::display
