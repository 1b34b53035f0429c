// Form appearance: border styles and the trimmed system menu of dialog
// forms, centring on the work area, the show state and translucency.
#include "forms/form.h"

namespace orvalis {

namespace {

struct BorderStyles {
    unsigned ExStyle;
    unsigned Style;
};

// Indexed by BorderStyle: bsNone, bsSingle, bsDialog, bsSizeable,
// bsSizeToolWin, bsToolWindow.
constexpr unsigned kDialogFrame = 0x80;  // DS_MODALFRAME's value
constexpr unsigned kPopupBase = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr BorderStyles kBorderTable[] = {
    {WS_EX_CONTROLPARENT, kPopupBase},
    {WS_EX_CONTROLPARENT, kPopupBase | WS_CAPTION},
    {WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, kPopupBase | WS_CAPTION | WS_SYSMENU | kDialogFrame},
    {WS_EX_CONTROLPARENT, kPopupBase | WS_OVERLAPPEDWINDOW},
    {WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW, kPopupBase | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME},
    {WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW, kPopupBase | WS_CAPTION | WS_SYSMENU},
};

// The bits a border style decides; the rest of the window's style (its
// state: WS_VISIBLE, WS_DISABLED, WS_MINIMIZE, WS_MAXIMIZE; WS_EX_LAYERED,
// WS_EX_TOPMOST and the like) stays as it is.
constexpr unsigned kFrameStyleBits = kPopupBase | WS_OVERLAPPEDWINDOW | kDialogFrame;
constexpr unsigned kFrameExStyleBits = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;

}  // namespace

int TForm::GetBorderStyle() { return BorderStyle; }

// Each row replaces the frame bits only, so a disabled, maximised or
// translucent form stays so.
void TForm::SetBorderStyle(int Value) {
    BorderStyle = Value;
    if (Value >= 0 && Value < static_cast<int>(sizeof(kBorderTable) / sizeof(kBorderTable[0]))) {
        SetExStyle((GetExStyle() & ~kFrameExStyleBits) | kBorderTable[Value].ExStyle);
        SetStyle((GetStyle() & ~kFrameStyleBits) | kBorderTable[Value].Style);
    }
    UpdateSystemMenu();
}

// A dialog form keeps only the move and close items of its system menu
// (GetSystemMenu, DeleteMenu) and shows no big icon; any other form shows
// its icon.
void TForm::UpdateSystemMenu() {
    if (!Handle) return;
    HMENU menu = GetSystemMenu(Handle, FALSE);
    if (BorderStyle == bsDialog) {
        // Positions count in the menu left by the previous deletions.
        DeleteMenu(menu, SC_TASKLIST, MF_BYCOMMAND);
        DeleteMenu(menu, 7, MF_BYPOSITION);
        DeleteMenu(menu, 5, MF_BYPOSITION);
        DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
        // This changes the "TForm" class, so every form window.
        DWORD style = GetClassLongA(Handle, GCL_STYLE);
        SetClassLongA(Handle, GCL_STYLE, static_cast<LONG>(style | CS_SAVEBITS | CS_BYTEALIGNWINDOW));
        SendMessageA(Handle, WM_SETICON, ICON_BIG, 0);
    } else {
        SendMessageA(Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon.Handle));
    }
}

int TForm::GetPosition() { return Position; }

// A non-zero value centres the form on the work area once, now. Only the
// work area's right and bottom edges enter the arithmetic.
void TForm::SetPosition(int Value) {
    Position = Value;
    if (Value == 0) return;
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SetLeft((work.right - Width) / 2);
    SetTop((work.bottom - Height) / 2);
}

int TForm::GetWindowState() { return WindowState; }

void TForm::SetWindowState(int Value) {
    WindowState = Value;
    if (Handle && IsWindowVisible(Handle)) ShowWindow(Handle, WindowState);
}

int TForm::GetAlphaBlend() { return AlphaBlend; }

// A form that is shown gets its alpha at once: a layered window is not
// drawn at all until its attributes are set. A hidden one gets it when it
// is next shown (WM_SHOWWINDOW).
void TForm::SetAlphaBlend(int Value) {
    AlphaBlend = Value;
    unsigned style = GetExStyle();
    SetExStyle(Value ? (style | WS_EX_LAYERED) : (style & ~static_cast<unsigned>(WS_EX_LAYERED)));
    if (Value && Handle && IsWindowVisible(Handle)) {
        SetLayeredWindowAttributes(Handle, 0, static_cast<BYTE>(AlphaBlendValue & 0xFF), LWA_ALPHA);
        RedrawWindow(Handle, nullptr, nullptr, RDW_UPDATENOW);
    }
}

int TForm::GetAlphaBlendValue() { return AlphaBlendValue; }

void TForm::SetAlphaBlendValue(int Value) {
    AlphaBlendValue = Value;
    if (Handle) RedrawWindow(Handle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

}  // namespace orvalis
