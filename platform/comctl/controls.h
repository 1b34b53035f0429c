// The window procedures of the common controls and what they share: the
// per-window state pointer, notifications to the parent, the control font.
#pragma once

#include "winapi.h"

#include <string>

namespace orvx::comctl {

LRESULT CALLBACK TooltipProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK TabControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Every control keeps its state behind one pointer in its window's extra
// bytes, set on WM_NCCREATE and released on WM_NCDESTROY.
constexpr int kStateSlot = 0;
constexpr int kStateBytes = static_cast<int>(sizeof(LONG_PTR));

template <class State>
State* StateOf(HWND hwnd) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(hwnd, kStateSlot));
}

// Sends WM_NOTIFY with a header filled for `from` to `to` and returns the
// answer. `header` is the first member of the caller's notification record.
LRESULT Notify(HWND to, HWND from, UINT_PTR id, UINT code, NMHDR* header);

// Text measured and drawn in the DC's selected font.
SIZE TextExtent(HDC dc, const std::string& text);
int TextLineHeight(HDC dc);
void DrawTextLine(HDC dc, int x, int y, const std::string& text);

// A one-pixel line of a system colour: the raised and sunken edges of the
// controls are drawn from these.
void HorizontalLine(HDC dc, int x1, int x2, int y, int colour);
void VerticalLine(HDC dc, int x, int y1, int y2, int colour);

}  // namespace orvx::comctl
