// WM_QUIT during DefWindowProcA's own loops: the press on a caption
// button (a loop that reads only mouse messages) ends without a command,
// and a move or size begun from the window menu ends where the window is;
// the quit reaches the program's loop with its code. (A drag on the
// caption meeting a quit is in window_kinds_test.cpp.)
#include "tests/platform/move_size/move_size_fixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace movesize;

constexpr UINT kPostQuit = WM_APP + 1;  // the window calls PostQuitMessage(wParam)

// Nothing but a message sent from another thread reaches a loop that
// reads mouse messages only, so a thread of the test's sends the window
// kPostQuit once the press has begun. If the button's loop is still
// running three seconds later it posts the window a release, which ends
// the loop in any case, and notes that it had to.
class QuitFromAnotherThread {
  public:
    QuitFromAnotherThread(HWND window, int code)
        : worker_([this, window, code] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, std::chrono::seconds(5), [this] { return pressed_ || stopped_; })) return;
              if (stopped_) return;
              lock.unlock();
              SendMessageA(window, kPostQuit, static_cast<WPARAM>(code), 0);
              lock.lock();
              if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return stopped_; })) return;
              rescued_ = true;
              PostMessageA(window, WM_LBUTTONUP, 0, 0);
          }) {}
    ~QuitFromAnotherThread() {
        Stop();
        worker_.join();
    }
    void Pressed() { Signal(pressed_); }
    void Stop() { Signal(stopped_); }
    bool Rescued() const { return rescued_; }

  private:
    void Signal(bool& flag) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            flag = true;
        }
        wake_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool pressed_ = false;
    bool stopped_ = false;
    std::atomic<bool> rescued_{false};
    std::thread worker_;
};

// A point on the close button, found along the middle of the caption.
POINT CloseButtonPoint(HWND h, POINT caption) {
    RECT r;
    GetWindowRect(h, &r);
    for (LONG x = r.right - 1; x > caption.x; --x)
        if (SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(x, caption.y)) == HTCLOSE) return POINT{x - 3, caption.y};
    return POINT{-1, -1};
}

class CaptionButtonQuit : public MoveSize {};

TEST_F(CaptionButtonQuit, QuitEndsThePressAndReachesTheProgramsLoop) {
    POINT close = CloseButtonPoint(window_, CaptionPoint(window_));
    ASSERT_EQ(HTCLOSE, HitAt(window_, close));
    QuitCode() = -1;
    QuitFromAnotherThread sender(window_, 4);
    bool pressEnded = false;
    int closes = 0;
    Answer().other = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == kPostQuit) {
            PostQuitMessage(static_cast<int>(wp));
            return true;
        }
        // A close that comes of the press is counted, not carried out.
        if (msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_CLOSE) {
            ++closes;
            return true;
        }
        if (msg == WM_NCLBUTTONDOWN && wp == HTCLOSE) {
            sender.Pressed();
            Log().Default(hwnd, msg, wp, lp);
            sender.Stop();
            pressEnded = true;
            return true;
        }
        return false;
    };
    Run({PressAt(close), WaitFor([&pressEnded] { return pressEnded; }), Release()});
    EXPECT_FALSE(sender.Rescued()) << "the quit ended the button's loop";
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(IsWindow(window_));
    SKIP_ON_WINE("Wine's caption-button loop takes the WM_QUIT for a release: it drops the quit and sends SC_CLOSE");
    EXPECT_EQ(4, QuitCode()) << "the program's loop sees the quit";
    EXPECT_EQ(0, closes) << "no command comes of the press";
}

// The keyboard's move and size meet the quit at each stage: after the
// window moved or sized, and before the arrows chose an edge to size
// (the loop has then not begun for the window, which hears neither
// WM_ENTERSIZEMOVE nor WM_EXITSIZEMOVE).
TEST_F(MoveSize, QuitEndsAKeyboardMoveOrSize) {
    struct Case {
        const char* name;
        WPARAM command;
        std::vector<WORD> keys;  // before the quit
        RECT want;
        bool entered;
    };
    const Case cases[] = {
        {"moved", SC_MOVE, {VK_RIGHT}, {108, 100, 408, 300}, true},
        {"sized", SC_SIZE, {VK_RIGHT, VK_RIGHT}, {100, 100, 408, 300}, true},
        {"no edge chosen yet", SC_SIZE, {}, kStart, false},
    };
    std::vector<int> codes;  // what the program's loop saw, case by case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowPos(window_, nullptr, kStart.left, kStart.top, Width(kStart), Height(kStart),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Flush();
        Log().Clear();
        QuitCode() = -1;
        HWND h = window_;
        RECT want = c.want;
        std::vector<Step> steps{[h, &c] { return PostMessageA(h, WM_SYSCOMMAND, c.command, 0) != FALSE; },
                                WaitFor([h] { return GetCapture() == h; })};
        for (WORD key : c.keys) steps.push_back(Press(key));
        steps.push_back(WaitFor([h, want] { return WindowRect(h) == want; }));
        steps.push_back(Do([] { PostQuitMessage(9); }));
        steps.push_back(WaitFor([h] { return GetCapture() != h; }));
        Run(steps);
        codes.push_back(QuitCode());
        EXPECT_EQ(c.want, WindowRect(window_)) << "the window stays where the quit found it";
        EXPECT_EQ(c.entered, Entered());
        bool exited = false;
        for (const auto& e : Log().Entries())
            if (e.message == WM_EXITSIZEMOVE) exited = true;
        EXPECT_EQ(c.entered, exited);
    }
    SKIP_ON_WINE("Wine's loop ends on WM_QUIT but drops it, so the program's own loop never sees it");
    for (size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(9, codes[i]) << cases[i].name << ": the program's loop sees the quit";
}

}  // namespace
