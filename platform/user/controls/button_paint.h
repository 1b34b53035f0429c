// Painting of the "Button" and "Static" classes the classic way
// (controls/button_paint.cpp), shared by their window procedures.
#pragma once

#include "user/window/window.h"

namespace orvx::user {

void PaintPushButton(Window* w, HDC dc, bool pushed, bool focused, HFONT font);
RECT PushButtonFocusRect(const Window* w);
void PaintStatic(Window* w, HDC dc, HFONT font, HICON icon);

}  // namespace orvx::user
