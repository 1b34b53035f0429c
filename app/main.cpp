// The demonstration program: one form that asks "Quit ?" before it closes.
#include <cstdlib>

#include "orvalis.h"

using namespace orvalis;

TForm Form1;

static void FormCreate(TForm* Sender) {
    Sender->SetWidth(Sender->GetWidth() + 70);
    Sender->SetCaption("Wellcome to orvalis windows gui qz wrapper libary");
    // The form's further contents (its position and its button) follow
    // here once the button record exists.
}

static void FormClose(TForm* Sender, int* Action) {
    int answer = MessageBoxA(Sender->GetHandle(), "Quit ?", "Orvalis", MB_YESNO);
    if (answer == IDYES) {
        PostQuitMessage(0);
        std::exit(0);
    }
    if (answer == IDNO) *Action = caNone;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Form1.OnCreate = FormCreate;
    Form1.OnClose = FormClose;
    Form1.SetParent(nullptr);
    Form1.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
