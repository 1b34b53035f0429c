// WaitMessage: it sleeps until a message arrives (posted from another
// thread, or a timer falling due), and a message the thread has already
// seen without removing it does not count as new.
#include "winapi.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Posts a thread message to Thread after a short sleep, noting first that
// it is about to.
class LatePoster {
  public:
    explicit LatePoster(DWORD thread, UINT Msg)
        : worker_([this, thread, Msg] {
              Sleep(60);
              posting_ = true;
              PostThreadMessageA(thread, Msg, 0, 0);
          }) {}
    ~LatePoster() { worker_.join(); }
    bool Posting() const { return posting_; }

  private:
    std::atomic<bool> posting_{false};
    std::thread worker_;
};

}  // namespace

TEST(WaitMessage, ReturnsWhenAnotherThreadPosts) {
    testsupport::DispatchWaiting(1000);
    LatePoster poster(GetCurrentThreadId(), WM_USER + 1);
    EXPECT_TRUE(WaitMessage());
    EXPECT_TRUE(poster.Posting()) << "it returned before anything arrived";
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
}

TEST(WaitMessage, ReturnsWhenATimerFallsDue) {
    testsupport::DispatchWaiting(1000);
    UINT_PTR timer = SetTimer(nullptr, 0, 40, nullptr);
    ASSERT_NE(timer, 0u);
    EXPECT_TRUE(WaitMessage());
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    KillTimer(nullptr, timer);
}

TEST(WaitMessage, ReturnsAtOnceForAMessageNotLookedAtYet) {
    testsupport::DispatchWaiting(1000);
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 2, 0, 0);
    EXPECT_TRUE(WaitMessage());
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// A message that PeekMessageA has seen, but left in the queue, is no longer
// new: WaitMessage sleeps until the next one.
TEST(WaitMessage, AMessageAlreadySeenIsNotNew) {
    testsupport::DispatchWaiting(1000);
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 3, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    LatePoster poster(GetCurrentThreadId(), WM_USER + 4);
    EXPECT_TRUE(WaitMessage());
    EXPECT_TRUE(poster.Posting()) << "it returned for the message already seen";
    testsupport::DispatchWaiting(1000);
}

// A window that comes to need painting after the last look is new; the
// late post only keeps a failing case from sleeping for ever.
TEST(WaitMessage, ReturnsForAWindowThatNeedsPainting) {
    HWND window =
        CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    testsupport::DispatchWaiting(1000);
    InvalidateRect(window, nullptr, TRUE);
    LatePoster poster(GetCurrentThreadId(), WM_USER + 5);
    EXPECT_TRUE(WaitMessage());
    EXPECT_FALSE(poster.Posting()) << "it waited for the later message";
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    DestroyWindow(window);
    testsupport::DispatchWaiting(1000);
}
