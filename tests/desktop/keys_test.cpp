// SDL's key events as Windows keys: the virtual key, the set-1 scan code and
// the extended flag (no X server needed).
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include "display/sdl_keys.h"
#include "winapi.h"

namespace {

using orvx::display::WindowsKey;
using orvx::display::WindowsKeyOf;

// Feeds hand-built SDL key events to WindowsKeyOf and compares the Windows key it fills in with a
// table. A row pairs the input (scancode, keycode, Num Lock state) with the expected virtual key,
// scan code and extended flag, and one loop runs through the rows. A separate test covers a key
// for which the function must return false.
struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode keycode;  // what the desktop's layout puts on the key
    // Decides what a keypad key means: with it keypad 4 is VK_NUMPAD0 + 4, without it VK_LEFT, and
    // the scan code is 0x4B both times.
    bool numLock;
    BYTE vk;
    WORD scan;
    // Tells apart keys that agree in the other two results: Return and keypad Enter are both
    // VK_RETURN with 0x1C, and only the keypad one is extended.
    bool extended;
};

// The scan code follows the key's place, the virtual key a Latin letter of the layout: SDLK_a on
// the Q key gives 'A' with 0x10, Q's own scan code.
const KeyCase kCases[] = {
    {"letter", SDL_SCANCODE_A, SDLK_a, false, 'A', 0x1E, false},
    {"letter of another layout (A on the Q key)", SDL_SCANCODE_Q, SDLK_a, false, 'A', 0x10, false},
    {"a key with a letter of the layout (M on the ; key)", SDL_SCANCODE_SEMICOLON, SDLK_m, false, 'M', 0x27, false},
    {"digit", SDL_SCANCODE_7, SDLK_7, false, '7', 0x08, false},
    {"digit key giving a symbol in the layout", SDL_SCANCODE_1, SDLK_AMPERSAND, false, '1', 0x02, false},
    {"non-Latin letter: the key's place", SDL_SCANCODE_F, 0x0430, false, 'F', 0x21, false},
    {"Return", SDL_SCANCODE_RETURN, SDLK_RETURN, false, VK_RETURN, 0x1C, false},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, false, VK_RETURN, 0x1C, true},
    {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, false, VK_LEFT, 0x4B, true},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, false, VK_DELETE, 0x53, true},
    {"keypad 4 with Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, true, VK_NUMPAD0 + 4, 0x4B, false},
    {"keypad 4 without Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, false, VK_LEFT, 0x4B, false},
    {"keypad point without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, false, VK_DELETE, 0x53, false},
    {"keypad divide", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, false, VK_DIVIDE, 0x35, true},
    {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false, VK_SHIFT, 0x2A, false},
    {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, false, VK_SHIFT, 0x36, false},
    {"right Control", SDL_SCANCODE_RCTRL, SDLK_RCTRL, false, VK_CONTROL, 0x1D, true},
    {"left Alt", SDL_SCANCODE_LALT, SDLK_LALT, false, VK_MENU, 0x38, false},
    {"right Alt", SDL_SCANCODE_RALT, SDLK_RALT, false, VK_MENU, 0x38, true},
    {"F4", SDL_SCANCODE_F4, SDLK_F4, false, VK_F4, 0x3E, false},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, false, VK_F11, 0x57, false},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, false, VK_TAB, 0x0F, false},
    {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, VK_ESCAPE, 0x01, false},
    {"menu key", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, false, VK_APPS, 0x5D, true},
};

TEST(SdlKeys, TableOfKeys) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SDL_Keysym key{};
        key.scancode = c.scancode;
        key.sym = c.keycode;
        // Filled with values that no row expects as vk or scan, so a field WindowsKeyOf leaves
        // unwritten fails the comparison.
        WindowsKey got{0xEE, 0xEEEE, true};
        ASSERT_TRUE(WindowsKeyOf(key, c.numLock, &got));
        EXPECT_EQ(c.vk, got.vk);
        EXPECT_EQ(c.scan, got.scan);
        EXPECT_EQ(c.extended, got.extended);
    }
}

TEST(SdlKeys, KeyWithoutWindowsCodeIsRefused) {
    SDL_Keysym key{};
    key.scancode = SDL_SCANCODE_AC_BOOKMARKS;
    key.sym = SDLK_AC_BOOKMARKS;
    WindowsKey got;
    EXPECT_FALSE(WindowsKeyOf(key, false, &got));
}

}  // namespace

#endif
