// Splitting image files into their resources (see images.h).
#include "resource_compiler/images.h"

namespace orvx::resource_compiler {
namespace {

// Assembles the value byte by byte, so neither the alignment of p nor the machine's byte order
// matters. The caller must have checked that the bytes exist.
std::uint32_t U16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | (U16(p + 2) << 16); }
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

}  // namespace

// The output is touched only on success. A file of exactly 14 bytes passes and gives an empty
// resource.
bool BitmapResource(const Bytes& file, Bytes* resource) {
    if (file.size() < 14 || file[0] != 'B' || file[1] != 'M') return false;
    resource->assign(file.begin() + 14, file.end());
    return true;
}

bool SplitIconFile(const Bytes& file, bool cursor, std::uint16_t firstId, Bytes* group, std::vector<Bytes>* images) {
    const std::uint8_t* data = file.data();
    std::size_t size = file.size();
    // The first WORD is reserved as 0 and the second is the type, 1 for icons and 2 for cursors,
    // so a file of the other kind is refused.
    if (size < 6 || U16(data) != 0 || U16(data + 2) != (cursor ? 2u : 1u)) return false;
    std::size_t count = U16(data + 4);
    // Directory entries take 16 bytes each: a 38-byte file has room for (38 - 6) / 16 = 2.
    if (count == 0 || (size - 6) / 16 < count) return false;
    // Every entry is checked before anything is written, so a false return leaves both outputs as
    // they were.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        // Testing offset first keeps size - offset from wrapping below zero. The minimum of 16
        // bytes covers the read at image + 14 further down.
        std::uint32_t bytes = U32(e + 8), offset = U32(e + 12);
        if (offset > size || bytes > size - offset || bytes < 16) return false;
    }
    group->clear();
    images->clear();
    Put16(*group, 0);
    Put16(*group, cursor ? 2 : 1);
    Put16(*group, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        std::uint32_t bytes = U32(e + 8), offset = U32(e + 12);
        const std::uint8_t* image = data + offset;
        Bytes item;
        if (cursor) {
            Put16(item, U16(e + 4));  // the hot spot
            Put16(item, U16(e + 6));
        }
        item.insert(item.end(), image, image + bytes);
        if (cursor) {
            // Width and twice the height (the image and its mask), one
            // plane and one bit per pixel whatever the image holds.
            Put16(*group, e[0] ? e[0] : 256);
            // A stored 0 means 256, as the size has only one byte there: a 32 by 32 cursor gets 32
            // and 64, a 256 by 256 one 256 and 512.
            Put16(*group, 2u * (e[1] ? e[1] : 256));
            Put16(*group, 1);
            Put16(*group, 1);
            // Counts the 4 hot spot bytes as well, since they are part of the resource.
            Put32(*group, static_cast<std::uint32_t>(item.size()));
        } else {
            group->insert(group->end(), e, e + 4);  // width, height, colours, reserved
            Put16(*group, 1);
            // When the directory leaves the bit count at 0, it is taken from offset 14 of the
            // image, where a BITMAPINFOHEADER keeps it.
            Put16(*group, U16(e + 6) ? U16(e + 6) : U16(image + 14));
            Put32(*group, bytes);
        }
        // The group finds its images by these numbers, so they must follow the order of images,
        // the first being firstId.
        Put16(*group, static_cast<std::uint32_t>(firstId + i));
        images->push_back(std::move(item));
    }
    return true;
}

}  // namespace orvx::resource_compiler
