// Closed figures: Rectangle, RoundRect, Ellipse, Polygon and PolyPolygon.
// The interior is filled with the brush and the outline drawn with the pen,
// both by the DC's ROP2. Rectangles and figures with wide pens fill inside
// the outline only, so each of their pixels is written once; one-pixel
// outlines of round figures and polygons are drawn over their fill.
//
// Difference from Windows: the documentation gives the bounding
// boxes, fill rules and pen alignment (all followed), but not which pixels
// form the edge of an ellipse, a round corner or a wide line. Ours come
// from the ellipse's equation sampled at pixel centres and from round pens
// of the pen's width; Wine's differ from them in single pixels along the
// curve, so tests check such figures by their extent, symmetry and fill,
// not pixel by pixel.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "gdi/objects.h"
#include "winapi/kernel.h"
#include "gdi/shapes.h"

using namespace orvx::gdi;
using orvx::gdi::raster::Coverage;
using orvx::gdi::raster::Span;

namespace {

RECT Deflate(const RECT& r, int left, int top, int right, int bottom) {
    return RECT{r.left + left, r.top + top, r.right - right, r.bottom - bottom};
}

// Rectangles, round rectangles and ellipses: `cw` x `ch` are the corner
// ellipse's size, which the ellipse gives as its whole box.
BOOL BoxFigure(HDC hdc, int left, int top, int right, int bottom, int cw, int ch, bool ellipse) {
    if (DC* dc = FindDC(hdc); dc && Recording(*dc)) {
        PathBoxFigure(*dc, left, top, right, bottom, cw, ch, ellipse);
        return TRUE;
    }
    Drawing d;
    if (!BeginShapes(hdc, &d)) return FALSE;
    if (d.Rotated()) return TurnedBoxFigure(d, left, top, right, bottom, cw, ch, ellipse);
    RECT box = d.OrderedRect(ClampedRect(left, top, right, bottom));
    if (d.dc->mapping != Mapping::Offset) {
        cw = static_cast<int>(Drawing::Clamp(RoundCoordinate(cw * std::fabs(d.dc->toDevice.m11))));
        ch = static_cast<int>(Drawing::Clamp(RoundCoordinate(ch * std::fabs(d.dc->toDevice.m22))));
    }
    PenInk pen = ResolvePen(d);
    orvx::gdi::raster::Pattern brush;
    bool hasBrush = MakePattern(d, d.dc->brush, &brush);
    RECT area = DrawableBounds(d);
    thread_local Coverage fill, outline;
    thread_local std::vector<Span> outer, inner;
    auto corners = [&](const RECT& r, int grow, int* w, int* h) {
        *w = ellipse ? r.right - r.left : std::max(0, cw + grow);
        *h = ellipse ? r.bottom - r.top : std::max(0, ch + grow);
    };
    int w, h;

    if (pen.null) {
        // Without an outline a rectangle is one pixel smaller to the right
        // and at the bottom; round figures keep their size.
        bool square = !ellipse && (cw < 2 || ch < 2);
        RECT r = square ? Deflate(box, 0, 0, 1, 1) : box;
        if (!hasBrush) return TRUE;
        corners(r, 0, &w, &h);
        int rowsTop = orvx::gdi::raster::RoundRectRows(r, w, h, area.top - 1, area.bottom + 1, &outer);
        fill.Reset(orvx::gdi::raster::Intersect(r, area));
        orvx::gdi::raster::MarkRows(fill, rowsTop, outer);
        PaintCoverage(d, fill, brush);
        return TRUE;
    }

    if (pen.width == 1) {
        corners(box, 0, &w, &h);
        int rowsTop = orvx::gdi::raster::RoundRectRows(box, w, h, area.top - 1, area.bottom + 1, &outer);
        bool square = !ellipse && (w < 2 || h < 2);
        if (hasBrush) {
            // A rectangle's brush fills inside the outline; a round figure's
            // fills the whole figure and the outline is drawn over it.
            fill.Reset(orvx::gdi::raster::Intersect(box, area));
            if (square) orvx::gdi::raster::MarkInside(fill, rowsTop, outer);
            else orvx::gdi::raster::MarkRows(fill, rowsTop, outer);
            PaintCoverage(d, fill, brush);
        }
        bool styled = pen.style != PS_SOLID && pen.style != PS_INSIDEFRAME;
        if (square && styled && box.right > box.left && box.bottom > box.top) {
            // Styled outlines walk round the rectangle anticlockwise from its
            // top right corner.
            POINT path[4] = {{box.right - 1, box.top},
                             {box.left, box.top},
                             {box.left, box.bottom - 1},
                             {box.right - 1, box.bottom - 1}};
            StrokePath(d, pen, path, 4, true);
            return TRUE;
        }
        outline.Reset(orvx::gdi::raster::Intersect(box, area));
        orvx::gdi::raster::MarkOutline(outline, rowsTop, outer);
        if (styled) {
            // Round outlines take the dash pattern anticlockwise from the
            // rightmost point of their middle row.
            thread_local Coverage dashes, gaps;
            orvx::gdi::raster::Dash dash = DashOf(pen);
            bool opaqueGaps = d.dc->bkMode == OPAQUE;
            dashes.Reset(outline.Bounds());
            if (opaqueGaps) gaps.Reset(outline.Bounds());
            orvx::gdi::raster::DashOutline(outline, (box.left + box.right - 1) / 2.0, (box.top + box.bottom - 1) / 2.0,
                                           &dash, dashes, opaqueGaps ? &gaps : nullptr);
            if (opaqueGaps) PaintCoverage(d, gaps, SolidPattern(d, d.dc->bkColor));
            PaintCoverage(d, dashes, pen.ink);
            return TRUE;
        }
        PaintCoverage(d, outline, pen.ink);
        return TRUE;
    }

    // Wide pens: centred on the one-pixel outline, or inside the box for
    // PS_INSIDEFRAME.
    int pw = pen.width;
    if (!ellipse && (cw < 2 || ch < 2)) {
        // A rectangle is the closed path along its one-pixel outline,
        // stroked with round joins.
        RECT path = Deflate(box, 0, 0, 1, 1);
        RECT in = Deflate(box, (pw + 1) / 2, (pw + 1) / 2, pw / 2 + 1, pw / 2 + 1);
        if (pen.style == PS_INSIDEFRAME) {
            path = Deflate(box, pw / 2, pw / 2, (pw - 1) / 2 + 1, (pw - 1) / 2 + 1);
            in = Deflate(box, pw, pw, pw, pw);
        }
        if (hasBrush && in.right > in.left && in.bottom > in.top) {
            fill.Reset(orvx::gdi::raster::Intersect(in, area));
            for (int y = fill.Bounds().top; y < fill.Bounds().bottom; ++y) fill.Mark(y, in.left, in.right);
            PaintCoverage(d, fill, brush);
        }
        if (path.right < path.left || path.bottom < path.top) return TRUE;
        POINT points[4] = {
            {path.left, path.top}, {path.right, path.top}, {path.right, path.bottom}, {path.left, path.bottom}};
        StrokePath(d, pen, points, 4, true);
        return TRUE;
    }
    RECT out = box, in;
    if (pen.style == PS_INSIDEFRAME) {
        in = Deflate(box, pw, pw, pw, pw);
    } else {
        out = Deflate(box, -(pw / 2), -(pw / 2), -((pw - 1) / 2), -((pw - 1) / 2));
        in = Deflate(box, (pw + 1) / 2, (pw + 1) / 2, pw / 2 + 1, pw / 2 + 1);
    }
    int grow = out.right - out.left - (box.right - box.left);
    corners(out, grow, &w, &h);
    int outerTop = orvx::gdi::raster::RoundRectRows(out, w, h, area.top - 1, area.bottom + 1, &outer);
    int shrink = (out.right - out.left) - (in.right - in.left);
    corners(in, grow - shrink, &w, &h);
    int innerTop = orvx::gdi::raster::RoundRectRows(in, w, h, area.top - 1, area.bottom + 1, &inner);
    if (hasBrush && !inner.empty()) {
        fill.Reset(orvx::gdi::raster::Intersect(in, area));
        orvx::gdi::raster::MarkRows(fill, innerTop, inner);
        PaintCoverage(d, fill, brush);
    }
    outline.Reset(orvx::gdi::raster::Intersect(out, area));
    orvx::gdi::raster::MarkRing(outline, outerTop, outer, innerTop, inner);
    PaintCoverage(d, outline, pen.ink);
    return TRUE;
}

BOOL Polygons(HDC hdc, const POINT* apt, const INT* asz, int csz) {
    Drawing d;
    DC* dc = FindDC(hdc);
    size_t total = 0;
    for (int k = 0; k < csz; ++k) {
        if (asz[k] < 2) return FALSE;
        total += static_cast<size_t>(asz[k]);
    }
    if (dc && Recording(*dc)) {
        for (int k = 0; k < csz; apt += asz[k], ++k) PathPolygon(*dc, apt, static_cast<size_t>(asz[k]));
        return TRUE;
    }
    if (!BeginShapes(hdc, &d)) return FALSE;
    thread_local std::vector<POINT> pixels;
    pixels.resize(total);
    RECT extent{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (size_t i = 0; i < total; ++i) {
        POINT p = d.P(ClampCoordinate(apt[i].x), ClampCoordinate(apt[i].y));
        pixels[i] = p;
        extent.left = std::min(extent.left, p.x);
        extent.top = std::min(extent.top, p.y);
        extent.right = std::max(extent.right, p.x + 1);
        extent.bottom = std::max(extent.bottom, p.y + 1);
    }
    orvx::gdi::raster::Pattern brush;
    if (MakePattern(d, d.dc->brush, &brush)) {
        thread_local Coverage fill;
        fill.Reset(orvx::gdi::raster::Intersect(extent, DrawableBounds(d)));
        orvx::gdi::raster::MarkPolygon(fill, pixels.data(), asz, csz, d.dc->polyFillMode == WINDING);
        PaintCoverage(d, fill, brush);
    }
    PenInk pen = ResolvePen(d);
    const POINT* p = pixels.data();
    for (int k = 0; k < csz; ++k) {
        StrokePath(d, pen, p, asz[k], true);
        p += asz[k];
    }
    return TRUE;
}

}  // namespace

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return BoxFigure(hdc, left, top, right, bottom, 0, 0, false);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    // Corners are kept within the coordinate range, and their sign does not count.
    auto corner = [](int v) { return ClampCoordinate(v < 0 ? (v == INT_MIN ? INT_MAX : -v) : v); };
    return BoxFigure(hdc, left, top, right, bottom, corner(width), corner(height), false);
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return BoxFigure(hdc, left, top, right, bottom, 0, 0, true);
}

BOOL Polygon(HDC hdc, const POINT* apt, int cpt) {
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!apt || cpt < 2) return FALSE;
    return Polygons(hdc, apt, &cpt, 1);
}

BOOL PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz) {
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!apt || !asz || csz <= 0) return FALSE;
    return Polygons(hdc, apt, asz, csz);
}
