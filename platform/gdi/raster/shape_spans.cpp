// Span rasterisers for lines, wide lines, polygons and rounded regions.
#include "gdi/raster/shape_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvx::gdi::raster {

// ---------------------------------------------------------------- coverage

void Coverage::Reset(const RECT& bounds) {
    bounds_ = bounds;
    height_ = bounds.bottom - bounds.top;
    if (height_ <= 0 || bounds.right <= bounds.left) {
        height_ = 0;
        return;
    }
    if (rows_.size() < static_cast<size_t>(height_)) rows_.resize(static_cast<size_t>(height_));
    for (int r = 0; r < height_; ++r) rows_[static_cast<size_t>(r)].clear();
}

void Coverage::Mark(int y, int x0, int x1) {
    if (y < bounds_.top || y >= bounds_.bottom) return;
    x0 = std::max(x0, static_cast<int>(bounds_.left));
    x1 = std::min(x1, static_cast<int>(bounds_.right));
    if (x0 >= x1) return;
    std::vector<Span>& row = rows_[static_cast<size_t>(y - bounds_.top)];
    // Most marks extend a row to the right.
    if (row.empty() || row.back().x1 < x0) {
        row.push_back(Span{x0, x1});
        return;
    }
    // Merge with every span it overlaps or touches.
    size_t i = 0;
    while (i < row.size() && row[i].x1 < x0) ++i;
    size_t j = i;
    Span merged{x0, x1};
    while (j < row.size() && row[j].x0 <= x1) {
        merged.x0 = std::min(merged.x0, row[j].x0);
        merged.x1 = std::max(merged.x1, row[j].x1);
        ++j;
    }
    row.erase(row.begin() + static_cast<std::ptrdiff_t>(i), row.begin() + static_cast<std::ptrdiff_t>(j));
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(i), merged);
}

bool Coverage::Marked(int x, int y) const {
    if (y < bounds_.top || y >= bounds_.bottom) return false;
    for (const Span& s : rows_[static_cast<size_t>(y - bounds_.top)])
        if (x >= s.x0 && x < s.x1) return true;
    return false;
}

// ---------------------------------------------------------------- lines

Dash DashFor(unsigned style) {
    // Lengths in pixels of the dashes and gaps of the styled cosmetic pens.
    static const std::uint8_t kDash[] = {18, 6};
    static const std::uint8_t kDot[] = {3, 3};
    static const std::uint8_t kDashDot[] = {9, 6, 3, 6};
    static const std::uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    static const std::uint8_t kAlternate[] = {1, 1};
    Dash d;
    switch (style) {
    case PS_DASH:
        d.lengths = kDash, d.count = 2;
        break;
    case PS_DOT:
        d.lengths = kDot, d.count = 2;
        break;
    case PS_DASHDOT:
        d.lengths = kDashDot, d.count = 4;
        break;
    case PS_DASHDOTDOT:
        d.lengths = kDashDotDot, d.count = 6;
        break;
    case PS_ALTERNATE:
        d.lengths = kAlternate, d.count = 2;
        break;
    default:
        break;
    }
    d.Start();
    return d;
}

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Moves a dash pattern on by `n` pixels.
void Advance(Dash* dash, std::int64_t n) {
    if (!dash || !dash->lengths || n <= 0) return;
    int period = 0;
    for (int i = 0; i < dash->count; ++i) period += dash->lengths[i];
    for (std::int64_t i = n % period; i > 0; --i) dash->Step();
}

}  // namespace

