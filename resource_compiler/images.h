// The resources of the image files BITMAP, ICON and CURSOR lines name, as
// the resource compiler makes them: a bitmap is the file without its
// 14-byte file header; an icon or cursor file becomes one RT_ICON or
// RT_CURSOR resource per image (a cursor's starting with its hot spot)
// and an RT_GROUP_ICON or RT_GROUP_CURSOR directory (GRPICONDIR-style
// header, one 14-byte entry per image naming its resource number).
#pragma once

#include <cstdint>
#include <vector>

#include "resource_compiler/formats.h"

namespace orvx::resource_compiler {

// False for a file that is not a BMP file.
bool BitmapResource(const Bytes& file, Bytes* resource);

// Splits an .ico or .cur file, its images numbered from `firstId`. False
// for a damaged file (a directory that runs past the file, no images).
bool SplitIconFile(const Bytes& file, bool cursor, std::uint16_t firstId, Bytes* group, std::vector<Bytes>* images);

}  // namespace orvx::resource_compiler
