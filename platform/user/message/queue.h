// The per-thread message queues: posted and sent messages, queued input
// events, timers, and the retrieval that GetMessageA and PeekMessageA share
// (message/queue.cpp, message/timers.cpp, message/messages.cpp; the input
// events are turned into messages by input/input.cpp).
#pragma once

#include "winapi/kernel.h"
#include "winapi/user.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace orvx::user {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    bool thread;  // a thread timer (no window)
};

struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    LRESULT result = 0;
    bool done = false;
};

// One event of SendInput (or the display), queued for the thread whose
// window it goes to and turned into a message when that thread asks.
struct InputEvent {
    bool mouse = true;
    UINT message = 0;  // the client-area mouse message, or WM_KEYDOWN/WM_KEYUP
    POINT pt{};        // the cursor position at the time of the event
    DWORD time = 0;
    ULONG_PTR extraInfo = 0;
    short wheel = 0;   // WM_MOUSEWHEEL/WM_MOUSEHWHEEL delta
    WORD xButton = 0;  // XBUTTON1/XBUTTON2 for the X-button messages
    BYTE vk = 0;       // key events: the virtual key as reported (generic shift, control, alt)
    BYTE stateVk = 0;  // the left or right key whose state changes
    WORD scan = 0;
    bool extended = false;
    WORD keys = 0;         // mouse events: the MK_* flags after the event
    bool wasDown = false;  // the key's state before this event
    bool altDown = false;  // Alt held at the time of the event
    bool system = false;   // a WM_SYSKEY* message (Alt without Control, or F10)
};

struct ThreadQueue {
    DWORD thread = 0;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<MSG> posted;         // guarded by mutex
    std::deque<SentMessage*> sent;  // guarded by mutex: messages from other threads
    std::deque<InputEvent> input;   // guarded by mutex
    bool quitPending = false;       // guarded by mutex
    int quitCode = 0;
    unsigned long arrivals = 0;  // guarded by mutex: messages put in (posted, sent, input, WM_QUIT)
    // owned by the queue's thread only
    std::vector<Timer> timers;
    // What the thread's last look at its queue saw; WaitMessage waits for
    // anything newer (see MarkQueueSeen).
    unsigned long seenArrivals = 0;
    DWORD seenAt = 0;
    bool seenPaint = false;
    DWORD messageTime = 0;
    int inSendFromOtherThread = 0;
};

ThreadQueue& CurrentQueue();
ThreadQueue* QueueOfThread(DWORD thread, bool create);
void DiscardPostedFor(HWND hwnd);
void KillTimersOf(HWND hwnd);
bool ProcessIncomingSends(ThreadQueue& q);  // returns true if any ran
bool TakeInput(ThreadQueue& q, MSG* out, HWND filter, UINT first, UINT last, bool remove);
bool FilterMatches(const MSG& m, HWND filter, UINT first, UINT last);
bool RetrieveMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait);
void MarkQueueSeen(ThreadQueue& q);  // the queue's contents no longer count as new
bool TakeDueTimer(ThreadQueue& q, HWND filter, bool remove, MSG* out);
DWORD NextTimerDelay(ThreadQueue& q);  // ms until the next timer, INFINITE if none
TIMERPROC TimerProcFor(HWND hwnd, UINT_PTR id, LPARAM proc);

}  // namespace orvx::user
