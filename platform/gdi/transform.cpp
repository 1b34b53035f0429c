// The coordinate space functions: mapping modes, window and viewport
// origins and extents, the world transform, and the conversions between
// logical and device points.
#include "gdi/transform.h"

#include <cmath>

#include "gdi/dc.h"
#include "winapi/kernel.h"

namespace orvx::gdi {

// Composes by the row-vector rule, so this map's offset passes through n's matrix before n's own
// offset is added. Order therefore matters: an offset of 3 followed by a scale of 2 gives dx = 3 *
// 2 + 0 = 6, while the scale followed by the offset gives dx = 3.
Affine Affine::Then(const Affine& n) const {
    Affine r;
    r.m11 = m11 * n.m11 + m12 * n.m21;
    r.m12 = m11 * n.m12 + m12 * n.m22;
    r.m21 = m21 * n.m11 + m22 * n.m21;
    r.m22 = m21 * n.m12 + m22 * n.m22;
    r.dx = dx * n.m11 + dy * n.m21 + n.dx;
    r.dy = dx * n.m12 + dy * n.m22 + n.dy;
    return r;
}

// Writes *out only on success; on failure the caller's old value stays. The result is built in a
// local, so out may point at this map itself.
bool Affine::Invert(Affine* out) const {
    double det = m11 * m22 - m12 * m21;
    if (det == 0 || !std::isfinite(det)) return false;
    Affine r;
    r.m11 = m22 / det;
    r.m12 = -m12 / det;
    r.m21 = -m21 / det;
    r.m22 = m11 / det;
    // The inverse must undo the offset after unscaling it: for x' = 2x + 6, m11 becomes 0.5 and dx
    // becomes -(6 * 0.5) = -3.
    r.dx = -(dx * r.m11 + dy * r.m21);
    r.dy = -(dx * r.m12 + dy * r.m22);
    *out = r;
    return true;
}

Affine FromXform(const XFORM& x) { return Affine{x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy}; }

XFORM ToXform(const Affine& a) {
    return XFORM{static_cast<FLOAT>(a.m11), static_cast<FLOAT>(a.m12), static_cast<FLOAT>(a.m21),
                 static_cast<FLOAT>(a.m22), static_cast<FLOAT>(a.dx),  static_cast<FLOAT>(a.dy)};
}

// Rebuilds the derived fields from the modes, origins, extents and world transform. Each setter
// below must call it after its last change, or drawing and point conversion go on using the old
// map.
void Coordinates::Update() {
    double sx = static_cast<double>(viewportExt.cx) / windowExt.cx;
    double sy = static_cast<double>(viewportExt.cy) / windowExt.cy;
    // Folds (logical - windowOrigin) * scale + viewportOrigin into one offset. With window origin
    // 10, scale 2 and viewport origin 5, dx is 5 - 20 = -15, so logical 10 lands on device 5.
    Affine page{sx, 0, 0, sy, viewportOrigin.x - windowOrigin.x * sx, viewportOrigin.y - windowOrigin.y * sy};
    toDevice = graphicsMode == GM_ADVANCED ? world.Then(page) : page;
    // When this fails, toLogical still holds an earlier inverse, so readers must check invertible
    // first, as MapPoints does.
    invertible = toDevice.Invert(&toLogical);
    const Affine& t = toDevice;
    // Any cross term counts as General, even a plain quarter turn, because x then depends on y.
    if (t.m12 != 0 || t.m21 != 0) {
        mapping = Mapping::General;
    } else if (t.m11 == 1 && t.m22 == 1 && t.dx == std::floor(t.dx) && t.dy == std::floor(t.dy) &&
               std::fabs(t.dx) < 1e15 && std::fabs(t.dy) < 1e15) {
        // Reached only with unit scales and whole offsets small enough to convert exactly to long
        // long. An offset of 0.5 goes to Axis instead, and there offsetX and offsetY are left
        // stale.
        mapping = Mapping::Offset;
        offsetX = static_cast<long long>(t.dx);
        offsetY = static_cast<long long>(t.dy);
    } else {
        mapping = Mapping::Axis;
    }
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// True for the modes whose extents the program cannot set, MM_TEXT among them.
bool Fixed(int mode) { return mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC; }

// In MM_ISOTROPIC the viewport extent on the axis whose logical unit is
// the longer shrinks until a logical unit is as long on both, measured in
// the display's millimetres.
void KeepIsotropic(HDC hdc, DC& dc) {
    if (dc.mapMode != MM_ISOTROPIC || dc.windowExt.cx == 0 || dc.windowExt.cy == 0) return;
    // Pixels per logical unit times millimetres per pixel; the absolute value leaves mirrored axes
    // out of the comparison.
    double xdim = std::fabs(static_cast<double>(dc.viewportExt.cx) * GetDeviceCaps(hdc, HORZSIZE) /
                            (static_cast<double>(GetDeviceCaps(hdc, HORZRES)) * dc.windowExt.cx));
    double ydim = std::fabs(static_cast<double>(dc.viewportExt.cy) * GetDeviceCaps(hdc, VERTSIZE) /
                            (static_cast<double>(GetDeviceCaps(hdc, VERTRES)) * dc.windowExt.cy));
    if (xdim > ydim) {
        // With square pixels, a 100 by 100 window and a 200 by 100 viewport, x units are twice as
        // long as y units, so cx becomes 200 * 1 / 2 = 100.
        double v = dc.viewportExt.cx * ydim / xdim;
        dc.viewportExt.cx = static_cast<LONG>(std::floor(v + 0.5));
        // A zero extent would leave the map without an inverse, so the smallest extent of the same
        // sign is kept.
        if (dc.viewportExt.cx == 0) dc.viewportExt.cx = v < 0 ? -1 : 1;
    } else if (ydim > xdim) {
        double v = dc.viewportExt.cy * xdim / ydim;
        dc.viewportExt.cy = static_cast<LONG>(std::floor(v + 0.5));
        if (dc.viewportExt.cy == 0) dc.viewportExt.cy = v < 0 ? -1 : 1;
    }
}

// The shared body of the four origin setters; the member pointer picks the window or viewport
// origin, and `relative` adds to it instead of replacing it.
BOOL MovePoint(HDC hdc, POINT Coordinates::*field, int x, int y, bool relative, LPPOINT previous) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    POINT& p = dc->*field;
    if (previous) *previous = p;
    if (relative) {
        p.x += x;
        p.y += y;
    } else {
        p = POINT{x, y};
    }
    dc->Update();
    return TRUE;
}

BOOL GetPoint(HDC hdc, POINT Coordinates::*field, LPPOINT out) {
    DC* dc = FindDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->*field;
    return TRUE;
}

BOOL GetExtent(HDC hdc, SIZE Coordinates::*field, LPSIZE out) {
    DC* dc = FindDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->*field;
    return TRUE;
}

// Sets an extent of the two modes that have them; a zero extent fails,
// the fixed modes keep theirs and succeed.
BOOL SetExtent(HDC hdc, SIZE Coordinates::*field, int x, int y, LPSIZE previous) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    // The old extent is reported before any check, so the caller receives it even when the call
    // then fails on a zero extent.
    if (previous) *previous = dc->*field;
    // Comes before the zero test, so in a fixed mode even a zero extent succeeds and changes
    // nothing.
    if (Fixed(dc->mapMode)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    dc->*field = SIZE{x, y};
    // Must run before Update(), which reads the adjusted extents. It only ever shrinks the
    // viewport, so in MM_ISOTROPIC a program should set the window extent first and the viewport
    // extent after it.
    KeepIsotropic(hdc, *dc);
    dc->Update();
    return TRUE;
}

BOOL ScaleExtent(HDC hdc, SIZE Coordinates::*field, int xn, int xd, int yn, int yd, LPSIZE previous) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    SIZE& e = dc->*field;
    if (previous) *previous = e;
    if (Fixed(dc->mapMode)) return TRUE;
    if (xd == 0 || yd == 0) return FALSE;
    // An extent that the division brings to zero becomes one.
    long long x = static_cast<long long>(e.cx) * xn / xd, y = static_cast<long long>(e.cy) * yn / yd;
    // The 64-bit division truncates: an extent of 5 scaled by 1/10 gives 0 and is stored as 1.
    if (x == 0) x = 1;
    if (y == 0) y = 1;
    e = SIZE{static_cast<LONG>(x), static_cast<LONG>(y)};
    KeepIsotropic(hdc, *dc);
    dc->Update();
    return TRUE;
}

