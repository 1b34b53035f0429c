// System values: GetSysColor and GetSystemMetrics over the tables beside
// the screen (display/system_values.h), the system-colour brushes,
// SystemParametersInfoA, GetDialogBaseUnits, LoadCursorA/LoadIconA for the
// shared system cursors and icons, and LoadBitmapA.
#include "display/screen.h"
#include "display/system_values.h"
#include "gdi/system_images.h"
#include "winapi/gdi.h"
#include "winapi/kernel.h"
#include "winapi/user.h"

#include <cstddef>

// Indexes outside the table give 0, as on Windows.
DWORD GetSysColor(int nIndex) { return orvx::display::SystemColor(nIndex); }

// Brushes of the system colours, made on first use and shared.
HBRUSH GetSysColorBrush(int nIndex) {
    static HBRUSH brushes[31] = {};
    if (nIndex < 0 || nIndex > 30) return nullptr;
    if (!brushes[nIndex]) brushes[nIndex] = CreateSolidBrush(GetSysColor(nIndex));
    return brushes[nIndex];
}

// Unknown indexes give 0.
// The screen's metrics come from the display's tables; the state of the
// system is answered here: a network is present (bit 0 of SM_NETWORK; the
// other bits are reserved, and Windows sets bit 1 too), and every other
// state index (SM_SECURE, SM_DBCSENABLED, SM_REMOTESESSION, ...) is 0.
int GetSystemMetrics(int nIndex) {
    if (nIndex == SM_NETWORK) return 3;
    return orvx::display::SystemMetric(nIndex);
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
    out->iBorderWidth = GetSystemMetrics(SM_CXBORDER);
    out->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    out->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    out->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
    out->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
    out->lfCaptionFont = bold;
    out->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
    out->iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
    out->lfSmCaptionFont = bold;
    out->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
    out->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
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
// time). With a module: its cursor resource at the system's cursor size,
// loaded once and the same handle after (LoadImageA with LR_DEFAULTSIZE
// and LR_SHARED, as Windows documents LoadCursor).
HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    if (hInstance)
        return static_cast<HCURSOR>(
            LoadImageA(hInstance, lpCursorName, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    if (IS_INTRESOURCE(lpCursorName)) {
        if (const orvx::gdi::SystemImage* image =
                orvx::gdi::FindSystemImage(true, LOWORD(reinterpret_cast<ULONG_PTR>(lpCursorName))))
            return image->handle;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// The same for icons: the system's with a null instance, else the
// module's icon resource at the system's icon size, shared.
HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (hInstance)
        return static_cast<HICON>(LoadImageA(hInstance, lpIconName, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    if (IS_INTRESOURCE(lpIconName)) {
        if (const orvx::gdi::SystemImage* image =
                orvx::gdi::FindSystemImage(false, LOWORD(reinterpret_cast<ULONG_PTR>(lpIconName))))
            return image->handle;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// A module's bitmap resource as a device-dependent bitmap, as LoadImageA
// loads it without flags.
HBITMAP LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    if (!hInstance) {
        // The OBM_* system bitmaps are not drawn by our layer.
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HBITMAP>(LoadImageA(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}

// The average width of the system font's letters, rounded, and its height,
// as Windows computes the dialog base units from the font.
LONG GetDialogBaseUnits(void) {
    static const LONG units = [] {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        SIZE size{};
        static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        GetTextExtentPoint32A(dc, kLetters, 52, &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        LONG width = (size.cx / 26 + 1) / 2;
        return static_cast<LONG>(MAKELONG(width, tm.tmHeight));
    }();
    return units;
}

// Windows' default double-click time; it cannot be changed yet
// (SetDoubleClickTime does not exist on our layer).
UINT GetDoubleClickTime(void) { return 500; }
