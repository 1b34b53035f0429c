// Window operations that more than one part of the window manager runs:
// positioning (window/window_pos.cpp), the show state
// (window/show_state.cpp), the text, destruction and the deferred first
// WM_SIZE/WM_MOVE.
#pragma once

#include "user/window/window.h"

namespace orvx::user {

BOOL SetWindowPosInternal(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
void SetText(Window* w, const char* text);
void DestroyWindowTree(Window* w);
void SendSizeMove(Window* w);                                // the deferred WM_SIZE and WM_MOVE
bool ShowCommandChangesState(const Window* w, int command);  // SW_* that minimise, maximise or restore
void ChangeShowState(Window* w, int command);
void ApplyCreationState(Window* w);  // WS_MINIMIZE/WS_MAXIMIZE given to CreateWindowExA
void ComputeMinMaxInfo(Window* w, MINMAXINFO* info);
void RecalcClient(Window* w);         // WM_NCCALCSIZE for the current window rect
Window* LastTopmost(Window* parent);  // the lowest WS_EX_TOPMOST child, or null

}  // namespace orvx::user
