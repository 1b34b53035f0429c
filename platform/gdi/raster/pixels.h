// Pixel access for every bitmap format the GDI keeps: 1, 4 and 8 bits per
// pixel through a colour table, 16 and 32 bits through channel masks, and
// 24 bits. Colours inside the raster code are 0x00RRGGBB, the byte order of
// a 32-bit DIB, so that 32-bit rows copy without conversion.
#pragma once

#include <cstdint>

#include "winapi/gdi.h"

namespace orvx::gdi::raster {

struct Pixels {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one stored row to the next
    int bpp = 32;
    bool bottomUp = false;
    const RGBQUAD* colors = nullptr;  // for 1, 4 and 8 bits per pixel
    int colorCount = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits; 0 = default

    std::uint8_t* Row(int y) const {
        return bits + static_cast<std::ptrdiff_t>(bottomUp ? height - 1 - y : y) * stride;
    }
    bool Indexed() const { return bpp <= 8; }
    // 32 bits in the 0x00RRGGBB layout: rows are colours as they are.
    bool Direct32() const {
        return bpp == 32 && (masks[0] == 0 || (masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF));
    }
};

// The colour of a PALETTEINDEX value: an entry of the default palette (the
// twenty static colours; a DC has no other palette here), entry 0 for an
// index past its end.
std::uint32_t DefaultPaletteRgb(COLORREF c);

// The colour a COLORREF stands for. Bit 24 makes the low 16 bits a palette
// index (PALETTEINDEX, and any other value with that bit, as on Windows);
// otherwise the high byte is ignored (PALETTERGB and the rest).
inline std::uint32_t ToRgb(COLORREF c) {
    if (c & 0x01000000) return DefaultPaletteRgb(c);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ToColorref(std::uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

// Reads `n` pixels of row y from column x as colours.
void ReadRow(const Pixels& p, int x, int y, int n, std::uint32_t* out);
// Writes `n` colours to row y from column x; indexed formats take the
// nearest colour of their table.
void WriteRow(const Pixels& p, int x, int y, int n, const std::uint32_t* in);
// Raw pixel values (table indexes for indexed formats, packed values else).
void ReadRaw(const Pixels& p, int x, int y, int n, std::uint32_t* out);
void WriteRaw(const Pixels& p, int x, int y, int n, const std::uint32_t* in);
// Colour of a raw value / raw value nearest to a colour.
std::uint32_t RawToRgb(const Pixels& p, std::uint32_t raw);
std::uint32_t RgbToRaw(const Pixels& p, std::uint32_t rgb);
// The nearest entry of a colour table.
int NearestIndex(const RGBQUAD* colors, int count, std::uint32_t rgb);

// The view of an image record that keeps its pixels the way a DIB does
// (width, height, stride, bpp, bottomUp, a colour table and masks).
template <typename Image>
Pixels ViewOf(const Image& image, std::uint8_t* bits) {
    Pixels p;
    p.bits = bits;
    p.width = image.width;
    p.height = image.height;
    p.stride = image.stride;
    p.bpp = image.bpp;
    p.bottomUp = image.bottomUp;
    p.colors = image.colors.data();
    p.colorCount = static_cast<int>(image.colors.size());
    for (int k = 0; k < 3; ++k) p.masks[k] = image.masks[k];
    return p;
}

}  // namespace orvx::gdi::raster
