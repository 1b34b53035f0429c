// BI_RLE8 and BI_RLE4: pairs of bytes that are either a run (a count and the
// index or the two alternating indexes to repeat) or, after a zero count, an
// escape: 0 ends the line, 1 the bitmap, 2 moves right and up by the next two
// bytes, and 3 to 255 start that many literal pixels, padded to a 16-bit word.
#include "gdi/image/rle_decode.h"

namespace orvx::gdi::image {
namespace {

// Writes pixels of one row, cutting what falls past the right edge.
struct RowWriter {
    std::uint8_t* rows;
    int width, height, bpp, stride;
    long long x = 0, y = 0;  // y counts from the bottom row

    bool Inside() const { return y < height; }
    void Put(unsigned index) {
        if (x < width && y < height) {
            std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * stride;
            if (bpp == 8) {
                row[x] = static_cast<std::uint8_t>(index);
            } else {
                std::uint8_t& b = row[x >> 1];
                b = (x & 1) ? static_cast<std::uint8_t>((b & 0xF0) | (index & 0x0F))
                            : static_cast<std::uint8_t>((b & 0x0F) | ((index & 0x0F) << 4));
            }
        }
        ++x;
    }
};

}  // namespace

bool ExpandRle(const std::uint8_t* codes, std::size_t size, int width, int height, int bpp, int stride,
               std::uint8_t* rows) {
    RowWriter out{rows, width, height, bpp, stride};
    std::size_t pos = 0;
    while (out.Inside()) {
        if (size - pos < 2) return false;  // codes ending without their end mark
        unsigned count = codes[pos], value = codes[pos + 1];
        pos += 2;
        if (count > 0) {
            // A run: the index, or for 4 bits the high and low halves in turn.
            for (unsigned i = 0; i < count && out.x < width; ++i)
                out.Put(bpp == 8 ? value : (i & 1) ? value & 0x0F : value >> 4);
            continue;
        }
        switch (value) {
        case 0:  // end of line
            out.x = 0;
            ++out.y;
            break;
        case 1:  // end of bitmap
            return true;
        case 2:  // delta
            if (size - pos < 2) return false;
            out.x += codes[pos];
            out.y += codes[pos + 1];
            pos += 2;
            break;
        default: {  // literal pixels
            std::size_t bytes = bpp == 8 ? value : (value + 1) / 2;
            std::size_t padded = bytes + (bytes & 1);
            if (size - pos < bytes) return false;
            for (unsigned i = 0; i < value; ++i) {
                unsigned b = codes[pos + (bpp == 8 ? i : i / 2)];
                out.Put(bpp == 8 ? b : (i & 1) ? b & 0x0F : b >> 4);
            }
            pos += padded <= size - pos ? padded : size - pos;
            break;
        }
        }
    }
    return true;
}

}  // namespace orvx::gdi::image
