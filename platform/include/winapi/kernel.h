// Kernel functions of our Windows API layer: modules, threads, the
// per-thread last-error value, time, and MulDiv.
#pragma once

#include "winapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef INT_PTR (*FARPROC)();

// Error codes set by the functions of the layer, as GetLastError reports them.
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_NOACCESS 998L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_CAN_NOT_COMPLETE 1003L
#define ERROR_FILE_INVALID 1006L
#define ERROR_STACK_OVERFLOW 1001L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_CHILD_WINDOW_MENU 1436L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L
#define ERROR_POPUP_ALREADY_ACTIVE 1446L
#define ERROR_NO_SCROLLBARS 1447L
#define ERROR_INVALID_SCROLLBAR_RANGE 1448L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_NO_WILDCARD_CHARACTERS 1417L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L
#define ERROR_TIMER_NOT_FOUND 1420L
#define ERROR_INVALID_THREAD_ID 1444L
#define ERROR_NOT_FOUND 1168L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_NON_MDICHILD_WINDOW 1445L
#define ERROR_INVALID_GW_COMMAND 1418L
#define ERROR_INVALID_SPI_VALUE 1439L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

#define INFINITE 0xFFFFFFFF
// The longest path the ANSI file functions take, the terminating null included.
#define MAX_PATH 260

// The executable itself for a null name; "kernel32.dll", "user32.dll",
// "gdi32.dll", "comctl32.dll" and "ntdll.dll" (any case, ".dll" optional)
// name the parts of this layer, all of which live in the executable.
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
// Our layer exports nothing by name: every lookup fails with ERROR_PROC_NOT_FOUND.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
DWORD GetCurrentThreadId(void);
DWORD GetCurrentProcessId(void);
DWORD GetLastError(void);
void SetLastError(DWORD dwErrCode);
void Sleep(DWORD dwMilliseconds);
// Milliseconds since the layer was first used (Windows counts from boot).
DWORD GetTickCount(void);
int MulDiv(int nNumber, int nNumerator, int nDenominator);

// The program's entry, which it defines: our layer's main() calls it with
// the executable's module, no previous instance, the command line after
// the program name, and SW_SHOWDEFAULT. Declared here so that a definition
// in C and one in C++ name the same function.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);

#ifdef __cplusplus
}
#endif
