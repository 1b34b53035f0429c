// Menus: the HMENU handle table, creating and destroying menus, and the
// MF_* calls that add, remove and query items.
#include "user/menus/menu_internal.h"

#include "base/handle_table.h"

#include "winapi/kernel.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace orvx::user::menus {
namespace {

// Menus in a base::HandleTable; the table owns them.
using Table = base::HandleTable<std::unique_ptr<Menu>, base::HandleTag::Menu>;

constinit base::Immortal<Table> table;  // never destroyed: menus may outlive static records

Table& TheTable() { return table.value; }

void FreeMenu(Menu* m) {
    TheTable().Remove(reinterpret_cast<std::uintptr_t>(m->handle), [](std::unique_ptr<Menu>& slot) { slot.reset(); });
}

// Item flags split into what describes the item and what is its state.
constexpr UINT kTypeFlags = MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT;

}  // namespace

// An item from MF_* flags as AppendMenuA, InsertMenuA and ModifyMenuA take
// them: a string item's pointer is its text, a bitmap item's the bitmap, an
// owner-drawn item's the application's value.
bool MakeItem(UINT flags, UINT_PTR id, LPCSTR text, MenuItem* item) {
    item->type = flags & kTypeFlags;
    item->state = flags & kStateFlags;
    item->id = static_cast<UINT>(id);
    item->submenu = nullptr;
    if (flags & MF_POPUP) {
        Menu* sub = CheckMenu(reinterpret_cast<HMENU>(id));
        if (!sub) return false;
        item->submenu = sub->handle;
    }
    if (item->type & MF_SEPARATOR) {
        item->id = 0;
        item->submenu = nullptr;
        return true;
    }
    if (flags & MF_BITMAP) {
        item->bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(text));
    } else if (flags & MF_OWNERDRAW) {
        item->data = reinterpret_cast<ULONG_PTR>(text);
    } else if (text) {
        item->text = text;
        item->hasText = true;
    } else if (!item->submenu) {
        // A string item without a string is a separator.
        item->type |= MF_SEPARATOR;
    }
    return true;
}

namespace {

// Depth first, as far down as the menus go: a submenu is searched before
// the item that opens it answers for itself. Menus hold no cycles (the
// calls that add submenus refuse them), and a menu reached twice is
// searched once.
bool Locate(Menu* m, UINT item, UINT flags, Menu** owner, size_t* index) {
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return false;
        *owner = m;
        *index = item;
        return true;
    }
    struct Frame {
        Menu* menu;
        size_t next;  // the item to look at next
        bool below;   // the submenu of item next has been searched
    };
    std::vector<Frame> stack{{m, 0, false}};
    std::unordered_set<HMENU> seen{m->handle};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next >= f.menu->items.size()) {
            stack.pop_back();
            continue;
        }
        const MenuItem& it = f.menu->items[f.next];
        if (it.submenu && !f.below) {
            f.below = true;
            Menu* sub = FindMenu(it.submenu);
            if (sub && seen.insert(sub->handle).second) stack.push_back(Frame{sub, 0, false});  // f is stale now
            continue;
        }
        // A submenu item answers to its submenu's handle and to its own command.
        bool match = it.id == item || (it.submenu && static_cast<UINT>(reinterpret_cast<UINT_PTR>(it.submenu)) == item);
        if (match) {
            *owner = f.menu;
            *index = f.next;
            return true;
        }
        ++f.next;
        f.below = false;
    }
    return false;
}

// Every menu below m, m included, each once.
std::vector<Menu*> TreeOf(Menu* m) {
    std::vector<Menu*> found{m};
    std::unordered_set<Menu*> seen{m};
    for (size_t i = 0; i < found.size(); ++i)
        for (const MenuItem& it : found[i]->items)
            if (Menu* sub = FindMenu(it.submenu))
                if (seen.insert(sub).second) found.push_back(sub);
    return found;
}

BOOL TakeItem(HMENU hMenu, UINT uPosition, UINT uFlags, bool destroySubmenu) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return FALSE;
    Menu* owner = nullptr;
    size_t index = 0;
    if (!LocateItem(m, uPosition, uFlags, &owner, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    HMENU sub = owner->items[index].submenu;
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
    MenuChanged(owner);
    if (destroySubmenu)
        if (Menu* s = FindMenu(sub)) DestroyMenuTree(s);
    return TRUE;
}

}  // namespace

Menu* FindMenu(HMENU handle) {
    std::unique_ptr<Menu>* slot = TheTable().Find(reinterpret_cast<std::uintptr_t>(handle));
    return slot ? slot->get() : nullptr;
}

Menu* CheckMenu(HMENU handle) {
    Menu* m = FindMenu(handle);
    if (!m) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return m;
}

Menu* NewMenu(bool popup) {
    Menu* m = nullptr;
    TheTable().Add([&m, popup](std::unique_ptr<Menu>& slot, std::uint32_t handle) {
        slot = std::make_unique<Menu>();
        slot->handle = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(handle));
        slot->popup = popup;
        m = slot.get();
    });
    return m;
}

void DestroyMenuTree(Menu* m) {
    for (Menu* each : TreeOf(m)) FreeMenu(each);
}

