// What the window procedure of crackers.c, written in C with <windowsx.h>'s
// message crackers, saw of the last message it handled. The includer has
// the Windows API declared already (<windows.h> in C, "winapi.h" in C++).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CrackedMessage {
    UINT message;    // the message the last handler ran for
    int a, b, c;     // its integer arguments, in the handler's order
    UINT flags;      // its flags or code argument
    BOOL down;       // fDoubleClick or fDown
    HWND other;      // the window argument (hwndCtl, hwndOldFocus, ...)
    LPVOID created;  // the creation parameter OnCreate saw
} CrackedMessage;

extern CrackedMessage cracked;

// Registers the C window class "OrvxCrackers"; TRUE on success.
BOOL RegisterCrackerClass(HINSTANCE instance);
// A child window of that class; OnCreate fails the creation when param is
// (LPVOID)1.
HWND CreateCrackerWindow(HWND parent, LPVOID param);
// The generic names and <tchar.h> as the C file sees them: 0 when each of
// its checks holds, else the number of the first that does not.
int CheckGenericNames(HWND window);

#ifdef __cplusplus
}
#endif
