// Shared by the common-control tests: a parent window that records the
// WM_NOTIFY codes it receives (and can refuse TCN_SELCHANGING), and the
// kit's pumps and pointer input under the names these tests use.
#pragma once

#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace comctltest {

struct Notification {
    HWND from;
    UINT_PTR id;
    UINT code;
};

struct ParentLog {
    std::vector<Notification> notes;
    bool refuseSelChange = false;
    // Text handed out for TTN_GETDISPINFOA.
    const char* dispText = "from the callback";
    LPARAM dispLParam = 0;  // the lParam the last TTN_GETDISPINFOA carried

    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const Notification& n : notes) codes.push_back(n.code);
        return codes;
    }
};

inline ParentLog& Log() {
    static ParentLog log;
    return log;
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(l);
        Log().notes.push_back(Notification{header->hwndFrom, header->idFrom, header->code});
        if (header->code == TCN_SELCHANGING) return Log().refuseSelChange ? TRUE : FALSE;
        if (header->code == TTN_GETDISPINFOA) {
            auto* info = reinterpret_cast<NMTTDISPINFOA*>(l);
            Log().dispLParam = info->lParam;
            info->lpszText = const_cast<char*>(Log().dispText);
        }
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

inline const char* ParentClass() {
    static bool registered = false;
    if (!registered) {
        testsupport::RegisterTestClass({.name = "OrvxComctlParent",
                                        .proc = ParentProc,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                        .cursor = LoadCursorA(nullptr, IDC_ARROW)});
        registered = true;
    }
    return "OrvxComctlParent";
}

// Pumps and input come from the kit (tests/support/).
using testsupport::PumpFor;
using testsupport::PumpUntil;

// The pointer moved the way a mouse moves it: SendInput in absolute,
// normalised coordinates, routed to the window under it.
inline void MovePointerTo(int x, int y) { testsupport::MoveTo(POINT{x, y}); }

inline void PressLeftButton(bool down) { testsupport::MouseHere(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

}  // namespace comctltest
