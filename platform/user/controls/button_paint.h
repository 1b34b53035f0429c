// Painting of the "Button" and "Static" classes the classic way
// (controls/button_paint.cpp), shared by their window procedures.
#pragma once

#include "winapi/user.h"

namespace orvx::user::controls {

void PaintPushButton(HWND button, HDC dc, bool pushed, bool focused, HFONT font);
RECT PushButtonFocusRect(HWND button);
void PaintStatic(HWND label, HDC dc, HFONT font, HICON icon);

}  // namespace orvx::user::controls
