// <mmsystem.h>: the multimedia functions (timeGetTime, PlaySound, the wave
// and MIDI devices). Our layer has none of them yet; the header gives what
// <windows.h> gives, so a program that includes it for one of them fails on
// the missing function by name.
#pragma once

#include "windows.h"
