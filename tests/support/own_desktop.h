// Test programs that activate windows and drive the mouse and keyboard.
// All programs on one desktop share the foreground window and the cursor,
// and our Wine runs put every test program of every build on the one
// desktop of a shared prefix, so other tests running at the same time would
// take the activation and the input away. Under Wine such a program moves
// its thread to a desktop of its own before any window exists (Wine gives
// each desktop its own input). On Windows the tests stay on the input
// desktop, the only one SendInput reaches; our layer gives each process its
// own screen anyway.
//
// Use: one file of the test folder defines
//     static testsupport::OwnDesktop ownDesktop("forms");
#pragma once

#include <string>

#include "tests/support/wine.h"
#include "winapi.h"

namespace testsupport {

struct OwnDesktop {
    explicit OwnDesktop(const char* name) {
#if defined(_WIN32)
        if (!RunningOnWine()) return;
        std::string desktopName = std::string("orvx-") + name + "-" + std::to_string(GetCurrentProcessId());
        HDESK desktop = CreateDesktopA(desktopName.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);  // kept open for the program's lifetime
#else
        (void)name;
#endif
    }
};

}  // namespace testsupport
