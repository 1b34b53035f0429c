// Pens: CreatePen and CreatePenIndirect, and ExtCreatePen's cosmetic and
// geometric pens.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "winapi/kernel.h"

using namespace orvx::gdi;

// Styles beyond PS_INSIDEFRAME draw solid; a null pen is the stock one.
HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
    // Bits outside the style mask are dropped, so a geometric type flag passed here has no effect:
    // PS_GEOMETRIC | PS_DASH gives a plain dashed pen.
    UINT style = static_cast<UINT>(iStyle) & PS_STYLE_MASK;
    if (style == PS_NULL) return static_cast<HPEN>(StockObject(NULL_PEN));
    if (style > PS_INSIDEFRAME) style = PS_SOLID;
    auto* pen = new Pen;
    pen->log.lopnStyle = style;
    // A negative width counts by its magnitude, so -3 becomes 3. INT_MIN has no positive
    // counterpart in an int and std::abs of it is undefined, hence INT_MAX.
    pen->log.lopnWidth.x = cWidth == INT_MIN ? INT_MAX : std::abs(cWidth);
    pen->log.lopnColor = color;
    return static_cast<HPEN>(Register(pen));
}

// Only the x part of the width is used; y is ignored. A null pointer fails without setting an
// error code.
HPEN CreatePenIndirect(const LOGPEN* plpen) {
    if (!plpen) return nullptr;
    return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

int Pen::Describe(int c, void* pv) const {
    // Pens from CreatePen leave `extended` unset and are described by their LOGPEN; those from
    // ExtCreatePen take the longer path below.
    if (!extended) return CopyDescription(&log, sizeof log, c, pv, false);
    // An EXTLOGPEN whose last member holds every style entry.
    std::vector<std::uint8_t> bytes(offsetof(EXTLOGPEN, elpStyleEntry) +
                                    sizeof(DWORD) * std::max<size_t>(1, styleEntries.size()));
    EXTLOGPEN head{};
    head.elpPenStyle = fullStyle;
    head.elpWidth = static_cast<DWORD>(log.lopnWidth.x);
    head.elpBrushStyle = brush.lbStyle;
    head.elpColor = brush.lbColor;
    head.elpHatch = brush.lbHatch;
    head.elpNumEntries = static_cast<DWORD>(styleEntries.size());
    // The copy stops before elpStyleEntry, since the entries are appended from there on.
    std::memcpy(bytes.data(), &head, offsetof(EXTLOGPEN, elpStyleEntry));
    if (!styleEntries.empty())
        std::memcpy(bytes.data() + offsetof(EXTLOGPEN, elpStyleEntry), styleEntries.data(),
                    sizeof(DWORD) * styleEntries.size());
    // The buffer has room for at least one entry, but the reported size counts only real ones:
    // three add 12 bytes to the header, none adds nothing.
    int size = static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry) + sizeof(DWORD) * styleEntries.size());
    return CopyDescription(bytes.data(), size, c, pv, false);
}

HPEN ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle, const DWORD* pstyle) {
    DWORD style = iPenStyle & PS_STYLE_MASK, type = iPenStyle & PS_TYPE_MASK;
    auto fail = [] {
        SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<HPEN>(nullptr);
    };
    bool geometric = type == PS_GEOMETRIC;
    // End caps and joins of no known kind draw round.
    if (!plbrush || (type != PS_COSMETIC && !geometric) || style > PS_ALTERNATE ||
        (iPenStyle & ~(PS_STYLE_MASK | PS_TYPE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK)))
        return fail();
    // Only PS_USERSTYLE takes dash lengths, at least one and at most 16;
    // none at all fails without an error code.
    if (style == PS_USERSTYLE && cStyle == 0) return nullptr;
    // For any other style, a nonzero count or a non-null array is refused, even if the other is
    // zero or null.
    if (style == PS_USERSTYLE ? (cStyle > 16 || !pstyle) : (cStyle != 0 || pstyle)) return fail();
    if (geometric) {
        if (style == PS_ALTERNATE) return fail();
    } else {
        // Cosmetic pens are one pixel wide and solid in colour.
        if (cWidth != 1 || plbrush->lbStyle != BS_SOLID || style == PS_INSIDEFRAME) return fail();
    }
    // This comes after the checks, so a null pen with bad arguments still fails.
    if (style == PS_NULL) return static_cast<HPEN>(StockObject(NULL_PEN));
    auto* pen = new Pen;
    pen->extended = true;
    // Keeps the type, cap and join bits that log.lopnStyle loses, so that Describe can return
    // them.
    pen->fullStyle = iPenStyle;
    pen->brush = *plbrush;
    if (style == PS_USERSTYLE) pen->styleEntries.assign(pstyle, pstyle + cStyle);
    pen->log.lopnStyle = style;
    // Clamped because a larger DWORD would turn negative as a LONG: 0x80000000 is stored, and
    // later described, as INT_MAX.
    pen->log.lopnWidth.x = static_cast<LONG>(std::min<DWORD>(cWidth, INT_MAX));
    pen->log.lopnColor = plbrush->lbColor;
    return static_cast<HPEN>(Register(pen));
}

BOOL SetMiterLimit(HDC hdc, FLOAT limit, PFLOAT old) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    // Must be read before the new limit overwrites it.
    if (old) *old = dc->miterLimit;
    dc->miterLimit = limit;
    return TRUE;
}

BOOL GetMiterLimit(HDC hdc, PFLOAT plimit) {
    DC* dc = FindDC(hdc);
    if (!dc || !plimit) return FALSE;
    *plimit = dc->miterLimit;
    return TRUE;
}
