// The per-thread message queue: PostMessageA/PostThreadMessageA (callable
// from any thread), GetMessageA/PeekMessageA with their filters,
// DispatchMessageA, TranslateMessage and PostQuitMessage. Retrieval order
// is Windows': messages sent from other threads are handled first, then
// posted messages in order, then WM_QUIT, then input (mouse and keyboard),
// then WM_PAINT, then due timers. A filter holds back any of these but
// WM_QUIT.
#include "user/input/input.h"
#include "user/message/queue.h"
#include "user/message/send.h"
#include "user/paint/display_link.h"
#include "user/paint/paint.h"
#include "user/window/window.h"

#include <chrono>
#include <unordered_map>

namespace orvx::user {
namespace {

// Windows refuses posts beyond this many pending messages per queue.
constexpr size_t kPostedLimit = 10000;
constexpr DWORD kNotEnoughQuota = 1816;

struct QueueRegistry {
    std::mutex lock;
    std::unordered_map<DWORD, ThreadQueue*> queues;  // queues are never freed
};

QueueRegistry& Queues() {
    static QueueRegistry* registry = new QueueRegistry;
    return *registry;
}

bool InRange(UINT msg, UINT first, UINT last) {
    if (first == 0 && last == 0) return true;
    if (first <= last) return msg >= first && msg <= last;
    return false;
}

// hwnd filter: null = everything of the thread, -1 = thread messages only,
// a window = messages for it and for its descendants.
bool MatchesWindow(HWND target, HWND filter) {
    if (!filter) return true;
    if (filter == reinterpret_cast<HWND>(-1)) return target == nullptr;
    if (target == filter) return true;
    Window* f = FindWindowRecord(filter);
    Window* t = FindWindowRecord(target);
    return f && t && IsDescendant(f, t);
}

bool PostTo(ThreadQueue* q, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = GetTickCount();
    m.pt = CursorPosition();
    {
        std::lock_guard<std::mutex> lock(q->mutex);
        if (q->posted.size() >= kPostedLimit) {
            SetLastError(kNotEnoughQuota);
            return false;
        }
        q->posted.push_back(m);
        ++q->arrivals;
    }
    q->wake.notify_all();
    return true;
}

// One attempt to find a message; false when none matches right now.
bool TryTake(ThreadQueue& q, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    ProcessIncomingSends(q);
    // What the person did on a live display becomes input first.
    PumpDisplayEvents();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!InRange(it->message, first, last) || !MatchesWindow(it->hwnd, filter)) continue;
            *out = *it;
            if (remove) q.posted.erase(it);
            q.messageTime = out->time;
            return true;
        }
        // WM_QUIT passes every filter, of messages and of windows alike: a
        // loop that reads only some messages still learns that the program
        // is to end.
        if (q.quitPending) {
            MSG m{};
            m.message = WM_QUIT;
            m.wParam = static_cast<WPARAM>(q.quitCode);
            m.time = GetTickCount();
            m.pt = CursorPosition();
            *out = m;
            if (remove) q.quitPending = false;
            return true;
        }
    }
    if (TakeInput(q, out, filter, first, last, remove)) {
        q.messageTime = out->time;
        return true;
    }
    HWND paint = nullptr;
    if (InRange(WM_PAINT, first, last) && FindPaintWindow(q.thread, filter, &paint)) {
        // WM_PAINT stays due until the window validates its update area.
        MSG m{};
        m.hwnd = paint;
        m.message = WM_PAINT;
        m.time = GetTickCount();
        m.pt = CursorPosition();
        *out = m;
        return true;
    }
    if (InRange(WM_TIMER, first, last) && TakeDueTimer(q, filter, remove, out)) {
        q.messageTime = out->time;
        return true;
    }
    return false;
}

unsigned long Arrivals(ThreadQueue& q) {
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.arrivals;
}

// Sleeps until something arrives after the count `before` (taken before
// the last look at the queue, so nothing that came during the look is
// slept through), a message is sent from another thread or a timer falls
// due. A live display is shown the latest state first.
void WaitForWork(ThreadQueue& q, unsigned long before) {
    PresentIfIdle();
    DWORD delay = NextTimerDelay(q);
    std::unique_lock<std::mutex> lock(q.mutex);
    auto ready = [&q, before] { return q.arrivals != before || !q.sent.empty(); };
    if (delay == INFINITE) q.wake.wait(lock, ready);
    else if (delay > 0) q.wake.wait_for(lock, std::chrono::milliseconds(delay), ready);
}

bool Due(DWORD now, DWORD due) { return static_cast<LONG>(now - due) >= 0; }

// 0 when a timer has fallen due since the last look at the queue, else the
// milliseconds until the next one that was not due then (INFINITE: none).
DWORD NewTimerDelay(const ThreadQueue& q) {
    DWORD now = GetTickCount();
    DWORD best = INFINITE;
    for (const Timer& t : q.timers) {
        if (Due(q.seenAt, t.due)) continue;  // due already when last looked at
        if (Due(now, t.due)) return 0;
        DWORD left = t.due - now;
        if (left < best) best = left;
    }
    return best;
}

}  // namespace

// Everything in the queue now counts as seen for WaitMessage. Taken before
// a look at the queue, so that nothing arriving during the look is missed.
void MarkQueueSeen(ThreadQueue& q) {
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.seenArrivals = q.arrivals;
    }
    q.seenAt = GetTickCount();
    HWND paint = nullptr;
    q.seenPaint = FindPaintWindow(q.thread, nullptr, &paint);
}

