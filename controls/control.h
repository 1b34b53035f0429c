// TControl: the base record of every window the library manages and the
// message record handed to the library's message handlers.
//
// Sections: library-private messages; alignment values; TMessage;
// TControl (fields, lifetime, creation and parenting, properties, window
// operations, layout); the record being created; class names; mouse
// messages. The link between a window and its record is in window_link.h.
#pragma once

#include <string>

#include "controls/window_link.h"
#include "winapi.h"

namespace orvalis {

using String = std::string;  // the library's text type

// Library-private window messages. A window that does not know one of them
// leaves it to its default processing, which answers 0.
constexpr UINT WM_CTLCOLORREFLECT = 0x8001;   // a WM_CTLCOLOR* message handed back to the control
constexpr UINT WM_CONTROLCREATED = 0x8002;    // sent to a control once its window exists
constexpr UINT WM_COMMANDREFLECT = 0x8003;    // a child's WM_COMMAND handed back to the child
constexpr UINT WM_NOTIFYREFLECT = 0x8004;     // a child's WM_NOTIFY handed back to the child
constexpr UINT WM_VSCROLLREFLECT = 0x8005;    // a child's WM_VSCROLL handed back to the child
constexpr UINT WM_HSCROLLREFLECT = 0x8006;    // a child's WM_HSCROLL handed back to the child
constexpr UINT WM_OWNERDRAWREFLECT = 0x8007;  // WM_DRAWITEM/WM_MEASUREITEM handed back to the child
// The Caption of a control whose window text stays empty (a TBitBtn), for
// tools that find controls by caption (the session driver): wParam and
// lParam and the answer as for WM_GETTEXT.
constexpr UINT WM_GETRECORDCAPTION = 0x8008;

// Placement of a child inside its parent's client area (AlignChildren).
enum : int {
    AlignNone = 0,
    AlignLeft = 1,
    AlignRight = 2,
    AlignTop = 3,
    AlignBottom = 4,
    AlignClient = 5,
};

// What a library window procedure hands to its class's message handler;
// Result is what the window procedure returns to the system.
struct TMessage {
    HWND Handle;     // the window the message is for
    UINT Msg;        // the message
    WPARAM WParam;   // its first parameter
    LPARAM LParam;   // its second parameter
    LRESULT Result;  // the answer the window procedure returns
};

struct TControl {
    // Fields, in record order. Integers are 32 bits; "flags" are 0 for
    // false and anything else for true.
    String ClassName;      // class passed to CreateWindowExA; empty: no window
    String BaseClassName;  // system class the control is built on, or empty
    unsigned ExStyle;      // extended window style (WS_EX_*) for creation
    unsigned Style;        // window style (WS_*) for creation, kept in step with the window
    String Caption;        // the window text
    int Align;             // AlignNone ... AlignClient
    int Left;              // in the parent's client coordinates (screen for top level)
    int Top;
    int Width;  // outer size
    int Height;
    int ClientWidth;  // last client size read from the window
    int ClientHeight;
    int Enabled;            // flag: the window takes input
    int Visible;            // flag: the window is shown
    HWND Handle;            // owned: destroyed with the record
    HWND ParentHandle;      // parent (or owner) window given at creation
    TControl* Parent;       // borrowed
    int ChildCount;         // entries in Children
    TControl** Children;    // exactly ChildCount entries; the storage is owned, the children are not
    int IgnoreMouse;        // bit 0 set: mouse messages are swallowed
    HBRUSH Brush;           // background brush (Color creates it, Brush hands one in)
    int ZPosition;          // place among its siblings in z-order (0: top), kept by BringToFront
    TOOLINFOA ToolInfo;     // the control as a tool of its tooltip
    HWND HintWindow;        // owned tooltip window
    String Hint;            // the tooltip's text
    int ShowHint;           // flag: the tooltip is active
    TControl* MouseTarget;  // borrowed; set by the application only
    String UserText;        // free text for the program
    int ID;                 // control identifier (GWL_ID of a child window)

    // Lifetime (control.cpp).
    // Neither constructor creates a window.
    TControl(String ClassName, String BaseClassName, String Caption, int Left, int Top, int Width, int Height,
             unsigned Style, unsigned ExStyle, TControl* Parent);
    // Wraps an existing window without linking it.
    explicit TControl(HWND Handle);
    ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // Destroys the window and the tooltip window, releases the texts and
    // leaves the parent's child list. Safe to run more than once.
    void Destroy();

    // Creation and parenting (creation.cpp).
    void CreateHandle();
    void DestroyHandle();
    void RecreateHandle();
    void CreateHintWindow();
    void SetParent(TControl* NewParent);
    TControl* GetParent();
    void AddChild(TControl* Child);
    void InsertChild(int Position, TControl* Child);
    void RemoveChild(TControl* Child);
    int IndexOfChild(TControl* Child);
    TControl* GetChild(int Position);
    void SetChild(int Position, TControl* Child);  // does nothing
    int GetChildCount();
    void SetChildCount(int Value);  // does nothing

    // Properties (properties.cpp). Setters store the value and act on the
    // window only while it exists.
    String GetClassName();
    void SetClassName(String Value);  // read-only
    String GetBaseClassName();
    void SetBaseClassName(String Value);  // read-only
    unsigned GetExStyle();
    void SetExStyle(unsigned Value);
    unsigned GetStyle();
    void SetStyle(unsigned Value);
    String GetCaption();
    void SetCaption(String Value);
    int GetAlign();
    void SetAlign(int Value);
    int GetLeft();
    void SetLeft(int Value);
    int GetTop();
    void SetTop(int Value);
    int GetWidth();
    void SetWidth(int Value);
    int GetHeight();
    void SetHeight(int Value);
    int GetClientWidth();
    void SetClientWidth(int Value);  // read-only
    int GetClientHeight();
    void SetClientHeight(int Value);  // read-only
    int GetEnabled();
    void SetEnabled(int Value);
    int GetVisible();
    void SetVisible(int Value);
    COLORREF GetColor();
    void SetColor(COLORREF Value);
    HBRUSH GetBrush();
    void SetBrush(HBRUSH Value);
    String GetHint();
    void SetHint(String Value);
    int GetShowHint();
    void SetShowHint(int Value);
    int GetIgnoreMouse();
    void SetIgnoreMouse(int Value);
    HWND GetHandle();
    void SetHandle(HWND Value);

    // Window operations (properties.cpp); each does nothing without a window.
    void Invalidate();
    void Refresh();
    void Update();
    void SetFocus();
    void BringToFront();
    void RestoreZPosition();
    void ClientToScreen(POINT* Point);
    void ScreenToClient(POINT* Point);

    // Layout of the children by their Align values (align.cpp).
    void AlignChildren();
};

// The record whose window is being created, from just before
// CreateWindowExA until that window's procedure handles WM_CREATE. Cleared
// again once CreateWindowExA returns, so it never outlives the creation.
extern TControl* CreatingControl;

// Class names compare without regard to ASCII case, as the system's do.
bool SameClassName(const char* A, const char* B);

// Whether a class name is one of the classes the library registers
// ("TForm", "TBitBtn"), compared as the system compares class names.
bool IsLibraryClassName(const char* Name);

// 1 for WM_MOUSEMOVE ... WM_MOUSEHWHEEL and WM_SETCURSOR, else 0.
int IsMouseMessage(UINT Msg);

}  // namespace orvalis
