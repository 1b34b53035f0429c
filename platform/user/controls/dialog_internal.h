// What the dialog files share: a template as parsed from memory
// (dialog_template.cpp), the record the dialog manager keeps for each
// dialog it made (dialog_data.cpp), the dialog's base units, and the focus
// and default-button moves that the keyboard and WM_NEXTDLGCTL both use
// (dialog_focus.cpp).
#pragma once

#include "winapi/user.h"

#include <string>
#include <vector>

namespace orvx::user::controls {

// A class, menu or title array of a template: a name, or an ordinal (the
// 0xFFFF form), or nothing (a single 0).
struct NameOrOrdinal {
    std::string name;
    WORD ordinal = 0;
    bool isOrdinal = false;
    bool Empty() const { return !isOrdinal && name.empty(); }
};

struct ItemTemplate {
    DWORD style = 0, exStyle = 0, helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    NameOrOrdinal windowClass, title;
    const void* creationData = nullptr;  // handed to the control's WM_CREATE, or null
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0, exStyle = 0, helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu, windowClass;
    std::string title;
    bool hasFont = false;
    WORD pointSize = 0, weight = 0;
    BYTE italic = 0, charset = 0;
    std::string face;
    std::vector<ItemTemplate> items;
};

// Reads a DLGTEMPLATE or DLGTEMPLATEEX with its items; false when the
// template is malformed within `limit` bytes.
bool ParseDialogTemplate(const void* data, size_t limit, DialogTemplate* out);

// The class name CreateWindowExA takes for a template's class array: the
// predefined class of an atom 0x0080-0x0085, the atom itself otherwise.
LPCSTR ClassNameOf(const NameOrOrdinal& cls, std::string* storage);

// The record of a dialog made from a template.
struct DialogData {
    HFONT font = nullptr;  // the template's font (null: the system font)
    bool ownsFont = false;
    SIZE units{0, 0};  // dialog base units
    bool modal = false;
    bool ownerDisabled = false;  // the modal loop disabled the owner, EndDialog enables it
    bool ended = false;
    INT_PTR result = 0;
    HWND savedFocus = nullptr;  // the control that had the focus when the dialog was deactivated
};

// The dialog's record, or null for a window no template made.
DialogData* FindDialogData(HWND dialog);
DialogData& MakeDialogData(HWND dialog);
// Whether the window is a dialog: one made from a template, or a window of
// the dialog class.
bool IsDialogWindow(HWND window);
// Forgets the record, deleting a font the dialog made.
void ForgetDialogData(HWND dialog);

// Base units of a font by the documented average-width rule: the average
// width of the 52 Latin letters, rounded, and the font's height.
SIZE FontBaseUnits(HFONT font);
// The base units of dialogs without a font of their own (the system font).
SIZE SystemBaseUnits();

// The DM_SETDEFID id kept in the dialog's window extra bytes, read and set
// without messages (dialog.cpp).
WORD StoredDefaultId(HWND dialog);
void StoreDefaultId(HWND dialog, WORD id);

// Whether the window is a push button (its WM_GETDLGCODE answer says so).
bool IsPushButton(HWND control);

// Moves the focus to a control as the dialog manager does: an edit's
// text is selected, and the default push button follows the focus.
void SetDialogFocus(HWND dialog, HWND control);
// Makes `id` the dialog's default button: the old one loses
// BS_DEFPUSHBUTTON and the new one gains it.
void SetDefaultButton(HWND dialog, WORD id);
// Shows which push button Enter presses now that `focus` has the focus.
void MoveDefaultButton(HWND dialog, HWND focus);

}  // namespace orvx::user::controls
