// The non-client area: the style rules of creation and the frame geometry
// (nonclient/frame.cpp), the default hit test and frame painting, and the
// input DefWindowProcA handles itself: the caption buttons, the move and
// size loops.
#pragma once

#include "user/window/window.h"

namespace orvx::user {

void FixCreationStyles(DWORD& style, DWORD& exStyle);
int OuterFrame(DWORD style, DWORD exStyle);  // frame thickness around caption and client
RECT FrameInsets(DWORD style, DWORD exStyle);
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle);
LRESULT HitTest(const Window* w, POINT screen);   // the default WM_NCHITTEST
void PaintFrame(Window* w, bool active);          // the default WM_NCPAINT
void TrackCaptionButton(Window* w, LRESULT hit);  // the press on a caption button, until release
void MoveSizeLoop(Window* w, WPARAM command);     // SC_MOVE/SC_SIZE: drags the window until done
bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);  // DefWindowProcA's input part

}  // namespace orvx::user
