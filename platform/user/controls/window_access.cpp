// The controls' one reach into the window record (window_access.h).
#include "user/controls/window_access.h"

#include "user/window/window.h"

namespace orvx::user::controls {

void SetStyleBitsQuietly(HWND hwnd, DWORD mask, DWORD bits) {
    Window* w = FindWindowRecord(hwnd);
    if (w) w->style = (w->style & ~mask) | (bits & mask);
}

}  // namespace orvx::user::controls
