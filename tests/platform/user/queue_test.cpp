// The message queue: posting from this and other threads, retrieval order
// and filters, WM_QUIT, timers, and the re-entrancy of SendMessageA.
#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

LRESULT CALLBACK QueueProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log().Record(h, m, w, l);
    if (m == WM_USER + 7) {
        // Re-entrant sending: count down through nested SendMessageA calls.
        if (w == 0) return 1000;
        return SendMessageA(h, WM_USER + 7, w - 1, l) + 1;
    }
    if (m == WM_USER + 8) return SendMessageA(h, WM_USER + 8, w + 1, l);  // never ends by itself
    if (m == WM_USER + 20) return static_cast<LRESULT>(GetCurrentThreadId());
    return DefWindowProcA(h, m, w, l);
}

class Queue : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxQueue", .proc = QueueProc});
        hwnd_ = CreateWindowExA(0, "OrvxQueue", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(hwnd_);
        testsupport::DiscardWaiting();
        Log().Clear();
        Log().Tag(hwnd_, 1);
    }
    void TearDown() override { DestroyWindow(hwnd_); }
    HWND hwnd_ = nullptr;
};

TEST_F(Queue, PostedMessagesComeInOrderAndQuitComesLast) {
    PostQuitMessage(3);
    PostMessageA(hwnd_, WM_USER + 1, 1, 0);
    PostMessageA(nullptr, WM_USER + 2, 2, 0);
    PostMessageA(hwnd_, WM_USER + 3, 3, 0);
    MSG msg;
    UINT seen[4] = {};
    HWND target[4] = {};
    int n = 0;
    BOOL r;
    while ((r = GetMessageA(&msg, nullptr, 0, 0)) > 0 && n < 4) {
        seen[n] = msg.message;
        target[n++] = msg.hwnd;
    }
    EXPECT_EQ(0, r) << "GetMessageA ends with WM_QUIT";
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(3u, msg.wParam);
    ASSERT_EQ(3, n);
    EXPECT_EQ(static_cast<UINT>(WM_USER + 1), seen[0]);
    EXPECT_EQ(static_cast<UINT>(WM_USER + 2), seen[1]);
    EXPECT_EQ(nullptr, target[1]) << "a null window posts a thread message";
    EXPECT_EQ(static_cast<UINT>(WM_USER + 3), seen[2]);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "WM_QUIT is delivered once";
}

TEST_F(Queue, PeekFiltersAndNoRemove) {
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    PostMessageA(hwnd_, WM_USER + 5, 0, 0);
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 6, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 6, PM_NOREMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 5), msg.message);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 6, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 5), msg.message) << "PM_NOREMOVE left it in place";
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 6), msg.message) << "-1 selects thread messages";
    EXPECT_FALSE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, hwnd_, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 1), msg.message);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Queue, InvalidWindowFilterFails) {
    HWND gone = CreateWindowExA(0, "OrvxQueue", "", WS_OVERLAPPED, 0, 0, 5, 5, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    DestroyWindow(gone);
    MSG msg;
    SetLastError(0xdeadbeef);
    EXPECT_EQ(-1, GetMessageA(&msg, gone, 0, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(PeekMessageA(&msg, gone, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(PostMessageA(gone, WM_USER, 0, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
}

TEST_F(Queue, DispatchAndSendRecordTheirKind) {
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    SendMessageA(hwnd_, WM_USER + 2, 0, 0);
    Log().Pump();
    Log().Expect({testsupport::Sent(WM_USER + 2, 1), testsupport::Posted(WM_USER + 1, 1)},
                 "sent at once, posted when dispatched");
}

TEST_F(Queue, PostingFromAnotherThreadWakesGetMessage) {
    DWORD self = GetCurrentThreadId();
    HWND target = hwnd_;
    std::thread poster([self, target] {
        Sleep(30);
        PostMessageA(target, WM_USER + 4, 44, 0);
        PostThreadMessageA(self, WM_USER + 9, 0, 0);
    });
    MSG msg;
    ASSERT_EQ(TRUE, GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 4), msg.message);
    EXPECT_EQ(44u, msg.wParam);
    ASSERT_EQ(TRUE, GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 9), msg.message);
    poster.join();
}

// Kept below Wine's fixed limit of 64 nested window procedures.
// A message sent from another thread runs on the window's own thread,
// inside that thread's GetMessageA, and the sender gets the answer.
TEST_F(Queue, SendingFromAnotherThreadRunsOnTheWindowsThread) {
    DWORD self = GetCurrentThreadId();
    HWND target = hwnd_;
    LRESULT answer = 0;
    char text[16] = "";
    SetWindowTextA(target, "queued");
    std::thread sender([&answer, &text, target, self] {
        answer = SendMessageA(target, WM_USER + 20, 0, 0);
        GetWindowTextA(target, text, sizeof text);
        PostThreadMessageA(self, WM_USER + 21, 0, 0);
    });
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != WM_USER + 21) DispatchMessageA(&msg);
    sender.join();
    EXPECT_EQ(static_cast<LRESULT>(self), answer);
    EXPECT_STREQ("queued", text) << "GetWindowTextA from another thread";
}

TEST_F(Queue, SendMessageIsReentrant) { EXPECT_EQ(1050, SendMessageA(hwnd_, WM_USER + 7, 50, 0)); }

TEST_F(Queue, RunawayRecursionFailsCleanly) {
    SKIP_ON_WINE("Wine lets the stack overflow instead of failing the send");
    SetLastError(0);
    EXPECT_EQ(0, SendMessageA(hwnd_, WM_USER + 8, 0, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_STACK_OVERFLOW), GetLastError());
    EXPECT_TRUE(IsWindow(hwnd_));
    EXPECT_EQ(1005, SendMessageA(hwnd_, WM_USER + 7, 5, 0)) << "sending works again afterwards";
}

int timerProcCalls = 0;
UINT_PTR timerProcId = 0;
void CALLBACK CountingTimerProc(HWND, UINT msg, UINT_PTR id, DWORD) {
    if (msg == WM_TIMER) {
        ++timerProcCalls;
        timerProcId = id;
    }
}

TEST_F(Queue, WindowTimerArrivesWhenTheQueueIsEmpty) {
    EXPECT_EQ(5u, SetTimer(hwnd_, 5, 20, nullptr));
    PostMessageA(hwnd_, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 1), msg.message) << "posted messages come before a timer";
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0)) << "GetMessageA waits for the timer";
    EXPECT_EQ(static_cast<UINT>(WM_TIMER), msg.message);
    EXPECT_EQ(hwnd_, msg.hwnd);
    EXPECT_EQ(5u, msg.wParam);
    EXPECT_TRUE(KillTimer(hwnd_, 5));
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(KillTimer(hwnd_, 5));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    Sleep(30);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) << "a killed timer is silent";
}

TEST_F(Queue, ThreadTimerCallsItsProcedureThroughDispatch) {
    timerProcCalls = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 10, CountingTimerProc);
    ASSERT_NE(0u, id);
    MSG msg;
    while (timerProcCalls == 0 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER) {
            EXPECT_EQ(nullptr, msg.hwnd);
            EXPECT_EQ(id, msg.wParam);
            WINE_DIFFERS("Wine passes a procedure handle of its own instead of the address") {
                EXPECT_EQ(reinterpret_cast<LPARAM>(CountingTimerProc), msg.lParam);
            };
        }
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(1, timerProcCalls);
    EXPECT_EQ(id, timerProcId);
    EXPECT_TRUE(KillTimer(nullptr, id));
}

}  // namespace
