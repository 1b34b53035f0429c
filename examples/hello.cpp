// hello: the smallest Orvalis program. A form with one button; a click on
// the button greets in the form's caption. Closing the form ends the
// program.
#include <orvalis/orvalis.h>

using namespace orvalis;

TForm Form;
TBitBtn Button;

static void ButtonClick(TBitBtn* Sender) {
    Form.SetCaption("Hello, world!");
    Sender->SetCaption("Again");
}

static void FormCreate(TForm* Sender) {
    Sender->SetCaption("Hello");
    Button.SetParent(Sender->AsControl());
    Button.SetCaption("Greet");
    Button.SetLeft(20);
    Button.SetTop(20);
    Button.OnClick = ButtonClick;
}

// The form closes as usual; the message loop below ends with it.
static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Form.OnCreate = FormCreate;
    Form.OnClose = FormClose;
    Form.SetParent(nullptr);  // creates the window; OnCreate runs now
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
