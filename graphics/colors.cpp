// Colour functions.
#include "graphics/colors.h"

namespace orvalis {

COLORREF ResolveColor(COLORREF Color) {
    if (Color & 0x80000000u) return GetSysColor(static_cast<int>(Color & 0xFFu));
    return Color;
}

COLORREF MakeColor(unsigned First, unsigned Second, unsigned Third) {
    return ((First & 0xFFu) << 16) | ((Second & 0xFFu) << 8) | (Third & 0xFFu);
}

BYTE GetRed(COLORREF Color) { return static_cast<BYTE>(Color & 0xFFu); }

BYTE GetGreen(COLORREF Color) { return static_cast<BYTE>((Color & 0xFF00u) / 256); }

BYTE GetBlue(COLORREF Color) { return static_cast<BYTE>((Color & 0xFF0000u) / 65536); }

}  // namespace orvalis
