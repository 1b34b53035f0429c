// The list operations that a menu bar and a popup menu share.
#include "menus/top_level_items.h"

namespace orvalis::toplevel {

namespace {

// A top-level item of a menu bar opens a drop-down even while it has no
// children, so Windows never reports its Command.
void GiveSubMenu(const MenuParts& menu, TMenuItem* item) {
    if (menu.IsMenuBar && !item->SubMenu) item->SubMenu = CreatePopupMenu();
}

void Redraw(const MenuParts& menu) {
    if (menu.IsMenuBar && menu.Window) DrawMenuBar(menu.Window);
}

void Renumber(const MenuParts& menu, int from) {
    for (int i = from; i < menu.Count; ++i) menu.Items.At(i)->MenuIndex = i;
}

}  // namespace

TMenuItem* GetItem(const MenuParts& Menu, int Index) {
    if (Index < 0 || Index >= Menu.Count) return nullptr;
    return Menu.Items.At(Index);
}

// A menu is not an item, so no item can hold it: any item may be stored.
TMenuItem* SetItem(const MenuParts& Menu, int Index, TMenuItem* Item) {
    if (Index < 0 || Index >= Menu.Count || !Item) return nullptr;
    Menu.Items.Replace(Index, Item);
    return Item;
}

int Add(const MenuParts& Menu, TMenuItem* Item) {
    int position = Menu.Items.IndexOf(Item);
    if (position != -1) return position;
    if (!Item) return -1;
    Menu.Items.Append(Item);
    Menu.Count = Menu.Items.Size();
    GiveSubMenu(Menu, Item);
    Item->Parent = nullptr;
    Item->MenuIndex = Menu.Count - 1;
    Item->OwnerMenu = Menu.Handle;
    Item->SetTopLevelList(&Menu.Items);
    MENUITEMINFOA info = Item->FillMenuItemInfo();
    int result = InsertMenuItemA(Menu.Handle, static_cast<UINT>(-1), TRUE, &info);
    Redraw(Menu);
    return result;
}

int Insert(const MenuParts& Menu, int Index, TMenuItem* Item) {
    int position = Menu.Items.IndexOf(Item);
    if (position != -1) return position;
    if (Index < 0 || Index >= Menu.Count) return 0;
    if (!Item) return -1;
    Menu.Items.InsertAt(Index, Item);
    Menu.Count = Menu.Items.Size();
    Item->MenuIndex = Index;
    Item->Parent = nullptr;
    GiveSubMenu(Menu, Item);
    Item->OwnerMenu = Menu.Handle;
    Item->SetTopLevelList(&Menu.Items);
    MENUITEMINFOA info = Item->FillMenuItemInfo();
    UINT place = static_cast<UINT>(EntryPlace(Menu.Items, Index, Menu.Handle));
    int result = InsertMenuItemA(Menu.Handle, place, TRUE, &info);
    Renumber(Menu, Index);
    Redraw(Menu);
    return result;
}

int Remove(const MenuParts& Menu, TMenuItem* Item) {
    int position = Menu.Items.IndexOf(Item);
    if (position == -1) return -1;
    Menu.Items.RemoveAt(position);
    Menu.Count = Menu.Items.Size();
    Renumber(Menu, position);
    Redraw(Menu);
    return position;
}

TMenuItem* FindItem(const MenuParts& Menu, int Identifier) {
    for (int i = 0; i < Menu.Count; ++i) {
        TMenuItem* item = Menu.Items.At(i);
        if (item->Command == Identifier) return item;
        if (TMenuItem* found = item->FindItem(Identifier)) return found;
    }
    return nullptr;
}

}  // namespace orvalis::toplevel
