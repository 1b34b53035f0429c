// Raster operations. Each of the 256 ROP3 codes is the truth table of a
// function of pattern, source and destination bits: bit i of the code is
// the result for P = bit 2 of i, S = bit 1, D = bit 0. The common codes
// have direct forms; every other code is evaluated from its table.
#include "gdi/raster/rop.h"

namespace orvx::gdi::raster {
namespace {

inline std::uint32_t Evaluate(std::uint8_t op, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    switch (op) {
    case 0x00:
        return 0;
    case 0xFF:
        return 0xFFFFFFFF;
    case 0xCC:
        return s;
    case 0xF0:
        return p;
    case 0xAA:
        return d;
    case 0x33:
        return ~s;
    case 0x55:
        return ~d;
    case 0x0F:
        return ~p;
    case 0x88:
        return s & d;
    case 0xEE:
        return s | d;
    case 0x66:
        return s ^ d;
    case 0x5A:
        return p ^ d;
    case 0x44:
        return s & ~d;
    case 0x11:
        return ~(s | d);
    case 0xC0:
        return p & s;
    case 0xBB:
        return ~s | d;
    case 0xFB:
        return p | ~s | d;
    case 0xB8:
        return ((p ^ d) & s) ^ p;  // pattern where the source is 0
    case 0xE2:
        return ((p ^ d) & s) ^ d;
    case 0x22:
        return ~s & d;
    default:
        break;
    }
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((op >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r;
}

}  // namespace

std::uint8_t Rop3FromRop2(int rop2) {
    int table = (rop2 - 1) & 15;  // bit (P << 1 | D) of R2 code - 1
    std::uint8_t op = 0;
    for (int i = 0; i < 8; ++i) {
        int p = (i >> 2) & 1, d = i & 1;
        if ((table >> ((p << 1) | d)) & 1) op = static_cast<std::uint8_t>(op | (1 << i));
    }
    return op;
}

void ApplyRow(std::uint8_t op, const std::uint32_t* p, const std::uint32_t* s, std::uint32_t* d, int n) {
    // The operations of transparent drawing get loops of their own.
    switch (op) {
    case 0xCC:
        for (int i = 0; i < n; ++i) d[i] = s[i];
        return;
    case 0x88:
        for (int i = 0; i < n; ++i) d[i] &= s[i];
        return;
    case 0xEE:
        for (int i = 0; i < n; ++i) d[i] |= s[i];
        return;
    case 0x66:
        for (int i = 0; i < n; ++i) d[i] ^= s[i];
        return;
    default:
        for (int i = 0; i < n; ++i) d[i] = Evaluate(op, p ? p[i] : 0, s ? s[i] : 0, d[i]);
    }
}

void ApplyRowConstantPattern(std::uint8_t op, std::uint32_t p, const std::uint32_t* s, std::uint32_t* d, int n) {
    switch (op) {
    case 0xF0:
        for (int i = 0; i < n; ++i) d[i] = p;
        return;
    case 0x5A:
        for (int i = 0; i < n; ++i) d[i] ^= p;
        return;
    case 0xCC:
    case 0x88:
    case 0xEE:
    case 0x66:
        ApplyRow(op, nullptr, s, d, n);
        return;
    default:
        for (int i = 0; i < n; ++i) d[i] = Evaluate(op, p, s ? s[i] : 0, d[i]);
    }
}

}  // namespace orvx::gdi::raster
