// Everything our Windows API layer declares, as <windows.h> and
// <commctrl.h> together do on Windows, with the generic (TCHAR) names.
#pragma once

#include "winapi/types.h"
#include "winapi/kernel.h"
#include "winapi/gdi.h"
#include "winapi/gdi_shapes.h"
#include "winapi/resources.h"
#include "winapi/user.h"
#include "winapi/comctl.h"
#include "winapi/generic.h"
