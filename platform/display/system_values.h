// The system colours and metrics: the "Windows Classic" colour scheme and
// the classic frame and control sizes at 96 dpi, with the screen's size and
// work area where a metric depends on them. They sit beside the screen so
// that every layer reads the same values: GetSysColor and GetSystemMetrics
// (user/system/sysparams.cpp) return them, and the GDI reads them here
// without calling up into the window manager.
#pragma once

#include "winapi/types.h"

namespace orvx::display {

// The colour of a COLOR_* index; 0 for an index outside the table, as
// GetSysColor gives.
COLORREF SystemColor(int index);

// The value of an SM_* index; 0 for an index without a value, as
// GetSystemMetrics gives.
int SystemMetric(int index);

}  // namespace orvx::display
