// Key chords through SendInput as a person types them: Alt+F4 closes the
// top-level window whichever of its controls has the focus, Alt pressed
// and released with another key in between selects no menu, and a message
// box answers the letters its buttons underline.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Synthesised key strokes go in through SendInput, and the tests check what comes out: a
// WM_SYSCOMMAND at a top-level window, or the button id MessageBoxA returns. In the window tests
// Keys queues a whole chord, Pump dispatches it, and TopProc records the resulting commands in
// file-level vectors that have to be cleared before the next chord. The message box test cannot
// pump for itself, because MessageBoxA blocks until it is answered; a thread timer set beforehand
// types from inside the box's loop and finds its case in globals.
struct Chord {
    WORD vk;
    bool up;
};

// The chord goes in as one SendInput call, so no other input can slip between its events.
// ASSERT_EQ leaves only this helper: on a short count the test is marked failed, but the caller
// carries on.
void Keys(const std::vector<Chord>& keys) {
    std::vector<INPUT> in(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i].vk;
        in[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(keys[i].vk, MAPVK_VK_TO_VSC));
        in[i].ki.dwFlags = keys[i].up ? KEYEVENTF_KEYUP : 0;
    }
    ASSERT_EQ(static_cast<UINT>(in.size()), SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)));
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

std::vector<WPARAM> commands;  // the top-level window's WM_SYSCOMMAND, recorded and not carried out
// TopProc pushes to both vectors at once, so an index means the same command in each only while
// they are cleared together.
std::vector<LPARAM> commandParams;

LRESULT CALLBACK TopProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_SYSCOMMAND) {
        // The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked
        // off before comparing: 0xF063 becomes 0xF060, SC_CLOSE.
        commands.push_back(w & 0xFFF0);
        commandParams.push_back(l);
        // Passing the command on would let SC_CLOSE destroy the window the next case needs, and
        // SC_KEYMENU start a menu loop that waits for input.
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

class KeyChords : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = TopProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxChordTop";
        // The result is not checked, since SetUp runs for each test: the second registration fails
        // and the class from the first one serves.
        RegisterClassA(&wc);
        top_ = CreateWindowExA(0, "OrvxChordTop", "Chords", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 320, 240,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        // A group box holds a button: the key goes up two parents.
        group_ = CreateWindowExA(0, "Button", "Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 4, 4, 200, 100, top_,
                                 nullptr, nullptr, nullptr);
        button_ = CreateWindowExA(0, "Button", "Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 20, 80, 24, group_,
                                  nullptr, nullptr, nullptr);
        edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 120, 120, 24, top_, nullptr,
                                nullptr, nullptr);
        ASSERT_TRUE(top_ && group_ && button_ && edit_);
        // SendInput delivers keys to the foreground window's thread, so the window has to be in
        // front before a chord is typed.
        SetForegroundWindow(top_);
        Pump();
        // Creating and activating the window may already have produced commands; they are pumped
        // out and dropped here.
        commands.clear();
        commandParams.clear();
    }
    void TearDown() override {
        if (IsWindow(top_)) DestroyWindow(top_);
        Pump();
    }
    HWND top_ = nullptr, group_ = nullptr, button_ = nullptr, edit_ = nullptr;
};

TEST_F(KeyChords, AltF4ClosesTheTopLevelWindowFromAnyFocus) {
    const std::vector<Chord> altF4 = {{VK_MENU, false}, {VK_F4, false}, {VK_F4, true}, {VK_MENU, true}};
    struct Case {
        const char* what;
        HWND focus;
    };
    const Case cases[] = {
        {"the window itself", top_},
        {"an edit control", edit_},
        {"a button inside a group box", button_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFocus(c.focus);
        ASSERT_EQ(c.focus, GetFocus());
        commands.clear();
        Keys(altF4);
        Pump();
        // SC_CLOSE, once; releasing Alt after F4 selects no menu.
        ASSERT_EQ(1u, commands.size());
        EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), commands[0]);
    }
}

