// Accelerator tables: LoadAcceleratorsA (an ACCELERATORS resource of
// ACCELTABLEENTRY records), CreateAcceleratorTableA, CopyAcceleratorTableA,
// DestroyAcceleratorTable, and TranslateAcceleratorA, which turns a key
// message that matches an entry into the WM_COMMAND (or, for a window-menu
// command, WM_SYSCOMMAND) it stands for, with 1 in wParam's high word.
#include "base/handle_table.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/user.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvx::user {
namespace {

// Difference from Windows: accelerator tables are numbered in a table of
// their own under the menus' tag, so an accelerator table's handle may
// have a menu's value; each function checks its own kind of handle.
using Table = base::HandleTable<std::unique_ptr<std::vector<ACCEL>>, base::HandleTag::Menu>;
constinit base::Immortal<Table> table;

std::vector<ACCEL>* FindTable(HACCEL h) {
    auto* slot = table.value.Find(reinterpret_cast<std::uintptr_t>(h));
    return slot && *slot ? slot->get() : nullptr;
}

HACCEL NewTable(std::vector<ACCEL> entries) {
    std::uint32_t h = table.value.Add([&](std::unique_ptr<std::vector<ACCEL>>& slot, std::uint32_t) {
        slot = std::make_unique<std::vector<ACCEL>>(std::move(entries));
    });
    if (!h) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return reinterpret_cast<HACCEL>(static_cast<std::uintptr_t>(h));
}

constexpr BYTE kFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;

bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

// Where a command sits in a menu: the drop-down that holds it (null for an
// item of the bar itself) and its position in the bar.
bool FindCommand(HMENU menu, UINT id, HMENU* popup, int* position) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (!sub) {
            if (GetMenuItemID(menu, i) == id) {
                *popup = nullptr;
                *position = i;
                return true;
            }
        } else if (GetMenuState(sub, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
            *popup = sub;
            *position = i;
            return true;
        }
    }
    return false;
}

// The entry's command for its window: the window menu's items give
// WM_SYSCOMMAND, the menu bar's are sent only while enabled, and the
// menu hears WM_INITMENU and WM_INITMENUPOPUP first, as if it opened.
void Dispatch(HWND hwnd, WORD cmd) {
    if (!IsWindow(hwnd)) return;
    bool child = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
    HMENU system = GetSystemMenu(hwnd, FALSE);
    bool systemItem = system && GetMenuState(system, cmd, MF_BYCOMMAND) != static_cast<UINT>(-1);
    HMENU bar = child ? nullptr : GetMenu(hwnd);
    HMENU popup = nullptr;
    int position = 0;
    bool barItem = !systemItem && bar && FindCommand(bar, cmd, &popup, &position);
    HMENU menu = systemItem ? system : barItem ? bar : nullptr;
    if (menu) {
        bool quiet = !IsWindowEnabled(hwnd) || GetCapture() || (!systemItem && IsIconic(hwnd));
        if (quiet) return;
        SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        if (!IsWindow(hwnd)) return;
        HMENU opened = systemItem ? system : popup;
        if (opened) {
            SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(opened),
                         MAKELPARAM(systemItem ? 0 : position, systemItem ? 1 : 0));
            if (!IsWindow(hwnd)) return;
        }
        UINT state = GetMenuState(menu, cmd, MF_BYCOMMAND);
        if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return;
    }
    SendMessageA(hwnd, systemItem ? WM_SYSCOMMAND : WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// The resource's errors are FindResourceA's.
// No known difference from Windows.
HACCEL LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName) {
    HRSRC r = FindResourceA(hInstance, lpTableName, RT_ACCELERATOR);
    if (!r) return nullptr;
    const auto* p = static_cast<const std::uint8_t*>(LockResource(LoadResource(hInstance, r)));
    DWORD size = SizeofResource(hInstance, r);
    std::vector<ACCEL> entries;
    for (DWORD at = 0; at + 8 <= size; at += 8) {
        ACCEL a{};
        a.fVirt = static_cast<BYTE>(p[at] & kFlags);
        a.key = static_cast<WORD>(p[at + 2] | (p[at + 3] << 8));
        a.cmd = static_cast<WORD>(p[at + 4] | (p[at + 5] << 8));
        entries.push_back(a);
        if (p[at] & 0x80) break;  // the last entry
    }
    return NewTable(std::move(entries));
}

// No known difference from Windows.
HACCEL CreateAcceleratorTableA(LPACCEL paccel, int cAccel) {
    if (!paccel || cAccel <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<ACCEL> entries(paccel, paccel + cAccel);
    for (ACCEL& a : entries) a.fVirt &= kFlags;
    return NewTable(std::move(entries));
}

// A handle that is no table gives FALSE and leaves the last error as it
// was, as Wine does (the documentation names no error).
// No known difference from Windows.
BOOL DestroyAcceleratorTable(HACCEL hAccel) {
    if (!FindTable(hAccel)) return FALSE;
    table.value.Remove(reinterpret_cast<std::uintptr_t>(hAccel),
                       [](std::unique_ptr<std::vector<ACCEL>>& slot) { slot.reset(); });
    return TRUE;
}

// With no buffer: the number of entries. Otherwise the entries copied, at
// most cAccelEntries. A handle that is no table gives 0, the last error
// as it was.
// No known difference from Windows.
int CopyAcceleratorTableA(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries) {
    std::vector<ACCEL>* t = FindTable(hAccelSrc);
    if (!t) return 0;
    int count = static_cast<int>(t->size());
    if (!lpAccelDst) return count;
    if (cAccelEntries < count) count = cAccelEntries < 0 ? 0 : cAccelEntries;
    for (int i = 0; i < count; ++i) lpAccelDst[i] = (*t)[i];
    return count;
}

// Virtual-key entries match WM_KEYDOWN and WM_SYSKEYDOWN with exactly their
// Shift, Ctrl and Alt held; character entries match WM_CHAR and WM_SYSCHAR
// with Alt held as they ask (Shift and Ctrl are in the character). A match is translated (nonzero) even when the
// command is not sent: a disabled window, a captured mouse, a minimised
// window's menu command, a grayed item, a window that is gone. A table
// that is not one translates nothing (0, the last error as it was).
// No known difference from Windows.
int TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
    std::vector<ACCEL>* t = FindTable(hAccTable);
    if (!t || !lpMsg) return 0;
    UINT message = lpMsg->message;
    bool key = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!key && !character) return 0;
    BYTE held = static_cast<BYTE>((KeyDown(VK_SHIFT) ? FSHIFT : 0) | (KeyDown(VK_CONTROL) ? FCONTROL : 0) |
                                  (KeyDown(VK_MENU) ? FALT : 0));
    for (const ACCEL& a : *t) {
        bool match = false;
        if (a.fVirt & FVIRTKEY) {
            match = key && lpMsg->wParam == a.key && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == held;
        } else if (character && lpMsg->wParam == a.key) {
            match = ((a.fVirt & FALT) != 0) == ((held & FALT) != 0);
        }
        if (!match) continue;
        Dispatch(hWnd, a.cmd);
        return 1;
    }
    return 0;
}
