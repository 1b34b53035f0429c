// A DC's path: between BeginPath and EndPath the line and figure functions
// add their outlines here instead of drawing; StrokePath, FillPath and
// their kin then draw it. Points are kept in device coordinates, mapped
// when they were added, as Windows keeps them.
#pragma once

#include <vector>

#include "winapi/gdi.h"

namespace orvx::gdi {

struct DC;
struct Drawing;

struct Path {
    bool open = false;   // between BeginPath and EndPath
    bool ready = false;  // ended, waiting to be drawn
    std::vector<POINT> points;
    std::vector<BYTE> types;  // PT_MOVETO, PT_LINETO, PT_BEZIERTO, with PT_CLOSEFIGURE
    void Clear() {
        open = ready = false;
        points.clear();
        types.clear();
    }
};

// The recording figure functions, in logical coordinates. Lines and curves
// run from the current position, starting a figure there when the last
// one is closed.
void PathMoveTo(DC& dc, POINT to);
void PathLinesTo(DC& dc, const POINT* points, size_t count);
void PathBeziersTo(DC& dc, const POINT* points, size_t count);
// A closed figure: a polygon, or a box figure's outline (an ellipse as
// four curves).
void PathPolygon(DC& dc, const POINT* points, size_t count);
void PathBox(DC& dc, int left, int top, int right, int bottom, bool ellipse);
// A closed figure through `count` logical points given as x, y pairs.
void PathOutline(DC& dc, const double* xy, size_t count);

// Flattens the cubic curve from p0 through the controls to p3 (pixel
// coordinates, any precision) into points appended to `out`, p0 left out.
void FlattenBezier(const double* xs, const double* ys, std::vector<POINT>* out);

}  // namespace orvx::gdi
