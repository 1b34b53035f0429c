// The demonstration program: one form with one bitmap button. The button
// shows the FORM picture left of a red italic caption; a click moves the
// picture above an underlined caption and loads "paste.bmp" from the
// working directory. The form asks "Quit ?" before it closes.
#include <cstdlib>

#include "orvalis.h"

using namespace orvalis;

TForm Form1;
TBitBtn BitBtn1;

static void BitBtn1Click(TBitBtn* Sender) {
    (void)Sender;
    BitBtn1.SetLayout(blGlyphTop);
    BitBtn1.Font.SetUnderline(1);
    // No resource has this name: the picture comes from the file. Without a
    // readable BMP of that name the glyph is left empty and the button
    // shows only its caption.
    BitBtn1.Glyph.Load("paste.bmp");
}

static void FormCreate(TForm* Sender) {
    Sender->SetWidth(Sender->GetWidth() + 70);
    Sender->SetCaption("Wellcome to orvalis windows gui qz wrapper libary");
    Sender->SetPosition(1);
    BitBtn1.SetParent(Sender->AsControl());
    BitBtn1.SetCaption("Button");
    BitBtn1.OnClick = BitBtn1Click;
    BitBtn1.Glyph.Load("form");
    BitBtn1.Font.SetColor(255);
    BitBtn1.Font.SetItalic(1);
    BitBtn1.SetHeight(45);
    BitBtn1.SetLayout(blGlyphLeft);
    BitBtn1.SetFocus();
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
    Form1.SetBorderStyle(bsDialog);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
