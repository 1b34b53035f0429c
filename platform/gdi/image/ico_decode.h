// .ico and .cur files and the icon and cursor resources made from them: the
// directory of images, the choice of the best one for a size, and the
// image itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/image/dib_decode.h"

namespace orvx::gdi::image {

struct IconEntry {
    int width = 0, height = 0;  // 0 in the directory means 256
    int bpp = 0;
    int hotX = 0, hotY = 0;  // cursors
    std::uint32_t bytes = 0;
    std::uint32_t offset = 0;  // files: where the image starts
    std::uint16_t id = 0;      // resources: the RT_ICON / RT_CURSOR id
};

// Reads a file's directory; false unless every entry lies inside the file.
bool ParseIconFile(const std::uint8_t* data, std::size_t size, bool* cursor, std::vector<IconEntry>* entries);
// Reads an RT_GROUP_ICON / RT_GROUP_CURSOR directory.
bool ParseIconGroup(const std::uint8_t* data, std::size_t size, bool cursor, std::vector<IconEntry>* entries);
// The entry closest to cx x cy, the deepest among equals; -1 when empty.
int ChooseIcon(const std::vector<IconEntry>& entries, int cx, int cy);
// The image of one entry: a DIB with its AND mask. PNG images are refused.
bool ParseIconImage(const std::uint8_t* data, std::size_t size, Dib* out);

}  // namespace orvx::gdi::image
