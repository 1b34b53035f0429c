// The edit control driven like a user drives it: keys through SendInput
// and TranslateMessage, mouse presses, drags and double clicks, and the
// notifications the parent receives for each change, in order.
#include "tests/platform/edit/edit_fixture.h"
#include "tests/support/msg_log.h"

namespace {

using namespace edittest;
using testsupport::MsgEntry;

// A keystroke of a case: a virtual key with Shift and Control, or typed
// text when text is set.
struct Stroke {
    WORD vk;
    bool shift = false;
    bool control = false;
    const char* text = nullptr;
};

Stroke K(WORD vk) { return Stroke{vk}; }
Stroke ShiftK(WORD vk) { return Stroke{vk, true}; }
Stroke CtrlK(WORD vk) { return Stroke{vk, false, true}; }
Stroke CtrlShiftK(WORD vk) { return Stroke{vk, true, true}; }
Stroke T(const char* text) { return Stroke{0, false, false, text}; }

void Play(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
        if (s.text) Type(s.text);
        else Tap(s.vk, s.shift, s.control);
    }
}

struct KeyCase {
    const char* what;
    DWORD style;
    const char* start;
    Selection startSel;
    std::vector<Stroke> strokes;
    const char* text;
    Selection sel;
};

TEST_F(EditTest, KeyboardEditing) {
    const KeyCase cases[] = {
        {"typing inserts at the caret", ES_AUTOHSCROLL, "", {0, 0}, {T("abc")}, "abc", {3, 3}},
        {"Left moves from the caret end", ES_AUTOHSCROLL, "abcdef", {5, 2}, {K(VK_LEFT)}, "abcdef", {1, 1}},
        {"Right moves from the caret end", ES_AUTOHSCROLL, "abcdef", {2, 5}, {K(VK_RIGHT)}, "abcdef", {6, 6}},
        {"Shift+Right moves only the caret end",
         ES_AUTOHSCROLL,
         "abcdef",
         {5, 2},
         {ShiftK(VK_RIGHT)},
         "abcdef",
         {3, 5}},
        {"Shift+Left twice extends",
         ES_AUTOHSCROLL,
         "abcdef",
         {4, 4},
         {ShiftK(VK_LEFT), ShiftK(VK_LEFT)},
         "abcdef",
         {2, 4}},
        {"Home and Shift+End", ES_AUTOHSCROLL, "abcdef", {3, 3}, {K(VK_HOME), ShiftK(VK_END)}, "abcdef", {0, 6}},
        {"typing replaces the selection", ES_AUTOHSCROLL, "abcdef", {1, 4}, {T("x")}, "axef", {2, 2}},
        {"Backspace removes the character before", ES_AUTOHSCROLL, "abcdef", {3, 3}, {K(VK_BACK)}, "abdef", {2, 2}},
        {"Backspace removes the selection", ES_AUTOHSCROLL, "abcdef", {1, 4}, {K(VK_BACK)}, "aef", {1, 1}},
        {"Backspace at the start does nothing", ES_AUTOHSCROLL, "abc", {0, 0}, {K(VK_BACK)}, "abc", {0, 0}},
        {"Delete removes the character after", ES_AUTOHSCROLL, "abcdef", {3, 3}, {K(VK_DELETE)}, "abcef", {3, 3}},
        {"Delete at the end does nothing", ES_AUTOHSCROLL, "abc", {3, 3}, {K(VK_DELETE)}, "abc", {3, 3}},
        {"Ctrl+Right to the next word",
         ES_AUTOHSCROLL,
         "one two  three",
         {1, 1},
         {CtrlK(VK_RIGHT)},
         "one two  three",
         {4, 4}},
        {"Ctrl+Right over two spaces",
         ES_AUTOHSCROLL,
         "one two  three",
         {5, 5},
         {CtrlK(VK_RIGHT)},
         "one two  three",
         {9, 9}},
        {"Ctrl+Left to the word's start",
         ES_AUTOHSCROLL,
         "one two  three",
         {13, 13},
         {CtrlK(VK_LEFT)},
         "one two  three",
         {9, 9}},
        {"Ctrl+Left from a word start",
         ES_AUTOHSCROLL,
         "one two  three",
         {9, 9},
         {CtrlK(VK_LEFT)},
         "one two  three",
         {4, 4}},
        {"Ctrl+Shift+Left selects a word", ES_AUTOHSCROLL, "one two", {7, 7}, {CtrlShiftK(VK_LEFT)}, "one two", {4, 7}},
        {"Up and Down act as Left and Right on one line",
         ES_AUTOHSCROLL,
         "abc",
         {1, 1},
         {K(VK_DOWN), K(VK_DOWN), K(VK_UP)},
         "abc",
         {2, 2}},
        {"Enter on one line inserts nothing", ES_AUTOHSCROLL, "abc", {3, 3}, {K(VK_RETURN)}, "abc", {3, 3}},
        {"ES_NUMBER takes digits only", ES_AUTOHSCROLL | ES_NUMBER, "", {0, 0}, {T("a1b2")}, "12", {2, 2}},
        {"ES_UPPERCASE", ES_AUTOHSCROLL | ES_UPPERCASE, "", {0, 0}, {T("ab")}, "AB", {2, 2}},
        {"ES_LOWERCASE", ES_AUTOHSCROLL | ES_LOWERCASE, "", {0, 0}, {ShiftK('A'), T("b")}, "ab", {2, 2}},
        {"read-only takes no input but moves",
         ES_AUTOHSCROLL | ES_READONLY,
         "abc",
         {0, 0},
         {T("x"), K(VK_RIGHT), K(VK_DELETE), K(VK_BACK)},
         "abc",
         {1, 1}},
        // multiline
        {"Enter breaks the line", ES_MULTILINE, "abcd", {2, 2}, {K(VK_RETURN)}, "ab\r\ncd", {4, 4}},
        {"Tab inserts a tab", ES_MULTILINE, "ab", {1, 1}, {K(VK_TAB)}, "a\tb", {2, 2}},
        {"Right steps over a line break", ES_MULTILINE, "ab\r\ncd", {2, 2}, {K(VK_RIGHT)}, "ab\r\ncd", {4, 4}},
        {"Backspace joins lines", ES_MULTILINE, "ab\r\ncd", {4, 4}, {K(VK_BACK)}, "abcd", {2, 2}},
        {"Delete joins lines", ES_MULTILINE, "ab\r\ncd", {2, 2}, {K(VK_DELETE)}, "abcd", {2, 2}},
        {"Down keeps the column", ES_MULTILINE, "abc\r\nabc", {2, 2}, {K(VK_DOWN)}, "abc\r\nabc", {7, 7}},
        {"Down over a short line takes its column",
         ES_MULTILINE,
         "abcd\r\nx\r\nabcd",
         {3, 3},
         {K(VK_DOWN), K(VK_DOWN)},
         "abcd\r\nx\r\nabcd",
         {10, 10}},
        {"Home and End of a line",
         ES_MULTILINE,
         "ab\r\ncdef",
         {5, 5},
         {K(VK_HOME), ShiftK(VK_END)},
         "ab\r\ncdef",
         {4, 8}},
        {"Ctrl+Home and Ctrl+End",
         ES_MULTILINE,
         "ab\r\ncd",
         {5, 5},
         {CtrlK(VK_HOME), CtrlShiftK(VK_END)},
         "ab\r\ncd",
         {0, 6}},
        {"Shift+Down selects to the next line",
         ES_MULTILINE,
         "abc\r\ndef",
         {1, 1},
         {ShiftK(VK_DOWN)},
         "abc\r\ndef",
         {1, 6}},
    };
    for (const KeyCase& c : cases) {
        HWND e = Edit(c.style, c.start, WS_EX_CLIENTEDGE, 300, c.style & ES_MULTILINE ? 120 : 24);
        SetFocus(e);
        SendMessageA(e, EM_SETSEL, c.startSel.start, c.startSel.end);
        Play(c.strokes);
        EXPECT_EQ(c.text, TextOf(e)) << c.what;
        EXPECT_EQ(c.sel, SelectionOf(e)) << c.what;
        DestroyWindow(e);
    }
}

