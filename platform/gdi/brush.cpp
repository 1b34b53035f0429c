// Brushes: solid, hatched, null and (with bitmaps) pattern brushes.
#include "gdi/brush.h"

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
    default:
        return nullptr;
    }
}
