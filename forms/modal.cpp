// TForm's modal display: ShowModal with its message loop, and the disabling
// and enabling of the thread's other library windows around it.
#include "containers/list.h"
#include "controls/record_watch.h"
#include "forms/form.h"

namespace orvalis {

namespace {

// EnumThreadWindows callback: adds the record of every top-level library
// window to the list in List. Windows of other classes are passed over
// (ControlFromWindow never reads their extra bytes).
BOOL CALLBACK CollectLibraryWindow(HWND Window, LPARAM List) {
    if (List) {
        TControl* record = ControlFromWindow(Window);
        if (record) reinterpret_cast<TList*>(List)->Add(record);
    }
    return TRUE;
}

// One running ShowModal. The displays of a thread nest, so they form a
// stack on that thread's own stack.
struct ModalDisplay {
    const TForm* Form;
    int Result;  // the form's ModalResult, kept for when the form goes
    ModalDisplay* Outer;
};

thread_local ModalDisplay* innermostDisplay = nullptr;

// Sets Enabled on every top-level library window of the thread but Form's
// (all of them when Form is null).
void EnableOthers(const TForm* Form, int Enabled) {
    TList windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectLibraryWindow, reinterpret_cast<LPARAM>(&windows));
    for (int i = 0; i < windows.Count; ++i) {
        auto* record = static_cast<TControl*>(windows.Items[i]);
        if (record != static_cast<const TControl*>(Form)) record->SetEnabled(Enabled);
    }
}

// What a display's loop found in the thread's queue.
enum class Taken { Nothing, Message, Quit };

// Takes the thread's next message without waiting. A WM_QUIT is not
// handed on: it ends the display and is posted again at once with its
// code, so that the loop around the display (the program's, or an outer
// display's) sees it and ends too, as the system's own modal loops do.
Taken TakeMessage(MSG& Message) {
    if (!PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) return Taken::Nothing;
    if (Message.message != WM_QUIT) return Taken::Message;
    PostQuitMessage(static_cast<int>(Message.wParam));
    return Taken::Quit;
}

}  // namespace

void TForm::DisableOtherWindows() { EnableOthers(this, 0); }
void TForm::EnableOtherWindows() { EnableOthers(this, 1); }

int TForm::GetModalResult() { return ModalResult; }
void TForm::SetModalResult(int Value) { ModalResult = Value; }

void TForm::KeepModalResult() {
    for (ModalDisplay* display = innermostDisplay; display; display = display->Outer) {
        if (display->Form == this) {
            display->Result = ModalResult;
            return;
        }
    }
}

// The loop handles every message of the thread: it dispatches a message
// and then translates it, and tests after each one whether the form is
// still visible. With nothing to do it sleeps in WaitMessage instead of
// polling. A WM_QUIT ends the display, which hides the form, and is posted
// again for the loop around it (TakeMessage). A heap form may be destroyed
// by its own handlers during the display (through its "TForm" window
// property); the display then ends without touching the record and
// returns the last ModalResult it had.
int TForm::ShowModal() {
    HWND previous = GetActiveWindow();
    if (GetVisible()) return 0;
    // Without a window nothing could ever hide the form and end the loop.
    if (!Handle || !IsWindow(Handle)) return 0;

    RecordWatch watch(this, nullptr);
    ModalDisplay display = {this, ModalResult, innermostDisplay};
    innermostDisplay = &display;

    SetVisible(1);
    if (watch.Alive()) DisableOtherWindows();
    if (watch.Alive()) {
        // A form that an outer modal display disabled would take no input
        // and could never be answered.
        SetEnabled(1);
        Modal = 1;
    }

    bool quit = false;
    while (watch.Alive()) {
        MSG message;
        Taken taken = TakeMessage(message);
        if (taken == Taken::Quit) {
            quit = true;
            break;
        }
        if (taken == Taken::Message) {
            DispatchMessageA(&message);
            TranslateMessage(&message);
            if (!watch.Alive()) break;
            display.Result = ModalResult;
        }
        if (!GetVisible()) break;
        if (taken == Taken::Nothing) WaitMessage();
    }

    if (quit && watch.Alive() && GetVisible()) SetVisible(0);
    if (watch.Alive()) {
        EnableOtherWindows();
    } else {
        EnableOthers(nullptr, 1);
    }
    if (watch.Alive()) {
        Modal = 0;
        display.Result = ModalResult;
    }
    innermostDisplay = display.Outer;
    SetActiveWindow(previous);
    return display.Result;
}

}  // namespace orvalis
