// MapVirtualKeyA over the keys of a US keyboard: virtual keys to scan
// codes (plain and with the 0xE0/0xE1 prefix of extended keys) and to
// characters, scan codes back to virtual keys (generic and sided).
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The US layout, whichever one the machine running the Windows build uses.
bool UsLayout() {
#if defined(_WIN32)
    // The low word of a keyboard layout handle is the language identifier, and 0x0409 is US
    // English. The argument 0 asks for the calling thread's layout.
    return LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))) == 0x0409;
#else
    return true;
#endif
}

// Each row gives one virtual key and the answers expected from three different mappings of it.
struct VirtualKeyCase {
    const char* what;
    UINT vk;
    // The code without any prefix, so both Control keys give 0x1D. It is 0 where there is no such
    // code, as for Pause.
    UINT scan;    // MAPVK_VK_TO_VSC
    // The same code with the prefix in the high byte, which tells the sides apart: right Control
    // is 0xE01D, left Control stays 0x1D.
    UINT scanEx;  // MAPVK_VK_TO_VSC_EX
    // The character without Shift, except that letters come as capitals. Keys that produce no
    // character have 0.
    UINT chr;     // MAPVK_VK_TO_CHAR
};

// Several keys may share a scan code. The slash and keypad divide both have 0x35 and differ only
// in the extended column, where divide is 0xE035. Generic Shift, Control and Alt repeat the row of
// their left key. The last rows expect 0 for values that have no key here.
const VirtualKeyCase kVirtualKeys[] = {
    {"letter", 'A', 0x1E, 0x1E, 'A'},
    {"letter", 'Z', 0x2C, 0x2C, 'Z'},
    {"digit", '0', 0x0B, 0x0B, '0'},
    {"digit", '7', 0x08, 0x08, '7'},
    {"Escape", VK_ESCAPE, 0x01, 0x01, 0x1B},
    {"Backspace", VK_BACK, 0x0E, 0x0E, 0x08},
    {"Tab", VK_TAB, 0x0F, 0x0F, 0x09},
    {"Return", VK_RETURN, 0x1C, 0x1C, 0x0D},
    {"Space", VK_SPACE, 0x39, 0x39, ' '},
    {"Caps Lock", VK_CAPITAL, 0x3A, 0x3A, 0},
    {"minus", VK_OEM_MINUS, 0x0C, 0x0C, '-'},
    {"equals", VK_OEM_PLUS, 0x0D, 0x0D, '='},
    {"left bracket", VK_OEM_4, 0x1A, 0x1A, '['},
    {"right bracket", VK_OEM_6, 0x1B, 0x1B, ']'},
    {"backslash", VK_OEM_5, 0x2B, 0x2B, '\\'},
    {"semicolon", VK_OEM_1, 0x27, 0x27, ';'},
    {"apostrophe", VK_OEM_7, 0x28, 0x28, '\''},
    {"grave", VK_OEM_3, 0x29, 0x29, '`'},
    {"comma", VK_OEM_COMMA, 0x33, 0x33, ','},
    {"period", VK_OEM_PERIOD, 0x34, 0x34, '.'},
    {"slash", VK_OEM_2, 0x35, 0x35, '/'},
    {"the ISO key beside the left Shift", VK_OEM_102, 0x56, 0x56, '\\'},
    {"Shift: the left one", VK_SHIFT, 0x2A, 0x2A, 0},
    {"left Shift", VK_LSHIFT, 0x2A, 0x2A, 0},
    {"right Shift", VK_RSHIFT, 0x36, 0x36, 0},
    {"Control: the left one", VK_CONTROL, 0x1D, 0x1D, 0},
    {"left Control", VK_LCONTROL, 0x1D, 0x1D, 0},
    {"right Control", VK_RCONTROL, 0x1D, 0xE01D, 0},
    {"Alt: the left one", VK_MENU, 0x38, 0x38, 0},
    {"left Alt", VK_LMENU, 0x38, 0x38, 0},
    {"right Alt", VK_RMENU, 0x38, 0xE038, 0},
    {"left Windows key", VK_LWIN, 0x5B, 0xE05B, 0},
    {"right Windows key", VK_RWIN, 0x5C, 0xE05C, 0},
    {"Apps", VK_APPS, 0x5D, 0xE05D, 0},
    {"F1", VK_F1, 0x3B, 0x3B, 0},
    {"F10", VK_F10, 0x44, 0x44, 0},
    {"F11", VK_F11, 0x57, 0x57, 0},
    {"F12", VK_F12, 0x58, 0x58, 0},
    {"F13", VK_F13, 0x64, 0x64, 0},
    {"F14", VK_F14, 0x65, 0x65, 0},
    {"F15", VK_F15, 0x66, 0x66, 0},
    {"F16", VK_F16, 0x67, 0x67, 0},
    {"F17", VK_F17, 0x68, 0x68, 0},
    {"F18", VK_F18, 0x69, 0x69, 0},
    {"F19", VK_F19, 0x6A, 0x6A, 0},
    {"F20", VK_F20, 0x6B, 0x6B, 0},
    {"F21", VK_F21, 0x6C, 0x6C, 0},
    {"F22", VK_F22, 0x6D, 0x6D, 0},
    {"F23", VK_F23, 0x6E, 0x6E, 0},
    {"F24", VK_F24, 0x76, 0x76, 0},
    {"Print Screen: the code Alt+Print Screen sends", VK_SNAPSHOT, 0x54, 0x54, 0},
    {"Scroll Lock", VK_SCROLL, 0x46, 0x46, 0},
    {"Pause: only with its 0xE1 prefix", VK_PAUSE, 0, 0xE11D, 0},
    {"Break (Control+Pause)", VK_CANCEL, 0x46, 0xE046, 0x03},
    {"Num Lock", VK_NUMLOCK, 0x45, 0x45, 0},
    {"keypad divide", VK_DIVIDE, 0x35, 0xE035, '/'},
    {"keypad multiply", VK_MULTIPLY, 0x37, 0x37, '*'},
    {"keypad minus", VK_SUBTRACT, 0x4A, 0x4A, '-'},
    {"keypad plus", VK_ADD, 0x4E, 0x4E, '+'},
    {"keypad 0", VK_NUMPAD0, 0x52, 0x52, '0'},
    {"keypad 5", VK_NUMPAD0 + 5, 0x4C, 0x4C, '5'},
    {"keypad 9", VK_NUMPAD9, 0x49, 0x49, '9'},
    {"keypad point", VK_DECIMAL, 0x53, 0x53, '.'},
    {"keypad 5 without Num Lock", VK_CLEAR, 0x4C, 0x4C, 0},
    // The navigation keys map to the keypad key that gives them too.
    {"Home", VK_HOME, 0x47, 0x47, 0},
    {"End", VK_END, 0x4F, 0x4F, 0},
    {"Page Up", VK_PRIOR, 0x49, 0x49, 0},
    {"Page Down", VK_NEXT, 0x51, 0x51, 0},
    {"Insert", VK_INSERT, 0x52, 0x52, 0},
    {"Delete", VK_DELETE, 0x53, 0x53, 0},
    {"left arrow", VK_LEFT, 0x4B, 0x4B, 0},
    {"right arrow", VK_RIGHT, 0x4D, 0x4D, 0},
    {"up arrow", VK_UP, 0x48, 0x48, 0},
    {"down arrow", VK_DOWN, 0x50, 0x50, 0},
    {"no key", 0, 0, 0, 0},
    {"a mouse button", VK_LBUTTON, 0, 0, 0},
    {"keypad separator: not on this keyboard", VK_SEPARATOR, 0, 0, 0},
};

