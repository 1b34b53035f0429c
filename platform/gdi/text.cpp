// Text output and measurement: TextOutA, ExtTextOutA,
// GetTextExtentPoint32A, GetTextMetricsA and the character extra.
#include "gdi/text.h"

#include <algorithm>
#include <cstring>

#include "gdi/draw.h"
#include "gdi/objects.h"

namespace orvx::gdi {

SizedFace* FaceOf(DC& dc, const LOGFONTA** log) {
    Font* font = Get<Font>(dc.font);
    if (!font) return nullptr;
    if (log) *log = &font->log;
    if (!font->faceResolved) {
        font->face = FaceFor(font->log);
        font->faceResolved = true;
    }
    return font->face;
}

int TextWidth(DC& dc, SizedFace* face, const char* s, int n, const INT* dx) {
    int width = 0;
    for (int i = 0; i < n; ++i)
        width += dx ? dx[i] : GlyphOf(face, static_cast<unsigned char>(s[i])).advance + dc.charExtra;
    return width;
}

namespace {

// Blends coverage of the text colour into the destination row by row.
void DrawGlyph(const Drawing& d, const Glyph& g, int penX, int baseline, std::uint32_t color, const RECT* clip) {
    if (g.width == 0 || g.height == 0) return;
    RECT box{penX + g.left, baseline - g.top, penX + g.left + g.width, baseline - g.top + g.height};
    static thread_local std::vector<std::uint32_t> row;
    for (const RECT& c0 : d.target.clip) {
        RECT c = clip ? raster::Intersect(c0, *clip) : c0;
        RECT r = raster::Intersect(box, c);
        int n = r.right - r.left;
        if (n <= 0 || r.bottom <= r.top) continue;
        if (row.size() < static_cast<size_t>(n)) row.resize(static_cast<size_t>(n));
        for (int y = r.top; y < r.bottom; ++y) {
            const std::uint8_t* cov = g.coverage.data() + static_cast<size_t>(y - box.top) * g.width + (r.left - box.left);
            if (d.dst.mono) {
                raster::ReadRaw(d.target.pixels, r.left, y, n, row.data());
                for (int i = 0; i < n; ++i)
                    if (cov[i] >= 128) row[static_cast<size_t>(i)] = color & 1;
                raster::WriteRaw(d.target.pixels, r.left, y, n, row.data());
                continue;
            }
            raster::ReadRow(d.target.pixels, r.left, y, n, row.data());
            for (int i = 0; i < n; ++i) {
                std::uint32_t a = cov[i];
                if (a == 0) continue;
                std::uint32_t& v = row[static_cast<size_t>(i)];
                if (a == 255) {
                    v = color;
                    continue;
                }
                std::uint32_t out = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    std::uint32_t s = (color >> shift) & 0xFF, t = (v >> shift) & 0xFF;
                    out |= ((s * a + t * (255 - a) + 127) / 255) << shift;
                }
                v = out;
            }
            raster::WriteRow(d.target.pixels, r.left, y, n, row.data());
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
    int width = TextWidth(dc, face, s, n, dx);
    int height = m.ascent + m.descent;
    UINT horizontal = dc.textAlign & TA_CENTER, vertical = dc.textAlign & TA_BASELINE;
    int left = horizontal == TA_CENTER ? x - width / 2 : horizontal == TA_RIGHT ? x - width : x;
    int top = vertical == TA_BASELINE ? y - m.ascent : vertical == TA_BOTTOM ? y - height : y;
    if (dc.textAlign & TA_UPDATECP) dc.position.x = horizontal == TA_RIGHT ? left : horizontal == TA_CENTER ? x : left + width;

    RECT clipRect{};
    const RECT* clip = nullptr;
    if (rect && (options & ETO_CLIPPED)) {
        clipRect = d.Rect(*rect);
        clip = &clipRect;
    }
    if (rect && (options & ETO_OPAQUE)) {
        FillPixels(d, d.Rect(*rect), SolidPattern(d, dc.bkColor), 0xF0);
    }
    if (dc.bkMode == OPAQUE) {
        RECT cell = d.Rect(RECT{left, top, left + width, top + height});
        if (clip) cell = raster::Intersect(cell, *clip);
        FillPixels(d, cell, SolidPattern(d, dc.bkColor), 0xF0);
    }
    std::uint32_t color = raster::DomainValue(d.dst, raster::ToRgb(dc.textColor));
    int baseline = d.Y(top) + m.ascent;
    int pen = d.X(left);
    for (int i = 0; i < n; ++i) {
        const Glyph& g = GlyphOf(face, static_cast<unsigned char>(s[i]));
        DrawGlyph(d, g, pen, baseline, color, clip);
        pen += dx ? dx[i] : g.advance + dc.charExtra;
    }
    if (log->lfUnderline || log->lfStrikeOut) {
        raster::Pattern ink = SolidPattern(d, dc.textColor);
        auto line = [&](int yy) {
            RECT r{d.X(left), yy, d.X(left) + width, yy + m.underlineThickness};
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
    psizl->cx = TextWidth(*dc, face, lpString, c, nullptr);
    psizl->cy = c > 0 ? m.ascent + m.descent : 0;  // an empty string has no height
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
    tm->tmHeight = m.ascent + m.descent;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = log->lfWeight == FW_DONTCARE ? FW_NORMAL : log->lfWeight;
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = log->lfItalic ? 255 : 0;
    tm->tmUnderlined = log->lfUnderline ? 255 : 0;
    tm->tmStruckOut = log->lfStrikeOut ? 255 : 0;
    tm->tmPitchAndFamily = static_cast<BYTE>((m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                             (log->lfPitchAndFamily & 0xF0));
    tm->tmCharSet = log->lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : log->lfCharSet;
    return TRUE;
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
