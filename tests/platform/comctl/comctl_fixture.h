// Shared by the common-control tests: a parent window that records the
// WM_NOTIFY codes it receives (and can refuse TCN_SELCHANGING), and a
// message pump that runs until a condition holds or time runs out.
#pragma once

#include "winapi.h"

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
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "OrvxComctlParent";
        RegisterClassExA(&wc);
        registered = true;
    }
    return "OrvxComctlParent";
}

// Dispatches messages until `done` holds or `limitMs` have passed; says
// whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done()) return true;
        if (GetTickCount() - start > limitMs) return false;
        Sleep(5);
    }
}

inline void PumpFor(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

// The pointer moved the way a mouse moves it: SendInput in absolute,
// normalised coordinates, routed to the window under it.
inline void MovePointerTo(int x, int y) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    in.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ASSERT_EQ(1u, SendInput(1, &in, sizeof in));
}

inline void PressLeftButton(bool down) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(1u, SendInput(1, &in, sizeof in));
}

}  // namespace comctltest
