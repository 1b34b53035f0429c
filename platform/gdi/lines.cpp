// Lines: LineTo, Polyline and PolylineTo, and the stroking of paths with a
// pen that the closed figures share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/objects.h"
#include "winapi/kernel.h"
#include "gdi/raster/rop.h"
#include "gdi/shapes.h"

namespace orvx::gdi {

bool BeginShapes(HDC hdc, Drawing* out) {
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return BeginDrawing(hdc, out);
}

PenInk ResolvePen(const Drawing& d) {
    PenInk pen;
    Pen* object = Get<Pen>(d.dc->pen);
    if (!object || object->log.lopnStyle == PS_NULL) return pen;
    bool geometric = object->extended && (object->fullStyle & PS_TYPE_MASK) == PS_GEOMETRIC;
    bool cosmetic = object->extended && !geometric;
    // Difference from Windows: a geometric pen's pattern brushes draw in
    // the brush's colour, solid; solid and hatched brushes are as Windows.
    if (geometric && object->brush.lbStyle == BS_NULL) return pen;
    pen.null = false;
    pen.style = object->log.lopnStyle;
    // Wider than any bitmap draws the same as this wide.
    constexpr LONG kWidest = 1 << 26;
    pen.width = cosmetic ? 1 : static_cast<int>(std::clamp<LONG>(object->log.lopnWidth.x, 1, kWidest));
    if (!cosmetic && d.dc->mapping != Mapping::Offset && object->log.lopnWidth.x > 0) {
        // Widths are logical units: a pen is as wide as the width's
        // length along the mapped x axis, zero-width pens one pixel.
        double scale = std::hypot(d.dc->toDevice.m11, d.dc->toDevice.m12);
        long long w = RoundCoordinate(object->log.lopnWidth.x * scale);
        pen.width = static_cast<int>(std::clamp<long long>(w, 1, kWidest));
    }
    if (geometric) {
        DWORD cap = object->fullStyle & PS_ENDCAP_MASK, join = object->fullStyle & PS_JOIN_MASK;
        pen.endCap = cap == PS_ENDCAP_SQUARE || cap == PS_ENDCAP_FLAT ? cap : PS_ENDCAP_ROUND;
        pen.join = join == PS_JOIN_BEVEL || join == PS_JOIN_MITER ? join : PS_JOIN_ROUND;
    }
    if (pen.style == PS_USERSTYLE) {
        for (DWORD entry : object->styleEntries)
            pen.user[pen.userCount++] = static_cast<std::uint8_t>(std::clamp<DWORD>(entry, 1, 255));
    }
    // Wide pens draw solid whatever their style.
    // Difference from Windows: so do geometric pens, which Windows dashes.
    if (pen.width > 1 && pen.style != PS_INSIDEFRAME) pen.style = PS_SOLID;
    COLORREF color = d.dc->pen == StockObject(DC_PEN) ? d.dc->dcPenColor : object->log.lopnColor;
    pen.ink = SolidPattern(d, color);
    if (geometric && object->brush.lbStyle == BS_HATCHED) {
        Brush hatch;
        hatch.log = object->brush;
        MakeBrushPattern(d, hatch, &pen.ink);
    }
    return pen;
}

RECT DrawableBounds(const Drawing& d) {
    RECT r{0, 0, 0, 0};
    bool any = false;
    for (const RECT& c : d.target.clip) {
        if (c.left >= c.right || c.top >= c.bottom) continue;
        if (!any) r = c;
        r.left = std::min(r.left, c.left);
        r.top = std::min(r.top, c.top);
        r.right = std::max(r.right, c.right);
        r.bottom = std::max(r.bottom, c.bottom);
        any = true;
    }
    return r;
}

void PaintCoverage(const Drawing& d, const raster::Coverage& coverage, const raster::Pattern& pattern) {
    std::uint8_t op = raster::Rop3FromRop2(d.dc->rop2);
    const raster::Pixels& px = d.target.pixels;
    if (pattern.solid && !d.dst.mono && px.Direct32()) {
        // Solid colour on 32-bit pixels: combine each run in place, inside
        // every clip rectangle.
        coverage.ForEachRun([&](int y, int x0, int x1) {
            for (const RECT& c : d.target.clip) {
                if (y < c.top || y >= c.bottom) continue;
                int a = std::max(x0, static_cast<int>(c.left)), b = std::min(x1, static_cast<int>(c.right));
                if (a >= b || y < 0 || y >= px.height || a < 0 || b > px.width) continue;
                auto* row = reinterpret_cast<std::uint32_t*>(px.Row(y)) + a;
                raster::ApplyRowConstantPattern(op, pattern.value, nullptr, row, b - a);
            }
        });
        return;
    }
    // Runs that repeat the columns of the run above grow one rectangle, so
    // the inside of a rectangle or the middle of an ellipse is one blit.
    RECT pending{0, 0, 0, 0};
    coverage.ForEachRun([&](int y, int x0, int x1) {
        if (x0 == pending.left && x1 == pending.right && y == pending.bottom) {
            ++pending.bottom;
            return;
        }
        if (pending.bottom > pending.top) FillPixels(d, pending, pattern, op);
        pending = RECT{x0, y, x1, y + 1};
    });
    if (pending.bottom > pending.top) FillPixels(d, pending, pattern, op);
}

namespace {

// The pixel extent of a path, widened by `margin` on every side, within
// the drawable bounds.
RECT PathBounds(const Drawing& d, const POINT* points, int count, int margin) {
    RECT r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (int i = 1; i < count; ++i) {
        r.left = std::min(r.left, points[i].x);
        r.top = std::min(r.top, points[i].y);
        r.right = std::max(r.right, points[i].x + 1);
        r.bottom = std::max(r.bottom, points[i].y + 1);
    }
    RECT grown{r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
    return raster::Intersect(grown, DrawableBounds(d));
}

}  // namespace

void StrokePath(const Drawing& d, const PenInk& pen, const POINT* points, int count, bool close) {
    if (pen.null || count < 2) return;
    thread_local raster::Coverage ink, gaps;
    int segments = close ? count : count - 1;
    if (pen.width > 1 && (pen.endCap != PS_ENDCAP_ROUND || pen.join != PS_JOIN_ROUND)) {
        StrokeWithCapsAndJoins(d, pen, points, count, close);
        return;
    }
    if (pen.width > 1) {
        ink.Reset(PathBounds(d, points, count, pen.width));
        for (int i = 0; i < segments; ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            raster::MarkWideLine(ink, a.x, a.y, b.x, b.y, pen.width);
        }
        PaintCoverage(d, ink, pen.ink);
        return;
    }
    // One-pixel pens draw segment by segment, as GDI does: where segments
    // cross, the pixel is combined once for each.
    raster::Dash dash = DashOf(pen);
    bool opaqueGaps = dash.lengths && d.dc->bkMode == OPAQUE;
    raster::Pattern gapInk = opaqueGaps ? SolidPattern(d, d.dc->bkColor) : raster::Pattern{};
    for (int i = 0; i < segments; ++i) {
        POINT ends[2] = {points[i], points[(i + 1) % count]};
        RECT bounds = PathBounds(d, ends, 2, 1);
        ink.Reset(bounds);
        if (opaqueGaps) gaps.Reset(bounds);
        raster::MarkLine(ink, ends[0].x, ends[0].y, ends[1].x, ends[1].y, &dash, opaqueGaps ? &gaps : nullptr);
        if (opaqueGaps) PaintCoverage(d, gaps, gapInk);
        PaintCoverage(d, ink, pen.ink);
    }
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// Strokes logical points as an open path.
BOOL StrokeLogical(HDC hdc, const POINT* first, const POINT* points, size_t count) {
    Drawing d;
    if (!BeginShapes(hdc, &d)) return FALSE;
    PenInk pen = ResolvePen(d);
    if (pen.null) return TRUE;
    thread_local std::vector<POINT> pixels;
    pixels.clear();
    auto pixel = [&](const POINT& p) { return d.P(ClampCoordinate(p.x), ClampCoordinate(p.y)); };
    if (first) pixels.push_back(pixel(*first));
    for (size_t i = 0; i < count; ++i) pixels.push_back(pixel(points[i]));
    StrokePath(d, pen, pixels.data(), static_cast<int>(pixels.size()), false);
    return TRUE;
}

}  // namespace

namespace {

DC* FindOrFail(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

}  // namespace

BOOL LineTo(HDC hdc, int x, int y) {
    DC* dc = FindOrFail(hdc);
    if (!dc) return FALSE;
    POINT from = dc->position;
    POINT to{x, y};
    if (Recording(*dc)) {
        PathLinesTo(*dc, &to, 1);
        dc->position = to;
        return TRUE;
    }
    BOOL ok = StrokeLogical(hdc, &from, &to, 1);
    if (ok) dc->position = to;
    return ok;
}

BOOL Polyline(HDC hdc, const POINT* apt, int cpt) {
    DC* dc = FindOrFail(hdc);
    if (!dc) return FALSE;
    if (!apt || cpt < 2) return FALSE;
    if (Recording(*dc)) {
        PathMoveTo(*dc, apt[0]);
        PathLinesTo(*dc, apt + 1, static_cast<size_t>(cpt - 1));
        return TRUE;
    }
    return StrokeLogical(hdc, nullptr, apt, static_cast<size_t>(cpt));
}

BOOL PolylineTo(HDC hdc, const POINT* apt, DWORD cpt) {
    DC* dc = FindOrFail(hdc);
    if (!dc) return FALSE;
    if (!apt || cpt == 0) return FALSE;
    if (Recording(*dc)) {
        PathLinesTo(*dc, apt, cpt);
        dc->position = apt[cpt - 1];
        return TRUE;
    }
    POINT from = dc->position;
    BOOL ok = StrokeLogical(hdc, &from, apt, cpt);
    if (ok) dc->position = apt[cpt - 1];
    return ok;
}
