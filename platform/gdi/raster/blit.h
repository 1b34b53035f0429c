// The block-transfer engine behind PatBlt, BitBlt, StretchBlt, FillRect and
// every filled shape: a rectangle of the destination is combined with a
// brush pattern and optionally a source bitmap by a ROP3 code, inside the
// destination's clip rectangles.
//
// Values are handled in the destination's domain: colours (0x00RRGGBB) for
// colour destinations, 0 or 0xFFFFFF for the bits of a monochrome device
// bitmap, so that the bitwise operations mean the same on both.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/raster/pixels.h"
#include "winapi/gdi.h"

namespace orvx::gdi::raster {

// A brush made ready for one call.
struct Pattern {
    bool solid = true;
    std::uint32_t value = 0;  // solid brushes
    int width = 0, height = 0;
    std::vector<std::uint32_t> values;  // width x height, row by row
    int originX = 0, originY = 0;       // device position of the pattern's (0, 0)
    std::vector<std::uint8_t> opaque;   // empty, or 0 where the pattern leaves pixels alone
};

// How source values become destination values.
struct SourceMap {
    enum Mode { Same, MonoToColor, ColorToMono } mode = Same;
    std::uint32_t zero = 0, one = 0xFFFFFF;  // MonoToColor: colours of 0 and 1 bits
    std::uint32_t background = 0;            // ColorToMono: the colour that gives 1
};

struct Destination {
    const Pixels* pixels;
    bool mono;                      // a monochrome device bitmap
    const std::vector<RECT>* clip;  // pixel coordinates; rectangles do not overlap
};

struct Source {
    const Pixels* pixels = nullptr;
    bool mono = false;
    SourceMap map;
};

// Combines destination `rect` (pixel coordinates) with the pattern and the
// source pixels starting at (sx, sy).
void Blit(const Destination& dst, RECT rect, std::uint8_t op, const Pattern* pattern, const Source* src, int sx,
          int sy);

// As Blit, with the source rectangle (sx, sy, sw, sh) scaled onto `rect`,
// which may be mirrored by negative sizes. `mode` is the stretch mode.
void StretchBlit(const Destination& dst, int dx, int dy, int dw, int dh, std::uint8_t op, const Pattern* pattern,
                 const Source* src, int sx, int sy, int sw, int sh, int mode);

// Destination value for a COLORREF-style colour (0x00RRGGBB given).
std::uint32_t DomainValue(const Destination& dst, std::uint32_t rgb);

RECT Intersect(const RECT& a, const RECT& b);

}  // namespace orvx::gdi::raster
