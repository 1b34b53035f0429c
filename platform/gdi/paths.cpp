// Paths: BeginPath, EndPath, AbortPath, CloseFigure, StrokePath, FillPath,
// StrokeAndFillPath, FlattenPath and GetPath, and the recording the line and
// figure functions do while a path is open.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/objects.h"
#include "gdi/path.h"
#include "gdi/shapes.h"
#include "winapi/kernel.h"

namespace orvx::gdi {

namespace {

POINT Device(const DC& dc, double x, double y) {
    // Limits a mapped coordinate to 2^28 either way, so 1,000,000,000 becomes 268,435,456. The
    // margin below the 32-bit range leaves room for the origin that Flatten adds later.
    auto fit = [](long long v) {
        constexpr long long kLimit = 1LL << 28;
        return static_cast<LONG>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
    };
    return POINT{fit(RoundCoordinate(dc.toDevice.X(x, y))), fit(RoundCoordinate(dc.toDevice.Y(x, y)))};
}

// The two vectors must stay the same length, since readers use one index for both.
void Add(Path& path, POINT p, BYTE type) {
    path.points.push_back(p);
    path.types.push_back(type);
}

// Starts a figure at the current position unless one is going on.
void EnsureFigure(DC& dc, Path& path) {
    // The position is read only here, when a figure has to start. A lone move counts as a figure
    // going on, so the lines continue from it.
    if (path.types.empty() || (path.types.back() & PT_CLOSEFIGURE))
        Add(path, Device(dc, dc.position.x, dc.position.y), PT_MOVETO);
}

}  // namespace

void PathMoveTo(DC& dc, POINT to) {
    Path& path = dc.path;
    POINT p = Device(dc, to.x, to.y);
    // A move after a move replaces it.
    if (!path.types.empty() && path.types.back() == PT_MOVETO) {
        path.points.back() = p;
        return;
    }
    Add(path, p, PT_MOVETO);
}

void PathLinesTo(DC& dc, const POINT* points, size_t count) {
    EnsureFigure(dc, dc.path);
    for (size_t i = 0; i < count; ++i) Add(dc.path, Device(dc, points[i].x, points[i].y), PT_LINETO);
}

// The points must come in threes, two controls and an end point, because Flatten takes them three
// at a time without looking at the types of the second and third.
void PathBeziersTo(DC& dc, const POINT* points, size_t count) {
    EnsureFigure(dc, dc.path);
    for (size_t i = 0; i < count; ++i) Add(dc.path, Device(dc, points[i].x, points[i].y), PT_BEZIERTO);
}

// The figure begins with its own move, so the current position plays no part. With a single point
// the move itself gets the close flag.
void PathPolygon(DC& dc, const POINT* points, size_t count) {
    if (count == 0) return;
    Add(dc.path, Device(dc, points[0].x, points[0].y), PT_MOVETO);
    for (size_t i = 1; i < count; ++i) Add(dc.path, Device(dc, points[i].x, points[i].y), PT_LINETO);
    dc.path.types.back() |= PT_CLOSEFIGURE;
}

// Fractions in the pairs survive until Device rounds the mapped result, so an outline computed in
// doubles is rounded only once.
void PathOutline(DC& dc, const double* xy, size_t count) {
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) Add(dc.path, Device(dc, xy[2 * i], xy[2 * i + 1]), i ? PT_LINETO : PT_MOVETO);
    dc.path.types.back() |= PT_CLOSEFIGURE;
}

