// The keyboard of the virtual machine: the keys of a US keyboard (the 104
// keys, the ISO key beside the left Shift and F13 to F24), each with its
// virtual key, its set-1 scan code and whether it is an extended key (sent
// with the 0xE0 prefix, bit 24 of a key message's lParam). One table for
// every part of the layer that names keys: MapVirtualKeyA and SendInput's
// scan codes (user/input/) and the desktop display's keys (sdl_keys.cpp).
#pragma once

#include <cstdint>
#include <span>

#include "winapi/types.h"

namespace orvx::display {

struct Key {
    // The key's place as USB HID names it (usage page 7, which is also what
    // SDL's scancodes count); 0 for a code no key of its own sends.
    std::uint16_t usage;
    // The virtual key: the sided one for Shift, Control and Alt
    // (VK_LSHIFT ...); for the keypad's digits and point the one they give
    // with Num Lock off (VK_HOME ...).
    BYTE vk;
    // What the key's messages carry: the scan code (bits 16-23 of lParam)
    // and the extended flag (bit 24).
    WORD scan;
    bool extended;
    // The keypad's digits and point with Num Lock on (VK_NUMPAD0 ...,
    // VK_DECIMAL); 0 for other keys.
    BYTE numLockVk;
    // The key's code where it is not `scan` with the 0xE0 prefix of an
    // extended key (CodeOf).
    WORD code = 0;
};

// Every key. Where two keys give one virtual key, the one listed first is
// the one the virtual key maps to.
std::span<const Key> Keys();

// The key's code as MapVirtualKeyA gives and takes it: the scan code, with
// 0xE0 (or 0xE1) in the high byte for a key sent with that prefix.
WORD CodeOf(const Key& key);

// The key a virtual key names: the left one for VK_SHIFT, VK_CONTROL and
// VK_MENU; null for a virtual key no key of this keyboard gives.
const Key* KeyOfVirtualKey(UINT vk);
// The key of a code (CodeOf); null for none.
const Key* KeyOfCode(WORD code);
// The key at a HID usage (an SDL scancode); null for none.
const Key* KeyOfUsage(unsigned usage);

// VK_SHIFT for VK_LSHIFT and VK_RSHIFT, and so on; other keys unchanged.
BYTE GenericKey(BYTE vk);

}  // namespace orvx::display
