// The limits of image loading, kept together: every decoder and LoadImageA
// and CopyImage refuse what lies beyond them before allocating anything.
#pragma once

#include <cstdint>

namespace orvx::gdi::image {

// Windows refuses images of 65536 pixels or more in either direction.
constexpr int kMaxDimension = 65535;

// No image file larger than this is read (ERROR_FILE_NOT_FOUND, as for a
// file that cannot be read at all).
constexpr long kMaxFileBytes = 256L << 20;

// The pixels of one bitmap, icon or cursor made by LoadImageA or CopyImage
// take at most 512 MB: a quarter of a 32-bit process's address space, the
// largest block such a process can hope to find. Larger images fail with
// ERROR_NOT_ENOUGH_MEMORY, as Windows fails an allocation it cannot make.
// The limit holds on every build, 64-bit ones too (where Windows, with 8 TB
// of address space, would load such images): a program tried on our layer
// stays within what its 32-bit build can do, and a hostile file never costs
// a gigabyte.
constexpr std::int64_t kMaxImageBytes = std::int64_t{512} << 20;

// Bytes one icon or cursor pixel takes in memory: colour, AND mask and the
// XOR bits of monochrome images.
constexpr int kIconPixelBytes = 6;

// Whether an image of `rowBytes` x `rows` stays within kMaxImageBytes.
constexpr bool WithinImageLimit(std::int64_t rowBytes, std::int64_t rows) {
    return rowBytes >= 0 && rows >= 0 && (rows == 0 || rowBytes <= kMaxImageBytes / rows);
}

}  // namespace orvx::gdi::image
