// The everyday kernel32, user32 and gdi32 functions by their generic names,
// as everyday_names.c, written in C, calls them. The includer has the
// Windows API declared already (<windows.h> in C, "winapi.h" in C++).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// 0 when each check of the C file holds, else the number of the first that
// does not. `path` names a file the checks may create and delete.
int CheckEverydayNames(const char* path);

#ifdef __cplusplus
}
#endif
