// Non-client geometry: the style rules Windows applies at creation, and
// the frame thicknesses from which the default WM_NCCALCSIZE computes the
// client area. Painting the frame comes with the painting code.
#include "user/window_internal.h"

namespace orvx::user {

void FixCreationStyles(DWORD& style, DWORD& exStyle) {
    // Overlapped windows always have a caption and clip their siblings.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
    // A raised edge comes with any frame that is not a plain border.
    if ((exStyle & WS_EX_DLGMODALFRAME) || ((style & (WS_DLGFRAME | WS_THICKFRAME)) && !(exStyle & WS_EX_STATICEDGE)))
        exStyle |= WS_EX_WINDOWEDGE;
    else
        exStyle &= ~static_cast<DWORD>(WS_EX_WINDOWEDGE);
}

RECT FrameInsets(DWORD style, DWORD exStyle) {
    RECT in{0, 0, 0, 0};
    auto add = [&in](int x, int y) {
        in.left += x;
        in.right += x;
        in.top += y;
        in.bottom += y;
    };
    if (style & WS_THICKFRAME) add(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        add(GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME));
    else if (style & WS_BORDER)
        add(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    if ((style & WS_CAPTION) == WS_CAPTION)
        in.top += (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    if (exStyle & WS_EX_CLIENTEDGE) add(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    if (exStyle & WS_EX_STATICEDGE) add(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    if (style & WS_VSCROLL) in.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) in.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return in;
}

RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle) {
    RECT in = FrameInsets(style, exStyle);
    RECT c{window.left + in.left, window.top + in.top, window.right - in.right, window.bottom - in.bottom};
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

}  // namespace orvx::user
