// The process environment: GetEnvironmentVariableA and
// SetEnvironmentVariableA over getenv, setenv and unsetenv, under one lock
// so that threads of the program see whole changes.
#include "winapi/kernel.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

extern char** environ;

namespace {

std::mutex& EnvironmentLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

// The value of `name`: the entry with this exact name, else the first one
// whose name differs only in case, as Windows' names do not tell case apart.
const char* Find(const char* name) {
    if (const char* exact = std::getenv(name)) return exact;
    size_t length = std::strlen(name);
    for (char** e = environ; e && *e; ++e)
        if (strncasecmp(*e, name, length) == 0 && (*e)[length] == '=') return *e + length + 1;
    return nullptr;
}

// A name is not empty and holds no '='. Difference from Windows: Windows
// keeps names that begin with '=' ("=C:") of its own, which a Linux
// environment cannot hold.
bool ValidName(const char* name) { return name && *name && !std::strchr(name, '='); }

}  // namespace

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
    if (!ValidName(lpName)) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    std::lock_guard<std::mutex> hold(EnvironmentLock());
    const char* value = Find(lpName);
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    size_t length = std::strlen(value);
    // Too small a buffer: the size needed, the terminating null included.
    if (!lpBuffer || length >= nSize) return static_cast<DWORD>(length + 1);
    std::memcpy(lpBuffer, value, length + 1);
    return static_cast<DWORD>(length);
}

// A NULL value removes the variable.
BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
    if (!ValidName(lpName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> hold(EnvironmentLock());
    // The entry Windows would change: an existing one of another case.
    std::string name(lpName);
    if (!std::getenv(lpName)) {
        size_t length = name.size();
        for (char** e = environ; e && *e; ++e)
            if (strncasecmp(*e, lpName, length) == 0 && (*e)[length] == '=') {
                name.assign(*e, length);
                break;
            }
    }
    // Removing a variable that is not there succeeds too.
    if (!lpValue) {
        unsetenv(name.c_str());
        return TRUE;
    }
    if (setenv(name.c_str(), lpValue, 1) != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}
