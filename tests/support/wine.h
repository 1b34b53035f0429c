// Tells a test whether it runs under Wine, for the few cases where Wine
// itself differs from Windows, and marks those cases.
//
// Two marks, each with the difference in words beside it:
//   WINE_DIFFERS(reason) { ...checks... };
//       The checks run everywhere. On our layer and on Windows they count as
//       usual; under Wine their failures are expected and only reported as
//       "Wine still differs". Should they all pass under Wine, the test
//       fails with "Wine now agrees: remove the mark", so a mark never
//       outlives the difference it names and the case goes back to being
//       compared with Wine in full. (A warning would be read by nobody; the
//       Wine of the test machine changes only when someone changes it, and
//       that is when the marks have to be looked at.)
//   WINE_DIFFERS_IF(condition, reason) { ...checks... };
//       The same for the rows of a table of cases where Wine differs: when
//       the condition is false the checks count as usual everywhere.
//   SKIP_ON_WINE(reason);
//       For a case that cannot run under Wine at all (it would hang, crash
//       or leave the desktop in a state that spoils the next case).
#pragma once

#include "winapi.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// Runs the checks of a WINE_DIFFERS block (see above).
class WineDiffers {
  public:
    WineDiffers(const char* reason, const char* file, int line, bool applies = true)
        : reason_(reason), file_(file), line_(line), applies_(applies) {}
    template <typename Checks>
    void operator=(Checks checks) {
        if (!applies_ || !RunningOnWine()) {
            checks();
            return;
        }
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            checks();
        }
        int failed = 0;
        for (int i = 0; i < failures.size(); ++i) failed += failures.GetTestPartResult(i).failed();
        if (failed == 0) {
            ADD_FAILURE_AT(file_, line_) << "Wine now agrees: remove the mark (\"" << reason_ << "\")";
        } else {
            std::string first = failures.GetTestPartResult(0).summary();
            ::testing::Test::RecordProperty("wine_differs", reason_);
            std::printf("[ WINE     ] %s:%d: Wine still differs (%s): %d check(s) failed, first: %s\n", file_, line_,
                        reason_, failed, first.c_str());
        }
    }

  private:
    const char* reason_;
    const char* file_;
    int line_;
    bool applies_;
};

}  // namespace testsupport

#define SKIP_ON_WINE(reason)                                                            \
    do {                                                                                \
        if (::testsupport::RunningOnWine()) GTEST_SKIP() << "Wine differs: " << reason; \
    } while (0)

// WINE_DIFFERS("what Wine does instead") { checks };
#define WINE_DIFFERS(reason) ::testsupport::WineDiffers(reason, __FILE__, __LINE__) = [&]()
#define WINE_DIFFERS_IF(condition, reason) ::testsupport::WineDiffers(reason, __FILE__, __LINE__, (condition)) = [&]()
