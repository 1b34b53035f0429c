// The Edit and the clipboard: WM_COPY puts the selection there as CF_TEXT
// (never a password control's), WM_CUT copies and then clears it as
// WM_CLEAR does, WM_PASTE replaces the selection with the clipboard's
// CF_TEXT as one undoable change; a single-line control takes the text up
// to its first line break. The keys (Ctrl+C, Ctrl+Insert, Ctrl+X,
// Shift+Delete, Ctrl+V, Shift+Insert) arrive as these messages from
// edit_input.cpp.
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"

#include "winapi/kernel.h"

#include <cstring>

namespace orvx::user::controls::edit {
namespace {

void Copy(HWND w, const State& s) {
    if (s.SelStart() == s.SelEnd() || Password(w, s)) return;
    std::string text = s.text.substr(s.SelStart(), s.SelEnd() - s.SelStart());
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!data) return;
    char* p = static_cast<char*>(GlobalLock(data));
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(data);
    if (!OpenClipboard(w)) {
        GlobalFree(data);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_TEXT, data)) GlobalFree(data);
    CloseClipboard();
}

void Paste(HWND w) {
    if (Style(w) & ES_READONLY) return;
    if (!OpenClipboard(w)) return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        SIZE_T size = GlobalSize(data);
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text.assign(p, strnlen(p, size));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!Multiline(w)) text = text.substr(0, text.find_first_of("\r\n"));
    if (!text.empty() && IsWindow(w)) ReplaceSelection(w, FilterInput(w, text), true);
}

}  // namespace

std::optional<LRESULT> ClipboardMessages(HWND w, State& s, UINT msg, WPARAM wp, LPARAM lp) {
    (void)wp;
    (void)lp;
    switch (msg) {
    case WM_COPY:
        Copy(w, s);
        return 0;
    case WM_CUT:
        Copy(w, s);
        if (IsWindow(w)) SendMessageA(w, WM_CLEAR, 0, 0);
        return 0;
    case WM_PASTE:
        Paste(w);
        return 0;
    default:
        return std::nullopt;
    }
}

}  // namespace orvx::user::controls::edit
