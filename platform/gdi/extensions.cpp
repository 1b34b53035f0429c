// GDI platform extensions (orvx.h).
#include "orvx.h"

#include "gdi/handles.h"

int OrvxGdiLiveObjectCount(void) { return orvx::gdi::LiveCount(); }
