// The "TForm" window class: its registration at module start and its
// window procedure, which finds the form of a window and hands it the
// message.
#include "forms/form.h"

#include <cstddef>
#include <vector>

namespace orvalis {

namespace {

bool IsFormClassRecord(const TControl* record) { return record && SameClassName(record->ClassName.c_str(), "TForm"); }

}  // namespace

namespace {

// The windows of heap forms deleted from their own WM_DESTROY: each goes
// without a link for the rest of its destruction and is answered quietly
// until its WM_NCDESTROY. Releases nest (a heap form's child form goes
// with it), so every window has an entry of its own. Never freed: windows
// may still be destroyed while static records go at program end.
std::vector<HWND>& ReleasedWindows() {
    static auto* windows = new std::vector<HWND>;
    return *windows;
}

}  // namespace

void NoteReleasedFormWindow(HWND Window) { ReleasedWindows().push_back(Window); }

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
    TControl* record = reinterpret_cast<TControl*>(GetWindowLongPtrA(Window, 0));
    if (!record && IsFormClassRecord(CreatingControl)) record = CreatingControl;

    if (!record) {
        std::vector<HWND>& released = ReleasedWindows();
        for (size_t i = 0; i < released.size(); ++i) {
            if (released[i] != Window) continue;
            if (Msg == WM_NCDESTROY) released.erase(released.begin() + static_cast<std::ptrdiff_t>(i));
            return DefWindowProcA(Window, Msg, WParam, LParam);
        }
        MessageBoxA(nullptr, "Unlinked object.", "TForm", MB_ICONERROR);
        return 0;
    }

    TMessage message = {Window, Msg, WParam, LParam, 0};
    if ((record->IgnoreMouse & 1) && IsMouseMessage(Msg)) return 0;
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
