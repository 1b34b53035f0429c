// What the line and shape functions share: the DC's pen made ready for
// drawing and the writing of marked pixels with the pen or the brush.
#pragma once

#include "gdi/draw.h"
#include "gdi/raster/shape_spans.h"
#include "winapi/gdi_shapes.h"

namespace orvx::gdi {

// Coordinates are kept within 2^27 either side of the origin, the range
// GDI's 32-bit arithmetic allows, so that no computation overflows.
inline int ClampCoordinate(int v) {
    constexpr int kLimit = 1 << 27;
    return v < -kLimit ? -kLimit : v > kLimit ? kLimit : v;
}
inline RECT ClampedRect(int left, int top, int right, int bottom) {
    return RECT{ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right), ClampCoordinate(bottom)};
}

// BeginDrawing for the line and shape functions: a bad handle fails with
// ERROR_INVALID_HANDLE.
bool BeginShapes(HDC hdc, Drawing* out);

struct PenInk {
    bool null = true;
    unsigned style = PS_SOLID;  // PS_SOLID, the dashed styles or PS_INSIDEFRAME
    int width = 1;              // in pixels; cosmetic pens are 1
    raster::Pattern ink;        // the pen's colour
    // ExtCreatePen's geometric pens end and join their segments as their
    // style says; the others are round at both.
    unsigned endCap = PS_ENDCAP_ROUND, join = PS_JOIN_ROUND;
    // PS_USERSTYLE's dashes and gaps in pixels.
    std::uint8_t user[16] = {};
    int userCount = 0;
};

// The dash pattern of a one-pixel pen.
inline raster::Dash DashOf(const PenInk& pen) {
    if (pen.style != PS_USERSTYLE || pen.userCount == 0) return raster::DashFor(pen.style);
    raster::Dash dash;
    dash.lengths = pen.user;
    dash.count = pen.userCount;
    return dash;
}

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

// A wide path with flat or square end caps or bevelled or mitred joins:
// the segments as rectangles, the joins and caps as their own pieces.
void StrokeWithCapsAndJoins(const Drawing& d, const PenInk& pen, const POINT* points, int count, bool close);

// Rectangles, round rectangles (corner ellipse cw x ch) and ellipses under
// a rotating or shearing map: the figure becomes the polygon of its mapped
// outline, filled with the brush and stroked with the pen.
BOOL TurnedBoxFigure(const Drawing& d, int left, int top, int right, int bottom, int cw, int ch, bool ellipse);
// The same figures into an open path.
void PathBoxFigure(DC& dc, int left, int top, int right, int bottom, int cw, int ch, bool ellipse);

// Arc, Pie and Chord under a rotating or shearing map, or into a path
// (kind 0, 1, 2): the arc is sampled in logical units, anticlockwise from
// the start radial as on an unturned screen, and then mapped.
BOOL TurnedArcFigure(const Drawing& d, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
                     int kind);
void PathArcFigure(DC& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, int kind);

}  // namespace orvx::gdi
