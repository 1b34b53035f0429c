// menus: a menu bar and a context menu. The form's Menu holds the bar's
// items, each with a drop-down of its own; its PopupMenu opens where the
// right mouse button is pressed. Every item the program wants to hear about
// has a Command (the identifier WM_COMMAND reports) and an OnClick.
#include <orvalis/orvalis.h>

using namespace orvalis;

TForm Form;
TMenuItem FileMenu, SayHello, Separator, ExitItem;
TMenuItem ViewMenu, Grid;
TMenuItem Red, Blue;

// Captions and commands first; the item joins a menu afterwards.
static void Setup(TMenuItem& Item, const char* Caption, int Command, void (*OnClick)(TMenuItem*)) {
    Item.SetCaption(Caption);
    Item.Command = Command;
    Item.OnClick = OnClick;
}

static void SayHelloClick(TMenuItem*) { Form.SetCaption("Hello from the menu"); }
static void ExitClick(TMenuItem*) { PostMessageA(Form.GetHandle(), WM_CLOSE, 0, 0); }
static void GridClick(TMenuItem* Sender) {
    Sender->SetChecked(!Sender->GetChecked());
    Form.SetCaption(Sender->GetChecked() ? "Grid on" : "Grid off");
}
static void ColourClick(TMenuItem* Sender) {
    Form.SetColor(Sender == &Red ? RGB(255, 0, 0) : RGB(0, 0, 255));
    InvalidateRect(Form.GetHandle(), nullptr, TRUE);
    Form.SetCaption(Sender == &Red ? "Red" : "Blue");
}

static void FormClose(TForm*, int*) { PostQuitMessage(0); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Setup(FileMenu, "&File", 1, nullptr);
    Setup(SayHello, "&Say hello", 10, SayHelloClick);
    Setup(Separator, "-", 0, nullptr);
    Setup(ExitItem, "E&xit", 11, ExitClick);
    Setup(ViewMenu, "&View", 2, nullptr);
    Setup(Grid, "&Grid", 20, GridClick);
    Setup(Red, "&Red", 30, ColourClick);
    Setup(Blue, "&Blue", 31, ColourClick);

    Form.Menu.Add(&FileMenu);
    FileMenu.Add(&SayHello);
    FileMenu.Add(&Separator);
    FileMenu.Add(&ExitItem);
    Form.Menu.Add(&ViewMenu);
    ViewMenu.Add(&Grid);
    Form.PopupMenu.Add(&Red);
    Form.PopupMenu.Add(&Blue);

    Form.OnClose = FormClose;
    Form.SetParent(nullptr);  // shows the bar and gives the context menu its window
    Form.SetCaption("Menus");
    Form.SetVisible(1);

    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
