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

// Cubic Bezier curves: PolyBezier takes a start point and three points for
// each curve (its two controls and its end), PolyBezierTo starts from the
// current position, takes three points for each curve and moves the
// current position to the last one. Other counts, and none, fail.
BOOL PolyBezier(HDC hdc, const POINT* apt, DWORD cpt);
BOOL PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt);

// Paths: between BeginPath and EndPath, MoveToEx, the lines, PolyBezier,
// PolyBezierTo, Polygon, PolyPolygon, Rectangle, RoundRect, Ellipse, Arc,
// Pie and Chord add figures to the DC's path instead of drawing. StrokePath, FillPath and
// StrokeAndFillPath then draw the ended path (filling closes its figures)
// and discard it.
#define PT_CLOSEFIGURE 0x01
#define PT_LINETO 0x02
#define PT_BEZIERTO 0x04
#define PT_MOVETO 0x06
BOOL BeginPath(HDC hdc);
BOOL EndPath(HDC hdc);
BOOL AbortPath(HDC hdc);
BOOL CloseFigure(HDC hdc);
BOOL StrokePath(HDC hdc);
BOOL FillPath(HDC hdc);
BOOL StrokeAndFillPath(HDC hdc);
// Replaces the curves of the ended path with lines.
BOOL FlattenPath(HDC hdc);
// The ended path's points in logical units and their PT_ types; with
// cpt 0 the number of points.
int GetPath(HDC hdc, LPPOINT apt, LPBYTE aj, int cpt);

#ifdef __cplusplus
}
#endif
