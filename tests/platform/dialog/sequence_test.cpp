// The messages a dialog procedure hears while a template dialog is made,
// shown and given the keyboard, in Wine's order.
#include "tests/support/dialog_template.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::DialogTemplateWriter;

std::vector<std::string>* heard = nullptr;

// The messages of the dialog manager (not those of activation and
// painting).
bool Kept(UINT m) {
    switch (m) {
    case WM_SETFONT:
    case WM_INITDIALOG:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case DM_GETDEFID:
    case DM_SETDEFID:
    case WM_COMMAND:
    case WM_NEXTDLGCTL:
    case WM_SHOWWINDOW:
        return true;
    default:
        return false;
    }
}

std::string Name(UINT m, WPARAM wp) {
    switch (m) {
    case DM_GETDEFID:
        return "DM_GETDEFID";
    case DM_SETDEFID:
        return "DM_SETDEFID";
    case WM_NEXTDLGCTL:
        return "WM_NEXTDLGCTL";
    case WM_COMMAND:
        return "WM_COMMAND " + std::to_string(LOWORD(wp)) + " " + std::to_string(HIWORD(wp));
    default:
        return testsupport::MsgName(m);
    }
}

INT_PTR CALLBACK Listening(HWND, UINT m, WPARAM wp, LPARAM) {
    if (heard && Kept(m)) heard->push_back(Name(m, wp));
    return m == WM_INITDIALOG ? TRUE : FALSE;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += s + "\n";
    return out;
}

TEST(DialogSequence, CreateShowAndKeys) {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 10, 10, 150, 60, "Sequence");
    t.Font(8, "MS Shell Dlg");
    t.Control(testsupport::kEditClass, "abc", 10, WS_BORDER | WS_TABSTOP, 5, 5, 80, 12);
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 30, 40, 14);
    t.Control(testsupport::kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 50, 30, 40, 14);
    std::vector<std::string> got;
    heard = &got;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &Listening, 0);
    ASSERT_TRUE(dlg);
    testsupport::PumpUntilIdle();
    // The keys as the program's loop hands them over, each to the control
    // with the focus.
    const struct {
        const char* what;
        WPARAM key;
    } keys[] = {{"-- Enter on the edit", VK_RETURN},
                {"-- Tab", VK_TAB},
                {"-- Enter on OK", VK_RETURN},
                {"-- Escape", VK_ESCAPE}};
    for (const auto& k : keys) {
        got.push_back(k.what);
        MSG key{GetFocus(), WM_KEYDOWN, k.key, 0, 0, {0, 0}};
        EXPECT_TRUE(IsDialogMessageA(dlg, &key));
    }
    heard = nullptr;
    const std::vector<std::string> expected = {
        "WM_SETFONT",        "WM_INITDIALOG",
        "WM_COMMAND 10 256",  // EN_SETFOCUS: the first tab stop
        "WM_SHOWWINDOW",     "-- Enter on the edit", "DM_GETDEFID", "WM_COMMAND 1 0", "-- Tab", "WM_NEXTDLGCTL",
        "WM_COMMAND 10 512",  // EN_KILLFOCUS
        "-- Enter on OK",
        "WM_COMMAND 1 0",  // the focused push button, without DM_GETDEFID
        "-- Escape",         "WM_COMMAND 2 0",
    };
    EXPECT_EQ(Joined(expected), Joined(got));
    DestroyWindow(dlg);
}

// Mnemonics: a letter (with Alt from the edit, which takes characters,
// alone from a button) chooses the control it underlines: a button is
// clicked, a label gives the focus to the tab stop after it; "&&" underlines nothing and a disabled
// control is passed over.
TEST(DialogSequence, Mnemonics) {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 180, 80, "Mnemonics");
    t.Font(8, "MS Shell Dlg");
    t.Control(testsupport::kStaticClass, "&Label", 20, SS_LEFT, 5, 5, 30, 8);
    t.Control(testsupport::kEditClass, "", 10, WS_BORDER | WS_TABSTOP, 40, 5, 80, 12);
    t.Control(testsupport::kButtonClass, "&Go", 11, BS_PUSHBUTTON | WS_TABSTOP, 5, 25, 40, 14);
    t.Control(testsupport::kButtonClass, "&Box", 12, BS_CHECKBOX | WS_TABSTOP, 50, 25, 40, 10);
    t.Control(testsupport::kButtonClass, "&Off", 13, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 95, 25, 40, 14);
    t.Control(testsupport::kButtonClass, "A&&Z", 14, BS_PUSHBUTTON | WS_TABSTOP, 140, 25, 30, 14);
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 50, 40, 14);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &Listening, 0);
    ASSERT_TRUE(dlg);
    testsupport::PumpUntilIdle();
    std::vector<std::string> got;
    heard = &got;
    const struct {
        const char* what;
        UINT message;
        char letter;
    } keys[] = {{"-- Alt+G from the edit", WM_SYSCHAR, 'g'},
                {"-- B from the button", WM_CHAR, 'b'},
                {"-- L from the check box", WM_CHAR, 'l'},
                {"-- O: disabled", WM_SYSCHAR, 'o'},
                {"-- Z: not underlined", WM_SYSCHAR, 'z'}};
    for (const auto& k : keys) {
        got.push_back(k.what);
        MSG key{GetFocus(), k.message, static_cast<WPARAM>(k.letter), 0, 0, {0, 0}};
        if (!IsDialogMessageA(dlg, &key)) got.push_back("not taken");
        got.push_back("focus " + std::to_string(GetDlgCtrlID(GetFocus())));
    }
    heard = nullptr;
    const std::vector<std::string> expected = {
        "-- Alt+G from the edit",
        "WM_COMMAND 10 512",  // EN_KILLFOCUS: the click takes the focus
        "WM_COMMAND 11 0",
        "focus 11",
        "-- B from the button",
        "WM_COMMAND 12 0",
        "focus 12",
        "-- L from the check box",
        "WM_NEXTDLGCTL",      // to the label
        "WM_NEXTDLGCTL",      // on from it
        "WM_COMMAND 10 256",  // EN_SETFOCUS
        "focus 10",
        "-- O: disabled",
        "focus 10",
        "-- Z: not underlined",
        "focus 10",
    };
    EXPECT_EQ(Joined(expected), Joined(got));
    DestroyWindow(dlg);
}

}  // namespace
