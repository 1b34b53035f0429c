// Painting of the "Static" class (controls/static_paint.cpp), shared with
// its window procedure.
#pragma once

#include "winapi/user.h"

namespace orvx::user::controls {

// Paints the static in its style: text, a rectangle or frame, an etched
// line or frame, its icon or bitmap (`image`), or WM_DRAWITEM to its parent.
void PaintStaticControl(HWND label, HDC dc, HFONT font, HANDLE image);

// The size of an icon or a bitmap in pixels, {0, 0} for neither.
SIZE ImageSize(HANDLE image, bool icon);

}  // namespace orvx::user::controls
