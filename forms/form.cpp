// TForm lifetime and its plain properties.
#include "forms/form.h"

#include <utility>

#include "controls/record_watch.h"

namespace orvalis {

namespace {

// A form hears of every new handle in its Icon member. The window is given
// the new icon at once while it shows a big icon, so it never keeps one the
// member has just released; a dialog-framed form, whose big icon was
// removed, stays without one.
void FormIconChanged(TIcon* Sender) {
    auto* form = static_cast<TForm*>(Sender->Owner);
    if (!form || !form->Handle) return;
    if (SendMessageA(form->Handle, WM_GETICON, ICON_BIG, 0) == 0) return;
    SendMessageA(form->Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Sender->Handle));
}

}  // namespace

// The members are built in record order: Icon, Cursor and Font right after
// WindowState; the canvas (with no owner yet), the popup menu and the menu
// bar after ActiveControl and Caption. The canvas gets the form as its
// owner last.
TForm::TForm()
    : TControl("TForm", "", "", 0, 0, 0, 0, 0, 0, nullptr),
      WindowState(SW_HIDE),
      Icon(),
      Cursor(),
      Font(),
      Position(0),
      BorderStyle(0),
      Caption(),
      Modal(0),
      AlphaBlend(0),
      AlphaBlendValue(0),
      Tag(0),
      ActiveControl(nullptr),
      Canvas(nullptr),
      PopupMenu(),
      Menu(),
      ModalResult(0) {
    RegisterFormClass();
    OnCreate = nullptr;
    OnPaint = nullptr;
    OnClose = nullptr;
    OnActivate = nullptr;
    OnDeactivate = nullptr;
    OnResize = nullptr;
    OnShow = nullptr;
    OnHide = nullptr;
    OnTimer = nullptr;
    OnScroll = nullptr;
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    OnMouseMove = nullptr;
    OnMouseWheel = nullptr;
    OnKeyPress = nullptr;
    OnKeyDown = nullptr;
    OnKeyUp = nullptr;
    BorderStyle = bsSizeable;
    AlphaBlendValue = 254;

    // Until BorderStyle is first set a form keeps this overlapped style,
    // not the popup style of the bsSizeable row.
    SetExStyle(WS_EX_CONTROLPARENT);
    SetStyle(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    SetWidth(300);
    SetHeight(250);
    SetEnabled(1);
    SetColor(GetSysColor(COLOR_BTNFACE));
    Canvas.Owner = this;
    Icon.Owner = this;
    Icon.OnChange = FormIconChanged;
}

// The window goes first, while every member is still whole, then the
// background brush the form made itself; the members then go in reverse
// record order (Menu, PopupMenu, Canvas, Caption, Font, Cursor, Icon) and
// the TControl part last.
TForm::~TForm() {
    if (Handle) DestroyWindow(Handle);
    if (Brush && Brush == madeBrush_) DeleteObject(Brush);
    Brush = nullptr;
}

void TForm::SetParent(TControl* NewParent) {
    // OnCreate, run while the window is made, may delete a heap form.
    RecordWatch watch(this, nullptr);
    TControl::SetParent(NewParent);
    if (!watch.Alive()) return;
    Menu.SetWindow(Handle);
    PopupMenu.Window = Handle;
}

TControl* TForm::GetParent() { return Parent; }

HWND TForm::GetHandle() { return Handle; }
void TForm::SetHandle(HWND) {}

TControl* TForm::AsControl() { return this; }

String TForm::GetClassName() { return "TForm"; }

String TForm::GetCaption() {
    Caption = TControl::GetCaption();
    return Caption;
}

void TForm::SetCaption(String Value) {
    Caption = Value;
    TControl::SetCaption(std::move(Value));
}

COLORREF TForm::GetColor() { return TControl::GetColor(); }

void TForm::SetColor(COLORREF Value) {
    TControl::SetColor(Value);
    madeBrush_ = Brush;
}

HBRUSH TForm::GetBrush() { return Brush; }
void TForm::SetBrush(HBRUSH Value) { TControl::SetBrush(Value); }

int TForm::GetTag() { return Tag; }
void TForm::SetTag(int Value) { Tag = Value; }

TControl* TForm::GetActiveControl() { return ActiveControl; }

void TForm::SetActiveControl(TControl* Value) {
    ActiveControl = Value;
    if (Value) Value->SetFocus();
}

TIcon& TForm::GetIcon() { return Icon; }

void TForm::SetIcon(const TIcon& Value) {
    Icon.Assign(Value);
    if (Handle) SendMessageA(Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon.Handle));
}

TCursor& TForm::GetCursor() { return Cursor; }

void TForm::SetCursor(const TCursor& Value) { Cursor.Assign(Value); }

}  // namespace orvalis
