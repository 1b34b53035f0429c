// GDI platform extension (orvx.h): the live-object count.
#include "orvx.h"

#include "gdi/handles.h"

int OrvxGdiLiveObjectCount(void) { return orvx::gdi::LiveCount(); }
