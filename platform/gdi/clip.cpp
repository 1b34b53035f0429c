// The clipping region of a DC: IntersectClipRect, ExcludeClipRect and
// GetClipBox. The region is kept as rectangles in device coordinates; the
// device's visible area (a bitmap's size, a window's uncovered parts) is
// applied when the DC draws.
#include <algorithm>
#include <vector>

#include "gdi/dc.h"
#include "gdi/raster/blit.h"

using namespace orvx::gdi;

namespace {

// Device rectangles reach this far: beyond any surface.
constexpr LONG kFar = 1 << 28;

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// A logical rectangle in device coordinates, edges in order. Difference
// from Windows: under rotation or shear the region is the box round the
// turned rectangle, where Windows turns it.
RECT DeviceRect(const DC& dc, int left, int top, int right, int bottom) {
    const Affine& t = dc.toDevice;
    double xs[4] = {t.X(left, top), t.X(right, top), t.X(left, bottom), t.X(right, bottom)};
    double ys[4] = {t.Y(left, top), t.Y(right, top), t.Y(left, bottom), t.Y(right, bottom)};
    auto fit = [](double v) {
        long long r = RoundCoordinate(v);
        return static_cast<LONG>(std::clamp<long long>(r, -kFar, kFar));
    };
    return RECT{fit(*std::min_element(xs, xs + 4)), fit(*std::min_element(ys, ys + 4)),
                fit(*std::max_element(xs, xs + 4)), fit(*std::max_element(ys, ys + 4))};
}

// The type of a set of rectangles that do not overlap, and the box round
// them.
int TypeOf(const std::vector<RECT>& parts, RECT* box) {
    *box = parts.empty() ? RECT{0, 0, 0, 0} : parts[0];
    long long area = 0;
    for (const RECT& r : parts) {
        box->left = std::min(box->left, r.left);
        box->top = std::min(box->top, r.top);
        box->right = std::max(box->right, r.right);
        box->bottom = std::max(box->bottom, r.bottom);
        area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    }
    if (parts.empty()) return NULLREGION;
    // Rectangles that make up one rectangle between them count as one.
    long long boxArea = static_cast<long long>(box->right - box->left) * (box->bottom - box->top);
    return area == boxArea ? SIMPLEREGION : COMPLEXREGION;
}

// The device's visible area in device coordinates: a bitmap's size, what
// is uncovered of a window.
std::vector<RECT> VisibleArea(DC& dc) {
    std::vector<RECT> parts;
    Target target;
    bool had = dc.hasClip;
    dc.hasClip = false;
    if (ResolveTarget(dc, &target)) {
        for (RECT r : target.clip) {
            if (Empty(r)) continue;
            r.left -= target.origin.x;
            r.right -= target.origin.x;
            r.top -= target.origin.y;
            r.bottom -= target.origin.y;
            parts.push_back(r);
        }
    }
    dc.hasClip = had;
    return parts;
}

// The region so far. Until a first call narrows it, the region is the
// whole plane for an intersection and the device's area for an exclusion.
std::vector<RECT>& Region(DC& dc, bool exclude) {
    if (!dc.hasClip) {
        RECT device;
        TypeOf(VisibleArea(dc), &device);
        dc.clip.assign(1, exclude ? device : RECT{-kFar, -kFar, kFar, kFar});
        dc.hasClip = true;
    }
    return dc.clip;
}

int Narrowed(const DC& dc) {
    RECT box;
    return TypeOf(dc.clip, &box);
}

}  // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = FindDC(hdc);
    if (!dc) return ERROR;
    RECT r = DeviceRect(*dc, left, top, right, bottom);
    std::vector<RECT>& region = Region(*dc, false);
    std::vector<RECT> kept;
    for (const RECT& c : region) {
        RECT i = orvx::gdi::raster::Intersect(c, r);
        if (!Empty(i)) kept.push_back(i);
    }
    region.swap(kept);
    return Narrowed(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = FindDC(hdc);
    if (!dc) return ERROR;
    RECT r = DeviceRect(*dc, left, top, right, bottom);
    std::vector<RECT>& region = Region(*dc, true);
    if (!Empty(r)) {
        std::vector<RECT> kept;
        for (const RECT& c : region) {
            RECT i = orvx::gdi::raster::Intersect(c, r);
            if (Empty(i)) {
                kept.push_back(c);
                continue;
            }
            // The bands above and below the hole, then its two sides.
            RECT pieces[4] = {{c.left, c.top, c.right, i.top},
                              {c.left, i.bottom, c.right, c.bottom},
                              {c.left, i.top, i.left, i.bottom},
                              {i.right, i.top, c.right, i.bottom}};
            for (const RECT& p : pieces)
                if (!Empty(p)) kept.push_back(p);
        }
        region.swap(kept);
    }
    return Narrowed(*dc);
}

int GetClipBox(HDC hdc, LPRECT lprect) {
    DC* dc = FindDC(hdc);
    if (!dc || !lprect) return ERROR;
    // The region within the visible area.
    std::vector<RECT> visible = VisibleArea(*dc), parts;
    for (const RECT& v : visible) {
        if (!dc->hasClip) {
            parts.push_back(v);
            continue;
        }
        for (const RECT& c : dc->clip) {
            RECT i = orvx::gdi::raster::Intersect(v, c);
            if (!Empty(i)) parts.push_back(i);
        }
    }
    RECT box;
    int type = TypeOf(parts, &box);
    if (type == NULLREGION || !dc->invertible) {
        *lprect = RECT{0, 0, 0, 0};
        return type;
    }
    const Affine& t = dc->toLogical;
    double xs[2] = {t.X(box.left, box.top), t.X(box.right, box.bottom)};
    double ys[2] = {t.Y(box.left, box.top), t.Y(box.right, box.bottom)};
    auto fit = [](double v) { return static_cast<LONG>(std::clamp<long long>(RoundCoordinate(v), -kFar, kFar)); };
    *lprect = RECT{fit(std::min(xs[0], xs[1])), fit(std::min(ys[0], ys[1])), fit(std::max(xs[0], xs[1])),
                   fit(std::max(ys[0], ys[1]))};
    return type;
}
