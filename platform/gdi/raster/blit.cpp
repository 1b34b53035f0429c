// The block-transfer engine: row by row, read what the operation needs,
// combine, write back. 32-bit copies without a pattern are plain memmoves.
#include "gdi/raster/blit.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "gdi/raster/rop.h"

namespace orvx::gdi::raster {
namespace {

struct Scratch {
    std::vector<std::uint32_t> d, s, p;
    void Reserve(size_t n) {
        if (d.size() < n) {
            d.resize(n);
            s.resize(n);
            p.resize(n);
        }
    }
};

Scratch& TheScratch() {
    static thread_local Scratch scratch;
    return scratch;
}

// Palette DIBs are combined by their indexes, as Windows does: the values
// of the operation are table indexes, not colours.
bool Indexed(const Destination& dst) { return !dst.mono && dst.pixels->Indexed(); }
std::uint32_t IndexMask(const Pixels& p) { return (1u << p.bpp) - 1; }

// The index a brush, pen or text colour takes on a palette DIB: the entry
// that has the colour; otherwise the nearest entry, except that a
// two-colour table gives white the entry nearest white and every other
// colour the entry nearest black, as for monochrome bitmaps.
std::uint32_t IndexOfColor(const Pixels& p, std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (p.colorCount == 2) {
        for (int i = 0; i < 2; ++i) {
            const RGBQUAD& c = p.colors[i];
            if (((std::uint32_t{c.rgbRed} << 16) | (c.rgbGreen << 8) | c.rgbBlue) == rgb)
                return static_cast<std::uint32_t>(i);
        }
        rgb = rgb == 0xFFFFFF ? 0xFFFFFF : 0;
    }
    return static_cast<std::uint32_t>(NearestIndex(p.colors, p.colorCount, rgb));
}

// The pattern with its colours turned into the destination's indexes.
const Pattern* IndexedPattern(const Destination& dst, const Pattern* pattern, Pattern* storage) {
    if (!pattern || !Indexed(dst)) return pattern;
    *storage = *pattern;
    if (storage->solid) {
        storage->value = IndexOfColor(*dst.pixels, storage->value);
    } else {
        std::uint32_t last = 0, index = IndexOfColor(*dst.pixels, 0);
        for (auto& v : storage->values) {
            if (v != last) index = IndexOfColor(*dst.pixels, last = v);
            v = index;
        }
    }
    return storage;
}

// How a source's pixels become indexes of a palette destination: mono
// device bitmaps through the DC colours, palette sources through a table
// from their indexes, other sources by the nearest colour.
struct IndexTranslation {
    std::uint32_t zero = 0, one = 0;
    std::vector<std::uint32_t> table;
    void Prepare(const Destination& dst, const Source* src) {
        if (!src || !src->pixels || !Indexed(dst)) return;
        if (src->mono) {
            zero = IndexOfColor(*dst.pixels, src->map.zero);
            one = IndexOfColor(*dst.pixels, src->map.one);
        } else if (src->pixels->Indexed()) {
            table.assign(std::size_t{1} << src->pixels->bpp, 0);
            for (std::size_t i = 0; i < table.size(); ++i)
                table[i] = static_cast<std::uint32_t>(NearestIndex(
                    dst.pixels->colors, dst.pixels->colorCount, RawToRgb(*src->pixels, static_cast<std::uint32_t>(i))));
        }
    }
};

void ReadIndexedSource(const Destination& dst, const Source& src, const IndexTranslation& t, int x, int y, int n,
                       std::uint32_t* out) {
    if (src.mono) {
        ReadRaw(*src.pixels, x, y, n, out);
        for (int i = 0; i < n; ++i) out[i] = (out[i] & 1) ? t.one : t.zero;
    } else if (!t.table.empty()) {
        ReadRaw(*src.pixels, x, y, n, out);
        for (int i = 0; i < n; ++i) out[i] = t.table[out[i] & (t.table.size() - 1)];
    } else {
        ReadRow(*src.pixels, x, y, n, out);
        std::uint32_t last = 0,
                      index = static_cast<std::uint32_t>(NearestIndex(dst.pixels->colors, dst.pixels->colorCount, 0));
        for (int i = 0; i < n; ++i) {
            if (out[i] != last)
                index =
                    static_cast<std::uint32_t>(NearestIndex(dst.pixels->colors, dst.pixels->colorCount, last = out[i]));
            out[i] = index;
        }
    }
}

void ReadDomain(const Destination& dst, int x, int y, int n, std::uint32_t* out) {
    if (Indexed(dst)) {
        ReadRaw(*dst.pixels, x, y, n, out);
    } else if (dst.mono) {
        ReadRaw(*dst.pixels, x, y, n, out);
        for (int i = 0; i < n; ++i) out[i] = (out[i] & 1) ? 0xFFFFFF : 0;
    } else if (dst.pixels->Direct32()) {
        ReadRaw(*dst.pixels, x, y, n, out);
    } else {
        ReadRow(*dst.pixels, x, y, n, out);
    }
}

void WriteDomain(const Destination& dst, int x, int y, int n, std::uint32_t* values) {
    if (Indexed(dst)) {
        std::uint32_t mask = IndexMask(*dst.pixels);
        for (int i = 0; i < n; ++i) values[i] &= mask;
        WriteRaw(*dst.pixels, x, y, n, values);
    } else if (dst.mono) {
        for (int i = 0; i < n; ++i) values[i] &= 1;
        WriteRaw(*dst.pixels, x, y, n, values);
    } else if (dst.pixels->Direct32()) {
        // 32-bit pixels are combined whole, the fourth byte included, as
        // Windows does for DIB sections.
        WriteRaw(*dst.pixels, x, y, n, values);
    } else {
        for (int i = 0; i < n; ++i) values[i] &= 0xFFFFFF;
        WriteRow(*dst.pixels, x, y, n, values);
    }
}

// Source values for one row, already in the destination's domain.
void ReadSource(const Destination& dst, const Source& src, int x, int y, int n, std::uint32_t* out) {
    if (src.mono) {
        ReadRaw(*src.pixels, x, y, n, out);
        if (dst.mono) {
            for (int i = 0; i < n; ++i) out[i] = (out[i] & 1) ? 0xFFFFFF : 0;
        } else {
            for (int i = 0; i < n; ++i) out[i] = (out[i] & 1) ? src.map.one : src.map.zero;
        }
        return;
    }
    if (src.pixels->Direct32() && !dst.mono) {
        ReadRaw(*src.pixels, x, y, n, out);
        if (!dst.pixels->Direct32())
            for (int i = 0; i < n; ++i) out[i] &= 0xFFFFFF;
        return;
    }
    ReadRow(*src.pixels, x, y, n, out);
    if (dst.mono) {
        for (int i = 0; i < n; ++i) out[i] = out[i] == src.map.background ? 0xFFFFFF : 0;
    }
}

void PatternRow(const Pattern& pattern, int x, int y, int n, std::uint32_t* out) {
    int py = (y - pattern.originY) % pattern.height;
    if (py < 0) py += pattern.height;
    const std::uint32_t* row = pattern.values.data() + static_cast<size_t>(py) * pattern.width;
    int px = (x - pattern.originX) % pattern.width;
    if (px < 0) px += pattern.width;
    for (int i = 0; i < n; ++i) {
        out[i] = row[px];
        if (++px == pattern.width) px = 0;
    }
}

void ApplyMasked(const Pattern& pattern, std::uint8_t op, int x, int y, int n, const std::uint32_t* p,
                 const std::uint32_t* s, std::uint32_t* d) {
    int py = (y - pattern.originY) % pattern.height;
    if (py < 0) py += pattern.height;
    int px = (x - pattern.originX) % pattern.width;
    if (px < 0) px += pattern.width;
    const std::uint8_t* opaque = pattern.opaque.data() + static_cast<size_t>(py) * pattern.width;
    for (int i = 0; i < n; ++i) {
        if (opaque[px]) ApplyRow(op, p + i, s ? s + i : nullptr, d + i, 1);
        if (++px == pattern.width) px = 0;
    }
}

// Stores one 32-bit value n times from q on. A 32-bit wchar_t makes
// wmemset that fill, and the C library gives it the widest stores the
// processor has; elsewhere a plain loop, which the compiler widens.
void FillWords(std::uint8_t* q, size_t n, std::uint32_t raw) {
    if constexpr (sizeof(wchar_t) == 4) {
        std::wmemset(reinterpret_cast<wchar_t*>(q), static_cast<wchar_t>(raw), n);
    } else {
        for (size_t i = 0; i < n; ++i, q += 4) std::memcpy(q, &raw, 4);
    }
}

// Fills one row span with a raw pixel value: 32-bit rows take whole words,
// 8-bit rows bytes; other depths go through WriteRaw.
void FillRaw(const Pixels& p, int x, int y, int n, std::uint32_t raw, std::uint32_t* scratch) {
    std::uint8_t* row = p.Row(y);
    if (p.bpp == 32) {
        FillWords(row + static_cast<size_t>(x) * 4, static_cast<size_t>(n), raw);
    } else if (p.bpp == 8) {
        std::memset(row + x, static_cast<int>(raw & 0xFF), static_cast<size_t>(n));
    } else {
        std::fill_n(scratch, n, raw);
        WriteRaw(p, x, y, n, scratch);
    }
}

// Fills a rectangle of one raw value. Where the rectangle spans whole
// stored rows of a 32- or 8-bit bitmap, its rows lie back to back and one
// fill covers them all.
void FillRectRaw(const Pixels& p, const RECT& r, std::uint32_t raw, std::uint32_t* scratch) {
    int n = r.right - r.left;
    int rowBytes = p.bpp == 32 ? p.width * 4 : p.width;
    bool wholeRows = r.left == 0 && r.right == p.width && p.stride == rowBytes && (p.bpp == 32 || p.bpp == 8);
    if (wholeRows && r.bottom - r.top > 1) {
        // Top-down the first stored row is r.top; bottom-up it is r.bottom - 1.
        std::uint8_t* first = p.Row(p.bottomUp ? r.bottom - 1 : r.top);
        size_t count = static_cast<size_t>(n) * static_cast<size_t>(r.bottom - r.top);
        if (p.bpp == 32) {
            FillWords(first, count, raw);
        } else {
            std::memset(first, static_cast<int>(raw & 0xFF), count);
        }
        return;
    }
    for (int y = r.top; y < r.bottom; ++y) FillRaw(p, r.left, y, n, raw, scratch);
}

// The raw value an operation that reads neither the destination nor a
// source writes everywhere (PATCOPY of a solid brush, BLACKNESS, WHITENESS,
// the inverted pattern), in the destination's stored format.
std::uint32_t ConstantRaw(const Destination& dst, std::uint8_t op, std::uint32_t pattern) {
    std::uint32_t v = 0;
    ApplyRowConstantPattern(op, pattern, nullptr, &v, 1);
    if (dst.mono) return v & 1;
    if (Indexed(dst)) return v & IndexMask(*dst.pixels);
    if (dst.pixels->Direct32()) return v;
    return RgbToRaw(*dst.pixels, v & 0xFFFFFF);
}

bool SameFormat(const Pixels& a, const Pixels& b) {
    return a.bpp == b.bpp && std::memcmp(a.masks, b.masks, sizeof a.masks) == 0 && a.bpp >= 16;
}

}  // namespace

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
    return r;
}

