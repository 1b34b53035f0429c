// What a window or screen device context draws on. The window manager owns
// the surfaces (each top-level window paints into one of its own, children
// into their top-level window's) and makes the DCs that draw on them with
// NewSurfaceDC, handing each the source of its pixels; the GDI asks the DC's
// source and knows nothing of windows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "winapi/types.h"

namespace orvx::gdi {

// 32 bits per pixel, 0x00RRGGBB, top row first.
struct WindowDrawable {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;          // bytes per row
    POINT origin{0, 0};      // the DC's logical (0, 0) in the surface
    std::vector<RECT> clip;  // visible parts in surface coordinates, not overlapping
};

// Where a surface DC finds its pixels. Asked afresh on each drawing call,
// so that moves, resizes and clipping changes take effect at once.
class SurfaceSource {
  public:
    virtual ~SurfaceSource() = default;
    // Fills `out`; false when there is nothing to draw on any more.
    virtual bool Describe(WindowDrawable* out) = 0;
    // True for the DCs of CreateDCA and CreateICA, which DeleteDC destroys;
    // the DCs of GetDC and its kin go with ReleaseDC instead.
    virtual bool DeletedByDeleteDC() const { return false; }
};

// A new DC drawing through `source`, with the default objects selected;
// NULL when the handle table is full.
HDC NewSurfaceDC(std::unique_ptr<SurfaceSource> source);
// The source a surface DC was made with; NULL for any other handle.
SurfaceSource* SurfaceOfDC(HDC hdc);
// Destroys a DC made by NewSurfaceDC; false for any other handle.
bool DestroySurfaceDC(HDC hdc);

}  // namespace orvx::gdi
