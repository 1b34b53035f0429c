// modal: a dialog shown with ShowModal. The main form's button opens a
// second form as a modal dialog. While a form is shown modally, a click on
// one of its buttons sets the form's ModalResult from the button's
// ModalResult and closes the form, which ends the display; ShowModal hands
// the result back. Closing the dialog from its caption leaves ModalResult
// as it was (0 here).
#include <orvalis/orvalis.h>

using namespace orvalis;

TForm MainForm;
TBitBtn AskButton;
TForm Dialog;
TBitBtn OkButton;

// Hidden rather than destroyed, the dialog keeps its window and buttons
// for the next time.
static void DialogClose(TForm*, int* Action) { *Action = caHide; }

static void AskClick(TBitBtn*) {
    if (!Dialog.GetHandle()) {
        Dialog.SetParent(nullptr);
        Dialog.SetCaption("Question");
        Dialog.SetBorderStyle(bsDialog);
        Dialog.SetWidth(220);
        Dialog.SetHeight(120);
        OkButton.SetParent(Dialog.AsControl());
        OkButton.SetCaption("OK");
        OkButton.SetLeft(70);
        OkButton.SetTop(30);
        OkButton.SetModalResult(IDOK);
        Dialog.OnClose = DialogClose;
    }
    Dialog.SetModalResult(0);
    int result = Dialog.ShowModal();
    MainForm.SetCaption(result == IDOK ? "Answered OK" : "No answer");
}

static void MainClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MainForm.OnClose = MainClose;
    MainForm.SetParent(nullptr);
    MainForm.SetCaption("Modal");
    AskButton.SetParent(MainForm.AsControl());
    AskButton.SetCaption("Ask...");
    AskButton.OnClick = AskClick;
    MainForm.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
