// Window and screen DCs. Each GetDC makes a DC of its own; ReleaseDC
// destroys it. Drawing goes through the user layer's window surfaces.
#include "gdi/window_dc.h"

#include "display/screen.h"
#include "gdi/objects.h"
#include "gdi/raster/blit.h"
#include "gdi/surface.h"

namespace orvx::gdi {

namespace {

// Without a window manager there is only the screen, a surface of its own.
struct FallbackScreen {
    int width = display::Screen().width;
    int height = display::Screen().height;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(width) * height, 0);
};

}  // namespace

bool ResolveWindowTarget(DC& dc, Target* out) {
    WindowDrawable drawable;
    if (!orvalis_window_drawable(dc.window, !dc.wholeWindow, &drawable) || !drawable.pixels) return false;
    raster::Pixels& p = out->pixels;
    p = raster::Pixels{};
    p.bits = reinterpret_cast<std::uint8_t*>(drawable.pixels);
    p.width = drawable.width;
    p.height = drawable.height;
    p.stride = drawable.stride;
    p.bpp = 32;
    out->monoDevice = false;
    out->origin = drawable.origin;
    RECT bounds{0, 0, drawable.width, drawable.height};
    for (const RECT& r : drawable.clip) {
        RECT c = raster::Intersect(r, bounds);
        if (c.right > c.left) out->clip.push_back(c);
    }
    return true;
}

}  // namespace orvx::gdi

__attribute__((weak)) bool orvalis_window_drawable(HWND hwnd, bool client, orvx::gdi::WindowDrawable* out) {
    (void)client;
    if (hwnd) return false;
    static auto* screen = new orvx::gdi::FallbackScreen;
    out->pixels = screen->pixels.data();
    out->width = screen->width;
    out->height = screen->height;
    out->stride = screen->width * 4;
    out->origin = POINT{0, 0};
    out->clip.assign(1, RECT{0, 0, screen->width, screen->height});
    return true;
}

using namespace orvx::gdi;

namespace {

HDC NewWindowDC(HWND hwnd, bool whole) {
    WindowDrawable probe;
    if (!orvalis_window_drawable(hwnd, !whole, &probe)) return nullptr;
    auto* dc = new DC(Kind::WindowDC);
    dc->window = hwnd;
    dc->wholeWindow = whole;
    dc->brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    dc->pen = static_cast<HPEN>(StockObject(BLACK_PEN));
    dc->font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
    dc->palette = static_cast<HPALETTE>(StockObject(DEFAULT_PALETTE));
    for (HGDIOBJ o : {HGDIOBJ(dc->brush), HGDIOBJ(dc->pen), HGDIOBJ(dc->font), HGDIOBJ(dc->palette)})
        if (Object* held = LookupAny(o)) ++held->selections;
    HDC handle = static_cast<HDC>(Register(dc));
    if (handle) dc->handle = handle;
    return handle;
}

}  // namespace

HDC GetDC(HWND hWnd) { return NewWindowDC(hWnd, false); }
HDC GetWindowDC(HWND hWnd) { return NewWindowDC(hWnd, true); }

int ReleaseDC(HWND hWnd, HDC hDC) {
    (void)hWnd;
    DC* dc = FindDC(hDC);
    if (!dc || dc->kind != Kind::WindowDC) return 0;
    return Destroy(hDC) ? 1 : 0;
}

HWND WindowFromDC(HDC hDC) {
    DC* dc = FindDC(hDC);
    return dc && dc->kind == Kind::WindowDC ? dc->window : nullptr;
}
