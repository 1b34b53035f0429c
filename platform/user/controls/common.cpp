// The controls' shared helpers (common.h), on the Windows API alone.
#include "user/controls/common.h"

namespace orvx::user::controls {
namespace {

// A negative offset is refused first, as those name the window's own fields (GWLP_ID, say). With
// 30 extra bytes and an 8-byte LONG_PTR, offset 16 fits (24 <= 30) but 24 does not.
bool HasExtra(HWND hwnd, int offset) {
    return offset >= 0 && static_cast<DWORD>(offset) + sizeof(LONG_PTR) <= GetClassLongA(hwnd, GCL_CBWNDEXTRA);
}

}  // namespace

std::string StoredText(HWND hwnd) {
    auto length = static_cast<size_t>(DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0));
    // WM_GETTEXT counts and writes the terminator: "abc" needs 4 bytes, and the resize below drops
    // the last.
    std::string text(length + 1, '\0');
    auto copied = static_cast<size_t>(
        DefWindowProcA(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied < length ? copied : length);
    return text;
}

HWND ParentOf(HWND hwnd) {
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    // GA_PARENT gives the desktop for a top-level window.
    return parent == GetDesktopWindow() ? nullptr : parent;
}

void NotifyParent(HWND hwnd, WORD code) {
    HWND parent = ParentOf(hwnd);
    if (!parent) return;
    auto id = static_cast<WORD>(GetWindowLongPtrA(hwnd, GWLP_ID));
    // The send is synchronous, so the parent may have destroyed the control on return.
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

LONG_PTR ExtraLong(HWND hwnd, int offset) { return HasExtra(hwnd, offset) ? GetWindowLongPtrA(hwnd, offset) : 0; }

void SetExtraLong(HWND hwnd, int offset, LONG_PTR value) {
    if (HasExtra(hwnd, offset)) SetWindowLongPtrA(hwnd, offset, value);
}

}  // namespace orvx::user::controls