std::uint32_t DomainValue(const Destination& dst, std::uint32_t rgb) {
    if (!dst.mono) return rgb;
    // A colour drawn on a monochrome bitmap becomes the nearer of black and white.
    static const RGBQUAD bw[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    return NearestIndex(bw, 2, rgb) ? 0xFFFFFF : 0;
}

void Blit(const Destination& dst, RECT rect, std::uint8_t op, const Pattern* givenPattern, const Source* src, int sx,
          int sy) {
    Pattern indexedPattern;
    const Pattern* pattern = IndexedPattern(dst, givenPattern, &indexedPattern);
    IndexTranslation translation;
    translation.Prepare(dst, UsesSource(op) ? src : nullptr);
    bool needSource = UsesSource(op) && src && src->pixels;
    bool needPattern = UsesPattern(op) && pattern;
    bool needDest = UsesDestination(op);
    Scratch& scratch = TheScratch();
    // A result that depends on neither the destination nor a source is one
    // value for the whole rectangle: every row is a plain fill.
    bool constant = !needDest && !needSource && (!needPattern || pattern->solid);
    std::uint32_t constantRaw = constant ? ConstantRaw(dst, op, needPattern ? pattern->value : 0) : 0;
    for (const RECT& c : *dst.clip) {
        RECT r = Intersect(rect, c);
        if (constant) {
            int n = r.right - r.left;
            if (n <= 0 || r.bottom <= r.top) continue;
            scratch.Reserve(static_cast<size_t>(n));
            FillRectRaw(*dst.pixels, r, constantRaw, scratch.d.data());
            continue;
        }
        if (needSource) {
            // Keep inside the source bitmap: parts outside it are not drawn.
            RECT inSource{sx + (r.left - rect.left), sy + (r.top - rect.top), 0, 0};
            inSource.right = inSource.left + (r.right - r.left);
            inSource.bottom = inSource.top + (r.bottom - r.top);
            RECT clipped = Intersect(inSource, RECT{0, 0, src->pixels->width, src->pixels->height});
            r.left += clipped.left - inSource.left;
            r.top += clipped.top - inSource.top;
            r.right = r.left + (clipped.right - clipped.left);
            r.bottom = r.top + (clipped.bottom - clipped.top);
        }
        int n = r.right - r.left;
        if (n <= 0 || r.bottom <= r.top) continue;
        int srcX = sx + (r.left - rect.left), srcY0 = sy + (r.top - rect.top);

        // Plain copies between same-format rows move memory directly,
        // bottom row first when the source lies above in the same bitmap.
        if (op == 0xCC && needSource && !src->mono && !dst.mono && SameFormat(*src->pixels, *dst.pixels)) {
            bool sameBits = src->pixels->bits == dst.pixels->bits;
            int bytes = dst.pixels->bpp / 8;
            int rows = r.bottom - r.top;
            // Whole rows of equal layout are one block of memory.
            const Pixels& sp = *src->pixels;
            const Pixels& dp = *dst.pixels;
            if (!sameBits && n == dp.width && n == sp.width && srcX == 0 && sp.stride == dp.stride &&
                sp.bottomUp == dp.bottomUp && sp.stride == n * bytes) {
                int firstSrc = sp.bottomUp ? srcY0 + rows - 1 : srcY0;
                int firstDst = dp.bottomUp ? r.top + rows - 1 : r.top;
                std::memcpy(dp.Row(firstDst), sp.Row(firstSrc), static_cast<size_t>(rows) * sp.stride);
                continue;
            }
            bool upward = sameBits && srcY0 < r.top;
            for (int k = 0; k < rows; ++k) {
                int i = upward ? rows - 1 - k : k;
                std::memmove(dst.pixels->Row(r.top + i) + static_cast<size_t>(r.left) * bytes,
                             src->pixels->Row(srcY0 + i) + static_cast<size_t>(srcX) * bytes,
                             static_cast<size_t>(n) * bytes);
            }
            continue;
        }

        scratch.Reserve(static_cast<size_t>(n));
        std::uint32_t* d = scratch.d.data();
        std::uint32_t* s = scratch.s.data();
        std::uint32_t* p = scratch.p.data();
        bool upward = needSource && src->pixels->bits == dst.pixels->bits && srcY0 < r.top;
        int rows = r.bottom - r.top;
        for (int k = 0; k < rows; ++k) {
            int i = upward ? rows - 1 - k : k;
            int y = r.top + i;
            if (needDest) ReadDomain(dst, r.left, y, n, d);
            if (needSource) {
                if (Indexed(dst)) ReadIndexedSource(dst, *src, translation, srcX, srcY0 + i, n, s);
                else ReadSource(dst, *src, srcX, srcY0 + i, n, s);
            }
            if (needPattern && !pattern->solid) {
                PatternRow(*pattern, r.left, y, n, p);
                if (!pattern->opaque.empty()) {
                    // Transparent hatch background: those pixels stay as they are.
                    if (!needDest) ReadDomain(dst, r.left, y, n, d);
                    ApplyMasked(*pattern, op, r.left, y, n, p, needSource ? s : nullptr, d);
                } else {
                    ApplyRow(op, p, needSource ? s : nullptr, d, n);
                }
            } else {
                ApplyRowConstantPattern(op, needPattern ? pattern->value : 0, needSource ? s : nullptr, d, n);
            }
            WriteDomain(dst, r.left, y, n, d);
        }
    }
}

namespace {

// The source offset that destination pixel k of a stretch samples, for
// `from` source pixels onto `to` destination pixels (both positive and at
// most 2^31, k below `to`, so every product fits 64 unsigned bits); k and
// the offset count from the starts of the two walks. Enlarging repeats
// pixels and shrinking drops them evenly, with the rounding Windows uses:
// a shrunk column takes the last source pixel it covers, a shrunk row the
// nearest.
long long SampleOffset(unsigned long long k, unsigned long long from, unsigned long long to, bool vertical) {
    if (from <= to) return static_cast<long long>((2 * k * from + from - 1) / (2 * to));
    if (vertical) return static_cast<long long>((2 * k * from + to) / (2 * to));
    return static_cast<long long>((2 * k * from + 2 * from - to) / (2 * to));
}

// One axis of a stretch: the destination walks from `start` over `to`
// pixels and the source from `sourceStart` over `from` pixels, each towards
// lower coordinates when mirrored.
struct StretchAxis {
    long long start = 0, to = 0;  // destination: first pixel (lowest), count
    long long sourceStart = 0, from = 0;
    bool mirrorDest = false, mirrorSource = false, vertical = false;

    StretchAxis(int d, int dSize, int s, int sSize, bool isVertical) : vertical(isVertical) {
        to = dSize;
        start = d;
        if (to < 0) {
            mirrorDest = true;
            to = -to;
            start = start - to + 1;
        }
        from = sSize < 0 ? -static_cast<long long>(sSize) : sSize;
        mirrorSource = sSize < 0;
        sourceStart = s;
    }
    // The step of destination pixel `at` along the source's walk.
    unsigned long long Step(long long at) const {
        long long i = at - start;
        return static_cast<unsigned long long>(mirrorDest ? to - 1 - i : i);
    }
    long long FromStep(long long offset) const { return mirrorSource ? sourceStart - offset : sourceStart + offset; }
    // The source pixel destination pixel `at` takes.
    long long Sample(long long at) const { return FromStep(SampleOffset(Step(at), from, to, vertical)); }
    // HALFTONE: the two source pixels around destination pixel `at`'s
    // position (step * from / to along the walk) and the weight of the
    // second, in 1/65536.
    void Between(long long at, long long* first, long long* second, unsigned* weight) const {
        unsigned long long num = Step(at) * static_cast<unsigned long long>(from);
        unsigned long long whole = num / static_cast<unsigned long long>(to);
        *weight = static_cast<unsigned>(((num % static_cast<unsigned long long>(to)) << 16) /
                                        static_cast<unsigned long long>(to));
        unsigned long long next = whole + 1 < static_cast<unsigned long long>(from) ? whole + 1 : whole;
        *first = FromStep(static_cast<long long>(whole));
        *second = FromStep(static_cast<long long>(next));
    }
    // The source pixels [lo, hi] destination pixel `at` covers when
    // shrinking folds them together.
    void Span(long long at, long long* lo, long long* hi) const {
        unsigned long long k = Step(at);
        long long a = static_cast<long long>(k * from / to);
        long long b = static_cast<long long>((k + 1) * from / to) - 1;
        if (b < a) b = a;
        long long p = FromStep(a), q = FromStep(b);
        *lo = p < q ? p : q;
        *hi = p < q ? q : p;
    }
};

// Keeps a wide coordinate in the int range, far outside any bitmap.
int ToPixel(long long v) {
    constexpr long long kLimit = 1LL << 30;
    return static_cast<int>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
}

// Each channel of two 0x00RRGGBB colours mixed, `weight` (of 65536) of b.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, unsigned weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint64_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>((ca * (65536 - weight) + cb * weight + 32768) >> 16) << shift;
    }
    return out;
}

}  // namespace

