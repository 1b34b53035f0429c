// Box figures under rotation or shear. Windows turns a rectangle or an
// ellipse with the world transform and draws it as a polygon; so does this
// file, with the outline sampled in logical units before it is mapped.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/path.h"
#include "gdi/shapes.h"

namespace orvx::gdi {

namespace {

const double kPi = std::acos(-1.0);

// Points of the quarter ellipse round (cx, cy) with radii (rx, ry) from
// angle `from` through a quarter turn, anticlockwise in logical units.
void Quarter(std::vector<double>& xy, double cx, double cy, double rx, double ry, double from, int steps) {
    for (int i = 0; i <= steps; ++i) {
        double a = from + (kPi / 2) * i / steps;
        xy.push_back(cx + rx * std::cos(a));
        xy.push_back(cy - ry * std::sin(a));
    }
}

// How long a logical unit may be in pixels under the map.
double LongestUnit(const Affine& m) { return std::max(std::hypot(m.m11, m.m12), std::hypot(m.m21, m.m22)); }

// Points along the arc of the box's ellipse, anticlockwise from the radial
// through (xs, ys) to the radial through (xe, ye); equal radials give the
// whole ellipse.
void ArcPoints(double l, double t, double r, double b, double xs, double ys, double xe, double ye, double scale,
               std::vector<double>& xy) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    auto angle = [&](double x, double y) {
        double a = std::atan2(cy - y, x - cx);
        return a < 0 ? a + 2 * kPi : a;
    };
    double start = angle(xs, ys), span = angle(xe, ye) - start;
    if (span <= 0) span += 2 * kPi;
    double radius = std::max(1.0, std::max(rx, ry) * scale);
    double step = std::acos(std::max(-1.0, 1 - 0.5 / radius));
    int steps = std::clamp(static_cast<int>(std::ceil(span / std::max(step, 1e-3))), 2, 1024);
    for (int i = 0; i <= steps; ++i) {
        double a = start + span * i / steps;
        // Where the radial at angle a meets the ellipse.
        double c = std::cos(a), s = std::sin(a);
        double k = rx > 0 && ry > 0 ? 1 / std::sqrt(c * c / (rx * rx) + s * s / (ry * ry)) : 0;
        xy.push_back(cx + k * c);
        xy.push_back(cy - k * s);
    }
}

void ArcOutline(double scale, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, int kind,
                std::vector<double>& xy) {
    xy.clear();
    if (kind == 1) {
        xy.push_back((left + right) / 2.0);
        xy.push_back((top + bottom) / 2.0);
    }
    ArcPoints(ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right), ClampCoordinate(bottom),
              ClampCoordinate(xs), ClampCoordinate(ys), ClampCoordinate(xe), ClampCoordinate(ye), scale, xy);
}

}  // namespace

BOOL TurnedArcFigure(const Drawing& d, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
                     int kind) {
    thread_local std::vector<double> xy;
    ArcOutline(LongestUnit(d.dc->toDevice), left, top, right, bottom, xs, ys, xe, ye, kind, xy);
    thread_local std::vector<POINT> pixels;
    pixels.clear();
    RECT extent{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        POINT p = d.P(xy[i], xy[i + 1]);
        if (!pixels.empty() && p.x == pixels.back().x && p.y == pixels.back().y) continue;
        pixels.push_back(p);
        extent.left = std::min(extent.left, p.x);
        extent.top = std::min(extent.top, p.y);
        extent.right = std::max(extent.right, p.x + 1);
        extent.bottom = std::max(extent.bottom, p.y + 1);
    }
    if (pixels.empty()) return TRUE;
    raster::Pattern brush;
    if (kind != 0 && MakePattern(d, d.dc->brush, &brush)) {
        thread_local raster::Coverage fill;
        fill.Reset(raster::Intersect(extent, DrawableBounds(d)));
        INT count = static_cast<INT>(pixels.size());
        raster::MarkPolygon(fill, pixels.data(), &count, 1, d.dc->polyFillMode == WINDING);
        PaintCoverage(d, fill, brush);
    }
    StrokePath(d, ResolvePen(d), pixels.data(), static_cast<int>(pixels.size()), kind != 0);
    return TRUE;
}

