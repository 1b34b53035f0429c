// Cosmetic pens: CreatePen and CreatePenIndirect.
#include <climits>
#include <cstdlib>

#include "gdi/objects.h"

using namespace orvx::gdi;

// Styles beyond PS_INSIDEFRAME draw solid; a null pen is the stock one.
HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
    UINT style = static_cast<UINT>(iStyle) & PS_STYLE_MASK;
    if (style == PS_NULL) return static_cast<HPEN>(StockObject(NULL_PEN));
    if (style > PS_INSIDEFRAME) style = PS_SOLID;
    auto* pen = new Pen;
    pen->log.lopnStyle = style;
    pen->log.lopnWidth.x = cWidth == INT_MIN ? INT_MAX : std::abs(cWidth);
    pen->log.lopnColor = color;
    return static_cast<HPEN>(Register(pen));
}

HPEN CreatePenIndirect(const LOGPEN* plpen) {
    if (!plpen) return nullptr;
    return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}
