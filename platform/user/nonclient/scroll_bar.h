// Scroll bars, shared by a window's own scroll bars (in its non-client
// area) and the "ScrollBar" control: the rules that keep the values in
// range, and the layout of a bar (arrows, track, thumb) that painting,
// hit testing and the mouse all read.
#pragma once

#include "user/window/window.h"

#include <functional>

namespace orvx::user {

// SetScrollInfo's change to the values: range and page first, then the
// position, each clamped as the documentation says. Returns the position.
int ApplyScrollInfo(ScrollValues& v, const SCROLLINFO& info);
// GetScrollInfo's answer for the members the mask names; false when the
// mask names none.
bool ReadScrollInfo(const ScrollValues& v, SCROLLINFO& info);
// Whether the values leave nothing to scroll (the bar is then hidden or
// disabled).
bool NothingToScroll(const ScrollValues& v);
// A SCROLLINFO's size is the structure's, with or without nTrackPos.
bool ValidInfoSize(UINT size);

// The parts of a bar, from its top (left) end to its bottom (right) end.
enum ScrollPart { kScrollNowhere, kScrollArrowUp, kScrollPageUp, kScrollThumb, kScrollPageDown, kScrollArrowDown };

// Where the parts of a bar lie: the bar's rectangle, the length of each
// arrow, and the thumb's start and length along the bar from its start
// (length 0: no thumb, when the track is too short or there is nothing to
// scroll).
struct ScrollLayout {
    RECT bar{};
    bool vertical = true;
    int arrow = 0;
    int thumbStart = 0, thumbLength = 0;
};

ScrollLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollValues& v);
ScrollPart ScrollPartAt(const ScrollLayout& layout, POINT p);
// The position a thumb starting at `thumbStart` along the bar stands for.
int PositionForThumb(const ScrollLayout& layout, const ScrollValues& v, int thumbStart);
// Paints the bar the classic way, `pressed` drawn pushed in; arrows that
// are disabled (or the whole bar, `enabled` false) in grey.
void PaintScrollBar(HDC dc, const ScrollLayout& layout, const ScrollValues& v, bool enabled, ScrollPart pressed);
// The bars' arrow glyph alone, pointing down (or up), centred in `face`,
// greyed where not enabled: for the controls that draw an arrow button of
// their own (the combo box's).
void PaintArrowGlyph(HDC dc, const RECT& face, bool down, bool enabled);

// A window's own bar (SB_HORZ or SB_VERT), in window coordinates; false
// when the window does not show it. Painting, the hit test and the mouse
// all take the bar from here.
// A press on a bar, tracked until the button comes up: what the window
// bars and the control differ in. The bar's rectangle and the points are in
// one set of coordinates (`toBar` turns a screen point into them).
struct ScrollTracking {
    HWND window = nullptr;  // takes the capture and the repeat timer
    ScrollValues* values = nullptr;
    bool vertical = true;
    bool enabled = true;
    std::function<bool(RECT*)> barRect;  // false once the bar is gone
    std::function<POINT(POINT)> toBar;
    std::function<void(WORD request, int pos)> notify;  // WM_VSCROLL/WM_HSCROLL
    std::function<void(ScrollPart)> showPressed;        // repaint with that part pushed in
};
void TrackScrollPress(const ScrollTracking& t, POINT screen);

bool WindowScrollBarRect(const Window* w, int bar, RECT* r);

// GetScrollBarInfo's answer for a bar laid out as `layout` (whose
// rectangle is moved by `toScreen` into screen coordinates), with `pressed`
// pushed in (nonclient/scroll_bar_info.cpp).
void DescribeScrollBar(const ScrollLayout& layout, const ScrollValues& v, bool enabled, POINT toScreen,
                       ScrollPart pressed, SCROLLBARINFO* out);

void PaintScrollBars(Window* w, HDC dc);           // the window's scroll bars, with the frame
void RedrawScrollBars(Window* w);                  // paints the window's scroll bars now
void TrackScrollBar(Window* w, int bar, POINT p);  // a press on a window scroll bar, until release

}  // namespace orvx::user
