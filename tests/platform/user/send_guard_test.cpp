// The SendMessageA recursion guard on small stacks: a thread of 256 KB or
// 512 KB (and the main thread) whose window sends to itself without end
// gets ERROR_STACK_OVERFLOW
// from the send that would have run out of stack, and the window keeps
// working afterwards.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <string>

namespace {

constexpr UINT kRecurse = WM_USER + 40;
constexpr UINT kPing = WM_USER + 41;

// Every level keeps a little of its own stack in use, as a real window
// procedure does.
LRESULT CALLBACK RecursingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == kRecurse) {
        volatile char scratch[256];
        scratch[0] = static_cast<char>(w);
        auto* deepest = reinterpret_cast<WPARAM*>(l);
        if (w > *deepest) *deepest = w;
        LRESULT r = SendMessageA(h, kRecurse, w + 1, l);
        return r + scratch[0] * 0;
    }
    if (m == kPing) return 77;
    return DefWindowProcA(h, m, w, l);
}

struct Outcome {
    LRESULT result = -1;
    DWORD error = 0;
    WPARAM deepest = 0;
    LRESULT pingAfterwards = 0;
};

void* RunChain(void* arg) {
    auto* out = static_cast<Outcome*>(arg);
    HWND h = CreateWindowExA(0, "OrvxSendGuard", "", WS_OVERLAPPED, 0, 0, 40, 40, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!h) return nullptr;
    SetLastError(0);
    out->result = SendMessageA(h, kRecurse, 0, reinterpret_cast<LPARAM>(&out->deepest));
    out->error = GetLastError();
    out->pingAfterwards = SendMessageA(h, kPing, 0, 0);
    DestroyWindow(h);
    return nullptr;
}

}  // namespace

TEST(SendGuard, HoldsOnSmallThreadStacks) {
    SKIP_ON_WINE("Wine lets the stack overflow instead of failing the send");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecursingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvxSendGuard";
    RegisterClassA(&wc);
    for (size_t kb : {256, 512}) {
        SCOPED_TRACE(std::to_string(kb) + " KB stack");
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        ASSERT_EQ(0, pthread_attr_setstacksize(&attr, kb * 1024));
        Outcome outcome;
        pthread_t thread;
        ASSERT_EQ(0, pthread_create(&thread, &attr, RunChain, &outcome));
        pthread_join(thread, nullptr);
        pthread_attr_destroy(&attr);
        EXPECT_EQ(0, outcome.result);
        EXPECT_EQ(static_cast<DWORD>(ERROR_STACK_OVERFLOW), outcome.error);
        EXPECT_GT(outcome.deepest, 100u) << "the guard leaves most of the stack to the program";
        EXPECT_EQ(77, outcome.pingAfterwards) << "sending works again afterwards";
        RecordProperty("depth_" + std::to_string(kb) + "kb", static_cast<int>(outcome.deepest));
    }
    // The main thread's larger stack keeps its guard as well.
    Outcome outcome;
    RunChain(&outcome);
    EXPECT_EQ(static_cast<DWORD>(ERROR_STACK_OVERFLOW), outcome.error);
    EXPECT_EQ(77, outcome.pingAfterwards);
    RecordProperty("depth_main_thread", static_cast<int>(outcome.deepest));
    UnregisterClassA("OrvxSendGuard", GetModuleHandleA(nullptr));
}
