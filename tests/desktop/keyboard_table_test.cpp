// The desktop display's keys and the rest of the layer name keys alike:
// every SDL key gives the key message fields of the keyboard table's key at
// its place, and MapVirtualKeyA turns that key's scan code back into the
// virtual key the message carries (no X server needed).
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include "display/keyboard.h"
#include "display/sdl_keys.h"
#include "winapi.h"

namespace {

using orvx::display::Key;
using orvx::display::WindowsKey;
using orvx::display::WindowsKeyOf;

// A key event of SDL's at a place, with a keycode that is no letter or
// digit, so that only the place decides.
SDL_Keysym AtPlace(unsigned usage) {
    SDL_Keysym key{};
    key.scancode = static_cast<SDL_Scancode>(usage);
    key.sym = SDLK_UNKNOWN;
    return key;
}

TEST(KeyboardTable, SdlKeysAreTheTablesKeys) {
    int keys = 0;
    for (const Key& k : orvx::display::Keys()) {
        if (!k.usage) continue;
        ++keys;
        SCOPED_TRACE(k.usage);
        for (bool numLock : {false, true}) {
            WindowsKey got{0xEE, 0xEEEE, !k.extended};
            ASSERT_TRUE(WindowsKeyOf(AtPlace(k.usage), numLock, &got));
            BYTE vk = numLock && k.numLockVk ? k.numLockVk : orvx::display::GenericKey(k.vk);
            EXPECT_EQ(got.vk, vk);
            EXPECT_EQ(got.scan, k.scan);
            EXPECT_EQ(got.extended, k.extended);
        }
    }
    EXPECT_GE(keys, 104) << "a US keyboard's keys at least";
}

TEST(KeyboardTable, MapVirtualKeyNamesTheKeyEachSdlKeySends) {
    for (unsigned usage = 0; usage < SDL_NUM_SCANCODES; ++usage) {
        WindowsKey got;
        if (!WindowsKeyOf(AtPlace(usage), false, &got)) continue;
        SCOPED_TRACE(usage);
        UINT code = got.extended ? 0xE000u | got.scan : got.scan;
        // Num Lock's messages say "extended", its scan code has no prefix;
        // Pause's carry the last byte of its three (0xE1 0x1D 0x45).
        if (got.vk == VK_NUMLOCK) code = got.scan;
        if (got.vk == VK_PAUSE) code = 0xE11D;
        EXPECT_EQ(MapVirtualKeyA(code, MAPVK_VSC_TO_VK), got.vk);
        UINT back = MapVirtualKeyA(got.vk, MAPVK_VK_TO_VSC_EX);
        EXPECT_NE(back, 0u) << "the virtual key maps to a scan code";
        EXPECT_EQ(MapVirtualKeyA(back, MAPVK_VSC_TO_VK), got.vk) << "and that code to the virtual key";
    }
}

}  // namespace

#endif
