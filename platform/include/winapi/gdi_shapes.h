// Lines and shapes: the current position, pens and brushes of a device context.
#pragma once

#include "winapi/gdi.h"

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
