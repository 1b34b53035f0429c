// The tooltip control's state: its tools, its delays and colours, and which
// tool the pointer rests on or the tip is shown for.
#pragma once

#include "comctl/controls.h"

#include <string>
#include <vector>

namespace orvx::comctl::tooltip {

struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;  // the window that contains the tool, told of it
    UINT_PTR id = 0;      // the tool window itself with TTF_IDISHWND
    RECT rect{};          // in hwnd's client coordinates, without TTF_IDISHWND
    HINSTANCE hinst = nullptr;
    std::string text;
    bool callback = false;  // text asked for with TTN_GETDISPINFOA
    UINT_PTR resource = 0;  // a string resource id, when one was given
    LPARAM lParam = 0;

    // The window whose mouse messages locate the tool.
    HWND Window() const { return (flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(id) : hwnd; }
};

// Timer ids on the tip window.
constexpr UINT_PTR kShowTimer = 1;     // the initial (or reshow) delay ran out
constexpr UINT_PTR kPollTimer = 2;     // is the pointer still on the tool?
constexpr UINT_PTR kAutoPopTimer = 3;  // the tip has been up long enough
constexpr UINT kPollInterval = 100;

struct State {
    HWND self = nullptr;
    std::vector<Tool> tools;
    bool active = true;
    int hovered = -1;                             // tool under the pointer, waiting for the delay
    int shown = -1;                               // tool the tip is up for
    int initial = -1, autopop = -1, reshow = -1;  // -1: the default
    COLORREF background, textColour;
    int maxWidth = -1;
    HFONT font = nullptr;
    std::string shownText;
    POINT lastPoint{-32768, -32768};  // where the pointer was last seen, on the screen

    UINT Delay(int which) const;
};

// Tools are identified by the window that contains them and their id.
int FindTool(const State& s, HWND hwnd, UINT_PTR id);
int ToolAt(const State& s, HWND window, POINT clientPoint);

// The pointer's mouse messages for a tool (relayed, or seen by the
// subclass), the timers, and showing and hiding the tip.
void Relay(State& s, const MSG& msg);
void OnTimer(State& s, UINT_PTR id);
// Shows the tip for a tool at the pointer, or with `place` false resizes
// it where it is for a changed text.
void Show(State& s, int tool, bool place = true);
void Hide(State& s);
// Hides the tip and forgets the tool waiting for its delay.
void Cancel(State& s);
// The tool's text now, asked for with TTN_GETDISPINFOA where it is a callback.
std::string ToolText(State& s, int tool);
// Into the given DC (WM_PRINTCLIENT, WM_PAINT with a DC), else between
// BeginPaint and EndPaint.
void Paint(State& s, HDC given);
void Forget(State& s, int tool);

// TTF_SUBCLASS: the tooltip watches the tool window's mouse messages.
void Subclass(HWND tip, HWND window);
void Unsubclass(HWND tip, HWND window);

}  // namespace orvx::comctl::tooltip