void PathBox(DC& dc, int left, int top, int right, int bottom, bool ellipse) {
    double l = std::min(left, right), r = std::max(left, right), t = std::min(top, bottom), b = std::max(top, bottom);
    // The one is taken off in logical units, before mapping: a box from 10 to 20 is recorded from
    // 10 to 19.
    if (dc.graphicsMode == GM_COMPATIBLE) {
        // As drawn, the right and bottom edges are left out.
        r -= 1;
        b -= 1;
    }
    Path& path = dc.path;
    if (!ellipse) {
        // Anticlockwise from the top right corner.
        double xs[4] = {r, l, l, r}, ys[4] = {t, t, b, b};
        for (int i = 0; i < 4; ++i) Add(path, Device(dc, xs[i], ys[i]), i ? PT_LINETO : PT_MOVETO);
        path.types.back() |= PT_CLOSEFIGURE;
        return;
    }
    // Four quarter curves, anticlockwise from the rightmost point; the
    // controls lie k of the radius along the tangents.
    const double k = 4 * (std::sqrt(2.0) - 1) / 3;
    double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    // Thirteen points are the start plus three for each quarter, the last repeating the first.
    // With cx 10 and rx 10, k of about 0.552 puts the first top control at x = 15.52.
    const double px[13] = {cx + rx, cx + rx,     cx + rx * k, cx,          cx - rx * k, cx - rx, cx - rx,
                           cx - rx, cx - rx * k, cx,          cx + rx * k, cx + rx,     cx + rx};
    const double py[13] = {cy,          cy - ry * k, cy - ry, cy - ry, cy - ry,     cy - ry * k, cy,
                           cy + ry * k, cy + ry,     cy + ry, cy + ry, cy + ry * k, cy};
    Add(path, Device(dc, px[0], py[0]), PT_MOVETO);
    for (int i = 1; i < 13; ++i) Add(path, Device(dc, px[i], py[i]), PT_BEZIERTO);
    path.types.back() |= PT_CLOSEFIGURE;
}

// Each piece that is flat enough adds only its end point, which is the next piece's start, so no
// point is doubled at the joins. A straight curve adds just one point.
void FlattenBezier(const double* xs, const double* ys, std::vector<POINT>* out) {
    // Subdivides until the controls lie within a quarter pixel of the chord.
    struct Piece {
        double x[4], y[4];
        int depth;
    };
    std::vector<Piece> stack;
    Piece whole{};
    for (int i = 0; i < 4; ++i) whole.x[i] = xs[i], whole.y[i] = ys[i];
    stack.push_back(whole);
    while (!stack.empty()) {
        Piece p = stack.back();
        stack.pop_back();
        double dx = p.x[3] - p.x[0], dy = p.y[3] - p.y[0];
        double len = std::hypot(dx, dy);
        // Distance of a control from the chord's line, by cross product: for a chord from (0,0) to
        // (10,0) and a control at (5,3) it is 30 / 10 = 3. A curve that ends where it starts has
        // no chord to divide by, so the distance from that point is used.
        auto distance = [&](int i) {
            if (len == 0) return std::hypot(p.x[i] - p.x[0], p.y[i] - p.y[0]);
            return std::fabs((p.x[i] - p.x[0]) * dy - (p.y[i] - p.y[0]) * dx) / len;
        };
        // The depth cap bounds the work at 2^16 pieces for a curve that never gets flat enough.
        if (p.depth >= 16 || (distance(1) <= 0.25 && distance(2) <= 0.25)) {
            out->push_back(
                POINT{static_cast<LONG>(RoundCoordinate(p.x[3])), static_cast<LONG>(RoundCoordinate(p.y[3]))});
            continue;
        }
        // De Casteljau halves; the second half goes on the stack first so
        // that the first is flattened first.
        Piece a{}, b{};
        // Averages of neighbouring points, taken three times. For x values 0, 0, 10, 10 the halves
        // are 0, 0, 2.5, 5 and 5, 7.5, 10, 10; both share the midpoint, so no gap opens.
        double x01 = (p.x[0] + p.x[1]) / 2, y01 = (p.y[0] + p.y[1]) / 2;
        double x12 = (p.x[1] + p.x[2]) / 2, y12 = (p.y[1] + p.y[2]) / 2;
        double x23 = (p.x[2] + p.x[3]) / 2, y23 = (p.y[2] + p.y[3]) / 2;
        double xa = (x01 + x12) / 2, ya = (y01 + y12) / 2, xb = (x12 + x23) / 2, yb = (y12 + y23) / 2;
        double xm = (xa + xb) / 2, ym = (ya + yb) / 2;
        a = Piece{{p.x[0], x01, xa, xm}, {p.y[0], y01, ya, ym}, p.depth + 1};
        b = Piece{{xm, xb, x23, p.x[3]}, {ym, yb, y23, p.y[3]}, p.depth + 1};
        stack.push_back(b);
        stack.push_back(a);
    }
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// The ended path of a DC; fails with ERROR_CAN_NOT_COMPLETE without one.
DC* WithReadyPath(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return nullptr;
    // A path still being recorded fails here too, as only EndPath sets ready.
    if (!dc->path.ready) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return nullptr;
    }
    return dc;
}

