// Lines and shapes: the current position, pens and brushes of a device context.
#pragma once

#include "winapi/gdi.h"

#ifdef __cplusplus
extern "C" {
#endif

// Lines from the current position (MoveToEx) with the DC's pen; the end
// point itself is not drawn. LineTo and PolylineTo move the current
// position to their last point, Polyline leaves it alone.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* apt, int cpt);
BOOL PolylineTo(HDC hdc, const POINT* apt, DWORD cpt);

// Closed figures: outlined with the pen, filled with the brush. The right
// and bottom edges of the bounding rectangles are excluded.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Polygons close themselves; the interior follows the DC's fill mode
// (ALTERNATE or WINDING, SetPolyFillMode).
BOOL Polygon(HDC hdc, const POINT* apt, int cpt);
BOOL PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz);

// Elliptical arcs in the box, anticlockwise from the radial through the
// first point to the radial through the second; Pie adds the two radii and
// Chord the line between the arc's ends, both filled with the brush. The
// current position is neither used nor moved.
BOOL Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2);
BOOL Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

#ifdef __cplusplus
}
#endif
