// Where a DC draws: the memory DC's selected bitmap, or (surface_dc.cpp)
// the surface its creator handed it.
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/raster/blit.h"
#include "gdi/surface_dc.h"

namespace orvx::gdi {

bool ResolveTarget(DC& dc, Target* out) {
    out->clip.clear();
    if (dc.kind == Kind::MemoryDC) {
        Bitmap* bitmap = Get<Bitmap>(dc.bitmap);
        if (!bitmap) return false;
        out->pixels = bitmap->View();
        out->monoDevice = bitmap->bpp == 1 && !bitmap->dibSection;
        out->origin = POINT{0, 0};
        out->clip.push_back(RECT{0, 0, bitmap->width, bitmap->height});
    } else if (!ResolveSurfaceTarget(dc, out)) {
        return false;
    }
    if (dc.hasClip) {
        // What is visible of the device, within the DC's clipping region.
        thread_local std::vector<RECT> visible;
        visible.swap(out->clip);
        out->clip.clear();
        for (const RECT& v : visible) {
            for (RECT c : dc.clip) {
                c.left += out->origin.x;
                c.right += out->origin.x;
                c.top += out->origin.y;
                c.bottom += out->origin.y;
                RECT r = raster::Intersect(v, c);
                if (r.right > r.left && r.bottom > r.top) out->clip.push_back(r);
            }
        }
    }
    return true;
}

}  // namespace orvx::gdi
