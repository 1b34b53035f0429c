// Elliptical arcs and the figures made of them: Arc, Pie and Chord. The
// arc runs anticlockwise from the radial through the start point to the
// radial through the end point; equal radials give the whole ellipse.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "gdi/objects.h"
#include "gdi/shapes.h"
#include "winapi/kernel.h"

using namespace orvx::gdi;
using orvx::gdi::raster::Coverage;
using orvx::gdi::raster::Span;

namespace {

enum class ArcKind { Arc, Pie, Chord };

const double kTurn = 2 * std::acos(-1.0);

double Angle(double dx, double dyUp) {
    double a = std::atan2(dyUp, dx);
    return a < 0 ? a + kTurn : a;
}

struct Sweep {
    double start = 0, span = 0;
    bool Contains(double a) const {
        double rel = a - start;
        if (rel < 0) rel += kTurn;
        return rel <= span + 1e-9;
    }
};

// Keeps the marked pixels of `from` whose angle round (cx, cy) lies in the sweep.
void KeepSweep(const Coverage& from, double cx, double cy, const Sweep& sweep, Coverage& to) {
    to.Reset(from.Bounds());
    from.ForEachRun([&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (sweep.Contains(Angle(x - cx, cy - y))) to.Mark(x, y);
    });
}

BOOL ArcFigure(HDC hdc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, ArcKind kind) {
    if (DC* dc = FindDC(hdc); dc && Recording(*dc)) {
        PathArcFigure(*dc, left, top, right, bottom, xs, ys, xe, ye, static_cast<int>(kind));
        return TRUE;
    }
    Drawing d;
    if (!BeginShapes(hdc, &d)) return FALSE;
    if (d.Rotated()) return TurnedArcFigure(d, left, top, right, bottom, xs, ys, xe, ye, static_cast<int>(kind));
    RECT box = d.OrderedRect(ClampedRect(left, top, right, bottom));
    xs = ClampCoordinate(xs), ys = ClampCoordinate(ys), xe = ClampCoordinate(xe), ye = ClampCoordinate(ye);
    if (box.right <= box.left || box.bottom <= box.top) return TRUE;
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    double a = (box.right - box.left - 1) / 2.0, b = (box.bottom - box.top - 1) / 2.0;
    Sweep sweep;
    POINT startRadial = d.P(xs, ys), endRadial = d.P(xe, ye);
    sweep.start = Angle(startRadial.x - cx, cy - startRadial.y);
    double end = Angle(endRadial.x - cx, cy - endRadial.y);
    sweep.span = end - sweep.start;
    if (sweep.span <= 0) sweep.span += kTurn;
    // Where the radials meet the ellipse.
    auto onEllipse = [&](double angle) {
        double c = std::cos(angle), s = std::sin(angle);
        double t = (a > 0 && b > 0) ? 1.0 / std::sqrt(c * c / (a * a) + s * s / (b * b)) : 0.0;
        return POINT{static_cast<LONG>(std::lround(cx + t * c)), static_cast<LONG>(std::lround(cy - t * s))};
    };
    POINT from = onEllipse(sweep.start), to = onEllipse(sweep.start + sweep.span);
    POINT centre{static_cast<LONG>(std::floor(cx)), static_cast<LONG>(std::floor(cy))};

    PenInk pen = ResolvePen(d);
    RECT area = DrawableBounds(d);
    thread_local Coverage region, part;
    thread_local std::vector<Span> rows, inner;
    int rowsTop = orvx::gdi::raster::RoundRectRows(box, box.right - box.left, box.bottom - box.top, area.top - 1,
                                                   area.bottom + 1, &rows);

    orvx::gdi::raster::Pattern brush;
    if (kind != ArcKind::Arc && MakePattern(d, d.dc->brush, &brush)) {
        // The pie's sector or the chord's segment of the whole ellipse; the
        // outline is drawn over it.
        region.Reset(orvx::gdi::raster::Intersect(box, area));
        orvx::gdi::raster::MarkRows(region, rowsTop, rows);
        part.Reset(region.Bounds());
        double ex = to.x - from.x, ey = to.y - from.y;
        region.ForEachRun([&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x) {
                bool in = kind == ArcKind::Pie
                              ? sweep.Contains(Angle(x - cx, cy - y))
                              : ex * (y - from.y) - ey * (x - from.x) >= 0;  // the arc's side of the chord
                if (in) part.Mark(x, y);
            }
        });
        PaintCoverage(d, part, brush);
    }
    if (pen.null) return TRUE;
    region.Reset(orvx::gdi::raster::Intersect(box, area));
    if (pen.width == 1) {
        orvx::gdi::raster::MarkOutline(region, rowsTop, rows);
    } else {
        // Wide pens: the ring of the ellipse, centred on it or, for
        // PS_INSIDEFRAME, inside the box.
        int pw = pen.width;
        RECT out = box, in{box.left + pw, box.top + pw, box.right - pw, box.bottom - pw};
        if (pen.style != PS_INSIDEFRAME) {
            out = RECT{box.left - pw / 2, box.top - pw / 2, box.right + (pw - 1) / 2, box.bottom + (pw - 1) / 2};
            in = RECT{out.left + pw, out.top + pw, out.right - pw, out.bottom - pw};
        }
        int outerTop = orvx::gdi::raster::RoundRectRows(out, out.right - out.left, out.bottom - out.top, area.top - 1,
                                                        area.bottom + 1, &rows);
        int innerTop = orvx::gdi::raster::RoundRectRows(in, in.right - in.left, in.bottom - in.top, area.top - 1,
                                                        area.bottom + 1, &inner);
        region.Reset(orvx::gdi::raster::Intersect(out, area));
        orvx::gdi::raster::MarkRing(region, outerTop, rows, innerTop, inner);
    }
    KeepSweep(region, cx, cy, sweep, part);
    PaintCoverage(d, part, pen.ink);
    if (kind == ArcKind::Pie) {
        POINT path[3] = {from, centre, to};
        StrokePath(d, pen, path, 3, false);
    } else if (kind == ArcKind::Chord) {
        POINT path[2] = {to, from};
        StrokePath(d, pen, path, 2, false);
    }
    return TRUE;
}

}  // namespace

BOOL Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcFigure(hdc, x1, y1, x2, y2, x3, y3, x4, y4, ArcKind::Arc);
}

BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
    return ArcFigure(hdc, left, top, right, bottom, xr1, yr1, xr2, yr2, ArcKind::Pie);
}

BOOL Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcFigure(hdc, x1, y1, x2, y2, x3, y3, x4, y4, ArcKind::Chord);
}
