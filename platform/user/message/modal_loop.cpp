// RunModalLoop: the message loop of the window manager's own modal loops.
#include "user/message/modal_loop.h"

namespace orvx::user {

bool RunModalLoop(const ModalLoop& loop) {
    for (;;) {
        if (loop.ready && !loop.ready()) return true;
        MSG m;
        // WM_QUIT passes every filter, so even a loop that reads only the
        // mouse meets it.
        BOOL got = GetMessageA(&m, nullptr, loop.first, loop.last);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(m.wParam));
            return false;
        }
        // Without a window filter GetMessageA does not fail; were it to, the
        // loop would end as for a quit.
        if (got < 0) return false;
        if (!loop.handle(m)) return true;
    }
}

}  // namespace orvx::user
