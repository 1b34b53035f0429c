// The X tests' program side: a test window that records what it saw, the
// message loop run while X clients act from outside, and the comparison of
// the X screen with our layer's own picture of a window.
//
// Needs an X server of its own (CTest starts one with on-own-x-server);
// without DISPLAY every case skips.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "winapi.h"

namespace xtest {

using Clock = std::chrono::steady_clock;

// What the test window saw.
struct Seen {
    int leftClicks = 0;
    POINT lastClick{};       // client coordinates of the last WM_LBUTTONDOWN
    POINT lastMove{-1, -1};  // and of the last WM_MOUSEMOVE
    bool askQuit = false;    // WM_CLOSE asks "Quit ?" as the demo's form does
    bool destroyed = false;
    int answer = 0;
    WPARAM lastSysCommand = 0;
    std::vector<std::string> mouse;  // the mouse button and wheel messages, as "WM_LBUTTONDOWN" or "WM_MOUSEWHEEL 120"
};
extern Seen seen;

// Dispatches messages until `done()`, at most `ms` milliseconds; false on
// time-out. Whenever the queue is empty the program is idle, and the
// display shows its state.
bool PumpUntil(const std::function<bool()>& done, int ms = 5000);
// Lets the program settle and waits until the X server has what it showed.
void ShowNow();
// Runs a shell command (an X client) on a second thread while this one
// runs the message loop; its exit status.
int RunPumping(const std::string& command);

// "x y" for xdotool.
std::string At(POINT p);
// A point of `hwnd` (screen coordinates), in the middle of the part where
// the window answers WM_NCHITTEST with `hit`.
bool FindHit(HWND hwnd, LRESULT hit, POINT* out);
POINT Middle(HWND hwnd);
// Where the X screen differs from our layer's picture of `hwnd` inside its
// window rectangle; empty when they are the same.
std::string ScreenVersusLayer(HWND hwnd);

// Where the X server has the top-level X window named `title`, as
// "x y width height", or "unmapped".
std::string XGeometryOf(const char* title);
// Where our layer has `hwnd` on the screen, the same way ("unmapped" for a
// minimised window).
std::string LayerGeometry(HWND hwnd);

// Skips unless the process shows its windows in the display mode `mode`
// (ORVX_DISPLAY) on an X server; fails when it should and cannot.
void RequireDisplay(const char* mode);

// A fixture with one test window (class "DesktopTest"): a form like the
// demo's, with a caption and its buttons, a push button and an edit field.
// Its cases run in windows mode; WholeScreen's in desktop mode.
class Desktop : public ::testing::Test {
  protected:
    virtual const char* Mode() const { return "windows"; }
    void SetUp() override;
    void TearDown() override;
    HWND MakeForm(const char* title, int x, int y, int w, int h, DWORD exStyle = 0);

    HWND window_ = nullptr;
    HWND button_ = nullptr;
    HWND edit_ = nullptr;
};

// Cases CTest runs both on the bare X server and under the window manager.
class BothServers : public Desktop {};

class WholeScreen : public Desktop {
  protected:
    const char* Mode() const override { return "desktop"; }
};

}  // namespace xtest