// Converts the points in place. The checks all come before the loop, so a failed call leaves the
// array untouched; a count of zero or less succeeds even without an array.
BOOL MapPoints(HDC hdc, LPPOINT points, int count, bool toDevice) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (count > 0 && !points) return FALSE;
    if (!toDevice && !dc->invertible) return FALSE;
    const Affine& t = toDevice ? dc->toDevice : dc->toLogical;
    for (int i = 0; i < count; ++i) {
        // Both inputs are copied first, since each output coordinate may need both of them.
        double x = points[i].x, y = points[i].y;
        auto fit = [](double v) {
            // Halves go upwards for negative values too: 2.5 becomes 3 and -2.5 becomes -2.
            // Results beyond 32 bits stop at the limit instead of wrapping.
            long long r = RoundCoordinate(v);
            return static_cast<LONG>(r < INT32_MIN ? INT32_MIN : r > INT32_MAX ? INT32_MAX : r);
        };
        points[i] = POINT{fit(t.X(x, y)), fit(t.Y(x, y))};
    }
    return TRUE;
}

bool Finite(const XFORM& x) {
    for (FLOAT v : {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy})
        if (!std::isfinite(v)) return false;
    return true;
}

// A world transform must be invertible.
bool Usable(const Affine& a) {
    Affine inverse;
    return a.Invert(&inverse);
}

}  // namespace

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MovePoint(hdc, &Coordinates::viewportOrigin, x, y, false, lppt);
}
BOOL GetViewportOrgEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &Coordinates::viewportOrigin, lppt); }
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MovePoint(hdc, &Coordinates::windowOrigin, x, y, false, lppt);
}
BOOL GetWindowOrgEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &Coordinates::windowOrigin, lppt); }
BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MovePoint(hdc, &Coordinates::viewportOrigin, x, y, true, lppt);
}
BOOL OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MovePoint(hdc, &Coordinates::windowOrigin, x, y, true, lppt);
}

