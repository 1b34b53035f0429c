// What the move and size tests share: a 300 x 200 overlapped window whose
// procedure records its messages and may change the loop's rectangles and
// limits, input through SendInput, and a list of steps that a timer
// carries out one after the other while the loop runs (the loop reads
// the messages itself, so the test's own code only runs from the timer).
#pragma once

#include "tests/support/msg_log.h"
#include "tests/support/timed_steps.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace movesize {

inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// How the window answers the loop's messages; empty ones take the default.
struct Answers {
    std::function<void(RECT*)> moving;
    std::function<void(WPARAM, RECT*)> sizing;
    std::function<void(MINMAXINFO*)> limits;
    std::function<bool(HWND, UINT, WPARAM, LPARAM)> other;  // true: handled, no default processing
};
inline Answers& Answer() {
    static Answers a;
    return a;
}

// What the window saw of the loop.
struct Seen {
    int moving = 0;
    int sizing = 0;
    WPARAM sizingEdge = 0;
    RECT lastProposed{};  // WM_MOVING's or WM_SIZING's rectangle as the window got it
};
inline Seen& Saw() {
    static Seen s;
    return s;
}

inline LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Log().Record(hwnd, msg, wp, lp);
    if (Answer().other && Answer().other(hwnd, msg, wp, lp)) return 0;
    if (msg == WM_MOVING) {
        auto* r = reinterpret_cast<RECT*>(lp);
        ++Saw().moving;
        Saw().lastProposed = *r;
        if (Answer().moving) Answer().moving(r);
        return TRUE;
    }
    if (msg == WM_SIZING) {
        auto* r = reinterpret_cast<RECT*>(lp);
        ++Saw().sizing;
        Saw().sizingEdge = wp;
        Saw().lastProposed = *r;
        if (Answer().sizing) Answer().sizing(wp, r);
        return TRUE;
    }
    if (msg == WM_GETMINMAXINFO && Answer().limits) {
        Answer().limits(reinterpret_cast<MINMAXINFO*>(lp));
        return 0;
    }
    return Log().Default(hwnd, msg, wp, lp);
}

// Input through the kit (tests/support/input.h).
using testsupport::KeyEvent;
using testsupport::MouseAt;

inline POINT Cursor() {
    POINT p;
    GetCursorPos(&p);
    return p;
}

inline POINT Offset(POINT p, LONG dx, LONG dy) { return POINT{p.x + dx, p.y + dy}; }

using testsupport::Step;

inline Step MoveTo(POINT p) {
    return [p] {
        MouseAt(p, 0);
        return true;
    };
}
inline Step PressAt(POINT p) {
    return [p] {
        MouseAt(p, 0);
        MouseAt(p, MOUSEEVENTF_LEFTDOWN);
        return true;
    };
}
// Moves the pointer by a distance from where it is.
inline Step MoveBy(LONG dx, LONG dy) {
    return [dx, dy] {
        MouseAt(Offset(Cursor(), dx, dy), 0);
        return true;
    };
}
inline Step Release() {
    return [] {
        MouseAt(Cursor(), MOUSEEVENTF_LEFTUP);
        return true;
    };
}
inline Step Press(WORD vk) {
    return [vk] {
        KeyEvent(vk, false);
        KeyEvent(vk, true);
        return true;
    };
}
inline Step PressAlt(WORD vk) {
    return [vk] {
        KeyEvent(VK_MENU, false);
        KeyEvent(vk, false);
        KeyEvent(vk, true);
        KeyEvent(VK_MENU, true);
        return true;
    };
}
inline Step Do(std::function<void()> f) {
    return [f] {
        f();
        return true;
    };
}
inline Step WaitFor(std::function<bool()> f) { return f; }

// The steps of a test; giving up ends any loop with Escape and a release.
class Steps : public testsupport::TimedSteps {
  public:
    Steps()
        : TimedSteps([] {
              KeyEvent(VK_ESCAPE, false);
              KeyEvent(VK_ESCAPE, true);
              MouseAt(Cursor(), MOUSEEVENTF_LEFTUP);
          }) {}
};

