// DrawEdge and DrawFocusRect, the classic 3-D look built from the system
// colours: a raised edge is light at the top and left (COLOR_3DLIGHT
// outside, COLOR_3DHILIGHT inside) and dark at the bottom and right
// (COLOR_3DDKSHADOW outside, COLOR_3DSHADOW inside); a sunken edge is the
// reverse. Each border is one pixel wide; BF_MIDDLE fills what is left
// with COLOR_3DFACE, BF_ADJUST shrinks the rectangle by what was drawn.

#include <algorithm>

#include "winapi/gdi.h"
#include "winapi/kernel.h"
#include "winapi/user.h"

namespace orvx::user {
namespace {

void Line(HDC dc, int left, int top, int right, int bottom, int color) {
    RECT r{left, top, right, bottom};
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, GetSysColorBrush(color));
}

// One one-pixel border round `r`, on the sides `flags` names.
void Border(HDC dc, RECT& r, int topLeft, int bottomRight, UINT flags) {
    if (flags & BF_TOP) Line(dc, r.left, r.top, r.right, r.top + 1, topLeft);
    if (flags & BF_LEFT) Line(dc, r.left, r.top, r.left + 1, r.bottom, topLeft);
    if (flags & BF_BOTTOM) Line(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    if (flags & BF_RIGHT) Line(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_BOTTOM) --r.bottom;
    if (flags & BF_RIGHT) --r.right;
}

// The colours of an edge's outer and inner lines on the top and left sides
// (light for a raised edge) and on the bottom and right sides.
struct EdgeColors {
    int outerTopLeft = -1, outerBottomRight = -1, innerTopLeft = -1, innerBottomRight = -1;
};

EdgeColors ColorsOf(UINT edge, UINT grfFlags) {
    EdgeColors c;
    UINT outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
    if (grfFlags & (BF_FLAT | BF_MONO)) {
        int line = (grfFlags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_3DSHADOW;
        int face = (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE;
        if (outer) c.outerTopLeft = c.outerBottomRight = line;
        if (inner) c.innerTopLeft = c.innerBottomRight = face;
        return c;
    }
    // BF_SOFT swaps the two light colours of a raised edge and the two dark
    // ones of a sunken edge (a push button's look).
    bool soft = (grfFlags & BF_SOFT) != 0;
    if (outer == BDR_RAISEDOUTER) {
        c.outerTopLeft = soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT;
        c.outerBottomRight = COLOR_3DDKSHADOW;
    } else if (outer == BDR_SUNKENOUTER) {
        c.outerTopLeft = soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW;
        c.outerBottomRight = COLOR_3DHILIGHT;
    }
    if (inner == BDR_RAISEDINNER) {
        c.innerTopLeft = soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT;
        c.innerBottomRight = COLOR_3DSHADOW;
    } else if (inner == BDR_SUNKENINNER) {
        c.innerTopLeft = soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW;
        c.innerBottomRight = COLOR_3DLIGHT;
    }
    return c;
}

// A diagonal edge: a line at 45 degrees as long as the rectangle's shorter
// side, from its lower-left corner up to the right for the ends at the top
// right and lower left, from its top-left corner down to the right for the
// ends at the top left and lower right (as Wine draws them: the documented
// end points are reached in a square rectangle). An end at the top takes
// the top-left colours, one at the bottom the bottom-right colours; the
// inner line lies one pixel towards the interior, which BF_MIDDLE fills.
void Diagonal(HDC dc, const RECT& r, UINT edge, UINT grfFlags) {
    int n = std::min(r.right - r.left, r.bottom - r.top);
    if (n <= 0) return;
    bool top = (grfFlags & BF_TOP) != 0;
    bool rising = ((grfFlags & BF_TOP) != 0) == ((grfFlags & BF_RIGHT) != 0);  // ends top right or lower left
    EdgeColors c = ColorsOf(edge, grfFlags);
    int outer = top ? c.outerTopLeft : c.outerBottomRight, inner = top ? c.innerTopLeft : c.innerBottomRight;
    // Square of the line: columns u = 0..n-1 from the left, rows v = 0..n-1
    // along the line; the interior lies right of the line for an end at the
    // top, else on its other side.
    int originY = rising ? r.bottom - 1 : r.top, step = rising ? -1 : 1;
    auto at = [&](int u, int v, int color) {
        Line(dc, r.left + u, originY + step * v, r.left + u + 1, originY + step * v + 1, color);
    };
    if (grfFlags & BF_MIDDLE) {
        int face = (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE;
        for (int v = 0; v < n; ++v)
            for (int u = 0; u < n; ++u)
                if (top ? u >= v + 2 : v >= u + 2) at(u, v, face);
    }
    for (int i = 0; i < n; ++i) {
        if (outer >= 0) at(i, i, outer);
        if (inner >= 0 && i + 1 < n) top ? at(i + 1, i, inner) : at(i, i + 1, inner);
    }
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// BF_FLAT draws COLOR_3DSHADOW lines, BF_MONO COLOR_WINDOWFRAME ones.
// Difference from Windows: with BF_DIAGONAL, BF_MIDDLE fills only the
// triangle between the line and the sides of its square, and BF_ADJUST
// leaves the rectangle as it was; Wine fills further towards the
// rectangle's far corner and moves the rectangle's edges, by rules the
// documentation does not give and that are not measured yet.
BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
    if (!hdc || !qrc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (grfFlags & BF_DIAGONAL) {
        Diagonal(hdc, *qrc, edge, grfFlags);
        return TRUE;
    }
    RECT r = *qrc;
    UINT sides = grfFlags & BF_RECT;
    UINT outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
    if (grfFlags & (BF_FLAT | BF_MONO)) {
        int color = (grfFlags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_3DSHADOW;
        if (outer) Border(hdc, r, color, color, sides);
        if (inner)
            Border(hdc, r, (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE,
                   (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE, sides);
    } else {
        // BF_SOFT swaps the two light colours of a raised edge and the two
        // dark ones of a sunken edge (a push button's look).
        bool soft = (grfFlags & BF_SOFT) != 0;
        if (outer == BDR_RAISEDOUTER) Border(hdc, r, soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW, sides);
        else if (outer == BDR_SUNKENOUTER)
            Border(hdc, r, soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW, COLOR_3DHILIGHT, sides);
        if (inner == BDR_RAISEDINNER) Border(hdc, r, soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW, sides);
        else if (inner == BDR_SUNKENINNER)
            Border(hdc, r, soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT, sides);
    }
    if (grfFlags & BF_MIDDLE)
        Line(hdc, r.left, r.top, r.right, r.bottom, (grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE);
    if (grfFlags & BF_ADJUST) *qrc = r;
    return TRUE;
}

// A dotted rectangle: its one-pixel outline inverted through a checkered
// pattern brush (aligned with the DC's origin), so that a second call with
// the same rectangle removes it.
BOOL DrawFocusRect(HDC hDC, const RECT* lprc) {
    if (!hDC || !lprc) return FALSE;
    const RECT& r = *lprc;
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    static HBRUSH dots = [] {
        // Rows of a monochrome bitmap are padded to 16 bits.
        static const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
        HBRUSH brush = CreatePatternBrush(bits);
        DeleteObject(bits);
        return brush;
    }();
    // Pattern bits of 1 take the background colour: white inverts, black keeps.
    COLORREF text = SetTextColor(hDC, RGB(0, 0, 0));
    COLORREF back = SetBkColor(hDC, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(hDC, dots);
    int w = r.right - r.left, h = r.bottom - r.top;
    PatBlt(hDC, r.left, r.top, w, 1, PATINVERT);
    if (h > 1) PatBlt(hDC, r.left, r.bottom - 1, w, 1, PATINVERT);
    if (h > 2) {
        PatBlt(hDC, r.left, r.top + 1, 1, h - 2, PATINVERT);
        if (w > 1) PatBlt(hDC, r.right - 1, r.top + 1, 1, h - 2, PATINVERT);
    }
    SelectObject(hDC, old);
    SetBkColor(hDC, back);
    SetTextColor(hDC, text);
    return TRUE;
}