TEST(VirtualKeyMap, VirtualKeysToScanCodesAndCharacters) {
    // Punctuation keys move between layouts, so on another one the rows would fail without
    // MapVirtualKeyA being at fault.
    if (!UsLayout()) GTEST_SKIP() << "the cases are the US keyboard layout's";
    for (const VirtualKeyCase& c : kVirtualKeys) {
        char trace[96];
        // The longest description fits the buffer with its number, and snprintf would cut a longer
        // one instead of writing past the end.
        std::snprintf(trace, sizeof trace, "%s (0x%02X)", c.what, c.vk);
        // The trace is attached to failures until the end of this pass, so a failed comparison
        // names its key. The checks do not stop the loop, and one run reports every wrong row.
        SCOPED_TRACE(trace);
        EXPECT_EQ(MapVirtualKeyA(c.vk, MAPVK_VK_TO_VSC), c.scan);
        EXPECT_EQ(MapVirtualKeyA(c.vk, MAPVK_VK_TO_VSC_EX), c.scanEx);
        EXPECT_EQ(MapVirtualKeyA(c.vk, MAPVK_VK_TO_CHAR), c.chr);
    }
}

// The opposite direction: one scan code and the virtual keys expected from the generic and the
// sided mapping.
struct ScanCase {
    const char* what;
    UINT scan;  // with the prefix in the high byte
    // The generic key, so 0x2A and 0x36 both give VK_SHIFT.
    UINT vk;    // MAPVK_VSC_TO_VK
    // The sided key, so 0x2A gives VK_LSHIFT and 0x36 gives VK_RSHIFT. For keys without sides it
    // equals the generic one.
    UINT vkEx;  // MAPVK_VSC_TO_VK_EX
};

