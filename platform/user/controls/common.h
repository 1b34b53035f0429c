// Helpers the system controls share, on the Windows API alone: a window's
// style, its stored text, its client size, its parent, and the
// notifications a control sends its parent.
#pragma once

#include "winapi/user.h"

#include <string>

namespace orvx::user::controls {

inline DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
inline DWORD ExStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)); }

inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }

// The client area as a rectangle at the origin.
inline RECT ClientArea(HWND hwnd) {
    RECT r{0, 0, 0, 0};
    GetClientRect(hwnd, &r);
    return r;
}

// The text DefWindowProcA keeps for the window, read without a message to
// the window's own procedure.
std::string StoredText(HWND hwnd);

// The window's parent, or null for a top-level window (the owner of a
// pop-up is no parent here).
HWND ParentOf(HWND hwnd);

// Sends WM_COMMAND with the control's id and the code to its parent, if it
// has one.
void NotifyParent(HWND hwnd, WORD code);

// The window's value at a byte offset of its window extra bytes, and
// setting it; 0 (and no change) where the window has no such bytes.
LONG_PTR ExtraLong(HWND hwnd, int offset);
void SetExtraLong(HWND hwnd, int offset, LONG_PTR value);

}  // namespace orvx::user::controls
