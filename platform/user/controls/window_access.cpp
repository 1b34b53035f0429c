// The controls' one reach into the window record (window_access.h).
#include "user/controls/window_access.h"

#include "user/window/window.h"

namespace orvx::user::controls {

void SetStyleBitsQuietly(HWND hwnd, DWORD mask, DWORD bits) {
    Window* w = FindWindowRecord(hwnd);
    if (!w) return;
    DWORD style = (w->style & ~mask) | (bits & mask);
    if (style != w->style) TreeChanged();
    w->style = style;
}

}  // namespace orvx::user::controls
