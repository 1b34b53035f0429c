// The bitmap-button tests press buttons with the mouse. All
// programs on one desktop share the foreground window and the cursor, and
// our Wine runs put every test program of every build on the one desktop
// of a shared prefix, so other tests running at the same time would take
// the activation and the input away. Under Wine this executable therefore
// moves its thread to a desktop of its own before any window exists (Wine
// gives each desktop its own input). On Windows the tests stay on the input
// desktop, the only one SendInput reaches; our layer gives each process its
// own screen anyway.
#include "winapi.h"

#include <string>

#include "support/wine.h"

namespace {

#if defined(_WIN32)
struct OwnDesktop {
    OwnDesktop() {
        if (!testsupport::RunningOnWine()) return;
        std::string name = "orvx-buttons-" + std::to_string(GetCurrentProcessId());
        HDESK desktop = CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);  // kept open for the program's lifetime
    }
} ownDesktop;
#endif

}  // namespace
