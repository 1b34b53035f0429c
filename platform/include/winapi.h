// The one header through which Orvalis code reaches the Windows API: the
// system SDK on Windows, our own implementation of it everywhere else.
#pragma once

// No min and max macros in C++ code that uses std::min and std::max.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#if defined(_WIN32)
#include <windows.h>
#include <commctrl.h>
#else
#include "winapi/windows.h"
#endif
