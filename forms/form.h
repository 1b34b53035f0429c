// TForm: the library's top-level window, a TControl (at the same address)
// with appearance settings, modal state and one event slot per window event.
//
// Sections: close actions, mouse buttons and border styles; TForm (fields,
// members, lifetime, properties, dispatch, modal display, appearance); the
// window class.
#pragma once

#include "controls/control.h"
#include "graphics/canvas.h"
#include "graphics/cursor.h"
#include "graphics/font.h"
#include "graphics/icon.h"
#include "menus/main_menu.h"
#include "menus/popup_menu.h"

namespace orvalis {

// What OnClose may ask for.
enum : int {
    caNone = 0,   // the form stays open
    caClose = 1,  // hide, then let the default processing destroy the window
    caMinimize = 2,
    caHide = 3,
};

// The button of a mouse event.
enum : int {
    mbLeft = 0,
    mbRight = 1,
    mbMiddle = 2,
};

// BorderStyle values.
enum : int {
    bsNone = 0,
    bsSingle = 1,
    bsDialog = 2,
    bsSizeable = 3,
    bsSizeToolWin = 4,
    bsToolWindow = 5,
};

struct TForm : TControl {
    // Fields and embedded members in record order. The form owns its
    // members: they are built with the form and destroyed with it, in the
    // reverse order (Menu, PopupMenu, Canvas, then Font, Cursor and Icon).
    int WindowState;          // last show command (SW_*)
    TIcon Icon;               // big icon of the window (WM_SETICON at creation)
    TCursor Cursor;           // shown over the client area (WM_SETCURSOR)
    TFont Font;               // selected for OnPaint, with its Color as text colour
    int Position;             // non-zero: centred on the work area when set
    int BorderStyle;          // bsNone ... bsToolWindow
    String Caption;           // the form's own copy of its caption
    int Modal;                // 1 while a modal display runs
    int AlphaBlend;           // non-zero: a layered window
    int AlphaBlendValue;      // alpha at the next showing; low 8 bits used
    int Tag;                  // the application's; never interpreted
    TControl* ActiveControl;  // borrowed; focused on activation
    TCanvas Canvas;           // draws on the form's window; Owner is the form
    TPopupMenu PopupMenu;     // opened by a right-button press; Window is the form's window
    TMainMenu Menu;           // the window's menu bar; menu commands are looked up here first
    int ModalResult;          // what ShowModal returns; a button's "ModalResult" property sets it

    // Event slots, called with the form first; empty slots are skipped.
    void (*OnCreate)(TForm* Sender);
    void (*OnPaint)(TForm* Sender, HDC DC);
    void (*OnClose)(TForm* Sender, int* Action);  // *Action preset to caClose
    void (*OnActivate)(TForm* Sender);
    void (*OnDeactivate)(TForm* Sender);
    void (*OnResize)(TForm* Sender);
    void (*OnShow)(TForm* Sender);
    void (*OnHide)(TForm* Sender);
    void (*OnTimer)(TForm* Sender, WPARAM TimerID, LPARAM TimerProc);
    void (*OnScroll)(TForm* Sender, int Code, int* Position);
    void (*OnMouseDown)(TForm* Sender, int Button, int X, int Y, int Keys);
    void (*OnMouseUp)(TForm* Sender, int Button, int X, int Y, int Keys);
    void (*OnMouseMove)(TForm* Sender, int X, int Y, int Keys);
    void (*OnMouseWheel)(TForm* Sender, int Direction, int X, int Y, int Keys);
    void (*OnKeyPress)(TForm* Sender, unsigned char Key);
    void (*OnKeyDown)(TForm* Sender, unsigned short Key, int KeyCode);
    void (*OnKeyUp)(TForm* Sender, unsigned short Key, int KeyCode);

    // Lifetime (form.cpp). The constructor creates no window; the
    // destructor destroys the window and the record.
    TForm();
    ~TForm();

    // Gives the form its parent (null: top level) and creates its window
    // if it has none; then attaches the menu bar and gives the popup menu
    // the window (so both come after OnCreate).
    void SetParent(TControl* NewParent);
    TControl* GetParent();
    HWND GetHandle();
    void SetHandle(HWND Value);  // has no effect
    TControl* AsControl();
    String GetClassName();

    String GetCaption();
    void SetCaption(String Value);
    // The TControl background colour and brush, forwarded. The form deletes
    // the brush its Color setter made, if that is still its Brush when the
    // form goes; a brush handed in through SetBrush stays the caller's.
    COLORREF GetColor();
    void SetColor(COLORREF Value);
    HBRUSH GetBrush();
    void SetBrush(HBRUSH Value);
    int GetTag();
    void SetTag(int Value);
    TControl* GetActiveControl();
    void SetActiveControl(TControl* Value);
    TIcon& GetIcon();
    // Takes the other icon's handle (Assign) and, while the window exists,
    // sends it to the window as the big icon.
    void SetIcon(const TIcon& Value);
    TCursor& GetCursor();
    // Takes the other cursor's handle (Assign); the window shows it at the
    // next WM_SETCURSOR over the client area.
    void SetCursor(const TCursor& Value);

    // Dispatch (dispatch.cpp).
    void HandleMessage(TMessage& Message);
    void DefaultHandler(TMessage& Message);
    void CancelChildModes(TControl* Control);

    // Modal display (modal.cpp).
    // ShowModal shows the form, disables the thread's other library
    // windows, runs a message loop until the form is hidden or destroyed
    // and returns ModalResult; it returns 0 at once when the form is visible
    // already or has no window.
    int ShowModal();
    void DisableOtherWindows();
    void EnableOtherWindows();
    int GetModalResult();
    void SetModalResult(int Value);

    // Appearance (appearance.cpp).
    int GetBorderStyle();
    void SetBorderStyle(int Value);
    void UpdateSystemMenu();
    int GetPosition();
    // Non-zero centres the form on the work area at once, with the size it
    // has now: set the size first. A later size change does not centre it
    // again.
    void SetPosition(int Value);
    int GetWindowState();
    void SetWindowState(int Value);
    int GetAlphaBlend();
    void SetAlphaBlend(int Value);
    int GetAlphaBlendValue();
    void SetAlphaBlendValue(int Value);

  private:
    HBRUSH madeBrush_ = nullptr;  // the last brush SetColor made; owned while it is Brush

    // The menu rows of the dispatch (form_menus.cpp).
    void HandleMenuCommand(WORD Identifier);
    void PopupAt(POINT ScreenPoint);
    bool HasPopupMenu();
    void KeepMenuBar(HWND Window);

    // Hands ModalResult to the running ShowModal of this form, which then
    // has it even if the close that follows destroys the record (modal.cpp).
    void KeepModalResult();

    // Phases of the dispatch (dispatch.cpp). InputSequence handles the
    // mouse and key messages that become events and says whether the
    // message was one of them.
    bool InputSequence(TMessage& Message);
    void CommandSequence(TMessage& Message);
    void ShowSequence(TMessage& Message);
    void ActivateSequence(TMessage& Message);
    void CloseSequence(TMessage& Message);
    void PaintSequence(TMessage& Message);
    void DestroyHeapForm(TMessage& Message);
};

// Registers the "TForm" window class; runs once, at module start, and
// again harmlessly from the first form's constructor.
void RegisterFormClass();

// The window procedure of the "TForm" class.
LRESULT CALLBACK FormWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

}  // namespace orvalis
