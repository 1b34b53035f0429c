// The "Edit" class through its messages: creation, the format rectangle,
// the selection, text and line queries, limits, modification, password
// characters, read-only state, fonts and margins.
#include "tests/platform/edit/edit_fixture.h"
#include "tests/support/wine.h"

#include <cstring>

namespace {

using namespace edittest;

TEST_F(EditTest, IsASystemClass) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(GetClassInfoExA(nullptr, "Edit", &wc));
    EXPECT_TRUE(wc.style & CS_DBLCLKS) << "double clicks select words";
    EXPECT_EQ(LoadCursorA(nullptr, IDC_IBEAM), wc.hCursor);
    HWND e = Edit(0, "first text");
    char name[16] = {};
    GetClassNameA(e, name, sizeof name);
    EXPECT_STREQ("Edit", name);
    EXPECT_EQ("first text", TextOf(e));
    EXPECT_EQ(10, GetWindowTextLengthA(e));
    EXPECT_EQ((Selection{0, 0}), SelectionOf(e));
    Log().Expect({}, "creating an edit control notifies nothing");
}

// The format rectangle: a plain border (which the control draws inside its
// client area) leaves two pixels, a client edge one; a single line is one
// line high, several lines fill whole lines.
TEST_F(EditTest, FormatRectangleByBorder) {
    struct Case {
        const char* what;
        DWORD style;
        DWORD exStyle;
        int inset;
        int clientShrink;
    };
    const Case cases[] = {
        {"no border", 0, 0, 0, 0},
        {"WS_BORDER", WS_BORDER, 0, 2, 0},
        {"client edge", 0, WS_EX_CLIENTEDGE, 1, 4},
    };
    for (DWORD lines : {0ul, static_cast<unsigned long>(ES_MULTILINE)}) {
        for (const Case& c : cases) {
            HWND e = Edit(c.style | lines, "x", c.exStyle, 200, 60);
            std::string what = std::string(c.what) + (lines ? ", multiline" : ", single line");
            EXPECT_FALSE(GetWindowLongA(e, GWL_STYLE) & WS_BORDER) << what << ": the control takes WS_BORDER over";
            RECT client, format{-7, -7, -7, -7};
            GetClientRect(e, &client);
            EXPECT_EQ(200 - c.clientShrink, client.right) << what;
            EXPECT_EQ(60 - c.clientShrink, client.bottom) << what;
            SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
            int lh = LineHeight(e);
            EXPECT_EQ(c.inset, format.left) << what;
            EXPECT_EQ(c.inset, format.top) << what;
            EXPECT_EQ(client.right - c.inset, format.right) << what;
            int wholeLines = lines ? (client.bottom - 2 * c.inset) / lh : 1;
            EXPECT_EQ(c.inset + wholeLines * lh, format.bottom) << what;
            LRESULT origin = SendMessageA(e, EM_POSFROMCHAR, 0, 0);
            EXPECT_EQ(c.inset, static_cast<short>(LOWORD(origin)))
                << what << ": the text starts at the format rectangle";
            EXPECT_EQ(c.inset, static_cast<short>(HIWORD(origin))) << what;
            DestroyWindow(e);
        }
    }
}

