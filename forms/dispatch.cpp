// HandleMessage: the form's message dispatch. Turns window messages into
// event handler calls, keeps the record in step with the window, paints the
// background and reflects child notifications back to the children. The
// mouse and key messages that become events are rows of one table handled
// by one helper; the longer rows (commands, showing, activation, closing,
// painting) are sequences of their own.
//
// Any event handler, and any call that may run one (a message sent to the
// form's own window, a show or a redraw), may destroy the form's window
// and, for a heap form, the record with it. Each such call is followed by
// a check of one RecordWatch on the form and its window; once either is
// gone the dispatch stops without touching them again.
#include "forms/form.h"

#include "controls/record_watch.h"

namespace orvalis {

namespace {

int X(LPARAM lParam) { return LOWORD(lParam); }
int Y(LPARAM lParam) { return HIWORD(lParam); }
int Keys(WPARAM wParam) { return LOWORD(wParam); }

// The windows below a form go before it: every control record under it
// whose window is gone forgets it, and its tooltip, so that it can be
// placed again (the Parent setter gives it a new window).
void ForgetLostWindows(TControl* Control) {
    for (int i = 0; i < Control->ChildCount; ++i) {
        TControl* child = Control->Children[i];
        if (!child) continue;
        if (child->Handle && !IsWindow(child->Handle)) child->Handle = nullptr;
        if (child->HintWindow && !IsWindow(child->HintWindow)) child->HintWindow = nullptr;
        ForgetLostWindows(child);
    }
}

bool IsButtonBase(const String& baseClass) { return SameClassName(baseClass.c_str(), "Button"); }

}  // namespace

void TForm::DefaultHandler(TMessage& Message) {
    Message.Result = DefWindowProcA(Message.Handle, Message.Msg, Message.WParam, Message.LParam);
}

// Sends WM_CANCELMODE to every descendant, depth first, each before its
// own children.
void TForm::CancelChildModes(TControl* Control) {
    if (!Control) return;
    for (int i = 0; i < Control->ChildCount; ++i) {
        TControl* child = Control->Children[i];
        SendMessageA(child->Handle, WM_CANCELMODE, 0, 0);
        CancelChildModes(child);
    }
}

void TForm::CloseSequence(TMessage& Message) {
    RecordWatch watch(this, Message.Handle);
    int action = caClose;
    if (OnClose) OnClose(this, &action);
    if (!watch.Alive()) return;
    switch (action) {
    case caNone:
        Message.Result = 0;
        break;
    case caMinimize:
        // The form reads minimised, as after the minimise command.
        WindowState = SW_MINIMIZE;
        Message.Result = ShowWindow(Message.Handle, SW_MINIMIZE);
        break;
    case caHide:
        Message.Result = ShowWindow(Message.Handle, SW_HIDE);  // OnHide runs
        if (watch.Alive()) SetVisible(0);
        break;
    default:
        SetVisible(0);
        if (watch.Alive()) DefaultHandler(Message);  // destroys the window
        break;
    }
}

void TForm::PaintSequence(TMessage& Message) {
    HWND window = Message.Handle;
    RecordWatch watch(this, nullptr);
    PAINTSTRUCT paint = {};
    HDC dc = BeginPaint(window, &paint);
    LOGBRUSH brush = {};
    if (Brush) GetObjectA(Brush, sizeof(brush), &brush);
    HGDIOBJ font = Font.Handle;
    HGDIOBJ ownBrush = Brush == madeBrush_ ? Brush : nullptr;
    // A font or brush that failed to be made is not selected, so nothing
    // null is put back afterwards either.
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    HGDIOBJ oldBrush = Brush ? SelectObject(dc, Brush) : nullptr;
    SetTextColor(dc, Font.Color);
    SetBkColor(dc, brush.lbColor);
    SetBkMode(dc, OPAQUE);
    if (OnPaint) OnPaint(this, dc);
    // Only locals from here on, so the paint DC is given back even when
    // OnPaint destroyed the window or the whole form.
    if (oldFont) SelectObject(dc, oldFont);
    if (oldBrush) SelectObject(dc, oldBrush);
    EndPaint(window, &paint);
    if (watch.Alive()) return;
    // A heap form deleted by OnPaint could not delete its font and brush
    // while this DC held them (DeleteObject refuses selected objects);
    // they are free now.
    if (oldFont) DeleteObject(font);
    if (oldBrush && ownBrush) DeleteObject(ownBrush);
}

// A window property "TForm" names a form allocated on the heap that goes
// with its window. The record is unlinked and forgets its window first, so
// its destructor does not destroy the window a second time and the rest of
// the destruction never reaches freed memory.
void TForm::DestroyHeapForm(TMessage& Message) {
    auto* heapForm = static_cast<TForm*>(GetPropA(Message.Handle, "TForm"));
    if (!heapForm) return;
    RemovePropA(Message.Handle, "TForm");
    if (heapForm->Handle == Message.Handle) {
        ReleaseWindowLink(Message.Handle, heapForm);
        heapForm->Handle = nullptr;
    }
    delete heapForm;
}

namespace {

// The mouse and key messages that become events, one row each: the event
// a row raises and, for a press or release, the mouse button it names.
enum InputEvent : int {
    ieMouseDown,
    ieMouseUp,
    ieMouseMove,
    ieMouseWheel,
    ieKeyPress,
    ieKeyDown,
    ieKeyUp,
};

struct InputRow {
    UINT msg;
    InputEvent event;
    int button;          // mbLeft, mbRight or mbMiddle for a press or release, else 0
    bool toMouseTarget;  // a MouseTarget set by the application takes the message instead of the event
    bool popupFirst;     // the popup menu, if the form has one, opens before the event
};

constexpr InputRow kInputRows[] = {
    {WM_LBUTTONDOWN, ieMouseDown, mbLeft, false, false},
    {WM_LBUTTONUP, ieMouseUp, mbLeft, true, false},
    {WM_RBUTTONDOWN, ieMouseDown, mbRight, false, true},
    {WM_RBUTTONUP, ieMouseUp, mbRight, false, false},
    {WM_MBUTTONDOWN, ieMouseDown, mbMiddle, false, false},
    {WM_MBUTTONUP, ieMouseUp, mbMiddle, false, false},
    {WM_MOUSEMOVE, ieMouseMove, 0, true, false},
    {WM_MOUSEWHEEL, ieMouseWheel, 0, false, false},
    {WM_CHAR, ieKeyPress, 0, false, false},
    {WM_KEYDOWN, ieKeyDown, 0, false, false},
    {WM_KEYUP, ieKeyUp, 0, false, false},
};

const InputRow* FindInputRow(UINT msg) {
    for (const InputRow& row : kInputRows)
        if (row.msg == msg) return &row;
    return nullptr;
}

// Calls the row's event slot, when it is set, with the message's
// parameters: the position and the key flags of a mouse message, the
// wheel's direction, the character or the virtual key.
void RaiseInputEvent(TForm& form, const InputRow& row, WPARAM wParam, LPARAM lParam) {
    switch (row.event) {
    case ieMouseDown:
        if (form.OnMouseDown) form.OnMouseDown(&form, row.button, X(lParam), Y(lParam), Keys(wParam));
        return;
    case ieMouseUp:
        if (form.OnMouseUp) form.OnMouseUp(&form, row.button, X(lParam), Y(lParam), Keys(wParam));
        return;
    case ieMouseMove:
        if (form.OnMouseMove) form.OnMouseMove(&form, X(lParam), Y(lParam), Keys(wParam));
        return;
    case ieMouseWheel: {
        short delta = static_cast<short>(HIWORD(wParam));
        int direction = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
        if (form.OnMouseWheel) form.OnMouseWheel(&form, direction, X(lParam), Y(lParam), Keys(wParam));
        return;
    }
    case ieKeyPress:
        if (form.OnKeyPress) form.OnKeyPress(&form, static_cast<unsigned char>(wParam));
        return;
    case ieKeyDown:
        if (form.OnKeyDown) form.OnKeyDown(&form, static_cast<unsigned short>(wParam), static_cast<int>(wParam));
        return;
    case ieKeyUp:
        if (form.OnKeyUp) form.OnKeyUp(&form, static_cast<unsigned short>(wParam), static_cast<int>(wParam));
        return;
    }
}

}  // namespace

bool TForm::InputSequence(TMessage& Message) {
    const InputRow* row = FindInputRow(Message.Msg);
    if (!row) return false;
    HWND window = Message.Handle;
    WPARAM wParam = Message.WParam;
    LPARAM lParam = Message.LParam;
    RecordWatch watch(this, window);
    if (row->popupFirst && HasPopupMenu()) {
        POINT point = {X(lParam), Y(lParam)};
        ::ClientToScreen(window, &point);
        PopupAt(point);  // a menu item's OnClick runs
        if (!watch.Alive()) return true;
    }
    if (row->toMouseTarget && MouseTarget) {
        SendMessageA(MouseTarget->Handle, Message.Msg, wParam, lParam);
    } else {
        RaiseInputEvent(*this, *row, wParam, lParam);
    }
    if (!watch.Alive()) return true;
    DefaultHandler(Message);
    return true;
}

// A command without a control window comes from a menu (kind 0) or an
// accelerator (kind 1). A control's notification is reflected back to the
// control; a button's click on a modal form first takes the button's
// "ModalResult" property as the form's and closes the form.
void TForm::CommandSequence(TMessage& Message) {
    WPARAM wParam = Message.WParam;
    if (Message.LParam == 0) {
        WORD kind = HIWORD(wParam);
        if (kind == 0) {
            WORD identifier = LOWORD(wParam);
            if (identifier < 0xFFFF) {
                HandleMenuCommand(identifier);
            } else {
                DefaultHandler(Message);
            }
            Message.Result = 0;
        } else if (kind == 1) {
            DefaultHandler(Message);  // an accelerator
        } else {
            Message.Result = 0;
        }
        return;
    }
    HWND control = reinterpret_cast<HWND>(Message.LParam);
    if (HIWORD(wParam) == 0 && Modal) {
        TControl* record = ControlFromWindow(control);
        if (record && IsButtonBase(record->BaseClassName)) {
            ModalResult = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(control, "ModalResult")));
            KeepModalResult();  // for ShowModal, should the close free the form
            SendMessageA(Message.Handle, WM_CLOSE, 0, 0);
        }
    }
    Message.Result = SendMessageA(control, WM_COMMANDREFLECT, HIWORD(wParam), LOWORD(wParam));
}

