// Ternary and binary raster operations on rows of pixel values. Values are
// combined bit by bit, so the same code serves colours and monochrome bits.
#pragma once

#include <cstdint>

namespace orvx::gdi::raster {

// The operation index of a ROP3 code (bits 16-23 of SRCCOPY and friends).
inline std::uint8_t RopIndex(std::uint32_t rop) { return static_cast<std::uint8_t>(rop >> 16); }
inline bool UsesSource(std::uint8_t op) { return ((op >> 2) ^ op) & 0x33; }
inline bool UsesPattern(std::uint8_t op) { return ((op >> 4) ^ op) & 0x0F; }
inline bool UsesDestination(std::uint8_t op) { return ((op >> 1) ^ op) & 0x55; }

// The ROP3 index that applies a binary (R2_*) pen or brush operation.
std::uint8_t Rop3FromRop2(int rop2);

// d[i] = op(p[i], s[i], d[i]); p or s may be null when `op` ignores them.
// With `pConstant`, every pattern value is *pConstant.
void ApplyRow(std::uint8_t op, const std::uint32_t* p, const std::uint32_t* s, std::uint32_t* d, int n);
void ApplyRowConstantPattern(std::uint8_t op, std::uint32_t p, const std::uint32_t* s, std::uint32_t* d, int n);

}  // namespace orvx::gdi::raster
