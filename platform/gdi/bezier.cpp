// PolyBezier and PolyBezierTo: cubic curves mapped to pixels through their
// control points, flattened into lines and stroked with the pen.
#include <vector>

#include "gdi/path.h"
#include "gdi/shapes.h"
#include "winapi/kernel.h"

using namespace orvx::gdi;

namespace {

// Strokes the curves from `first` through the controls and ends in
// `points`, three for each curve.
BOOL StrokeCurves(HDC hdc, const POINT& first, const POINT* points, DWORD count) {
    Drawing d;
    if (!BeginShapes(hdc, &d)) return FALSE;
    PenInk pen = ResolvePen(d);
    if (pen.null) return TRUE;
    const Affine& t = d.dc->toDevice;
    auto px = [&](const POINT& p) { return t.X(ClampCoordinate(p.x), ClampCoordinate(p.y)) + d.target.origin.x; };
    auto py = [&](const POINT& p) { return t.Y(ClampCoordinate(p.x), ClampCoordinate(p.y)) + d.target.origin.y; };
    thread_local std::vector<POINT> pixels;
    pixels.clear();
    double x0 = px(first), y0 = py(first);
    pixels.push_back(POINT{static_cast<LONG>(RoundCoordinate(x0)), static_cast<LONG>(RoundCoordinate(y0))});
    for (DWORD i = 0; i + 2 < count; i += 3) {
        double xs[4] = {x0, px(points[i]), px(points[i + 1]), px(points[i + 2])};
        double ys[4] = {y0, py(points[i]), py(points[i + 1]), py(points[i + 2])};
        FlattenBezier(xs, ys, &pixels);
        x0 = xs[3], y0 = ys[3];
    }
    StrokePath(d, pen, pixels.data(), static_cast<int>(pixels.size()), false);
    return TRUE;
}

}  // namespace

BOOL PolyBezier(HDC hdc, const POINT* apt, DWORD cpt) {
    DC* dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!apt || cpt < 4 || (cpt - 1) % 3 != 0) return FALSE;
    if (Recording(*dc)) {
        PathMoveTo(*dc, apt[0]);
        PathBeziersTo(*dc, apt + 1, cpt - 1);
        return TRUE;
    }
    return StrokeCurves(hdc, apt[0], apt + 1, cpt - 1);
}

BOOL PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt) {
    DC* dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!apt || cpt == 0 || cpt % 3 != 0) return FALSE;
    if (Recording(*dc)) {
        PathBeziersTo(*dc, apt, cpt);
        dc->position = apt[cpt - 1];
        return TRUE;
    }
    BOOL ok = StrokeCurves(hdc, dc->position, apt, cpt);
    if (ok) dc->position = apt[cpt - 1];
    return ok;
}
