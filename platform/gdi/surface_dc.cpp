// Surface DCs: made by the window manager for windows and the screen, each
// drawing through the source it was handed.
#include "gdi/surface_dc.h"

#include "gdi/objects.h"
#include "gdi/raster/blit.h"
#include "gdi/surface.h"

namespace orvx::gdi {

bool ResolveSurfaceTarget(DC& dc, Target* out) {
    WindowDrawable drawable;
    if (!dc.surface || !dc.surface->Describe(&drawable) || !drawable.pixels) return false;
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

HDC NewSurfaceDC(std::unique_ptr<SurfaceSource> source) {
    auto* dc = new DC(Kind::WindowDC);
    dc->surface = std::move(source);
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

SurfaceSource* SurfaceOfDC(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc && dc->kind == Kind::WindowDC ? dc->surface.get() : nullptr;
}

bool DestroySurfaceDC(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc || dc->kind != Kind::WindowDC) return false;
    return Destroy(hdc);
}

}  // namespace orvx::gdi
