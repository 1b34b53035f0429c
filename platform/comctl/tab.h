// The tab control's state and geometry: items, selection and the classic
// layout of one row of tabs along the top above a raised pane.
#pragma once

#include "comctl/controls.h"

#include <string>
#include <vector>

namespace orvx::comctl::tab {

struct Item {
    std::string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct State {
    HWND self = nullptr;
    HWND notify = nullptr;  // the parent at creation, told of selection changes
    std::vector<Item> items;
    int selected = -1;
    int focused = -1;
    HFONT font = nullptr;  // WM_SETFONT's; without one the DC's own font
    SIZE padding{6, 3};    // around each label (TCM_SETPADDING)
    SIZE fixed{0, 0};      // TCM_SETITEMSIZE: width with TCS_FIXEDWIDTH, height if set
    int minWidth = -1;     // TCM_SETMINTABWIDTH, -1 for none
};

// The row starts this far from the client area's top-left corner, leaving
// room for the selected tab, which stands out by kRaise on three sides.
constexpr int kRowLeft = 2;
constexpr int kRowTop = 2;
constexpr int kRaise = 2;
// The pane's raised edge and the margin inside it; below the row of tabs
// the selected tab's foot takes the margin's place.
constexpr int kPaneInset = 4;
constexpr int kPaneTop = 2;

struct Layout {
    int rowBottom = 0;
    std::vector<RECT> items;
};

Layout ComputeLayout(State& s);
int HitTest(State& s, POINT p);
// Into the given DC (WM_PRINTCLIENT, WM_PAINT with a DC), else between
// BeginPaint and EndPaint.
void Paint(State& s, HDC given);

}  // namespace orvx::comctl::tab
