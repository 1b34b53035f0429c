// GetScrollBarInfo: where a window's own bar or a "ScrollBar" control lies
// on the screen, its arrows' length, its thumb's ends along it, and the
// state of the bar and of each part (the arrows, the two stretches of
// track and the thumb): unavailable when disabled, invisible when it has
// no length or the bar is not shown, pressed while it is held. The
// control answers SBM_GETSCROLLBARINFO with the same description.
#include "user/nonclient/scroll_bar.h"
#include "user/window/window.h"

#include "winapi/kernel.h"

namespace orvx::user {

void DescribeScrollBar(const ScrollLayout& layout, const ScrollValues& v, bool enabled, POINT toScreen,
                       ScrollPart pressed, SCROLLBARINFO* out) {
    RECT bar = layout.bar;
    OffsetRect(&bar, toScreen.x, toScreen.y);
    out->rcScrollBar = bar;
    out->dxyLineButton = layout.arrow;
    int length = layout.vertical ? layout.bar.bottom - layout.bar.top : layout.bar.right - layout.bar.left;
    bool thumb = layout.thumbLength > 0;
    out->xyThumbTop = thumb ? layout.thumbStart : layout.arrow;
    out->xyThumbBottom = thumb ? layout.thumbStart + layout.thumbLength : layout.arrow;
    out->reserved = 0;
    for (DWORD& state : out->rgstate) state = 0;
    bool disabled = !enabled || (v.disabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
    if (disabled) out->rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
    if (!enabled || (v.disabled & ESB_DISABLE_LTUP)) out->rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
    if (!enabled || (v.disabled & ESB_DISABLE_RTDN)) out->rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
    if (!thumb) {
        out->rgstate[2] |= STATE_SYSTEM_INVISIBLE;
        out->rgstate[3] |= STATE_SYSTEM_INVISIBLE;
        out->rgstate[4] |= STATE_SYSTEM_INVISIBLE;
    } else {
        if (layout.thumbStart <= layout.arrow) out->rgstate[2] |= STATE_SYSTEM_INVISIBLE;
        if (layout.thumbStart + layout.thumbLength >= length - layout.arrow) out->rgstate[4] |= STATE_SYSTEM_INVISIBLE;
    }
    static constexpr ScrollPart kParts[6] = {kScrollNowhere, kScrollArrowUp,  kScrollPageUp,
                                             kScrollThumb,   kScrollPageDown, kScrollArrowDown};
    for (int i = 1; i < 6; ++i)
        if (pressed == kParts[i]) out->rgstate[i] |= STATE_SYSTEM_PRESSED;
}

}  // namespace orvx::user

using namespace orvx::user;

// Difference from Windows: a window's own bar never reports
// STATE_SYSTEM_PRESSED, and a bar the window does not show is described
// with an empty rectangle.
BOOL GetScrollBarInfo(HWND hwnd, LONG idObject, PSCROLLBARINFO psbi) {
    Window* w = CheckWindow(hwnd);
    if (!w) return FALSE;
    if (!psbi || psbi->cbSize != sizeof(SCROLLBARINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (idObject == OBJID_CLIENT)
        return SendMessageA(hwnd, SBM_GETSCROLLBARINFO, 0, reinterpret_cast<LPARAM>(psbi)) ? TRUE : FALSE;
    if (idObject != OBJID_HSCROLL && idObject != OBJID_VSCROLL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int bar = idObject == OBJID_HSCROLL ? SB_HORZ : SB_VERT;
    const ScrollValues& v = w->scroll[bar == SB_HORZ ? 0 : 1];
    RECT r;
    if (!WindowScrollBarRect(w, bar, &r)) {
        *psbi = SCROLLBARINFO{};
        psbi->cbSize = sizeof(SCROLLBARINFO);
        psbi->rgstate[0] = STATE_SYSTEM_INVISIBLE;
        return TRUE;
    }
    RECT window;
    GetWindowRect(hwnd, &window);
    ScrollLayout layout = LayoutScrollBar(r, bar == SB_VERT, v);
    DescribeScrollBar(layout, v, IsWindowEnabled(hwnd) != FALSE, POINT{window.left, window.top}, kScrollNowhere, psbi);
    return TRUE;
}
