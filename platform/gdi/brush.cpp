// Brushes: solid, hatched, null and (with bitmaps) pattern brushes.
#include "gdi/brush.h"

#include "gdi/bitmap.h"

namespace orvx::gdi {

HBRUSH MakeBrush(const LOGBRUSH& log) {
    auto* brush = new Brush;
    brush->log = log;
    return static_cast<HBRUSH>(Register(brush));
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH log{BS_SOLID, color, 0};
    return MakeBrush(log);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush) {
    if (!plbrush) return nullptr;
    LOGBRUSH log = *plbrush;
    switch (log.lbStyle) {
    case BS_SOLID:
        log.lbHatch = 0;
        return MakeBrush(log);
    case BS_NULL:
        // Every null brush is the stock one.
        return static_cast<HBRUSH>(StockObject(NULL_BRUSH));
    case BS_HATCHED:
        if (log.lbHatch > HS_DIAGCROSS) return nullptr;
        return MakeBrush(log);
    case BS_PATTERN:
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(log.lbHatch));
    default:
        return nullptr;
    }
}

HBRUSH CreateHatchBrush(int iHatch, COLORREF color) {
    if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) return nullptr;
    LOGBRUSH log{BS_HATCHED, color, static_cast<ULONG_PTR>(iHatch)};
    return MakeBrush(log);
}

// The brush keeps a copy of the pixels: the bitmap may be deleted at once.
HBRUSH CreatePatternBrush(HBITMAP hbm) {
    Bitmap* bitmap = Get<Bitmap>(hbm);
    if (!bitmap) return nullptr;
    auto* brush = new Brush;
    brush->log = LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(hbm)};
    brush->patternWidth = bitmap->width;
    brush->patternHeight = bitmap->height;
    brush->patternMono = bitmap->bpp == 1 && !bitmap->dibSection;
    orvx::gdi::raster::Pixels view = bitmap->View();
    brush->pattern.resize(static_cast<size_t>(bitmap->width) * bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        std::uint32_t* row = brush->pattern.data() + static_cast<size_t>(y) * bitmap->width;
        if (brush->patternMono) orvx::gdi::raster::ReadRaw(view, 0, y, bitmap->width, row);
        else orvx::gdi::raster::ReadRow(view, 0, y, bitmap->width, row);
    }
    return static_cast<HBRUSH>(Register(brush));
}
