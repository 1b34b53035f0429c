// Painting of the "Button" class the classic way
// (controls/button_paint.cpp, controls/button_kinds_paint.cpp), shared by
// their window procedures.
#pragma once

#include "winapi/user.h"

namespace orvx::user::controls {

void PaintPushButton(HWND button, HDC dc, bool pushed, bool focused, HFONT font);
RECT PushButtonFocusRect(HWND button);

// The other kinds of button (controls/button_kinds_paint.cpp): check
// boxes, radio buttons, push-like ones, group boxes and owner-drawn
// buttons, in their BST_* state.
void PaintButtonKind(HWND button, HDC dc, LONG_PTR state, HFONT font);
// WM_DRAWITEM to an owner-drawn button's parent, for the ODA_* action.
void PaintOwnerDrawn(HWND button, HDC dc, UINT action, LONG_PTR state);

}  // namespace orvx::user::controls
