// TPopupMenu: the context menu record.
#include "menus/popup_menu.h"

#include "menus/top_level_items.h"

namespace orvalis {

namespace {

toplevel::MenuParts PartsOf(TPopupMenu& menu) {
    return toplevel::MenuParts{menu.Items, menu.Count, menu.Handle, false, nullptr};
}

}  // namespace

TPopupMenu::TPopupMenu() : Count(0), Items(), Handle(nullptr), Window(nullptr) { Handle = CreatePopupMenu(); }

TPopupMenu::~TPopupMenu() {
    if (Handle) DestroyMenu(Handle);
    Handle = nullptr;
    Items.Release();
}

int TPopupMenu::GetCount() { return Count; }
void TPopupMenu::SetCount(int) {}

TMenuItem* TPopupMenu::GetItems(int Index) { return toplevel::GetItem(PartsOf(*this), Index); }
TMenuItem* TPopupMenu::SetItems(int Index, TMenuItem* Value) { return toplevel::SetItem(PartsOf(*this), Index, Value); }
int TPopupMenu::IndexOf(TMenuItem* Item) { return Items.IndexOf(Item); }
int TPopupMenu::Add(TMenuItem* Item) { return toplevel::Add(PartsOf(*this), Item); }
int TPopupMenu::Insert(int Index, TMenuItem* Item) { return toplevel::Insert(PartsOf(*this), Index, Item); }
int TPopupMenu::Remove(TMenuItem* Item) { return toplevel::Remove(PartsOf(*this), Item); }
TMenuItem* TPopupMenu::FindItem(int Identifier) { return toplevel::FindItem(PartsOf(*this), Identifier); }

// Flags 0: the menu's top-left corner at the point, tracking the left
// button; the chosen entry reaches Window as WM_COMMAND.
void TPopupMenu::Popup(int X, int Y) {
    if (!Window) return;
    TrackPopupMenuEx(Handle, 0, X, Y, Window, nullptr);
}

}  // namespace orvalis
