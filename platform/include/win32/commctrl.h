// <commctrl.h>: the common controls of our layer (tooltips, tab controls,
// image lists, InitCommonControlsEx), which <windows.h> already declares.
#pragma once

#include "windows.h"
