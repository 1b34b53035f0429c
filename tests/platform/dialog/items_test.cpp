// The functions on a dialog's controls: numbers in their text, check
// states, messages by id, the tab and group orders, the default push
// button that DM_SETDEFID and the focus move, and what each control
// answers to WM_GETDLGCODE.
#include "tests/support/dialog_template.h"
#include "tests/support/pump.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::DialogTemplateWriter;

// Runs the dialog item functions against real controls and compares their answers with tables of
// cases. Several tests share the dialog that MakeDialog builds, and each makes and destroys its
// own copy. The order of its controls and their WS_GROUP and WS_TABSTOP bits decide the ids that
// TabAndGroupOrder expects, so a change to the template changes those rows too. The ids kA to kC
// must stay consecutive, because CheckRadioButton takes a range. RadioGroupKeys builds a separate
// dialog whose procedure, RadioCommands, collects clicks in radioCommands.
constexpr int kEdit = 10, kHidden = 11, kA = 12, kB = 13, kDisabled = 14, kC = 15, kLabel = 16, kOther = 17;

// An edit, a hidden edit, a group of three radio buttons (the middle one
// of four disabled), a label, a push button, OK (default) and Cancel.
HWND MakeDialog() {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 200, 120, "Items");
    t.Font(8, "MS Shell Dlg");
    t.Control(testsupport::kEditClass, "", kEdit, WS_BORDER | WS_TABSTOP | WS_GROUP, 5, 5, 80, 12);
    testsupport::DialogItem hidden;
    hidden.classAtom = testsupport::kEditClass;
    hidden.id = kHidden;
    // WS_TABSTOP is set so that tab navigation passes this edit because it is hidden, not for want
    // of a tab stop.
    hidden.style = WS_TABSTOP;
    hidden.cx = 10;
    hidden.cy = 10;
    t.Item(hidden);
    // WS_GROUP opens a group that runs up to the next control with WS_GROUP, the label, and so
    // holds A, B, D and C.
    t.Control(testsupport::kButtonClass, "A", kA, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 20, 40, 10);
    t.Control(testsupport::kButtonClass, "B", kB, BS_RADIOBUTTON, 5, 32, 40, 10);
    t.Control(testsupport::kButtonClass, "D", kDisabled, BS_RADIOBUTTON | WS_DISABLED, 5, 44, 40, 10);
    t.Control(testsupport::kButtonClass, "C", kC, BS_RADIOBUTTON, 5, 56, 40, 10);
    // Ends the radio group and opens another, which also takes in Other, OK and Cancel, as none of
    // them has WS_GROUP. So the next group item after the label is Other.
    t.Control(testsupport::kStaticClass, "&Label", kLabel, SS_LEFT | WS_GROUP, 5, 70, 40, 8);
    t.Control(testsupport::kButtonClass, "&Other", kOther, BS_PUSHBUTTON | WS_TABSTOP, 5, 90, 40, 14);
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 90, 90, 40, 14);
    t.Control(testsupport::kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 140, 90, 40, 14);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, nullptr, 0);
    if (dlg) ShowWindow(GetDlgItem(dlg, kHidden), SW_HIDE);
    return dlg;
}