void TForm::ShowSequence(TMessage& Message) {
    HWND window = Message.Handle;
    RecordWatch watch(this, window);
    if (Message.WParam) {
        WindowState = SW_SHOW;
        if (OnShow) OnShow(this);
        if (!watch.Alive()) return;
        if (AlphaBlend) {
            SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(AlphaBlendValue & 0xFF), LWA_ALPHA);
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW);  // OnPaint runs
            if (!watch.Alive()) return;
        }
    } else {
        WindowState = SW_HIDE;
        if (OnHide) OnHide(this);
        if (!watch.Alive()) return;
    }
    if (Message.LParam == SW_PARENTOPENING) ShowWindow(window, WindowState);
    if (!watch.Alive()) return;
    DefaultHandler(Message);
}

void TForm::ActivateSequence(TMessage& Message) {
    RecordWatch watch(this, Message.Handle);
    switch (LOWORD(Message.WParam)) {
    case WA_ACTIVE:
    case WA_CLICKACTIVE:
        // The default processing gives the focus to the form window itself,
        // so it runs first and the active control takes the focus after it.
        DefaultHandler(Message);
        if (!watch.Alive()) return;
        if (ActiveControl) ActiveControl->SetFocus();
        if (!watch.Alive()) return;
        if (OnActivate) OnActivate(this);
        return;
    case WA_INACTIVE:
        if (OnDeactivate) OnDeactivate(this);
        if (!watch.Alive()) return;
        break;
    default:
        break;
    }
    DefaultHandler(Message);
}

