// PNG images as icon files store their large sizes: decoded into 32-bit
// top-down pixels with their alpha.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi/image/dib_decode.h"

namespace orvx::gdi::image {

// Whether the bytes start with the PNG signature.
bool IsPng(const std::uint8_t* data, std::size_t size);

// Decodes a non-interlaced PNG of 8 bits per channel (grey, RGB, palette,
// grey with alpha, RGBA) into `out` as a 32-bit top-down DIB whose fourth
// byte is the alpha, with an AND mask of its fully transparent pixels.
// False for anything else, damaged data or sizes past the image limits.
bool ParsePng(const std::uint8_t* data, std::size_t size, Dib* out);

}  // namespace orvx::gdi::image
