// Window and screen device contexts (GetDC, GetWindowDC, ReleaseDC).
#pragma once

#include "gdi/dc.h"

namespace orvx::gdi {

// The surface a window DC draws on, asked afresh on each drawing call so
// that moves, resizes and clipping changes take effect at once.
bool ResolveWindowTarget(DC& dc, Target* out);

}  // namespace orvx::gdi
