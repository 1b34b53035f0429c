// Orvalis platform extensions: functions beyond the Windows API that tests,
// the demo and scripted sessions use. Library code never includes this.
#pragma once

#include "winapi.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------- GDI

// The number of live GDI objects, icons and cursors the process created
// (stock objects and shared system images excluded). Compare the value
// before and after some work to see that nothing leaked.
#if defined(_WIN32)
// On Windows the system counts the process's GDI objects (Wine reports 0).
static inline int OrvxGdiLiveObjectCount(void) { return (int)GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }
#else
int OrvxGdiLiveObjectCount(void);
#endif

#if !defined(_WIN32)
// Writes the composed screen as a PNG file (8-bit RGB). FALSE when the
// file cannot be written.
BOOL OrvxWriteScreenshot(const char* path);
// Writes one window as it shows on screen, frame included, as a PNG file.
// FALSE for a window that is not valid or a file that cannot be written.
BOOL OrvxWriteWindowImage(HWND hwnd, const char* path);
#endif

// ---------------------------------------------------------------- display

#if defined(_WIN32)
// Windows always shows the program's windows on its desktop.
static inline BOOL OrvxDisplayIsLive(void) { return TRUE; }
#else
// TRUE when the program's windows show on a desktop (ORVX_DISPLAY windows
// or desktop, started); FALSE on the headless virtual screen, also when a
// desktop display was asked for and could not be opened.
BOOL OrvxDisplayIsLive(void);
#endif

// ---------------------------------------------------------------- resources

#if !defined(_WIN32)
// One image file a program registers as a resource, as a BITMAP, ICON or
// CURSOR line of a script would (orvalis_add_resources compiles those
// into OrvxResource records instead). Exactly one of `name` and `id` is
// set (`name` NULL for an integer id).
typedef struct OrvxResourceFile {
    const char* kind;           // "BITMAP", "ICON" or "CURSOR"
    const char* name;           // the resource's name, or NULL for a numbered one
    unsigned short id;          // the number of a numbered resource
    const unsigned char* data;  // the file's bytes
    unsigned long size;         // how many
} OrvxResourceFile;

// Registers image files; icons and cursors are split into their
// directory and images the way the resource compiler does.
void OrvxRegisterResourceFiles(const OrvxResourceFile* files, unsigned long count);

// One resource compiled by orvalis_rc (menus, accelerators, string
// blocks, dialogs, data) in its Windows binary form. A type and a name are
// each a string (upper case) or, with the string NULL, a number.
typedef struct OrvxResource {
    const char* typeName;
    unsigned short typeId;
    const char* name;
    unsigned short id;
    unsigned short language;    // a LANGID: MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US) unless the script says
    const unsigned char* data;  // the resource's bytes, which live as long as the program
    unsigned long size;
} OrvxResource;

// Called by the generated code before main.
void OrvxRegisterResources(const OrvxResource* resources, unsigned long count);
#endif

#ifdef __cplusplus
}
#endif
