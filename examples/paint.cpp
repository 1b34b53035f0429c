// paint: drawing on the form's canvas whenever the form paints. OnPaint
// runs for every WM_PAINT; the canvas draws with its own pen, brush and
// font, which keep their settings between paints.
#include <orvalis/orvalis.h>

using namespace orvalis;

TForm Form;

static void FormPaint(TForm* Sender, HDC) {
    TCanvas& canvas = Sender->Canvas;
    canvas.BeginDraw();  // one device context for all that follows
    canvas.Pen.SetColor(RGB(0, 0, 128));
    canvas.Pen.SetWidth(3);
    canvas.Brush.SetColor(RGB(255, 255, 0));
    canvas.Rectangle(20, 20, 140, 100);
    canvas.Brush.SetColor(RGB(0, 160, 0));
    canvas.Ellipse(160, 20, 280, 100);
    canvas.MoveTo(20, 130);
    canvas.LineTo(280, 130);
    canvas.Font.SetColor(RGB(200, 0, 0));
    canvas.TextOut(20, 145, "Drawn in OnPaint", RGB(255, 255, 255));
    canvas.EndDraw();
}

static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Form.OnPaint = FormPaint;
    Form.OnClose = FormClose;
    Form.SetParent(nullptr);
    Form.SetCaption("Paint");
    Form.SetColor(RGB(255, 255, 255));
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
