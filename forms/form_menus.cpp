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

}  // namespace orvalis
