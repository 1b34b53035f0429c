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

}  // namespace
