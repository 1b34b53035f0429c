// The one thing the system controls need of the window manager beyond the
// Windows API (controls/window_access.cpp): everything else they do through
// exported functions, as the controls of a DLL of their own would.
#pragma once

#include "winapi/user.h"

namespace orvx::user::controls {

// Sets the style bits in mask to those of bits without WM_STYLECHANGING
// and WM_STYLECHANGED: the style bits a control's own messages change
// (BM_SETSTYLE, EM_SETREADONLY, EM_SETPASSWORDCHAR), and the border an edit
// control draws itself, change the record only.
void SetStyleBitsQuietly(HWND hwnd, DWORD mask, DWORD bits);

}  // namespace orvx::user::controls