TEST_F(EditTest, TabOnOneLineInsertsNothing) {
    HWND e = Edit(ES_AUTOHSCROLL, "ab");
    SetFocus(e);
    SendMessageA(e, EM_SETSEL, 1, 1);
    Tap(VK_TAB);
    EXPECT_EQ("ab", TextOf(e));
}

// Typing stops at the width of a control without ES_AUTOHSCROLL; with it
// the text scrolls so that the caret stays in view.
TEST_F(EditTest, HorizontalScrolling) {
    HWND fixed = Edit(0, "", WS_EX_CLIENTEDGE, 60, 24);
    SetFocus(fixed);
    Type("wwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    std::string kept = TextOf(fixed);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), 30u) << "input stops at the width";
    RECT format;
    SendMessageA(fixed, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    LRESULT last = SendMessageA(fixed, EM_POSFROMCHAR, kept.size() - 1, 0);
    EXPECT_LE(static_cast<short>(LOWORD(last)), format.right) << "everything typed is in view";

    HWND scrolling = Edit(ES_AUTOHSCROLL, "", WS_EX_CLIENTEDGE, 60, 24);
    SetFocus(scrolling);
    Type("wwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(30u, TextOf(scrolling).size());
    LRESULT first = SendMessageA(scrolling, EM_POSFROMCHAR, 0, 0);
    EXPECT_LT(static_cast<short>(LOWORD(first)), 0) << "the start has scrolled off to the left";
    EXPECT_GT(SendMessageA(scrolling, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "the first visible character";
    POINT caret{};
    ASSERT_TRUE(GetCaretPos(&caret));
    SendMessageA(scrolling, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_GE(caret.x, format.left);
    EXPECT_LE(caret.x, format.right) << "the caret is in view";
    Tap(VK_HOME);
    EXPECT_EQ(1, static_cast<short>(LOWORD(SendMessageA(scrolling, EM_POSFROMCHAR, 0, 0)))) << "Home scrolls back";
}

// Typing in a multiline control without ES_AUTOHSCROLL wraps at the width.
TEST_F(EditTest, MultilineWraps) {
    HWND e = Edit(ES_MULTILINE, "", WS_EX_CLIENTEDGE, 100, 120);
    SetFocus(e);
    Type("aaaa bbbb cccc dddd eeee ffff");
    EXPECT_GT(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 1) << "long text wraps";
    EXPECT_EQ(std::string("aaaa bbbb cccc dddd eeee ffff"), TextOf(e)) << "wrapping adds no characters";
    LRESULT second = SendMessageA(e, EM_LINEINDEX, 1, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(' ', TextOf(e)[second - 1]) << "lines break after a space";
}

// Without ES_AUTOVSCROLL a multiline control takes no more lines than it
// shows; with it, the text scrolls up to keep the caret in view.
TEST_F(EditTest, VerticalScrolling) {
    for (DWORD scroll : {0ul, static_cast<unsigned long>(ES_AUTOVSCROLL)}) {
        HWND e = Edit(ES_MULTILINE | ES_AUTOHSCROLL | scroll, "", WS_EX_CLIENTEDGE, 150, 60);
        RECT format;
        SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        LRESULT shown = (format.bottom - format.top) / LineHeight(e);
        SetFocus(e);
        Log().Clear();
        for (int i = 0; i < 8; ++i) Tap(VK_RETURN);
        if (scroll) {
            EXPECT_EQ(9, SendMessageA(e, EM_GETLINECOUNT, 0, 0));
            EXPECT_EQ(9 - shown, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0)) << "the last line at the bottom";
            POINT caret{};
            GetCaretPos(&caret);
            EXPECT_EQ(format.top + (shown - 1) * LineHeight(e), caret.y);
        } else {
            EXPECT_EQ(shown, SendMessageA(e, EM_GETLINECOUNT, 0, 0)) << "no lines past the bottom";
            EXPECT_EQ(0, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0));
            bool maxed = false;
            for (const testsupport::MsgEntry& m : Log().Entries())
                if (HIWORD(m.wParam) == EN_MAXTEXT) maxed = true;
            EXPECT_TRUE(maxed) << "refused lines report EN_MAXTEXT";
        }
        DestroyWindow(e);
    }
}

TEST_F(EditTest, Alignment) {
    struct Case {
        DWORD style;
        const char* what;
    };
    const Case cases[] = {{ES_LEFT, "left"}, {ES_CENTER, "centre"}, {ES_RIGHT, "right"}};
    int starts[3] = {};
    for (int i = 0; i < 3; ++i) {
        HWND e = Edit(ES_MULTILINE | cases[i].style, "ab\r\nabcd", WS_EX_CLIENTEDGE, 200, 60);
        starts[i] = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)));
        int second = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 4, 0)));
        int end = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 1, 0))) +
                  (static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 1, 0))) - starts[i]);
        if (cases[i].style == ES_LEFT) {
            EXPECT_EQ(second, starts[i]) << "lines start together";
        }
        if (cases[i].style == ES_RIGHT) {
            EXPECT_NEAR(199 - 4 - 1, end, 2) << "the short line ends at the right";
        }
        if (cases[i].style != ES_LEFT) {
            EXPECT_LT(second, starts[i]) << cases[i].what << ": the longer line starts first";
        }
        DestroyWindow(e);
    }
    EXPECT_LT(starts[0], starts[1]);
    EXPECT_LT(starts[1], starts[2]);
}

