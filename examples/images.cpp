// images: an image list filled from two bitmap resources and drawn on the
// form in OnPaint, each image at a few places. The bitmaps' magenta is
// their transparent colour, and drawing with the mask lets the form's
// background show through. A TBitmap builds its mask when it loads and
// turns the transparent pixels black, so the list takes the picture
// together with that mask (Add); AddMasked is for a picture that still
// has its transparent colour.
#include <orvalis/orvalis.h>

using namespace orvalis;

TForm Form;
TImageList Images;
TBitmap Picture;

// Adds the loaded picture with the mask its load built. The mask is lent
// to a record through the Handle field (the setter would build a mask of
// the mask) and taken back before that record goes.
static void AddWithItsMask(TImageList& List, TBitmap& Loaded) {
    TBitmap mask;
    mask.Handle = Loaded.MaskHandle;
    List.Add(Loaded, mask);
    mask.Handle = nullptr;
}

static void FormPaint(TForm*, HDC DC) {
    for (int i = 0; i < Images.GetCount(); ++i)
        for (int column = 0; column < 4; ++column) Images.Draw(i, DC, 20 + column * 24, 20 + i * 24);
}

static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // 16 x 16 images; FORM and PASTE come from images.rc.
    Picture.LoadFromResource("FORM");
    AddWithItsMask(Images, Picture);
    Picture.LoadFromResource("PASTE");
    AddWithItsMask(Images, Picture);

    Form.OnPaint = FormPaint;
    Form.OnClose = FormClose;
    Form.SetParent(nullptr);
    Form.SetColor(RGB(255, 255, 255));
    Form.SetCaption("Images");
    Images.SetWindow(Form.GetHandle());
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
