// TPen: one GDI pen and the attributes it is made from. Every setter that
// the pen depends on deletes the old pen and makes a new one at once, so
// Handle always matches the fields.
#pragma once

#include "winapi.h"

namespace orvalis {

struct TPen {
    int Mode;        // mixing mode, 13 (R2_COPYPEN) from construction; never applied to a DC
    COLORREF Color;  // lopnColor
    int Style;       // lopnStyle (PS_*)
    int Width;       // x of lopnWidth
    HPEN Handle;     // owned: deleted on re-creation and destruction; 0 when none

    // Note the argument order (style, colour, width).
    TPen(int Style, COLORREF Color, int Width);
    ~TPen();
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;

    // Deletes the current pen and makes a new one from the fields
    // (CreatePenIndirect). The old pen must not be selected into a DC.
    HPEN Recreate();

    int GetMode();
    void SetMode(int Value);  // stores only
    COLORREF GetColor();
    void SetColor(COLORREF Value);
    int GetStyle();
    void SetStyle(int Value);
    int GetWidth();
    void SetWidth(int Value);

    // Takes the attributes of any pen (GetObjectA) and makes a pen of its
    // own from them; the given pen is neither kept nor deleted. 0: nothing.
    void LoadFromHandle(HPEN Source);
    // LoadFromHandle with the source's Handle; Mode is not copied.
    void Assign(const TPen& Source);
};

}  // namespace orvalis
