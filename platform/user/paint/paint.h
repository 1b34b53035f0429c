// Painting: update areas, the frame's pending WM_NCPAINT, erasing, and the
// window surfaces the GDI draws on (paint/painting.cpp, paint/surfaces.cpp).
#pragma once

#include "user/window/window.h"

#include <vector>

namespace orvx::gdi {
struct WindowDrawable;
}

namespace orvx::user {

void InvalidateTree(Window* w, bool erase, bool children);  // the whole client area and the frame
void InvalidateExposed(Window* w, const RECT& area);        // client coordinates; with erase, children included
void EraseTreeNow(Window* w);  // pending WM_NCPAINT/WM_ERASEBKGND now; children too where w clips them
void SubtractRect(std::vector<RECT>& list, const RECT& cut);  // keeps the rectangles disjoint
bool FindPaintWindow(DWORD thread, HWND filter, HWND* out);
void ScreenChanged();  // the composed screen is out of date
// Sizes a top-level window's surface to the part of the window within reach
// of the screen, after a move or resize; what it newly holds is invalidated.
// False when there is no memory for it (the old surface stays).
bool FitSurface(Window* top);
// The pixels a DC of `hwnd` draws on: its client area when `client`, else
// the whole window with its frame; the composed screen for a NULL window.
// False for a window that is not valid.
bool DescribeWindowSurface(HWND hwnd, bool client, gdi::WindowDrawable* out);

}  // namespace orvx::user
