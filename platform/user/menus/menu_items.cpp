// Menu items through MENUITEMINFOA (InsertMenuItemA, SetMenuItemInfoA,
// GetMenuItemInfoA), and the calls that change items in place: ModifyMenuA,
// CheckMenuRadioItem, SetMenuItemBitmaps and the default item.
#include "user/menus/menu_internal.h"

#include "winapi/kernel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace orvx::user::menus {
namespace {

constexpr UINT kKnownMasks = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA |
                             MIIM_STRING | MIIM_BITMAP | MIIM_FTYPE;
constexpr UINT kItemTypes = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RADIOCHECK |
                            MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
constexpr UINT kItemStates = MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT;
// The structure's first version ends before hbmpItem.
constexpr UINT kFirstVersionSize = offsetof(MENUITEMINFOA, hbmpItem);

bool ValidSize(const MENUITEMINFOA* info) {
    if (info && (info->cbSize == sizeof(MENUITEMINFOA) || info->cbSize == kFirstVersionSize)) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

bool HasBitmapMember(const MENUITEMINFOA* info) { return info->cbSize >= sizeof(MENUITEMINFOA); }

void SetString(MenuItem* it, LPCSTR text) {
    it->hasText = text != nullptr;
    it->text = text ? text : "";
}

// Applies the members the mask names. `menu` is the menu that holds (or
// will hold) the item, for refusing a submenu that would contain it.
bool Apply(MenuItem* it, HMENU menu, const MENUITEMINFOA* info) {
    UINT mask = info->fMask;
    if (mask & MIIM_SUBMENU) {
        if (info->hSubMenu) {
            if (!CheckMenu(info->hSubMenu)) return false;
            // A menu may not open itself or a menu above it.
            if (MenuContains(info->hSubMenu, menu)) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return false;
            }
        }
    }
    if (mask & MIIM_TYPE) {
        it->type = info->fType & kItemTypes;
        it->bitmap = nullptr;
        if (it->type & MFT_BITMAP) {
            it->bitmap = reinterpret_cast<HBITMAP>(info->dwTypeData);
            SetString(it, nullptr);
        } else if (it->type & (MFT_SEPARATOR | MFT_OWNERDRAW)) {
            SetString(it, nullptr);
        } else {
            SetString(it, info->dwTypeData);
        }
    }
    if (mask & MIIM_FTYPE) it->type = info->fType & kItemTypes;
    if (mask & MIIM_STRING) {
        SetString(it, info->dwTypeData);
        // A string makes the item a text item again.
        if (info->dwTypeData) it->type &= ~static_cast<UINT>(MFT_SEPARATOR | MFT_BITMAP);
    }
    if ((mask & MIIM_BITMAP) && HasBitmapMember(info)) it->bitmap = info->hbmpItem;
    if (mask & MIIM_STATE) it->state = info->fState & kItemStates;
    if (mask & MIIM_ID) it->id = info->wID;
    if (mask & MIIM_SUBMENU) it->submenu = info->hSubMenu;
    if (mask & MIIM_DATA) it->data = info->dwItemData;
    if (mask & MIIM_CHECKMARKS) {
        it->checked = info->hbmpChecked;
        it->unchecked = info->hbmpUnchecked;
    }
    return true;
}

// Copies the item's text into the caller's buffer: cch is the buffer's
// size on entry and the number of characters copied on return; without a
// buffer it receives the text's length.
void CopyString(const MenuItem& it, MENUITEMINFOA* info) {
    if (!it.hasText) {
        info->cch = 0;
        return;
    }
    UINT length = static_cast<UINT>(it.text.size());
    if (!info->dwTypeData) {
        info->cch = length;
        return;
    }
    if (info->cch == 0) {
        info->cch = length;
        return;
    }
    UINT n = std::min(length, info->cch - 1);
    std::memcpy(info->dwTypeData, it.text.data(), n);
    info->dwTypeData[n] = 0;
    info->cch = n;
}

// The item at a position, or the first item with the command, searching
// submenus; sets the error Windows gives when there is none.
MenuItem* FindItemFor(HMENU hmenu, UINT item, BOOL byPosition, Menu** owner) {
    Menu* m = CheckMenu(hmenu);
    if (!m) return nullptr;
    size_t index = 0;
    if (!LocateItem(m, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, owner, &index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return nullptr;
    }
    return &(*owner)->items[index];
}

}  // namespace
}  // namespace orvx::user::menus