// The messages of the loop and of what it does to the window.
inline void KeepLoopMessages() {
    Log().KeepOnly({WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SYSCOMMAND, WM_GETMINMAXINFO,
                    WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_CAPTURECHANGED, WM_MOVING, WM_SIZING, WM_WINDOWPOSCHANGING,
                    WM_WINDOWPOSCHANGED, WM_NCCALCSIZE, WM_MOVE, WM_SIZE});
}

class MoveSize : public ::testing::Test {
  protected:
    static constexpr RECT kStart{100, 100, 400, 300};

    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxMoveSizeWindow",
                                        .proc = WindowProc,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                        .cursor = LoadCursorA(nullptr, IDC_ARROW)});
        Answer() = Answers{};
        Saw() = Seen{};
        window_ = Create(WS_OVERLAPPEDWINDOW);
        ASSERT_TRUE(window_);
    }
    void TearDown() override {
        Log().SetEnabled(false);
        steps_.Stop();
        Answer() = Answers{};
        if (IsWindow(window_)) DestroyWindow(window_);
        Flush();
        Log().KeepOnly({});
        Log().Clear();
    }

    // A new window of the test's class in place of the current one, active,
    // with the pointer resting outside it.
    HWND Create(DWORD style, HWND parent = nullptr) {
        Log().SetEnabled(false);
        if (!parent && IsWindow(window_)) DestroyWindow(window_);
        HWND h = CreateWindowExA(0, "OrvxMoveSizeWindow", "Move and size", style | WS_VISIBLE, kStart.left, kStart.top,
                                 Width(kStart), Height(kStart), parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        if (!parent) {
            window_ = h;
            SetForegroundWindow(h);
            SetActiveWindow(h);
            SetFocus(h);
        }
        MouseAt(POINT{600, 500}, 0);
        Flush();
        Log().Clear();
        Log().Tag(h, parent ? 2 : 1);
        Log().SetEnabled(true);
        return h;
    }

    static LONG Width(const RECT& r) { return r.right - r.left; }
    static LONG Height(const RECT& r) { return r.bottom - r.top; }

    static RECT WindowRect(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        return r;
    }

    // A point in the middle of the caption of a window.
    static POINT CaptionPoint(HWND h) {
        RECT r = WindowRect(h);
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(h, GWL_EXSTYLE)));
        return POINT{(r.left + r.right) / 2, r.top + (-frame.left - frame.top) / 2};
    }

    // A point on the frame for a WMSZ_* edge or corner.
    static POINT EdgePoint(HWND h, WPARAM edge) {
        RECT r = WindowRect(h);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) p.x = r.left;
        if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT) p.x = r.right - 1;
        if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) p.y = r.top;
        if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT) p.y = r.bottom - 1;
        return p;
    }

    static LRESULT HitAt(HWND h, POINT p) { return SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); }

    // Every waiting message dispatched, input included.
    static void Flush() {
        for (int i = 0; i < 3; ++i) {
            Pump();
            Sleep(10);
        }
        Pump();
    }
    static void Pump() {
        int quitCode = Log().PumpTranslated();
        if (quitCode != -1) QuitCode() = quitCode;
    }

    // Runs the steps while the test's message loop (and any loop started
    // inside it) dispatches, until they are done and the loop has ended.
    void Run(std::vector<Step> steps) {
        steps_.Start(std::move(steps));
        for (int i = 0; i < 1000 && !steps_.Finished(); ++i) {
            Pump();
            Sleep(10);
        }
        EXPECT_TRUE(steps_.Finished()) << "every step ran";
        EXPECT_FALSE(steps_.GaveUp()) << "the loop ended by itself";
        steps_.Stop();
        Flush();
    }

    // The code of the last WM_QUIT the test's loop took, -1 if none.
    static int& QuitCode() {
        static int code = -1;
        return code;
    }

    // Whether the window heard WM_ENTERSIZEMOVE since the log was cleared.
    static bool Entered() {
        for (const auto& e : Log().Entries())
            if (e.message == WM_ENTERSIZEMOVE) return true;
        return false;
    }
    static Step WaitForLoop() {
        return [] { return Entered(); };
    }

    HWND window_ = nullptr;
    Steps steps_;
};

}  // namespace movesize

// Rectangles in messages and checks.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
