// The kernel's string functions: lstrlenA, lstrcpyA, lstrcpynA, lstrcatA
// and the word-sort comparisons lstrcmpA and lstrcmpiA. A null pointer is
// refused (NULL, ERROR_INVALID_PARAMETER; lstrlenA counts 0) where Windows
// catches the access fault the same way.
#include "winapi/kernel.h"

#include "kernel/collation.h"

#include <cstring>

int lstrlenA(LPCSTR lpString) { return lpString ? static_cast<int>(std::strlen(lpString)) : 0; }

LPSTR lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
    if (!lpString1 || !lpString2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::memmove(lpString1, lpString2, std::strlen(lpString2) + 1);
    return lpString1;
}

// Copies at most iMaxLength - 1 characters and always ends the copy with a
// null character when iMaxLength is at least 1; iMaxLength 0 writes
// nothing, and a negative one is no limit.
LPSTR lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
    if (!lpString1 || !lpString2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (iMaxLength == 0) return lpString1;
    size_t limit = iMaxLength < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(iMaxLength) - 1;
    size_t n = 0;
    while (n < limit && lpString2[n]) ++n;
    std::memmove(lpString1, lpString2, n);
    lpString1[n] = 0;
    return lpString1;
}

LPSTR lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
    if (!lpString1 || !lpString2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t end = std::strlen(lpString1);
    std::memmove(lpString1 + end, lpString2, std::strlen(lpString2) + 1);
    return lpString1;
}

namespace {

// A null string sorts before every other string and equals another null.
int Compare(LPCSTR a, LPCSTR b, bool ignoreCase) {
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    int r = orvx::kernel::CompareWordSort(a, b, ignoreCase);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) { return Compare(lpString1, lpString2, false); }

int lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) { return Compare(lpString1, lpString2, true); }
