// What the line and shape functions share: the DC's pen made ready for
// drawing and the writing of marked pixels with the pen or the brush.
#pragma once

#include "gdi/draw.h"
#include "gdi/raster/shape_spans.h"

namespace orvx::gdi {

// BeginDrawing for the line and shape functions: a bad handle fails with
// ERROR_INVALID_HANDLE.
bool BeginShapes(HDC hdc, Drawing* out);

struct PenInk {
    bool null = true;
    unsigned style = PS_SOLID;  // PS_SOLID, the dashed styles or PS_INSIDEFRAME
    int width = 1;              // in pixels; cosmetic pens are 1
    raster::Pattern ink;        // the pen's colour
};

// The DC's pen; `null` for PS_NULL.
PenInk ResolvePen(const Drawing& d);

// The pixel area a figure may touch: the clip rectangles' extent.
RECT DrawableBounds(const Drawing& d);

// Writes every marked pixel with `pattern` by the DC's ROP2.
void PaintCoverage(const Drawing& d, const raster::Coverage& coverage, const raster::Pattern& pattern);

// Draws the outline of an open (or, with `close`, closed) path of pixel
// points with the pen: end points excluded segment by segment, the dash
// pattern running on from one segment to the next; one-pixel pens draw
// each segment by itself, wide pens cover the whole path at once.
void StrokePath(const Drawing& d, const PenInk& pen, const POINT* points, int count, bool close);

}  // namespace orvx::gdi