bool MenuContains(HMENU outer, HMENU inner) {
    if (outer == inner) return true;
    Menu* m = FindMenu(outer);
    if (!m) return false;
    for (Menu* each : TreeOf(m))
        if (each->handle == inner) return true;
    return false;
}

void MenuChanged(Menu* m) {
    m->measured = false;
    m->barWidth = -1;
}

bool LocateItem(Menu* m, UINT item, UINT flags, Menu** owner, size_t* index) {
    return Locate(m, item, flags, owner, index);
}

MenuItem* ItemOf(HMENU hMenu, UINT item, UINT flags) {
    Menu* m = FindMenu(hMenu);
    Menu* owner = nullptr;
    size_t index = 0;
    if (!m || !LocateItem(m, item, flags, &owner, &index)) return nullptr;
    return &owner->items[index];
}

}  // namespace orvx::user::menus

using namespace orvx::user;
using namespace orvx::user::menus;

// No known difference from Windows.
HMENU CreateMenu() {
    Menu* m = NewMenu(false);
    if (!m) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return m ? m->handle : nullptr;
}

// No known difference from Windows.
HMENU CreatePopupMenu() {
    Menu* m = NewMenu(true);
    if (!m) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return m ? m->handle : nullptr;
}

// Destroys the submenus too, as on Windows.
BOOL DestroyMenu(HMENU hMenu) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return FALSE;
    DestroyMenuTree(m);
    return TRUE;
}

// No known difference from Windows.
BOOL IsMenu(HMENU hMenu) { return FindMenu(hMenu) != nullptr; }

// Difference from Windows: bitmap items keep their handle only; they are
// not drawn yet.
BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    return InsertMenuA(hMenu, static_cast<UINT>(-1), uFlags | MF_BYPOSITION, uIDNewItem, lpNewItem);
}

// A position past the end appends; by command, the new item goes before
// the item with that command, in whichever submenu holds it, or at the end
// when no item has it.
BOOL InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return FALSE;
    MenuItem item;
    if (!MakeItem(uFlags, uIDNewItem, lpNewItem, &item)) return FALSE;
    Menu* owner = m;
    size_t index = m->items.size();
    if (uFlags & MF_BYPOSITION) {
        if (uPosition < m->items.size()) index = uPosition;
    } else if (!LocateItem(m, uPosition, MF_BYCOMMAND, &owner, &index)) {
        owner = m;
        index = m->items.size();
    }
    // A menu may not open itself or a menu above it.
    if (item.submenu && MenuContains(item.submenu, owner->handle)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    MenuChanged(owner);
    return TRUE;
}

// No known difference from Windows.
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) { return TakeItem(hMenu, uPosition, uFlags, true); }

// No known difference from Windows.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags) { return TakeItem(hMenu, uPosition, uFlags, false); }

// No known difference from Windows.
int GetMenuItemCount(HMENU hMenu) {
    Menu* m = CheckMenu(hMenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

// No known difference from Windows.
UINT GetMenuItemID(HMENU hMenu, int nPos) {
    Menu* m = CheckMenu(hMenu);
    if (!m || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(nPos)];
    if (it.submenu) return static_cast<UINT>(-1);
    return static_cast<UINT>(it.id);
}

// No known difference from Windows.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
    if (!CheckMenu(hMenu)) return static_cast<UINT>(-1);
    MenuItem* it = ItemOf(hMenu, uId, uFlags);
    if (!it) return static_cast<UINT>(-1);
    // MFT_RADIOCHECK shares its bit with MF_USECHECKBITMAPS; MFS_GRAYED
    // reads back as both gray bits.
    UINT flags = it->type | it->state;
    if (it->submenu) {
        Menu* sub = FindMenu(it->submenu);
        UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        return (count << 8) | ((flags | MF_POPUP) & 0xFF);
    }
    return flags;
}

// No known difference from Windows.
int GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags) {
    if (!CheckMenu(hMenu)) return 0;
    MenuItem* it = ItemOf(hMenu, uIDItem, flags);
    if (!it) return 0;
    if (!lpString) return static_cast<int>(it->text.size());
    if (cchMax <= 0) return 0;
    size_t n = std::min(it->text.size(), static_cast<size_t>(cchMax) - 1);
    std::memcpy(lpString, it->text.data(), n);
    lpString[n] = 0;
    return static_cast<int>(n);
}

// No known difference from Windows.
HMENU GetSubMenu(HMENU hMenu, int nPos) {
    Menu* m = CheckMenu(hMenu);
    if (!m || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return nullptr;
    return m->items[static_cast<size_t>(nPos)].submenu;
}

// No known difference from Windows.
BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
    if (!CheckMenu(hMenu)) return -1;
    MenuItem* it = ItemOf(hMenu, uIDEnableItem, uEnable);
    if (!it) return -1;
    UINT previous = it->state & (MF_GRAYED | MF_DISABLED);
    it->state = (it->state & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

// No known difference from Windows.
DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
    if (!CheckMenu(hMenu)) return static_cast<DWORD>(-1);
    MenuItem* it = ItemOf(hMenu, uIDCheckItem, uCheck);
    if (!it) return static_cast<DWORD>(-1);
    DWORD previous = it->state & MF_CHECKED;
    it->state = (it->state & ~static_cast<UINT>(MF_CHECKED)) | (uCheck & MF_CHECKED);
    return previous;
}
