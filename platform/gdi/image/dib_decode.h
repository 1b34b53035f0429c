// Decoding of device-independent bitmaps as they appear in .bmp files,
// bitmap resources and the images of .ico and .cur files. Every size and
// offset is checked against the data before it is used, in 64-bit
// arithmetic; anything inconsistent is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/image/limits.h"
#include "gdi/raster/pixels.h"

namespace orvx::gdi::image {

struct Dib {
    int width = 0;
    int height = 0;  // of the colour image (an icon's header says twice that)
    int bpp = 0;
    bool bottomUp = true;
    std::vector<RGBQUAD> colors;  // always 2^bpp entries for bpp <= 8
    int fileColors = 0;           // how many of them the file's table gave
    std::uint32_t masks[3] = {0, 0, 0};
    int stride = 0;
    std::vector<std::uint8_t> bits;  // stored rows, as in the file
    // Icons and cursors: the AND mask, 1 bit per pixel, same orientation.
    int maskStride = 0;
    std::vector<std::uint8_t> mask;

    raster::Pixels View();
    raster::Pixels MaskView();
};

// A DIB in memory: header, colour table, then pixels (a bitmap resource,
// or a .bmp file without its file header when `bitsOffset` is given from
// the file). `icon` reads the doubled height and the AND mask after the
// colours.
bool ParseDib(const std::uint8_t* data, std::size_t size, std::size_t bitsOffset, bool icon, Dib* out);
constexpr std::size_t kBitsFollowTable = static_cast<std::size_t>(-1);

// A whole .bmp file.
bool ParseBmpFile(const std::uint8_t* data, std::size_t size, Dib* out);

}  // namespace orvx::gdi::image
