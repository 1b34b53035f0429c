// TBrush: one GDI brush and the attributes it is made from. Every setter
// deletes the old brush and makes a new one at once.
#pragma once

#include "winapi.h"

namespace orvalis {

struct TBrush {
    COLORREF Color;  // lbColor
    int Style;       // lbStyle (BS_*)
    int Hatch;       // lbHatch (HS_*)
    HBRUSH Handle;   // owned: deleted on re-creation and destruction; 0 when none

    // Note the argument order (style, colour, hatch).
    TBrush(int Style, COLORREF Color, int Hatch);
    ~TBrush();
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    // Deletes the current brush and makes a new one from the fields
    // (CreateBrushIndirect). The old brush must not be selected into a DC.
    HBRUSH Recreate();

    COLORREF GetColor();
    void SetColor(COLORREF Value);
    int GetStyle();
    void SetStyle(int Value);
    int GetHatch();
    void SetHatch(int Value);

    // Takes the attributes of any brush (GetObjectA) and makes a brush of
    // its own from them; the given brush is neither kept nor deleted.
    void LoadFromHandle(HBRUSH Source);
    // LoadFromHandle with the source's Handle; nothing when it has none.
    void Assign(const TBrush& Source);
};

}  // namespace orvalis
