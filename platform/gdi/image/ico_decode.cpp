// ICO/CUR directories: a 6-byte header (0, type 1 or 2, count) and 16-byte
// entries in files, 14-byte entries with resource ids in resources.
#include "gdi/image/ico_decode.h"

#include "gdi/image/png_decode.h"

#include <cstdlib>

namespace orvx::gdi::image {
namespace {

std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ParseIconFile(const std::uint8_t* data, std::size_t size, bool* cursor, std::vector<IconEntry>* entries) {
    if (!data || size < 6 || U16(data) != 0) return false;
    int type = U16(data + 2);
    if (type != 1 && type != 2) return false;
    std::size_t count = U16(data + 4);
    if (count == 0 || (size - 6) / 16 < count) return false;
    *cursor = type == 2;
    entries->clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        IconEntry entry;
        entry.width = e[0] ? e[0] : 256;
        entry.height = e[1] ? e[1] : 256;
        // Cursors keep their hot spot where icons keep planes and depth; a
        // file of icons loaded as a cursor takes those as its hot spot.
        entry.hotX = U16(e + 4);
        entry.hotY = U16(e + 6);
        entry.bpp = *cursor ? 0 : U16(e + 6);
        entry.bytes = U32(e + 8);
        entry.offset = U32(e + 12);
        if (entry.offset > size || entry.bytes > size - entry.offset || entry.bytes < 40) return false;
        entries->push_back(entry);
    }
    return true;
}

bool ParseIconGroup(const std::uint8_t* data, std::size_t size, bool cursor, std::vector<IconEntry>* entries) {
    if (!data || size < 6 || U16(data) != 0 || U16(data + 2) != (cursor ? 2 : 1)) return false;
    std::size_t count = U16(data + 4);
    if (count == 0 || (size - 6) / 14 < count) return false;
    entries->clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 14 * i;
        IconEntry entry;
        if (cursor) {
            entry.width = U16(e);
            entry.height = U16(e + 2) / 2;
        } else {
            entry.width = e[0] ? e[0] : 256;
            entry.height = e[1] ? e[1] : 256;
        }
        entry.bpp = U16(e + 6);
        entry.bytes = U32(e + 8);
        entry.id = U16(e + 12);
        entries->push_back(entry);
    }
    return true;
}

int ChooseIcon(const std::vector<IconEntry>& entries, int cx, int cy) {
    int best = -1;
    long bestScore = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& e = entries[i];
        long score = std::labs(static_cast<long>(e.width) - cx) + std::labs(static_cast<long>(e.height) - cy);
        score = score * 64 - (e.bpp > 32 ? 0 : e.bpp);
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

bool ParseIconImage(const std::uint8_t* data, std::size_t size, Dib* out) {
    // Large images of icon files are often stored as PNG.
    if (IsPng(data, size)) return ParsePng(data, size, out);
    return ParseDib(data, size, kBitsFollowTable, true, out);
}

}  // namespace orvx::gdi::image
