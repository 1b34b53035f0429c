// TranslateMessage: key-down messages of character keys post WM_CHAR (or
// WM_SYSCHAR). The keyboard state is not tracked yet, so letters come out
// in lower case unless Caps Lock or Shift is reported by later input code.
#include "user/window_internal.h"

namespace orvx::user {
namespace {

int CharacterOf(WPARAM vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<int>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<int>(vk);
    switch (vk) {
    case 0x08: return 0x08;   // VK_BACK
    case 0x09: return 0x09;   // VK_TAB
    case 0x0D: return 0x0D;   // VK_RETURN
    case 0x1B: return 0x1B;   // VK_ESCAPE
    case 0x20: return 0x20;   // VK_SPACE
    default:
        if (vk >= 0x60 && vk <= 0x69) return static_cast<int>(vk - 0x60 + '0');   // numeric keypad
        return -1;
    }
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
        int c = CharacterOf(lpMsg->wParam);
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
