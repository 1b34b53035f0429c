// A small PNG writer for screenshots: 8-bit RGB, one IDAT compressed by zlib.
#pragma once

#include <cstdint>

namespace orvx::gdi {

// Writes `pixels` (0x00RRGGBB, `stride` bytes per row, top row first) to
// `path`. False when the file cannot be written.
bool WritePng(const char* path, const std::uint32_t* pixels, int width, int height, int stride);

}  // namespace orvx::gdi
