#include "display/sdl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace orvx::display {

SdlFunctions theSdl;

namespace {

// The names SDL2's runtime library goes by: its soname, then the
// development link that a self-built SDL may have alone.
constexpr const char* kLibraryNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};

std::string Open() {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library) {
        const char* error = dlerror();
        return std::string("SDL2 cannot be loaded (") + (error ? error : kLibraryNames[0]) + ")";
    }
    SdlFunctions loaded;
    if (const char* missing = ResolveSdl(library, dlsym, &loaded)) {
        // The library stays open: SDL cannot always be unloaded cleanly.
        return std::string("the SDL2 found has no ") + missing +
               " (it is older than the one this program was built with)";
    }
    theSdl = loaded;
    return {};
}

}  // namespace

bool LoadSdl(std::string* why) {
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] { failure = Open(); });
    if (!failure.empty() && why) *why = failure;
    return failure.empty();
}

}  // namespace orvx::display
