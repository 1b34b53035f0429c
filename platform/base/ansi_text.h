// UTF-16 text of resources (menu templates, string tables) in the ANSI code
// page our layer's A functions use, 1252: ASCII and Latin-1 as they are,
// the 1252 letters of 0x80-0x9F back to their bytes, anything else '?',
// as Windows' conversion writes the default character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvx::base {

// The byte of one UTF-16 unit.
inline char AnsiOf(char16_t c) {
    static constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// `units` little-endian UTF-16 units at `bytes` (resources need not be
// aligned for char16_t).
inline std::string AnsiFromUtf16(const std::uint8_t* bytes, std::size_t units) {
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i)
        out += AnsiOf(static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    return out;
}

}  // namespace orvx::base
