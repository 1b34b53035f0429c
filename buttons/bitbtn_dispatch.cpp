// TBitBtn's message handler: the press offset, the click, the popup menu
// and its commands, the cursor, the font at creation, the paint after the
// system's face, commands from children, and the release of a record that
// its window owns.
#include "buttons/bitbtn.h"

namespace orvalis {

LRESULT CallButtonClass(TMessage& Message) {
    // The system class's procedure does not change while the program runs.
    static WNDPROC systemProc = nullptr;
    if (!systemProc) {
        WNDCLASSEXA cls = {};
        cls.cbSize = sizeof(cls);
        if (GetClassInfoExA(nullptr, "Button", &cls)) systemProc = cls.lpfnWndProc;
    }
    Message.Result =
        systemProc ? CallWindowProcA(systemProc, Message.Handle, Message.Msg, Message.WParam, Message.LParam) : 0;
    return Message.Result;
}

void TBitBtn::DefaultHandler(TMessage& Message) { CallButtonClass(Message); }

namespace {

// A record that an application attached to the window under "TBitBtn"
// (allocated with new) belongs to the window and goes with it. It is
// destroyed once: its window handle is cleared first, so its own destroy
// does not destroy the window again, and the link is cleared, so the rest
// of the window's destruction goes to the system class.
void ReleaseAttachedRecord(HWND Window) {
    auto* attached = static_cast<TBitBtn*>(GetPropA(Window, "TBitBtn"));
    if (!attached) return;
    RemovePropA(Window, "TBitBtn");
    if (ControlFromWindow(Window) == attached) {
        int index = LinkIndex(static_cast<int>(GetClassLongA(Window, GCL_CBWNDEXTRA)));
        if (index >= 0) SetWindowLongPtrA(Window, index, 0);
        MarkBitBtnWindowReleased(Window);
    }
    if (attached->Handle == Window) attached->Handle = nullptr;
    delete attached;
}

}  // namespace

void TBitBtn::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_CREATE: {
        int index = LinkIndex(static_cast<int>(GetClassLongA(Message.Handle, GCL_CBWNDEXTRA)));
        if (index >= 0) SetWindowLongPtrA(Message.Handle, index, reinterpret_cast<LONG_PTR>(this));
        CreatingControl = nullptr;
        DefaultHandler(Message);
        return;
    }
    case WM_DESTROY:
        ReleaseAttachedRecord(Message.Handle);
        Message.Result = 0;
        return;
    case WM_PAINT:
        DefaultHandler(Message);
        // The system must never show the caption itself: the button draws it.
        SetWindowTextA(Handle, "");
        if (Message.Result == 0) PaintContents();
        Message.Result = 0;
        return;
    case WM_CONTROLCREATED:
        SendMessageA(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle), 1);
        DefaultHandler(Message);
        return;
    case WM_COMMANDREFLECT: {
        HWND window = Message.Handle;
        if (Message.WParam == BN_CLICKED && OnClick) OnClick(this);
        // The handler may have destroyed the button, its record with it.
        if (!IsWindow(window) || ControlFromWindow(window) != this) {
            Message.Result = 0;
            return;
        }
        DefaultHandler(Message);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The second press of a double click (the system class has
        // CS_DBLCLKS) is a press like the first.
        HWND window = Message.Handle;
        PressOffset = 2;
        DefaultHandler(Message);
        if (IsWindow(window) && ControlFromWindow(window) == this) Invalidate();
        return;
    }
    case WM_LBUTTONUP: {
        HWND window = Message.Handle;
        PressOffset = 0;
        DefaultHandler(Message);
        if (IsWindow(window) && ControlFromWindow(window) == this) Invalidate();
        return;
    }
    case WM_MOUSEMOVE: {
        // A held button that the mouse leaves or enters is redrawn by the
        // system class at once, without the glyph and the caption.
        HWND window = Message.Handle;
        LRESULT before = SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED;
        DefaultHandler(Message);
        if (!IsWindow(window) || ControlFromWindow(window) != this) return;
        if ((SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != before) Invalidate();
        return;
    }
    case BM_SETSTATE:
    case WM_ENABLE:
        // The system class draws the new face at once, over the glyph and
        // the caption: they come back with the next paint.
        DefaultHandler(Message);
        Invalidate();
        return;
    case WM_RBUTTONDOWN: {
        HWND window = Message.Handle;
        if (PopupMenu.Handle) {
            POINT point = {static_cast<LONG>(LOWORD(Message.LParam)), static_cast<LONG>(HIWORD(Message.LParam))};
            ClientToScreen(&point);
            PopupMenu.Popup(point.x, point.y);
            // A command of the menu may have destroyed the button.
            if (!IsWindow(window) || ControlFromWindow(window) != this) {
                Message.Result = 0;
                return;
            }
        }
        DefaultHandler(Message);
        return;
    }
    case WM_COMMAND:
        if (Message.LParam == 0) {
            // A command of the popup menu: the item's own OnClick.
            WORD id = LOWORD(Message.WParam);
            if (id != 0xFFFF) {
                TMenuItem* item = PopupMenu.FindItem(id);
                if (item && item->OnClick) item->OnClick(item);
            }
            Message.Result = 0;
            return;
        }
        Message.Result = SendMessageA(reinterpret_cast<HWND>(Message.LParam), WM_COMMANDREFLECT, HIWORD(Message.WParam),
                                      LOWORD(Message.WParam));
        return;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(Message.WParam) == Handle && LOWORD(Message.LParam) == HTCLIENT) {
            if (Cursor.Handle) Message.Result = reinterpret_cast<LRESULT>(SetCursor(Cursor.Handle));
            return;
        }
        DefaultHandler(Message);
        return;
    default:
        DefaultHandler(Message);
        return;
    }
}

}  // namespace orvalis
