// A user's WinMain program: one form with one bitmap button whose glyph is
// the program's GLYPH resource; each click counts in the form's caption.
// Only the orvalis/ names are on its include path.
#if __has_include("winapi.h") || __has_include("orvx.h") || __has_include("forms/form.h")
#error "a header of Orvalis is reachable by a name without the orvalis/ prefix"
#endif

#include <string>

#include <orvalis/forms/form.h>
#include <orvalis/orvalis.h>
#include <orvalis/winapi.h>

using namespace orvalis;

TForm Form;
TBitBtn Button;
int Clicks = 0;

static void ButtonClick(TBitBtn*) {
    ++Clicks;
    Form.SetCaption("Clicked " + std::to_string(Clicks));
}

static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Form.OnClose = FormClose;
    Form.SetParent(nullptr);
    Form.SetCaption("Consumer");
    Button.SetParent(Form.AsControl());
    Button.SetCaption("Count");
    Button.SetHeight(45);
    Button.Glyph.Load("GLYPH");
    Button.OnClick = ButtonClick;
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return Clicks == 2 ? 0 : 1;
}
