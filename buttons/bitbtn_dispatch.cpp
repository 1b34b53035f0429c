// TBitBtn's message handler: the press offset, the click, the popup menu
// and its commands, the cursor, the font at creation, the paint after the
// system's face, commands from children, and the release of a record that
// its window owns.
#include "buttons/bitbtn.h"

#include "controls/record_watch.h"

#include <algorithm>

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
    ReleaseWindowLink(Window, attached);
    if (attached->Handle == Window) attached->Handle = nullptr;
    delete attached;
}

}  // namespace

// A handler of the application (OnClick, a menu item's OnClick) and the
// system class's own processing may destroy the button's window and, for
// a record the window owns, the record with it: after such a call the
// handler looks at one RecordWatch before it touches either again.
void TBitBtn::HandleMessage(TMessage& Message) {
    HWND window = Message.Handle;
    RecordWatch watch(this, window);
    switch (Message.Msg) {
    case WM_CREATE:
        SetWindowLink(window, this);
        CreatingControl = nullptr;
        if (modalResult_ != 0) ApplyModalResult(window);
        DefaultHandler(Message);
        return;
    case WM_DESTROY:
        RemovePropA(window, "ModalResult");
        ReleaseAttachedRecord(window);
        Message.Result = 0;
        return;
    case WM_PAINT:
        DefaultHandler(Message);
        // The system must never show the caption itself: the button draws
        // it. Setting the text repaints the system's face at once, so it is
        // blanked only while there is text to blank.
        if (GetWindowTextLengthA(Handle) > 0) SetWindowTextA(Handle, "");
        if (Message.Result == 0) PaintContents();
        Message.Result = 0;
        return;
    case WM_CONTROLCREATED:
        SendMessageA(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle), 1);
        DefaultHandler(Message);
        return;
    case WM_COMMANDREFLECT:
        if (Message.WParam == BN_CLICKED && OnClick) OnClick(this);
        if (!watch.Alive()) {
            Message.Result = 0;
            return;
        }
        DefaultHandler(Message);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The second press of a double click (the system class has
        // CS_DBLCLKS) is a press like the first.
        PressOffset = 2;
        DefaultHandler(Message);
        if (watch.Alive()) Invalidate();
        return;
    case WM_LBUTTONUP:
        PressOffset = 0;
        DefaultHandler(Message);
        if (watch.Alive()) Invalidate();
        return;
    case WM_MOUSEMOVE: {
        // A held button that the mouse leaves or enters is redrawn by the
        // system class at once, without the glyph and the caption.
        LRESULT before = SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED;
        DefaultHandler(Message);
        if (!watch.Alive()) return;
        if ((SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != before) Invalidate();
        return;
    }
    case WM_GETRECORDCAPTION: {
        // As WM_GETTEXT: as much as fits with its terminating zero.
        auto* buffer = reinterpret_cast<char*>(Message.LParam);
        size_t room = static_cast<size_t>(Message.WParam);
        size_t copied = buffer && room ? std::min(Caption.size(), room - 1) : 0;
        if (buffer && room) {
            Caption.copy(buffer, copied);
            buffer[copied] = '\0';
        }
        Message.Result = static_cast<LRESULT>(copied);
        return;
    }
    case BM_SETSTATE:
    case WM_ENABLE:
        // The system class draws the new face at once, over the glyph and
        // the caption: they come back with the next paint.
        DefaultHandler(Message);
        Invalidate();
        return;
    case WM_RBUTTONDOWN:
        if (PopupMenu.Handle) {
            POINT point = {static_cast<LONG>(LOWORD(Message.LParam)), static_cast<LONG>(HIWORD(Message.LParam))};
            ClientToScreen(&point);
            PopupMenu.Popup(point.x, point.y);
            // A command of the menu may have destroyed the button.
            if (!watch.Alive()) {
                Message.Result = 0;
                return;
            }
        }
        DefaultHandler(Message);
        return;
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