// The mouse and key messages of the input table first; the rest by the
// switch, each row either short or a sequence of its own.
void TForm::HandleMessage(TMessage& Message) {
    if (InputSequence(Message)) return;

    HWND window = Message.Handle;
    WPARAM wParam = Message.WParam;
    LPARAM lParam = Message.LParam;
    RecordWatch watch(this, window);

    switch (Message.Msg) {
    case WM_CREATE:
        SetWindowLink(window, this);
        SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon.Handle));
        CreatingControl = nullptr;
        Message.Result = 0;
        return;

    case WM_CONTROLCREATED:
        UpdateSystemMenu();
        if (OnCreate) OnCreate(this);
        Message.Result = 0;
        return;

    case WM_COMMAND:
        CommandSequence(Message);
        return;

    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Message.Result = header ? SendMessageA(header->hwndFrom, WM_NOTIFYREFLECT, header->code, lParam) : 0;
        return;
    }

    case WM_SIZE:
        AlignChildren();
        if (OnResize) OnResize(this);
        if (!watch.Alive()) return;
        DefaultHandler(Message);
        return;

    case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // Each setter moves the window, which may run OnResize.
        if (pos) {
            SetLeft(pos->x);
            if (watch.Alive()) SetTop(pos->y);
            if (watch.Alive()) SetWidth(pos->cx);
            if (watch.Alive()) SetHeight(pos->cy);
            if (!watch.Alive()) return;
        }
        DefaultHandler(Message);
        return;
    }

    case WM_CLOSE:
        CloseSequence(Message);
        return;

    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_RESTORE:
            WindowState = SW_RESTORE;
            break;
        case SC_MINIMIZE:
            WindowState = SW_MINIMIZE;
            break;
        case SC_MAXIMIZE:
            WindowState = SW_SHOWMAXIMIZED;
            break;
        default:
            break;
        }
        DefaultHandler(Message);
        return;

    case WM_SHOWWINDOW:
        ShowSequence(Message);
        return;

    case WM_DESTROY:
        KeepMenuBar(window);
        DestroyHeapForm(Message);
        Message.Result = 0;
        return;

    case WM_NCDESTROY:
        // The window's last message: the form forgets it, and the
        // tooltip that went with it, so a closed form has no handle, is
        // not visible, and the Parent setter gives it a new window.
        if (Handle == window) {
            Handle = nullptr;
            Visible = 0;
            if (HintWindow && !IsWindow(HintWindow)) HintWindow = nullptr;
            ForgetLostWindows(this);
        }
        DefaultHandler(Message);
        return;

    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        Message.Result = SendMessageA(reinterpret_cast<HWND>(lParam), WM_CTLCOLORREFLECT, wParam, lParam);
        return;

    case WM_PAINT:
        PaintSequence(Message);
        Message.Result = 0;
        return;

    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Brush);
        Message.Result = 0;
        return;
    }

    case WM_ENTERMENULOOP:
        CancelChildModes(this);
        Message.Result = 0;
        return;

    case WM_NCLBUTTONDOWN:
        CancelChildModes(this);
        DefaultHandler(Message);
        return;

    case WM_CANCELMODE:
        if (GetCapture() == window) {
            ReleaseCapture();
            SendMessageA(window, WM_LBUTTONUP, 0, static_cast<LPARAM>(0xFFFFFFFFu));
            if (!watch.Alive()) return;
            DefaultHandler(Message);
        } else {
            Message.Result = 0;
        }
        return;

    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT) {
            Message.Result = Cursor.Handle ? reinterpret_cast<LRESULT>(::SetCursor(Cursor.Handle)) : 0;
        } else {
            DefaultHandler(Message);
        }
        return;

    case WM_ACTIVATE:
        ActivateSequence(Message);
        return;

    case WM_HSCROLL:
    case WM_VSCROLL: {
        if (lParam)
            SendMessageA(reinterpret_cast<HWND>(lParam),
                         Message.Msg == WM_HSCROLL ? WM_HSCROLLREFLECT : WM_VSCROLLREFLECT, LOWORD(wParam),
                         HIWORD(wParam));
        if (OnScroll && watch.Alive()) {
            int position = HIWORD(wParam);
            OnScroll(this, LOWORD(wParam), &position);
        }
        if (!watch.Alive()) return;
        DefaultHandler(Message);
        return;
    }

    case WM_TIMER:
        if (OnTimer) OnTimer(this, wParam, lParam);
        if (!watch.Alive()) return;
        DefaultHandler(Message);
        return;

    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item && item->CtlType != ODT_MENU)
            SendMessageA(GetDlgItem(window, static_cast<int>(item->CtlID)), WM_OWNERDRAWREFLECT, wParam, lParam);
        DefaultHandler(Message);
        return;
    }

    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item && item->CtlType != ODT_MENU) SendMessageA(item->hwndItem, WM_OWNERDRAWREFLECT, wParam, lParam);
        DefaultHandler(Message);
        return;
    }

    default:
        DefaultHandler(Message);
        return;
    }
}

}  // namespace orvalis
