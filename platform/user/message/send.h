// Sending a message to a window of this thread without the checks of
// SendMessageA, and calling window procedures (message/messages.cpp).
#pragma once

#include "user/window/window.h"

namespace orvx::user {

LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp);  // same thread, no checks
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
bool StackIsLow();

}  // namespace orvx::user
