// Text output and measurement: TextOutA, ExtTextOutA,
// GetTextExtentPoint32A, GetTextMetricsA and the character extra.
#include "gdi/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gdi/draw.h"
#include "gdi/objects.h"

namespace orvx::gdi {

namespace {

// Heights and widths are logical units: under a scaling map the face is
// chosen for their length in pixels along the mapped axes.
SizedFace* ScaledFace(const DC& dc, const Font* font) {
    LOGFONTA scaled = font->log;
    auto scale = [](LONG v, double by) {
        long long r = RoundCoordinate(std::fabs(static_cast<double>(v)) * by);
        if (r == 0 && v != 0) r = 1;
        r = std::min<long long>(r, 1 << 20);
        return static_cast<LONG>(v < 0 ? -r : r);
    };
    scaled.lfHeight = scale(font->log.lfHeight, AxisScaleY(dc));
    scaled.lfWidth = scale(font->log.lfWidth, AxisScaleX(dc));
    return FaceFor(scaled);
}

}  // namespace

SizedFace* FaceOf(DC& dc, const LOGFONTA** log) {
    Font* font = Get<Font>(dc.font);
    if (!font) return nullptr;
    if (log) *log = &font->log;
    if (dc.mapping != Mapping::Offset) return ScaledFace(dc, font);
    if (!font->faceResolved) {
        font->face = FaceFor(font->log);
        font->faceResolved = true;
    }
    return font->face;
}

double AxisScaleX(const DC& dc) { return std::hypot(dc.toDevice.m11, dc.toDevice.m12); }
double AxisScaleY(const DC& dc) { return std::hypot(dc.toDevice.m21, dc.toDevice.m22); }

namespace {

// A length in pixels along an axis as logical units.
LONG ToLogical(const DC& dc, long long pixels, bool vertical) {
    if (dc.mapping == Mapping::Offset) return static_cast<LONG>(pixels);
    double by = vertical ? AxisScaleY(dc) : AxisScaleX(dc);
    return static_cast<LONG>(Saturate(RoundCoordinate(static_cast<double>(pixels) / by), kTextWidthLimit));
}

}  // namespace

int TextWidth(DC& dc, SizedFace* face, const char* s, int n, const INT* dx) {
    long long width = 0;
    if (dx) {
        for (int i = 0; i < n; ++i) width += dx[i];
    } else {
        for (int i = 0; i < n; ++i) width += GlyphOf(face, static_cast<unsigned char>(s[i])).advance;
        width += static_cast<long long>(dc.charExtra) * n;
    }
    return Saturate(width, kTextWidthLimit);
}

namespace {

// (s * a + t * (255 - a) + 127) / 255 for every channel of 0x00RRGGBB,
// s the text colour, t the pixel and a its coverage: the blend of coverage
// 0 is the pixel and of 255 the text colour exactly, so no pixel needs a
// branch. x + 1 + (x >> 8) over 256 is x / 255 exactly for all sums below
// 65536, and no sum reaches that.
struct Ink {
    std::uint32_t rb, g;  // red and blue in 16-bit lanes of one word; green
#if defined(__SSE2__)
    __m128i ink16, full, round, one, low24;  // the same in 16-bit lanes of two pixels
#endif
    explicit Ink(std::uint32_t color)
        : rb(color & 0xFF00FF),
          g((color >> 8) & 0xFF)
#if defined(__SSE2__)
          ,
          ink16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color & 0xFFFFFF)), _mm_setzero_si128())),
          full(_mm_set1_epi16(255)),
          round(_mm_set1_epi16(127)),
          one(_mm_set1_epi16(1)),
          low24(_mm_set1_epi32(0xFFFFFF))
#endif
    {
    }
};

#if !defined(__SSE2__)
// One pixel at a time, where there is no SSE2 for four.
inline std::uint32_t Blend(const Ink& ink, std::uint32_t t, std::uint32_t a) {
    std::uint32_t rb = ink.rb * a + (t & 0xFF00FF) * (255 - a) + 0x7F007F;
    std::uint32_t g = ink.g * a + ((t >> 8) & 0xFF) * (255 - a) + 0x7F;
    rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
    return rb | (g << 8);
}
#endif

