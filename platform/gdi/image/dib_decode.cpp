// Strict DIB decoding: headers of 12, 40, 52, 56, 108 or 124 bytes, depths
// 1, 4, 8, 16, 24 and 32, BI_RGB and BI_BITFIELDS, and the run-length
// compressed BI_RLE8 and BI_RLE4, expanded as they are read.
#include "gdi/image/dib_decode.h"

#include <cstring>

#include "gdi/image/rle_decode.h"

namespace orvx::gdi::image {
namespace {

std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::int64_t RowBytes(std::int64_t width, int bpp) { return (width * bpp + 31) / 32 * 4; }

}  // namespace

raster::Pixels Dib::View() { return raster::ViewOf(*this, bits.data()); }

raster::Pixels Dib::MaskView() {
    static const RGBQUAD bw[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    raster::Pixels p;
    p.bits = mask.data();
    p.width = width;
    p.height = height;
    p.stride = maskStride;
    p.bpp = 1;
    p.bottomUp = bottomUp;
    p.colors = bw;
    p.colorCount = 2;
    return p;
}

bool ParseDib(const std::uint8_t* data, std::size_t size, std::size_t bitsOffset, bool icon, Dib* out) {
    if (!data || size < 12) return false;
    std::uint32_t headerSize = U32(data);
    std::int64_t width, height;
    int bpp;
    std::uint32_t compression = BI_RGB, clrUsed = 0, sizeImage = 0;
    bool core = headerSize == 12;
    if (core) {
        width = U16(data + 4);
        height = U16(data + 6);  // core headers store only bottom-up images
        if (U16(data + 8) != 1) return false;
        bpp = U16(data + 10);
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24) return false;
    } else {
        if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
            return false;
        if (size < headerSize) return false;
        width = static_cast<std::int32_t>(U32(data + 4));
        height = static_cast<std::int32_t>(U32(data + 8));
        if (U16(data + 12) != 1) return false;
        bpp = U16(data + 14);
        compression = U32(data + 16);
        sizeImage = U32(data + 20);
        clrUsed = U32(data + 32);
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
        if (compression == BI_BITFIELDS) {
            if (bpp != 16 && bpp != 32) return false;
        } else if (compression == BI_RLE8 || compression == BI_RLE4) {
            // Compressed pixels are stored bottom-up, never in an icon.
            if (bpp != (compression == BI_RLE8 ? 8 : 4) || icon || height < 0) return false;
        } else if (compression != BI_RGB) {
            return false;
        }
    }
    bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    bool bottomUp = height > 0;
    if (height < 0) {
        if (icon) return false;  // icon images are stored bottom-up
        height = -height;
    }
    if (icon) {
        if (height % 2) return false;
        height /= 2;
    }
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) return false;

    // Colour masks and table.
    std::size_t pos = headerSize;
    std::uint32_t masks[3] = {0, 0, 0};
    if (compression == BI_BITFIELDS) {
        if (headerSize >= 52) {
            for (int c = 0; c < 3; ++c) masks[c] = U32(data + 40 + 4 * c);
        } else {
            if (size - pos < 12) return false;
            for (int c = 0; c < 3; ++c) masks[c] = U32(data + pos + 4 * c);
            pos += 12;
        }
        if (!masks[0] || !masks[1] || !masks[2]) return false;
        if ((masks[0] & masks[1]) || (masks[1] & masks[2]) || (masks[0] & masks[2])) return false;
        if (bpp == 16 && ((masks[0] | masks[1] | masks[2]) >> 16)) return false;
    }
    std::uint32_t entries = 0;
    if (bpp <= 8) {
        std::uint32_t full = 1u << bpp;
        entries = clrUsed ? clrUsed : full;
        if (entries > full) return false;
    } else {
        entries = clrUsed;  // an optional table, skipped
        if (entries > 256) return false;
    }
    std::size_t entrySize = core ? 3 : 4;
    if ((size - pos) / entrySize < entries) return false;
    std::vector<RGBQUAD> colors;
    if (bpp <= 8) {
        // Unused entries are black, so no index reads past the table.
        colors.assign(std::size_t{1} << bpp, RGBQUAD{0, 0, 0, 0});
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::uint8_t* e = data + pos + i * entrySize;
            colors[i] = RGBQUAD{e[0], e[1], e[2], 0};
        }
    }
    pos += entries * entrySize;

    // Pixels.
    if (bitsOffset != kBitsFollowTable) {
        if (bitsOffset < pos || bitsOffset > size) return false;
        pos = bitsOffset;
    }
    std::int64_t stride = RowBytes(width, bpp);
    std::int64_t bytes = stride * height;
    if (rle) {
        // The codes run to the end of the data, or for sizeImage bytes.
        std::size_t codes = size - pos;
        if (sizeImage && sizeImage < codes) codes = sizeImage;
        if (!WithinImageLimit(stride, height)) return false;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(bytes), 0);
        if (!ExpandRle(data + pos, codes, static_cast<int>(width), static_cast<int>(height), bpp,
                       static_cast<int>(stride), rows.data()))
            return false;
        out->width = static_cast<int>(width);
        out->height = static_cast<int>(height);
        out->bpp = bpp;
        out->bottomUp = true;
        out->colors = std::move(colors);
        out->fileColors = static_cast<int>(entries);
        std::memset(out->masks, 0, sizeof out->masks);
        out->stride = static_cast<int>(stride);
        out->bits = std::move(rows);
        out->maskStride = 0;
        out->mask.clear();
        return true;
    }
    if (static_cast<std::int64_t>(size - pos) < bytes) return false;
    std::int64_t maskStride = RowBytes(width, 1);
    std::int64_t maskBytes = icon ? maskStride * height : 0;
    if (static_cast<std::int64_t>(size - pos) - bytes < maskBytes) return false;

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->bpp = bpp;
    out->bottomUp = bottomUp;
    out->colors = std::move(colors);
    out->fileColors = bpp <= 8 ? static_cast<int>(entries) : 0;
    std::memcpy(out->masks, masks, sizeof masks);
    out->stride = static_cast<int>(stride);
    out->bits.assign(data + pos, data + pos + bytes);
    out->maskStride = static_cast<int>(maskStride);
    if (icon) out->mask.assign(data + pos + bytes, data + pos + bytes + maskBytes);
    else out->mask.clear();
    return true;
}

bool ParseBmpFile(const std::uint8_t* data, std::size_t size, Dib* out) {
    constexpr std::size_t kFileHeader = 14;
    if (!data || size < kFileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
    std::uint32_t offBits = U32(data + 10);
    // An offset of 0 puts the pixels right after the colour table.
    if (offBits == 0) return ParseDib(data + kFileHeader, size - kFileHeader, kBitsFollowTable, false, out);
    if (offBits < kFileHeader || offBits > size) return false;
    return ParseDib(data + kFileHeader, size - kFileHeader, offBits - kFileHeader, false, out);
}

}  // namespace orvx::gdi::image
