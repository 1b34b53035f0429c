// PNG decoding for icon images: the chunks (IHDR, PLTE, tRNS, IDAT, IEND),
// zlib's inflate for the data and the five row filters.
#include "gdi/image/png_decode.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace orvx::gdi::image {
namespace {

std::uint32_t Big32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of each row in place; `bpp` is bytes per pixel.
bool Unfilter(std::uint8_t* data, std::size_t rowBytes, int rows, int bpp) {
    std::vector<std::uint8_t> zero(rowBytes, 0);
    const std::uint8_t* previous = zero.data();
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = data + static_cast<std::size_t>(y) * (rowBytes + 1);
        int type = row[0];
        std::uint8_t* px = row + 1;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            int left = i >= static_cast<std::size_t>(bpp) ? px[i - bpp] : 0;
            int up = previous[i];
            int corner = i >= static_cast<std::size_t>(bpp) ? previous[i - bpp] : 0;
            switch (type) {
            case 0:
                break;
            case 1:
                px[i] = static_cast<std::uint8_t>(px[i] + left);
                break;
            case 2:
                px[i] = static_cast<std::uint8_t>(px[i] + up);
                break;
            case 3:
                px[i] = static_cast<std::uint8_t>(px[i] + ((left + up) >> 1));
                break;
            case 4:
                px[i] = static_cast<std::uint8_t>(px[i] + Paeth(left, up, corner));
                break;
            default:
                return false;
            }
        }
        previous = px;
    }
    return true;
}

}  // namespace

bool IsPng(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data && size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool ParsePng(const std::uint8_t* data, std::size_t size, Dib* out) {
    if (!IsPng(data, size)) return false;
    std::size_t pos = 8;
    std::uint32_t width = 0, height = 0;
    int depth = 0, colorType = -1, interlace = 0;
    std::vector<std::uint8_t> palette, paletteAlpha, compressed;
    bool header = false, ended = false;
    while (!ended) {
        if (size - pos < 12) return false;
        std::uint32_t length = Big32(data + pos);
        const std::uint8_t* type = data + pos + 4;
        if (length > size - pos - 12) return false;
        const std::uint8_t* body = data + pos + 8;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return false;
            width = Big32(body);
            height = Big32(body + 4);
            depth = body[8];
            colorType = body[9];
            interlace = body[12];
            header = true;
        } else if (!header) {
            return false;  // IHDR comes first
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette.assign(body, body + length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            paletteAlpha.assign(body, body + length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        pos += 12 + static_cast<std::size_t>(length);
    }
    int channels = colorType == 0   ? 1
                   : colorType == 2 ? 3
                   : colorType == 3 ? 1
                   : colorType == 4 ? 2
                   : colorType == 6 ? 4
                                    : 0;
    if (depth != 8 || channels == 0 || interlace != 0) return false;
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(kMaxDimension) ||
        height > static_cast<std::uint32_t>(kMaxDimension))
        return false;
    if (colorType == 3 && (palette.empty() || palette.size() % 3)) return false;
    std::int64_t stride = static_cast<std::int64_t>(width) * 4;
    if (!WithinImageLimit(stride, height)) return false;
    std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> raw((rowBytes + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    if (!Unfilter(raw.data(), rowBytes, static_cast<int>(height), channels)) return false;

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->bpp = 32;
    out->bottomUp = false;
    out->colors.clear();
    out->fileColors = 0;
    std::memset(out->masks, 0, sizeof out->masks);
    out->stride = static_cast<int>(stride);
    out->bits.assign(static_cast<std::size_t>(stride) * height, 0);
    out->maskStride = static_cast<int>((width + 31) / 32 * 4);
    out->mask.assign(static_cast<std::size_t>(out->maskStride) * height, 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* in = raw.data() + y * (rowBytes + 1) + 1;
        std::uint8_t* row = out->bits.data() + static_cast<std::size_t>(y) * stride;
        for (std::uint32_t x = 0; x < width; ++x, in += channels) {
            std::uint8_t r, g, b, a = 255;
            switch (colorType) {
            case 0:
                r = g = b = in[0];
                break;
            case 4:
                r = g = b = in[0];
                a = in[1];
                break;
            case 2:
                r = in[0];
                g = in[1];
                b = in[2];
                break;
            case 6:
                r = in[0];
                g = in[1];
                b = in[2];
                a = in[3];
                break;
            default: {  // palette
                std::size_t index = in[0];
                if (index * 3 + 2 >= palette.size()) return false;
                r = palette[index * 3];
                g = palette[index * 3 + 1];
                b = palette[index * 3 + 2];
                if (index < paletteAlpha.size()) a = paletteAlpha[index];
            }
            }
            std::uint8_t* q = row + x * 4;
            q[0] = b;
            q[1] = g;
            q[2] = r;
            q[3] = a;
            if (a == 0)
                out->mask[static_cast<std::size_t>(y) * out->maskStride + x / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return true;
}

}  // namespace orvx::gdi::image
