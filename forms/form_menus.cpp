// The form's menu rows: a menu command finds its item, a right-button press
// opens the popup menu.
#include "forms/form.h"

namespace orvalis {

// The menu bar is searched first; an identifier none of its items carries
// is looked for among the popup menu's items, whose commands reach the form
// the same way.
void TForm::HandleMenuCommand(WORD Identifier) {
    TMenuItem* item = Menu.FindItem(Identifier);
    if (!item) item = PopupMenu.FindItem(Identifier);
    if (item && item->OnClick) item->OnClick(item);
}

bool TForm::HasPopupMenu() { return PopupMenu.Handle != nullptr; }

// Returns when the menu has closed.
void TForm::PopupAt(POINT ScreenPoint) { PopupMenu.Popup(ScreenPoint.x, ScreenPoint.y); }

// A window that goes destroys its menu bar, and with it every drop-down in
// it; but the bar is the Menu member's, which destroys it with the form. The
// bar is taken out of the window first, so the menus live as long as their
// records and a new window of the form can show them again.
void TForm::KeepMenuBar(HWND Window) {
    if (Menu.Handle && GetMenu(Window) == Menu.Handle) SetMenu(Window, nullptr);
}

}  // namespace orvalis