using namespace orvx::user;
using namespace orvx::user::menus;

// A position past the end appends, as InsertMenuA does; by command the new
// item goes before the item with that command, or at the end of the menu
// when no item has it.
BOOL InsertMenuItemA(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOA lpmi) {
    Menu* m = CheckMenu(hmenu);
    if (!m || !ValidSize(lpmi)) return FALSE;
    if (lpmi->fMask & ~kKnownMasks) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Menu* owner = m;
    size_t index = m->items.size();
    if (fByPosition) {
        if (item < m->items.size()) index = item;
    } else if (!LocateItem(m, item, MF_BYCOMMAND, &owner, &index)) {
        owner = m;
        index = m->items.size();
    }
    MenuItem it;
    if (!Apply(&it, owner->handle, lpmi)) return FALSE;
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(it));
    MenuChanged(owner);
    return TRUE;
}

// The members the mask names change; the rest of the item stays. A new
// submenu replaces the old one, which is not destroyed.
BOOL SetMenuItemInfoA(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOA lpmii) {
    Menu* owner = nullptr;
    if (!CheckMenu(hmenu) || !ValidSize(lpmii)) return FALSE;
    if (lpmii->fMask & ~kKnownMasks) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem* it = FindItemFor(hmenu, item, fByPositon, &owner);
    if (!it) return FALSE;
    MenuItem changed = *it;
    if (!Apply(&changed, owner->handle, lpmii)) return FALSE;
    *it = std::move(changed);
    MenuChanged(owner);
    return TRUE;
}

// Fills the members the mask names. A string is cut to the buffer (cch
// on entry) and always terminated.
BOOL GetMenuItemInfoA(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOA lpmii) {
    Menu* owner = nullptr;
    if (!CheckMenu(hmenu) || !ValidSize(lpmii)) return FALSE;
    if (lpmii->fMask & ~kKnownMasks) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem* it = FindItemFor(hmenu, item, fByPosition, &owner);
    if (!it) return FALSE;
    UINT mask = lpmii->fMask;
    if (mask & MIIM_TYPE) {
        lpmii->fType = it->type;
        if (it->type & MFT_BITMAP) {
            lpmii->dwTypeData = reinterpret_cast<LPSTR>(it->bitmap);
            lpmii->cch = 0;
        } else if (it->type & (MFT_SEPARATOR | MFT_OWNERDRAW)) {
            lpmii->cch = 0;
        } else {
            CopyString(*it, lpmii);
        }
    }
    if (mask & MIIM_FTYPE) lpmii->fType = it->type;
    if ((mask & MIIM_STRING) && !(mask & MIIM_TYPE)) CopyString(*it, lpmii);
    if ((mask & MIIM_BITMAP) && HasBitmapMember(lpmii)) lpmii->hbmpItem = it->bitmap;
    if (mask & MIIM_STATE) lpmii->fState = it->state;
    if (mask & MIIM_ID) lpmii->wID = it->id;
    if (mask & MIIM_SUBMENU) lpmii->hSubMenu = it->submenu;
    if (mask & MIIM_DATA) lpmii->dwItemData = it->data;
    if (mask & MIIM_CHECKMARKS) {
        lpmii->hbmpChecked = it->checked;
        lpmii->hbmpUnchecked = it->unchecked;
    }
    return TRUE;
}

