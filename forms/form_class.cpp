// The "TForm" window class: its registration at module start and its
// window procedure, which finds the form of a window and hands it the
// message.
#include "forms/form.h"

namespace orvalis {

namespace {

bool IsFormClassRecord(const TControl* record) { return record && SameClassName(record->ClassName.c_str(), "TForm"); }

}  // namespace

void RegisterFormClass() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    WNDCLASSEXA cls = {};
    cls.cbSize = sizeof(cls);
    cls.style = 0;  // no CS_DBLCLKS: forms get no client double-clicks
    cls.lpfnWndProc = FormWindowProc;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = sizeof(LONG_PTR);  // the record link
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.hIcon = nullptr;
    cls.hIconSm = nullptr;
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    cls.lpszMenuName = nullptr;
    cls.lpszClassName = "TForm";
    RegisterClassExA(&cls);
}

LRESULT CALLBACK FormWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // A window that is already linked always uses its link; only a window
    // still being created takes the record from CreatingControl, and only
    // when that record is a form (a child of another class being created
    // makes its parent form receive WM_PARENTNOTIFY meanwhile).
    TControl* record = WindowLink(Window);
    if (!record && IsFormClassRecord(CreatingControl)) record = CreatingControl;
    // A heap form deleted from its own WM_DESTROY leaves its window
    // released; the default processing answers the rest of its destruction.
    if (!record) return AnswerUnlinked(Window, Msg, WParam, LParam, "TForm", DefWindowProcA);

    if ((record->IgnoreMouse & 1) && IsMouseMessage(Msg)) return 0;
    TMessage message = {Window, Msg, WParam, LParam, 0};
    static_cast<TForm*>(record)->HandleMessage(message);
    return message.Result;
}

namespace {

// Module start: the class exists before the application's own start code.
struct FormClassRegistration {
    FormClassRegistration() { RegisterFormClass(); }
} formClassRegistration;

}  // namespace

}  // namespace orvalis
