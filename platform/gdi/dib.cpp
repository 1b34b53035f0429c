// Device-independent bitmaps: CreateDIBSection, GetDIBits and SetDIBits.
#include <algorithm>
#include <cstring>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "winapi/kernel.h"

namespace orvx::gdi {
namespace {

// A BITMAPINFO read once: its depth, size, orientation, masks and colours.
struct DibFormat {
    int width = 0, height = 0;  // height > 0
    bool bottomUp = true;
    int bpp = 0;
    DWORD compression = BI_RGB;
    std::uint32_t masks[3] = {0, 0, 0};
    std::vector<RGBQUAD> colors;
};

bool ValidDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

// Reads the header; with `withColors`, the colour table or masks too.
bool ReadFormat(const BITMAPINFO* bmi, bool withColors, DibFormat* f) {
    if (!bmi) return false;
    const BITMAPINFOHEADER& h = bmi->bmiHeader;
    const std::uint8_t* after;
    bool core = h.biSize == sizeof(BITMAPCOREHEADER);
    if (core) {
        const auto* c = reinterpret_cast<const BITMAPCOREHEADER*>(bmi);
        f->width = c->bcWidth;
        f->height = c->bcHeight;
        f->bottomUp = true;
        f->bpp = c->bcBitCount;
        f->compression = BI_RGB;
        after = reinterpret_cast<const std::uint8_t*>(bmi) + c->bcSize;
    } else {
        if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
        if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == LONG(0x80000000)) return false;
        f->width = h.biWidth;
        f->bottomUp = h.biHeight > 0;
        f->height = h.biHeight > 0 ? h.biHeight : -h.biHeight;
        f->bpp = h.biBitCount;
        f->compression = h.biCompression;
        after = reinterpret_cast<const std::uint8_t*>(bmi) + h.biSize;
    }
    if (!ValidDepth(f->bpp) || f->width <= 0 || f->height <= 0) return false;
    if (f->compression == BI_BITFIELDS) {
        if (f->bpp != 16 && f->bpp != 32) return false;
        // The masks follow a plain header, and are part of the larger ones.
        const std::uint8_t* m = h.biSize >= 52 ? reinterpret_cast<const std::uint8_t*>(bmi) + 40 : after;
        std::memcpy(f->masks, m, sizeof f->masks);
        if (!withColors && h.biSize < 52) after += 12;
    } else if (f->compression != BI_RGB) {
        return false;
    }
    if (withColors && f->bpp <= 8) {
        int full = 1 << f->bpp;
        int count = full;
        if (!core && h.biClrUsed > 0 && h.biClrUsed < static_cast<DWORD>(full)) count = static_cast<int>(h.biClrUsed);
        f->colors.assign(static_cast<size_t>(full), RGBQUAD{0, 0, 0, 0});
        for (int i = 0; i < count; ++i) {
            if (core) {
                const auto* t = reinterpret_cast<const RGBTRIPLE*>(after) + i;
                f->colors[static_cast<size_t>(i)] = RGBQUAD{t->rgbtBlue, t->rgbtGreen, t->rgbtRed, 0};
            } else {
                std::memcpy(&f->colors[static_cast<size_t>(i)], after + 4 * i, 4);
                f->colors[static_cast<size_t>(i)].rgbReserved = 0;
            }
        }
    }
    return true;
}

raster::Pixels ViewOf(const DibFormat& f, void* bits, int rows) {
    raster::Pixels p;
    p.bits = static_cast<std::uint8_t*>(bits);
    p.width = f.width;
    p.height = rows;
    p.stride = static_cast<int>(DibRowBytes(f.width, f.bpp));
    p.bpp = f.bpp;
    p.bottomUp = f.bottomUp;
    p.colors = f.colors.data();
    p.colorCount = static_cast<int>(f.colors.size());
    std::memcpy(p.masks, f.masks, sizeof p.masks);
    return p;
}

}  // namespace
}  // namespace orvx::gdi

