// Device contexts: memory DCs drawing into their selected bitmap, and
// surface DCs (windows and the screen) drawing through the source their
// creator handed them (surface.h).
#pragma once

#include <memory>
#include <vector>

#include "gdi/handles.h"
#include "gdi/path.h"
#include "gdi/raster/pixels.h"
#include "gdi/surface.h"
#include "gdi/transform.h"

namespace orvx::gdi {

// The drawing attributes SaveDC keeps and RestoreDC brings back.
struct DCState : Coordinates {
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    HPALETTE palette = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    FLOAT miterLimit = 10;  // a mitre's length over the pen's width, at most
    UINT textAlign = 0;
    int charExtra = 0;
    POINT position{0, 0};
    POINT brushOrigin{0, 0};
    // The clipping region IntersectClipRect and ExcludeClipRect make, as
    // rectangles that do not overlap, in device coordinates (clip.cpp).
    bool hasClip = false;
    std::vector<RECT> clip;
};

struct DC : Object, DCState {
    explicit DC(Kind k) : Object(k) {}
    ~DC() override;
    DWORD Type() const override { return kind == Kind::MemoryDC ? OBJ_MEMDC : OBJ_DC; }

    HDC handle = nullptr;
    std::unique_ptr<SurfaceSource> surface;  // surface DCs: where the pixels are
    std::vector<DCState> saved;
    Path path;
};

// The open path of a DC (path.h), or NULL when the DC draws.
inline Path* Recording(DC& dc) { return dc.path.open ? &dc.path : nullptr; }

// The DC behind a handle (memory, window or screen), or NULL.
DC* FindDC(HDC hdc);

// Where a DC draws: pixels, the device origin within them and the clip
// rectangles in pixel coordinates. False when it has nothing to draw on.
struct Target {
    raster::Pixels pixels;
    bool monoDevice = false;  // a monochrome device bitmap: conversions apply
    POINT origin{0, 0};       // logical (0, 0) in pixel coordinates
    std::vector<RECT> clip;
};
bool ResolveTarget(DC& dc, Target* out);

// Creates a memory DC; used by CreateCompatibleDC.
HDC NewMemoryDC();

}  // namespace orvx::gdi