TEST(DialogItems, GetDlgItemInt) {
    HWND dlg = MakeDialog();
    ASSERT_TRUE(dlg);
    // The documentation: blanks are skipped, a minus sign is looked at only
    // for a signed value, the translation fails past INT_MAX (signed) or
    // UINT_MAX (unsigned) and on characters that are not digits.
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
        bool wineDiffers = false;
    };
    // The value comes back as a UINT in either mode: -17 signed is 4294967279, and -2147483648 is
    // 0x80000000. 4294967295 is the largest unsigned value, so 4294967296 fails with 0, and a
    // signed read already fails at 2147483648.
    const Case cases[] = {
        {"123", FALSE, TRUE, 123},
        {"  42", TRUE, TRUE, 42},
        {"-17", TRUE, TRUE, static_cast<UINT>(-17)},
        {"-17", FALSE, FALSE, 0, true},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"4294967296", FALSE, FALSE, 0},
        {"2147483647", TRUE, TRUE, 2147483647u, true},
        {"2147483648", TRUE, FALSE, 0},
        {"-2147483648", TRUE, TRUE, 0x80000000u, true},
        {"12ab", FALSE, FALSE, 0, true},
        {"", FALSE, FALSE, 0},
        {"-", TRUE, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" signed " + std::to_string(c.isSigned));
        SetDlgItemTextA(dlg, kEdit, c.text);
        // 2 is neither TRUE nor FALSE, so a flag the call did not write fails the check. The flag
        // is needed because 0 is also a valid number.
        BOOL translated = 2;
        UINT value = GetDlgItemInt(dlg, kEdit, &translated, c.isSigned);
        WINE_DIFFERS_IF(c.wineDiffers,
                        "Wine reads with strtol/strtoul: a minus in an unsigned value, trailing letters and the "
                        "ends of the signed range") {
            EXPECT_EQ(c.value, value);
            EXPECT_EQ(c.translated, translated);
        };
    }
    BOOL translated = 2;
    EXPECT_EQ(0u, GetDlgItemInt(dlg, 999, &translated, FALSE)) << "no such item";
    EXPECT_FALSE(translated);
    DestroyWindow(dlg);
}

