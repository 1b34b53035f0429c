// The drawing objects behind GDI handles: brushes, pens, fonts, palettes.
// Bitmaps and device contexts have headers of their own.
#pragma once

#include <vector>

#include "gdi/handles.h"
#include "winapi/gdi.h"

namespace orvx::gdi {

// Copies `size` bytes of a description into GetObjectA's buffer the way
// Windows does: the full size for a null buffer, else as much as fits, or
// nothing at all when the buffer is short and `partial` is false.
int CopyDescription(const void* description, int size, int c, void* pv, bool partial = true);

struct Brush : Object {
    static constexpr Kind kKind = Kind::Brush;
    Brush() : Object(kKind) {}
    DWORD Type() const override { return OBJ_BRUSH; }
    int Describe(int c, void* pv) const override { return CopyDescription(&log, sizeof log, c, pv); }

    LOGBRUSH log{};
    // A pattern brush keeps its own copy of the bitmap's pixels, as 8 x 8
    // or larger 32-bit colours, or as bits of a monochrome pattern that
    // take the DC's text and background colours when drawn.
    int patternWidth = 0;
    int patternHeight = 0;
    bool patternMono = false;
    std::vector<std::uint32_t> pattern;  // 0x00RRGGBB, or 0/1 for mono
};

struct Pen : Object {
    static constexpr Kind kKind = Kind::Pen;
    Pen() : Object(kKind) {}
    DWORD Type() const override { return extended ? OBJ_EXTPEN : OBJ_PEN; }
    int Describe(int c, void* pv) const override;
    LOGPEN log{};  // style, width and colour, for every pen
    // ExtCreatePen's pens: the full style (type, end cap, join), the brush
    // and the user style's dash lengths.
    bool extended = false;
    DWORD fullStyle = 0;
    LOGBRUSH brush{};
    std::vector<DWORD> styleEntries;
};

struct Font : Object {
    static constexpr Kind kKind = Kind::Font;
    Font() : Object(kKind) {}
    DWORD Type() const override { return OBJ_FONT; }
    int Describe(int c, void* pv) const override { return CopyDescription(&log, sizeof log, c, pv); }
    LOGFONTA log{};
    // The face drawn with, found on first use.
    class SizedFace* face = nullptr;
    bool faceResolved = false;
};

struct Palette : Object {
    static constexpr Kind kKind = Kind::Palette;
    Palette() : Object(kKind) {}
    DWORD Type() const override { return OBJ_PAL; }
    int Describe(int c, void* pv) const override { return CopyDescription(&entries, sizeof entries, c, pv); }
    WORD entries = 0;
};

// Makes a stock object: registered once, never destroyed.
HGDIOBJ RegisterStock(Object* object);
// The stock object GetStockObject(index) gives, NULL for unknown indexes.
HGDIOBJ StockObject(int index);

}  // namespace orvx::gdi
