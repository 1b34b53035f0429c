// Mouse cursors for the SDL display: the system cursors as the desktop's own,
// the program's cursors made from their pixels; each made once.
#pragma once

#include "display/sdl_library.h"

#include <cstdint>
#include <map>

#include "display/display.h"

namespace orvx::display {

// Lives on the SDL thread, as the cursors it makes.
class SdlCursors {
  public:
    SdlCursors() = default;
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;
    ~SdlCursors();

    // Shows `cursor` over every window of the display; id 0 hides it.
    void Show(const Cursor& cursor);

  private:
    SDL_Cursor* Make(const Cursor& cursor);

    struct Made {
        Cursor from;       // what it was made from: a handle may come back as another cursor
        SDL_Cursor* made;  // null when it could not be made
    };
    std::map<std::uintptr_t, Made> made_;  // by cursor handle
    bool hidden_ = false;
};

}  // namespace orvx::display
