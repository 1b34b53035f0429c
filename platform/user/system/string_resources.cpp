// LoadStringA: one string of a STRINGTABLE. The strings live in RT_STRING
// blocks of 16, block id/16 + 1, each string a count and that many UTF-16
// units; the text comes out in the ANSI code page.
#include "base/ansi_text.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/user.h"

#include <cstdint>

// Difference from Windows: a cchBufferMax of 0, which Windows documents as
// unsupported for LoadStringA (it corrupts memory there), returns 0 with
// ERROR_INVALID_PARAMETER and writes nothing.
int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    if (!lpBuffer || cchBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    lpBuffer[0] = 0;
    HRSRC block = FindResourceA(hInstance, MAKEINTRESOURCEA((LOWORD(uID) >> 4) + 1), RT_STRING);
    if (!block) return 0;
    const auto* p = static_cast<const std::uint8_t*>(LockResource(LoadResource(hInstance, block)));
    DWORD size = SizeofResource(hInstance, block);
    const std::uint8_t* end = p + size;
    for (UINT i = 0; i < (uID & 15); ++i) {
        if (end - p < 2) return 0;
        p += 2 + 2 * static_cast<std::size_t>(p[0] | (p[1] << 8));
    }
    if (end - p < 2) return 0;
    // An empty slot of a block that exists is no string: 0, and the last
    // error stays as it was.
    std::size_t length = p[0] | (p[1] << 8);
    if (length == 0 || static_cast<std::size_t>(end - p - 2) / 2 < length) return 0;
    std::size_t copied = length < static_cast<std::size_t>(cchBufferMax - 1) ? length : cchBufferMax - 1;
    std::string text = orvx::base::AnsiFromUtf16(p + 2, copied);
    for (std::size_t i = 0; i < copied; ++i) lpBuffer[i] = text[i];
    lpBuffer[copied] = 0;
    return static_cast<int>(copied);
}
