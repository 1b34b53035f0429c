// Device contexts drawing on a surface of their creator (surface.h).
#pragma once

#include "gdi/dc.h"

namespace orvx::gdi {

// The pixels and clip of a surface DC as its source describes them now.
bool ResolveSurfaceTarget(DC& dc, Target* out);

}  // namespace orvx::gdi
