// TBitBtn's own painting: the glyph and the caption over the face that the
// system class has just painted, placed by Layout and moved down by the
// shared press offset.
#include "buttons/bitbtn.h"

namespace orvalis {

namespace {

struct Placement {
    int glyphX, glyphY, textX, textY;
};

// Where glyph and caption go in a client area of cw x ch, for a glyph of
// gw x gh, a caption extent of cx x cy and the press offset p.
Placement Place(int layout, int cw, int ch, int gw, int gh, int cx, int cy, int p) {
    Placement at{};
    switch (layout) {
    case blGlyphTop:
        at.glyphX = HalfRoundEven(cw - gw);
        at.glyphY = HalfRoundEven(ch - cy - 2 - gh + 2 * p);
        // glyphY has the offset already: a pressed caption moves twice as far.
        at.textX = HalfRoundEven(cw - cx);
        at.textY = at.glyphY + gh + p + 2;
        break;
    case blGlyphRight:
        at.glyphX = cw - gw - 6;
        at.glyphY = HalfRoundEven(ch - gh + 2 * p);
        at.textX = at.glyphX - cx - 4;
        at.textY = HalfRoundEven(ch - cy + 2 * p);
        break;
    default:
        at.glyphX = 6;
        at.glyphY = HalfRoundEven(ch - gh + 2 * p);
        at.textX = at.glyphX + gw + 4;
        at.textY = HalfRoundEven(ch - cy + 2 * p);
        break;
    }
    return at;
}

}  // namespace

void TBitBtn::PaintContents() {
    HDC dc = GetDC(Handle);
    if (!dc) return;
    HGDIOBJ previousFont = Font.Handle ? SelectObject(dc, Font.Handle) : nullptr;
    int length = static_cast<int>(Caption.size());
    SIZE extent = {};
    GetTextExtentPoint32A(dc, Caption.c_str(), length, &extent);

    int cw = GetClientWidth(), ch = GetClientHeight();
    int gw = Glyph.GetWidth(), gh = Glyph.GetHeight();
    Placement at = Place(Layout, cw, ch, gw, gh, extent.cx, extent.cy, PressOffset);

    Glyph.DrawTransparent(dc, at.glyphX, at.glyphY);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font.Color);
    TextOutA(dc, at.textX, at.textY, Caption.c_str(), length);
    SetBkMode(dc, OPAQUE);
    if (previousFont) SelectObject(dc, previousFont);
    ReleaseDC(Handle, dc);
}

}  // namespace orvalis
