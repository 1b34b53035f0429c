// Window classes of the tests: a test names its class, its window procedure
// and the few fields it cares about, and the class is registered once for
// the program (a later call with the same name finds it there). And the
// search for a window of a class among this thread's.
#pragma once

#include "winapi.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace testsupport {

struct TestClass {
    const char* name;
    WNDPROC proc;
    UINT style = 0;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    int windowExtra = 0;  // cbWndExtra
    int classExtra = 0;   // cbClsExtra
};

// Registers the class unless this program already has it; fails the test
// when the system refuses a class it does not have. Returns the name, for
// CreateWindowExA.
inline const char* RegisterTestClass(const TestClass& c) {
    static std::set<std::string> registered;
    if (registered.count(c.name)) return c.name;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = c.style;
    wc.lpfnWndProc = c.proc;
    wc.cbClsExtra = c.classExtra;
    wc.cbWndExtra = c.windowExtra;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = c.cursor;
    wc.hbrBackground = c.background;
    wc.lpszClassName = c.name;
    if (!RegisterClassExA(&wc)) {
        EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS), GetLastError()) << "registering " << c.name;
    }
    registered.insert(c.name);
    return c.name;
}

struct ThreadWindowSearch {
    const char* className;
    HWND found;
};

inline BOOL CALLBACK FindThreadWindowStep(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<ThreadWindowSearch*>(search);
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::string(name) == s->className && IsWindowVisible(window)) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

// The first visible top-level window of this thread of a class ("#32768"
// for a drop-down menu, "#32770" for a dialog box), if any.
inline HWND FindThreadWindow(const char* className) {
    ThreadWindowSearch search{className, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &FindThreadWindowStep, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace testsupport
