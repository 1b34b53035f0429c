// <windows.h> for programs written for Windows and built on our layer: the
// whole of the layer with the generic (TCHAR) names, and the C headers
// that Windows' own <windows.h> brings along. Installed as
// include/orvalis/win32/windows.h; Orvalis::orvalis and pkg-config's
// orvalis module put that directory on the include path elsewhere than
// Windows only, so that a Windows build gets the system's headers.
#pragma once

// The resource compiler reads this header for its constants (RC_INVOKED;
// it defines _WIN32 on every platform).
#if defined(_WIN32) && !defined(RC_INVOKED)
#error \
    "include/orvalis/win32 is our layer's <windows.h>: on Windows the system's own headers are used, keep this directory off the include path"
#endif

#include <ctype.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "winapi/windows.h"
