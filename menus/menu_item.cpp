// TMenuItem: the item record, its tree operations and how each setter
// reaches the Windows menu that shows the entry.
#include "menus/menu_item.h"

#include <utility>
#include <vector>

namespace orvalis {

namespace {

// Flags of the Checked and Enabled setters for the values 0, 1 and 2; any
// other value counts as set, as it does in FillMenuItemInfo.
UINT CheckFlag(int value) {
    static const UINT table[3] = {MF_UNCHECKED, MF_CHECKED, 0};
    return value >= 0 && value <= 2 ? table[value] : MF_CHECKED;
}

// Grayed is MF_GRAYED | MF_DISABLED (3), the state FillMenuItemInfo gives a
// disabled item (MFS_GRAYED).
UINT EnableFlag(int value) {
    static const UINT table[3] = {MF_GRAYED | MF_DISABLED, MF_ENABLED, 0};
    return value >= 0 && value <= 2 ? table[value] : MF_ENABLED;
}

BOOL CALLBACK RedrawBarOf(HWND window, LPARAM menu) {
    if (GetMenu(window) == reinterpret_cast<HMENU>(menu)) DrawMenuBar(window);
    return TRUE;
}

// The position of the entry carrying the item's address, or -1.
int EntryOf(HMENU menu, const TMenuItem* item) {
    if (!menu) return -1;
    int entries = GetMenuItemCount(menu);
    for (int i = 0; i < entries; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) &&
            info.dwItemData == reinterpret_cast<ULONG_PTR>(item))
            return i;
    }
    return -1;
}

}  // namespace

int EntryPlace(const TMenuItemList& List, int Position, HMENU Menu) {
    int place = 0;
    for (int i = 0; i < Position && i < List.Size(); ++i)
        if (EntryOf(Menu, List.At(i)) != -1) ++place;
    return place;
}

bool MayHoldItem(TMenuItem* Owner, TMenuItem* Item) {
    if (!Item) return false;
    if (!Owner) return true;
    return !Item->HoldsInSubtree(Owner);
}

TMenuItem::TMenuItem()
    : Parent(nullptr),
      Caption(),
      Checked(0),
      RadioCheck(0),
      Enabled(1),
      Visible(0),
      MenuIndex(0),
      Count(0),
      Items(),
      OwnerMenu(nullptr),
      SubMenu(nullptr),
      Command(0),
      OnClick(nullptr) {}

// A submenu that Windows already destroyed with the menu holding it makes
// this DestroyMenu fail, which is harmless.
TMenuItem::~TMenuItem() {
    if (SubMenu) DestroyMenu(SubMenu);
    SubMenu = nullptr;
    Items.Release();
    String().swap(Caption);
}

TMenuItem* TMenuItem::GetParent() { return Parent; }
void TMenuItem::SetParent(TMenuItem* Value) { Parent = Value; }

int TMenuItem::GetMenuIndex() { return MenuIndex; }
void TMenuItem::SetMenuIndex(int Value) { MenuIndex = Value; }

int TMenuItem::GetCount() { return Count; }
void TMenuItem::SetCount(int) {}

HMENU TMenuItem::ContainingMenu() { return Parent ? Parent->SubMenu : OwnerMenu; }

// A menu bar is drawn again only when asked to, so a change to one of its
// own entries is followed by DrawMenuBar of the windows showing it (found
// among this thread's top-level windows). Drop-downs are drawn when they
// open and need nothing.
void TMenuItem::RedrawMenuBar() {
    if (Parent || !OwnerMenu) return;
    EnumThreadWindows(GetCurrentThreadId(), &RedrawBarOf, reinterpret_cast<LPARAM>(OwnerMenu));
}

MENUITEMINFOA TMenuItem::FillMenuItemInfo() {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_TYPE | MIIM_DATA | (SubMenu ? MIIM_SUBMENU : MIIM_ID);
    info.fType = Caption == "-" ? MFT_SEPARATOR : MFT_STRING;
    info.fState = (Enabled == 0 ? MFS_GRAYED : 0) | (Checked != 0 ? MFS_CHECKED : 0);
    info.wID = SubMenu ? static_cast<UINT>(-1) : static_cast<UINT>(Command);
    info.hSubMenu = SubMenu;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    info.dwTypeData = Caption.data();
    info.cch = static_cast<UINT>(Caption.size());
    return info;
}

