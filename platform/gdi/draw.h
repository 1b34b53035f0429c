// What the drawing functions share: a DC made ready for drawing (its
// target, destination and coordinate mapping) and its brush as a pattern.
#pragma once

#include <utility>

#include "gdi/dc.h"
#include "gdi/raster/blit.h"

namespace orvx::gdi {

struct Drawing {
    DC* dc = nullptr;
    Target target;
    raster::Destination dst{};

    // Logical to pixel coordinates through the DC's transform, computed wide
    // and kept within kPixelLimit of the origin: far beyond any bitmap, so
    // nothing visible moves, and sums of a few of them cannot overflow an
    // int. Whole-pixel offsets (MM_TEXT without a world transform) take
    // no floating point.
    static constexpr long long kPixelLimit = 1LL << 28;
    static int Clamp(long long v) {
        return static_cast<int>(v < -kPixelLimit ? -kPixelLimit : v > kPixelLimit ? kPixelLimit : v);
    }
    // One axis alone, for maps along the axes (Rotated() false).
    int X(int x) const {
        if (dc->mapping == Mapping::Offset) return Clamp(static_cast<long long>(x) + dc->offsetX + target.origin.x);
        return ScaledX(x);
    }
    int Y(int y) const {
        if (dc->mapping == Mapping::Offset) return Clamp(static_cast<long long>(y) + dc->offsetY + target.origin.y);
        return ScaledY(y);
    }
    // Any map.
    POINT P(int x, int y) const {
        if (dc->mapping != Mapping::General) return POINT{X(x), Y(y)};
        return P(static_cast<double>(x), static_cast<double>(y));
    }
    // A point of a figure between whole logical units.
    POINT P(double x, double y) const;
    int ScaledX(int x) const;
    int ScaledY(int y) const;
    bool Rotated() const { return dc->mapping == Mapping::General; }
    // A rectangle's corners, which mirroring maps may swap; under rotation
    // or shear, the box round the four mapped corners.
    RECT Rect(const RECT& r) const {
        if (!Rotated()) return RECT{X(r.left), Y(r.top), X(r.right), Y(r.bottom)};
        POINT c[4] = {P(r.left, r.top), P(r.right, r.top), P(r.left, r.bottom), P(r.right, r.bottom)};
        RECT box{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const POINT& p : c) {
            box.left = p.x < box.left ? p.x : box.left;
            box.top = p.y < box.top ? p.y : box.top;
            box.right = p.x > box.right ? p.x : box.right;
            box.bottom = p.y > box.bottom ? p.y : box.bottom;
        }
        return box;
    }
    // Rect with its edges in order, right and bottom excluded as given.
    RECT OrderedRect(const RECT& r) const {
        RECT p = Rect(r);
        if (p.right < p.left) std::swap(p.left, p.right);
        if (p.bottom < p.top) std::swap(p.top, p.bottom);
        return p;
    }
};

// Prepares `hdc` for drawing; false for a bad handle or nothing to draw on.
bool BeginDrawing(HDC hdc, Drawing* out);

// The brush as a pattern in the destination's values; false for a null
// brush (or an invalid one), which draws nothing.
bool MakePattern(const Drawing& d, HBRUSH brush, raster::Pattern* out);
// The same for a brush object that has no handle of its own (a geometric
// pen's brush).
struct Brush;
bool MakeBrushPattern(const Drawing& d, const Brush& brush, raster::Pattern* out);
// A solid colour as a pattern.
raster::Pattern SolidPattern(const Drawing& d, COLORREF color);

// Fills a pixel rectangle with the brush by the binary operation of the DC.
void FillPixels(const Drawing& d, const RECT& pixels, const raster::Pattern& pattern, std::uint8_t op);

}  // namespace orvx::gdi
