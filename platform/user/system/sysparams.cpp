// System values: colours of the classic scheme, metrics for 96 dpi with
// classic frames, the work area, and LoadCursorA/LoadIconA for the shared
// system cursors and icons.
#include "user/window/window.h"

#include "display/screen.h"
#include "gdi/system_images.h"
#include "winapi/gdi.h"

#include <cstddef>

namespace orvx::user {
namespace {

constexpr COLORREF Rgb(int r, int g, int b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

// The "Windows Classic" colour scheme, by COLOR_* index.
constexpr COLORREF kClassicColors[] = {
    Rgb(212, 208, 200),  // COLOR_SCROLLBAR
    Rgb(58, 110, 165),   // COLOR_BACKGROUND
    Rgb(10, 36, 106),    // COLOR_ACTIVECAPTION
    Rgb(128, 128, 128),  // COLOR_INACTIVECAPTION
    Rgb(212, 208, 200),  // COLOR_MENU
    Rgb(255, 255, 255),  // COLOR_WINDOW
    Rgb(0, 0, 0),        // COLOR_WINDOWFRAME
    Rgb(0, 0, 0),        // COLOR_MENUTEXT
    Rgb(0, 0, 0),        // COLOR_WINDOWTEXT
    Rgb(255, 255, 255),  // COLOR_CAPTIONTEXT
    Rgb(212, 208, 200),  // COLOR_ACTIVEBORDER
    Rgb(212, 208, 200),  // COLOR_INACTIVEBORDER
    Rgb(128, 128, 128),  // COLOR_APPWORKSPACE
    Rgb(10, 36, 106),    // COLOR_HIGHLIGHT
    Rgb(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    Rgb(212, 208, 200),  // COLOR_BTNFACE
    Rgb(128, 128, 128),  // COLOR_BTNSHADOW
    Rgb(128, 128, 128),  // COLOR_GRAYTEXT
    Rgb(0, 0, 0),        // COLOR_BTNTEXT
    Rgb(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    Rgb(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    Rgb(64, 64, 64),     // COLOR_3DDKSHADOW
    Rgb(212, 208, 200),  // COLOR_3DLIGHT
    Rgb(0, 0, 0),        // COLOR_INFOTEXT
    Rgb(255, 255, 225),  // COLOR_INFOBK
    Rgb(181, 181, 181),  // 25, unnamed
    Rgb(0, 0, 128),      // COLOR_HOTLIGHT
    Rgb(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    Rgb(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    Rgb(10, 36, 106),    // COLOR_MENUHILIGHT
    Rgb(212, 208, 200),  // COLOR_MENUBAR
};

// Classic frame and control sizes at 96 dpi.
constexpr int kCaption = 18;
constexpr int kBorder = 1;
constexpr int kDialogFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kEdge = 2;
constexpr int kScrollBar = 16;
constexpr int kMenu = 18;

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// Indexes outside the table give 0, as on Windows.
DWORD GetSysColor(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(sizeof kClassicColors / sizeof kClassicColors[0])) return 0;
    return kClassicColors[nIndex];
}

// Unknown indexes give 0.
int GetSystemMetrics(int nIndex) {
    const auto& screen = orvx::display::Screen();
    const RECT& area = screen.workArea;
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        return screen.width;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screen.height;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollBar;
    case SM_CYCAPTION:
        return kCaption + kBorder;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return kMenu + kBorder;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaption;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return kMenu;
    case SM_CYSMCAPTION:
        return 16;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
        return 15;
    case SM_CXFULLSCREEN:
        return Width(area);
    case SM_CYFULLSCREEN:
        return Height(area) - (kCaption + kBorder);
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return kCaption + kBorder + 2 * kSizingFrame;
    case SM_CXMAXTRACK:
        return screen.width + 2 * kSizingFrame + 4;
    case SM_CYMAXTRACK:
        return screen.height + 2 * kSizingFrame + 4;
    case SM_CXMAXIMIZED:
        return Width(area) + 2 * kSizingFrame;
    case SM_CYMAXIMIZED:
        return Height(area) + 2 * kSizingFrame;
    case SM_CXMINIMIZED:
        return 160;
    case SM_CYMINIMIZED:
        return kCaption + 2 * kDialogFrame;
    case SM_CXMINSPACING:
        return 160;
    case SM_CYMINSPACING:
        return kCaption + 2 * kDialogFrame;
    case SM_ARRANGE:
        return 8;  // ARW_HIDE
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_CXPADDEDBORDER:
        return 0;
    default:
        return 0;
    }
}

namespace {

// The classic non-client sizes and fonts: every font is the GUI font, the
// caption fonts in bold.
bool NonClientMetrics(UINT size, NONCLIENTMETRICSA* out) {
    constexpr UINT kFirstVersion = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
    if (!out || (out->cbSize != sizeof(NONCLIENTMETRICSA) && out->cbSize != kFirstVersion) || size != out->cbSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    LOGFONTA gui{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    LOGFONTA bold = gui;
    bold.lfWeight = FW_BOLD;
    out->iBorderWidth = kBorder;
    out->iScrollWidth = kScrollBar;
    out->iScrollHeight = kScrollBar;
    out->iCaptionWidth = kCaption;
    out->iCaptionHeight = kCaption;
    out->lfCaptionFont = bold;
    out->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
    out->iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
    out->lfSmCaptionFont = bold;
    out->iMenuWidth = kMenu;
    out->iMenuHeight = kMenu;
    out->lfMenuFont = gui;
    out->lfStatusFont = gui;
    out->lfMessageFont = gui;
    if (out->cbSize == sizeof(NONCLIENTMETRICSA)) out->iPaddedBorderWidth = 0;
    return true;
}

}  // namespace

// The work area, the non-client metrics and the menu settings; other
// actions fail with ERROR_INVALID_SPI_VALUE.
BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) {
    (void)fWinIni;
    switch (uiAction) {
    case SPI_GETNONCLIENTMETRICS:
        return NonClientMetrics(uiParam, static_cast<NONCLIENTMETRICSA*>(pvParam));
    case SPI_GETMENUDROPALIGNMENT:
    case SPI_GETFLATMENU:
    case SPI_GETMENUSHOWDELAY:
        if (!pvParam) {
            SetLastError(ERROR_NOACCESS);
            return FALSE;
        }
        // Drop-downs open left-aligned, classic menus are not flat, and a
        // submenu opens 400 ms after the pointer rests on its item.
        if (uiAction == SPI_GETMENUSHOWDELAY) *static_cast<DWORD*>(pvParam) = 400;
        else *static_cast<BOOL*>(pvParam) = FALSE;
        return TRUE;
    case SPI_GETWORKAREA:
        if (!pvParam) {
            SetLastError(ERROR_NOACCESS);
            return FALSE;
        }
        *static_cast<RECT*>(pvParam) = orvx::display::Screen().workArea;
        return TRUE;
    case SPI_SETWORKAREA:
        if (!pvParam || !orvx::display::SetWorkArea(*static_cast<const RECT*>(pvParam))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_SPI_VALUE);
        return FALSE;
    }
}

// With a null instance: the shared system cursors (the same handle every
// time). Cursors from a module's resources come with resource support.
HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    if (!hInstance && IS_INTRESOURCE(lpCursorName)) {
        if (const orvx::gdi::SystemImage* image =
                orvx::gdi::FindSystemImage(true, LOWORD(reinterpret_cast<ULONG_PTR>(lpCursorName))))
            return image->handle;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// Difference from Windows: icons from a module's resources are not
// supported yet (ERROR_RESOURCE_NAME_NOT_FOUND).
HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (!hInstance && IS_INTRESOURCE(lpIconName)) {
        if (const orvx::gdi::SystemImage* image =
                orvx::gdi::FindSystemImage(false, LOWORD(reinterpret_cast<ULONG_PTR>(lpIconName))))
            return image->handle;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// Windows' default double-click time; it cannot be changed yet
// (SetDoubleClickTime does not exist on our layer).
UINT GetDoubleClickTime(void) { return 500; }