TEST_F(KeyChords, OnlyAnAltPressedAndReleasedAloneSelectsTheMenu) {
    SetFocus(edit_);
    struct Case {
        const char* what;
        std::vector<Chord> keys;
        bool keyMenu;
    };
    const Case cases[] = {
        {"Alt alone", {{VK_MENU, false}, {VK_MENU, true}}, true},
        {"Alt with Shift pressed in between",
         {{VK_MENU, false}, {VK_SHIFT, false}, {VK_SHIFT, true}, {VK_MENU, true}},
         false},
        {"Alt with F5 pressed in between", {{VK_MENU, false}, {VK_F5, false}, {VK_F5, true}, {VK_MENU, true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commands.clear();
        commandParams.clear();
        Keys(c.keys);
        Pump();
        bool keyMenu = false;
        // A bare Alt gives SC_KEYMENU with lParam 0, while a menu letter would put its character
        // there, hence the test of both values.
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] == SC_KEYMENU && commandParams[i] == 0) keyMenu = true;
        EXPECT_EQ(c.keyMenu, keyMenu);
    }
}

// The box is answered from a timer inside its own modal loop. Where the
// letters do not answer, it goes away after a second as `g_giveUp`.
std::vector<Chord> sharedAnswer;
int sharedGiveUp = 0;
DWORD typedAt = 0;

void CALLBACK TypeIntoBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindWindowA("#32770", "Letters");
    // Keys typed before the box is showing could land in another window, so the callback returns
    // and tries again at the next tick.
    if (!box || !IsWindowVisible(box)) return;
    // Zero means nothing is typed yet, so the keys go in once. Later ticks compare times: typed at
    // 5000, a tick at 6000 still waits and one at 6030 gives up.
    if (!typedAt) {
        typedAt = GetTickCount();
        Keys(sharedAnswer);
    } else if (GetTickCount() - typedAt > 1000) {
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(sharedGiveUp, BN_CLICKED), 0);
    }
}

TEST(MessageBoxLetters, UnderlinedLettersAnswer) {
    struct Case {
        const char* what;
        UINT type;
        std::vector<Chord> keys;
        int answer;
        int giveUp;  // another button of the box
    };
    // The give-up button differs from the answer in each row, so a box that ignores its keys fails
    // the test instead of hanging it. Except in the last row, the answer is not the default button
    // either.
    const Case cases[] = {
        {"N with the focus on Yes", MB_YESNO, {{'N', false}, {'N', true}}, IDNO, IDYES},
        {"Y with the focus on No", MB_YESNO | MB_DEFBUTTON2, {{'Y', false}, {'Y', true}}, IDYES, IDNO},
        {"Shift+N", MB_YESNO, {{VK_SHIFT, false}, {'N', false}, {'N', true}, {VK_SHIFT, true}}, IDNO, IDYES},
        {"I for Ignore", MB_ABORTRETRYIGNORE, {{'I', false}, {'I', true}}, IDIGNORE, IDABORT},
        {"Alt+R for Retry",
         MB_ABORTRETRYIGNORE,
         {{VK_MENU, false}, {'R', false}, {'R', true}, {VK_MENU, true}},
         IDRETRY,
         IDABORT},
        // A letter no button underlines does nothing; Enter then takes the default.
        {"Q, then Enter",
         MB_YESNO | MB_DEFBUTTON2,
         {{'Q', false}, {'Q', true}, {VK_RETURN, false}, {VK_RETURN, true}},
         IDNO,
         IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sharedAnswer = c.keys;
        sharedGiveUp = c.giveUp;
        // A value left from the previous case would make the callback skip the typing and go
        // straight to the give-up branch.
        typedAt = 0;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, TypeIntoBox);
        ASSERT_NE(0u, timer);
        int result = MessageBoxA(nullptr, "Answer by letter", "Letters", c.type);
        KillTimer(nullptr, timer);
        EXPECT_NE(0u, typedAt);
        EXPECT_EQ(c.answer, result);
        // The box can close on a key press while the releases after it are still queued, as in
        // Shift+N; they are drained before the next box opens.
        Pump();
    }
}

}  // namespace
