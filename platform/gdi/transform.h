// The coordinate spaces of a device context: the world transform (in
// GM_ADVANCED) and the page transform of the mapping mode, combined into
// the one map from logical to device coordinates that every drawing call
// uses.
#pragma once

#include <cmath>
#include <cstdint>

#include "winapi/gdi.h"

namespace orvx::gdi {

// x' = x * m11 + y * m21 + dx, y' = x * m12 + y * m22 + dy, as in XFORM.
struct Affine {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    double X(double x, double y) const { return x * m11 + y * m21 + dx; }
    double Y(double x, double y) const { return x * m12 + y * m22 + dy; }
    // This map, then `next`.
    Affine Then(const Affine& next) const;
    // False when the map has no inverse.
    bool Invert(Affine* out) const;
};

Affine FromXform(const XFORM& x);
XFORM ToXform(const Affine& a);

// How much of the map is in use, so that the common cases stay cheap.
enum class Mapping : std::uint8_t {
    Offset,  // whole-pixel offsets only (MM_TEXT, or extents that cancel)
    Axis,    // scales and offsets along the axes, mirrored or not
    General  // rotation or shear
};

// What a DC keeps of its coordinate spaces; SaveDC keeps it whole.
struct Coordinates {
    int mapMode = MM_TEXT;
    int graphicsMode = GM_COMPATIBLE;
    POINT windowOrigin{0, 0};
    POINT viewportOrigin{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    Affine world;
    // Derived by Update(): logical to device and back, and the map's kind.
    Affine toDevice, toLogical;
    bool invertible = true;
    Mapping mapping = Mapping::Offset;
    long long offsetX = 0, offsetY = 0;  // Mapping::Offset: device = logical + offset

    void Update();
};

// Device coordinates are rounded to the nearest whole pixel, halves upwards.
inline long long RoundCoordinate(double v) {
    constexpr double kLimit = 1e15;
    v = v < -kLimit ? -kLimit : v > kLimit ? kLimit : v;
    return static_cast<long long>(std::floor(v + 0.5));
}

}  // namespace orvx::gdi