#if defined(__SSE2__)
// Two pixels' channels `t` under coverage `a`, both in 16-bit lanes.
inline __m128i BlendLanes(const Ink& ink, __m128i t, __m128i a) {
    __m128i x = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(ink.ink16, a), _mm_mullo_epi16(t, _mm_sub_epi16(ink.full, a))), ink.round);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, ink.one), _mm_srli_epi16(x, 8)), 8);
}

// Four pixels `d` under four coverage bytes packed in `four`, top bytes cleared.
inline __m128i Blend4(const Ink& ink, __m128i d, std::uint32_t four) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each coverage byte four times
    __m128i lo = BlendLanes(ink, _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(a, zero));
    __m128i hi = BlendLanes(ink, _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(a, zero));
    return _mm_and_si128(_mm_packus_epi16(lo, hi), ink.low24);
}
#endif

// Where text may draw: the target's visible rectangles within the
// ETO_CLIPPED rectangle, worked out once per string.
struct TextClip {
    const std::vector<RECT>* rects = nullptr;
    RECT bounds{};  // all of them together
};

const TextClip& ClipFor(const Drawing& d, const RECT* clip) {
    static thread_local std::vector<RECT> rects;
    static thread_local TextClip out;
    rects.clear();
    RECT bounds{0, 0, 0, 0};
    for (const RECT& c0 : d.target.clip) {
        RECT c = clip ? raster::Intersect(c0, *clip) : c0;
        if (c.right <= c.left || c.bottom <= c.top) continue;
        if (rects.empty()) {
            bounds = c;
        } else {
            bounds = RECT{std::min(bounds.left, c.left), std::min(bounds.top, c.top), std::max(bounds.right, c.right),
                          std::max(bounds.bottom, c.bottom)};
        }
        rects.push_back(c);
    }
    out.rects = &rects;
    out.bounds = bounds;
    return out;
}

// Blends coverage of the text colour into a 32-bit 0x00RRGGBB row. Every
// pixel of the glyph's box is rewritten without its top byte, as a row read
// and written back as colours would be.
inline void BlendRow32(std::uint32_t* px, const std::uint8_t* cov, int n, const Ink& ink) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, cov + i, sizeof four);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), Blend4(ink, d, four));
    }
    int rest = n - i;
    if (rest == 0) return;
    // The last one to three pixels go through the same four-pixel blend,
    // loaded and stored in pieces that stay inside the row.
    std::uint32_t four = cov[i];
    if (rest > 1) four |= std::uint32_t{cov[i + 1]} << 8;
    if (rest > 2) four |= std::uint32_t{cov[i + 2]} << 16;
    std::uint32_t* q = px + i;
    if (rest == 1) {
        __m128i r = Blend4(ink, _mm_cvtsi32_si128(static_cast<int>(q[0])), four);
        q[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(r));
    } else {
        __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q));
        if (rest == 3) d = _mm_unpacklo_epi64(d, _mm_cvtsi32_si128(static_cast<int>(q[2])));
        __m128i r = Blend4(ink, d, four);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(q), r);
        if (rest == 3) q[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 8)));
    }
#else
    for (; i < n; ++i) px[i] = Blend(ink, px[i] & 0xFFFFFF, cov[i]);
#endif
}

// Blends coverage of the text colour into the destination row by row, or
// sets the pixels at least half covered on a monochrome device.
void DrawGlyph(const Drawing& d, const TextClip& tc, const Glyph& g, int penX, int baseline, std::uint32_t color,
               const Ink& ink) {
    if (g.width == 0 || g.height == 0) return;
    RECT box{penX + g.left, baseline - g.top, penX + g.left + g.width, baseline - g.top + g.height};
    if (box.right <= tc.bounds.left || box.left >= tc.bounds.right || box.bottom <= tc.bounds.top ||
        box.top >= tc.bounds.bottom)
        return;
    const raster::Pixels& p = d.target.pixels;
    bool direct = !d.dst.mono && p.Direct32();
    static thread_local std::vector<std::uint32_t> row;
    for (const RECT& c : *tc.rects) {
        RECT r{std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
               std::min(box.bottom, c.bottom)};
        int n = r.right - r.left;
        if (n <= 0 || r.bottom <= r.top) continue;
        const std::uint8_t* cov =
            g.coverage.data() + static_cast<size_t>(r.top - box.top) * g.width + (r.left - box.left);
        if (direct) {
            for (int y = r.top; y < r.bottom; ++y, cov += g.width)
                BlendRow32(reinterpret_cast<std::uint32_t*>(p.Row(y)) + r.left, cov, n, ink);
            continue;
        }
        if (row.size() < static_cast<size_t>(n)) row.resize(static_cast<size_t>(n));
        for (int y = r.top; y < r.bottom; ++y, cov += g.width) {
            if (d.dst.mono) {
                raster::ReadRaw(p, r.left, y, n, row.data());
                for (int i = 0; i < n; ++i)
                    if (cov[i] >= 128) row[static_cast<size_t>(i)] = color & 1;
                raster::WriteRaw(p, r.left, y, n, row.data());
                continue;
            }
            raster::ReadRow(p, r.left, y, n, row.data());
            BlendRow32(row.data(), cov, n, ink);
            raster::WriteRow(p, r.left, y, n, row.data());
        }
    }
}

}  // namespace

