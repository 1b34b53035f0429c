// SDL2, opened when a program chooses the desktop display and not before:
// a headless program (and every test) starts without the display library
// and the many libraries it brings, and runs where SDL2 is not installed.
//
// The display's sources include SDL through this header only. It declares
// a table of the SDL functions they call and makes each SDL_ name stand for
// its entry, so the calls read as plain SDL calls; LoadSdl fills the table.
#pragma once

// Under a static analyser SDL's headers turn SDL_malloc, SDL_free and the
// like into the C library's names, which would leave them out of the table.
#ifndef SDL_DISABLE_ANALYZE_MACROS
#define SDL_DISABLE_ANALYZE_MACROS 1
#endif
#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

// Every SDL function the display calls.
#define ORVX_SDL_FUNCTIONS(F)             \
    F(SDL_AddEventWatch)                  \
    F(SDL_ConvertPixels)                  \
    F(SDL_CreateColorCursor)              \
    F(SDL_CreateRGBSurfaceWithFormatFrom) \
    F(SDL_CreateSystemCursor)             \
    F(SDL_CreateWindow)                   \
    F(SDL_Delay)                          \
    F(SDL_DestroyWindow)                  \
    F(SDL_EventState)                     \
    F(SDL_FreeCursor)                     \
    F(SDL_FreeSurface)                    \
    F(SDL_GetClipboardText)               \
    F(SDL_GetDesktopDisplayMode)          \
    F(SDL_GetDisplayUsableBounds)         \
    F(SDL_GetError)                       \
    F(SDL_GetKeyboardFocus)               \
    F(SDL_GetModState)                    \
    F(SDL_GetMouseState)                  \
    F(SDL_GetWindowID)                    \
    F(SDL_GetWindowSize)                  \
    F(SDL_GetWindowSurface)               \
    F(SDL_GetWindowWMInfo)                \
    F(SDL_HasClipboardText)               \
    F(SDL_HideWindow)                     \
    F(SDL_Init)                           \
    F(SDL_MinimizeWindow)                 \
    F(SDL_PeepEvents)                     \
    F(SDL_PollEvent)                      \
    F(SDL_PushEvent)                      \
    F(SDL_RaiseWindow)                    \
    F(SDL_RegisterEvents)                 \
    F(SDL_RestoreWindow)                  \
    F(SDL_SetClipboardText)               \
    F(SDL_SetCursor)                      \
    F(SDL_SetHint)                        \
    F(SDL_SetHintWithPriority)            \
    F(SDL_SetWindowAlwaysOnTop)           \
    F(SDL_SetWindowInputFocus)            \
    F(SDL_SetWindowModalFor)              \
    F(SDL_SetWindowOpacity)               \
    F(SDL_SetWindowPosition)              \
    F(SDL_SetWindowSize)                  \
    F(SDL_SetWindowTitle)                 \
    F(SDL_ShowCursor)                     \
    F(SDL_ShowWindow)                     \
    F(SDL_StopTextInput)                  \
    F(SDL_UpdateWindowSurface)            \
    F(SDL_UpdateWindowSurfaceRects)       \
    F(SDL_WaitEvent)                      \
    F(SDL_free)

