// Brush creation shared by the brush functions.
#pragma once

#include "gdi/objects.h"

namespace orvx::gdi {

// Registers a new brush with the given description.
HBRUSH MakeBrush(const LOGBRUSH& log);

}  // namespace orvx::gdi
