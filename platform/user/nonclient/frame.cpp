// Non-client geometry: the style rules Windows applies at creation, and
// the frame thicknesses from which the default WM_NCCALCSIZE computes the
// client area. Painting the frame comes with the painting code.
#include "user/nonclient/nonclient.h"

namespace orvx::user {

void FixCreationStyles(DWORD& style, DWORD& exStyle) {
    // Overlapped windows always have a caption; top-level windows clip
    // their siblings.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION;
    if (!(style & WS_CHILD)) style |= WS_CLIPSIBLINGS;
    // A raised edge comes with any frame that is not a plain border.
    if ((exStyle & WS_EX_DLGMODALFRAME) || ((style & (WS_DLGFRAME | WS_THICKFRAME)) && !(exStyle & WS_EX_STATICEDGE)))
        exStyle |= WS_EX_WINDOWEDGE;
    else exStyle &= ~static_cast<DWORD>(WS_EX_WINDOWEDGE);
}

// The outer frame: a raised edge for dialog and sizing frames (a single
// line with WS_EX_STATICEDGE alone), the extra width of a sizing frame, and
// the line of WS_BORDER/WS_DLGFRAME; then the caption, the client edge and
// the scroll bars inside it.
int OuterFrame(DWORD style, DWORD exStyle) {
    int adjust = 0;
    if ((exStyle & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME)) == WS_EX_STATICEDGE)
        adjust = GetSystemMetrics(SM_CXBORDER);
    else if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_THICKFRAME | WS_DLGFRAME)))
        adjust = GetSystemMetrics(SM_CXEDGE);
    if (style & WS_THICKFRAME) adjust += GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXDLGFRAME);
    if ((style & (WS_BORDER | WS_DLGFRAME)) || (exStyle & WS_EX_DLGMODALFRAME)) adjust += GetSystemMetrics(SM_CXBORDER);
    return adjust;
}

RECT FrameInsets(DWORD style, DWORD exStyle) {
    int outer = OuterFrame(style, exStyle);
    RECT in{outer, outer, outer, outer};
    if ((style & WS_CAPTION) == WS_CAPTION)
        in.top += (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    if (exStyle & WS_EX_CLIENTEDGE) {
        in.left += GetSystemMetrics(SM_CXEDGE);
        in.right += GetSystemMetrics(SM_CXEDGE);
        in.top += GetSystemMetrics(SM_CYEDGE);
        in.bottom += GetSystemMetrics(SM_CYEDGE);
    }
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

using namespace orvx::user;

// Scroll bars and a menu bar wrapping onto more lines are not counted, as
// on Windows.
BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT in = FrameInsets(dwStyle & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), dwExStyle);
    if (bMenu) in.top += GetSystemMetrics(SM_CYMENU);
    lpRect->left -= in.left;
    lpRect->top -= in.top;
    lpRect->right += in.right;
    lpRect->bottom += in.bottom;
    return TRUE;
}

// No known difference from Windows.
BOOL AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}
