// The message pumps of the tests: what a program's own loop would do with
// the messages waiting in this thread's queue, in the few shapes the tests
// need. A pump that runs through the recorder, so that dispatched messages
// count as posted, is MsgLog::Pump (support/msg_log.h).
#pragma once

#include "winapi.h"

#include <climits>
#include <functional>

namespace testsupport {

// Translates and dispatches every message waiting in the queue, painting
// included, without waiting for more; a WM_QUIT is taken out like any other
// message. Returns how many messages it dispatched.
inline int PumpUntilIdle() {
    int count = 0;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

// Dispatches at most `limit` waiting messages, untranslated. A test that
// paints gives a bound, as a window that never validates its update area
// would make WM_PAINT come back for ever.
inline int DispatchWaiting(int limit = INT_MAX) {
    int count = 0;
    MSG msg;
    while (count < limit && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

// Takes every waiting message out of the queue without dispatching it.
inline void DiscardWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// Pumps until idle `rounds` times with a pause of `pauseMs` after each
// round, for what arrives a little later (input, timers, what painting
// posts).
inline void PumpRounds(int rounds, DWORD pauseMs) {
    for (int round = 0; round < rounds; ++round) {
        PumpUntilIdle();
        Sleep(pauseMs);
    }
}

// Pumps until `done` holds or `limitMs` have passed, looking every 5 ms;
// says whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        PumpUntilIdle();
        if (done()) return true;
        if (GetTickCount() - start > limitMs) return false;
        Sleep(5);
    }
}

// Pumps for `ms` milliseconds.
inline void PumpFor(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

}  // namespace testsupport
