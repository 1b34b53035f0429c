// Window and screen DCs (GetDC, GetWindowDC, ReleaseDC, WindowFromDC). Each
// GetDC makes a DC of its own, drawing on the window's surface (surfaces.cpp);
// ReleaseDC destroys it. Also the display's DCs of CreateDCA and CreateICA:
// gdi32 functions in Windows, here because the screen they draw on is the
// window manager's; DeleteDC destroys them.
#include "user/paint/paint.h"

#include "gdi/surface.h"

#include "base/text.h"
#include "winapi/kernel.h"

namespace orvx::user {
namespace {

// A window's client area or whole window, or the screen for a NULL window.
struct WindowSurface final : gdi::SurfaceSource {
    WindowSurface(HWND h, bool c) : hwnd(h), client(c) {}
    bool Describe(gdi::WindowDrawable* out) override { return DescribeWindowSurface(hwnd, client, out); }

    HWND hwnd;
    bool client;
};

// The whole screen, for CreateDCA and CreateICA; an information context
// has no visible part, so drawing on it changes nothing.
struct DisplaySurface final : gdi::SurfaceSource {
    explicit DisplaySurface(bool i) : informationOnly(i) {}
    bool Describe(gdi::WindowDrawable* out) override {
        if (!DescribeWindowSurface(nullptr, true, out)) return false;
        if (informationOnly) out->clip.clear();
        return true;
    }
    bool DeletedByDeleteDC() const override { return true; }

    bool informationOnly;
};

// The display by its driver name "DISPLAY" (with no device or its own
// device name) or by the device name alone.
bool NamesTheDisplay(LPCSTR driver, LPCSTR device) {
    constexpr const char* kDevice = "\\\\.\\DISPLAY1";
    bool deviceFits = !device || base::EqualNoCase(device, kDevice) || base::EqualNoCase(device, "DISPLAY");
    if (driver) return base::EqualNoCase(driver, "DISPLAY") && deviceFits;
    return device && base::EqualNoCase(device, kDevice);
}

HDC NewDisplayDC(LPCSTR driver, LPCSTR device, bool informationOnly) {
    if (!NamesTheDisplay(driver, device)) {
        // No other driver is there; with neither name nothing is asked for.
        if (driver || device) SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return gdi::NewSurfaceDC(std::make_unique<DisplaySurface>(informationOnly));
}

HDC NewWindowDC(HWND hwnd, bool client) {
    // The screen is always there to draw on; it is composed when its pixels are asked for.
    gdi::WindowDrawable probe;
    if (hwnd && !DescribeWindowSurface(hwnd, client, &probe)) return nullptr;
    return gdi::NewSurfaceDC(std::make_unique<WindowSurface>(hwnd, client));
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

HDC GetDC(HWND hWnd) { return NewWindowDC(hWnd, true); }
HDC GetWindowDC(HWND hWnd) { return NewWindowDC(hWnd, false); }

// The DCs of CreateDCA and CreateICA are not released: DeleteDC destroys them.
int ReleaseDC(HWND hWnd, HDC hDC) {
    (void)hWnd;
    orvx::gdi::SurfaceSource* surface = orvx::gdi::SurfaceOfDC(hDC);
    if (surface && surface->DeletedByDeleteDC()) return 0;
    return orvx::gdi::DestroySurfaceDC(hDC) ? 1 : 0;
}

HDC CreateDCA(LPCSTR pwszDriver, LPCSTR pwszDevice, LPCSTR pszPort, const DEVMODEA* pdm) {
    (void)pszPort;
    (void)pdm;
    return NewDisplayDC(pwszDriver, pwszDevice, false);
}

HDC CreateICA(LPCSTR pszDriver, LPCSTR pszDevice, LPCSTR pszPort, const DEVMODEA* pdm) {
    (void)pszPort;
    (void)pdm;
    return NewDisplayDC(pszDriver, pszDevice, true);
}

HWND WindowFromDC(HDC hDC) {
    auto* surface = dynamic_cast<WindowSurface*>(orvx::gdi::SurfaceOfDC(hDC));
    return surface ? surface->hwnd : nullptr;
}
