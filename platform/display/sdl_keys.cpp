// SDL keys to Windows virtual keys and set-1 scan codes. SDL's scancodes
// count keys by their USB HID usage, so the key is found in the keyboard
// table (display/keyboard.h) by its place; letters and digits then take
// their virtual key from the keycode.
#include "display/sdl_keys.h"

#include "display/keyboard.h"
#include "winapi.h"

namespace orvx::display {

bool WindowsKeyOf(const SDL_Keysym& key, bool numLock, WindowsKey* out) {
    const Key* row = KeyOfUsage(static_cast<unsigned>(key.scancode));
    if (!row) return false;
    BYTE vk = numLock && row->numLockVk ? row->numLockVk : GenericKey(row->vk);
    *out = WindowsKey{vk, row->scan, row->extended};
    // The layout's letter or digit on this key, where it has one.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) out->vk = static_cast<BYTE>('A' + (key.sym - SDLK_a));
    else if (key.sym >= SDLK_0 && key.sym <= SDLK_9) out->vk = static_cast<BYTE>(key.sym);
    return true;
}

}  // namespace orvx::display