// A horizontal scroll bar, like ES_AUTOHSCROLL, keeps long lines whole; a
// vertical one lets the text grow past the bottom like ES_AUTOVSCROLL.
TEST_F(EditTest, ScrollBarsScroll) {
    HWND across = Edit(ES_MULTILINE | WS_HSCROLL, "", WS_EX_CLIENTEDGE, 100, 120);
    SetFocus(across);
    Type("aaaa bbbb cccc dddd eeee ffff");
    EXPECT_EQ(1, SendMessageA(across, EM_GETLINECOUNT, 0, 0)) << "no wrapping";
    HWND down = Edit(ES_MULTILINE | WS_VSCROLL, "", WS_EX_CLIENTEDGE, 100, 60);
    SetFocus(down);
    for (int i = 0; i < 8; ++i) Tap(VK_RETURN);
    EXPECT_EQ(9, SendMessageA(down, EM_GETLINECOUNT, 0, 0)) << "lines past the bottom";
}

// The parent may change the control while it is told about a cut insertion.
TEST_F(EditTest, ParentChangesTextOnMaxText) {
    HWND e = Edit(ES_AUTOHSCROLL, "abcdef");
    SendMessageA(e, EM_LIMITTEXT, 8, 0);
    SendMessageA(e, EM_SETSEL, 6, 6);
    OnNotify() = [](HWND edit, WORD code) {
        if (code == EN_MAXTEXT) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    };
    SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("123456"));
    OnNotify() = nullptr;
    std::string text = TextOf(e);
    EXPECT_NE(std::string::npos, text.find('x')) << "the parent's text stays: " << text;
    EXPECT_LE(text.size(), 8u) << "still within the limit";
    OnNotify() = [](HWND edit, WORD code) {
        if (code == EN_MAXTEXT) DestroyWindow(edit);
    };
    SendMessageA(e, EM_SETSEL, 0, 0);
    SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("123456789"));
    OnNotify() = nullptr;
    EXPECT_FALSE(IsWindow(e)) << "destroyed by the parent, without harm";
}