String TMenuItem::GetCaption() { return Caption; }

int TMenuItem::EntryPosition() { return EntryOf(ContainingMenu(), this); }

void TMenuItem::SetTopLevelList(TMenuItemList* List) { topLevelList_ = List; }

// The list this item is one of: its parent's children, or the top-level
// list it was added to, as long as the menu holding that list lives (the
// list goes with it) and still holds the item.
TMenuItemList* TMenuItem::SiblingList() {
    TMenuItemList* list = Parent ? &Parent->Items : (IsMenu(OwnerMenu) ? topLevelList_ : nullptr);
    return list && list->Contains(this) ? list : nullptr;
}

// A hidden item has no entry to change: the fields reach the menu when it
// is shown again.
void TMenuItem::SetCaption(String Value) {
    Caption = std::move(Value);
    int entry = EntryPosition();
    if (entry == -1) return;
    MENUITEMINFOA info = FillMenuItemInfo();
    SetMenuItemInfoA(ContainingMenu(), static_cast<UINT>(entry), TRUE, &info);
    RedrawMenuBar();
}

int TMenuItem::GetChecked() { return Checked; }

// The mark goes to the containing menu for top-level items too, so a
// popup menu's own entries can be checked. The entry is addressed by
// position, also when it opens a submenu: an entry made by InsertMenuItemA
// is not found under its submenu's handle as identifier.
void TMenuItem::SetChecked(int Value) {
    Checked = Value;
    HMENU menu = ContainingMenu();
    int entry = EntryPosition();
    if (entry == -1) return;
    CheckMenuItem(menu, static_cast<UINT>(entry), CheckFlag(Value) | MF_BYPOSITION);
    RedrawMenuBar();
}

int TMenuItem::GetRadioCheck() { return RadioCheck; }

// The radio group is the whole containing menu: the entries of the
// parent's shown children, or every entry of the menu bar or popup menu
// for a top-level item.
void TMenuItem::SetRadioCheck(int Value) {
    RadioCheck = Value;
    HMENU menu = ContainingMenu();
    int entry = EntryPosition();
    if (entry == -1) return;
    if (Value == 0) {
        CheckMenuItem(menu, static_cast<UINT>(entry), MF_UNCHECKED | MF_BYPOSITION);
        RedrawMenuBar();
        return;
    }
    UINT last = static_cast<UINT>(GetMenuItemCount(menu) - 1);
    CheckMenuRadioItem(menu, 0, last, static_cast<UINT>(entry), MF_BYPOSITION);
    RedrawMenuBar();
}

int TMenuItem::GetEnabled() { return Enabled; }

// A plain entry is found by its command identifier; one that opens a
// submenu has none that Windows reports, so it is addressed by position.
void TMenuItem::SetEnabled(int Value) {
    Enabled = Value;
    HMENU menu = ContainingMenu();
    UINT flag = EnableFlag(Value);
    if (SubMenu) {
        int entry = EntryPosition();
        if (entry == -1) return;
        EnableMenuItem(menu, static_cast<UINT>(entry), flag | MF_BYPOSITION);
    } else {
        EnableMenuItem(menu, static_cast<UINT>(Command), flag);
    }
    RedrawMenuBar();
}

int TMenuItem::GetVisible() { return Visible; }

// Whether the entry is shown is read from the menu itself (the entry that
// carries this record's address), so hiding twice never takes away a
// sibling's entry and showing twice never adds a second one. An item that
// is in no list any more (removed, or its menu gone) goes back at
// MenuIndex.
void TMenuItem::SetVisible(int Value) {
    Visible = Value;
    HMENU menu = ContainingMenu();
    int entry = EntryPosition();
    if (Value == 0) {
        if (entry != -1) RemoveMenu(menu, static_cast<UINT>(entry), MF_BYPOSITION);
    } else if (entry == -1) {
        TMenuItemList* siblings = SiblingList();
        int place = siblings ? EntryPlace(*siblings, siblings->IndexOf(this), menu) : MenuIndex;
        MENUITEMINFOA info = FillMenuItemInfo();
        InsertMenuItemA(menu, static_cast<UINT>(place), TRUE, &info);
    }
    RedrawMenuBar();
}

