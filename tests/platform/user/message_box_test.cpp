// MessageBoxA as a modal "#32770" dialog: the test answers it from a timer
// the way a user would, by sending the dialog a button's WM_COMMAND.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kClose = -1;  // answer by closing the box instead of a button

struct Answer {
    int button;  // the command the "user" sends
    bool ownerDisabled = false;
    bool sawText = false;
    bool sawButtons = true;
    bool found = false;
    HWND box = nullptr;
    const int* expectedButtons = nullptr;
    int expectedCount = 0;
};

Answer* current = nullptr;
HWND ownerWindow = nullptr;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Orvalis");
    if (!box || !current) return;
    KillTimer(nullptr, id);
    current->found = true;
    current->box = box;
    if (ownerWindow) {
        current->ownerDisabled = !IsWindowEnabled(ownerWindow);
        EXPECT_EQ(ownerWindow, GetWindow(box, GW_OWNER));
    }
    char text[32] = "";
    GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof text);
    current->sawText = std::strcmp(text, "Quit ?") == 0;
    for (int i = 0; i < current->expectedCount; ++i)
        if (!GetDlgItem(box, current->expectedButtons[i])) current->sawButtons = false;
    if (current->button == kClose) {
        SendMessageA(box, WM_CLOSE, 0, 0);
        return;
    }
    HWND button = GetDlgItem(box, current->button);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(current->button, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

struct BoxCase {
    const char* name;
    UINT type;
    int answer;
    int expected;
    int buttons[3];
    int count;
    bool wineDiffers = false;
};

TEST(MessageBox, AnswersWithTheButtonsId) {
    testsupport::RegisterTestClass({.name = "OrvxBoxOwner", .proc = OwnerProc});
    HWND owner = CreateWindowExA(0, "OrvxBoxOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(owner);
    const BoxCase cases[] = {
        {"MB_OK", MB_OK, IDOK, IDOK, {IDOK}, 1},
        // Escape (IDCANCEL) on a box with only OK answers IDOK; Wine answers IDCANCEL.
        {"MB_OK answered by Cancel", MB_OK, IDCANCEL, IDOK, {IDOK}, 1, true},
        {"MB_OKCANCEL", MB_OKCANCEL, IDCANCEL, IDCANCEL, {IDOK, IDCANCEL}, 2},
        {"MB_OKCANCEL closed", MB_OKCANCEL, kClose, IDCANCEL, {IDOK, IDCANCEL}, 2},
        {"MB_YESNO yes", MB_YESNO | MB_ICONQUESTION, IDYES, IDYES, {IDYES, IDNO}, 2},
        {"MB_YESNO no", MB_YESNO, IDNO, IDNO, {IDYES, IDNO}, 2},
        {"MB_YESNOCANCEL", MB_YESNOCANCEL | MB_ICONERROR, IDCANCEL, IDCANCEL, {IDYES, IDNO, IDCANCEL}, 3},
    };
    for (HWND withOwner : {owner, static_cast<HWND>(nullptr)}) {
        for (const BoxCase& c : cases) {
            Answer answer;
            answer.button = c.answer;
            answer.expectedButtons = c.buttons;
            answer.expectedCount = c.count;
            current = &answer;
            ownerWindow = withOwner;
            ASSERT_NE(0u, SetTimer(nullptr, 0, 20, AnswerBox));
            int result = MessageBoxA(withOwner, "Quit ?", "Orvalis", c.type);
            current = nullptr;
            EXPECT_TRUE(answer.found) << c.name;
            WINE_DIFFERS_IF(c.wineDiffers, "Wine answers IDCANCEL") { EXPECT_EQ(c.expected, result) << c.name; };
            EXPECT_TRUE(answer.sawText) << c.name;
            EXPECT_TRUE(answer.sawButtons) << c.name;
            if (withOwner) {
                EXPECT_TRUE(answer.ownerDisabled) << c.name << ": the owner is disabled while the box runs";
                EXPECT_TRUE(IsWindowEnabled(owner)) << c.name << ": and enabled again afterwards";
            }
            EXPECT_FALSE(IsWindow(answer.box)) << c.name << ": the box is gone";
        }
    }
    DestroyWindow(owner);
}

// A WM_QUIT that reaches the box's own loop ends the box and is posted
// again for the caller's loop.
void CALLBACK QuitDuringBox(HWND, UINT, UINT_PTR id, DWORD) {
    if (!FindWindowA("#32770", "Quitting")) return;
    KillTimer(nullptr, id);
    PostQuitMessage(9);
}

TEST(MessageBox, QuitEndsTheBoxAndIsPostedAgain) {
    ASSERT_NE(0u, SetTimer(nullptr, 0, 20, QuitDuringBox));
    MessageBoxA(nullptr, "text", "Quitting", MB_OK);
    EXPECT_EQ(nullptr, FindWindowA("#32770", "Quitting"));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(9u, msg.wParam);
}

}  // namespace
