// Reading and writing pixels of every supported format.
#include "gdi/raster/pixels.h"

#include <cstring>

namespace orvx::gdi::raster {
namespace {

std::uint32_t DefaultMask(int bpp, int channel) {
    static const std::uint32_t k16[3] = {0x7C00, 0x03E0, 0x001F};
    static const std::uint32_t k32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    return bpp == 16 ? k16[channel] : k32[channel];
}

int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

int Width(std::uint32_t mask) {
    mask >>= Shift(mask);
    int w = 0;
    while (mask & 1) {
        mask >>= 1;
        ++w;
    }
    return w;
}

// Expands a channel of `bits` width to 8 bits by repeating its top bits.
std::uint32_t Expand(std::uint32_t v, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return v >> (bits - 8);
    std::uint32_t r = v << (8 - bits);
    for (int have = bits; have < 8; have += bits) r |= r >> bits;
    return r & 0xFF;
}

std::uint32_t Mask(const Pixels& p, int c) { return p.masks[0] ? p.masks[c] : DefaultMask(p.bpp, c); }

}  // namespace

int NearestIndex(const RGBQUAD* colors, int count, std::uint32_t rgb) {
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        long dr = colors[i].rgbRed - r, dg = colors[i].rgbGreen - g, db = colors[i].rgbBlue - b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

std::uint32_t DefaultPaletteRgb(COLORREF c) {
    // 0x00RRGGBB: the sixteen VGA colours with the four of the middle.
    static const std::uint32_t kStatic[20] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                                              0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                                              0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    unsigned index = c & 0xFFFF;
    return kStatic[index < 20 ? index : 0];
}

std::uint32_t RawToRgb(const Pixels& p, std::uint32_t raw) {
    if (p.Indexed()) {
        // An index beyond the table reads as the table's last entry, so no
        // bitmap ever reads past its colours.
        if (p.colorCount <= 0) return 0;
        const RGBQUAD& q = p.colors[raw < static_cast<std::uint32_t>(p.colorCount) ? raw : p.colorCount - 1];
        return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    }
    if (p.bpp == 24 || p.Direct32()) return raw & 0xFFFFFF;
    std::uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        std::uint32_t m = Mask(p, c);
        out |= Expand((raw & m) >> Shift(m), Width(m)) << (16 - 8 * c);
    }
    return out;
}

std::uint32_t RgbToRaw(const Pixels& p, std::uint32_t rgb) {
    if (p.Indexed()) return static_cast<std::uint32_t>(NearestIndex(p.colors, p.colorCount, rgb));
    if (p.bpp == 24 || p.Direct32()) return rgb & 0xFFFFFF;
    std::uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        std::uint32_t m = Mask(p, c);
        int w = Width(m);
        std::uint32_t v = (rgb >> (16 - 8 * c)) & 0xFF;
        v = w >= 8 ? v << (w - 8) : v >> (8 - w);
        out |= (v << Shift(m)) & m;
    }
    return out;
}

void ReadRaw(const Pixels& p, int x, int y, int n, std::uint32_t* out) {
    const std::uint8_t* row = p.Row(y);
    switch (p.bpp) {
    case 1:
        for (int i = 0; i < n; ++i, ++x) out[i] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        break;
    case 4:
        for (int i = 0; i < n; ++i, ++x) out[i] = (x & 1) ? row[x >> 1] & 0xF : row[x >> 1] >> 4;
        break;
    case 8:
        for (int i = 0; i < n; ++i) out[i] = row[x + i];
        break;
    case 16:
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* q = row + 2 * (x + i);
            out[i] = q[0] | (q[1] << 8);
        }
        break;
    case 24:
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* q = row + 3 * (x + i);
            out[i] = q[0] | (q[1] << 8) | (std::uint32_t{q[2]} << 16);
        }
        break;
    default:
        std::memcpy(out, row + 4 * x, 4 * static_cast<size_t>(n));
        break;
    }
}

void WriteRaw(const Pixels& p, int x, int y, int n, const std::uint32_t* in) {
    std::uint8_t* row = p.Row(y);
    switch (p.bpp) {
    case 1:
        for (int i = 0; i < n; ++i, ++x) {
            std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
            if (in[i] & 1) row[x >> 3] |= bit;
            else row[x >> 3] &= static_cast<std::uint8_t>(~bit);
        }
        break;
    case 4:
        for (int i = 0; i < n; ++i, ++x) {
            std::uint8_t& b = row[x >> 1];
            b = (x & 1) ? static_cast<std::uint8_t>((b & 0xF0) | (in[i] & 0xF))
                        : static_cast<std::uint8_t>((b & 0x0F) | ((in[i] & 0xF) << 4));
        }
        break;
    case 8:
        for (int i = 0; i < n; ++i) row[x + i] = static_cast<std::uint8_t>(in[i]);
        break;
    case 16:
        for (int i = 0; i < n; ++i) {
            std::uint8_t* q = row + 2 * (x + i);
            q[0] = static_cast<std::uint8_t>(in[i]);
            q[1] = static_cast<std::uint8_t>(in[i] >> 8);
        }
        break;
    case 24:
        for (int i = 0; i < n; ++i) {
            std::uint8_t* q = row + 3 * (x + i);
            q[0] = static_cast<std::uint8_t>(in[i]);
            q[1] = static_cast<std::uint8_t>(in[i] >> 8);
            q[2] = static_cast<std::uint8_t>(in[i] >> 16);
        }
        break;
    default:
        std::memcpy(row + 4 * x, in, 4 * static_cast<size_t>(n));
        break;
    }
}

void ReadRow(const Pixels& p, int x, int y, int n, std::uint32_t* out) {
    ReadRaw(p, x, y, n, out);
    if (p.Direct32()) {
        for (int i = 0; i < n; ++i) out[i] &= 0xFFFFFF;
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = RawToRgb(p, out[i]);
}

void WriteRow(const Pixels& p, int x, int y, int n, const std::uint32_t* in) {
    if (p.Direct32()) {
        WriteRaw(p, x, y, n, in);
        return;
    }
    constexpr int kChunk = 256;
    std::uint32_t raw[kChunk];
    std::uint32_t lastRgb = 0, lastRaw = RgbToRaw(p, 0);
    while (n > 0) {
        int m = n < kChunk ? n : kChunk;
        for (int i = 0; i < m; ++i) {
            if (in[i] != lastRgb) {
                lastRgb = in[i];
                lastRaw = RgbToRaw(p, lastRgb);
            }
            raw[i] = lastRaw;
        }
        WriteRaw(p, x, y, m, raw);
        x += m;
        in += m;
        n -= m;
    }
}

}  // namespace orvx::gdi::raster
