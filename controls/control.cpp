// TControl lifetime: the two constructors and Destroy; the comparison of
// class names.
#include "controls/control.h"

#include "controls/record_watch.h"

#include <cstdlib>
#include <utility>

namespace orvalis {

TControl* CreatingControl = nullptr;

namespace {

// Sets every field to zero, null or empty.
void ClearFields(TControl& c) {
    c.ExStyle = 0;
    c.Style = 0;
    c.Align = AlignNone;
    c.Left = c.Top = c.Width = c.Height = 0;
    c.ClientWidth = c.ClientHeight = 0;
    c.Enabled = 0;
    c.Visible = 0;
    c.Handle = nullptr;
    c.ParentHandle = nullptr;
    c.Parent = nullptr;
    c.ChildCount = 0;
    c.Children = nullptr;
    c.IgnoreMouse = 0;
    c.Brush = nullptr;
    c.ZPosition = 0;
    c.ToolInfo = TOOLINFOA{};
    c.HintWindow = nullptr;
    c.ShowHint = 0;
    c.MouseTarget = nullptr;
    c.ID = 0;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

String TrimBlanks(const String& text) {
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

void Release(String& text) { String().swap(text); }

char LowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    return *a == *b;
}

}  // namespace

TControl::TControl(String className, String baseClassName, String caption, int left, int top, int width, int height,
                   unsigned style, unsigned exStyle, TControl* parent) {
    ClearFields(*this);
    ClassName = std::move(className);
    BaseClassName = std::move(baseClassName);
    ExStyle = exStyle;
    Style = style;
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    Caption = std::move(caption);
    Enabled = 1;
    Visible = (Style & WS_VISIBLE) ? -1 : 0;
    // Only recorded: the window and the parent's child list come with the
    // Parent setter.
    Parent = parent;
}

TControl::TControl(HWND Window) {
    ClearFields(*this);
    Handle = Window;
    if (!Window) return;

    char name[256] = {};
    ::GetClassNameA(Window, name, 255);
    ClassName = name;

    int length = GetWindowTextLengthA(Window);
    String text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(Window, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    Caption = TrimBlanks(text);

    ExStyle = static_cast<unsigned>(GetWindowLongA(Window, GWL_EXSTYLE));
    Style = static_cast<unsigned>(GetWindowLongA(Window, GWL_STYLE));
    ID = static_cast<int>(GetWindowLongA(Window, GWL_ID));

    RECT r = {};
    GetWindowRect(Window, &r);
    Width = r.right - r.left;
    Height = r.bottom - r.top;
    POINT corner = {r.left, r.top};
    // A child's position is relative to its parent's client area; an owned
    // popup's owner is not its parent, so only child windows convert.
    HWND parent = (Style & WS_CHILD) ? ::GetParent(Window) : nullptr;
    if (parent) ::ScreenToClient(parent, &corner);
    Left = corner.x;
    Top = corner.y;

    Enabled = IsWindowEnabled(Window) ? 1 : 0;
    Visible = IsWindowVisible(Window) ? 1 : 0;
}

// Code still inside a call made on this record's behalf (an event handler
// deleting its own form) learns here that the record is gone.
TControl::~TControl() {
    EndRecordWatches(this);
    Destroy();
}

void TControl::Destroy() {
    if (Handle && IsWindow(Handle)) DestroyWindow(Handle);
    if (HintWindow && IsWindow(HintWindow)) DestroyWindow(HintWindow);
    Release(UserText);
    Release(Hint);
    Release(Caption);
    Release(BaseClassName);
    Release(ClassName);

    // The record is about to go away: its parent must not lay it out or
    // reorder it any more, and its children must not reach back to it.
    if (Parent) {
        Parent->RemoveChild(this);
        Parent = nullptr;
    }
    for (int i = 0; i < ChildCount; ++i)
        if (Children[i] && Children[i]->Parent == this) Children[i]->Parent = nullptr;
    std::free(Children);
    Children = nullptr;
    ChildCount = 0;
    // Brush is left alone: it may have been handed in by the application.
}

bool SameClassName(const char* A, const char* B) { return A && B && EqualNoCase(A, B); }

bool IsLibraryClassName(const char* Name) { return SameClassName(Name, "TForm") || SameClassName(Name, "TBitBtn"); }

int IsMouseMessage(UINT Msg) { return ((Msg >= WM_MOUSEFIRST && Msg <= 0x020D) || Msg == WM_SETCURSOR) ? 1 : 0; }

}  // namespace orvalis
