// Screenshot extensions (orvx.h): the composed screen, or one window's part
// of its top-level surface, written as a PNG file.
#include "orvx.h"

#include <algorithm>

#include "gdi/png.h"
#include "gdi/surface.h"
#include "user/paint/paint.h"

namespace {

// Writes the drawable's whole surface, or only the window's part of it.
bool WriteDrawable(HWND hwnd, const char* path) {
    orvx::gdi::WindowDrawable d;
    if (!path || !orvx::user::DescribeWindowSurface(hwnd, false, &d) || !d.pixels) return false;
    if (!hwnd) return orvx::gdi::WritePng(path, d.pixels, d.width, d.height, d.stride);
    // The window's rectangle: its visible clip's bounds within the surface.
    RECT r{d.width, d.height, 0, 0};
    for (const RECT& c : d.clip) {
        r.left = std::min(r.left, c.left), r.top = std::min(r.top, c.top);
        r.right = std::max(r.right, c.right), r.bottom = std::max(r.bottom, c.bottom);
    }
    if (r.right <= r.left || r.bottom <= r.top) return false;
    const auto* first = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(d.pixels) +
                                                               static_cast<std::ptrdiff_t>(r.top) * d.stride) +
                        r.left;
    return orvx::gdi::WritePng(path, first, r.right - r.left, r.bottom - r.top, d.stride);
}

}  // namespace

BOOL OrvxWriteScreenshot(const char* path) { return WriteDrawable(nullptr, path) ? TRUE : FALSE; }
BOOL OrvxWriteWindowImage(HWND hwnd, const char* path) {
    if (!hwnd) return FALSE;
    return WriteDrawable(hwnd, path) ? TRUE : FALSE;
}
