// The common properties and window operations of every control. Setters
// store the value first and touch the window only while it exists.
#include "controls/control.h"

#include <utility>

namespace orvalis {

namespace {

constexpr UINT kStyleChangeFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER;

// Writes a new style word and lets the system recompute the frame.
void ApplyStyle(TControl& c, int index, unsigned value) {
    SetWindowLongA(c.Handle, index, static_cast<LONG>(value));
    SetWindowPos(c.Handle, nullptr, 0, 0, 0, 0, kStyleChangeFlags | (c.Visible ? SWP_SHOWWINDOW : 0));
    RedrawWindow(c.Handle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

void MoveToFields(TControl& c) {
    if (c.Handle) MoveWindow(c.Handle, c.Left, c.Top, c.Width, c.Height, TRUE);
}

}  // namespace

String TControl::GetClassName() { return ClassName; }
void TControl::SetClassName(String) {}
String TControl::GetBaseClassName() { return BaseClassName; }
void TControl::SetBaseClassName(String) {}

unsigned TControl::GetExStyle() {
    if (Handle) ExStyle = static_cast<unsigned>(GetWindowLongA(Handle, GWL_EXSTYLE));
    return ExStyle;
}

// The comparison is with the stored value, which is not read back first.
void TControl::SetExStyle(unsigned Value) {
    if (Value == ExStyle) return;
    ExStyle = Value;
    if (Handle) ApplyStyle(*this, GWL_EXSTYLE, Value);
}

unsigned TControl::GetStyle() {
    if (Handle) Style = static_cast<unsigned>(GetWindowLongA(Handle, GWL_STYLE));
    return Style;
}

void TControl::SetStyle(unsigned Value) {
    if (Value == Style) return;
    Style = Value;
    if (Handle) ApplyStyle(*this, GWL_STYLE, Value);
}

String TControl::GetCaption() {
    if (Handle) {
        int length = GetWindowTextLengthA(Handle);
        if (length < 0) length = 0;
        String text(static_cast<size_t>(length) + 1, '\0');
        int copied = GetWindowTextA(Handle, text.data(), length + 1);
        text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
        Caption = text;
    }
    return Caption;
}

void TControl::SetCaption(String Value) {
    Caption = std::move(Value);
    if (Handle) SetWindowTextA(Handle, Caption.c_str());
}

int TControl::GetAlign() { return Align; }

void TControl::SetAlign(int Value) {
    Align = Value;
    if (Parent) Parent->AlignChildren();
}

int TControl::GetLeft() { return Left; }
void TControl::SetLeft(int Value) {
    Left = Value;
    MoveToFields(*this);
}
int TControl::GetTop() { return Top; }
void TControl::SetTop(int Value) {
    Top = Value;
    MoveToFields(*this);
}
int TControl::GetWidth() { return Width; }
void TControl::SetWidth(int Value) {
    Width = Value;
    MoveToFields(*this);
}
int TControl::GetHeight() { return Height; }
void TControl::SetHeight(int Value) {
    Height = Value;
    MoveToFields(*this);
}

int TControl::GetClientWidth() {
    if (Handle) {
        RECT r = {};
        GetClientRect(Handle, &r);
        ClientWidth = r.right;
    }
    return ClientWidth;
}
void TControl::SetClientWidth(int) {}

int TControl::GetClientHeight() {
    if (Handle) {
        RECT r = {};
        GetClientRect(Handle, &r);
        ClientHeight = r.bottom;
    }
    return ClientHeight;
}
void TControl::SetClientHeight(int) {}

int TControl::GetEnabled() { return Enabled; }
void TControl::SetEnabled(int Value) {
    Enabled = Value;
    if (Handle) EnableWindow(Handle, Value ? TRUE : FALSE);
}

int TControl::GetVisible() {
    if (Handle) Visible = IsWindowVisible(Handle) ? 1 : 0;
    return Visible;
}
void TControl::SetVisible(int Value) {
    Visible = Value;
    if (Handle) ShowWindow(Handle, Value ? SW_SHOW : SW_HIDE);
}

COLORREF TControl::GetColor() {
    if (!Brush) return 0;
    LOGBRUSH brush = {};
    GetObjectA(Brush, sizeof(brush), &brush);
    return brush.lbColor;
}

// A new solid brush (CreateBrushIndirect) replaces the old one, which is
// deleted even when it was handed in through the Brush setter.
void TControl::SetColor(COLORREF Value) {
    if (Brush) DeleteObject(Brush);
    LOGBRUSH brush = {};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = Value;
    brush.lbHatch = 0;
    Brush = CreateBrushIndirect(&brush);
    if (Handle) InvalidateRect(Handle, nullptr, TRUE);
}

HBRUSH TControl::GetBrush() { return Brush; }
void TControl::SetBrush(HBRUSH Value) {
    Brush = Value;
    if (Handle) InvalidateRect(Handle, nullptr, TRUE);
}

String TControl::GetHint() { return Hint; }

// Passes the new text to the tooltip (TTM_GETTOOLINFOA, TTM_UPDATETIPTEXTA).
void TControl::SetHint(String Value) {
    size_t oldLength = Hint.size();
    Hint = std::move(Value);
    if (!Handle || !HintWindow) return;
    // The tooltip copies the tool's current text into lpszText, which must
    // therefore point at room of our own, not at an old copy of Hint.
    String current(oldLength > 1024 ? oldLength + 1 : 1025, '\0');
    ToolInfo.lpszText = current.data();
    SendMessageA(HintWindow, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&ToolInfo));
    ToolInfo.lpszText = Hint.data();
    SendMessageA(HintWindow, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ToolInfo));
}

int TControl::GetShowHint() { return ShowHint; }
void TControl::SetShowHint(int Value) {
    ShowHint = Value;
    if (Handle) SendMessageA(HintWindow, TTM_ACTIVATE, static_cast<WPARAM>(Value), 0);
}

int TControl::GetIgnoreMouse() { return IgnoreMouse; }

// Stores the value in the control and in every descendant, parents first.
void TControl::SetIgnoreMouse(int Value) {
    IgnoreMouse = Value;
    for (int i = 0; i < ChildCount; ++i) Children[i]->SetIgnoreMouse(Value);
}

HWND TControl::GetHandle() { return Handle; }
void TControl::SetHandle(HWND Value) { Handle = Value; }

void TControl::Invalidate() {
    if (Handle) InvalidateRect(Handle, nullptr, TRUE);
}

void TControl::Refresh() {
    if (!Handle) return;
    RedrawWindow(Handle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
    UpdateWindow(Handle);
}

void TControl::Update() {
    if (Handle) UpdateWindow(Handle);
}

void TControl::SetFocus() {
    if (Handle) ::SetFocus(Handle);
}

// ZPosition remembers the window's place in the z-order of its siblings
// (0 at the top) before it comes to the top, for RestoreZPosition.
void TControl::BringToFront() {
    if (!Handle) return;
    if (Parent) {
        int place = 0;
        for (HWND above = GetWindow(Handle, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) ++place;
        ZPosition = place;
    }
    BringWindowToTop(Handle);
}

// Puts the window back at place ZPosition of the z-order: behind the
// ZPosition-th of its other siblings, counted from the top.
void TControl::RestoreZPosition() {
    if (!Handle || !Parent || ZPosition <= 0) return;
    HWND sibling = nullptr;
    int counted = 0;
    for (HWND w = GetWindow(Handle, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == Handle) continue;
        if (++counted == ZPosition) {
            sibling = w;
            break;
        }
    }
    if (!sibling) return;
    SetWindowPos(Handle, sibling, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

void TControl::ClientToScreen(POINT* Point) {
    if (Handle && Point) ::ClientToScreen(Handle, Point);
}

void TControl::ScreenToClient(POINT* Point) {
    if (Handle && Point) ::ScreenToClient(Handle, Point);
}

}  // namespace orvalis
