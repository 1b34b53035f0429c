// Wide paths with flat or square end caps, or with bevelled or mitred
// joins. Each segment is the rectangle the pen sweeps along it, each join
// and cap a piece of its own, all marked in one coverage so that every
// pixel is drawn once. Pixels are sampled as the round pens sample them:
// at their centres for odd widths, half a pixel off for even ones.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/shapes.h"

namespace orvx::gdi {

namespace {

struct Vec {
    double x = 0, y = 0;
};

Vec operator+(Vec a, Vec b) { return Vec{a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return Vec{a.x * k, a.y * k}; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// Marks the pixels whose sample point lies in the convex polygon, left and
// top edges included, right and bottom ones excluded.
void MarkConvex(raster::Coverage& ink, const Vec* v, int n, double off) {
    double top = v[0].y, bottom = v[0].y;
    for (int i = 1; i < n; ++i) top = std::min(top, v[i].y), bottom = std::max(bottom, v[i].y);
    int y0 = std::max(static_cast<int>(std::ceil(top - off)), static_cast<int>(ink.Bounds().top));
    int y1 = std::min(static_cast<int>(std::ceil(bottom - off)), static_cast<int>(ink.Bounds().bottom));
    for (int y = y0; y < y1; ++y) {
        double py = y + off, lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i) {
            Vec a = v[i], b = v[(i + 1) % n];
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py)) {
                double x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
        if (lo > hi) continue;
        int x0 = static_cast<int>(std::ceil(lo - off)), x1 = static_cast<int>(std::ceil(hi - off));
        if (x0 < x1) ink.Mark(y, x0, x1);
    }
}

}  // namespace

void StrokeWithCapsAndJoins(const Drawing& d, const PenInk& pen, const POINT* points, int count, bool close) {
    thread_local std::vector<Vec> path;
    path.clear();
    for (int i = 0; i < count; ++i) {
        Vec p{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        if (path.empty() || p.x != path.back().x || p.y != path.back().y) path.push_back(p);
    }
    if (close && path.size() > 1 && path.front().x == path.back().x && path.front().y == path.back().y) path.pop_back();
    int n = static_cast<int>(path.size());
    double half = pen.width / 2.0, off = pen.width % 2 == 0 ? 0.5 : 0.0;
    RECT bounds{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (int i = 1; i < count; ++i) {
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.right = std::max(bounds.right, points[i].x + 1);
        bounds.bottom = std::max(bounds.bottom, points[i].y + 1);
    }
    // A mitre reaches at most the DC's miter limit in half widths from its
    // corner, that limit being the longest a mitre is over the pen's width.
    const double kMiterLimit = std::min<double>(d.dc->miterLimit, 1 << 12);
    int margin = static_cast<int>(std::ceil(half * kMiterLimit)) + 2;
    RECT grown{bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
    thread_local raster::Coverage ink;
    ink.Reset(raster::Intersect(grown, DrawableBounds(d)));
    if (n == 1) {
        // A single point: the cap's square, or a disc.
        if (pen.endCap == PS_ENDCAP_SQUARE) {
            Vec c = path[0];
            double h = pen.width / 2;
            Vec box[4] = {{c.x - h, c.y - half}, {c.x + h, c.y - half}, {c.x + h, c.y + half}, {c.x - h, c.y + half}};
            MarkConvex(ink, box, 4, off);
        } else if (pen.endCap == PS_ENDCAP_ROUND) {
            raster::MarkWideLine(ink, points[0].x, points[0].y, points[0].x, points[0].y, pen.width);
        }
        PaintCoverage(d, ink, pen.ink);
        return;
    }
    int segments = close ? n : n - 1;
    auto normal = [&](int i) {
        Vec a = path[static_cast<size_t>(i)], b = path[static_cast<size_t>((i + 1) % n)];
        Vec t = b - a;
        double len = std::hypot(t.x, t.y);
        return Vec{-t.y / len * half, t.x / len * half};
    };
    for (int i = 0; i < segments; ++i) {
        Vec a = path[static_cast<size_t>(i)], b = path[static_cast<size_t>((i + 1) % n)];
        Vec nv = normal(i);
        if (!close && pen.endCap == PS_ENDCAP_SQUARE) {
            // Square caps carry the first and last segments on by half the
            // width in whole pixels.
            Vec along = Vec{nv.y, -nv.x} * ((pen.width / 2) / half);
            if (i == 0) a = a - along;
            if (i == segments - 1) b = b + along;
        }
        Vec quad[4] = {a + nv, b + nv, b - nv, a - nv};
        MarkConvex(ink, quad, 4, off);
    }
    if (!close && pen.endCap == PS_ENDCAP_ROUND) {
        for (int e : {0, n - 1})
            raster::MarkWideLine(ink, static_cast<int>(path[static_cast<size_t>(e)].x),
                                 static_cast<int>(path[static_cast<size_t>(e)].y),
                                 static_cast<int>(path[static_cast<size_t>(e)].x),
                                 static_cast<int>(path[static_cast<size_t>(e)].y), pen.width);
    }
    // Joins where one segment meets the next, on the outer side of the turn.
    int first = close ? 0 : 1, last = close ? n : n - 1;
    for (int j = first; j < last; ++j) {
        int in = (j - 1 + n) % n;
        Vec v = path[static_cast<size_t>(j)];
        Vec n1 = normal(in), n2 = normal(j);
        double turn = Cross(n1, n2);
        if (turn == 0 && n1.x * n2.x + n1.y * n2.y > 0) continue;  // straight on
        if (pen.join == PS_JOIN_ROUND) {
            raster::MarkWideLine(ink, static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.x),
                                 static_cast<int>(v.y), pen.width);
            continue;
        }
        // The outer corners lie on the side the path turns away from.
        Vec a = turn > 0 ? v - n1 : v + n1, b = turn > 0 ? v - n2 : v + n2;
        Vec bevel[3] = {v, a, b};
        MarkConvex(ink, bevel, 3, off);
        if (pen.join != PS_JOIN_MITER) continue;
        // The mitre's tip: where the two outer edges meet.
        Vec mid = (a - v) + (b - v);
        double midLen = std::hypot(mid.x, mid.y);
        if (midLen == 0) continue;
        double cosHalf = midLen / (2 * half);
        double reach = half / cosHalf;
        if (reach > kMiterLimit * half) continue;  // too sharp: bevelled
        Vec tip = v + mid * (reach / midLen);
        Vec miter[4] = {v, a, tip, b};
        MarkConvex(ink, miter, 4, off);
    }
    PaintCoverage(d, ink, pen.ink);
}

}  // namespace orvx::gdi