// Returns the previous mode, or 0 on failure, which no valid mode equals. The origins are kept,
// but choosing any mode except MM_ANISOTROPIC resets the extents, even if that mode is already
// set.
int SetMapMode(HDC hdc, int mode) {
    DC* dc = FindDC(hdc);
    if (!dc) return 0;
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int previous = dc->mapMode;
    int horzSize = GetDeviceCaps(hdc, HORZSIZE), vertSize = GetDeviceCaps(hdc, VERTSIZE);
    int horzRes = GetDeviceCaps(hdc, HORZRES), vertRes = GetDeviceCaps(hdc, VERTRES);
    // Logical units per millimetre times `per`, for the metric and English modes.
    auto physical = [&](int units, int per) {
        // The window extent is the display's size in logical units and the viewport extent its
        // size in pixels. A display 320 mm and 1280 pixels wide gets 3200 and 1280 in MM_LOMETRIC,
        // or 0.4 pixels per unit. The negative height makes y grow upwards.
        dc->windowExt = SIZE{MulDiv(horzSize, units, per), MulDiv(vertSize, units, per)};
        dc->viewportExt = SIZE{horzRes, -vertRes};
    };
    switch (mode) {
    case MM_TEXT:
        dc->windowExt = dc->viewportExt = SIZE{1, 1};
        break;
    case MM_LOMETRIC:
    // MM_ISOTROPIC starts from the metric extents, whose units are already equally long on both
    // axes, so KeepIsotropic is not needed here.
    case MM_ISOTROPIC:
        physical(10, 1);
        break;
    case MM_HIMETRIC:
        physical(100, 1);
        break;
    case MM_LOENGLISH:
        // An inch is 25.4 mm, so 1000 / 254 units per millimetre make 100 units per inch; the next
        // two cases make 1000 and 1440 in the same way.
        physical(1000, 254);
        break;
    case MM_HIENGLISH:
        physical(10000, 254);
        break;
    case MM_TWIPS:
        physical(14400, 254);
        break;
    default:  // MM_ANISOTROPIC keeps the extents it finds
        break;
    }
    dc->mapMode = mode;
    dc->Update();
    return previous;
}

int GetMapMode(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc ? dc->mapMode : 0;
}

BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz) { return SetExtent(hdc, &Coordinates::windowExt, x, y, lpsz); }
BOOL GetWindowExtEx(HDC hdc, LPSIZE lpsize) { return GetExtent(hdc, &Coordinates::windowExt, lpsize); }
BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz) {
    return SetExtent(hdc, &Coordinates::viewportExt, x, y, lpsz);
}
BOOL GetViewportExtEx(HDC hdc, LPSIZE lpsize) { return GetExtent(hdc, &Coordinates::viewportExt, lpsize); }
BOOL ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz) {
    return ScaleExtent(hdc, &Coordinates::windowExt, xn, xd, yn, yd, lpsz);
}
BOOL ScaleViewportExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz) {
    return ScaleExtent(hdc, &Coordinates::viewportExt, xn, xd, yn, yd, lpsz);
}

BOOL DPtoLP(HDC hdc, LPPOINT lppt, int c) { return MapPoints(hdc, lppt, c, false); }
BOOL LPtoDP(HDC hdc, LPPOINT lppt, int c) { return MapPoints(hdc, lppt, c, true); }

int SetGraphicsMode(HDC hdc, int mode) {
    DC* dc = FindDC(hdc);
    if (!dc) return 0;
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) return 0;
    // Back to GM_COMPATIBLE only once the world transform is the identity.
    const Affine& w = dc->world;
    bool identity = w.m11 == 1 && w.m12 == 0 && w.m21 == 0 && w.m22 == 1 && w.dx == 0 && w.dy == 0;
    // Update() ignores the world transform in GM_COMPATIBLE, so leaving GM_ADVANCED with another
    // transform set would silently drop it from the map.
    if (mode == GM_COMPATIBLE && !identity) return 0;
    int previous = dc->graphicsMode;
    dc->graphicsMode = mode;
    dc->Update();
    return previous;
}

int GetGraphicsMode(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc ? dc->graphicsMode : 0;
}

// Replaces the world transform only after every check has passed, so a rejected matrix leaves the
// DC as it was.
BOOL SetWorldTransform(HDC hdc, const XFORM* lpxf) {
    DC* dc = FindDC(hdc);
    if (!dc || !lpxf || dc->graphicsMode != GM_ADVANCED || !Finite(*lpxf)) return FALSE;
    Affine next = FromXform(*lpxf);
    if (!Usable(next)) return FALSE;
    dc->world = next;
    dc->Update();
    return TRUE;
}

BOOL GetWorldTransform(HDC hdc, LPXFORM lpxf) {
    DC* dc = FindDC(hdc);
    if (!dc || !lpxf) return FALSE;
    *lpxf = ToXform(dc->world);
    return TRUE;
}

BOOL ModifyWorldTransform(HDC hdc, const XFORM* lpxf, DWORD mode) {
    DC* dc = FindDC(hdc);
    if (!dc || dc->graphicsMode != GM_ADVANCED) return FALSE;
    // Starts as the identity, which is all MWT_IDENTITY needs; lpxf is not read in that case and
    // may be NULL.
    Affine next;
    switch (mode) {
    case MWT_IDENTITY:
        break;
    case MWT_LEFTMULTIPLY:
    case MWT_RIGHTMULTIPLY:
        if (!lpxf || !Finite(*lpxf)) return FALSE;
        // Left multiplication applies the new transform to points before the current world, right
        // multiplication after it. With a world scale of 2 and a new offset of 3, left gives dx =
        // 6 and right gives dx = 3.
        next = mode == MWT_LEFTMULTIPLY ? FromXform(*lpxf).Then(dc->world) : dc->world.Then(FromXform(*lpxf));
        // Checked on the product, since two invertible maps can still combine into one whose
        // determinant overflows or vanishes.
        if (!Usable(next)) return FALSE;
        break;
    default:
        return FALSE;
    }
    dc->world = next;
    dc->Update();
    return TRUE;
}

// Applies lpxf1 first, then lpxf2. The product is complete before it is stored, so lpxfOut may be
// the same structure as either input.
BOOL CombineTransform(LPXFORM lpxfOut, const XFORM* lpxf1, const XFORM* lpxf2) {
    if (!lpxfOut || !lpxf1 || !lpxf2) return FALSE;
    *lpxfOut = ToXform(FromXform(*lpxf1).Then(FromXform(*lpxf2)));
    return TRUE;
}