TEST_F(EditTest, NotificationsTable) {
    struct Case {
        const char* what;
        DWORD style;
        void (*act)(HWND);
        std::vector<MsgEntry> want;
    };
    const Case cases[] = {
        {"typing a character", ES_AUTOHSCROLL, [](HWND) { Type("a"); }, {Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"Backspace", ES_AUTOHSCROLL, [](HWND) { Tap(VK_BACK); }, {Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"Backspace with nothing before",
         ES_AUTOHSCROLL,
         [](HWND e) {
             SendMessageA(e, EM_SETSEL, 0, 0);
             Tap(VK_BACK);
         },
         {}},
        {"a refused character", ES_AUTOHSCROLL | ES_NUMBER, [](HWND) { Type("a"); }, {}},
        {"read-only typing", ES_AUTOHSCROLL | ES_READONLY, [](HWND) { Type("a"); }, {}},
        {"moving the caret", ES_AUTOHSCROLL, [](HWND) { Tap(VK_LEFT); }, {}},
        {"WM_SETTEXT",
         ES_AUTOHSCROLL,
         [](HWND e) { SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new")); },
         {Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"WM_SETTEXT to a multiline control",
         ES_MULTILINE,
         [](HWND e) { SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new")); },
         {}},
        {"EM_REPLACESEL",
         ES_AUTOHSCROLL,
         [](HWND e) { SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("x")); },
         {Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"EM_REPLACESEL over the limit",
         ES_AUTOHSCROLL,
         [](HWND e) {
             SendMessageA(e, EM_LIMITTEXT, 4, 0);
             SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("xyz"));
         },
         {Notified(EN_MAXTEXT), Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"typing at the limit",
         ES_AUTOHSCROLL,
         [](HWND e) {
             SendMessageA(e, EM_LIMITTEXT, 3, 0);
             Type("a");
         },
         {Notified(EN_MAXTEXT), Notified(EN_UPDATE), Notified(EN_CHANGE)}},
        {"focus away and back",
         ES_AUTOHSCROLL,
         [](HWND e) {
             SetFocus(GetParent(e));
             SetFocus(e);
         },
         {Notified(EN_KILLFOCUS), Notified(EN_SETFOCUS)}},
    };
    for (const Case& c : cases) {
        HWND e = Edit(c.style, "abc");
        SetFocus(e);
        SendMessageA(e, EM_SETSEL, 3, 3);
        Pump();
        Log().Clear();
        c.act(e);
        Log().Expect(c.want, c.what);
        DestroyWindow(e);
    }
}

TEST_F(EditTest, FocusCarriesTheCaret) {
    HWND e = Edit(ES_AUTOHSCROLL, "abcdef");
    Log().Clear();
    SetFocus(e);
    Log().Expect({Notified(EN_SETFOCUS)}, "gaining the focus");
    SendMessageA(e, EM_SETSEL, 3, 3);
    POINT caret{-9, -9};
    ASSERT_TRUE(GetCaretPos(&caret)) << "the focused control has the caret";
    LRESULT pos = SendMessageA(e, EM_POSFROMCHAR, 3, 0);
    EXPECT_EQ(static_cast<short>(LOWORD(pos)), caret.x);
    EXPECT_EQ(static_cast<short>(HIWORD(pos)), caret.y);
    Log().Clear();
    SetFocus(parent_);
    Log().Expect({Notified(EN_KILLFOCUS)}, "losing the focus");
    EXPECT_FALSE(ShowCaret(e)) << "the caret went with the focus";
}

class EditMouse : public EditTest {
  protected:
    // Presses at a character's position, optionally moves to another one
    // and releases there.
    void Drag(HWND e, int from, int to, bool shift = false) {
        int lh = LineHeight(e);
        if (shift) testsupport::KeyEvent(VK_SHIFT, false);
        POINT a = CharPoint(e, from, lh), b = CharPoint(e, to, lh);
        testsupport::MouseEvent(MOUSEEVENTF_MOVE, ScreenPoint(e, a.x + 1, a.y));
        testsupport::MouseEvent(MOUSEEVENTF_LEFTDOWN, ScreenPoint(e, a.x + 1, a.y));
        Pump();
        if (to != from) {
            testsupport::MouseEvent(MOUSEEVENTF_MOVE, ScreenPoint(e, b.x + 1, b.y));
            Pump();
        }
        testsupport::MouseEvent(MOUSEEVENTF_LEFTUP, ScreenPoint(e, b.x + 1, b.y));
        if (shift) testsupport::KeyEvent(VK_SHIFT, true);
        Pump();
    }
    void DoubleClick(HWND e, int at) {
        int lh = LineHeight(e);
        POINT p = CharPoint(e, at, lh);
        POINT s = ScreenPoint(e, p.x + 1, p.y);
        testsupport::MouseEvent(MOUSEEVENTF_MOVE, s);
        for (int i = 0; i < 2; ++i) {
            testsupport::MouseEvent(MOUSEEVENTF_LEFTDOWN, s);
            testsupport::MouseEvent(MOUSEEVENTF_LEFTUP, s);
        }
        Pump();
    }
    void WaitOutDoubleClick() { Sleep(GetDoubleClickTime() + 50); }
};

TEST_F(EditMouse, ClickPlacesTheCaretAndTakesTheFocus) {
    HWND e = Edit(ES_AUTOHSCROLL, "hello world");
    SetFocus(parent_);
    Log().Clear();
    Drag(e, 4, 4);
    Log().Expect({Notified(EN_SETFOCUS)}, "a click on an unfocused control");
    EXPECT_EQ(e, GetFocus());
    EXPECT_EQ((Selection{4, 4}), SelectionOf(e));
    EXPECT_EQ(nullptr, GetCapture()) << "the release ends the mouse selection";
}

TEST_F(EditMouse, DragSelects) {
    struct Case {
        int from, to;
        Selection want;
        const char* what;
    };
    const Case cases[] = {
        {2, 7, {2, 7}, "dragging right"},
        {8, 3, {3, 8}, "dragging left"},
    };
    HWND e = Edit(ES_AUTOHSCROLL, "hello world");
    for (const Case& c : cases) {
        Drag(e, c.from, c.to);
        EXPECT_EQ(c.want, SelectionOf(e)) << c.what;
        WaitOutDoubleClick();
    }
    // Shift+click moves the caret end of the selection.
    SendMessageA(e, EM_SETSEL, 2, 2);
    Drag(e, 6, 6, true);
    EXPECT_EQ((Selection{2, 6}), SelectionOf(e)) << "Shift+click extends";
}

TEST_F(EditMouse, DoubleClickSelectsAWordWithItsSpaces) {
    HWND e = Edit(ES_AUTOHSCROLL, "one two  three");
    struct Case {
        int at;
        Selection want;
    };
    const Case cases[] = {{1, {0, 4}}, {5, {4, 9}}, {11, {9, 14}}};
    for (const Case& c : cases) {
        DoubleClick(e, c.at);
        EXPECT_EQ(c.want, SelectionOf(e)) << "double click at " << c.at;
        WaitOutDoubleClick();
    }
}

TEST_F(EditMouse, ClickInAMultilineControl) {
    HWND e = Edit(ES_MULTILINE, "first\r\nsecond\r\nthird", WS_EX_CLIENTEDGE, 200, 100);
    Drag(e, 9, 16);
    EXPECT_EQ((Selection{9, 16}), SelectionOf(e)) << "from the second line into the third";
}

}  // namespace
