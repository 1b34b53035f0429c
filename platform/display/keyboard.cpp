// The US keyboard's keys: virtual keys, set-1 scan codes and extended flags.
#include "display/keyboard.h"

#include "winapi/user.h"

namespace orvx::display {
namespace {

constexpr Key kKeys[] = {
    // letters and digits
    {0x04, 'A', 0x1E, false, 0},
    {0x05, 'B', 0x30, false, 0},
    {0x06, 'C', 0x2E, false, 0},
    {0x07, 'D', 0x20, false, 0},
    {0x08, 'E', 0x12, false, 0},
    {0x09, 'F', 0x21, false, 0},
    {0x0A, 'G', 0x22, false, 0},
    {0x0B, 'H', 0x23, false, 0},
    {0x0C, 'I', 0x17, false, 0},
    {0x0D, 'J', 0x24, false, 0},
    {0x0E, 'K', 0x25, false, 0},
    {0x0F, 'L', 0x26, false, 0},
    {0x10, 'M', 0x32, false, 0},
    {0x11, 'N', 0x31, false, 0},
    {0x12, 'O', 0x18, false, 0},
    {0x13, 'P', 0x19, false, 0},
    {0x14, 'Q', 0x10, false, 0},
    {0x15, 'R', 0x13, false, 0},
    {0x16, 'S', 0x1F, false, 0},
    {0x17, 'T', 0x14, false, 0},
    {0x18, 'U', 0x16, false, 0},
    {0x19, 'V', 0x2F, false, 0},
    {0x1A, 'W', 0x11, false, 0},
    {0x1B, 'X', 0x2D, false, 0},
    {0x1C, 'Y', 0x15, false, 0},
    {0x1D, 'Z', 0x2C, false, 0},
    {0x1E, '1', 0x02, false, 0},
    {0x1F, '2', 0x03, false, 0},
    {0x20, '3', 0x04, false, 0},
    {0x21, '4', 0x05, false, 0},
    {0x22, '5', 0x06, false, 0},
    {0x23, '6', 0x07, false, 0},
    {0x24, '7', 0x08, false, 0},
    {0x25, '8', 0x09, false, 0},
    {0x26, '9', 0x0A, false, 0},
    {0x27, '0', 0x0B, false, 0},
    // the rest of the main block
    {0x28, VK_RETURN, 0x1C, false, 0},
    {0x29, VK_ESCAPE, 0x01, false, 0},
    {0x2A, VK_BACK, 0x0E, false, 0},
    {0x2B, VK_TAB, 0x0F, false, 0},
    {0x2C, VK_SPACE, 0x39, false, 0},
    {0x2D, VK_OEM_MINUS, 0x0C, false, 0},
    {0x2E, VK_OEM_PLUS, 0x0D, false, 0},
    {0x2F, VK_OEM_4, 0x1A, false, 0},
    {0x30, VK_OEM_6, 0x1B, false, 0},
    {0x31, VK_OEM_5, 0x2B, false, 0},
    {0x32, VK_OEM_5, 0x2B, false, 0},  // the ISO key left of Return sends the same code
    {0x33, VK_OEM_1, 0x27, false, 0},
    {0x34, VK_OEM_7, 0x28, false, 0},
    {0x35, VK_OEM_3, 0x29, false, 0},
    {0x36, VK_OEM_COMMA, 0x33, false, 0},
    {0x37, VK_OEM_PERIOD, 0x34, false, 0},
    {0x38, VK_OEM_2, 0x35, false, 0},
    {0x39, VK_CAPITAL, 0x3A, false, 0},
    {0x64, VK_OEM_102, 0x56, false, 0},  // the ISO key beside the left Shift
    {0xE0, VK_LCONTROL, 0x1D, false, 0},
    {0xE1, VK_LSHIFT, 0x2A, false, 0},
    {0xE2, VK_LMENU, 0x38, false, 0},
    {0xE3, VK_LWIN, 0x5B, true, 0},
    {0xE4, VK_RCONTROL, 0x1D, true, 0},
    {0xE5, VK_RSHIFT, 0x36, false, 0},
    {0xE6, VK_RMENU, 0x38, true, 0},
    {0xE7, VK_RWIN, 0x5C, true, 0},
    {0x65, VK_APPS, 0x5D, true, 0},
    // function keys
    {0x3A, VK_F1, 0x3B, false, 0},
    {0x3B, VK_F2, 0x3C, false, 0},
    {0x3C, VK_F3, 0x3D, false, 0},
    {0x3D, VK_F4, 0x3E, false, 0},
    {0x3E, VK_F5, 0x3F, false, 0},
    {0x3F, VK_F6, 0x40, false, 0},
    {0x40, VK_F7, 0x41, false, 0},
    {0x41, VK_F8, 0x42, false, 0},
    {0x42, VK_F9, 0x43, false, 0},
    {0x43, VK_F10, 0x44, false, 0},
    {0x44, VK_F11, 0x57, false, 0},
    {0x45, VK_F12, 0x58, false, 0},
    {0x68, VK_F13, 0x64, false, 0},
    {0x69, VK_F14, 0x65, false, 0},
    {0x6A, VK_F15, 0x66, false, 0},
    {0x6B, VK_F16, 0x67, false, 0},
    {0x6C, VK_F17, 0x68, false, 0},
    {0x6D, VK_F18, 0x69, false, 0},
    {0x6E, VK_F19, 0x6A, false, 0},
    {0x6F, VK_F20, 0x6B, false, 0},
    {0x70, VK_F21, 0x6C, false, 0},
    {0x71, VK_F22, 0x6D, false, 0},
    {0x72, VK_F23, 0x6E, false, 0},
    {0x73, VK_F24, 0x76, false, 0},
    // Print Screen, Scroll Lock, Pause. Alt+Print Screen sends a code of its
    // own, which is the one VK_SNAPSHOT maps to; Control+Pause sends Break.
    // Pause's code is the first two bytes of its three (0xE1 0x1D 0x45); its
    // key messages carry the last.
    {0x00, VK_SNAPSHOT, 0x54, false, 0},
    {0x46, VK_SNAPSHOT, 0x37, true, 0},
    {0x47, VK_SCROLL, 0x46, false, 0},
    {0x48, VK_PAUSE, 0x45, false, 0, 0xE11D},
    {0x00, VK_CANCEL, 0x46, true, 0},
    // The keypad. A virtual key that the keypad and the navigation block
    // both give (VK_HOME ...) maps to the keypad's code, without a prefix,
    // as the US layout lists the keypad first.
    {0x53, VK_NUMLOCK, 0x45, true, 0, 0x45},  // extended in key messages, not in its code
    {0x54, VK_DIVIDE, 0x35, true, 0},
    {0x55, VK_MULTIPLY, 0x37, false, 0},
    {0x56, VK_SUBTRACT, 0x4A, false, 0},
    {0x57, VK_ADD, 0x4E, false, 0},
    {0x58, VK_RETURN, 0x1C, true, 0},
    {0x59, VK_END, 0x4F, false, VK_NUMPAD0 + 1},
    {0x5A, VK_DOWN, 0x50, false, VK_NUMPAD0 + 2},
    {0x5B, VK_NEXT, 0x51, false, VK_NUMPAD0 + 3},
    {0x5C, VK_LEFT, 0x4B, false, VK_NUMPAD0 + 4},
    {0x5D, VK_CLEAR, 0x4C, false, VK_NUMPAD0 + 5},
    {0x5E, VK_RIGHT, 0x4D, false, VK_NUMPAD0 + 6},
    {0x5F, VK_HOME, 0x47, false, VK_NUMPAD0 + 7},
    {0x60, VK_UP, 0x48, false, VK_NUMPAD0 + 8},
    {0x61, VK_PRIOR, 0x49, false, VK_NUMPAD0 + 9},
    {0x62, VK_INSERT, 0x52, false, VK_NUMPAD0},
    {0x63, VK_DELETE, 0x53, false, VK_DECIMAL},
    // the navigation block
    {0x49, VK_INSERT, 0x52, true, 0},
    {0x4A, VK_HOME, 0x47, true, 0},
    {0x4B, VK_PRIOR, 0x49, true, 0},
    {0x4C, VK_DELETE, 0x53, true, 0},
    {0x4D, VK_END, 0x4F, true, 0},
    {0x4E, VK_NEXT, 0x51, true, 0},
    {0x4F, VK_RIGHT, 0x4D, true, 0},
    {0x50, VK_LEFT, 0x4B, true, 0},
    {0x51, VK_DOWN, 0x50, true, 0},
    {0x52, VK_UP, 0x48, true, 0},
};

}  // namespace

std::span<const Key> Keys() { return kKeys; }

BYTE GenericKey(BYTE vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return vk;
    }
}

const Key* KeyOfVirtualKey(UINT vk) {
    if (vk == VK_SHIFT) vk = VK_LSHIFT;
    else if (vk == VK_CONTROL) vk = VK_LCONTROL;
    else if (vk == VK_MENU) vk = VK_LMENU;
    if (vk == 0) return nullptr;
    for (const Key& k : kKeys)
        if (k.vk == vk || k.numLockVk == vk) return &k;
    return nullptr;
}

WORD CodeOf(const Key& key) {
    if (key.code) return key.code;
    return key.extended ? static_cast<WORD>(0xE000 | key.scan) : key.scan;
}

const Key* KeyOfCode(WORD code) {
    if (code == 0) return nullptr;
    for (const Key& k : kKeys)
        if (CodeOf(k) == code) return &k;
    return nullptr;
}

const Key* KeyOfUsage(unsigned usage) {
    if (usage == 0) return nullptr;
    for (const Key& k : kKeys)
        if (k.usage == usage) return &k;
    return nullptr;
}

}  // namespace orvx::display
