// Window creation and parenting: CreateHandle and its companions, the
// Parent setter and the child list.
#include <cstdlib>
#include <cstring>
#include <cstddef>

#include "controls/control.h"
#include "controls/record_watch.h"

namespace orvalis {

namespace {

constexpr int kFirstAutomaticID = 1001;
constexpr UINT_PTR kMdiClientID = 0xCAC;
constexpr UINT kMdiFirstChildID = 0xFF00;

bool IsMdiClient(const String& baseClass) { return SameClassName(baseClass.c_str(), "MDIClient"); }

// The tooltip class belongs to the common controls, which register it when
// they are initialised; the library does that once, before its first
// tooltip.
void EnsureCommonControls() {
    static bool done = false;
    if (done) return;
    done = true;
    INITCOMMONCONTROLSEX init = {};
    init.dwSize = sizeof(init);
    init.dwICC = ICC_BAR_CLASSES | ICC_TAB_CLASSES;
    InitCommonControlsEx(&init);
}

// The tool description up to and including lParam, as the tooltip expects.
constexpr UINT kToolInfoSize = static_cast<UINT>(offsetof(TOOLINFOA, lParam) + sizeof(LPARAM));

}  // namespace

// Creates the window from the record's fields (CreateWindowExA), names it,
// announces it with WM_CONTROLCREATED and applies state and layout.
void TControl::CreateHandle() {
    if (ClassName.empty()) return;

    HINSTANCE instance = GetModuleHandleA(nullptr);
    TControl* previous = CreatingControl;
    CreatingControl = this;
    HWND window;
    if (IsMdiClient(BaseClassName)) {
        CLIENTCREATESTRUCT client = {};
        client.hWindowMenu = nullptr;
        client.idFirstChild = kMdiFirstChildID;
        window = CreateWindowExA(ExStyle, ClassName.c_str(), Caption.c_str(), Style, Left, Top, Width, Height,
                                 ParentHandle, reinterpret_cast<HMENU>(kMdiClientID), instance, &client);
    } else {
        window = CreateWindowExA(ExStyle, ClassName.c_str(), Caption.c_str(), Style, Left, Top, Width, Height,
                                 ParentHandle, nullptr, instance, nullptr);
    }
    // A window of a class that is not the library's (or a failed creation)
    // never consumes the slot; it must not be taken for the next window.
    CreatingControl = previous;

    Handle = window;
    if (!Handle) return;

    if (ID == 0) ID = kFirstAutomaticID + (Parent ? Parent->ChildCount : 0);
    // Only a child window has an identifier; in a top-level window the same
    // slot is its menu bar, which stays whatever the window was given.
    if (GetWindowLongA(Handle, GWL_STYLE) & WS_CHILD) SetWindowLongA(Handle, GWL_ID, ID);
    RecordWatch watch(this, window);
    SendMessageA(Handle, WM_CONTROLCREATED, 0, 0);
    // OnCreate may have destroyed the window, and with a heap form the
    // record too: then there is nothing left to set up.
    if (!watch.Alive()) return;
    EnableWindow(Handle, Enabled ? TRUE : FALSE);
    ShowWindow(Handle, Visible ? SW_SHOW : SW_HIDE);
    if (Parent) Parent->AlignChildren();
    AlignChildren();
    CreateHintWindow();
    UpdateWindow(Handle);
}

// The stored Visible survives: a form forgets its window as it goes (and
// reads hidden then), but the window RecreateHandle builds comes from the
// stored fields.
void TControl::DestroyHandle() {
    if (!Handle) return;
    int visible = Visible;
    DestroyWindow(Handle);
    Handle = nullptr;
    Visible = visible;
}

void TControl::RecreateHandle() {
    DestroyHandle();
    CreateHandle();
}

// Gives the control a tooltip window ("tooltips_class32") that knows the
// control's window as its tool.
void TControl::CreateHintWindow() {
    if (!Handle) return;
    if (HintWindow) DestroyWindow(HintWindow);
    EnsureCommonControls();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HintWindow =
        CreateWindowExA(0, "tooltips_class32", "", TTS_ALWAYSTIP, 0, 0, 0, 0, Handle, nullptr, instance, nullptr);
    ToolInfo.cbSize = kToolInfoSize;
    ToolInfo.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    if (Parent) ToolInfo.hwnd = Parent->Handle;
    ToolInfo.hinst = instance;
    ToolInfo.uId = reinterpret_cast<UINT_PTR>(Handle);
    ToolInfo.lpszText = Hint.data();
    if (HintWindow) SendMessageA(HintWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ToolInfo));
}

void TControl::SetParent(TControl* NewParent) {
    TControl* oldParent = Parent;
    Parent = NewParent;
    if (NewParent) ParentHandle = NewParent->Handle;

    if (!Handle) {
        RecordWatch watch(this, nullptr);
        CreateHandle();
        if (!watch.Alive()) return;
        // The layout during creation ran before the control joined the
        // list; run it again so an aligned control is placed at once.
        if (Parent && Handle) {
            Parent->AddChild(this);
            if (Align != AlignNone) Parent->AlignChildren();
        }
        return;
    }

    ::SetParent(Handle, ParentHandle);
    if (Parent) {
        Parent->AddChild(this);
        Parent->AlignChildren();
    }
    if (oldParent && oldParent != NewParent) oldParent->RemoveChild(this);
    AlignChildren();
}

TControl* TControl::GetParent() { return Parent; }

void TControl::AddChild(TControl* Child) {
    if (!Child || IndexOfChild(Child) >= 0) return;
    auto* grown = static_cast<TControl**>(std::realloc(Children, sizeof(TControl*) * (ChildCount + 1)));
    if (!grown) return;
    Children = grown;
    Children[ChildCount] = Child;
    ++ChildCount;
}

void TControl::InsertChild(int Position, TControl* Child) {
    if (!Child || IndexOfChild(Child) >= 0) return;
    if (Position < 0 || Position >= ChildCount) return;
    auto* grown = static_cast<TControl**>(std::realloc(Children, sizeof(TControl*) * (ChildCount + 1)));
    if (!grown) return;
    Children = grown;
    std::memmove(Children + Position + 1, Children + Position, sizeof(TControl*) * (ChildCount - Position));
    Children[Position] = Child;
    ++ChildCount;
}

void TControl::RemoveChild(TControl* Child) {
    int position = IndexOfChild(Child);
    if (position < 0) return;
    --ChildCount;
    std::memmove(Children + position, Children + position + 1, sizeof(TControl*) * (ChildCount - position));
    if (ChildCount == 0) {
        std::free(Children);
        Children = nullptr;
        return;
    }
    auto* shrunk = static_cast<TControl**>(std::realloc(Children, sizeof(TControl*) * ChildCount));
    if (shrunk) Children = shrunk;
}

int TControl::IndexOfChild(TControl* Child) {
    for (int i = 0; i < ChildCount; ++i)
        if (Children[i] == Child) return i;
    return -1;
}

TControl* TControl::GetChild(int Position) {
    if (Position < 0 || Position >= ChildCount) return nullptr;
    return Children[Position];
}

void TControl::SetChild(int, TControl*) {}

int TControl::GetChildCount() { return ChildCount; }

void TControl::SetChildCount(int) {}

}  // namespace orvalis
