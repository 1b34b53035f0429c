// Block drawing: PatBlt, BitBlt, StretchBlt, FillRect, FrameRect,
// InvertRect, GetPixel and SetPixel, and the preparation every drawing
// function shares.
#include "gdi/draw.h"

#include <cstring>
#include <utility>

#include "display/system_values.h"
#include "gdi/bitmap.h"
#include "gdi/objects.h"
#include "gdi/raster/rop.h"
#include "winapi/user.h"

namespace orvx::gdi {

using raster::Pattern;
using raster::ToRgb;

POINT Drawing::P(double x, double y) const {
    const Affine& t = dc->toDevice;
    return POINT{Clamp(RoundCoordinate(t.X(x, y)) + target.origin.x),
                 Clamp(RoundCoordinate(t.Y(x, y)) + target.origin.y)};
}

int Drawing::ScaledX(int x) const {
    return Clamp(RoundCoordinate(x * dc->toDevice.m11 + dc->toDevice.dx) + target.origin.x);
}

int Drawing::ScaledY(int y) const {
    return Clamp(RoundCoordinate(y * dc->toDevice.m22 + dc->toDevice.dy) + target.origin.y);
}

bool BeginDrawing(HDC hdc, Drawing* out) {
    out->dc = FindDC(hdc);
    if (!out->dc || !ResolveTarget(*out->dc, &out->target)) return false;
    out->dst.pixels = &out->target.pixels;
    out->dst.mono = out->target.monoDevice;
    out->dst.clip = &out->target.clip;
    return true;
}

Pattern SolidPattern(const Drawing& d, COLORREF color) {
    Pattern p;
    p.solid = true;
    p.value = raster::DomainValue(d.dst, ToRgb(color));
    return p;
}

bool MakePattern(const Drawing& d, HBRUSH handle, Pattern* out) {
    Brush* brush = Get<Brush>(handle);
    if (!brush || brush->log.lbStyle == BS_NULL) return false;
    if (handle == StockObject(DC_BRUSH)) {
        *out = SolidPattern(d, d.dc->dcBrushColor);
        return true;
    }
    return MakeBrushPattern(d, *brush, out);
}

bool MakeBrushPattern(const Drawing& d, const Brush& object, Pattern* out) {
    const Brush* brush = &object;
    if (brush->log.lbStyle == BS_NULL) return false;
    if (brush->log.lbStyle == BS_SOLID) {
        *out = SolidPattern(d, brush->log.lbColor);
        return true;
    }
    Pattern& p = *out;
    p.solid = false;
    p.opaque.clear();
    p.originX = d.target.origin.x + d.dc->brushOrigin.x;
    p.originY = d.target.origin.y + d.dc->brushOrigin.y;
    std::uint32_t text = raster::DomainValue(d.dst, ToRgb(d.dc->textColor));
    std::uint32_t back = raster::DomainValue(d.dst, ToRgb(d.dc->bkColor));
    if (brush->log.lbStyle == BS_HATCHED) {
        // Rows of the 8 x 8 hatch patterns, leftmost pixel in the top bit.
        static const std::uint8_t kHatches[6][8] = {
            {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
            {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
            {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
        };
        const std::uint8_t* rows = kHatches[brush->log.lbHatch % 6];
        std::uint32_t line = raster::DomainValue(d.dst, ToRgb(brush->log.lbColor));
        p.width = p.height = 8;
        p.values.resize(64);
        bool transparent = d.dc->bkMode == TRANSPARENT;
        if (transparent) p.opaque.resize(64);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool on = (rows[y] >> (7 - x)) & 1;
                p.values[static_cast<size_t>(y * 8 + x)] = on ? line : back;
                if (transparent) p.opaque[static_cast<size_t>(y * 8 + x)] = on;
            }
        return true;
    }
    // Pattern brushes: a monochrome pattern takes the DC's text colour for
    // 0 bits and its background colour for 1 bits.
    p.width = brush->patternWidth;
    p.height = brush->patternHeight;
    if (p.width <= 0 || p.height <= 0) return false;
    p.values.resize(brush->pattern.size());
    for (size_t i = 0; i < brush->pattern.size(); ++i) {
        std::uint32_t v = brush->pattern[i];
        p.values[i] = brush->patternMono ? (v ? back : text) : raster::DomainValue(d.dst, v);
    }
    return true;
}

void FillPixels(const Drawing& d, const RECT& pixels, const Pattern& pattern, std::uint8_t op) {
    raster::Blit(d.dst, pixels, op, &pattern, nullptr, 0, 0);
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// The pattern a ROP needs from the DC's brush; a null brush paints nothing.
bool PatternFor(const Drawing& d, std::uint8_t op, Pattern* pattern, bool* hasPattern) {
    *hasPattern = false;
    if (!orvx::gdi::raster::UsesPattern(op)) return true;
    if (!MakePattern(d, d.dc->brush, pattern)) return false;
    *hasPattern = true;
    return true;
}

BOOL Transfer(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, int cx1, int cy1, DWORD rop,
              bool stretch) {
    // Kept between calls so that their clip lists keep their memory.
    static thread_local Drawing d, s;
    if (!BeginDrawing(hdcDest, &d)) return FALSE;
    std::uint8_t op = orvx::gdi::raster::RopIndex(rop);
    Pattern pattern;
    bool hasPattern;
    if (!PatternFor(d, op, &pattern, &hasPattern)) return TRUE;
    orvx::gdi::raster::Source src;
    if (orvx::gdi::raster::UsesSource(op)) {
        if (!BeginDrawing(hdcSrc, &s)) return FALSE;
        src.pixels = &s.target.pixels;
        src.mono = s.target.monoDevice;
        if (src.mono && !d.dst.mono) {
            src.map.mode = orvx::gdi::raster::SourceMap::MonoToColor;
            src.map.zero = ToRgb(d.dc->textColor);
            src.map.one = ToRgb(d.dc->bkColor);
        } else if (!src.mono && d.dst.mono) {
            src.map.mode = orvx::gdi::raster::SourceMap::ColorToMono;
            src.map.background = ToRgb(s.dc->bkColor) & 0xFFFFFF;
        }
    }
    bool offsets = d.dc->mapping == Mapping::Offset && (!src.pixels || s.dc->mapping == Mapping::Offset);
    if (!offsets) {
        // A source turned or sheared by its world transform fails.
        if (src.pixels && s.Rotated()) return FALSE;
        // Scaled maps: both rectangles go through their DC's transform and
        // the copy stretches wherever their pixel sizes differ.
        // Difference from Windows: under rotation or shear the destination
        // is the box round the turned rectangle, as Wine draws it, where
        // Windows turns the copy.
        auto beyond = [](int a, int b) { return static_cast<int>(Drawing::Clamp(static_cast<long long>(a) + b)); };
        POINT a = d.P(x, y), b = d.P(beyond(x, cx), beyond(y, cy));
        int sx = 0, sy = 0, sw = 0, sh = 0;
        if (src.pixels) {
            int w = stretch ? cx1 : cx, h = stretch ? cy1 : cy;
            POINT sa = s.P(x1, y1), sb = s.P(beyond(x1, w), beyond(y1, h));
            sx = sa.x, sy = sa.y, sw = sb.x - sa.x, sh = sb.y - sa.y;
        }
        int dw = b.x - a.x, dh = b.y - a.y;
        if (!src.pixels || (dw == sw && dh == sh && dw >= 0 && dh >= 0)) {
            if (dw < 0) a.x += dw, dw = -dw;
            if (dh < 0) a.y += dh, dh = -dh;
            RECT area{a.x, a.y, a.x + dw, a.y + dh};
            orvx::gdi::raster::Blit(d.dst, area, op, hasPattern ? &pattern : nullptr, src.pixels ? &src : nullptr, sx,
                                    sy);
            return TRUE;
        }
        orvx::gdi::raster::StretchBlit(d.dst, a.x, a.y, dw, dh, op, hasPattern ? &pattern : nullptr, &src, sx, sy, sw,
                                       sh, d.dc->stretchMode);
        return TRUE;
    }
    if (src.pixels) {
        x1 = s.X(x1);
        y1 = s.Y(y1);
    }
    int px = d.X(x), py = d.Y(y);
    if (!stretch && cx >= 0 && cy >= 0) {
        RECT area{px, py, Drawing::Clamp(static_cast<long long>(px) + cx),
                  Drawing::Clamp(static_cast<long long>(py) + cy)};
        orvx::gdi::raster::Blit(d.dst, area, op, hasPattern ? &pattern : nullptr, src.pixels ? &src : nullptr, x1, y1);
        return TRUE;
    }
    orvx::gdi::raster::StretchBlit(d.dst, px, py, cx, cy, op, hasPattern ? &pattern : nullptr,
                                   src.pixels ? &src : nullptr, x1, y1, cx1, cy1, d.dc->stretchMode);
    return TRUE;
}

// FillRect accepts a system colour index + 1 in place of a brush.
bool SystemColorBrush(HBRUSH brush, COLORREF* color) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value == 0 || value > COLOR_MENUBAR + 1) return false;
    *color = orvx::display::SystemColor(static_cast<int>(value - 1));
    return true;
}

BOOL FillWithBrush(HDC hdc, const RECT& r, HBRUSH brush, std::uint8_t op) {
    Drawing d;
    if (!BeginDrawing(hdc, &d)) return FALSE;
    Pattern pattern;
    COLORREF color;
    if (SystemColorBrush(brush, &color)) {
        pattern = SolidPattern(d, color);
    } else if (!Get<Brush>(brush)) {
        return FALSE;
    } else if (!MakePattern(d, brush, &pattern)) {
        return TRUE;  // a null brush paints nothing
    }
    // Swapped edges work as PatBlt's negative sizes: the first corner is
    // included, the second excluded.
    RECT p = d.Rect(r);
    if (p.right < p.left) std::swap(p.left, p.right), ++p.left, ++p.right;
    if (p.bottom < p.top) std::swap(p.top, p.bottom), ++p.top, ++p.bottom;
    FillPixels(d, p, pattern, op);
    return TRUE;
}

}  // namespace

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    std::uint8_t op = orvx::gdi::raster::RopIndex(rop);
    if (orvx::gdi::raster::UsesSource(op)) return FALSE;
    return Transfer(hdc, x, y, w, h, nullptr, x, y, w, h, rop, false);
}

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    return Transfer(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop, false);
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop) {
    return Transfer(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop, true);
}

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    if (!lprc) return FALSE;
    return FillWithBrush(hDC, *lprc, hbr, 0xF0);
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    if (!lprc) return FALSE;
    const RECT& r = *lprc;
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    RECT sides[4] = {{r.left, r.top, r.right, r.top + 1},
                     {r.left, r.bottom - 1, r.right, r.bottom},
                     {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                     {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    for (const RECT& side : sides)
        if (!FillWithBrush(hDC, side, hbr, 0xF0)) return FALSE;
    return TRUE;
}

BOOL InvertRect(HDC hDC, const RECT* lprc) {
    if (!lprc) return FALSE;
    auto extent = [](LONG from, LONG to) { return Drawing::Clamp(static_cast<long long>(to) - from); };
    return PatBlt(hDC, lprc->left, lprc->top, extent(lprc->left, lprc->right), extent(lprc->top, lprc->bottom),
                  DSTINVERT);
}

namespace {

bool Visible(const Drawing& d, int x, int y) {
    for (const RECT& c : d.target.clip)
        if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return true;
    return false;
}

}  // namespace

COLORREF GetPixel(HDC hdc, int x, int y) {
    // Memory DCs without a clip region read their bitmap directly.
    if (DC* dc = FindDC(hdc); dc && dc->kind == Kind::MemoryDC && !dc->hasClip && dc->mapping == Mapping::Offset) {
        Bitmap* b = Get<Bitmap>(dc->bitmap);
        if (!b) return CLR_INVALID;
        long long lx = x + dc->offsetX, ly = y + dc->offsetY;
        if (lx < 0 || ly < 0 || lx >= b->width || ly >= b->height) return CLR_INVALID;
        int px = static_cast<int>(lx), py = static_cast<int>(ly);
        if (b->bpp == 32 && !b->masks[0]) {
            const std::uint8_t* row =
                b->bits.get() + static_cast<std::ptrdiff_t>(b->bottomUp ? b->height - 1 - py : py) * b->stride;
            std::uint32_t v;
            std::memcpy(&v, row + 4 * px, 4);
            return orvx::gdi::raster::ToColorref(v & 0xFFFFFF);
        }
        std::uint32_t rgb;
        orvx::gdi::raster::ReadRow(b->View(), px, py, 1, &rgb);
        return orvx::gdi::raster::ToColorref(rgb);
    }
    static thread_local Drawing d;
    if (!BeginDrawing(hdc, &d)) return CLR_INVALID;
    POINT p = d.P(x, y);
    int px = p.x, py = p.y;
    if (!Visible(d, px, py)) return CLR_INVALID;
    std::uint32_t rgb;
    orvx::gdi::raster::ReadRow(d.target.pixels, px, py, 1, &rgb);
    return orvx::gdi::raster::ToColorref(rgb);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    Drawing d;
    if (!BeginDrawing(hdc, &d)) return CLR_INVALID;
    POINT p = d.P(x, y);
    int px = p.x, py = p.y;
    if (!Visible(d, px, py)) return CLR_INVALID;
    std::uint32_t v = orvx::gdi::raster::DomainValue(d.dst, ToRgb(color));
    if (d.dst.mono) {
        std::uint32_t bit = v & 1;
        orvx::gdi::raster::WriteRaw(d.target.pixels, px, py, 1, &bit);
    } else {
        orvx::gdi::raster::WriteRow(d.target.pixels, px, py, 1, &v);
    }
    std::uint32_t back;
    orvx::gdi::raster::ReadRow(d.target.pixels, px, py, 1, &back);
    return orvx::gdi::raster::ToColorref(back);
}