// The path's figures as pixel polygons: points, the count of each figure
// and whether it is closed.
struct Figures {
    // The figures' points lie back to back; counts and closed have one entry per figure, in the
    // same order.
    std::vector<POINT> points;
    std::vector<INT> counts;
    std::vector<bool> closed;
};

// Relies on the first entry being a move, as the recording functions ensure: the other branches
// read the last point and the last closed flag without checking that there is one.
void Flatten(const Path& path, POINT origin, Figures* out) {
    out->points.clear();
    out->counts.clear();
    out->closed.clear();
    size_t start = 0;
    auto finish = [&]() {
        size_t n = out->points.size() - start;
        if (n > 0) out->counts.push_back(static_cast<INT>(n));
        else if (!out->closed.empty()) out->closed.pop_back();
    };
    for (size_t i = 0; i < path.points.size(); ++i) {
        BYTE type = path.types[i] & ~PT_CLOSEFIGURE;
        POINT p{path.points[i].x + origin.x, path.points[i].y + origin.y};
        if (type == PT_MOVETO) {
            if (i > 0) finish();
            start = out->points.size();
            out->closed.push_back(false);
            out->points.push_back(p);
        } else if (type == PT_BEZIERTO && i + 2 < path.points.size()) {
            // The start point already includes the origin, so only the three new points have it
            // added.
            POINT last = out->points.back();
            double xs[4] = {static_cast<double>(last.x), 0, 0, 0}, ys[4] = {static_cast<double>(last.y), 0, 0, 0};
            for (int k = 1; k < 4; ++k) {
                xs[k] = path.points[i + static_cast<size_t>(k) - 1].x + origin.x;
                ys[k] = path.points[i + static_cast<size_t>(k) - 1].y + origin.y;
            }
            FlattenBezier(xs, ys, &out->points);
            // With the loop's own step this passes all three points, and the close flag tested
            // below is that of the curve's end point.
            i += 2;
        } else {
            out->points.push_back(p);
        }
        if (path.types[i] & PT_CLOSEFIGURE) out->closed.back() = true;
    }
    // A figure is normally counted when the next move arrives; the last one has none after it.
    if (!path.points.empty()) finish();
}

