// dialog: a classic Windows program whose window is a dialog box made from
// a template in memory: a name, a size chosen among three radio buttons,
// a check box, OK and Cancel. The keyboard does everything: Tab moves
// between the controls, the arrows within the sizes, a letter chooses the
// control that underlines it, the space bar clicks, Enter is OK and
// Escape is Cancel. OK shows the order in a message box and asks again;
// Cancel ends the program.
#include <orvalis/winapi.h>

#include "dialog_template.h"

#include <string>

#define IDC_NAME 100
#define IDC_SMALL 101
#define IDC_MEDIUM 102
#define IDC_LARGE 103
#define IDC_CHEESE 104

static std::string Order;

static INT_PTR CALLBACK OrderProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
    switch (Message) {
    case WM_INITDIALOG:
        CheckRadioButton(Dialog, IDC_SMALL, IDC_LARGE, IDC_SMALL);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(WParam)) {
        case IDC_SMALL:
        case IDC_MEDIUM:
        case IDC_LARGE:
            CheckRadioButton(Dialog, IDC_SMALL, IDC_LARGE, LOWORD(WParam));
            return TRUE;
        case IDC_CHEESE:
            CheckDlgButton(Dialog, IDC_CHEESE, IsDlgButtonChecked(Dialog, IDC_CHEESE) ? BST_UNCHECKED : BST_CHECKED);
            return TRUE;
        case IDOK: {
            char name[64] = "";
            GetDlgItemText(Dialog, IDC_NAME, name, sizeof name);
            const char* size = IsDlgButtonChecked(Dialog, IDC_LARGE)    ? "large"
                               : IsDlgButtonChecked(Dialog, IDC_MEDIUM) ? "medium"
                                                                        : "small";
            Order = std::string(name) + ": " + size + (IsDlgButtonChecked(Dialog, IDC_CHEESE) ? ", extra cheese" : "");
            EndDialog(Dialog, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(Dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    Template t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 186, 100, "Order", 9);
    t.Item(STATIC, "&Name:", 0xFFFF, SS_LEFT, 7, 9, 30, 8);
    t.Item(EDIT, "", IDC_NAME, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 139, 12);
    t.Item(BUTTON, "&Small", IDC_SMALL, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 40, 26, 60, 10);
    t.Item(BUTTON, "&Medium", IDC_MEDIUM, BS_RADIOBUTTON, 40, 38, 60, 10);
    t.Item(BUTTON, "&Large", IDC_LARGE, BS_RADIOBUTTON, 40, 50, 60, 10);
    t.Item(BUTTON, "&Extra cheese", IDC_CHEESE, BS_CHECKBOX | WS_TABSTOP | WS_GROUP, 110, 26, 70, 10);
    t.Item(STATIC, "Size:", 0xFFFF, SS_LEFT | WS_GROUP, 7, 26, 30, 8);
    t.Item(BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 75, 79, 50, 14);
    t.Item(BUTTON, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 129, 79, 50, 14);
    for (;;) {
        INT_PTR answer = DialogBoxIndirect(Instance, t.Get(), nullptr, OrderProc);
        if (answer == IDCANCEL) return 0;
        if (answer != IDOK) return 1;
        MessageBox(nullptr, Order.c_str(), "Your order", MB_OK);
    }
}