TEST_F(EditTest, SetSelectionTable) {
    HWND e = Edit(ES_AUTOHSCROLL, "hello world");
    struct Case {
        int start, end;
        Selection want;
        const char* what;
    };
    const Case cases[] = {
        {0, -1, {0, 11}, "0, -1 selects everything"},
        {5, 2, {2, 5}, "a reversed range comes back ordered"},
        {3, 100, {3, 11}, "an end past the text is the end"},
        {100, 100, {11, 11}, "both past the text"},
        {4, 4, {4, 4}, "an empty selection"},
    };
    for (const Case& c : cases) {
        SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        EXPECT_EQ(c.want, SelectionOf(e)) << c.what;
        LRESULT packed = SendMessageA(e, EM_GETSEL, 0, 0);
        EXPECT_EQ(MAKELONG(c.want.start, c.want.end), static_cast<DWORD>(packed)) << c.what << ": the packed answer";
    }
    // -1 as the start drops the selection and keeps the caret where it is:
    // after 2..7 with the caret at 7, the caret end is 7.
    SendMessageA(e, EM_SETSEL, 2, 7);
    SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ((Selection{7, 7}), SelectionOf(e));
    // EM_GETSEL writes only the pointers it is given.
    DWORD end = 0xDEADBEEF;
    SendMessageA(e, EM_SETSEL, 1, 3);
    SendMessageA(e, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(3u, end);
    Log().Expect({}, "selection messages notify nothing");
}

TEST_F(EditTest, SetSelectionScrollsTheCaretIntoView) {
    HWND e = Edit(ES_AUTOHSCROLL, "wwwwwwwwwwwwwwwwwwwwwwwwwwwwww", WS_EX_CLIENTEDGE, 60, 24);
    SendMessageA(e, EM_SETSEL, 30, 30);
    EXPECT_LT(static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0))), 0) << "the start scrolled off";
    SendMessageA(e, EM_SETSEL, 0, 0);
    EXPECT_EQ(1, static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)))) << "and back";
    HWND m = Edit(ES_MULTILINE, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", WS_EX_CLIENTEDGE, 100, 40);
    RECT format;
    SendMessageA(m, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    LRESULT shown = (format.bottom - format.top) / LineHeight(m);
    SendMessageA(m, EM_SETSEL, 24, 24);
    EXPECT_EQ(8 - shown + 1, SendMessageA(m, EM_GETFIRSTVISIBLELINE, 0, 0)) << "line 8 at the bottom";
}

TEST_F(EditTest, TextMessages) {
    HWND e = Edit(0, "abc");
    SendMessageA(e, EM_SETSEL, 1, 2);
    EXPECT_EQ(TRUE, SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new text")));
    EXPECT_EQ((Selection{0, 0}), SelectionOf(e)) << "the caret goes to the start";
    EXPECT_EQ(8, SendMessageA(e, WM_GETTEXTLENGTH, 0, 0));
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(4, SendMessageA(e, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ("new ", buffer);
    EXPECT_EQ('#', buffer[5]) << "nothing written past the buffer size";
    EXPECT_EQ(TRUE, SendMessageA(e, WM_SETTEXT, 0, 0)) << "a null text empties the control";
    EXPECT_EQ(0, GetWindowTextLengthA(e));
}

TEST_F(EditTest, CreatedUnmodified) {
    HWND e = Edit(ES_AUTOHSCROLL, "abc def");
    WINE_DIFFERS("the creation text sets the modification flag, which Windows clears at creation") {
        EXPECT_FALSE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    };
}

TEST_F(EditTest, ReplaceSelectionAndModify) {
    HWND e = Edit(ES_AUTOHSCROLL, "abc def");
    SendMessageA(e, EM_SETMODIFY, FALSE, 0);
    SendMessageA(e, EM_SETSEL, 1, 3);
    SendMessageA(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XYZ"));
    EXPECT_EQ("aXYZ def", TextOf(e));
    EXPECT_EQ((Selection{4, 4}), SelectionOf(e)) << "the caret follows the inserted text";
    EXPECT_TRUE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    SendMessageA(e, EM_SETMODIFY, FALSE, 0);
    EXPECT_FALSE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    SendMessageA(e, EM_SETMODIFY, TRUE, 0);
    SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("fresh"));
    EXPECT_FALSE(SendMessageA(e, EM_GETMODIFY, 0, 0)) << "WM_SETTEXT clears the flag";
}

TEST_F(EditTest, LimitText) {
    HWND e = Edit(ES_AUTOHSCROLL, "");
    EXPECT_EQ(30000, SendMessageA(e, EM_GETLIMITTEXT, 0, 0));
    SendMessageA(e, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(5, SendMessageA(e, EM_GETLIMITTEXT, 0, 0));
    SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("1234567"));
    EXPECT_EQ("12345", TextOf(e)) << "EM_REPLACESEL is held to the limit";
    SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("much longer than five"));
    EXPECT_EQ("much longer than five", TextOf(e)) << "WM_SETTEXT is not";
    SendMessageA(e, EM_SETSEL, 0, 4);
    SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("ab"));
    EXPECT_EQ(" longer than five", TextOf(e)) << "over the limit nothing new fits; the selection still goes";
    SendMessageA(e, EM_SETLIMITTEXT, 0, 0);
    EXPECT_EQ(0x7FFFFFFE, SendMessageA(e, EM_GETLIMITTEXT, 0, 0)) << "0 is the largest limit";
}

// Lines of "line one\r\nline two\r\n\r\nx": starts 0, 10, 20, 22.
TEST_F(EditTest, MultilineLineQueries) {
    HWND e = Edit(ES_MULTILINE | ES_AUTOVSCROLL, "line one\r\nline two\r\n\r\nx", WS_EX_CLIENTEDGE, 200, 100);
    EXPECT_EQ(4, SendMessageA(e, EM_GETLINECOUNT, 0, 0));
    struct Case {
        UINT msg;
        WPARAM wp;
        LRESULT want;
        const char* what;
    };
    const Case cases[] = {
        {EM_LINEINDEX, 0, 0, "first line"},
        {EM_LINEINDEX, 1, 10, "after a line break"},
        {EM_LINEINDEX, 2, 20, "an empty line"},
        {EM_LINEINDEX, 3, 22, "last line"},
        {EM_LINEINDEX, 9, -1, "no such line"},
        {EM_LINEFROMCHAR, 0, 0, "first character"},
        {EM_LINEFROMCHAR, 10, 1, "first character of line 2"},
        {EM_LINEFROMCHAR, 8, 0, "the end of line 1"},
        {EM_LINEFROMCHAR, 23, 3, "the end of the text"},
        {EM_LINELENGTH, 3, 8, "a line without its break"},
        {EM_LINELENGTH, 20, 0, "the empty line"},
        {EM_LINELENGTH, 22, 1, "the last line"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.want, SendMessageA(e, c.msg, c.wp, 0)) << c.what;

    // -1: the caret's line, and the unselected characters of the lines the
    // selection touches.
    SendMessageA(e, EM_SETSEL, 13, 13);
    EXPECT_EQ(10, SendMessageA(e, EM_LINEINDEX, static_cast<WPARAM>(-1), 0));
    SendMessageA(e, EM_SETSEL, 3, 13);
    EXPECT_EQ(3 + 5, SendMessageA(e, EM_LINELENGTH, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(0, SendMessageA(e, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0)) << "the line of the selection's start";

    // EM_GETLINE: the size in the first word, no terminator added.
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    WORD room = 12;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(8, SendMessageA(e, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ(0, std::memcmp(buffer, "line two", 8));
    room = 4;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(4, SendMessageA(e, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer))) << "cut to the room given";
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(0, SendMessageA(e, EM_GETLINE, 7, reinterpret_cast<LPARAM>(buffer))) << "no such line";
}

TEST_F(EditTest, LineLengthPastTheText) {
    HWND e = Edit(ES_MULTILINE, "ab\r\ncd", WS_EX_CLIENTEDGE, 200, 100);
    WINE_DIFFERS("answers the last line's length where Windows answers 0") {
        EXPECT_EQ(0, SendMessageA(e, EM_LINELENGTH, 100, 0));
    };
}

TEST_F(EditTest, SingleLineQueries) {
    HWND e = Edit(ES_AUTOHSCROLL, "hello world");
    SendMessageA(e, EM_SETSEL, 2, 5);
    const struct {
        UINT msg;
        WPARAM wp;
        LRESULT want;
        const char* what;
    } cases[] = {
        {EM_GETLINECOUNT, 0, 1, "one line"},
        {EM_LINEINDEX, 0, 0, "its start"},
        {EM_LINEINDEX, static_cast<WPARAM>(-1), 0, "the caret's line"},
        {EM_LINELENGTH, 0, 11, "the whole text"},
        {EM_LINELENGTH, static_cast<WPARAM>(-1), 11, "the whole text, selection or not"},
        {EM_LINEFROMCHAR, 7, 0, "always line 0"},
        {EM_POSFROMCHAR, 11, -1, "no position past the last character"},
        {WM_GETDLGCODE, 0, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS, "dialog code"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.want, SendMessageA(e, c.msg, c.wp, 0)) << c.what;
    HWND m = Edit(ES_MULTILINE, "");
    EXPECT_EQ(DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS,
              SendMessageA(m, WM_GETDLGCODE, 0, 0));
    EXPECT_EQ(1, SendMessageA(m, EM_GETLINECOUNT, 0, 0)) << "an empty control has one line";
}

TEST_F(EditTest, PositionsAndCharacters) {
    HWND e = Edit(ES_AUTOHSCROLL, "abcdef");
    int previous = -1;
    for (int i = 0; i < 6; ++i) {
        LRESULT p = SendMessageA(e, EM_POSFROMCHAR, static_cast<WPARAM>(i), 0);
        int x = static_cast<short>(LOWORD(p)), y = static_cast<short>(HIWORD(p));
        EXPECT_GT(x, previous) << "character " << i << " lies right of the one before";
        EXPECT_EQ(1, y);
        previous = x;
        LRESULT back = SendMessageA(e, EM_CHARFROMPOS, 0, MAKELPARAM(x + 1, y + 1));
        EXPECT_EQ(i, LOWORD(back)) << "a point just inside character " << i;
        EXPECT_EQ(0, HIWORD(back));
    }
    HWND m = Edit(ES_MULTILINE, "ab\r\ncd", WS_EX_CLIENTEDGE, 200, 100);
    LRESULT second = SendMessageA(m, EM_POSFROMCHAR, 4, 0);
    EXPECT_EQ(1, static_cast<short>(LOWORD(second)));
    EXPECT_EQ(1 + LineHeight(m), static_cast<short>(HIWORD(second))) << "the second line is a line lower";
    LRESULT hit = SendMessageA(m, EM_CHARFROMPOS, 0, MAKELPARAM(2, 2 + LineHeight(m)));
    EXPECT_EQ(4, LOWORD(hit));
    EXPECT_EQ(1, HIWORD(hit));
}

TEST_F(EditTest, ScrollMessages) {
    HWND e =
        Edit(ES_MULTILINE | ES_AUTOVSCROLL, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", WS_EX_CLIENTEDGE, 100, 0);
    int lh = LineHeight(e);
    // Three whole lines inside the client edge and the format rectangle's inset.
    SetWindowPos(e, nullptr, 0, 0, 100, 3 * lh + 6, SWP_NOMOVE | SWP_NOZORDER);
    struct Case {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        LRESULT want;
        LRESULT first;
        const char* what;
    };
    const Case cases[] = {
        {EM_SCROLL, SB_LINEDOWN, 0, MAKELONG(1, TRUE), 1, "a line down"},
        {EM_SCROLL, SB_PAGEDOWN, 0, MAKELONG(3, TRUE), 4, "a page of three lines down"},
        {EM_SCROLL, SB_LINEUP, 0, MAKELONG(0xFFFF, TRUE), 3, "a line up"},
        {EM_SCROLL, SB_PAGEUP, 0, MAKELONG(0xFFFD, TRUE), 0, "a page up"},
        {EM_SCROLL, 99, 0, FALSE, 0, "no such action"},
        {EM_LINESCROLL, 0, 5, TRUE, 5, "five lines"},
        {EM_LINESCROLL, 0, -100, TRUE, 0, "back to the top"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.want, SendMessageA(e, c.msg, c.wp, c.lp)) << c.what;
        EXPECT_EQ(c.first, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0)) << c.what;
    }
    HWND single = Edit(ES_AUTOHSCROLL, "abc");
    EXPECT_EQ(FALSE, SendMessageA(single, EM_LINESCROLL, 0, 1)) << "a single line does not scroll by lines";
}

TEST_F(EditTest, LineScrollStopsAtTheLastLine) {
    HWND e = Edit(ES_MULTILINE | ES_AUTOVSCROLL, "0\r\n1\r\n2\r\n3\r\n4", WS_EX_CLIENTEDGE, 100, 60);
    EXPECT_EQ(TRUE, SendMessageA(e, EM_LINESCROLL, 0, 100));
    WINE_DIFFERS("keeps the last page full where Windows brings the last line to the top") {
        EXPECT_EQ(4, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0));
    };
}

TEST_F(EditTest, TabStops) {
    HWND e = Edit(ES_MULTILINE, "\tx\r\n\t\tx", WS_EX_CLIENTEDGE, 300, 60);
    auto x = [&](int pos) { return static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, pos, 0))); };
    int origin = x(0);
    int standard = x(1) - origin;
    EXPECT_GT(standard, 0);
    EXPECT_NEAR(2 * standard, x(6) - origin, 1) << "two tabs reach the second stop";
    int every = 64;
    EXPECT_EQ(TRUE, SendMessageA(e, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&every)));
    EXPECT_NEAR(2 * standard, x(1) - origin, 2) << "a stop every 64 units, twice the standard 32";
    int list[2] = {16, 48};
    EXPECT_EQ(TRUE, SendMessageA(e, EM_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(list)));
    EXPECT_NEAR(standard / 2, x(1) - origin, 1) << "the first listed stop";
    EXPECT_NEAR(3 * standard / 2, x(6) - origin, 2) << "the second listed stop";
    EXPECT_EQ(TRUE, SendMessageA(e, EM_SETTABSTOPS, 0, 0));
    EXPECT_EQ(standard, x(1) - origin) << "0 brings back the standard stops";
    HWND single = Edit(ES_AUTOHSCROLL, "\tx");
    EXPECT_EQ(FALSE, SendMessageA(single, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&every)))
        << "only multiline controls take tab stops";
}

TEST_F(EditTest, PasswordCharacter) {
    HWND plain = Edit(0, "secret");
    EXPECT_EQ(0, SendMessageA(plain, EM_GETPASSWORDCHAR, 0, 0));
    HWND e = Edit(ES_PASSWORD, "secret");
    EXPECT_EQ('*', SendMessageA(e, EM_GETPASSWORDCHAR, 0, 0));
    EXPECT_EQ("secret", TextOf(e)) << "the text itself is kept";
    // Every character shows as the same one: the positions step evenly.
    int x0 = LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)), x1 = LOWORD(SendMessageA(e, EM_POSFROMCHAR, 1, 0));
    int x4 = LOWORD(SendMessageA(e, EM_POSFROMCHAR, 4, 0));
    EXPECT_EQ(4 * (x1 - x0), x4 - x0);
    SendMessageA(e, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_FALSE(GetWindowLongA(e, GWL_STYLE) & ES_PASSWORD) << "0 turns the password look off";
    SendMessageA(plain, EM_SETPASSWORDCHAR, 'x', 0);
    EXPECT_TRUE(GetWindowLongA(plain, GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ('x', SendMessageA(plain, EM_GETPASSWORDCHAR, 0, 0));
}

TEST_F(EditTest, ReadOnlyStyle) {
    HWND e = Edit(0, "text");
    EXPECT_EQ(TRUE, SendMessageA(e, EM_SETREADONLY, TRUE, 0));
    EXPECT_TRUE(GetWindowLongA(e, GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(TRUE, SendMessageA(e, EM_SETREADONLY, FALSE, 0));
    EXPECT_FALSE(GetWindowLongA(e, GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, FontAndMargins) {
    HWND e = Edit(0, "text");
    EXPECT_EQ(0, SendMessageA(e, WM_GETFONT, 0, 0));
    EXPECT_EQ(0, SendMessageA(e, EM_GETMARGINS, 0, 0)) << "no margins with the system font";
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(e, WM_GETFONT, 0, 0));
    LRESULT margins = SendMessageA(e, EM_GETMARGINS, 0, 0);
    EXPECT_GT(LOWORD(margins), 0) << "a chosen font brings narrow margins";
    EXPECT_EQ(LOWORD(margins), HIWORD(margins));
    RECT format;
    SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(1 + LOWORD(margins), format.left);
    EXPECT_EQ(LineHeight(e), format.bottom - format.top) << "one line of the new font";

    SendMessageA(e, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(7, 9));
    EXPECT_EQ(MAKELONG(7, 9), SendMessageA(e, EM_GETMARGINS, 0, 0));
    SendMessageA(e, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(1, 2));
    EXPECT_EQ(MAKELONG(7, 2), SendMessageA(e, EM_GETMARGINS, 0, 0)) << "only the margin named changes";
    RECT client;
    GetClientRect(e, &client);
    SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(1 + 7, format.left);
    EXPECT_EQ(client.right - 1 - 2, format.right);
}

}  // namespace
