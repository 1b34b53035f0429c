// Bitmap objects: CreateBitmap, CreateBitmapIndirect and
// CreateCompatibleBitmap, and what every bitmap of the GDI is made with:
// the row sizes of device bitmaps and DIBs, the default colour tables,
// NewBitmap (which DIB sections, icons and loaded images use too), the
// 1x1 monochrome stock bitmap a fresh memory DC holds and a zero size
// gives, and a bitmap's description for GetObjectA (a BITMAP, or a
// DIBSECTION for a DIB section). CreateDIBSection, GetDIBits and SetDIBits
// are in dib.cpp.
#include "gdi/bitmap.h"

#include <climits>
#include <cstring>

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "winapi/kernel.h"

namespace orvx::gdi {

long long DeviceRowBytes(long long width, int bpp) {
    long long bytes = (width * bpp + 15) / 16 * 2;
    return bytes > INT_MAX ? -1 : bytes;
}

long long DibRowBytes(long long width, int bpp) {
    long long bytes = (width * bpp + 31) / 32 * 4;
    return bytes > INT_MAX ? -1 : bytes;
}

std::vector<RGBQUAD> DefaultColors(int bpp) {
    std::vector<RGBQUAD> colors;
    auto add = [&](int r, int g, int b) {
        colors.push_back(RGBQUAD{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r), 0});
    };
    if (bpp == 1) {
        add(0, 0, 0);
        add(255, 255, 255);
    } else if (bpp == 4 || bpp == 8) {
        // The sixteen VGA colours, then for 8 bits a colour cube and greys.
        static const int vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                       {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : vga) add(c[0], c[1], c[2]);
        if (bpp == 8) {
            for (int r = 0; r < 6; ++r)
                for (int g = 0; g < 6; ++g)
                    for (int b = 0; b < 6; ++b) add(r * 51, g * 51, b * 51);
            for (int i = 0; colors.size() < 256; ++i) add(8 + i * 10, 8 + i * 10, 8 + i * 10);
        }
    }
    return colors;
}

Bitmap* NewBitmap(int width, int height, int bpp, bool dibSection) {
    if (width <= 0 || height <= 0) return nullptr;
    long long stride = dibSection ? DibRowBytes(width, bpp) : DeviceRowBytes(width, bpp);
    if (stride < 0 || stride * height > INT_MAX) return nullptr;
    auto* bitmap = new Bitmap;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bpp = bpp;
    bitmap->stride = static_cast<int>(stride);
    bitmap->dibSection = dibSection;
    bitmap->bits.reset(new (std::nothrow) std::uint8_t[static_cast<size_t>(stride * height)]());
    if (!bitmap->bits) {
        delete bitmap;
        return nullptr;
    }
    bitmap->colors = DefaultColors(bpp);
    return bitmap;
}

HBITMAP DefaultBitmap() {
    static HBITMAP bitmap = [] {
        Bitmap* b = NewBitmap(1, 1, 1, false);
        return static_cast<HBITMAP>(RegisterStock(b));
    }();
    return bitmap;
}

raster::Pixels Bitmap::View() const { return raster::ViewOf(*this, bits.get()); }

int Bitmap::Describe(int c, void* pv) const {
    BITMAP bm{};
    bm.bmWidth = width;
    bm.bmHeight = height;
    bm.bmWidthBytes = stride;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(bpp);
    bm.bmBits = dibSection ? bits.get() : nullptr;
    // A DIB section describes itself as a DIBSECTION only to a buffer that
    // holds one; asked for the size, it gives a BITMAP's.
    if (!dibSection || !pv || (c >= 0 && c < static_cast<int>(sizeof(DIBSECTION))))
        return CopyDescription(&bm, sizeof bm, c, pv, false);
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
    ds.dsBmih.biWidth = width;
    ds.dsBmih.biHeight = height;
    ds.dsBmih.biPlanes = 1;
    ds.dsBmih.biBitCount = static_cast<WORD>(bpp);
    ds.dsBmih.biCompression = compression;
    ds.dsBmih.biSizeImage = static_cast<DWORD>(stride) * static_cast<DWORD>(height);
    ds.dsBmih.biClrUsed = bpp <= 8 ? static_cast<DWORD>(colors.size()) : 0;
    if (compression == BI_BITFIELDS) std::memcpy(ds.dsBitfields, masks, sizeof masks);
    return CopyDescription(&ds, sizeof ds, c, pv, false);
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// Depths as Windows rounds them: 2 and 3 to 4, 5 to 7 to 8, and so on.
int RoundDepth(UINT bpp) {
    if (bpp <= 1) return 1;
    if (bpp <= 4) return 4;
    if (bpp <= 8) return 8;
    if (bpp <= 16) return 16;
    if (bpp <= 24) return 24;
    return 32;
}

}  // namespace

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const VOID* lpBits) {
    if (nPlanes != 1 || nBitCount > 32 || nBitCount == 0 || nWidth < 0 || nHeight < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (nWidth == 0 || nHeight == 0) return DefaultBitmap();
    Bitmap* bitmap = NewBitmap(nWidth, nHeight, RoundDepth(nBitCount), false);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (lpBits) std::memcpy(bitmap->bits.get(), lpBits, static_cast<size_t>(bitmap->stride) * bitmap->height);
    return static_cast<HBITMAP>(Register(bitmap));
}

HBITMAP CreateBitmapIndirect(const BITMAP* pbm) {
    if (!pbm) return nullptr;
    return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

// A bitmap like the one selected into a memory DC (monochrome for a fresh
// one; a DIB section of the same format for a DIB section), or like the
// screen for window and screen DCs.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    DC* dc = FindDC(hdc);
    if (!dc) return nullptr;
    if (cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (cx == 0 || cy == 0) return DefaultBitmap();
    int bpp = 32;
    const Bitmap* like = nullptr;
    if (dc->kind == Kind::MemoryDC) {
        if (Bitmap* selected = Get<Bitmap>(dc->bitmap)) {
            if (selected->dibSection) like = selected;
            bpp = selected->dibSection ? selected->bpp : selected->bpp == 1 ? 1 : 32;
        }
    }
    Bitmap* bitmap = NewBitmap(cx, cy, bpp, like != nullptr);
    if (!bitmap) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (like) {
        bitmap->colors = like->colors;
        bitmap->bottomUp = like->bottomUp;
        bitmap->compression = like->compression;
        std::memcpy(bitmap->masks, like->masks, sizeof bitmap->masks);
    }
    return static_cast<HBITMAP>(Register(bitmap));
}
