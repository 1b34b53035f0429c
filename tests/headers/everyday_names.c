/* The everyday functions through their generic names, in C, as a program
 * carried over from an older Win32 code base calls them: strings,
 * formatting, characters, memory, a file, the environment, the clock and a
 * font and display DC. */
#include <tchar.h>
#include <windows.h>

#include "tests/headers/everyday_names.h"

/* Runs 18 numbered checks in a fixed order and returns at the first that fails, so a later check
   can build on what earlier ones left in text and on disk. The path goes to CreateFile as plain
   char, which ties the file to the ANSI meaning of the generic names. */
int CheckEverydayNames(const char* path) {
    TCHAR text[64];
    TCHAR formatted[64];
    HGLOBAL memory;
    char* locked;
    HANDLE file;
    DWORD done = 0;
    SYSTEMTIME now;
    FILETIME stamp;
    HFONT font;
    HDC display;
    lstrcpy(text, TEXT("Every"));
    lstrcat(text, TEXT("day"));
    if (lstrlen(text) != 8) return 1;
    /* lstrcmp compares by locale, not by byte value: a capital sorts after its small letter, so
       the result is positive although 'E' (69) is below 'e' (101). */
    if (lstrcmpi(text, TEXT("EVERYDAY")) != 0 || lstrcmp(text, TEXT("everyday")) <= 0) return 2;
    /* The count includes the terminator, so 4 copies three characters. */
    lstrcpyn(formatted, text, 4);
    if (lstrcmp(formatted, TEXT("Eve")) != 0) return 3;
    if (wsprintf(formatted, TEXT("%s %d %#x %c"), text, -3, 255, 'z') != 18) return 4;
    if (lstrcmp(formatted, TEXT("Everyday -3 0xff z")) != 0) return 5;
    CharUpper(text);
    if (lstrcmp(text, TEXT("EVERYDAY")) != 0 || !IsCharUpper(text[0]) || !IsCharAlpha('q')) return 6;
    if ((TCHAR)(UINT_PTR)CharLower((LPTSTR)(UINT_PTR)'Q') != 'q') return 7;
    /* GHND is movable and zeroed memory: the handle must be locked to get a pointer, and the last
       byte reads 0. */
    memory = GlobalAlloc(GHND, 16);
    locked = (char*)GlobalLock(memory);
    if (!locked || locked[15] != 0) return 8;
    GlobalUnlock(memory);
    if (GlobalFree(memory) != NULL) return 9;
    file = CreateFile(path, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return 10;
    if (!WriteFile(file, "abc", 3, &done, NULL) || done != 3 || GetFileSize(file, NULL) != 3) return 11;
    if (SetFilePointer(file, 1, NULL, FILE_BEGIN) != 1 || !ReadFile(file, text, 2, &done, NULL) || done != 2) return 12;
    /* Opened with share mode 0, the file cannot be deleted until this handle is closed. */
    CloseHandle(file);
    if (!DeleteFile(path)) return 13;
    if (!SetEnvironmentVariable(TEXT("ORVX_EVERYDAY"), TEXT("yes"))) return 14;
    if (GetEnvironmentVariable(TEXT("ORVX_EVERYDAY"), text, 64) != 3) return 15;
    GetLocalTime(&now);
    if (!SystemTimeToFileTime(&now, &stamp)) return 16;
    font = CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, TEXT("Arial"));
    display = CreateDC(TEXT("DISPLAY"), NULL, NULL, NULL);
    if (!font || !display) return 17;
    DeleteObject(font);
    DeleteDC(display);
    if (GetModuleFileName(NULL, text, 64) == 0) return 18;
    return 0;
}
