// What the text functions share (TextOutA, ExtTextOutA, DrawTextA).
#pragma once

#include "gdi/dc.h"
#include "gdi/font_face.h"

namespace orvx::gdi {

// The face of the DC's font; NULL when none can be opened.
SizedFace* FaceOf(DC& dc, const LOGFONTA** log);
// Width in pixels of n characters, with the DC's character extra.
int TextWidth(DC& dc, SizedFace* face, const char* s, int n, const INT* dx);
// Draws n characters at (x, y) as ExtTextOutA does.
bool DrawString(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* s, int n, const INT* dx);

}  // namespace orvx::gdi
