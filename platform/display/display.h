// The seam between the window manager and whatever shows the screen. The
// composition (user/surfaces.cpp) composes the virtual screen into a frame
// and hands it, with the rectangles that changed since the frame before, to
// the display this process runs on. Nothing else knows which display that is.
#pragma once

#include <cstdint>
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

class Display {
  public:
    virtual ~Display() = default;
    // Shows `frame`. Outside the rectangles of `changed` (screen coordinates,
    // not overlapping) it equals the frame presented before; the first frame
    // comes with the whole screen as changed.
    virtual void Present(const Frame& frame, const std::vector<RECT>& changed) = 0;
};

// The display this process runs on, made on first use and never destroyed.
Display& CurrentDisplay();

// The rectangles where `now` differs from `before` (frames of one size): one
// per run of changed rows, as wide as the changes in those rows.
std::vector<RECT> ChangedRects(const Frame& before, const Frame& now);

}  // namespace orvx::display
