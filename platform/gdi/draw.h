// What the drawing functions share: a DC made ready for drawing (its
// target, destination and coordinate mapping) and its brush as a pattern.
#pragma once

#include "gdi/dc.h"
#include "gdi/raster/blit.h"

namespace orvx::gdi {

struct Drawing {
    DC* dc = nullptr;
    Target target;
    raster::Destination dst{};

    // Logical to pixel coordinates, computed wide and kept within
    // kPixelLimit of the origin: far beyond any bitmap, so nothing visible
    // moves, and sums of a few of them cannot overflow an int.
    static constexpr long long kPixelLimit = 1LL << 28;
    static int Clamp(long long v) {
        return static_cast<int>(v < -kPixelLimit ? -kPixelLimit : v > kPixelLimit ? kPixelLimit : v);
    }
    int X(int x) const {
        return Clamp(static_cast<long long>(x) - dc->windowOrigin.x + dc->viewportOrigin.x + target.origin.x);
    }
    int Y(int y) const {
        return Clamp(static_cast<long long>(y) - dc->windowOrigin.y + dc->viewportOrigin.y + target.origin.y);
    }
    RECT Rect(const RECT& r) const { return RECT{X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }
};

// Prepares `hdc` for drawing; false for a bad handle or nothing to draw on.
bool BeginDrawing(HDC hdc, Drawing* out);

// The brush as a pattern in the destination's values; false for a null
// brush (or an invalid one), which draws nothing.
bool MakePattern(const Drawing& d, HBRUSH brush, raster::Pattern* out);
// A solid colour as a pattern.
raster::Pattern SolidPattern(const Drawing& d, COLORREF color);

// Fills a pixel rectangle with the brush by the binary operation of the DC.
void FillPixels(const Drawing& d, const RECT& pixels, const raster::Pattern& pattern, std::uint8_t op);

}  // namespace orvx::gdi