using namespace orvx::gdi;

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, VOID** ppvBits, HANDLE hSection, DWORD offset) {
    (void)offset;
    if (ppvBits) *ppvBits = nullptr;
    if (hdc && !FindDC(hdc)) return nullptr;
    DibFormat f;
    // Colour tables of palette indexes (DIB_PAL_COLORS) and file mappings
    // are not supported.
    if (usage != DIB_RGB_COLORS || hSection || !ReadFormat(pbmi, true, &f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Bitmap* b = NewBitmap(f.width, f.height, f.bpp, true);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    b->bottomUp = f.bottomUp;
    if (f.bpp <= 8) b->colors = f.colors;
    if (f.bpp == 16 && f.compression == BI_RGB) {
        b->compression = BI_BITFIELDS;
        b->masks[0] = 0x7C00;
        b->masks[1] = 0x03E0;
        b->masks[2] = 0x001F;
    } else {
        b->compression = f.compression;
        if (f.compression == BI_BITFIELDS) std::memcpy(b->masks, f.masks, sizeof b->masks);
    }
    HBITMAP handle = static_cast<HBITMAP>(Register(b));
    if (handle && ppvBits) *ppvBits = b->bits.get();
    return handle;
}

namespace {

// The colour table GetDIBits gives for an output depth of 8 or less.
std::vector<RGBQUAD> OutputColors(const Bitmap& b, int bpp) {
    if (b.bpp == bpp && !b.colors.empty()) return b.colors;
    return DefaultColors(bpp);
}

}  // namespace

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage) {
    Bitmap* b = Get<Bitmap>(hbm);
    if (!FindDC(hdc) || !b || !lpbmi || usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    if (!lpvBits && h.biBitCount == 0) {
        // Describe the bitmap itself.
        h.biWidth = b->width;
        h.biHeight = b->height;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(b->bpp);
        h.biCompression = b->compression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
        h.biSizeImage = static_cast<DWORD>(DibRowBytes(b->width, b->bpp) * b->height);
        h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
        h.biClrUsed = h.biClrImportant = 0;
        return b->height;
    }
    // The output keeps the bitmap's width; the header's height gives the
    // row order.
    LONG givenHeight = h.biHeight;
    h.biWidth = b->width;
    h.biHeight = givenHeight < 0 ? -b->height : b->height;
    DibFormat f;
    if (!ReadFormat(lpbmi, false, &f)) {
        h.biHeight = givenHeight;
        return 0;
    }
    h.biSizeImage = static_cast<DWORD>(DibRowBytes(f.width, f.bpp) * f.height);
    if (f.bpp <= 8) {
        f.colors = OutputColors(*b, f.bpp);
        std::memcpy(lpbmi->bmiColors, f.colors.data(), f.colors.size() * sizeof(RGBQUAD));
        h.biClrUsed = 0;
    } else if (f.compression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER)) {
        std::memcpy(lpbmi->bmiColors, f.masks, sizeof f.masks);
    }
    if (!lpvBits) return b->height;
    if (start >= static_cast<UINT>(b->height)) return 0;
    int lines = static_cast<int>(std::min<UINT>(cLines, static_cast<UINT>(b->height) - start));
    orvx::gdi::raster::Pixels src = b->View();
    orvx::gdi::raster::Pixels out = ViewOf(f, lpvBits, lines);
    std::vector<std::uint32_t> row(static_cast<size_t>(b->width));
    bool rawCopy = (b->bpp == f.bpp && b->bpp <= 8 && f.colors.size() == b->colors.size() &&
                    std::memcmp(f.colors.data(), b->colors.data(), f.colors.size() * sizeof(RGBQUAD)) == 0);
    for (int k = 0; k < lines; ++k) {
        // Scan line `start + k` counts from the bottom for bottom-up output.
        int scan = static_cast<int>(start) + k;
        int y = f.bottomUp ? b->height - 1 - scan : scan;
        int outRow = f.bottomUp ? lines - 1 - k : k;
        if (rawCopy) {
            orvx::gdi::raster::ReadRaw(src, 0, y, b->width, row.data());
            orvx::gdi::raster::WriteRaw(out, 0, outRow, b->width, row.data());
        } else {
            orvx::gdi::raster::ReadRow(src, 0, y, b->width, row.data());
            orvx::gdi::raster::WriteRow(out, 0, outRow, b->width, row.data());
        }
    }
    return lines;
}

int SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const VOID* lpBits, const BITMAPINFO* lpbmi,
              UINT ColorUse) {
    (void)hdc;
    Bitmap* b = Get<Bitmap>(hbm);
    DibFormat f;
    if (!b || !lpBits || ColorUse != DIB_RGB_COLORS || !ReadFormat(lpbmi, true, &f)) return 0;
    if (start >= static_cast<UINT>(f.height)) return 0;
    int lines = static_cast<int>(std::min<UINT>(cLines, static_cast<UINT>(f.height) - start));
    orvx::gdi::raster::Pixels in = ViewOf(f, const_cast<VOID*>(lpBits), lines);
    orvx::gdi::raster::Pixels dst = b->View();
    int width = std::min(f.width, b->width);
    std::vector<std::uint32_t> row(static_cast<size_t>(f.width));
    for (int k = 0; k < lines; ++k) {
        // Scan lines count from the bottom of a bottom-up DIB, whose bottom
        // row meets the bitmap's bottom row.
        int scan = static_cast<int>(start) + k;
        int y = f.bottomUp ? b->height - 1 - scan : scan;
        int inRow = f.bottomUp ? lines - 1 - k : k;
        if (y < 0 || y >= b->height) continue;
        orvx::gdi::raster::ReadRow(in, 0, inRow, width, row.data());
        orvx::gdi::raster::WriteRow(dst, 0, y, width, row.data());
    }
    return lines;
}
