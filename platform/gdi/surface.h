// The meeting point of the GDI and the window manager: what a window or the
// screen looks like to a device context. The user layer owns the surfaces
// (each top-level window paints into one of its own, children into their
// top-level window's); the GDI only draws into them.
#pragma once

#include <cstdint>
#include <vector>

#include "winapi/types.h"

namespace orvx::gdi {

// 32 bits per pixel, 0x00RRGGBB, top row first.
struct WindowDrawable {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;        // bytes per row
    POINT origin{0, 0};    // the window's (client or frame) origin in the surface
    std::vector<RECT> clip;  // visible parts in surface coordinates, not overlapping
};

}  // namespace orvx::gdi

// Implemented by the user layer: fills `out` for window `hwnd` (its client
// area when `client`, else the whole window including its frame), or for
// the screen when `hwnd` is NULL. False for a window that is not valid.
// The GDI carries a fallback for builds without a window manager, which
// knows only the screen.
bool orvalis_window_drawable(HWND hwnd, bool client, orvx::gdi::WindowDrawable* out);
