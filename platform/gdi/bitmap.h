// Bitmap objects: device-dependent bitmaps (rows word-aligned, as
// GetObjectA reports them) and DIB sections (rows dword-aligned, memory the
// program can write to directly).
#pragma once

#include <memory>
#include <vector>

#include "gdi/handles.h"
#include "gdi/raster/pixels.h"

namespace orvx::gdi {

struct Bitmap : Object {
    static constexpr Kind kKind = Kind::Bitmap;
    Bitmap() : Object(kKind) {}
    DWORD Type() const override { return OBJ_BITMAP; }
    int Describe(int c, void* pv) const override;

    int width = 0;
    int height = 0;
    int bpp = 1;
    int stride = 0;
    bool dibSection = false;
    bool bottomUp = false;       // DIB sections only
    DWORD compression = BI_RGB;  // DIB sections only: BI_RGB or BI_BITFIELDS
    std::uint32_t masks[3] = {0, 0, 0};
    std::unique_ptr<std::uint8_t[]> bits;
    std::vector<RGBQUAD> colors;  // for 1, 4 and 8 bits per pixel
    HDC selectedInto = nullptr;   // a bitmap lives in at most one DC

    raster::Pixels View() const;
};

// Row sizes, or -1 when the row would not fit in an int.
long long DeviceRowBytes(long long width, int bpp);  // multiple of 2
long long DibRowBytes(long long width, int bpp);     // multiple of 4

// Makes a bitmap with zeroed pixels, or NULL when it is too large.
// Windows refuses sizes over 2^31 bytes; so do we, and any dimension above
// what the raster code addresses with an int.
Bitmap* NewBitmap(int width, int height, int bpp, bool dibSection);
// The colour table a device bitmap of this depth uses.
std::vector<RGBQUAD> DefaultColors(int bpp);
// The 1 x 1 monochrome bitmap every memory DC starts with.
HBITMAP DefaultBitmap();

}  // namespace orvx::gdi
