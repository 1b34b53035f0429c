// Focus, capture and activation (input/focus.cpp), the cursor, and which
// window a screen point belongs to (input/hit_window.cpp).
#pragma once

#include "user/window/window.h"

namespace orvx::user {

HWND CaptureWindow();
void DropCapture();  // no WM_CAPTURECHANGED
HWND FocusWindow();
HWND ActiveWindow();
POINT CursorPosition();
void ActivateWindow(Window* w, WORD how = WA_ACTIVE);
void DeactivateWindow(Window* w);
// A key went to the desktop instead (a window manager's own chord): a lone
// Alt released after it selects no menu.
void KeyPressedElsewhere();
void DeactivateApplication();    // another program took the foreground: nothing of ours is active
void MoveCursor(POINT p);        // clamped to the screen
HWND TopLevelHandle(Window* w);  // the window itself, or its top-level ancestor
Window* WindowAt(POINT screen, LRESULT* hit, DWORD thread);  // the input target at a screen point
Window* GeometricWindowAt(POINT screen);                     // no messages: the window whose rectangle holds the point
void OnWindowDestroyed(Window* w);                           // capture, focus, active, timers, queue

}  // namespace orvx::user