TMenuItem* TMenuItem::GetItems(int Index) {
    if (Index < 0 || Index >= Count) return nullptr;
    return Items.At(Index);
}

TMenuItem* TMenuItem::SetItems(int Index, TMenuItem* Value) {
    if (Index < 0 || Index >= Count || !MayHoldItem(this, Value)) return nullptr;
    Items.Replace(Index, Value);
    return Value;
}

int TMenuItem::IndexOf(TMenuItem* Child) { return Items.IndexOf(Child); }

// Makes the submenu that the children show in. An entry that is already in
// a menu is re-applied so that it opens the new submenu at once; that is
// the parent's submenu, or the menu bar or popup menu for a top-level item.
void TMenuItem::EnsureSubMenu() {
    if (SubMenu) return;
    SubMenu = CreatePopupMenu();
    int entry = EntryPosition();
    if (entry == -1) return;
    MENUITEMINFOA info = FillMenuItemInfo();
    SetMenuItemInfoA(ContainingMenu(), static_cast<UINT>(entry), TRUE, &info);
    RedrawMenuBar();
}

void TMenuItem::Renumber(int From) {
    for (int i = From; i < Count; ++i) Items.At(i)->MenuIndex = i;
}

int TMenuItem::Add(TMenuItem* Child) {
    int position = IndexOf(Child);
    if (position != -1) return position;
    if (!MayHoldItem(this, Child)) return -1;
    Items.Append(Child);
    Count = Items.Size();
    Child->Parent = this;
    Child->MenuIndex = Count - 1;
    EnsureSubMenu();
    MENUITEMINFOA info = Child->FillMenuItemInfo();
    return InsertMenuItemA(SubMenu, static_cast<UINT>(-1), TRUE, &info);
}

int TMenuItem::Insert(int Index, TMenuItem* Child) {
    int position = IndexOf(Child);
    if (position != -1) return position;
    if (Index < 0 || Index >= Count) return 0;
    if (!MayHoldItem(this, Child)) return -1;
    Items.InsertAt(Index, Child);
    Count = Items.Size();
    Child->MenuIndex = Index;
    Child->Parent = this;
    EnsureSubMenu();
    MENUITEMINFOA info = Child->FillMenuItemInfo();
    int result = InsertMenuItemA(SubMenu, static_cast<UINT>(EntryPlace(Items, Index, SubMenu)), TRUE, &info);
    Renumber(Index);
    return result;
}

int TMenuItem::Remove(TMenuItem* Child) {
    int position = IndexOf(Child);
    if (position == -1) return -1;
    Items.RemoveAt(position);
    Count = Items.Size();
    Renumber(position);
    return position;
}

// Depth first without recursion, so a deep tree cannot exhaust the stack:
// each level remembers the next child to look at.
TMenuItem* TMenuItem::FindItem(int Identifier) {
    if (Count == 0) return nullptr;
    std::vector<std::pair<TMenuItem*, int>> path;
    path.emplace_back(this, 0);
    while (!path.empty()) {
        auto& [item, next] = path.back();
        if (next >= item->Count) {
            path.pop_back();
            continue;
        }
        TMenuItem* child = item->Items.At(next++);
        if (child->Command == Identifier) return child;
        if (child->Count > 0) path.emplace_back(child, 0);
    }
    return nullptr;
}

bool TMenuItem::HoldsInSubtree(TMenuItem* Item) {
    if (Item == this) return true;
    std::vector<TMenuItem*> pending{this};
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        for (int i = 0; i < item->Count; ++i) {
            TMenuItem* child = item->Items.At(i);
            if (child == Item) return true;
            if (child->Count > 0) pending.push_back(child);
        }
    }
    return false;
}

}  // namespace orvalis
