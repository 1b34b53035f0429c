// Window and screen DCs (GetDC, GetWindowDC, ReleaseDC, WindowFromDC). Each
// GetDC makes a DC of its own, drawing on the window's surface (surfaces.cpp);
// ReleaseDC destroys it.
#include "user/paint/paint.h"

#include "gdi/surface.h"

namespace orvx::user {
namespace {

// A window's client area or whole window, or the screen for a NULL window.
struct WindowSurface final : gdi::SurfaceSource {
    WindowSurface(HWND h, bool c) : hwnd(h), client(c) {}
    bool Describe(gdi::WindowDrawable* out) override { return DescribeWindowSurface(hwnd, client, out); }

    HWND hwnd;
    bool client;
};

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

int ReleaseDC(HWND hWnd, HDC hDC) {
    (void)hWnd;
    return orvx::gdi::DestroySurfaceDC(hDC) ? 1 : 0;
}

HWND WindowFromDC(HDC hDC) {
    auto* surface = dynamic_cast<WindowSurface*>(orvx::gdi::SurfaceOfDC(hDC));
    return surface ? surface->hwnd : nullptr;
}
