// The system "Edit" class: the state of one edit control and the parts
// that share it. edit_model.cpp holds the text, the selection and the line
// layout (no drawing); edit_paint.cpp measures with the control's font,
// paints and places the caret; edit_input.cpp turns keys and the mouse
// into edits; edit_messages.cpp answers the EM_* messages;
// edit_clipboard.cpp cuts, copies and pastes; edit_scroll.cpp keeps the
// window scroll bars; edit.cpp is the
// window procedure, the changes to the text and the notifications to the
// parent.
#pragma once

#include "winapi/user.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvx::user::controls::edit {

// One displayed line: text [start, start + length); the next line starts
// at next (after a "\r\n", or at once where a long line wraps).
struct Line {
    size_t start = 0;
    size_t length = 0;
    size_t next = 0;
};

// The one step EM_UNDO takes back: the text [pos, pos + length) replaced
// what was deleted there. Undoing swaps the two, so a second undo redoes.
struct UndoStep {
    bool valid = false;
    size_t pos = 0;
    size_t length = 0;
    std::string deleted;
};

struct State {
    std::string text;
    size_t anchor = 0;  // the fixed end of the selection
    size_t caret = 0;   // the moving end, where the caret is
    size_t limit = 30000;
    bool modified = false;
    UndoStep undo;
    char passwordChar = 0;
    HFONT font = nullptr;

    // font metrics, measured when the font changes
    int charWidth[256] = {};
    int lineHeight = 16;
    int averageWidth = 8;
    bool measured = false;

    bool border = false;        // WS_BORDER, drawn by the control inside its client area
    std::vector<int> tabStops;  // EM_SETTABSTOPS, dialog template units; none: every 32
    int leftMargin = 0;
    int rightMargin = 0;
    RECT format{};             // the format rectangle, client coordinates
    bool formatFixed = false;  // set by EM_SETRECT: kept across resizing
    std::vector<Line> lines;
    int xOffset = 0;       // pixels scrolled off to the left
    size_t firstLine = 0;  // the top visible line of a multiline control

    bool thumbTracking = false;  // a scroll bar's thumb is being dragged: the bar keeps its position
    bool focused = false;
    bool tracking = false;  // a mouse selection is under way
    DWORD style = 0;        // the style at the last layout

    size_t SelStart() const { return anchor < caret ? anchor : caret; }
    size_t SelEnd() const { return anchor < caret ? caret : anchor; }
};

State* StateOf(HWND w);

// ---- the model (edit_model.cpp) ------------------------------------------------
bool Multiline(HWND w);
bool ScrollsAcross(HWND w);  // ES_AUTOHSCROLL or a horizontal scroll bar
bool Password(HWND w, const State& s);
int CharWidth(const State& s, HWND w, unsigned char c);
int TextWidth(const State& s, HWND w, size_t start, size_t count);  // tabs expanded from start
void Layout(State& s, HWND w);
size_t LineOf(const State& s, size_t pos);                     // the displayed line holding a position
size_t PosInLine(const State& s, HWND w, size_t line, int x);  // x from the line's text start
size_t ClampPos(const State& s, size_t pos);                   // inside the text, never between '\r' and '\n'
size_t PrevPos(const State& s, size_t pos);                    // one character back ("\r\n" counts as one)
size_t NextPos(const State& s, size_t pos);
size_t WordLeft(const State& s, size_t pos);   // Ctrl+Left: start of this or the previous word
size_t WordRight(const State& s, size_t pos);  // Ctrl+Right: start of the next word
void WordAt(const State& s, size_t pos, size_t* start, size_t* end);
std::string FilterInput(HWND w, const std::string& in);  // case styles, lone line breaks

// ---- measuring and painting (edit_paint.cpp) ---------------------------------------
void Measure(State& s, HWND w);                  // metrics of the current font
int FontMargin(const State& s);                  // the narrow margin a font gives: half an average character
void ResetFormat(State& s, HWND w);              // the format rectangle from the client area
int LineX(const State& s, HWND w, size_t line);  // client x of a line's first character
POINT PosToPoint(const State& s, HWND w, size_t pos);
size_t PointToPos(State& s, HWND w, POINT p);
size_t VisibleLines(const State& s);
bool ScrollToCaret(State& s, HWND w);  // whether the view moved
void PlaceCaret(State& s, HWND w);
void Repaint(HWND w);
void Paint(State& s, HWND w, HDC dc);
void Erase(HWND w, HDC dc);

// ---- changes and notifications (edit.cpp) -----------------------------------------
// Replaces the selection with text as typing or EM_REPLACESEL does: the
// limit applies and EN_MAXTEXT reports what did not fit. Returns whether
// anything changed; notify sends EN_UPDATE and EN_CHANGE. An undoable
// change becomes (or extends) the undo step; any other empties it.
bool ReplaceSelection(HWND w, std::string text, bool notify, bool undoable = true);
bool Undo(HWND w);
void SetSelection(HWND w, size_t anchor, size_t caret, bool scroll);  // repaints, moves the caret

// ---- the messages by group -------------------------------------------------------------
// Each answers the messages of its group and gives nothing for the rest.
std::optional<LRESULT> InputMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);      // edit_input.cpp
std::optional<LRESULT> SelectionMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);  // edit_messages.cpp
std::optional<LRESULT> LineMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);
std::optional<LRESULT> SettingMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);
std::optional<LRESULT> ClipboardMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);  // edit_clipboard.cpp
std::optional<LRESULT> ScrollMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp);     // edit_scroll.cpp
// The window scroll bars of a multiline control, set from the text and the
// view (edit_scroll.cpp); Repaint calls it.
void UpdateScrollBars(State& s, HWND w);

}  // namespace orvx::user::controls::edit
