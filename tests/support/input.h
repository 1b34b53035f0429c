// Mouse and keyboard input as a user gives it: events through SendInput,
// which the system routes to the window under the cursor or with the focus.
// Mouse events go in absolute coordinates, normalised to 0..65535 over the
// primary screen. The helpers that send fail the test when SendInput does
// not take every event.
#pragma once

#include "winapi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace testsupport {

// A screen coordinate in the normalised 0..65535 range: the smallest
// normalised value whose pixel is `pixel`, so that a system that truncates
// and one that rounds both land on it.
inline LONG Normalized(LONG pixel, int size) {
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + size - 1) / size);
}

// A mouse event at a screen point: the coordinates normalised and
// MOUSEEVENTF_ABSOLUTE added to `flags`. Without MOUSEEVENTF_MOVE in
// `flags` the point is not used.
inline INPUT MouseInput(DWORD flags, POINT screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = Normalized(screen.x, GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = Normalized(screen.y, GetSystemMetrics(SM_CYSCREEN));
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return in;
}

// A mouse event where the cursor is (a press or a release, a wheel turn).
inline INPUT ButtonInput(DWORD flags, DWORD data = 0) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.mouseData = data;
    return in;
}

// A key going down or up, with the scan code the keyboard would send.
inline INPUT KeyInput(WORD vk, bool up = false) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// Sends the events in one SendInput call.
inline void SendInputs(std::vector<INPUT> events) {
    ASSERT_EQ(events.size(), SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT)));
}

// One mouse event with these flags, at `screen` should they move the cursor.
inline void MouseEvent(DWORD flags, POINT screen) { SendInputs({MouseInput(flags, screen)}); }

// One mouse event that moves the cursor to `screen` and adds `flags`
// (a press or a release there).
inline void MouseAt(POINT screen, DWORD flags = 0) { MouseEvent(flags | MOUSEEVENTF_MOVE, screen); }
inline void MoveTo(POINT screen) { MouseAt(screen); }

// A press and a release where the cursor is.
inline void Click(DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    SendInputs({ButtonInput(down), ButtonInput(up)});
}

// One mouse event where the cursor is.
inline void MouseHere(DWORD flags, DWORD data = 0) { SendInputs({ButtonInput(flags, data)}); }

// A relative move of the cursor by (dx, dy) mickeys.
inline void MoveBy(LONG dx, LONG dy) {
    INPUT in = ButtonInput(MOUSEEVENTF_MOVE);
    in.mi.dx = dx;
    in.mi.dy = dy;
    SendInputs({in});
}

// A move to `screen`, a press and a release there, in one SendInput call.
inline void ClickAt(POINT screen, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    SendInputs({MouseInput(MOUSEEVENTF_MOVE, screen), MouseInput(down, screen), MouseInput(up, screen)});
}

inline void KeyEvent(WORD vk, bool up) { SendInputs({KeyInput(vk, up)}); }

// A key pressed and released, in one SendInput call.
inline void Tap(WORD vk) { SendInputs({KeyInput(vk, false), KeyInput(vk, true)}); }

// A client point of a window on the screen.
inline POINT ScreenPoint(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

inline POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace testsupport
