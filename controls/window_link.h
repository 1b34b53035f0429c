// The window link: how a window of one of the library's classes reaches its
// record, and what its window procedure does once the record has gone.
//
// The link is a pointer-sized slot at the end of the window's extra bytes
// (behind the extra bytes of the system class a library class is built
// on). A record sets it when its window handles WM_CREATE. A record that
// goes before its window releases the window: the link is cleared and the
// window is remembered, so the rest of its destruction goes to the class's
// default processing, without a record, until its WM_NCDESTROY.
#pragma once

#include "winapi.h"

namespace orvalis {

struct TControl;

// Index of the link in a window of a class with the given extra bytes.
inline int LinkIndex(int WindowExtraBytes) { return WindowExtraBytes - static_cast<int>(sizeof(LONG_PTR)); }

// The record linked to a library window, or null. Only windows of the
// library's own classes whose linked record's Handle is that window count.
TControl* ControlFromWindow(HWND Window);

// The record in the window's link slot, or null when the slot is empty or
// the window's class has no room for one. The slot is read as it is: the
// caller knows the window is of a library class (ControlFromWindow checks).
TControl* WindowLink(HWND Window);

// Puts Record (null: nothing) into the window's link slot.
void SetWindowLink(HWND Window, TControl* Record);

// Record goes before its window: when the window is still linked to it,
// the link is cleared and the window counts as released until its
// WM_NCDESTROY. Any number of windows may be released at once (a parent's
// destruction sends WM_DESTROY to all its children before any of them has
// its WM_NCDESTROY).
void ReleaseWindowLink(HWND Window, const TControl* Record);

// What a library window procedure answers for a message to a window that
// has no record: a released window's message goes to DefaultProc (and its
// WM_NCDESTROY ends the release); any other window's shows an "Unlinked
// object." box with the given caption and is answered 0.
LRESULT AnswerUnlinked(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam, const char* Caption, WNDPROC DefaultProc);

}  // namespace orvalis
