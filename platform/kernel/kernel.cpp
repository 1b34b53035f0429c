// Kernel functions: module handles and file names, thread and process
// identifiers, the per-thread last error, Sleep, GetTickCount and MulDiv.
// Strings, memory, files, the clock and the environment have files of
// their own.
#include "winapi/kernel.h"

#include "base/text.h"

#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

thread_local DWORD lastError = 0;

// Every part of the layer lives in the executable, but each keeps the
// module handle its Windows counterpart would have, so that code comparing
// hInstance values (system classes belong to user32) behaves as on Windows.
struct KnownModule {
    const char* name;
    std::uintptr_t handle;
};
constexpr KnownModule kModules[] = {
    {"ntdll", 0x7BC00000},  {"kernel32", 0x7B600000}, {"kernelbase", 0x7B000000},
    {"user32", 0x7E400000}, {"gdi32", 0x7E300000},    {"comctl32", 0x7E200000},
};
constexpr std::uintptr_t kExecutableModule = 0x00400000;

const std::string& ExecutablePath() {
    static const std::string* path = [] {
        char buffer[4096];
        ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        return new std::string(n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string());
    }();
    return *path;
}

const std::string& ExecutableName() {
    static const std::string* name = [] {
        const std::string& full = ExecutablePath();
        size_t slash = full.rfind('/');
        return new std::string(slash == std::string::npos ? full : full.substr(slash + 1));
    }();
    return *name;
}

bool IsKnownModule(HMODULE module) {
    auto value = reinterpret_cast<std::uintptr_t>(module);
    if (value == kExecutableModule) return true;
    for (const KnownModule& m : kModules)
        if (m.handle == value) return true;
    return false;
}

DWORD MillisecondsSinceStart() {
    static const std::uint64_t start = [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec / 1000000);
    }();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::uint64_t now =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec / 1000000);
    // Windows' counter starts well above zero; so does ours, so that code
    // treating 0 as "never" is not fooled during the first millisecond.
    return static_cast<DWORD>(now - start + 10000);
}

}  // namespace

// Names are compared without case; a name without extension means ".dll".
// The executable answers to its own file name.
HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
    if (!lpModuleName) return reinterpret_cast<HMODULE>(kExecutableModule);
    std::string name(lpModuleName);
    size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (!ExecutableName().empty() && orvx::base::EqualNoCase(name, ExecutableName()))
        return reinterpret_cast<HMODULE>(kExecutableModule);
    std::string base = name;
    size_t dot = base.rfind('.');
    if (dot != std::string::npos) {
        if (!orvx::base::EqualNoCase(std::string_view(base).substr(dot), ".dll")) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        base.resize(dot);
    }
    for (const KnownModule& m : kModules)
        if (orvx::base::EqualNoCase(base, m.name)) return reinterpret_cast<HMODULE>(m.handle);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

// The path of the executable (a Linux path, with '/'). A path longer than
// the buffer is cut to nSize - 1 characters and a null, the result is
// nSize and the error ERROR_INSUFFICIENT_BUFFER, as since Windows Vista.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    if (hModule && !IsKnownModule(hModule)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    const std::string& path = ExecutablePath();
    if (nSize == 0 || !lpFilename) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() >= nSize) {
        std::memcpy(lpFilename, path.data(), nSize - 1);
        lpFilename[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

// Nothing is exported by name on our layer, so every lookup fails.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    if (hModule && !IsKnownModule(hModule)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    (void)lpProcName;
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

// The kernel's thread id (gettid), unique while the thread lives.
DWORD GetCurrentThreadId() {
    thread_local DWORD id = static_cast<DWORD>(syscall(SYS_gettid));
    return id;
}

// No known difference from Windows.
DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

// No known difference from Windows.
DWORD GetLastError() { return lastError; }

void SetLastError(DWORD dwErrCode) { lastError = dwErrCode; }

// Sleep(0) yields the processor, as on Windows.
void Sleep(DWORD dwMilliseconds) {
    if (dwMilliseconds == 0) {
        sched_yield();
        return;
    }
    if (dwMilliseconds == INFINITE) {
        for (;;) pause();
    }
    timespec ts{static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>(dwMilliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Milliseconds since the layer was first used, plus a fixed offset; wraps
// after 49.7 days as Windows' does.
DWORD GetTickCount() { return MillisecondsSinceStart(); }

// (nNumber * nNumerator) / nDenominator with a 64-bit intermediate, rounded
// half away from zero; -1 when the divisor is 0 or the result does not fit
// in -2147483647..2147483647.
int MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) return -1;
    long long product = static_cast<long long>(nNumber) * nNumerator;
    long long d = nDenominator;
    bool negative = (product < 0) != (d < 0);
    unsigned long long p =
        product < 0 ? static_cast<unsigned long long>(-product) : static_cast<unsigned long long>(product);
    unsigned long long q = d < 0 ? static_cast<unsigned long long>(-d) : static_cast<unsigned long long>(d);
    unsigned long long result = (p + q / 2) / q;
    if (negative) {
        // The most negative value counts as an overflow too.
        if (result > 2147483647ull) return -1;
        return static_cast<int>(-static_cast<long long>(result));
    }
    if (result > 2147483647ull) return -1;
    return static_cast<int>(result);
}
