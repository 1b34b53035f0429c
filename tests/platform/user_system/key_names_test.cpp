// GetKeyNameTextA: the names of the US keyboard's keys from the lParam of
// their key messages, the extended keys apart, and the "don't care" bit.
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the lParam of a key message and checks the text and length that GetKeyNameTextA gives for
// it. KeyParam puts the scan code from bit 16 up, the extended flag in bit 24, the "don't care"
// flag in bit 25 and a repeat count of 1 in the low word, so extended 0x1C becomes 0x011C0001,
// "Num Enter". Name makes the call with a roomy buffer for the table and the "don't care" test,
// while the truncation test calls the function directly with a small buffer of its own.
LONG KeyParam(unsigned scanCode, bool extended, bool dontCare = false) {
    return static_cast<LONG>((scanCode << 16) | (extended ? 1u << 24 : 0u) | (dontCare ? 1u << 25 : 0u) | 1u);
}

// The buffer starts with text in it, so a call that returns 0 must also empty the buffer, or the
// length check fails with 9 against 0. The size must not exceed the 64 bytes of the buffer.
std::string Name(LONG lParam, int size = 64) {
    char buffer[64] = "unchanged";
    int n = GetKeyNameTextA(lParam, buffer, size);
    EXPECT_EQ(n, static_cast<int>(std::string(buffer).size()));
    return n ? std::string(buffer) : std::string();
}

TEST(UserKeyNames, NamesOfTheKeys) {
    struct Case {
        unsigned scanCode;
        bool extended;
        const char* name;
    };
    const Case cases[] = {
        {0x01, false, "Esc"},
        {0x02, false, "1"},
        {0x0C, false, "-"},
        {0x0E, false, "Backspace"},
        {0x0F, false, "Tab"},
        {0x10, false, "Q"},
        {0x1C, false, "Enter"},
        {0x1D, false, "Ctrl"},
        {0x1E, false, "A"},
        {0x28, false, "'"},
        {0x29, false, "`"},
        {0x2A, false, "Shift"},
        {0x2B, false, "\\"},
        {0x35, false, "/"},
        {0x36, false, "Right Shift"},
        {0x37, false, "Num *"},
        {0x38, false, "Alt"},
        {0x39, false, "Space"},
        {0x3A, false, "Caps Lock"},
        {0x3B, false, "F1"},
        {0x44, false, "F10"},
        {0x45, false, "Pause"},
        {0x46, false, "Scroll Lock"},
        {0x47, false, "Num 7"},
        {0x4A, false, "Num -"},
        {0x4E, false, "Num +"},
        {0x52, false, "Num 0"},
        {0x53, false, "Num Del"},
        {0x54, false, "Sys Req"},
        {0x56, false, "\\"},
        {0x57, false, "F11"},
        {0x58, false, "F12"},
        {0x7C, false, "F13"},
        {0x1C, true, "Num Enter"},
        {0x1D, true, "Right Ctrl"},
        {0x35, true, "Num /"},
        {0x37, true, "Prnt Scrn"},
        {0x38, true, "Right Alt"},
        {0x45, true, "Num Lock"},
        {0x46, true, "Break"},
        {0x47, true, "Home"},
        {0x48, true, "Up"},
        {0x49, true, "Page Up"},
        {0x4B, true, "Left"},
        {0x4D, true, "Right"},
        {0x4F, true, "End"},
        {0x50, true, "Down"},
        {0x51, true, "Page Down"},
        {0x52, true, "Insert"},
        {0x53, true, "Delete"},
        {0x5B, true, "Left Windows"},
        {0x5C, true, "Right Windows"},
        {0x5D, true, "Application"},
        {0x1E, true, "A"},
        {0x55, false, ""},
        {0x00, false, ""},
    };
    // An empty name in a row means the key has none: Name then expects a return of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.scanCode << (c.extended ? " extended" : ""));
        EXPECT_EQ(Name(KeyParam(c.scanCode, c.extended)), c.name);
    }
}

TEST(UserKeyNames, DontCareNamesBothShiftAndCtrlKeysAlike) {
    EXPECT_EQ(Name(KeyParam(0x2A, false, true)), "Shift");
    EXPECT_EQ(Name(KeyParam(0x36, false, true)), "Shift");
    EXPECT_EQ(Name(KeyParam(0x1D, true, true)), "Ctrl");
    EXPECT_EQ(Name(KeyParam(0x1D, false, true)), "Ctrl");
}

TEST(UserKeyNames, NamesAreCutToTheBuffer) {
    char buffer[8] = "xxxxxxx";
    // The size counts the null, so 3 leaves room for two characters of "Backspace", and the return
    // value is the cut length.
    EXPECT_EQ(GetKeyNameTextA(KeyParam(0x0E, false), buffer, 3), 2);
    EXPECT_STREQ(buffer, "Ba");
    EXPECT_EQ(GetKeyNameTextA(KeyParam(0x1E, false), buffer, 2), 1);
    EXPECT_STREQ(buffer, "A");
    EXPECT_EQ(GetKeyNameTextA(KeyParam(0x0E, false), buffer, 0), 0);
}

}  // namespace
