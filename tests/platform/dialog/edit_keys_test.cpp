// A multiline edit in a dialog box wants every key (DLGC_WANTALLKEYS), and
// itself hands the dialog keys back: Escape closes the dialog, Tab moves
// the focus on, and Enter presses the default button unless the edit has
// ES_WANTRETURN, when it starts a new line.
#include "tests/support/dialog_template.h"
#include "tests/support/input.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string commands;

INT_PTR CALLBACK Recording(HWND, UINT m, WPARAM wp, LPARAM) {
    if (m == WM_COMMAND && HIWORD(wp) == BN_CLICKED) commands += std::to_string(LOWORD(wp)) + " ";
    if (m == WM_CLOSE) commands += "close ";
    return m == WM_INITDIALOG;
}

// A program's loop for a modeless dialog, for a little while.
void PumpDialog(HWND dlg) {
    for (int i = 0; i < 20; ++i) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessageA(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
        }
        Sleep(5);
    }
}

TEST(DialogEditKeys, MultilineEditHandsBackTheDialogKeys) {
    constexpr int kEdit = 10;
    struct Case {
        const char* what;
        DWORD style;
        WORD key;
        const char* text;
        const char* commands;
        int focus;
    };
    const Case cases[] = {
        {"Enter presses the default button", ES_MULTILINE, VK_RETURN, "ab", "1 ", IDOK},
        {"Enter with ES_WANTRETURN is a new line", ES_MULTILINE | ES_WANTRETURN, VK_RETURN, "\r\n", "", kEdit},
        {"Escape closes the dialog", ES_MULTILINE, VK_ESCAPE, "ab", "close 2 ", kEdit},
        {"Escape closes it with ES_WANTRETURN too", ES_MULTILINE | ES_WANTRETURN, VK_ESCAPE, "ab", "close 2 ", kEdit},
        {"Tab moves the focus on", ES_MULTILINE, VK_TAB, "ab", "", IDOK},
        {"Enter in a single-line edit is the dialog's", 0, VK_RETURN, "ab", "1 ", kEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 150, 80, "Multiline");
        t.Font(8, "MS Shell Dlg");
        t.Control(testsupport::kEditClass, "ab", kEdit, WS_BORDER | WS_TABSTOP | c.style, 5, 5, 80, 40);
        t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 50, 40, 14);
        t.Control(testsupport::kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 50, 50, 40, 14);
        HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &Recording, 0);
        ASSERT_TRUE(dlg);
        PumpDialog(dlg);
        ASSERT_EQ(GetDlgItem(dlg, kEdit), GetFocus());
        commands.clear();
        testsupport::Tap(c.key);
        PumpDialog(dlg);
        char text[32] = "";
        GetDlgItemTextA(dlg, kEdit, text, sizeof text);
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.commands, commands);
        EXPECT_EQ(c.focus, GetDlgCtrlID(GetFocus()));
        DestroyWindow(dlg);
    }
}

}  // namespace
