// Key chords as a person types them on the X keyboard (xdotool from
// outside): Alt+F4 and the "Quit ?" box, letters, Tab and Shift+Tab
// answering the box, Alt+letter and Alt+Space opening menus.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <cstdlib>
#include <string>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

// Once the "Quit ?" box shows, a timer inside its modal loop types `keys`
// there (once); after ten seconds it answers `answerGivenUp` (the answer not
// expected) so that nothing waits for ever.
struct BoxKeys {
    static inline std::string keys;
    static inline int answerGivenUp = IDNO;
    static inline bool typed = false;
    static inline Clock::time_point giveUp;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = FindWindowA("#32770", "Orvalis");
        if (!box || !IsWindowVisible(box)) return;
        if (Clock::now() > giveUp) {
            PostMessageA(box, WM_COMMAND, answerGivenUp, 0);
            return;
        }
        if (typed || GetActiveWindow() != box) return;
        // The X server must have given it the keyboard too (a window
        // manager does so in its own time).
        if (xtest::Output("xdotool getwindowfocus getwindowname").rfind("Orvalis", 0) != 0) return;
        typed = true;
        ShowNow();
        xtest::Run("xdotool key " + keys);
    }
};

struct BoxCase {
    const char* what;
    enum { Form, Button, Edit } focus;  // the form itself or one of its child controls
    const char* answerKeys;
    int answer;
};

TEST_F(Desktop, AltF4AsksAndTheBoxAnswersByKey) {
    const BoxCase cases[] = {
        {"Alt+F4 then Enter answers the default Yes", BoxCase::Form, "Return", IDYES},
        {"Alt+F4 with a button focused, then N answers No", BoxCase::Button, "n", IDNO},
        {"Alt+F4 with the edit focused, then Y answers Yes", BoxCase::Edit, "y", IDYES},
        {"Alt+F4, then Tab moves from Yes to No and Enter answers No", BoxCase::Form, "Tab Return", IDNO},
        {"Alt+F4, then Shift+Tab goes round to No", BoxCase::Button, "shift+Tab Return", IDNO},
    };
    int i = 0;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        seen = Seen{};
        HWND form = MakeForm(("Chord form " + std::to_string(i++)).c_str(), 160, 120, 360, 220);
        ASSERT_TRUE(form);
        seen.askQuit = true;
        SetFocus(c.focus == BoxCase::Form ? form : c.focus == BoxCase::Button ? button_ : edit_);
        ShowNow();
        BoxKeys::keys = c.answerKeys;
        BoxKeys::typed = false;
        BoxKeys::answerGivenUp = c.answer == IDYES ? IDNO : IDYES;
        BoxKeys::giveUp = Clock::now() + std::chrono::seconds(10);
        UINT_PTR timer = SetTimer(nullptr, 0, 20, &BoxKeys::Tick);
        ASSERT_EQ(0, RunPumping("xdotool key alt+F4"));
        EXPECT_TRUE(PumpUntil([] { return seen.answer != 0; }, 15000));
        KillTimer(nullptr, timer);
        EXPECT_TRUE(BoxKeys::typed) << "the box never showed";
        EXPECT_EQ(c.answer, seen.answer);
        EXPECT_EQ(c.answer == IDYES, !IsWindow(form));
        // No menu was left open by the Alt key.
        EXPECT_FALSE(FindWindowA("#32768", nullptr));
        if (IsWindow(form)) DestroyWindow(form);
        ShowNow();
    }
}

bool MenuShows() {
    HWND m = FindWindowA("#32768", nullptr);
    return m && IsWindowVisible(m);
}

bool menuShown = false;
void CALLBACK NoteMenu(HWND, UINT, UINT_PTR, DWORD) { menuShown = menuShown || MenuShows(); }

TEST_F(Desktop, AltLetterAndAltSpaceOpenMenusAndEscapeClosesThem) {
    HWND form = MakeForm("Chord menus", 160, 120, 360, 220);
    ASSERT_TRUE(form);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 21, "&Open");
    AppendMenuA(file, MF_STRING, 22, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    SetMenu(form, bar);
    SetFocus(edit_);
    ShowNow();
    struct MenuCase {
        const char* what;
        const char* open;
        WPARAM sysCommand;
    };
    const MenuCase cases[] = {
        {"Alt+F opens the File drop-down", "alt+f", SC_KEYMENU},
        {"Alt+Space opens the window menu", "alt+space", SC_KEYMENU},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A window manager keeps Alt+Space for its own window menu.
        if (std::getenv("ORVX_X_WINDOW_MANAGER") && std::string(c.open) == "alt+space") continue;
        seen.lastSysCommand = 0;
        // The menu loop runs inside the key's dispatch; a timer there
        // notes the drop-down while the X client waits, then types Escape
        // twice (the drop-down, then the bar).
        menuShown = false;
        UINT_PTR timer = SetTimer(nullptr, 0, 20, &NoteMenu);
        std::string open = c.open;
        EXPECT_EQ(0, RunPumping("xdotool key " + open + " sleep 0.5 key Escape sleep 0.2 key Escape"));
        KillTimer(nullptr, timer);
        EXPECT_TRUE(menuShown) << "no drop-down showed";
        EXPECT_EQ(c.sysCommand, seen.lastSysCommand);
        PumpUntil([] { return !MenuShows(); }, 3000);
        EXPECT_FALSE(MenuShows());
    }
}

}  // namespace

#endif
