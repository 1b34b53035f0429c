// The clipboard: one per process, open to one window (or thread) at a
// time, holding data handles by format in the order they were placed.
// EmptyClipboard makes the opener the owner, tells the old owner
// (WM_DESTROYCLIPBOARD) and frees the old data: GDI objects with
// DeleteObject, private formats not at all, the rest with GlobalFree. A
// null handle is rendered on request (WM_RENDERFORMAT to the owner).
// Closing the clipboard adds the formats the system converts to: the
// other text formats and CF_LOCALE beside any text, CF_DIB beside
// CF_BITMAP and CF_BITMAP beside CF_DIB, rendered when first asked for.
//
// On a live display that shares a desktop clipboard (display/display.h),
// text is the desktop's: closing the clipboard after placing text puts it
// there, and when the desktop's text changes under us (another program
// copied), the clipboard holds that text from the next look at it on, with
// no owner. Headless, the clipboard stays in the process.
#include "user/clipboard/convert.h"
#include "user/paint/display_link.h"

#include "winapi/gdi.h"
#include "winapi/kernel.h"
#include "winapi/user.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace orvx::user::clipboard {
namespace {

struct Entry {
    UINT format = 0;
    HANDLE data = nullptr;
    bool synthesized = false;  // a conversion the system renders on request
};

struct State {
    std::recursive_mutex lock;
    bool open = false;
    HWND opener = nullptr;
    DWORD openerThread = 0;
    HWND owner = nullptr;
    std::vector<Entry> entries;
    bool changed = false;     // data placed since it was opened
    UINT rendering = 0;       // the format the owner is rendering, or 0
    std::string desktopText;  // the desktop's text as last put there or taken from it
};

State& Board() {
    static State* state = new State;  // never destroyed: windows may use it during exit
    return *state;
}

using Hold = std::lock_guard<std::recursive_mutex>;

bool IsText(UINT f) { return f == CF_TEXT || f == CF_OEMTEXT || f == CF_UNICODETEXT; }

bool IsGdiObject(UINT f) {
    return f == CF_BITMAP || f == CF_DSPBITMAP || f == CF_PALETTE || f == CF_ENHMETAFILE ||
           (f >= CF_GDIOBJFIRST && f <= CF_GDIOBJLAST);
}

void Free(const Entry& e) {
    if (!e.data) return;
    if (IsGdiObject(e.format)) DeleteObject(e.data);
    else if (e.format < CF_PRIVATEFIRST || e.format > CF_PRIVATELAST) GlobalFree(e.data);
}

Entry* Find(State& s, UINT format) {
    for (Entry& e : s.entries)
        if (e.format == format) return &e;
    return nullptr;
}

// The opener counts only while its window lives: a destroyed opener's
// clipboard is closed.
bool OpenHere(State& s) {
    if (s.open && s.opener && !IsWindow(s.opener)) s.open = false;
    return s.open && s.openerThread == GetCurrentThreadId();
}

// Drops every entry; the caller has told the owner.
void Clear(State& s) {
    for (const Entry& e : s.entries) Free(e);
    s.entries.clear();
}

// The conversions of what was placed, added at close.
void Synthesize(State& s) {
    const Entry* text = nullptr;
    for (const Entry& e : s.entries)
        if (IsText(e.format) && !e.synthesized) {
            text = &e;
            break;
        }
    std::vector<UINT> add;
    if (text) {
        add.push_back(CF_LOCALE);
        for (UINT f : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT}) add.push_back(f);
    }
    if (Find(s, CF_BITMAP)) add.push_back(CF_DIB);
    if (Find(s, CF_DIB)) add.push_back(CF_BITMAP);
    for (UINT f : add)
        if (!Find(s, f)) s.entries.push_back(Entry{f, nullptr, true});
}

// The text now on the clipboard, from the first text format placed.
bool CurrentText(State& s, std::u16string* out) {
    for (const Entry& e : s.entries)
        if (IsText(e.format) && !e.synthesized && e.data) {
            *out = ReadText(e.data, e.format);
            return true;
        }
    return false;
}

// Takes the desktop's text if another program put new text there.
void FollowDesktop() {
    std::string text;
    if (!DesktopClipboardText(&text)) return;
    State& s = Board();
    HWND oldOwner = nullptr;
    {
        Hold hold(s.lock);
        if (s.open || text == s.desktopText) return;
        s.desktopText = text;
        oldOwner = s.owner;
        s.owner = nullptr;
    }
    if (oldOwner && IsWindow(oldOwner)) SendMessageA(oldOwner, WM_DESTROYCLIPBOARD, 0, 0);
    Hold hold(s.lock);
    Clear(s);
    if (HANDLE data = MakeText(Utf8ToUtf16(text), CF_UNICODETEXT)) {
        s.entries.push_back(Entry{CF_UNICODETEXT, data, false});
        Synthesize(s);
    }
}

// Puts the text placed since the clipboard was opened on the desktop.
void ShareWithDesktop(State& s) {
    std::u16string text;
    if (!CurrentText(s, &text)) return;
    std::string utf8 = Utf16ToUtf8(text);
    if (SetDesktopClipboardText(utf8)) s.desktopText = utf8;
}

