// The one header through which Orvalis code reaches the Windows API: the
// system SDK on Windows, our own implementation of it everywhere else.
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
#else
#include "winapi/windows.h"
#endif