// This is not the first table turned round. VK_NUMPAD0 + 5 gives 0x4C there, but 0x4C comes back
// as VK_CLEAR, the key's meaning without Num Lock. Likewise 0xE037 and 0x54 both lead to
// VK_SNAPSHOT, which itself maps only to 0x54. The last rows hold that an unknown prefix is not
// dropped: 0xE21E gives 0, not the letter A of 0x1E.
const ScanCase kScans[] = {
    {"letter", 0x1E, 'A', 'A'},
    {"digit", 0x0B, '0', '0'},
    {"Return", 0x1C, VK_RETURN, VK_RETURN},
    {"keypad Enter", 0xE01C, VK_RETURN, VK_RETURN},
    {"left Control", 0x1D, VK_CONTROL, VK_LCONTROL},
    {"right Control", 0xE01D, VK_CONTROL, VK_RCONTROL},
    {"left Shift", 0x2A, VK_SHIFT, VK_LSHIFT},
    {"right Shift", 0x36, VK_SHIFT, VK_RSHIFT},
    {"left Alt", 0x38, VK_MENU, VK_LMENU},
    {"right Alt", 0xE038, VK_MENU, VK_RMENU},
    {"slash", 0x35, VK_OEM_2, VK_OEM_2},
    {"keypad divide", 0xE035, VK_DIVIDE, VK_DIVIDE},
    {"keypad multiply", 0x37, VK_MULTIPLY, VK_MULTIPLY},
    {"Print Screen", 0xE037, VK_SNAPSHOT, VK_SNAPSHOT},
    {"Alt+Print Screen", 0x54, VK_SNAPSHOT, VK_SNAPSHOT},
    {"the ISO key beside the left Shift", 0x56, VK_OEM_102, VK_OEM_102},
    {"Num Lock", 0x45, VK_NUMLOCK, VK_NUMLOCK},
    {"Pause", 0xE11D, VK_PAUSE, VK_PAUSE},
    {"Scroll Lock", 0x46, VK_SCROLL, VK_SCROLL},
    {"Break", 0xE046, VK_CANCEL, VK_CANCEL},
    {"keypad 7: Home, as without Num Lock", 0x47, VK_HOME, VK_HOME},
    {"Home", 0xE047, VK_HOME, VK_HOME},
    {"keypad 5: Clear", 0x4C, VK_CLEAR, VK_CLEAR},
    {"keypad point: Delete", 0x53, VK_DELETE, VK_DELETE},
    {"Delete", 0xE053, VK_DELETE, VK_DELETE},
    {"left arrow", 0xE04B, VK_LEFT, VK_LEFT},
    {"left Windows key", 0xE05B, VK_LWIN, VK_LWIN},
    {"right Windows key", 0xE05C, VK_RWIN, VK_RWIN},
    {"Apps", 0xE05D, VK_APPS, VK_APPS},
    {"F11", 0x57, VK_F11, VK_F11},
    {"F13", 0x64, VK_F13, VK_F13},
    {"F23", 0x6E, VK_F23, VK_F23},
    {"F24", 0x76, VK_F24, VK_F24},
    {"no code", 0, 0, 0},
    {"an extended code no key sends", 0xE045, 0, 0},
    {"an 0xE1 code no key sends", 0xE11E, 0, 0},
    {"a prefix that is none", 0xE21E, 0, 0},
};

TEST(VirtualKeyMap, ScanCodesToVirtualKeys) {
    // The same condition as for the first table, since these rows also name US keys.
    if (!UsLayout()) GTEST_SKIP() << "the cases are the US keyboard layout's";
    for (const ScanCase& c : kScans) {
        char trace[96];
        // Four digits are printed here because the code may carry a prefix in its high byte.
        std::snprintf(trace, sizeof trace, "%s (0x%04X)", c.what, c.scan);
        SCOPED_TRACE(trace);
        // Both mappings get the full code with its prefix, and the prefix matters even to the
        // generic one: 0x35 is the slash and 0xE035 keypad divide.
        EXPECT_EQ(MapVirtualKeyA(c.scan, MAPVK_VSC_TO_VK), c.vk);
        EXPECT_EQ(MapVirtualKeyA(c.scan, MAPVK_VSC_TO_VK_EX), c.vkEx);
    }
}

}  // namespace
