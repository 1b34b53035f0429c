// Characters of the Windows-1252 code page: case conversion (CharUpperA,
// CharLowerA and their Buff forms), stepping through a string (CharNextA,
// CharPrevA, one byte per character in this single-byte code page) and
// the character classes (IsCharAlphaA and its kin).
#include "winapi/user.h"

#include <cstdint>

namespace {

// Code-page positions whose letters pair off as upper and lower case
// outside A-Z and À-Þ: Š/š, Œ/œ, Ž/ž, Ÿ/ÿ.
bool IsUpper(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9F;
}

// Lower-case letters include those without an upper-case form in the code
// page: ƒ, ª, µ, º and ß.
bool IsLower(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x83 || c == 0x9A || c == 0x9C || c == 0x9E ||
           c == 0xAA || c == 0xB5 || c == 0xBA;
}

// The modifier letter circumflex (ˆ) is a letter of neither case.
bool IsAlpha(unsigned char c) { return IsUpper(c) || IsLower(c) || c == 0x88; }

// Digits, with the superscripts one, two and three.
bool IsDigit(unsigned char c) { return (c >= '0' && c <= '9') || c == 0xB2 || c == 0xB3 || c == 0xB9; }

unsigned char ToUpper(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
    if (c == 0xFF) return 0x9F;
    return c;
}

unsigned char ToLower(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

template <unsigned char (*Convert)(unsigned char)>
LPSTR ConvertString(LPSTR s) {
    auto value = reinterpret_cast<std::uintptr_t>(s);
    // One character in the low byte of a "pointer" below 0x10000.
    if (value >> 16 == 0)
        return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(Convert(static_cast<unsigned char>(value))));
    for (char* p = s; *p; ++p) *p = static_cast<char>(Convert(static_cast<unsigned char>(*p)));
    return s;
}

template <unsigned char (*Convert)(unsigned char)>
DWORD ConvertBuffer(LPSTR s, DWORD length) {
    if (!s) return 0;
    for (DWORD i = 0; i < length; ++i) s[i] = static_cast<char>(Convert(static_cast<unsigned char>(s[i])));
    return length;
}

}  // namespace

LPSTR CharUpperA(LPSTR lpsz) { return ConvertString<ToUpper>(lpsz); }
LPSTR CharLowerA(LPSTR lpsz) { return ConvertString<ToLower>(lpsz); }
DWORD CharUpperBuffA(LPSTR lpsz, DWORD cchLength) { return ConvertBuffer<ToUpper>(lpsz, cchLength); }
DWORD CharLowerBuffA(LPSTR lpsz, DWORD cchLength) { return ConvertBuffer<ToLower>(lpsz, cchLength); }

// At the terminating null CharNextA stays there.
LPSTR CharNextA(LPCSTR lpsz) {
    if (!lpsz) return nullptr;
    return const_cast<LPSTR>(*lpsz ? lpsz + 1 : lpsz);
}

// At or before the start CharPrevA gives the start.
LPSTR CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent) {
    if (!lpszCurrent || lpszCurrent <= lpszStart) return const_cast<LPSTR>(lpszStart);
    return const_cast<LPSTR>(lpszCurrent - 1);
}

BOOL IsCharAlphaA(CHAR ch) { return IsAlpha(static_cast<unsigned char>(ch)); }
BOOL IsCharAlphaNumericA(CHAR ch) {
    auto c = static_cast<unsigned char>(ch);
    return IsAlpha(c) || IsDigit(c);
}
BOOL IsCharUpperA(CHAR ch) { return IsUpper(static_cast<unsigned char>(ch)); }
BOOL IsCharLowerA(CHAR ch) { return IsLower(static_cast<unsigned char>(ch)); }
