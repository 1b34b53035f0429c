// TBitBtn: a push button that shows a picture (the glyph) beside or above
// its caption, in a font and colour of its own. Its window class "TBitBtn"
// is a superclass of the system "Button" class: the system paints the face,
// the pushed look, the focus rectangle and the disabled face; the button
// blanks the system's own text and draws the glyph and the caption over the
// face after every paint.
//
// Sections: the shared press offset; TBitBtn (fields, lifetime, properties
// forwarded to TControl, dispatch); the window class.
#pragma once

#include <utility>

#include "controls/control.h"
#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/font.h"
#include "menus/popup_menu.h"

namespace orvalis {

// 2 from a left-button press on any bitmap button until a left-button
// release on any bitmap button, else 0; added to the vertical positions of
// glyph and caption when a bitmap button paints.
extern int PressOffset;

// Layout values: where the glyph goes. Any other value draws like blGlyphLeft.
enum : int {
    blGlyphLeft = 0,
    blGlyphTop = 1,
    blGlyphRight = 2,
};

struct TBitBtn : TControl {
    // Fields in record order. The button owns its embedded records and its
    // Caption; they are destroyed with it, in the reverse order.
    String Caption;                    // drawn by the button; the window text stays empty
    int Layout;                        // blGlyphLeft, blGlyphTop, blGlyphRight
    TBitmap Glyph;                     // Owner is the button; a load repaints it
    TCursor Cursor;                    // over the client area; 0: the button sets none
    TFont Font;                        // caption font (and the window's); Color is the caption colour
    TPopupMenu PopupMenu;              // opened by the right mouse button; its commands come back here
    void (*OnClick)(TBitBtn* Sender);  // called once per click; empty: nothing

    // Builds the record and registers the "TBitBtn" class; no window yet:
    // it comes with the Parent setter. Width 75, height 25.
    TBitBtn();
    ~TBitBtn();

    String GetCaption();
    // Stores the caption and hands it to the window as its text (which the
    // button's next paint blanks again).
    void SetCaption(String Value);
    int GetLayout();
    void SetLayout(int Value);  // stores, then invalidates
    TControl* GetParent();
    // Creates the window when needed, then makes the window the popup
    // menu's owner and attaches the font to it.
    void SetParent(TControl* NewParent);
    int GetModalResult();
    // What a click on the button answers the form it is on while that form
    // is shown with ShowModal: any button's click closes such a form, which
    // takes the value as its ModalResult, and ShowModal returns it. The
    // value is the window's "ModalResult" property, set while the window
    // exists (a window made later gets it when it is made) and taken away
    // with it; 0, the default, sets none, and the click answers 0.
    void SetModalResult(int Value);

    // The TControl properties, unchanged.
    int GetAlign() { return TControl::GetAlign(); }
    void SetAlign(int Value) { TControl::SetAlign(Value); }
    int GetClientHeight() { return TControl::GetClientHeight(); }
    // Read-only by design: a button's client height follows its Height.
    void SetClientHeight(int) {}
    int GetClientWidth() { return TControl::GetClientWidth(); }
    void SetClientWidth(int) {}
    COLORREF GetColor() { return TControl::GetColor(); }
    // A new solid brush, which the button owns while it is Brush (one handed
    // in through the Brush setter stays the caller's).
    void SetColor(COLORREF Value);
    int GetEnabled() { return TControl::GetEnabled(); }
    void SetEnabled(int Value) { TControl::SetEnabled(Value); }
    HWND GetHandle() { return TControl::GetHandle(); }
    void SetHandle(HWND Value) { TControl::SetHandle(Value); }
    int GetHeight() { return TControl::GetHeight(); }
    void SetHeight(int Value) { TControl::SetHeight(Value); }
    String GetHint() { return TControl::GetHint(); }
    void SetHint(String Value) { TControl::SetHint(std::move(Value)); }
    int GetLeft() { return TControl::GetLeft(); }
    void SetLeft(int Value) { TControl::SetLeft(Value); }
    int GetShowHint() { return TControl::GetShowHint(); }
    void SetShowHint(int Value) { TControl::SetShowHint(Value); }
    int GetTop() { return TControl::GetTop(); }
    void SetTop(int Value) { TControl::SetTop(Value); }
    int GetVisible() { return TControl::GetVisible(); }
    void SetVisible(int Value) { TControl::SetVisible(Value); }
    int GetWidth() { return TControl::GetWidth(); }
    void SetWidth(int Value) { TControl::SetWidth(Value); }

    // Dispatch (bitbtn_dispatch.cpp): the message handler of the class, and
    // the system "Button" class's processing of a message.
    void HandleMessage(TMessage& Message);
    // Hands the message to the system "Button" class.
    void DefaultHandler(TMessage& Message);

    // Draws the glyph and the caption over the face (bitbtn_paint.cpp).
    void PaintContents();

  private:
    void ApplyModalResult(HWND Window);
    int modalResult_ = 0;
    HBRUSH madeBrush_ = nullptr;  // the last brush SetColor made; owned while it is Brush
};

// Registers a superclass of the system class BaseClassName under ClassName
// with room for the record link behind the system class's extra bytes.
// Nothing happens when the system class cannot be read or the class exists.
void RegisterBitBtnClass(const char* ClassName, const char* BaseClassName);

// The window procedure of the "TBitBtn" class.
LRESULT CALLBACK BitBtnWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

// The system "Button" class's processing of a message (GetClassInfoExA for
// its window procedure, then CallWindowProcA); also stores the result in
// Message.Result.
LRESULT CallButtonClass(TMessage& Message);

// Rounds Twice / 2 to the nearest integer, a half to the even neighbour.
int HalfRoundEven(int Twice);

}  // namespace orvalis
