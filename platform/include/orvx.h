// Orvalis platform extensions: functions beyond the Windows API that tests,
// the demo and scripted sessions use. Library code never includes this.
#pragma once

#include "winapi.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------- GDI

// The number of live GDI objects, icons and cursors the process created
// (stock objects and shared system images excluded). Compare the value
// before and after some work to see that nothing leaked.
#if defined(_WIN32)
// On Windows the system counts the process's GDI objects (Wine reports 0).
static inline int OrvxGdiLiveObjectCount(void) {
    return (int)GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}
#else
int OrvxGdiLiveObjectCount(void);
#endif

#ifdef __cplusplus
}
#endif