// Renders a synthesized format from what was placed.
HANDLE Render(State& s, UINT format) {
    if (format == CF_LOCALE) return MakeLocale();
    if (IsText(format)) {
        std::u16string text;
        return CurrentText(s, &text) ? MakeText(text, format) : nullptr;
    }
    if (format == CF_DIB) {
        Entry* bitmap = Find(s, CF_BITMAP);
        return bitmap && bitmap->data ? DibFromBitmap(static_cast<HBITMAP>(bitmap->data)) : nullptr;
    }
    if (format == CF_BITMAP) {
        Entry* dib = Find(s, CF_DIB);
        return dib && dib->data ? BitmapFromDib(dib->data) : nullptr;
    }
    return nullptr;
}

}  // namespace
}  // namespace orvx::user::clipboard

using namespace orvx::user::clipboard;

// No known difference from Windows.
BOOL OpenClipboard(HWND hWndNewOwner) {
    FollowDesktop();
    State& s = Board();
    Hold hold(s.lock);
    OpenHere(s);  // forgets an opener that is gone
    if (s.open) {
        if (s.openerThread == GetCurrentThreadId() && s.opener == hWndNewOwner) return TRUE;
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (hWndNewOwner && !IsWindow(hWndNewOwner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    s.open = true;
    s.opener = hWndNewOwner;
    s.openerThread = GetCurrentThreadId();
    s.changed = false;
    return TRUE;
}

// No known difference from Windows.
BOOL CloseClipboard(void) {
    State& s = Board();
    Hold hold(s.lock);
    if (!OpenHere(s)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    s.open = false;
    s.opener = nullptr;
    if (s.changed) {
        Synthesize(s);
        ShareWithDesktop(s);
    }
    s.changed = false;
    return TRUE;
}

// No known difference from Windows.
BOOL EmptyClipboard(void) {
    State& s = Board();
    HWND oldOwner;
    {
        Hold hold(s.lock);
        if (!OpenHere(s)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        oldOwner = s.owner;
    }
    if (oldOwner && IsWindow(oldOwner)) SendMessageA(oldOwner, WM_DESTROYCLIPBOARD, 0, 0);
    Hold hold(s.lock);
    Clear(s);
    s.owner = s.opener;
    s.changed = true;
    return TRUE;
}

// Difference from Windows: a window that renders a format on request may
// place it while another thread has the clipboard open only during that
// WM_RENDERFORMAT.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
    State& s = Board();
    Hold hold(s.lock);
    bool rendering = s.rendering && s.rendering == uFormat;
    if (!rendering && (!OpenHere(s) || uFormat == 0)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (Entry* e = Find(s, uFormat)) {
        if (e->data != hMem) Free(*e);
        e->data = hMem;
        e->synthesized = false;
    } else {
        s.entries.push_back(Entry{uFormat, hMem, false});
    }
    s.changed = true;
    return hMem;
}

// No known difference from Windows.
HANDLE GetClipboardData(UINT uFormat) {
    State& s = Board();
    HWND owner = nullptr;
    {
        Hold hold(s.lock);
        if (!OpenHere(s)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return nullptr;
        }
        Entry* e = Find(s, uFormat);
        if (!e) return nullptr;
        if (e->data) return e->data;
        if (e->synthesized) {
            e->data = Render(s, uFormat);
            return e->data;
        }
        owner = s.owner;
    }
    // Rendered on request by the owner, which places it with
    // SetClipboardData.
    if (!owner || !IsWindow(owner)) return nullptr;
    {
        Hold hold(s.lock);
        s.rendering = uFormat;
    }
    SendMessageA(owner, WM_RENDERFORMAT, uFormat, 0);
    Hold hold(s.lock);
    s.rendering = 0;
    Entry* e = Find(s, uFormat);
    return e ? e->data : nullptr;
}

// No known difference from Windows.
BOOL IsClipboardFormatAvailable(UINT format) {
    FollowDesktop();
    State& s = Board();
    Hold hold(s.lock);
    return Find(s, format) != nullptr;
}

// No known difference from Windows.
int CountClipboardFormats(void) {
    FollowDesktop();
    State& s = Board();
    Hold hold(s.lock);
    return static_cast<int>(s.entries.size());
}

// No known difference from Windows.
UINT EnumClipboardFormats(UINT format) {
    State& s = Board();
    Hold hold(s.lock);
    if (!OpenHere(s)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    SetLastError(NO_ERROR);
    if (format == 0) return s.entries.empty() ? 0 : s.entries.front().format;
    for (size_t i = 0; i + 1 < s.entries.size(); ++i)
        if (s.entries[i].format == format) return s.entries[i + 1].format;
    return 0;
}

// No known difference from Windows.
HWND GetClipboardOwner(void) {
    FollowDesktop();
    State& s = Board();
    Hold hold(s.lock);
    if (s.owner && !IsWindow(s.owner)) s.owner = nullptr;
    return s.owner;
}

// No known difference from Windows.
HWND GetOpenClipboardWindow(void) {
    State& s = Board();
    Hold hold(s.lock);
    OpenHere(s);
    return s.open ? s.opener : nullptr;
}
