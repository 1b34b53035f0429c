// TMainMenu: the menu bar record.
#include "menus/main_menu.h"

#include "menus/top_level_items.h"

namespace orvalis {

namespace {

toplevel::MenuParts PartsOf(TMainMenu& menu) {
    return toplevel::MenuParts{menu.Items, menu.Count, menu.Handle, true, menu.Window};
}

}  // namespace

TMainMenu::TMainMenu() : Window(nullptr), Count(0), Items(), Handle(nullptr) { Handle = CreateMenu(); }

// A menu bar that Windows destroyed together with its window makes this
// DestroyMenu fail, which is harmless.
TMainMenu::~TMainMenu() {
    if (Handle) DestroyMenu(Handle);
    Handle = nullptr;
    Items.Release();
}

HWND TMainMenu::GetWindow() { return Window; }

void TMainMenu::SetWindow(HWND Value) {
    Window = Value;
    if (!Handle) return;
    DrawMenuBar(Value);
    SetMenu(Value, Handle);
}

int TMainMenu::GetCount() { return Count; }
void TMainMenu::SetCount(int) {}

TMenuItem* TMainMenu::GetItems(int Index) { return toplevel::GetItem(PartsOf(*this), Index); }
TMenuItem* TMainMenu::SetItems(int Index, TMenuItem* Value) { return toplevel::SetItem(PartsOf(*this), Index, Value); }
int TMainMenu::IndexOf(TMenuItem* Item) { return Items.IndexOf(Item); }
int TMainMenu::Add(TMenuItem* Item) { return toplevel::Add(PartsOf(*this), Item); }
int TMainMenu::Insert(int Index, TMenuItem* Item) { return toplevel::Insert(PartsOf(*this), Index, Item); }
int TMainMenu::Remove(TMenuItem* Item) { return toplevel::Remove(PartsOf(*this), Item); }
TMenuItem* TMainMenu::FindItem(int Identifier) { return toplevel::FindItem(PartsOf(*this), Identifier); }

}  // namespace orvalis
