// The system "ListBox" class (and the "ComboLBox" a combo box drops down):
// the state of one list box and the parts that share it.
// list_box_model.cpp holds the items and the selection (no drawing);
// list_box_paint.cpp measures, lays the items out, scrolls and paints;
// list_box_input.cpp turns keys, the mouse and the scroll bars into
// selections; list_box_messages.cpp answers the LB_* messages;
// list_box.cpp is the window procedure, creation, focus and the
// notifications to the owner.
#pragma once

#include "winapi/user.h"

#include <string>
#include <vector>

namespace orvx::user::controls::list_box {

struct Item {
    std::string text;  // empty where the list box keeps no strings
    ULONG_PTR data = 0;
    bool selected = false;  // multiple and extended selection
    int height = 0;         // LBS_OWNERDRAWVARIABLE
};

struct State {
    std::vector<Item> items;
    DWORD style = 0;       // the style at creation: the list box keeps its kind
    HWND owner = nullptr;  // the window notifications and owner-draw messages go to
    UINT id = 0;
    HFONT font = nullptr;
    int itemHeight = 16;    // fixed height, and the height a variable item starts from
    int top = 0;            // the first item shown
    int selected = -1;      // single selection
    int caret = 0;          // the item with the focus rectangle
    int anchor = -1;        // extended selection: where a range starts
    int xOffset = 0;        // pixels scrolled to the left (LB_SETHORIZONTALEXTENT)
    int extent = 0;         // the horizontal extent
    int columnWidth = 150;  // LBS_MULTICOLUMN: LB_SETCOLUMNWIDTH
    bool focused = false;
    bool tracking = false;   // a mouse selection under way
    int trackFrom = -1;      // extended selection: the item a Ctrl+click started on
    bool scrolling = false;  // a combo box's dropped list: its scroll bar is being pressed
};

State* StateOf(HWND w);

// ---- the kind, from the style ------------------------------------------------
inline bool OwnerDraw(const State& s) { return (s.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
inline bool Columns(const State& s) { return (s.style & LBS_MULTICOLUMN) != 0; }
inline bool Variable(const State& s) { return (s.style & LBS_OWNERDRAWVARIABLE) && !(s.style & LBS_MULTICOLUMN); }
inline bool HasStrings(const State& s) { return !OwnerDraw(s) || (s.style & LBS_HASSTRINGS); }
inline bool Extended(const State& s) { return (s.style & LBS_EXTENDEDSEL) != 0; }
inline bool Multiple(const State& s) { return (s.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
inline bool NoSel(const State& s) { return (s.style & LBS_NOSEL) != 0; }
inline int Count(const State& s) { return static_cast<int>(s.items.size()); }
inline bool Valid(const State& s, WPARAM index) { return static_cast<size_t>(index) < s.items.size(); }

// ---- the owner (list_box.cpp) -----------------------------------------------
// LBN_* codes that only LBS_NOTIFY list boxes send are filtered here.
void Notify(State& s, HWND w, WORD code);
LRESULT SendToOwner(State& s, UINT msg, WPARAM wp, LPARAM lp);

// ---- the model (list_box_model.cpp) ----------------------------------------
// Inserts at index (-1: the end, or the sorted place where sorted is set);
// returns the index or LB_ERR/LB_ERRSPACE.
LRESULT Insert(State& s, HWND w, int index, LPARAM value, bool sorted);
LRESULT Delete(State& s, HWND w, int index);  // the remaining count or LB_ERR
void ResetContent(State& s, HWND w);
// The first item after start (wrapping, -1 for all) whose text begins with
// (prefix) or equals text, without case; LB_ERR if none.
LRESULT Find(State& s, HWND w, int start, LPARAM value, bool exact);
bool IsSelected(const State& s, int index);
int SelectedCount(const State& s);
// Selects only index (-1: nothing); whether anything changed.
bool SelectOnly(State& s, HWND w, int index);
// Sets the selection state of [first, last] (multiple selection).
bool SelectRange(State& s, HWND w, int first, int last, bool on);

// ---- layout and painting (list_box_paint.cpp) -------------------------------
void Measure(State& s, HWND w);         // the font's item height, and WM_MEASUREITEM for fixed owner-draw
void MeasureItem(State& s, int index);  // WM_MEASUREITEM for a variable item
int ItemHeightAt(const State& s, int index);
RECT ItemRect(const State& s, HWND w, int index);
int PageSize(const State& s, HWND w);   // the items that fit from the top (at least one)
int PerColumn(const State& s, HWND w);  // LBS_MULTICOLUMN: the items of one column
int LastTop(const State& s, HWND w);    // the greatest top index that still fills the box
int ItemAt(const State& s, HWND w, POINT p, bool* outside);
void SetTop(State& s, HWND w, int top);
void MakeVisible(State& s, HWND w, int index, bool partlyEnough);
void UpdateScrollBars(State& s, HWND w);
void AdjustHeight(State& s, HWND w);  // integral height
void Paint(State& s, HWND w, HDC dc, const RECT& area);
void RepaintItem(State& s, HWND w, int index);
void RepaintAll(HWND w);

// ---- input (list_box_input.cpp) --------------------------------------------
void KeyDown(State& s, HWND w, WPARAM vk);
void Char(State& s, HWND w, WPARAM ch);
void ButtonDown(State& s, HWND w, POINT p, WPARAM keys, bool twice);
void MouseMove(State& s, HWND w, POINT p);
void ButtonUp(State& s, HWND w);
void Scroll(State& s, HWND w, WORD request, bool vertical);
void MoveCaret(State& s, HWND w, int index);  // the caret to index, shown and in view

// ---- the list of a drop-down combo box (list_box_combo.cpp) ---------------
bool DroppedFromCombo(const State& s);
// The mouse messages of such a list; whether the message was one.
bool ComboListMouse(State& s, HWND w, UINT msg, LPARAM lp);

// ---- the LB_* messages (list_box_messages.cpp) -------------------------------
bool IsListBoxMessage(UINT msg);
LRESULT HandleMessage(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace orvx::user::controls::list_box