// Once a ready path is found it is used up, even when drawing cannot begin. An empty path succeeds
// without drawing anything.
BOOL DrawPath(HDC hdc, bool fill, bool stroke) {
    DC* dc = WithReadyPath(hdc);
    if (!dc) return FALSE;
    Drawing d;
    if (!BeginDrawing(hdc, &d)) {
        dc->path.Clear();
        return FALSE;
    }
    thread_local Figures figures;
    Flatten(dc->path, d.target.origin, &figures);
    // The figures are a copy in the target's pixels, so the path can go before anything is drawn.
    dc->path.Clear();
    if (figures.points.empty()) return TRUE;
    if (fill) {
        // Filling closes every figure.
        raster::Pattern brush;
        if (MakePattern(d, dc->brush, &brush)) {
            thread_local raster::Coverage area;
            area.Reset(DrawableBounds(d));
            raster::MarkPolygon(area, figures.points.data(), figures.counts.data(),
                                static_cast<int>(figures.counts.size()), dc->polyFillMode == WINDING);
            PaintCoverage(d, area, brush);
        }
    }
    // The outline comes after the fill so that it lies on top. It is drawn even when no brush
    // pattern could be made.
    if (stroke) {
        PenInk pen = ResolvePen(d);
        const POINT* p = figures.points.data();
        for (size_t k = 0; k < figures.counts.size(); ++k) {
            // This is the overload that draws one figure, not the API function below. Stroking
            // alone leaves unclosed figures open.
            StrokePath(d, pen, p, figures.counts[k], fill || figures.closed[k]);
            p += figures.counts[k];
        }
    }
    return TRUE;
}

}  // namespace

// Any earlier path is dropped, whether still open or already ended.
BOOL BeginPath(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    dc->path.Clear();
    dc->path.open = true;
    return TRUE;
}

BOOL EndPath(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (!dc->path.open) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return FALSE;
    }
    dc->path.open = false;
    dc->path.ready = true;
    return TRUE;
}

BOOL AbortPath(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    dc->path.Clear();
    return TRUE;
}

BOOL CloseFigure(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (!dc->path.open || dc->path.types.empty()) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return FALSE;
    }
    // The flag goes on the last point recorded, so EnsureFigure starts a new figure for the next
    // line or curve.
    dc->path.types.back() |= PT_CLOSEFIGURE;
    return TRUE;
}

BOOL StrokePath(HDC hdc) { return DrawPath(hdc, false, true); }
BOOL FillPath(HDC hdc) { return DrawPath(hdc, true, false); }
BOOL StrokeAndFillPath(HDC hdc) { return DrawPath(hdc, true, true); }

BOOL FlattenPath(HDC hdc) {
    DC* dc = WithReadyPath(hdc);
    if (!dc) return FALSE;
    Figures figures;
    // A zero origin keeps the points in device coordinates; DrawPath adds the target's origin
    // later, and it must not be added twice.
    Flatten(dc->path, POINT{0, 0}, &figures);
    Path flat;
    flat.ready = true;
    size_t at = 0;
    for (size_t k = 0; k < figures.counts.size(); ++k) {
        for (INT i = 0; i < figures.counts[k]; ++i) {
            flat.points.push_back(figures.points[at++]);
            flat.types.push_back(i ? PT_LINETO : PT_MOVETO);
        }
        if (figures.closed[k]) flat.types.back() |= PT_CLOSEFIGURE;
    }
    // The new path is still ready, so it can be drawn or read next.
    dc->path = flat;
    return TRUE;
}

// The path's points in logical coordinates; with nSize 0, how many there are.
int GetPath(HDC hdc, LPPOINT apt, LPBYTE aj, int cpt) {
    DC* dc = WithReadyPath(hdc);
    if (!dc) return -1;
    int count = static_cast<int>(dc->path.points.size());
    if (cpt == 0) return count;
    // The buffers must hold the whole path; nothing is written in part.
    if (cpt < count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // Checked only after the count query, which may therefore pass null buffers.
    if (!apt || !aj || !dc->invertible) return -1;
    for (int i = 0; i < count; ++i) {
        const POINT& p = dc->path.points[static_cast<size_t>(i)];
        double x = p.x, y = p.y;
        // Points were rounded to whole pixels when recorded, so they may not come back exactly: at
        // half scale a logical 3 maps to 1.5 and returns as 2 or 4.
        apt[i] = POINT{static_cast<LONG>(RoundCoordinate(dc->toLogical.X(x, y))),
                       static_cast<LONG>(RoundCoordinate(dc->toLogical.Y(x, y)))};
        aj[i] = dc->path.types[static_cast<size_t>(i)];
    }
    return count;
}
