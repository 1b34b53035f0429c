// form_dialog: an Orvalis form that opens a dialog box made from a
// template next to its bitmap buttons. "Name..." runs the dialog modally
// with the form as its owner (the form is disabled meanwhile); OK puts the
// name in the form's caption, Cancel leaves it. "Quit" closes the form.
#include <orvalis/orvalis.h>

#include "dialog_template.h"

#include <string>

using namespace orvalis;

#define IDC_NAME 100

TForm MainForm;
TBitBtn NameButton;
TBitBtn QuitButton;
static std::string Name;

static INT_PTR CALLBACK NameProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
    if (Message == WM_INITDIALOG) {
        SetDlgItemText(Dialog, IDC_NAME, Name.c_str());
        return TRUE;
    }
    if (Message != WM_COMMAND) return FALSE;
    if (LOWORD(WParam) == IDOK) {
        char text[64] = "";
        GetDlgItemText(Dialog, IDC_NAME, text, sizeof text);
        Name = text;
    }
    if (LOWORD(WParam) == IDOK || LOWORD(WParam) == IDCANCEL) EndDialog(Dialog, LOWORD(WParam));
    return TRUE;
}

static void NameClick(TBitBtn*) {
    Template t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 160, 50, "Your name", 4);
    t.Item(STATIC, "&Name:", 0xFFFF, SS_LEFT, 7, 9, 30, 8);
    t.Item(EDIT, "", IDC_NAME, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 113, 12);
    t.Item(BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 49, 29, 50, 14);
    t.Item(BUTTON, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 103, 29, 50, 14);
    if (DialogBoxIndirect(GetModuleHandle(nullptr), t.Get(), MainForm.GetHandle(), NameProc) == IDOK)
        MainForm.SetCaption(("Hello, " + Name).c_str());
}

static void QuitClick(TBitBtn*) { PostMessage(MainForm.GetHandle(), WM_CLOSE, 0, 0); }

static void MainClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MainForm.OnClose = MainClose;
    MainForm.SetParent(nullptr);
    MainForm.SetCaption("Form and dialog");
    NameButton.SetParent(MainForm.AsControl());
    NameButton.SetCaption("Name...");
    NameButton.SetLeft(20);
    NameButton.SetTop(20);
    NameButton.OnClick = NameClick;
    QuitButton.SetParent(MainForm.AsControl());
    QuitButton.SetCaption("Quit");
    QuitButton.SetLeft(120);
    QuitButton.SetTop(20);
    QuitButton.OnClick = QuitClick;
    MainForm.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
