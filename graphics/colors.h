// Colour functions: system-colour resolution, packing a colour from three
// bytes and taking a colour apart.
//
// A colour is a Windows COLORREF: red in bits 0-7, green in bits 8-15, blue
// in bits 16-23. A value with bit 31 set (negative as a signed integer)
// names a system colour whose index is in bits 0-7; only ResolveColor
// understands that form.
#pragma once

#include "winapi.h"

namespace orvalis {

// The colour itself, or GetSysColor of its low byte for a system colour.
COLORREF ResolveColor(COLORREF Color);

// First in bits 16-23, second in bits 8-15, third in bits 0-7: in COLORREF
// terms (blue, green, red). Each argument counts by its low byte only.
COLORREF MakeColor(unsigned First, unsigned Second, unsigned Third);

BYTE GetRed(COLORREF Color);    // the red byte of a colour
BYTE GetGreen(COLORREF Color);  // the green byte of a colour
BYTE GetBlue(COLORREF Color);   // the blue byte of a colour

}  // namespace orvalis
