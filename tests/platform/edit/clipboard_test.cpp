// The Edit and the clipboard, through the keys a person presses (SendInput)
// and the messages: copy, cut and paste by Ctrl+C/X/V, Ctrl+Insert,
// Shift+Delete and Shift+Insert; read-only and password controls; a
// single-line control pasting the first line only; the notifications and
// the undo step of a paste.
#include "tests/platform/edit/edit_fixture.h"

#include <cstring>

namespace {

using namespace edittest;

// ASSERT_TRUE returns from the function it stands in, so this helper must stay void; a failed open
// ends the helper, not the test that called it.
void PutText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard takes a movable block, and CF_TEXT ends at a null byte, hence the extra byte
    // beyond strlen.
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(g), text, std::strlen(text) + 1);
    GlobalUnlock(g);
    // Once this succeeds the system owns the block, which is why nothing here frees it.
    SetClipboardData(CF_TEXT, g);
    CloseClipboard();
}

// Failure comes back as a marker string, so a failed comparison shows whether the clipboard could
// not be opened or held no text.
std::string ClipboardText() {
    if (!OpenClipboard(nullptr)) return "<not open>";
    std::string text = "<none>";
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        // The handle belongs to the clipboard and is good only until it is closed, so the
        // characters are copied into the string first.
        text = static_cast<const char*>(GlobalLock(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return text;
}

// Each row starts with "before" on the clipboard, so a key that copies nothing is told apart from
// one that copies. Positions 1 to 3 of "abcd" are "bc": a cut leaves "ad", and a paste gives "a" +
// "before" + "d" = "abefored".
TEST_F(EditTest, CutCopyAndPasteByKeys) {
    struct Case {
        const char* what;
        DWORD style;
        const char* text;
        DWORD selStart, selEnd;
        WORD key;
        bool shift, control;
        const char* textAfter;
        const char* clipboardAfter;  // it held "before"
    };
    const Case cases[] = {
        {"Ctrl+C", 0, "abcd", 1, 3, 'C', false, true, "abcd", "bc"},
        {"Ctrl+Insert", 0, "abcd", 1, 3, VK_INSERT, false, true, "abcd", "bc"},
        {"Ctrl+X", 0, "abcd", 1, 3, 'X', false, true, "ad", "bc"},
        {"Shift+Delete", 0, "abcd", 1, 3, VK_DELETE, true, false, "ad", "bc"},
        {"Ctrl+V", 0, "abcd", 1, 3, 'V', false, true, "abefored", "before"},
        {"Shift+Insert", 0, "abcd", 1, 3, VK_INSERT, true, false, "abefored", "before"},
        {"Ctrl+C with nothing selected", 0, "abcd", 2, 2, 'C', false, true, "abcd", "before"},
        {"Ctrl+X, read-only: nothing", ES_READONLY, "abcd", 1, 3, 'X', false, true, "abcd", "before"},
        {"Shift+Delete, read-only: nothing", ES_READONLY, "abcd", 1, 3, VK_DELETE, true, false, "abcd", "before"},
        {"Ctrl+C, read-only: copied", ES_READONLY, "abcd", 1, 3, 'C', false, true, "abcd", "bc"},
        {"Ctrl+V, read-only: nothing", ES_READONLY, "abcd", 1, 3, 'V', false, true, "abcd", "before"},
        {"Ctrl+C of a password: nothing", ES_PASSWORD, "abcd", 1, 3, 'C', false, true, "abcd", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutText("before");
        HWND e = Edit(ES_AUTOHSCROLL | c.style, c.text);
        // Injected keys go to the window with the focus, so this has to come before Tap.
        SetFocus(e);
        SendMessageA(e, EM_SETSEL, c.selStart, c.selEnd);
        Pump();
        Tap(c.key, c.shift, c.control);
        EXPECT_EQ(c.textAfter, TextOf(e));
        EXPECT_EQ(c.clipboardAfter, ClipboardText());
        DestroyWindow(e);
    }
}

// With the caret at 1 in "ad", the single-line control keeps "one" and drops the break and all
// after it; the multiline control takes the whole text.
TEST_F(EditTest, PasteTakesOneLineOnASingleLineControl) {
    PutText("one\r\ntwo");
    HWND single = Edit(ES_AUTOHSCROLL, "ad");
    SendMessageA(single, EM_SETSEL, 1, 1);
    SendMessageA(single, WM_PASTE, 0, 0);
    EXPECT_EQ("aoned", TextOf(single));
    HWND multi = Edit(ES_MULTILINE | ES_AUTOVSCROLL, "ad", WS_EX_CLIENTEDGE, 200, 60);
    SendMessageA(multi, EM_SETSEL, 1, 1);
    SendMessageA(multi, WM_PASTE, 0, 0);
    EXPECT_EQ("aone\r\ntwod", TextOf(multi));
}

TEST_F(EditTest, PasteNotifiesAndUndoes) {
    PutText("XY");
    HWND e = Edit(ES_AUTOHSCROLL, "abcd");
    SendMessageA(e, EM_SETSEL, 1, 3);
    // Drops what creation and the selection may have logged, so that Expect sees the paste alone.
    Log().Clear();
    SendMessageA(e, WM_PASTE, 0, 0);
    Log().Expect({Notified(EN_UPDATE), Notified(EN_CHANGE)}, "a paste");
    EXPECT_EQ("aXYd", TextOf(e));
    EXPECT_TRUE(SendMessageA(e, EM_CANUNDO, 0, 0));
    SendMessageA(e, WM_UNDO, 0, 0);
    EXPECT_EQ("abcd", TextOf(e)) << "the paste is one undo step";

    // Cutting goes through WM_CLEAR, which notifies the same way.
    SendMessageA(e, EM_SETSEL, 0, 2);
    Log().Clear();
    SendMessageA(e, WM_CUT, 0, 0);
    Log().Expect({Notified(EN_UPDATE), Notified(EN_CHANGE)}, "a cut");
    // The undo brought back "abcd", so cutting 0 to 2 leaves "cd".
    EXPECT_EQ("cd", TextOf(e));
    EXPECT_EQ("ab", ClipboardText());
}

}  // namespace