// The item is built anew from the flags, as InsertMenuA builds one; a
// submenu it had is destroyed when the new item does not keep it.
BOOL ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    Menu* owner = nullptr;
    MenuItem* it = FindItemFor(hMnu, uPosition, (uFlags & MF_BYPOSITION) != 0, &owner);
    if (!it) return FALSE;
    MenuItem changed;
    if (!MakeItem(uFlags, uIDNewItem, lpNewItem, &changed)) return FALSE;
    if (changed.submenu && MenuContains(changed.submenu, owner->handle)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HMENU old = it->submenu;
    changed.data = (uFlags & MF_OWNERDRAW) ? changed.data : it->data;
    changed.checked = it->checked;
    changed.unchecked = it->unchecked;
    *it = std::move(changed);
    MenuChanged(owner);
    if (old && old != it->submenu)
        if (Menu* s = FindMenu(old)) DestroyMenuTree(s);
    return TRUE;
}

// Every item from first to last loses its check mark; `check` gets one in
// the radio form. Positions or commands must lie in one menu.
BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags) {
    Menu* m = CheckMenu(hmenu);
    if (!m) return FALSE;
    Menu* owner = m;
    size_t from = 0, to = 0, target = 0;
    if (flags & MF_BYPOSITION) {
        // A range past the end stops at the last item.
        if (!m->items.empty() && last >= m->items.size()) last = static_cast<UINT>(m->items.size() - 1);
        if (first > last || last >= m->items.size() || check < first || check > last) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
        from = first;
        to = last;
        target = check;
    } else {
        Menu *a = nullptr, *b = nullptr, *c = nullptr;
        if (!LocateItem(m, first, MF_BYCOMMAND, &a, &from) || !LocateItem(m, last, MF_BYCOMMAND, &b, &to) ||
            !LocateItem(m, check, MF_BYCOMMAND, &c, &target) || a != b || a != c) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
        owner = a;
        if (from > to) std::swap(from, to);
        if (target < from || target > to) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
    }
    for (size_t i = from; i <= to; ++i) {
        MenuItem& it = owner->items[i];
        if (i == target) {
            it.state |= MFS_CHECKED;
            it.type |= MFT_RADIOCHECK;
        } else {
            it.state &= ~static_cast<UINT>(MFS_CHECKED);
        }
    }
    return TRUE;
}

// Null bitmaps give the standard marks back.
BOOL SetMenuItemBitmaps(HMENU hMenu, UINT uPosition, UINT uFlags, HBITMAP hBitmapUnchecked, HBITMAP hBitmapChecked) {
    Menu* owner = nullptr;
    MenuItem* it = FindItemFor(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &owner);
    if (!it) return FALSE;
    it->unchecked = hBitmapUnchecked;
    it->checked = hBitmapChecked;
    return TRUE;
}

// GMDI_USEDISABLED and GMDI_GOINTOPOPUPS are not looked at: the default
// item is reported as it is set, disabled or not, in this menu only.
UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags) {
    (void)gmdiFlags;
    Menu* m = CheckMenu(hMenu);
    if (!m) return static_cast<UINT>(-1);
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (!(m->items[i].state & MFS_DEFAULT)) continue;
        if (fByPos) return static_cast<UINT>(i);
        return m->items[i].id;
    }
    return static_cast<UINT>(-1);
}

// -1 leaves the menu without a default item.
BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos) {
    Menu* m = CheckMenu(hMenu);
    if (!m) return FALSE;
    int target = -1;
    if (uItem != static_cast<UINT>(-1)) {
        for (size_t i = 0; i < m->items.size(); ++i)
            if (fByPos ? i == uItem : m->items[i].id == uItem) {
                target = static_cast<int>(i);
                break;
            }
        if (target < 0) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (static_cast<int>(i) == target) m->items[i].state |= MFS_DEFAULT;
        else m->items[i].state &= ~static_cast<UINT>(MFS_DEFAULT);
    }
    MenuChanged(m);
    return TRUE;
}