void PathArcFigure(DC& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, int kind) {
    // Difference from Windows: the arc goes into the path as lines, where
    // Windows adds Bezier curves.
    std::vector<double> xy;
    ArcOutline(LongestUnit(dc.toDevice), left, top, right, bottom, xs, ys, xe, ye, kind, xy);
    if (kind != 0) {
        PathOutline(dc, xy.data(), xy.size() / 2);
        return;
    }
    std::vector<POINT> points;
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        points.push_back(
            POINT{static_cast<LONG>(RoundCoordinate(xy[i])), static_cast<LONG>(RoundCoordinate(xy[i + 1]))});
    if (points.empty()) return;
    PathMoveTo(dc, points[0]);
    PathLinesTo(dc, points.data() + 1, points.size() - 1);
}

namespace {

// The outline of a box figure in logical units, anticlockwise from the top
// right, with enough points along its curves for the map `m`.
void BoxOutline(const Affine& m, int left, int top, int right, int bottom, int cw, int ch, bool ellipse,
                std::vector<double>& xy) {
    double l = ClampCoordinate(left), t = ClampCoordinate(top), r = ClampCoordinate(right), b = ClampCoordinate(bottom);
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    double rx = ellipse ? (r - l) / 2 : std::min(cw / 2.0, (r - l) / 2);
    double ry = ellipse ? (b - t) / 2 : std::min(ch / 2.0, (b - t) / 2);
    xy.clear();
    if (rx < 1 || ry < 1) {
        for (double v : {r, t, l, t, l, b, r, b}) xy.push_back(v);
        return;
    }
    // Enough points along each quarter that the polygon stays within half
    // a pixel of the curve.
    double radius = std::max(rx, ry) * LongestUnit(m);
    int steps = std::clamp(static_cast<int>(std::ceil(kPi / 2 / std::acos(std::max(0.0, 1 - 0.5 / radius)))), 2, 256);
    Quarter(xy, r - rx, t + ry, rx, ry, 0, steps);
    Quarter(xy, l + rx, t + ry, rx, ry, kPi / 2, steps);
    Quarter(xy, l + rx, b - ry, rx, ry, kPi, steps);
    Quarter(xy, r - rx, b - ry, rx, ry, 3 * kPi / 2, steps);
}

}  // namespace

BOOL TurnedBoxFigure(const Drawing& d, int left, int top, int right, int bottom, int cw, int ch, bool ellipse) {
    thread_local std::vector<double> xy;
    BoxOutline(d.dc->toDevice, left, top, right, bottom, cw, ch, ellipse, xy);
    thread_local std::vector<POINT> pixels;
    pixels.clear();
    RECT extent{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        POINT p = d.P(xy[i], xy[i + 1]);
        if (!pixels.empty() && p.x == pixels.back().x && p.y == pixels.back().y) continue;
        pixels.push_back(p);
        extent.left = std::min(extent.left, p.x);
        extent.top = std::min(extent.top, p.y);
        extent.right = std::max(extent.right, p.x + 1);
        extent.bottom = std::max(extent.bottom, p.y + 1);
    }
    raster::Pattern brush;
    if (MakePattern(d, d.dc->brush, &brush)) {
        thread_local raster::Coverage fill;
        fill.Reset(raster::Intersect(extent, DrawableBounds(d)));
        INT count = static_cast<INT>(pixels.size());
        raster::MarkPolygon(fill, pixels.data(), &count, 1, d.dc->polyFillMode == WINDING);
        PaintCoverage(d, fill, brush);
    }
    StrokePath(d, ResolvePen(d), pixels.data(), static_cast<int>(pixels.size()), true);
    return TRUE;
}

void PathBoxFigure(DC& dc, int left, int top, int right, int bottom, int cw, int ch, bool ellipse) {
    if (ellipse || cw < 2 || ch < 2) {
        PathBox(dc, left, top, right, bottom, ellipse);
        return;
    }
    // Difference from Windows: a round rectangle's corners go into the path
    // as lines, where Windows adds Bezier curves.
    std::vector<double> xy;
    BoxOutline(dc.toDevice, left, top, right, bottom, cw, ch, false, xy);
    PathOutline(dc, xy.data(), xy.size() / 2);
}

}  // namespace orvx::gdi
