// Lines and shapes: the current position, pens and brushes of a device context.
#pragma once

#include "winapi/gdi.h"