bool FilterMatches(const MSG& m, HWND filter, UINT first, UINT last) {
    return InRange(m.message, first, last) && MatchesWindow(m.hwnd, filter);
}

ThreadQueue* QueueOfThread(DWORD thread, bool create) {
    QueueRegistry& r = Queues();
    std::lock_guard<std::mutex> lock(r.lock);
    auto it = r.queues.find(thread);
    if (it != r.queues.end()) return it->second;
    if (!create) return nullptr;
    auto* q = new ThreadQueue;
    q->thread = thread;
    r.queues.emplace(thread, q);
    return q;
}

ThreadQueue& CurrentQueue() {
    thread_local ThreadQueue* q = QueueOfThread(GetCurrentThreadId(), true);
    return *q;
}

void DiscardPostedFor(HWND hwnd) {
    ThreadQueue& q = CurrentQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    for (auto it = q.posted.begin(); it != q.posted.end();) {
        if (it->hwnd == hwnd) it = q.posted.erase(it);
        else ++it;
    }
}

bool RetrieveMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait) {
    ThreadQueue& q = CurrentQueue();
    for (;;) {
        unsigned long before = Arrivals(q);
        if (TryTake(q, out, filter, first, last, remove)) return true;
        if (!wait) return false;
        WaitForWork(q, before);
    }
}

}  // namespace orvx::user

using namespace orvx::user;

// A null window posts a thread message to the calling thread. Windows of
// any thread may be posted to from any thread.
BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!hWnd) return PostTo(&CurrentQueue(), nullptr, Msg, wParam, lParam);
    DWORD thread = WindowThread(hWnd);
    if (!thread) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    ThreadQueue* q = thread == GetCurrentThreadId() ? &CurrentQueue() : QueueOfThread(thread, true);
    return PostTo(q, hWnd, Msg, wParam, lParam);
}

// The thread must have a queue, that is, must have called the window
// manager at least once (ERROR_INVALID_PARAMETER otherwise).
BOOL PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
    ThreadQueue* q = idThread == GetCurrentThreadId() ? &CurrentQueue() : QueueOfThread(idThread, false);
    if (!q) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PostTo(q, nullptr, Msg, wParam, lParam);
}

// -1 with 1400 for a window filter that is not a window.
BOOL GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    if (hWnd && hWnd != reinterpret_cast<HWND>(-1) && !FindWindowRecord(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    if (!lpMsg) {
        SetLastError(ERROR_NOACCESS);
        return -1;
    }
    MarkQueueSeen(CurrentQueue());
    RetrieveMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true);
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

// No known difference from Windows.
BOOL PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    if (hWnd && hWnd != reinterpret_cast<HWND>(-1) && !FindWindowRecord(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!lpMsg) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    MarkQueueSeen(CurrentQueue());
    MSG m;
    if (!RetrieveMessage(&m, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0, false)) {
        // Nothing to do: the program is idle for now.
        PresentIfIdle();
        return FALSE;
    }
    *lpMsg = m;
    return TRUE;
}

// Returns once something has come since the thread last looked at its
// queue (GetMessageA, PeekMessageA or WaitMessage): a posted, sent or input
// message, WM_QUIT, a timer falling due, a window needing paint. What was
// there already at that look does not count. Messages sent from other
// threads are handled while it waits. No known difference from Windows.
BOOL WaitMessage() {
    ThreadQueue& q = CurrentQueue();
    PumpDisplayEvents();
    for (;;) {
        if (ProcessIncomingSends(q)) break;
        HWND paint = nullptr;
        if (!q.seenPaint && FindPaintWindow(q.thread, nullptr, &paint)) break;
        DWORD delay = NewTimerDelay(q);
        if (delay == 0) break;
        PresentIfIdle();
        std::unique_lock<std::mutex> lock(q.mutex);
        auto arrived = [&q] { return q.arrivals != q.seenArrivals; };
        if (arrived()) break;
        if (delay == INFINITE) q.wake.wait(lock, [&] { return arrived() || !q.sent.empty(); });
        else q.wake.wait_for(lock, std::chrono::milliseconds(delay), [&] { return arrived() || !q.sent.empty(); });
        if (arrived()) break;
    }
    MarkQueueSeen(q);
    return TRUE;
}

// No known difference from Windows.
DWORD GetMessageTime() { return CurrentQueue().messageTime; }

// WM_QUIT is delivered once the posted messages before it are gone.
void PostQuitMessage(int nExitCode) {
    ThreadQueue& q = CurrentQueue();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.quitPending = true;
        q.quitCode = nExitCode;
        ++q.arrivals;
    }
    q.wake.notify_all();
}

// WM_TIMER with a timer procedure in lParam calls that procedure, provided
// the timer exists (Windows refuses arbitrary addresses too); everything
// else goes to the window procedure. Another thread's window fails (1408).
LRESULT DispatchMessageA(const MSG* lpMsg) {
    if (!lpMsg) return 0;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        TIMERPROC proc = TimerProcFor(lpMsg->hwnd, lpMsg->wParam, lpMsg->lParam);
        if (proc) {
            proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
            return 0;
        }
    }
    if (!lpMsg->hwnd) return 0;
    Window* w = CheckWindow(lpMsg->hwnd);
    if (!w) return 0;
    if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    return Send(w, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
