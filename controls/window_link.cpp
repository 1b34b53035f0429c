// The window link: the link slot of a library window, the record a window
// is linked to, and the one list of windows whose records went before them.
#include "controls/window_link.h"

#include <algorithm>
#include <vector>

#include "controls/control.h"

namespace orvalis {

namespace {

int LinkIndexOf(HWND Window) { return LinkIndex(static_cast<int>(GetClassLongA(Window, GCL_CBWNDEXTRA))); }

// The released windows, each once, until its WM_NCDESTROY. Never freed:
// windows may still be destroyed while static records go at program end.
std::vector<HWND>& ReleasedWindows() {
    static auto* windows = new std::vector<HWND>;
    return *windows;
}

// Whether Window is released; Forget ends its release.
bool TakeReleased(HWND Window, bool Forget) {
    std::vector<HWND>& released = ReleasedWindows();
    auto entry = std::find(released.begin(), released.end(), Window);
    if (entry == released.end()) return false;
    if (Forget) released.erase(entry);
    return true;
}

}  // namespace

TControl* ControlFromWindow(HWND Window) {
    if (!Window || !IsWindow(Window)) return nullptr;
    // Other classes keep something else in their last extra bytes, or have
    // none at all, so their slots are never read.
    char name[256] = {};
    if (!GetClassNameA(Window, name, sizeof(name))) return nullptr;
    if (!IsLibraryClassName(name)) return nullptr;
    TControl* record = WindowLink(Window);
    if (!record || record->Handle != Window) return nullptr;
    return record;
}

TControl* WindowLink(HWND Window) {
    int index = LinkIndexOf(Window);
    if (index < 0) return nullptr;
    return reinterpret_cast<TControl*>(GetWindowLongPtrA(Window, index));
}

void SetWindowLink(HWND Window, TControl* Record) {
    int index = LinkIndexOf(Window);
    if (index >= 0) SetWindowLongPtrA(Window, index, reinterpret_cast<LONG_PTR>(Record));
}

void ReleaseWindowLink(HWND Window, const TControl* Record) {
    if (!Record || ControlFromWindow(Window) != Record) return;
    SetWindowLink(Window, nullptr);
    if (!TakeReleased(Window, false)) ReleasedWindows().push_back(Window);
}

LRESULT AnswerUnlinked(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam, const char* Caption, WNDPROC DefaultProc) {
    if (TakeReleased(Window, Msg == WM_NCDESTROY)) return DefaultProc(Window, Msg, WParam, LParam);
    MessageBoxA(nullptr, "Unlinked object.", Caption, MB_ICONERROR);
    return 0;
}

}  // namespace orvalis
