// The desktop windows of the SDL display's windows mode: one borderless
// desktop window for each visible top-level window of the program, kept at
// its place, size, stacking and state, showing its pixels. Used only on the
// SDL thread.
#pragma once

#include "display/sdl_library.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/sdl_x11.h"

namespace orvx::display {

// A window as the program last handed it, without its pixels.
struct WantedWindow {
    std::uintptr_t id = 0;
    RECT rect{};
    bool minimized = false;
    bool active = false;
    bool popup = false;
    bool topmost = false;
    unsigned char alpha = 255;
    std::string title;
    std::uintptr_t owner = 0;  // kept above this one by the desktop
};

// Pixels handed over for one window: 0x00RRGGBB, `width` pixels a row, no
// padding. Empty when they did not change.
struct WindowPixels {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

class SdlWindows {
  public:
    SdlWindows() = default;
    SdlWindows(const SdlWindows&) = delete;
    SdlWindows& operator=(const SdlWindows&) = delete;
    ~SdlWindows();

    // Makes the desktop show exactly `topFirst`; fresh[i] holds new pixels of
    // topFirst[i] (taken: the buffers handed back are free for reuse).
    void Show(const std::vector<WantedWindow>& topFirst, std::vector<WindowPixels>& fresh);

    // What the desktop did to one of our windows, as an event for the
    // program; false when it is nothing the program needs to hear (among
    // them the echoes of what Show asked for).
    bool Translate(const SDL_WindowEvent& e, Event* out);
    // After a batch of events: DeactivateApp when the keyboard focus left
    // all our windows for another program's.
    bool FocusLeft(Event* out);

    // The X connection of the windows, once one exists.
    void* XDisplay() const { return xdisplay_; }

  private:
    struct Shown {
        std::uintptr_t id = 0;
        SDL_Window* window = nullptr;
        Uint32 sdlId = 0;
        X11Window x;
        RECT rect{};
        bool minimized = false;  // as last asked for or learned from the desktop
        bool popup = false;
        bool topmost = false;
        bool mapped = false;
        std::uintptr_t owner = 0;  // the window it is transient for
        unsigned char alpha = 255;
        std::string title;
        std::vector<std::uint32_t> pixels;  // what it shows, rect-sized
        std::deque<POINT> moves;            // positions asked for and not yet reported back
    };

    Shown* Find(Uint32 sdlId);
    Shown* FindId(std::uintptr_t id);
    bool Create(Shown& s, const WantedWindow& w);
    void Place(Shown& s, const WantedWindow& w);
    void Paint(Shown& s, WindowPixels* fresh, bool whole);
    void Destroy(Shown& s);

    std::vector<Shown> shown_;
    std::vector<unsigned long> stacked_;  // the X windows in the order last stacked, topmost first
    std::uintptr_t programActive_ = 0;    // the active window the program handed last
    std::uintptr_t desktopActive_ = 0;    // where the desktop's focus is, as far as it told us
    void* xdisplay_ = nullptr;
    bool windowManager_ = false;  // known once the first window exists; asked again on focus changes until one runs
};

}  // namespace orvx::display
