// Timers: SetTimer/KillTimer for window timers and thread timers with a
// TIMERPROC. WM_TIMER is not queued; it is made up when a timer is due and
// no posted message is waiting, so a slow loop sees one WM_TIMER per
// timer, not a backlog.
#include "user/input/input.h"
#include "user/message/queue.h"
#include "user/window/window.h"

#include <atomic>

namespace orvx::user {
namespace {

// Thread timers get ids that cannot clash with anything a caller passes.
std::atomic<UINT_PTR> nextThreadTimerId{0x7FF0};

UINT ClampElapse(UINT elapse) {
    if (elapse < USER_TIMER_MINIMUM) return USER_TIMER_MINIMUM;
    if (elapse > USER_TIMER_MAXIMUM) return USER_TIMER_MAXIMUM;
    return elapse;
}

bool Due(DWORD now, DWORD due) { return static_cast<LONG>(now - due) >= 0; }

}  // namespace

bool TakeDueTimer(ThreadQueue& q, HWND filter, bool remove, MSG* out) {
    if (q.timers.empty()) return false;
    DWORD now = GetTickCount();
    for (Timer& t : q.timers) {
        if (!Due(now, t.due)) continue;
        if (filter == reinterpret_cast<HWND>(-1) ? t.hwnd != nullptr : (filter && t.hwnd != filter)) continue;
        MSG m{};
        m.hwnd = t.hwnd;
        m.message = WM_TIMER;
        m.wParam = t.id;
        m.lParam = reinterpret_cast<LPARAM>(t.proc);
        m.time = now;
        m.pt = CursorPosition();
        *out = m;
        if (remove) t.due = now + t.elapse;
        return true;
    }
    return false;
}

DWORD NextTimerDelay(ThreadQueue& q) {
    if (q.timers.empty()) return INFINITE;
    DWORD now = GetTickCount();
    DWORD best = INFINITE;
    for (const Timer& t : q.timers) {
        if (Due(now, t.due)) return 0;
        DWORD left = t.due - now;
        if (left < best) best = left;
    }
    return best;
}

TIMERPROC TimerProcFor(HWND hwnd, UINT_PTR id, LPARAM proc) {
    for (const Timer& t : CurrentQueue().timers)
        if (t.hwnd == hwnd && t.id == id && reinterpret_cast<LPARAM>(t.proc) == proc) return t.proc;
    return nullptr;
}

void KillTimersOf(HWND hwnd) {
    auto& timers = CurrentQueue().timers;
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->hwnd == hwnd) it = timers.erase(it);
        else ++it;
    }
}

}  // namespace orvx::user

using namespace orvx::user;

// A window timer replaces an existing one of the same id; elapse is clamped
// to USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM. Without a window the id
// argument is ignored (unless it names an existing thread timer) and a new
// id is returned.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    if (hWnd) {
        Window* w = CheckWindow(hWnd);
        if (!w) return 0;
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    ThreadQueue& q = CurrentQueue();
    UINT elapse = ClampElapse(uElapse);
    DWORD due = GetTickCount() + elapse;
    if (hWnd || nIDEvent) {
        for (Timer& t : q.timers) {
            if (t.hwnd == hWnd && t.id == nIDEvent) {
                t.elapse = elapse;
                t.proc = lpTimerFunc;
                t.due = due;
                return nIDEvent;
            }
        }
    }
    Timer t{hWnd, nIDEvent, elapse, lpTimerFunc, due, hWnd == nullptr};
    if (!hWnd) t.id = nextThreadTimerId.fetch_add(1);
    q.timers.push_back(t);
    return hWnd ? (nIDEvent ? nIDEvent : 1) : t.id;
}

// No known difference from Windows.
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    auto& timers = CurrentQueue().timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hWnd && it->id == uIDEvent) {
            timers.erase(it);
            return TRUE;
        }
    }
    SetLastError(hWnd && !FindWindowRecord(hWnd) ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
}
