// The one way the window manager's own modal loops (a caption button's
// press, the menu loop, the move and size loop, the message box) read the
// thread's messages, with WM_QUIT handled as Windows' modal loops handle
// it: the quit ends the loop and is posted again with its code, so the
// loop around this one sees it and ends in turn (message/modal_loop.cpp).
#pragma once

#include "winapi/user.h"

#include <functional>

namespace orvx::user {

struct ModalLoop {
    UINT first = 0, last = 0;  // the range GetMessageA reads (0, 0: every message)
    // Asked before each message is taken (when set); false ends the loop.
    std::function<bool()> ready;
    // Given each message taken; false ends the loop.
    std::function<bool(const MSG&)> handle;
};

// Runs the loop until ready or handle ends it (true) or WM_QUIT does
// (false; the quit is in the queue again when the loop returns).
bool RunModalLoop(const ModalLoop& loop);

}  // namespace orvx::user
