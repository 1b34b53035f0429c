// A multiline Edit's window scroll bars: their range, page and position
// follow the text and the view, WM_VSCROLL and WM_HSCROLL (and EM_SCROLL,
// EM_LINESCROLL) scroll the text, and the parent hears EN_VSCROLL and
// EN_HSCROLL; a click on the bar's arrow through SendInput scrolls too.
#include "tests/platform/edit/edit_fixture.h"

#include <cstring>

namespace {

using namespace edittest;

// There is no line break after the last line, as that would add an empty thirteenth line and raise
// the bar's maximum to 12.
const char* kTwelveLines =
    "line 0\r\nline 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\n"
    "line 6 is a rather long line that goes past the right edge\r\nline 7\r\nline 8\r\nline 9\r\nline 10\r\nline 11";

// GetScrollInfo needs cbSize filled in beforehand. If the call fails, the test records it and
// carries on with the values left in the structure.
SCROLLINFO Bar(HWND e, int bar) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(e, bar, &si));
    return si;
}

class EditScrollBars : public EditTest {
  protected:
    HWND MakeEdit() {
        LOGFONTA lf{};
        // A negative height asks for the character height rather than the cell height. Fixing the
        // font here matters because the expected page of six lines depends on it.
        lf.lfHeight = -11;
        std::strcpy(lf.lfFaceName, "Tahoma");
        font_ = CreateFontIndirectA(&lf);
        HWND e = Edit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL, "", 0, 200, 100);
        // The font is set before the text, so the long text is measured with the font the checks
        // expect.
        SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font_), 0);
        SetWindowTextA(e, kTwelveLines);
        Pump();
        return e;
    }
    void TearDown() override {
        EditTest::TearDown();
        // The control uses the font without owning it, so the fixture deletes it, after the base
        // class has finished. If MakeEdit never ran, the handle is null and nothing is deleted.
        DeleteObject(font_);
    }
    HFONT font_ = nullptr;
};

TEST_F(EditScrollBars, FollowTheTextAndScrollIt) {
    HWND e = MakeEdit();
    SCROLLINFO v = Bar(e, SB_VERT);
    EXPECT_EQ(0, v.nMin);
    EXPECT_EQ(11, v.nMax) << "one position a line";
    EXPECT_EQ(6u, v.nPage) << "the lines in view";
    EXPECT_EQ(0, v.nPos);
    SCROLLINFO h = Bar(e, SB_HORZ);
    RECT format;
    SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_NEAR(format.right - format.left, static_cast<int>(h.nPage), 1) << "the format rectangle's width";
    EXPECT_GT(h.nMax, static_cast<int>(h.nPage)) << "the long line is wider than the view";

    struct Step {
        const char* what;
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        int firstLine, barPos;  // afterwards
        WORD notified;          // 0 for none
        bool wineLeavesTheBar;  // Wine scrolls but keeps the bar where it was
    };
    const Step steps[] = {
        {"EM_LINESCROLL down 2", EM_LINESCROLL, 0, 2, 2, 2, EN_VSCROLL, false},
        {"a line down", WM_VSCROLL, SB_LINEDOWN, 0, 3, 3, EN_VSCROLL, false},
        {"a page down, up to the last page", WM_VSCROLL, SB_PAGEDOWN, 0, 6, 6, EN_VSCROLL, false},
        {"the thumb let go at 1", WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), 0, 1, 1, EN_VSCROLL, false},
        {"the thumb dragged to 4: the bar waits for its release", WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 4), 0, 4, 1, 0,
         false},
        {"to the bottom", WM_VSCROLL, SB_BOTTOM, 0, 6, 6, 0, true},
        {"to the top", WM_VSCROLL, SB_TOP, 0, 0, 0, 0, true},
        {"EM_SCROLL a page down", EM_SCROLL, SB_PAGEDOWN, 0, 6, 6, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Cleared each time so that the log holds just this step's notifications; an empty
        // expected list then means that none came.
        Log().Clear();
        SendMessageA(e, s.msg, s.wp, s.lp);
        EXPECT_EQ(s.firstLine, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0));
        WINE_DIFFERS_IF(s.wineLeavesTheBar, "Wine leaves the bar's position behind the text here") {
            EXPECT_EQ(s.barPos, Bar(e, SB_VERT).nPos);
        };
        if (s.notified) {
            Log().Expect({Notified(s.notified)}, s.what);
        } else {
            Log().Expect({}, s.what);
        }
    }

    // Across: a line is a character's width, a page eight of them.
    SendMessageA(e, WM_HSCROLL, SB_LINERIGHT, 0);
    // The step depends on the font, so it is measured from position 0 and the later expectations
    // are multiples of it.
    int line = Bar(e, SB_HORZ).nPos;
    EXPECT_GT(line, 0);
    SendMessageA(e, WM_HSCROLL, SB_PAGERIGHT, 0);
    // One line plus a page of eight gives nine steps: with a step of 5 the position would be 45.
    EXPECT_EQ(9 * line, Bar(e, SB_HORZ).nPos);
    Log().Clear();
    SendMessageA(e, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    // The thumb position is taken exactly as given, not rounded to a whole character.
    EXPECT_EQ(20, Bar(e, SB_HORZ).nPos);
    Log().Expect({Notified(EN_HSCROLL)}, "the horizontal thumb");
    SendMessageA(e, WM_HSCROLL, SB_LEFT, 0);
    // Back to 0, so that the three characters scrolled next give exactly 3 * line.
    EXPECT_EQ(0, Bar(e, SB_HORZ).nPos);
    EXPECT_TRUE(SendMessageA(e, EM_LINESCROLL, 3, 0));
    EXPECT_EQ(3 * line, Bar(e, SB_HORZ).nPos) << "EM_LINESCROLL across by characters";
}

TEST_F(EditScrollBars, AClickOnTheDownArrowScrolls) {
    HWND e = MakeEdit();
    RECT w;
    GetWindowRect(e, &w);
    RECT c;
    GetClientRect(e, &c);
    // The down arrow: the bottom of the vertical bar, above the horizontal one.
    int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // Screen coordinates of the arrow's centre, half a button in from each side. With metrics of
    // 17 this is 8 left of the right edge and 25 above the bottom.
    POINT p{w.right - GetSystemMetrics(SM_CXVSCROLL) / 2, w.bottom - GetSystemMetrics(SM_CYHSCROLL) - arrow / 2};
    testsupport::ClickAt(p);
    // Injected input arrives through the message queue, so it has to be pumped before the scroll
    // can be seen.
    Pump();
    EXPECT_EQ(1, SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_EQ(1, Bar(e, SB_VERT).nPos);
}

}  // namespace
