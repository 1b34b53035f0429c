// WM_QUIT and the filters of PeekMessageA and GetMessageA: the quit is
// handed out whatever range of messages and whichever window the filter
// names, after the posted messages the filter lets through and before the
// ones it holds back, and a GetMessageA waiting with a narrow filter
// returns for it.
#include "winapi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr UINT kPostQuit = WM_APP + 1;  // the window calls PostQuitMessage(wParam)

LRESULT CALLBACK QuitProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == kPostQuit) {
        PostQuitMessage(static_cast<int>(w));
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

// Runs Work on a thread of its own; unless Cancel() comes first, after
// about three seconds it posts the thread that made it a thread
// WM_MOUSEMOVE, so a GetMessageA that should have returned for WM_QUIT
// and waits instead comes back with that message and the test fails
// rather than hanging.
class Rescue {
  public:
    explicit Rescue(std::function<void()> work = nullptr)
        : thread_(GetCurrentThreadId()), worker_([this, work] {
              if (work) work();
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, std::chrono::seconds(3), [this] { return cancelled_; }))
                  PostThreadMessageA(thread_, WM_MOUSEMOVE, 0, 0);
          }) {}
    ~Rescue() {
        Cancel();
        worker_.join();
    }
    void Cancel() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cancelled_ = true;
        }
        wake_.notify_all();
    }

  private:
    DWORD thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool cancelled_ = false;
    std::thread worker_;
};

class QuitFilter : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = QuitProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxQuitFilter";
        RegisterClassExA(&wc);
        window_ = CreateWindowExA(0, "OrvxQuitFilter", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(window_);
        child_ = CreateWindowExA(0, "OrvxQuitFilter", "", WS_CHILD, 0, 0, 5, 5, window_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(child_);
        Drain();
    }
    void TearDown() override {
        DestroyWindow(window_);
        Drain();
    }
    static void Drain() {
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageA(&msg);
    }

    HWND window_ = nullptr;
    HWND child_ = nullptr;
};

// Every filter lets WM_QUIT through; PM_NOREMOVE leaves it, PM_REMOVE takes
// it, and it comes once.
TEST_F(QuitFilter, PeekHandsOutTheQuitWhateverTheFilter) {
    const struct {
        const char* name;
        HWND window;  // 0: none, 1: the window, 2: its child, 3: thread messages only
        UINT first, last;
    } cases[] = {
        {"no filter", nullptr, 0, 0},
        {"mouse messages", nullptr, WM_MOUSEFIRST, WM_MOUSELAST},
        {"keyboard messages", nullptr, WM_KEYFIRST, WM_KEYLAST},
        {"WM_PAINT only", nullptr, WM_PAINT, WM_PAINT},
        {"WM_TIMER only", nullptr, WM_TIMER, WM_TIMER},
        {"WM_USER only", nullptr, WM_USER, WM_USER},
        {"the window", reinterpret_cast<HWND>(1), 0, 0},
        {"the child", reinterpret_cast<HWND>(2), 0, 0},
        {"thread messages", reinterpret_cast<HWND>(3), 0, 0},
        {"the window's mouse messages", reinterpret_cast<HWND>(1), WM_MOUSEFIRST, WM_MOUSELAST},
    };
    for (const auto& c : cases) {
        HWND filter = c.window == reinterpret_cast<HWND>(1)   ? window_
                      : c.window == reinterpret_cast<HWND>(2) ? child_
                      : c.window == reinterpret_cast<HWND>(3) ? reinterpret_cast<HWND>(-1)
                                                              : nullptr;
        PostQuitMessage(5);
        MSG msg{};
        ASSERT_TRUE(PeekMessageA(&msg, filter, c.first, c.last, PM_NOREMOVE)) << c.name;
        EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message) << c.name;
        EXPECT_EQ(5u, msg.wParam) << c.name;
        EXPECT_EQ(nullptr, msg.hwnd) << c.name;
        msg = MSG{};
        ASSERT_TRUE(PeekMessageA(&msg, filter, c.first, c.last, PM_REMOVE)) << c.name << ": PM_NOREMOVE left it";
        EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message) << c.name;
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << c.name << ": the quit comes once";
        Drain();
    }
}

// The posted messages the filter lets through come first; the ones it holds
// back wait behind the quit.
TEST_F(QuitFilter, ThePostedMessagesOutsideTheFilterWaitBehindTheQuit) {
    PostQuitMessage(6);
    PostMessageA(window_, WM_USER, 1, 0);
    PostMessageA(window_, WM_MOUSEMOVE, 2, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_MOUSEMOVE), msg.message) << "a posted message in the range comes first";
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(6u, msg.wParam);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER), msg.message) << "the message outside the range stays";
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// GetMessageA with a mouse-only filter ends with a quit already there.
TEST_F(QuitFilter, GetMessageWithANarrowFilterEndsWithAPendingQuit) {
    PostQuitMessage(7);
    MSG msg{};
    BOOL got;
    {
        Rescue rescue;
        got = GetMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST);
    }
    EXPECT_EQ(FALSE, got);
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(7u, msg.wParam);
}

// A GetMessageA waiting with a mouse-only filter returns for a quit posted
// while it waits: here by the window, answering a message another thread
// sends it (sent messages are handled inside the wait).
TEST_F(QuitFilter, AWaitingGetMessageWithANarrowFilterEndsWithTheQuit) {
    HWND target = window_;
    MSG msg{};
    BOOL got;
    {
        Rescue rescue([target] {
            Sleep(50);
            SendMessageA(target, kPostQuit, 8, 0);
        });
        got = GetMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST);
    }
    EXPECT_EQ(FALSE, got);
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(8u, msg.wParam);
}

}  // namespace
