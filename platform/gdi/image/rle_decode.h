// Run-length compressed DIB pixels (BI_RLE8 and BI_RLE4) expanded into
// bottom-up rows of 8 or 4 bits per pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvx::gdi::image {

// Expands `size` bytes of codes into `rows` (height rows of `stride` bytes,
// bottom row first, as the DIB stores them), which must be zeroed: pixels
// no code reaches keep index 0. Runs and deltas past the right edge are
// cut there, and codes past the top row are ignored. False when the codes
// end in the middle of one or before the end-of-bitmap mark (unless the
// top row has been passed).
bool ExpandRle(const std::uint8_t* codes, std::size_t size, int width, int height, int bpp, int stride,
               std::uint8_t* rows);

}  // namespace orvx::gdi::image
