// TBitBtn's record: construction, destruction, the properties with
// behaviour of their own, the "TBitBtn" window class and its window
// procedure, which finds the button of a window and hands it the message.
#include "buttons/bitbtn.h"

#include <utility>

namespace orvalis {

int PressOffset = 0;

namespace {

// The style of a plain push button: no BS_* bits.
constexpr unsigned kBitBtnStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

void GlyphChanged(TBitmap* Sender) {
    if (Sender->Owner) static_cast<TBitBtn*>(Sender->Owner)->Invalidate();
}

// Whether the record is one whose window is of the window's class: the
// record that CreatingControl names is taken only for its own window.
bool CreatesWindowOfClass(const TControl* Record, HWND Window) {
    if (!Record) return false;
    char name[256] = {};
    GetClassNameA(Window, name, sizeof(name));
    return SameClassName(Record->ClassName.c_str(), name);
}

// A released button window's messages go to the system class.
LRESULT CALLBACK ButtonClassProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage message = {Window, Msg, WParam, LParam, 0};
    return CallButtonClass(message);
}

}  // namespace

TBitBtn::TBitBtn()
    : TControl("TBitBtn", "Button", "", 0, 0, 0, 0, 0, 0, nullptr), Layout(blGlyphLeft), OnClick(nullptr) {
    RegisterBitBtnClass(ClassName.c_str(), BaseClassName.c_str());
    TControl::SetExStyle(0);
    TControl::SetStyle(kBitBtnStyle);
    TControl::SetWidth(75);
    TControl::SetHeight(25);
    TControl::SetEnabled(1);
    TControl::SetVisible(1);
    SetColor(GetSysColor(COLOR_BTNFACE));
    Glyph.Owner = this;
    Glyph.OnChange = GlyphChanged;
}

// The members go first (PopupMenu, Font, Cursor, Glyph, then the caption: the reverse
// of their order in the record), the window last (~TControl). From here on
// the window no longer reaches this record: what it receives while it is
// destroyed goes to the system class, so the background brush the button
// made itself can go at once.
TBitBtn::~TBitBtn() {
    ReleaseWindowLink(Handle, this);
    Glyph.Owner = nullptr;
    Glyph.OnChange = nullptr;
    if (Brush && Brush == madeBrush_) DeleteObject(Brush);
    Brush = nullptr;
}

void TBitBtn::SetColor(COLORREF Value) {
    TControl::SetColor(Value);
    madeBrush_ = Brush;
}

String TBitBtn::GetCaption() { return Caption; }

// The system draws its new text at once, without a paint of the button's
// own; the invalidation brings the paint that blanks that text and draws
// the caption in the button's font and colour.
void TBitBtn::SetCaption(String Value) {
    Caption = Value;
    TControl::SetCaption(std::move(Value));
    Invalidate();
}

int TBitBtn::GetLayout() { return Layout; }

void TBitBtn::SetLayout(int Value) {
    Layout = Value;
    Invalidate();
}

TControl* TBitBtn::GetParent() { return TControl::GetParent(); }

void TBitBtn::SetParent(TControl* NewParent) {
    TControl::SetParent(NewParent);
    PopupMenu.Window = Handle;
    Font.SetWindow(Handle);
}

int TBitBtn::GetModalResult() { return modalResult_; }

void TBitBtn::SetModalResult(int Value) {
    modalResult_ = Value;
    if (Handle) ApplyModalResult(Handle);
}

// The form reads the property of the button that was clicked (a window's
// properties go with the window only once removed, so the button removes
// its own when its window is destroyed).
void TBitBtn::ApplyModalResult(HWND Window) {
    if (modalResult_ != 0)
        SetPropA(Window, "ModalResult", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(modalResult_)));
    else RemovePropA(Window, "ModalResult");
}

void RegisterBitBtnClass(const char* ClassName, const char* BaseClassName) {
    WNDCLASSEXA cls = {};
    cls.cbSize = sizeof(cls);
    if (!GetClassInfoExA(nullptr, BaseClassName, &cls)) return;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExA(instance, ClassName, &existing)) return;
    cls.cbSize = sizeof(cls);
    cls.lpszClassName = ClassName;
    cls.lpfnWndProc = BitBtnWindowProc;
    cls.hInstance = instance;
    // The link goes behind the system class's own extra bytes; it is
    // pointer-sized, which on 32-bit Windows is 4 bytes.
    cls.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
    RegisterClassExA(&cls);
}

LRESULT CALLBACK BitBtnWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // A window that is linked uses its link; only a window still being
    // created takes the record from CreatingControl, and only its own.
    TControl* record = WindowLink(Window);
    if (!record && CreatesWindowOfClass(CreatingControl, Window)) record = CreatingControl;
    if (!record) return AnswerUnlinked(Window, Msg, WParam, LParam, "TBitBtn", ButtonClassProc);

    if ((record->IgnoreMouse & 1) && IsMouseMessage(Msg)) return 0;
    TMessage message = {Window, Msg, WParam, LParam, 0};
    static_cast<TBitBtn*>(record)->HandleMessage(message);
    return message.Result;
}

int HalfRoundEven(int Twice) {
    // Floor of the half, then a remaining half goes to the even neighbour.
    int floorHalf = Twice >= 0 ? Twice / 2 : -((-Twice + 1) / 2);
    bool half = (Twice - 2 * floorHalf) != 0;
    if (half && (floorHalf & 1)) return floorHalf + 1;
    return floorHalf;
}

}  // namespace orvalis