bool DrawString(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* s, int n, const INT* dx) {
    Drawing d;
    if (!BeginDrawing(hdc, &d)) return false;
    DC& dc = *d.dc;
    const LOGFONTA* log = nullptr;
    SizedFace* face = FaceOf(dc, &log);
    if (!face) return false;
    const FaceMetrics& m = MetricsOf(face);
    if (dc.textAlign & TA_UPDATECP) {
        x = dc.position.x;
        y = dc.position.y;
    }
    x = Saturate(x, kTextCoordinateLimit);
    y = Saturate(y, kTextCoordinateLimit);
    // The reference point is mapped, and the text laid out from it in
    // pixels, upright whatever the map.
    POINT at = d.P(x, y);
    int width = TextWidth(dc, face, s, n, dx);
    int height = m.ascent + m.descent;
    UINT horizontal = dc.textAlign & TA_CENTER, vertical = dc.textAlign & TA_BASELINE;
    int left = horizontal == TA_CENTER ? at.x - width / 2 : horizontal == TA_RIGHT ? at.x - width : at.x;
    int top = vertical == TA_BASELINE ? at.y - m.ascent : vertical == TA_BOTTOM ? at.y - height : at.y;
    if (dc.textAlign & TA_UPDATECP) {
        if (dc.mapping == Mapping::Offset) {
            int device = horizontal == TA_RIGHT ? left : horizontal == TA_CENTER ? at.x : left + width;
            dc.position.x = Saturate(static_cast<long long>(device) - at.x + x, kTextCoordinateLimit);
        } else if (horizontal != TA_CENTER && dc.invertible) {
            double device = (horizontal == TA_RIGHT ? left : left + width) - d.target.origin.x;
            double deviceY = at.y - d.target.origin.y;
            dc.position.x = Saturate(RoundCoordinate(dc.toLogical.X(device, deviceY)), kTextCoordinateLimit);
            dc.position.y = Saturate(RoundCoordinate(dc.toLogical.Y(device, deviceY)), kTextCoordinateLimit);
        }
    }

    RECT clipRect{};
    const RECT* clip = nullptr;
    if (rect && (options & ETO_CLIPPED)) {
        clipRect = d.OrderedRect(*rect);
        clip = &clipRect;
    }
    if (rect && (options & ETO_OPAQUE)) {
        FillPixels(d, d.OrderedRect(*rect), SolidPattern(d, dc.bkColor), 0xF0);
    }
    if (dc.bkMode == OPAQUE) {
        RECT cell{left, top, Drawing::Clamp(static_cast<long long>(left) + width), top + height};
        if (clip) cell = raster::Intersect(cell, *clip);
        FillPixels(d, cell, SolidPattern(d, dc.bkColor), 0xF0);
    }
    std::uint32_t color = raster::DomainValue(d.dst, raster::ToRgb(dc.textColor));
    int baseline = top + m.ascent;
    int pen = left;
    const TextClip& tc = ClipFor(d, clip);
    Ink ink(color);
    for (int i = 0; i < n; ++i) {
        const Glyph& g = GlyphOf(face, static_cast<unsigned char>(s[i]));
        DrawGlyph(d, tc, g, pen, baseline, color, ink);
        long long step = dx ? dx[i] : static_cast<long long>(g.advance) + dc.charExtra;
        pen = Drawing::Clamp(pen + step);
    }
    if (log->lfUnderline || log->lfStrikeOut) {
        raster::Pattern ink = SolidPattern(d, dc.textColor);
        auto line = [&](int yy) {
            RECT r{left, yy, Drawing::Clamp(static_cast<long long>(left) + width), yy + m.underlineThickness};
            if (clip) r = raster::Intersect(r, *clip);
            FillPixels(d, r, ink, 0xF0);
        };
        if (log->lfUnderline) line(baseline + m.underlinePosition);
        if (log->lfStrikeOut) line(baseline - m.strikePosition);
    }
    return true;
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    if (c < 0 || (c > 0 && !lpString)) return FALSE;
    return DrawString(hdc, x, y, 0, nullptr, lpString, c, nullptr) ? TRUE : FALSE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c, const INT* lpDx) {
    if (c > 0 && !lpString) return FALSE;
    return DrawString(hdc, x, y, options, lprect, lpString, static_cast<int>(c), lpDx) ? TRUE : FALSE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    DC* dc = FindDC(hdc);
    if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) return FALSE;
    SizedFace* face = FaceOf(*dc, nullptr);
    if (!face) return FALSE;
    const FaceMetrics& m = MetricsOf(face);
    psizl->cx = ToLogical(*dc, TextWidth(*dc, face, lpString, c, nullptr), false);
    psizl->cy = c > 0 ? ToLogical(*dc, m.ascent + m.descent, true) : 0;  // an empty string has no height
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm) {
    DC* dc = FindDC(hdc);
    if (!dc || !tm) return FALSE;
    const LOGFONTA* log = nullptr;
    SizedFace* face = FaceOf(*dc, &log);
    if (!face) return FALSE;
    const FaceMetrics& m = MetricsOf(face);
    std::memset(tm, 0, sizeof *tm);
    tm->tmHeight = ToLogical(*dc, m.ascent + m.descent, true);
    tm->tmAscent = ToLogical(*dc, m.ascent, true);
    tm->tmDescent = ToLogical(*dc, m.descent, true);
    tm->tmInternalLeading = ToLogical(*dc, m.internalLeading, true);
    tm->tmExternalLeading = ToLogical(*dc, m.externalLeading, true);
    tm->tmAveCharWidth = ToLogical(*dc, m.aveCharWidth, false);
    tm->tmMaxCharWidth = ToLogical(*dc, m.maxCharWidth, false);
    tm->tmWeight = m.weight ? m.weight : log->lfWeight == FW_DONTCARE ? FW_NORMAL : log->lfWeight;
    tm->tmOverhang = m.overhang;
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = log->lfItalic ? 255 : 0;
    tm->tmUnderlined = log->lfUnderline ? 255 : 0;
    tm->tmStruckOut = log->lfStrikeOut ? 255 : 0;
    tm->tmPitchAndFamily =
        static_cast<BYTE>((m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | (m.bitmap ? 0 : TMPF_VECTOR | TMPF_TRUETYPE) |
                          (m.family ? m.family : log->lfPitchAndFamily & 0xF0));
    tm->tmCharSet = log->lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : log->lfCharSet;
    return TRUE;
}

// The name is copied whole or cut to the buffer, always ending in a null;
// the count returned leaves the null out. Without a buffer, the length the
// name needs, null included.
int GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
    DC* dc = FindDC(hdc);
    if (!dc || (lpName && c <= 0)) return 0;
    const LOGFONTA* log = nullptr;
    SizedFace* face = FaceOf(*dc, &log);
    if (!face) return 0;
    std::string name = FaceNameOf(face, *log);
    if (!lpName) return static_cast<int>(name.size()) + 1;
    size_t copied = std::min(name.size(), static_cast<size_t>(c) - 1);
    std::memcpy(lpName, name.data(), copied);
    lpName[copied] = 0;
    return static_cast<int>(copied);
}

int SetTextCharacterExtra(HDC hdc, int extra) {
    DC* dc = FindDC(hdc);
    if (!dc) return static_cast<int>(0x80000000);
    int previous = dc->charExtra;
    dc->charExtra = extra;
    return previous;
}

int GetTextCharacterExtra(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc ? dc->charExtra : static_cast<int>(0x80000000);
}
