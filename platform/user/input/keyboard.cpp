// TranslateMessage: key-down messages of character keys post WM_CHAR (or
// WM_SYSCHAR for WM_SYSKEYDOWN) with the character of the US layout under
// the thread's key state: Shift and Caps Lock choose the case of letters,
// Shift the upper row of the other keys, Control letters and a few others
// give control characters.
#include "winapi/user.h"

namespace orvx::user {
namespace {

struct KeyChars {
    UINT vk;
    char plain;
    char shifted;
};

constexpr KeyChars kKeys[] = {
    {'0', '0', ')'},          {'1', '1', '!'},          {'2', '2', '@'},           {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},          {'6', '6', '^'},           {'7', '7', '&'},
    {'8', '8', '*'},          {'9', '9', '('},          {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},     {VK_BACK, 0x08, 0x08},     {VK_TAB, 0x09, 0x09},
    {VK_RETURN, 0x0D, 0x0D},  {VK_ESCAPE, 0x1B, 0x1B},  {VK_MULTIPLY, '*', '*'},   {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},  {VK_DIVIDE, '/', '/'},
};

bool Pressed(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

int CharacterOf(WPARAM vk, LPARAM lp) {
    if (vk == VK_PACKET) return static_cast<int>((lp >> 16) & 0xFF);
    bool shift = Pressed(VK_SHIFT), control = Pressed(VK_CONTROL), alt = Pressed(VK_MENU);
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    if (control && !alt) {
        if (vk >= 'A' && vk <= 'Z') return static_cast<int>(vk - 'A' + 1);
        switch (vk) {
        case VK_OEM_4:
            return 0x1B;
        case VK_OEM_5:
            return 0x1C;
        case VK_OEM_6:
            return 0x1D;
        case VK_RETURN:
            return 0x0A;
        case VK_BACK:
            return 0x7F;
        case VK_ESCAPE:
            return 0x1B;
        case VK_SPACE:
            return ' ';
        case VK_TAB:
            return -1;
        default:
            return -1;
        }
    }
    if (vk >= 'A' && vk <= 'Z') return static_cast<int>(shift != caps ? vk : vk - 'A' + 'a');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        if (!(GetKeyState(VK_NUMLOCK) & 1)) return -1;
        return static_cast<int>(vk - VK_NUMPAD0 + '0');
    }
    if (vk == VK_DECIMAL) return (GetKeyState(VK_NUMLOCK) & 1) ? '.' : -1;
    for (const KeyChars& k : kKeys)
        if (k.vk == vk) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
    return -1;
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// Nonzero for every key message, whether or not a character was posted.
BOOL TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg) return FALSE;
    switch (lpMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        int c = CharacterOf(lpMsg->wParam, lpMsg->lParam);
        if (c >= 0)
            PostMessageA(lpMsg->hwnd, lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, static_cast<WPARAM>(c),
                         lpMsg->lParam);
        return TRUE;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    default:
        return FALSE;
    }
}
