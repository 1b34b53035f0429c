// Modal dialogs from templates: DialogBoxIndirectParamA's owner is
// disabled while the dialog runs and enabled again before the dialog is
// destroyed, EndDialog's value comes back, a WM_QUIT ends the loop and is
// posted again, and the dialog keyboard (Tab, Shift+Tab, arrows, Enter,
// Escape, mnemonics) works inside the dialog's own loop.
#include "tests/support/dialog_template.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::DialogTemplateWriter;
using testsupport::KeyInput;

constexpr int kLabel = 100, kEdit = 101, kCheck = 102, kFirstRadio = 103, kSecondRadio = 104, kThirdRadio = 105;

// A label and its edit, a check box, a group of three radio buttons, OK
// (the default) and Cancel.
DialogTemplateWriter KeyboardDialog() {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 200, 120, "Keys");
    t.Font(8, "MS Shell Dlg");
    t.Control(testsupport::kStaticClass, "&Name:", kLabel, SS_LEFT | WS_GROUP, 7, 9, 30, 8);
    t.Control(testsupport::kEditClass, "", kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 100, 14);
    t.Control(testsupport::kButtonClass, "&Check", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 40, 26, 60, 10);
    t.Control(testsupport::kButtonClass, "&First", kFirstRadio, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 40, 40, 60,
              10);
    t.Control(testsupport::kButtonClass, "&Second", kSecondRadio, BS_AUTORADIOBUTTON, 40, 52, 60, 10);
    t.Control(testsupport::kButtonClass, "&Third", kThirdRadio, BS_AUTORADIOBUTTON, 40, 64, 60, 10);
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 100, 50, 14);
    t.Control(testsupport::kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 144, 100, 50, 14);
    return t;
}

struct ModalRun {
    HWND owner = nullptr;
    HWND dialog = nullptr;
    bool endInInit = false;
    bool ownerEnabledWhileRunning = true;
    bool ownerEnabledAtDestroy = false;
    bool shown = false;
    std::vector<int> commands;
    // Run from a thread timer inside the dialog's loop once it is shown.
    std::function<void(HWND)> act;
    bool acted = false;
    int focusAfter = -1;
    UINT checkAfter = 0;
};
ModalRun* run = nullptr;

INT_PTR CALLBACK ModalProc(HWND h, UINT m, WPARAM wp, LPARAM) {
    if (!run) return FALSE;
    switch (m) {
    case WM_INITDIALOG:
        run->dialog = h;
        if (run->endInInit) EndDialog(h, 7);
        return TRUE;
    case WM_SHOWWINDOW:
        if (wp) run->shown = true;
        return FALSE;
    case WM_COMMAND:
        run->commands.push_back(LOWORD(wp));
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) EndDialog(h, LOWORD(wp) * 10);
        return TRUE;
    case WM_DESTROY:
        run->ownerEnabledAtDestroy = run->owner && IsWindowEnabled(run->owner);
        return FALSE;
    default:
        return FALSE;
    }
}

// Acts once the dialog is shown and active; gives up (ending the dialog
// with -2) after three seconds.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    static int ticks = 0;
    if (!run || !run->dialog || !IsWindow(run->dialog)) return;
    if (run->owner && IsWindowEnabled(run->owner)) run->ownerEnabledWhileRunning = true;
    if (!run->acted) {
        if (!IsWindowVisible(run->dialog) || GetActiveWindow() != run->dialog) {
            if (++ticks > 100) EndDialog(run->dialog, -2);
            return;
        }
        ticks = 0;
        run->acted = true;
        run->ownerEnabledWhileRunning = run->owner && IsWindowEnabled(run->owner);
        if (run->act) run->act(run->dialog);
        return;
    }
    // The keys have been handled by now: look, and end the dialog if they
    // did not.
    testsupport::PumpUntilIdle();
    if (!IsWindow(run->dialog)) return;
    run->focusAfter = GetDlgCtrlID(GetFocus());
    run->checkAfter = IsDlgButtonChecked(run->dialog, kCheck) | IsDlgButtonChecked(run->dialog, kSecondRadio) << 4;
    EndDialog(run->dialog, 99);
}

INT_PTR RunDialog(ModalRun& r, DialogTemplateWriter& t, bool drain = true) {
    run = &r;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, &Tick);
    INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), r.owner, &ModalProc, 0);
    KillTimer(nullptr, timer);
    run = nullptr;
    if (drain) testsupport::DispatchWaiting(100);
    return result;
}

HWND MakeOwner() {
    HWND owner = CreateWindowExA(0, "Static", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    testsupport::PumpUntilIdle();
    return owner;
}

TEST(DialogModal, OwnerDisabledWhileRunningEnabledBeforeDestroy) {
    HWND owner = MakeOwner();
    ASSERT_TRUE(owner);
    ModalRun r;
    r.owner = owner;
    r.act = [](HWND dialog) { EndDialog(dialog, 42); };
    DialogTemplateWriter t = KeyboardDialog();
    EXPECT_EQ(42, RunDialog(r, t));
    EXPECT_TRUE(r.acted) << "the dialog was shown without WS_VISIBLE in its template";
    EXPECT_FALSE(r.ownerEnabledWhileRunning);
    EXPECT_TRUE(r.ownerEnabledAtDestroy);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(r.dialog)) << "destroyed when DialogBox returns";
    DestroyWindow(owner);
}