TEST(DialogItems, SetDlgItemIntAndChecks) {
    HWND dlg = MakeDialog();
    ASSERT_TRUE(dlg);
    char text[32];
    // -5 as a UINT is 4294967291; the last argument decides whether those bits are written as a
    // signed or an unsigned number.
    EXPECT_TRUE(SetDlgItemInt(dlg, kEdit, static_cast<UINT>(-5), TRUE));
    GetDlgItemTextA(dlg, kEdit, text, sizeof text);
    EXPECT_STREQ("-5", text);
    EXPECT_TRUE(SetDlgItemInt(dlg, kEdit, static_cast<UINT>(-5), FALSE));
    GetDlgItemTextA(dlg, kEdit, text, sizeof text);
    EXPECT_STREQ("4294967291", text);
    WINE_DIFFERS("Wine's SetDlgItemInt answers TRUE without the item") {
        EXPECT_FALSE(SetDlgItemInt(dlg, 999, 1, FALSE));
    };

    EXPECT_TRUE(CheckDlgButton(dlg, kA, BST_CHECKED));
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), IsDlgButtonChecked(dlg, kA));
    // The first and last ids give the range, 12 to 15, in which the call unchecks all but the
    // button named last.
    EXPECT_TRUE(CheckRadioButton(dlg, kA, kC, kC));
    EXPECT_EQ(0u, IsDlgButtonChecked(dlg, kA));
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), IsDlgButtonChecked(dlg, kC));
    EXPECT_EQ(0u, IsDlgButtonChecked(dlg, 999));
    // The edit still holds 4294967291 from above, ten characters.
    EXPECT_EQ(10, SendDlgItemMessageA(dlg, kEdit, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(0, SendDlgItemMessageA(dlg, 999, WM_GETTEXTLENGTH, 0, 0));
    DestroyWindow(dlg);
}

TEST(DialogItems, TabAndGroupOrder) {
    HWND dlg = MakeDialog();
    ASSERT_TRUE(dlg);
    auto item = [dlg](int id) { return GetDlgItem(dlg, id); };
    struct Case {
        const char* what;
        bool group;
        int from;  // 0: no control
        BOOL previous;
        int expected;
    };
    // The expected ids follow from the styles in MakeDialog. A tab step from A passes B, D, C and
    // the label, which have no WS_TABSTOP, and lands on Other; a group step from B passes the
    // disabled D and lands on C, and one from C wraps to A.
    const Case cases[] = {
        {"first tab stop", false, 0, FALSE, kEdit},
        {"hidden controls are passed", false, kEdit, FALSE, kA},
        {"tab stops only", false, kA, FALSE, kOther},
        {"back from the first goes round", false, kEdit, TRUE, IDCANCEL},
        {"forward from the last goes round", false, IDCANCEL, FALSE, kEdit},
        {"from a control without a tab stop", false, kB, FALSE, kOther},
        {"next in the group", true, kA, FALSE, kB},
        {"disabled controls are passed", true, kB, FALSE, kC},
        {"the group goes round", true, kC, FALSE, kA},
        {"back round the group", true, kA, TRUE, kC},
        {"alone in its group", true, kLabel, FALSE, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a starting control the forward search begins at the dialog's first control.
        HWND from = c.from ? item(c.from) : nullptr;
        HWND got = c.group ? GetNextDlgGroupItem(dlg, from, c.previous) : GetNextDlgTabItem(dlg, from, c.previous);
        EXPECT_EQ(item(c.expected), got) << "got id " << GetDlgCtrlID(got);
    }
    DestroyWindow(dlg);
}

// Button types are numbers in the low bits, not single flags, so the mask and an exact comparison
// are needed: BS_AUTOCHECKBOX is 3 and would pass a plain test for the bit of BS_DEFPUSHBUTTON,
// which is 1.
bool ShowsDefault(HWND button) { return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// DM_SETDEFID moves the default border; the focus on a push button shows
// it there, and the focus elsewhere brings it back to the default id.
TEST(DialogItems, DefaultPushButton) {
    HWND dlg = MakeDialog();
    ASSERT_TRUE(dlg);
    HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL), other = GetDlgItem(dlg, kOther);
    EXPECT_TRUE(ShowsDefault(ok));
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), SendMessageA(dlg, DM_GETDEFID, 0, 0));
    EXPECT_EQ(DLGC_BUTTON | DLGC_DEFPUSHBUTTON, SendMessageA(ok, WM_GETDLGCODE, 0, 0));

    SendMessageA(dlg, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(MAKELRESULT(IDCANCEL, DC_HASDEFID), SendMessageA(dlg, DM_GETDEFID, 0, 0));
    EXPECT_FALSE(ShowsDefault(ok));
    EXPECT_TRUE(ShowsDefault(cancel));

    // TRUE in lParam says that wParam is a window handle. Unlike a bare SetFocus, this message
    // also updates the default button border.
    SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(other), TRUE);
    EXPECT_EQ(other, GetFocus());
    EXPECT_TRUE(ShowsDefault(other)) << "the focused push button shows the border";
    EXPECT_FALSE(ShowsDefault(cancel));

    // The edit is no push button, so the border returns to the id set by DM_SETDEFID, which the
    // focus on Other did not change.
    SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, kEdit)), TRUE);
    EXPECT_FALSE(ShowsDefault(other));
    EXPECT_TRUE(ShowsDefault(cancel)) << "back on the default id";
    DestroyWindow(dlg);
}

