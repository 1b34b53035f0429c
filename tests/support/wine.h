// Tells a test whether it runs under Wine, for the few cases where Wine
// itself differs from Windows (each skip names the difference).
#pragma once

#include "winapi.h"

namespace testsupport {

inline bool RunningOnWine() {
#if defined(_WIN32)
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

inline bool RunningOnOurLayer() {
#if defined(_WIN32)
    return false;
#else
    return true;
#endif
}

}  // namespace testsupport

#define SKIP_ON_WINE(reason)                                                            \
    do {                                                                                \
        if (::testsupport::RunningOnWine()) GTEST_SKIP() << "Wine differs: " << reason; \
    } while (0)