void MarkLine(Coverage& ink, int x0, int y0, int x1, int y1, Dash* dash, Coverage* gaps) {
    std::int64_t dx = std::abs(std::int64_t{x1} - x0), dy = std::abs(std::int64_t{y1} - y0);
    if (dx == 0 && dy == 0) return;
    int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
    bool solid = !dash || !dash->lengths;
    const RECT& b = ink.Bounds();
    if (solid && dy == 0) {
        // Horizontal lines are one span.
        std::int64_t a = sx > 0 ? x0 : std::int64_t{x1} + 1, e = sx > 0 ? x1 : std::int64_t{x0} + 1;
        a = std::max<std::int64_t>(a, b.left);
        e = std::min<std::int64_t>(e, b.right);
        if (a < e) ink.Mark(y0, static_cast<int>(a), static_cast<int>(e));
        return;
    }
    // One pixel per step along the major axis. Where the ideal line passes
    // exactly between two pixels the one with the smaller minor coordinate
    // is taken, so that a line covers the same pixels in either direction.
    bool xMajor = dx >= dy;
    std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    std::int64_t dMaj = xMajor ? dx : dy, dMin = xMajor ? dy : dx;
    int sMaj = xMajor ? sx : sy, sMin = xMajor ? sy : sx;
    bool tieSteps = sMin < 0;
    // Only the steps whose major coordinate lies within the bounds are walked.
    std::int64_t lo = xMajor ? b.left : b.top, hi = xMajor ? b.right : b.bottom;
    std::int64_t k0, k1;
    if (sMaj > 0) {
        k0 = std::max<std::int64_t>(0, lo - major0);
        k1 = std::min<std::int64_t>(dMaj, hi - major0);
    } else {
        k0 = std::max<std::int64_t>(0, major0 - hi + 1);
        k1 = std::min<std::int64_t>(dMaj, major0 - lo + 1);
    }
    if (k0 >= k1) {
        Advance(dash, dMaj);
        return;
    }
    // The minor steps taken before step k0, and the error term there.
    std::int64_t m = tieSteps ? FloorDiv(2 * k0 * dMin + dMaj, 2 * dMaj) : -FloorDiv(dMaj - 2 * k0 * dMin, 2 * dMaj);
    std::int64_t err = 2 * dMin * (k0 + 1) - dMaj - 2 * dMaj * m;
    Advance(dash, k0);
    for (std::int64_t k = k0; k < k1; ++k) {
        std::int64_t major = major0 + sMaj * k, minor = minor0 + sMin * m;
        if (minor >= INT32_MIN && minor <= INT32_MAX) {
            int x = static_cast<int>(xMajor ? major : minor), y = static_cast<int>(xMajor ? minor : major);
            if (solid) ink.Mark(x, y);
            else if (dash->On()) ink.Mark(x, y);
            else if (gaps) gaps->Mark(x, y);
        }
        if (!solid) dash->Step();
        if (err > 0 || (err == 0 && tieSteps)) {
            ++m;
            err -= 2 * dMaj;
        }
        err += 2 * dMin;
    }
    Advance(dash, dMaj - k1);
}

void DashOutline(const Coverage& outline, double cx, double cy, Dash* dash, Coverage& ink, Coverage* gaps) {
    struct Pixel {
        double angle, distance;
        int x, y;
    };
    thread_local std::vector<Pixel> pixels;
    pixels.clear();
    const double turn = 2 * std::acos(-1.0);
    outline.ForEachRun([&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            double a = std::atan2(cy - y, x - cx);
            if (a < 0) a += turn;
            pixels.push_back(Pixel{a, std::hypot(x - cx, y - cy), x, y});
        }
    });
    std::sort(pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) {
        return a.angle != b.angle ? a.angle < b.angle : a.distance < b.distance;
    });
    for (const Pixel& p : pixels) {
        if (dash->On()) ink.Mark(p.x, p.y);
        else if (gaps) gaps->Mark(p.x, p.y);
        dash->Step();
    }
}

namespace {

// The columns x with lo <= x + offset <= hi, as a span.
Span Columns(double lo, double hi, double offset) {
    Span s;
    s.x0 = static_cast<int>(std::ceil(lo - offset - 1e-9));
    s.x1 = static_cast<int>(std::floor(hi - offset + 1e-9)) + 1;
    return s;
}

}  // namespace