void StretchBlit(const Destination& dst, int dx, int dy, int dw, int dh, std::uint8_t op, const Pattern* givenPattern,
                 const Source* src, int sx, int sy, int sw, int sh, int mode) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    Pattern indexedPattern;
    const Pattern* pattern = IndexedPattern(dst, givenPattern, &indexedPattern);
    IndexTranslation translation;
    translation.Prepare(dst, UsesSource(op) ? src : nullptr);
    StretchAxis ax(dx, dw, sx, sw, false), ay(dy, dh, sy, sh, true);
    // Shrinking with BLACKONWHITE or WHITEONBLACK combines the dropped
    // pixels with AND or OR over the span each destination pixel covers;
    // COLORONCOLOR and HALFTONE drop them.
    bool combine = (mode == BLACKONWHITE || mode == WHITEONBLACK);
    // HALFTONE mixes the two nearest source pixels along each axis (colour
    // sources onto colour destinations; elsewhere it drops pixels as
    // COLORONCOLOR does).
    bool halftone = mode == HALFTONE && src && src->pixels && !src->mono && !dst.mono && !Indexed(dst);
    bool combineX = combine && ax.from > ax.to, combineY = combine && ay.from > ay.to;
    RECT rect{ToPixel(ax.start), ToPixel(ay.start), ToPixel(ax.start + ax.to), ToPixel(ay.start + ay.to)};
    bool needSource = UsesSource(op) && src && src->pixels;
    bool needPattern = UsesPattern(op) && pattern;
    bool needDest = UsesDestination(op);
    auto fold = [mode](std::uint32_t a, std::uint32_t b) { return mode == WHITEONBLACK ? a | b : a & b; };
    Scratch& scratch = TheScratch();
    std::vector<std::uint32_t> line, acc;
    std::vector<std::uint8_t> present, sourced;
    std::vector<std::uint32_t> before;
    for (const RECT& c : *dst.clip) {
        RECT r = Intersect(rect, c);
        int n = r.right - r.left;
        if (n <= 0 || r.bottom <= r.top) continue;
        scratch.Reserve(static_cast<size_t>(n));
        std::uint32_t* d = scratch.d.data();
        std::uint32_t* s = scratch.s.data();
        std::uint32_t* p = scratch.p.data();
        // The source columns this clip rectangle can reach, inside the bitmap.
        long long first = 0, last = -1;
        if (needSource) {
            long long lo, hi;
            if (combineX || halftone) {
                long long l2, h2;
                unsigned weight;
                if (halftone) {
                    ax.Between(r.left, &lo, &hi, &weight);
                    ax.Between(r.right - 1, &l2, &h2, &weight);
                } else {
                    ax.Span(r.left, &lo, &hi);
                    ax.Span(r.right - 1, &l2, &h2);
                }
                lo = std::min({lo, hi, l2, h2});
                hi = std::max({lo, hi, l2, h2});
            } else {
                lo = ax.Sample(r.left);
                hi = ax.Sample(r.right - 1);
                if (lo > hi) std::swap(lo, hi);
            }
            first = std::max(lo, 0LL);
            last = std::min(hi, static_cast<long long>(src->pixels->width) - 1);
            size_t width = last >= first ? static_cast<size_t>(last - first + 1) : 0;
            line.resize(width);
            acc.resize(width);
            present.resize(width);
            sourced.resize(static_cast<size_t>(n));
            before.resize(static_cast<size_t>(n));
        }
        for (int y = r.top; y < r.bottom; ++y) {
            if (needSource && halftone) {
                long long row0, row1;
                unsigned weightY;
                ay.Between(y, &row0, &row1, &weightY);
                long long height = src->pixels->height;
                if (row0 < 0 || row0 >= height || last < first) continue;
                if (row1 < 0 || row1 >= height) row1 = row0;
                int from = static_cast<int>(first), count = static_cast<int>(last - first + 1);
                ReadSource(dst, *src, from, static_cast<int>(row0), count, line.data());
                ReadSource(dst, *src, from, static_cast<int>(row1), count, acc.data());
                for (int x = r.left; x < r.right; ++x) {
                    long long col0, col1;
                    unsigned weightX;
                    ax.Between(x, &col0, &col1, &weightX);
                    bool have = col0 >= first && col0 <= last;
                    if (col1 < first || col1 > last) col1 = col0;
                    std::uint32_t v = 0;
                    if (have) {
                        auto i0 = static_cast<size_t>(col0 - first), i1 = static_cast<size_t>(col1 - first);
                        v = Mix(Mix(line[i0], line[i1], weightX), Mix(acc[i0], acc[i1], weightX), weightY);
                    }
                    s[x - r.left] = v;
                    sourced[static_cast<size_t>(x - r.left)] = have;
                }
            } else if (needSource) {
                long long y0, y1;
                if (combineY) ay.Span(y, &y0, &y1);
                else y0 = y1 = ay.Sample(y);
                y0 = std::max(y0, 0LL);
                y1 = std::min(y1, static_cast<long long>(src->pixels->height) - 1);
                // Rows and columns outside the source bitmap draw nothing.
                if (y0 > y1 || last < first) continue;
                int from = static_cast<int>(first), count = static_cast<int>(last - first + 1);
                std::fill(present.begin(), present.end(), 0);
                for (long long yy = y0; yy <= y1; ++yy) {
                    if (Indexed(dst))
                        ReadIndexedSource(dst, *src, translation, from, static_cast<int>(yy), count, line.data());
                    else ReadSource(dst, *src, from, static_cast<int>(yy), count, line.data());
                    for (size_t i = 0; i < line.size(); ++i) {
                        acc[i] = present[i] ? fold(acc[i], line[i]) : line[i];
                        present[i] = 1;
                    }
                }
                for (int x = r.left; x < r.right; ++x) {
                    long long x0, x1;
                    if (combineX) ax.Span(x, &x0, &x1);
                    else x0 = x1 = ax.Sample(x);
                    x0 = std::max(x0, first);
                    x1 = std::min(x1, last);
                    std::uint32_t v = 0;
                    bool have = x0 <= x1;
                    if (have) {
                        v = acc[static_cast<size_t>(x0 - first)];
                        for (long long xx = x0 + 1; xx <= x1; ++xx) v = fold(v, acc[static_cast<size_t>(xx - first)]);
                    }
                    s[x - r.left] = v;
                    sourced[static_cast<size_t>(x - r.left)] = have;
                }
            }
            if (needDest || needSource) ReadDomain(dst, r.left, y, n, d);
            if (needSource) std::copy(d, d + n, before.begin());
            if (needPattern && !pattern->solid) {
                PatternRow(*pattern, r.left, y, n, p);
                ApplyRow(op, p, needSource ? s : nullptr, d, n);
            } else {
                ApplyRowConstantPattern(op, needPattern ? pattern->value : 0, needSource ? s : nullptr, d, n);
            }
            // Pixels whose source lies outside the bitmap keep their value.
            if (needSource)
                for (int i = 0; i < n; ++i)
                    if (!sourced[static_cast<size_t>(i)]) d[i] = before[static_cast<size_t>(i)];
            WriteDomain(dst, r.left, y, n, d);
        }
    }
}

}  // namespace orvx::gdi::raster
