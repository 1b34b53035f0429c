// What the text functions share (TextOutA, ExtTextOutA, DrawTextA).
#pragma once

#include "gdi/dc.h"
#include "gdi/font_face.h"

namespace orvx::gdi {

// The face of the DC's font at its size in pixels; NULL when none can be opened.
SizedFace* FaceOf(DC& dc, const LOGFONTA** log);
// How many pixels one logical unit along x or y is long.
double AxisScaleX(const DC& dc);
double AxisScaleY(const DC& dc);
// Text coordinates and widths are kept within these limits, far beyond any
// bitmap, so that sums of a few of them cannot overflow an int.
constexpr long long kTextCoordinateLimit = 1LL << 30;
constexpr long long kTextWidthLimit = 1LL << 29;
inline int Saturate(long long v, long long limit) {
    return static_cast<int>(v < -limit ? -limit : v > limit ? limit : v);
}

// Width in pixels of n characters, with the DC's character extra.
int TextWidth(DC& dc, SizedFace* face, const char* s, int n, const INT* dx);
// Draws n characters at (x, y) as ExtTextOutA does.
bool DrawString(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* s, int n, const INT* dx);

}  // namespace orvx::gdi