// The answers of the system controls to WM_GETDLGCODE.
TEST(DialogItems, DialogCodes) {
    struct Case {
        const char* cls;
        DWORD style;
        LRESULT code;
    };
    const Case cases[] = {
        {"Button", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"Button", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"Button", BS_CHECKBOX, DLGC_BUTTON},
        {"Button", BS_AUTOCHECKBOX, DLGC_BUTTON},
        {"Button", BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"Button", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"Button", BS_GROUPBOX, DLGC_STATIC},
        {"Static", SS_LEFT, DLGC_STATIC},
        {"Edit", 0, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
        {"Edit", ES_MULTILINE, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " style " + std::to_string(c.style));
        // The controls are made as popups without a parent, as the answer depends on the control's
        // own class and style.
        HWND h = CreateWindowExA(0, c.cls, "x", WS_POPUP | c.style, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(h);
        EXPECT_EQ(c.code, SendMessageA(h, WM_GETDLGCODE, 0, 0));
        DestroyWindow(h);
    }
}

// A dialog keeps the control that had the focus when another window was
// activated, and gives it back when the dialog is active again.
TEST(DialogItems, FocusComesBackOnActivation) {
    HWND dlg = MakeDialog();
    ASSERT_TRUE(dlg);
    // Lets pending activation and focus messages run out before the focus is placed.
    testsupport::PumpUntilIdle();
    HWND cancel = GetDlgItem(dlg, IDCANCEL);
    SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    ASSERT_EQ(cancel, GetFocus());
    HWND other = CreateWindowExA(0, "Static", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(other);
    SetActiveWindow(other);
    testsupport::PumpUntilIdle();
    EXPECT_NE(cancel, GetFocus());
    SetActiveWindow(dlg);
    testsupport::PumpUntilIdle();
    EXPECT_EQ(dlg, GetActiveWindow());
    EXPECT_EQ(cancel, GetFocus()) << "got id " << GetDlgCtrlID(GetFocus());
    DestroyWindow(other);
    DestroyWindow(dlg);
}

std::string radioCommands;

INT_PTR CALLBACK RadioCommands(HWND, UINT m, WPARAM wp, LPARAM) {
    if (m == WM_COMMAND && HIWORD(wp) == BN_CLICKED) radioCommands += std::to_string(LOWORD(wp)) + " ";
    return m == WM_INITDIALOG;
}

// The keyboard in a group of radio buttons: Tab goes into the group at its
// checked button (not only at the tab stop), and the arrows click the
// unchecked automatic radio buttons they reach, not the others.
TEST(DialogItems, RadioGroupKeys) {
    constexpr int kAutoA = 20, kAutoB = 21, kManual = 22;
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 150, 80, "Radio");
    t.Font(8, "MS Shell Dlg");
    t.Control(testsupport::kButtonClass, "A", kAutoA, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 5, 40, 10);
    t.Control(testsupport::kButtonClass, "B", kAutoB, BS_AUTORADIOBUTTON, 5, 20, 40, 10);
    t.Control(testsupport::kButtonClass, "M", kManual, BS_RADIOBUTTON, 5, 35, 40, 10);
    // WS_GROUP on OK closes the radio group, so the arrows stay among the three radio buttons.
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 5, 50, 40, 14);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &RadioCommands, 0);
    ASSERT_TRUE(dlg);
    testsupport::PumpUntilIdle();
    // Gives the key press straight to IsDialogMessageA, without the message queue, so its effect
    // is complete when the call returns.
    auto key = [dlg](WPARAM vk) {
        MSG m{GetFocus(), WM_KEYDOWN, vk, 0, 0, {0, 0}};
        IsDialogMessageA(dlg, &m);
    };
    struct Case {
        const char* what;
        int checked;  // checked before the key
        int from;
        WPARAM vk;
        int focus;
        const char* clicked;
    };
    // The rows set their own checked button and focus, so they do not depend on each other. Down
    // from the manual button wraps to A: with B checked it clicks A and records 20, with A already
    // checked it clicks nothing.
    const Case cases[] = {
        {"Tab goes in at the checked button", kManual, IDOK, VK_TAB, kManual, ""},
        {"an arrow clicks the automatic button it reaches", kAutoA, kAutoA, VK_DOWN, kAutoB, "21 "},
        {"an arrow does not click a manual button", kAutoA, kAutoB, VK_DOWN, kManual, ""},
        {"the arrows go round the group", kAutoB, kManual, VK_DOWN, kAutoA, "20 "},
        {"an arrow onto the checked button clicks nothing", kAutoA, kManual, VK_DOWN, kAutoA, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRadioButton(dlg, kAutoA, kManual, c.checked);
        SetFocus(GetDlgItem(dlg, c.from));
        // Cleared after the setup, so only clicks caused by the key are counted.
        radioCommands.clear();
        key(c.vk);
        EXPECT_EQ(c.focus, GetDlgCtrlID(GetFocus()));
        EXPECT_EQ(c.clicked, radioCommands);
    }
    DestroyWindow(dlg);
}

}  // namespace
