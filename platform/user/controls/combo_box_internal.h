// The system "ComboBox" class: the state of one combo box and the parts
// that share it. The items live in a list box of the "ComboLBox" class:
// a child below the edit for CBS_SIMPLE, a pop-up shown over other windows
// for CBS_DROPDOWN and CBS_DROPDOWNLIST. The text field is an "Edit" child,
// except for CBS_DROPDOWNLIST, whose field the combo box paints.
// combo_box.cpp is the window procedure: creation, layout, focus, the
// edit's and the list's notifications and owner-draw messages passed on to
// the parent; combo_box_drop.cpp drops the list and closes it, and the
// keyboard; combo_box_paint.cpp paints the frame, the field and the button;
// combo_box_messages.cpp answers the CB_* messages.
#pragma once

#include "winapi/user.h"

#include <string>

namespace orvx::user::controls::combo_box {

struct State {
    DWORD style = 0;
    UINT id = 0;
    HWND parent = nullptr;
    HWND edit = nullptr;  // null for CBS_DROPDOWNLIST
    HWND list = nullptr;
    WNDPROC editProc = nullptr;  // the edit's own procedure, under the combo box's keys
    HFONT font = nullptr;
    int fieldHeight = 20;   // the text field inside the frame (CB_GETITEMHEIGHT -1)
    int droppedHeight = 0;  // the height the combo box was made with: room for the dropped list
    int droppedWidth = 0;   // CB_SETDROPPEDWIDTH, 0 for the combo box's width
    bool dropped = false;
    bool focused = false;
    bool buttonPushed = false;
    bool extendedUI = false;
    bool settingText = false;  // the combo box writes the edit: no CBN_EDIT* for it
};

State* StateOf(HWND w);

inline DWORD Kind(const State& s) { return s.style & 3; }
inline bool Simple(const State& s) { return Kind(s) == CBS_SIMPLE; }
inline bool DropList(const State& s) { return Kind(s) == CBS_DROPDOWNLIST; }
inline bool HasButton(const State& s) { return !Simple(s); }

// ---- the parent (combo_box.cpp) --------------------------------------------
void Notify(State& s, HWND w, WORD code);
int Selected(const State& s);
std::string ItemText(const State& s, int index);
// The field follows the list's selection: the edit's text, or a repaint.
void ShowSelection(State& s, HWND w, bool selectText);

// ---- layout and painting (combo_box_paint.cpp) ------------------------------
int ComboHeight(const State& s);  // the frame around the field
RECT ButtonRect(const State& s, HWND w);
RECT FieldRect(const State& s, HWND w);
void Paint(State& s, HWND w, HDC dc);
void RepaintField(HWND w);

// ---- the drop-down list and the keys (combo_box_drop.cpp) -------------------
void Drop(State& s, HWND w);
// Closes the list: CBN_SELENDOK or CBN_SELENDCANCEL, then CBN_CLOSEUP (and
// CBN_SELCHANGE after them where the mouse chose an item).
void CloseUp(State& s, HWND w, bool ok, bool chosenByMouse);
void Toggle(State& s, HWND w);
// Keys the combo box answers, for itself or from its edit; whether it did.
bool KeyDown(State& s, HWND w, WPARAM vk, bool alt);
void Char(State& s, HWND w, WPARAM ch);
// The button pressed: the list drops or closes.
void ButtonDown(State& s, HWND w, POINT p);

// ---- the CB_* messages (combo_box_messages.cpp) ------------------------------
bool IsComboBoxMessage(UINT msg);
LRESULT HandleMessage(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace orvx::user::controls::combo_box

namespace orvx::user::controls {

// What the dropped "ComboLBox" tells its combo box: an item chosen with the
// mouse, or the list dismissed by a press outside it.
void ComboListChose(HWND combo);
void ComboListDismissed(HWND combo);
void ComboListButtonUp(HWND combo);  // the button that dropped the list comes up

}  // namespace orvx::user::controls