void MarkWideLine(Coverage& ink, int x0, int y0, int x1, int y1, int width) {
    if (ink.Empty()) return;
    // Pixels are sampled half a pixel off for even widths, so that a pen of
    // width w covers w rows of a horizontal line, (w - 1) / 2 of them below it.
    // The pen's radius is a quarter pixel short of half its width, so that
    // its round ends are the discs GDI draws: a plus sign for width 3, a
    // 4 x 4 square without its corners for width 4.
    double w = width;
    double r = std::sqrt(w * w / 4.0 - w / 4.0);
    double off = (width % 2 == 0) ? 0.5 : 0.0;
    double ax = x0, ay = y0, bx = x1, by = y1;
    double len = std::hypot(bx - ax, by - ay);
    // The rectangle around the segment: its four corners.
    double nx = 0, ny = 0;
    if (len > 0) {
        nx = -(by - ay) / len * r;
        ny = (bx - ax) / len * r;
    }
    const double qx[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
    const double qy[4] = {ay + ny, by + ny, by - ny, ay - ny};
    int top = static_cast<int>(std::floor(std::min(ay, by) - r - off)) - 1;
    int bottom = static_cast<int>(std::ceil(std::max(ay, by) + r - off)) + 1;
    top = std::max(top, static_cast<int>(ink.Bounds().top));
    bottom = std::min(bottom, static_cast<int>(ink.Bounds().bottom) - 1);
    for (int y = top; y <= bottom; ++y) {
        double py = y + off;
        double lo = 1e300, hi = -1e300;
        // The round ends.
        for (int e = 0; e < 2; ++e) {
            double cx = e ? bx : ax, cy = e ? by : ay;
            double d = py - cy;
            if (std::abs(d) <= r) {
                double h = std::sqrt(r * r - d * d);
                lo = std::min(lo, cx - h);
                hi = std::max(hi, cx + h);
            }
        }
        // The body.
        if (len > 0) {
            for (int i = 0; i < 4; ++i) {
                double ux = qx[i], uy = qy[i], vx = qx[(i + 1) % 4], vy = qy[(i + 1) % 4];
                if ((py < std::min(uy, vy)) || (py > std::max(uy, vy))) continue;
                double x = uy == vy ? std::min(ux, vx) : ux + (py - uy) * (vx - ux) / (vy - uy);
                double x2 = uy == vy ? std::max(ux, vx) : x;
                lo = std::min(lo, x);
                hi = std::max(hi, x2);
            }
        }
        if (lo > hi) continue;
        Span s = Columns(lo, hi, off);
        ink.Mark(y, s.x0, s.x1);
    }
}

// ---------------------------------------------------------------- polygons

void MarkPolygon(Coverage& ink, const POINT* points, const INT* counts, int polygons, bool winding) {
    if (ink.Empty()) return;
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    int top = INT32_MAX, bottom = INT32_MIN;
    const POINT* p = points;
    for (int k = 0; k < polygons; ++k) {
        int n = counts[k];
        for (int i = 0; i < n; ++i) {
            const POINT& a = p[i];
            const POINT& b = p[(i + 1) % n];
            top = std::min(top, static_cast<int>(a.y));
            bottom = std::max(bottom, static_cast<int>(a.y));
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back({double(a.x), double(a.y), double(b.x), double(b.y), 1});
            else edges.push_back({double(b.x), double(b.y), double(a.x), double(a.y), -1});
        }
        p += n;
    }
    top = std::max(top, static_cast<int>(ink.Bounds().top));
    bottom = std::min(bottom, static_cast<int>(ink.Bounds().bottom));
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> xs;
    for (int y = top; y < bottom; ++y) {
        xs.clear();
        for (const Edge& e : edges) {
            if (y < e.y0 || y >= e.y1) continue;
            xs.push_back({e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
        }
        std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int wind = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            wind += winding ? xs[i].dir : 1;
            bool inside = winding ? wind != 0 : (wind & 1) != 0;
            if (!inside) continue;
            int x0 = static_cast<int>(std::ceil(xs[i].x - 1e-9));
            int x1 = static_cast<int>(std::ceil(xs[i + 1].x - 1e-9));
            ink.Mark(y, x0, x1);
        }
    }
}

// ---------------------------------------------------------------- rounded regions

int RoundRectRows(const RECT& box, int cw, int ch, int yFrom, int yTo, std::vector<Span>* rows) {
    rows->clear();
    int w = box.right - box.left, h = box.bottom - box.top;
    int first = std::max(static_cast<int>(box.top), yFrom), last = std::min(static_cast<int>(box.bottom), yTo);
    if (w <= 0 || h <= 0 || first >= last) return first;
    cw = std::clamp(cw, 0, w);
    ch = std::clamp(ch, 0, h);
    rows->assign(static_cast<size_t>(last - first), Span{box.left, box.right});
    if (cw < 2 || ch < 2) return first;
    // Row i of the corner ellipse (cw x ch, centred in its box): pixels whose
    // centres lie inside it.
    double a = cw / 2.0, b = ch / 2.0;
    int upper = ch / 2;  // rows of the top corners
    int lower = ch - upper;
    for (int y = first; y < last; ++y) {
        int i = y - box.top;
        int e;  // the ellipse row this row takes its corners from
        if (i < upper) e = i;
        else if (i >= h - lower) e = ch - (h - i);
        else continue;
        double d = e + 0.5 - b;
        double half = a * std::sqrt(std::max(0.0, 1.0 - (d / b) * (d / b)));
        Span s = Columns(a - half, a + half, 0.5);
        Span& row = (*rows)[static_cast<size_t>(y - first)];
        row.x0 = box.left + std::max(s.x0, 0);
        row.x1 = box.right - cw + std::min(s.x1, cw);
        if (row.x1 < row.x0) row.x1 = row.x0;
    }
    return first;
}

namespace {

Span RowAt(const std::vector<Span>& rows, int i) {
    if (i < 0 || i >= static_cast<int>(rows.size())) return Span{};
    return rows[static_cast<size_t>(i)];
}

// The pixels of row i whose four neighbours are all in the region.
Span Inside(const std::vector<Span>& rows, int i) {
    Span s = RowAt(rows, i), up = RowAt(rows, i - 1), down = RowAt(rows, i + 1);
    Span in{std::max({s.x0 + 1, up.x0, down.x0}), std::min({s.x1 - 1, up.x1, down.x1})};
    if (up.x0 >= up.x1 || down.x0 >= down.x1) in = Span{};
    return in;
}

}  // namespace

void MarkOutline(Coverage& ink, int top, const std::vector<Span>& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Span s = rows[static_cast<size_t>(i)], in = Inside(rows, i);
        if (in.x0 >= in.x1) {
            ink.Mark(top + i, s.x0, s.x1);
        } else {
            ink.Mark(top + i, s.x0, in.x0);
            ink.Mark(top + i, in.x1, s.x1);
        }
    }
}

void MarkInside(Coverage& ink, int top, const std::vector<Span>& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Span in = Inside(rows, i);
        ink.Mark(top + i, in.x0, in.x1);
    }
}

void MarkRing(Coverage& ink, int outerTop, const std::vector<Span>& outer, int innerTop,
              const std::vector<Span>& inner) {
    for (int i = 0; i < static_cast<int>(outer.size()); ++i) {
        Span s = outer[static_cast<size_t>(i)];
        Span in = RowAt(inner, outerTop + i - innerTop);
        if (in.x0 >= in.x1) {
            ink.Mark(outerTop + i, s.x0, s.x1);
        } else {
            ink.Mark(outerTop + i, s.x0, in.x0);
            ink.Mark(outerTop + i, in.x1, s.x1);
        }
    }
}

void MarkRows(Coverage& ink, int top, const std::vector<Span>& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        ink.Mark(top + i, rows[static_cast<size_t>(i)].x0, rows[static_cast<size_t>(i)].x1);
}

}  // namespace orvx::gdi::raster
