// SDL's keys as Windows sees them: the virtual-key code, the set-1 scan code
// and the extended-key flag of the key an SDL key event names.
#pragma once

#include "display/sdl_library.h"

#include "winapi/types.h"

namespace orvx::display {

struct WindowsKey {
    BYTE vk = 0;
    WORD scan = 0;
    bool extended = false;
};

// The key of `key`, false for a key Windows has no code for. Letters and
// digits take their virtual key from the keycode, so the desktop's layout
// decides them as it does on Windows; every other key is found by its
// place on the keyboard (the scancode). `numLock` picks the digits or the
// cursor keys of the keypad.
bool WindowsKeyOf(const SDL_Keysym& key, bool numLock, WindowsKey* out);

}  // namespace orvx::display