namespace orvx::display {

struct SdlFunctions {
#define ORVX_SDL_ENTRY(name) decltype(&::name) name = nullptr;
    ORVX_SDL_FUNCTIONS(ORVX_SDL_ENTRY)
#undef ORVX_SDL_ENTRY
};

// The table; its entries are null until LoadSdl succeeds.
extern SdlFunctions theSdl;

// Fills *table from an opened library through lookup (dlsym); answers the
// name of the first function the library lacks, or null. (Here, before the
// SDL_ names become table entries, they still name the functions.)
inline const char* ResolveSdl(void* library, void* (*lookup)(void*, const char*), SdlFunctions* table) {
#define ORVX_SDL_RESOLVE(name)                                                     \
    table->name = reinterpret_cast<decltype(table->name)>(lookup(library, #name)); \
    if (!table->name) return #name;
    ORVX_SDL_FUNCTIONS(ORVX_SDL_RESOLVE)
#undef ORVX_SDL_RESOLVE
    return nullptr;
}

// Opens SDL2 (once; later calls answer as the first did) and fills the
// table. False, with the reason in *why, when the library or one of its
// functions cannot be found.
bool LoadSdl(std::string* why);

}  // namespace orvx::display

// From here on an SDL_ name is its entry of the table (SDL's names, not
// ours: the naming rules do not apply).
// NOLINTBEGIN(readability-identifier-naming)
#define SDL_AddEventWatch (::orvx::display::theSdl.SDL_AddEventWatch)
#define SDL_ConvertPixels (::orvx::display::theSdl.SDL_ConvertPixels)
#define SDL_CreateColorCursor (::orvx::display::theSdl.SDL_CreateColorCursor)
#define SDL_CreateRGBSurfaceWithFormatFrom (::orvx::display::theSdl.SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateSystemCursor (::orvx::display::theSdl.SDL_CreateSystemCursor)
#define SDL_CreateWindow (::orvx::display::theSdl.SDL_CreateWindow)
#define SDL_Delay (::orvx::display::theSdl.SDL_Delay)
#define SDL_DestroyWindow (::orvx::display::theSdl.SDL_DestroyWindow)
#define SDL_EventState (::orvx::display::theSdl.SDL_EventState)
#define SDL_FreeCursor (::orvx::display::theSdl.SDL_FreeCursor)
#define SDL_FreeSurface (::orvx::display::theSdl.SDL_FreeSurface)
#define SDL_GetClipboardText (::orvx::display::theSdl.SDL_GetClipboardText)
#define SDL_GetDesktopDisplayMode (::orvx::display::theSdl.SDL_GetDesktopDisplayMode)
#define SDL_GetDisplayUsableBounds (::orvx::display::theSdl.SDL_GetDisplayUsableBounds)
#define SDL_GetError (::orvx::display::theSdl.SDL_GetError)
#define SDL_GetKeyboardFocus (::orvx::display::theSdl.SDL_GetKeyboardFocus)
#define SDL_GetModState (::orvx::display::theSdl.SDL_GetModState)
#define SDL_GetMouseState (::orvx::display::theSdl.SDL_GetMouseState)
#define SDL_GetWindowID (::orvx::display::theSdl.SDL_GetWindowID)
#define SDL_GetWindowSize (::orvx::display::theSdl.SDL_GetWindowSize)
#define SDL_GetWindowSurface (::orvx::display::theSdl.SDL_GetWindowSurface)
#define SDL_GetWindowWMInfo (::orvx::display::theSdl.SDL_GetWindowWMInfo)
#define SDL_HasClipboardText (::orvx::display::theSdl.SDL_HasClipboardText)
#define SDL_HideWindow (::orvx::display::theSdl.SDL_HideWindow)
#define SDL_Init (::orvx::display::theSdl.SDL_Init)
#define SDL_MinimizeWindow (::orvx::display::theSdl.SDL_MinimizeWindow)
#define SDL_PeepEvents (::orvx::display::theSdl.SDL_PeepEvents)
#define SDL_PollEvent (::orvx::display::theSdl.SDL_PollEvent)
#define SDL_PushEvent (::orvx::display::theSdl.SDL_PushEvent)
#define SDL_RaiseWindow (::orvx::display::theSdl.SDL_RaiseWindow)
#define SDL_RegisterEvents (::orvx::display::theSdl.SDL_RegisterEvents)
#define SDL_RestoreWindow (::orvx::display::theSdl.SDL_RestoreWindow)
#define SDL_SetClipboardText (::orvx::display::theSdl.SDL_SetClipboardText)
#define SDL_SetCursor (::orvx::display::theSdl.SDL_SetCursor)
#define SDL_SetHint (::orvx::display::theSdl.SDL_SetHint)
#define SDL_SetHintWithPriority (::orvx::display::theSdl.SDL_SetHintWithPriority)
#define SDL_SetWindowAlwaysOnTop (::orvx::display::theSdl.SDL_SetWindowAlwaysOnTop)
#define SDL_SetWindowInputFocus (::orvx::display::theSdl.SDL_SetWindowInputFocus)
#define SDL_SetWindowModalFor (::orvx::display::theSdl.SDL_SetWindowModalFor)
#define SDL_SetWindowOpacity (::orvx::display::theSdl.SDL_SetWindowOpacity)
#define SDL_SetWindowPosition (::orvx::display::theSdl.SDL_SetWindowPosition)
#define SDL_SetWindowSize (::orvx::display::theSdl.SDL_SetWindowSize)
#define SDL_SetWindowTitle (::orvx::display::theSdl.SDL_SetWindowTitle)
#define SDL_ShowCursor (::orvx::display::theSdl.SDL_ShowCursor)
#define SDL_ShowWindow (::orvx::display::theSdl.SDL_ShowWindow)
#define SDL_StopTextInput (::orvx::display::theSdl.SDL_StopTextInput)
#define SDL_UpdateWindowSurface (::orvx::display::theSdl.SDL_UpdateWindowSurface)
#define SDL_UpdateWindowSurfaceRects (::orvx::display::theSdl.SDL_UpdateWindowSurfaceRects)
#define SDL_WaitEvent (::orvx::display::theSdl.SDL_WaitEvent)
#define SDL_free (::orvx::display::theSdl.SDL_free)
// NOLINTEND(readability-identifier-naming)
