// strings: a text file read into a string list, one line per entry, and
// shown on a form: the caption counts the entries and OnPaint writes them
// one under the other. The file is "fruits.txt" in the working directory,
// or the one named on the command line.
#include <string>

#include <orvalis/orvalis.h>

using namespace orvalis;

TForm Form;
TStringList Lines;

static void FormPaint(TForm* Sender, HDC) {
    TCanvas& canvas = Sender->Canvas;
    canvas.BeginDraw();
    int y = 10;
    for (int i = 0; i < Lines.GetCount(); ++i) {
        canvas.TextOut(10, y, std::to_string(i + 1) + ". " + Lines.GetStrings(i), RGB(255, 255, 255));
        y += canvas.TextHeight("Ag") + 2;
    }
    canvas.EndDraw();
}

static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int) {
    // A file that cannot be read leaves the list empty.
    Lines.LoadFromFile(CommandLine && *CommandLine ? CommandLine : "fruits.txt");
    Form.OnPaint = FormPaint;
    Form.OnClose = FormClose;
    Form.SetParent(nullptr);
    Form.SetColor(RGB(255, 255, 255));
    Form.SetCaption(std::to_string(Lines.GetCount()) + " lines");
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