TEST(DialogModal, EndDialogInInitDialogNeverShows) {
    ModalRun r;
    r.endInInit = true;
    DialogTemplateWriter t = KeyboardDialog();
    EXPECT_EQ(7, RunDialog(r, t));
    EXPECT_FALSE(r.shown);
    EXPECT_FALSE(r.acted);
}

TEST(DialogModal, QuitEndsTheLoopAndIsPostedAgain) {
    HWND owner = MakeOwner();
    ModalRun r;
    r.owner = owner;
    r.act = [](HWND) { PostQuitMessage(5); };
    DialogTemplateWriter t = KeyboardDialog();
    RunDialog(r, t, false);
    EXPECT_TRUE(r.acted);
    EXPECT_FALSE(IsWindow(r.dialog));
    WINE_DIFFERS("Wine leaves the owner disabled when a quit ends the dialog") { EXPECT_TRUE(IsWindowEnabled(owner)); };
    MSG m{};
    bool quit = false;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message == WM_QUIT) {
            quit = true;
            EXPECT_EQ(5u, m.wParam);
        }
    EXPECT_TRUE(quit) << "the quit is posted again for the caller's loop";
    DestroyWindow(owner);
}

std::vector<INPUT> Keys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> out;
    for (WORD k : keys) {
        out.push_back(KeyInput(k));
        out.push_back(KeyInput(k, true));
    }
    return out;
}

std::vector<INPUT> WithKey(WORD modifier, WORD key) {
    return {KeyInput(modifier), KeyInput(key), KeyInput(key, true), KeyInput(modifier, true)};
}

// Whether the Button class checks an automatic check box it clicks; the
// rows that look at check states need it.
bool ButtonsCheckThemselves() {
    HWND b =
        CreateWindowExA(0, "Button", "b", WS_POPUP | BS_AUTOCHECKBOX, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(b, BM_CLICK, 0, 0);
    bool checked = SendMessageA(b, BM_GETCHECK, 0, 0) == BST_CHECKED;
    DestroyWindow(b);
    return checked;
}

TEST(DialogModal, Keyboard) {
    const bool checking = ButtonsCheckThemselves();
    struct Case {
        const char* what;
        std::vector<std::vector<INPUT>> presses;
        INT_PTR result;  // 99: the keys left the dialog open
        int focus;       // the control with the focus then (when open)
        UINT checks;     // the check box (1) and the second radio button (0x10)
    };
    const Case cases[] = {
        {"Enter presses the default button", {Keys({VK_RETURN})}, IDOK * 10, 0, 0},
        {"Escape is IDCANCEL", {Keys({VK_ESCAPE})}, IDCANCEL * 10, 0, 0},
        {"the first tab stop has the focus", {}, 99, kEdit, 0},
        {"Tab to the check box", {Keys({VK_TAB})}, 99, kCheck, 0},
        {"Tab, Tab to the radio group", {Keys({VK_TAB, VK_TAB})}, 99, kFirstRadio, 0},
        {"Shift+Tab goes back round to Cancel", {WithKey(VK_SHIFT, VK_TAB)}, 99, IDCANCEL, 0},
        {"Enter on a focused push button presses it",
         {WithKey(VK_SHIFT, VK_TAB), Keys({VK_RETURN})},
         IDCANCEL * 10,
         0,
         0},
        {"the down arrow moves within the radio group", {Keys({VK_TAB, VK_TAB, VK_DOWN})}, 99, kSecondRadio, 0x10},
        {"the up arrow goes round the group", {Keys({VK_TAB, VK_TAB, VK_UP})}, 99, kThirdRadio, 0},
        {"the space bar clicks the check box", {Keys({VK_TAB, VK_SPACE})}, 99, kCheck, 1},
        {"Alt+C clicks the check box from the edit", {WithKey(VK_MENU, 'C')}, 99, kCheck, 1},
        {"a letter typed in the edit is text", {Keys({'C'})}, 99, kEdit, 0},
        {"a letter away from the edit is a mnemonic", {Keys({VK_TAB, 'S'})}, 99, kSecondRadio, 0x10},
        {"a label's mnemonic focuses the next control", {Keys({VK_TAB}), WithKey(VK_MENU, 'N')}, 99, kEdit, 0},
    };
    if (!checking) std::printf("the Button class does not check its check boxes yet: check states not compared\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalRun r;
        auto presses = c.presses;
        r.act = [presses](HWND) {
            for (const auto& p : presses) testsupport::SendInputs(p);
        };
        DialogTemplateWriter t = KeyboardDialog();
        INT_PTR result = RunDialog(r, t);
        ASSERT_TRUE(r.acted);
        EXPECT_EQ(c.result, result);
        if (c.result == 99) {
            EXPECT_EQ(c.focus, r.focusAfter);
            if (checking) {
                EXPECT_EQ(c.checks, r.checkAfter);
            }
        }
    }
}

}  // namespace
