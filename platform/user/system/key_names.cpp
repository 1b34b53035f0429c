// GetKeyNameTextA: the names the US keyboard layout gives its keys, by scan
// code, with the extended keys (the right-hand CTRL and ALT, the keys of
// the navigation block, the keypad's Enter and '/') named apart.
#include "winapi/user.h"

#include <cstring>

namespace {

// Names of the keys without the extended flag, by scan code.
struct KeyName {
    unsigned char scanCode;
    const char* name;
};

constexpr KeyName kKeys[] = {
    {0x01, "Esc"},   {0x02, "1"},     {0x03, "2"},         {0x04, "3"},           {0x05, "4"},
    {0x06, "5"},     {0x07, "6"},     {0x08, "7"},         {0x09, "8"},           {0x0A, "9"},
    {0x0B, "0"},     {0x0C, "-"},     {0x0D, "="},         {0x0E, "Backspace"},   {0x0F, "Tab"},
    {0x10, "Q"},     {0x11, "W"},     {0x12, "E"},         {0x13, "R"},           {0x14, "T"},
    {0x15, "Y"},     {0x16, "U"},     {0x17, "I"},         {0x18, "O"},           {0x19, "P"},
    {0x1A, "["},     {0x1B, "]"},     {0x1C, "Enter"},     {0x1D, "Ctrl"},        {0x1E, "A"},
    {0x1F, "S"},     {0x20, "D"},     {0x21, "F"},         {0x22, "G"},           {0x23, "H"},
    {0x24, "J"},     {0x25, "K"},     {0x26, "L"},         {0x27, ";"},           {0x28, "'"},
    {0x29, "`"},     {0x2A, "Shift"}, {0x2B, "\\"},        {0x2C, "Z"},           {0x2D, "X"},
    {0x2E, "C"},     {0x2F, "V"},     {0x30, "B"},         {0x31, "N"},           {0x32, "M"},
    {0x33, ","},     {0x34, "."},     {0x35, "/"},         {0x36, "Right Shift"}, {0x37, "Num *"},
    {0x38, "Alt"},   {0x39, "Space"}, {0x3A, "Caps Lock"}, {0x3B, "F1"},          {0x3C, "F2"},
    {0x3D, "F3"},    {0x3E, "F4"},    {0x3F, "F5"},        {0x40, "F6"},          {0x41, "F7"},
    {0x42, "F8"},    {0x43, "F9"},    {0x44, "F10"},       {0x45, "Pause"},       {0x46, "Scroll Lock"},
    {0x47, "Num 7"}, {0x48, "Num 8"}, {0x49, "Num 9"},     {0x4A, "Num -"},       {0x4B, "Num 4"},
    {0x4C, "Num 5"}, {0x4D, "Num 6"}, {0x4E, "Num +"},     {0x4F, "Num 1"},       {0x50, "Num 2"},
    {0x51, "Num 3"}, {0x52, "Num 0"}, {0x53, "Num Del"},   {0x54, "Sys Req"},     {0x56, "\\"},
    {0x57, "F11"},   {0x58, "F12"},   {0x7C, "F13"},       {0x7D, "F14"},         {0x7E, "F15"},
    {0x7F, "F16"},
};

// The extended keys with names of their own.
constexpr KeyName kExtendedKeys[] = {
    {0x1C, "Num Enter"},     {0x1D, "Right Ctrl"},  {0x35, "Num /"}, {0x37, "Prnt Scrn"}, {0x38, "Right Alt"},
    {0x45, "Num Lock"},      {0x46, "Break"},       {0x47, "Home"},  {0x48, "Up"},        {0x49, "Page Up"},
    {0x4B, "Left"},          {0x4D, "Right"},       {0x4F, "End"},   {0x50, "Down"},      {0x51, "Page Down"},
    {0x52, "Insert"},        {0x53, "Delete"},      {0x54, "<00>"},  {0x56, "Help"},      {0x5B, "Left Windows"},
    {0x5C, "Right Windows"}, {0x5D, "Application"},
};

const char* Lookup(const KeyName* table, size_t count, unsigned scanCode) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].scanCode == scanCode) return table[i].name;
    return nullptr;
}

const char* NameOf(LONG lParam) {
    auto bits = static_cast<DWORD>(lParam);
    unsigned scanCode = (bits >> 16) & 0xFF;
    bool extended = (bits & (1u << 24)) != 0;
    // "Don't care": the right SHIFT and CTRL are named as the left ones.
    if (bits & (1u << 25)) {
        if (scanCode == 0x36) scanCode = 0x2A;
        if (extended && scanCode == 0x1D) extended = false;
    }
    if (extended) {
        if (const char* name = Lookup(kExtendedKeys, sizeof kExtendedKeys / sizeof kExtendedKeys[0], scanCode))
            return name;
        // An extended character key is named by its character, a key the
        // layout has no extended form of by nothing.
        const char* plain = Lookup(kKeys, sizeof kKeys / sizeof kKeys[0], scanCode);
        return plain && plain[1] == 0 ? plain : nullptr;
    }
    return Lookup(kKeys, sizeof kKeys / sizeof kKeys[0], scanCode);
}

}  // namespace

// The name cut to cchSize - 1 characters; 0 for a key without a name.
int GetKeyNameTextA(LONG lParam, LPSTR lpString, int cchSize) {
    if (!lpString || cchSize <= 0) return 0;
    const char* name = NameOf(lParam);
    if (!name) {
        lpString[0] = 0;
        return 0;
    }
    size_t n = std::strlen(name);
    if (n > static_cast<size_t>(cchSize) - 1) n = static_cast<size_t>(cchSize) - 1;
    std::memcpy(lpString, name, n);
    lpString[n] = 0;
    return static_cast<int>(n);
}
