// The popup tests drive open menus with SendInput. Under Wine every test
// program of a prefix shares one desktop and its input, so other tests
// running at the same time could take the keys away; this executable
// therefore moves its thread to a desktop of its own before any window
// exists (Wine gives each desktop its own input). On Windows the tests stay
// on the input desktop, the only one SendInput reaches; our layer gives
// each process its own screen anyway.
#include "winapi.h"

#include <string>

#include "support/wine.h"

namespace {

#if defined(_WIN32)
struct OwnDesktop {
    OwnDesktop() {
        if (!testsupport::RunningOnWine()) return;
        std::string name = "orvx-menus-" + std::to_string(GetCurrentProcessId());
        HDESK desktop = CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);  // kept open for the program's lifetime
    }
} ownDesktop;
#endif

}  // namespace
