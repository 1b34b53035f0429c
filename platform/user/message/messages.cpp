// Sending messages: SendMessageA (same thread: a direct call of the window
// procedure; another thread: queued to that thread and waited for) and
// CallWindowProcA. Recursion is bounded by the stack actually left, so a
// runaway chain of sends fails with ERROR_STACK_OVERFLOW instead of
// crashing the process.
#include "user/message/queue.h"
#include "user/message/send.h"
#include "user/window/window.h"

#include <pthread.h>

namespace orvx::user {
namespace {

// Deepest usable stack address of this thread, plus a reserve for the
// window procedure the next send would call and for the C library: a
// quarter of the stack, at most 256 KB. Scaling with the stack keeps the
// guard armed on every size a thread can have (a 256 KB thread keeps a
// 64 KB reserve, the usual 8 MB main thread 256 KB).
constexpr std::uintptr_t kMaxStackReserve = 256 * 1024;

std::uintptr_t StackReserve(size_t size) {
    std::uintptr_t quarter = size / 4;
    return quarter < kMaxStackReserve ? quarter : kMaxStackReserve;
}

std::uintptr_t ComputeStackLimit() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
    void* base = nullptr;
    size_t size = 0;
    std::uintptr_t limit = 0;
    if (pthread_attr_getstack(&attr, &base, &size) == 0 && base && size > 0)
        limit = reinterpret_cast<std::uintptr_t>(base) + StackReserve(size);
    pthread_attr_destroy(&attr);
    return limit;
}

}  // namespace

bool StackIsLow() {
    thread_local std::uintptr_t limit = ComputeStackLimit();
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here < limit;
}

LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (StackIsLow()) {
        SetLastError(ERROR_STACK_OVERFLOW);
        return 0;
    }
    LRESULT result = proc(hwnd, msg, wp, lp);
    // Never a tail call: each nested send keeps its frame, so the check
    // above sees a runaway chain even where the optimiser could otherwise
    // turn procedure -> SendMessageA -> procedure into an endless loop.
    asm volatile("" : : "r"(&result) : "memory");
    return result;
}

LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!w->proc) return 0;
    return CallProc(w->proc, w->handle, msg, wp, lp);
}

namespace {

LRESULT SendToOtherThread(HWND hwnd, DWORD thread, UINT msg, WPARAM wp, LPARAM lp) {
    ThreadQueue* target = QueueOfThread(thread, true);
    ThreadQueue& own = CurrentQueue();
    SentMessage sent{hwnd, msg, wp, lp};
    {
        std::lock_guard<std::mutex> lock(target->mutex);
        target->sent.push_back(&sent);
        ++target->arrivals;
    }
    target->wake.notify_all();
    // While waiting, answer what other threads send to us, so two threads
    // sending to each other do not deadlock.
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(target->mutex);
            if (sent.done) break;
            if (!WindowThread(hwnd)) {
                // The window went away before its thread took the message.
                for (auto it = target->sent.begin(); it != target->sent.end(); ++it)
                    if (*it == &sent) {
                        target->sent.erase(it);
                        break;
                    }
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return 0;
            }
            target->wake.wait_for(lock, std::chrono::milliseconds(5));
            if (sent.done) break;
        }
        ProcessIncomingSends(own);
    }
    return sent.result;
}

}  // namespace

bool ProcessIncomingSends(ThreadQueue& q) {
    bool any = false;
    for (;;) {
        SentMessage* m = nullptr;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            if (q.sent.empty()) break;
            m = q.sent.front();
            q.sent.pop_front();
        }
        any = true;
        Window* w = FindWindowRecord(m->hwnd);
        LRESULT r = 0;
        q.inSendFromOtherThread++;
        if (w) r = Send(w, m->msg, m->wp, m->lp);
        q.inSendFromOtherThread--;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            m->result = r;
            m->done = true;
        }
        q.wake.notify_all();
    }
    return any;
}

}  // namespace orvx::user

using namespace orvx::user;

// Broadcasting (HWND_BROADCAST) is not supported and fails with 1400.
LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    // The owning thread is read from the handle table, so that a window of
    // another thread is never touched from here.
    DWORD thread = WindowThread(hWnd);
    if (!thread) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (thread != GetCurrentThreadId() && w != Desktop()) return SendToOtherThread(hWnd, thread, Msg, wParam, lParam);
    return Send(w, Msg, wParam, lParam);
}

// No known difference from Windows.
LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!lpPrevWndFunc) return 0;
    return CallProc(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}

// True only while handling a message sent from another thread.
BOOL InSendMessage() { return CurrentQueue().inSendFromOtherThread > 0; }
