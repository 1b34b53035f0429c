// Rasterising lines and shapes into spans of pixels. A figure first marks
// the pixels it covers in a Coverage mask, which is then written run by run,
// so that a pixel reached by two parts of one figure (the joints of a wide
// polyline, the crossing of a self-intersecting outline) is drawn once, as
// raster operations such as R2_XORPEN require.
#pragma once

#include <cstdint>
#include <vector>

#include "winapi/gdi.h"

namespace orvx::gdi::raster {

// The covered columns [x0, x1) of one row; empty when x0 >= x1.
struct Span {
    int x0 = 0, x1 = 0;
};

// The marked pixels of a figure, row by row as sorted, disjoint spans.
class Coverage {
  public:
    // Starts a figure over `bounds` (pixel coordinates): marks outside it
    // are dropped, so callers pass the part of the target they may draw.
    void Reset(const RECT& bounds);
    bool Empty() const { return height_ <= 0 || bounds_.right <= bounds_.left; }
    const RECT& Bounds() const { return bounds_; }

    void Mark(int y, int x0, int x1);
    void Mark(int x, int y) { Mark(y, x, x + 1); }
    bool Marked(int x, int y) const;

    // Calls f(y, x0, x1) for every run of marked pixels, top row first.
    template <class F>
    void ForEachRun(F&& f) const {
        for (int r = 0; r < height_; ++r)
            for (const Span& s : rows_[static_cast<size_t>(r)]) f(bounds_.top + r, s.x0, s.x1);
    }

  private:
    RECT bounds_{0, 0, 0, 0};
    int height_ = 0;
    std::vector<std::vector<Span>> rows_;  // kept between figures for their capacity
};

// A pen's dash pattern as it walks along a figure: alternating lengths of
// dashes and gaps, counted in pixels drawn.
struct Dash {
    const std::uint8_t* lengths = nullptr;  // null for a solid pen
    int count = 0;
    int index = 0;
    int left = 0;
    void Start() {
        index = 0;
        left = lengths ? lengths[0] : 0;
    }
    bool On() const { return (index & 1) == 0; }
    void Step() {
        if (--left <= 0) {
            index = (index + 1) % count;
            left = lengths[index];
        }
    }
};

// The dash pattern of a pen style (PS_DASH ... PS_DASHDOTDOT); null lengths
// for the other styles.
Dash DashFor(unsigned style);

// A one-pixel line from (x0, y0) up to but not including (x1, y1). With a
// dash pattern, pixels of its gaps go to `gaps` (when given) instead of `ink`.
void MarkLine(Coverage& ink, int x0, int y0, int x1, int y1, Dash* dash = nullptr, Coverage* gaps = nullptr);

// Spreads a dash pattern over the pixels of a closed convex outline, in
// the order of their angle round (cx, cy): anticlockwise on the screen from
// the point straight to the right of it.
void DashOutline(const Coverage& outline, double cx, double cy, Dash* dash, Coverage& ink, Coverage* gaps);

// A line `width` pixels wide with round ends, both end points covered.
void MarkWideLine(Coverage& ink, int x0, int y0, int x1, int y1, int width);

// The interior of one or more polygons by the fill mode: the pixels whose
// position lies inside, left and top edges included, right and bottom ones
// excluded, as for rectangles.
void MarkPolygon(Coverage& ink, const POINT* points, const INT* counts, int polygons, bool winding);

// The rows of the region [box) with its corners rounded by an ellipse of
// cw x ch pixels (0 for square corners, the box's size for an ellipse),
// only those between yFrom and yTo: rows[i] is the span of row first + i,
// where `first` is returned. Empty boxes give no rows.
int RoundRectRows(const RECT& box, int cw, int ch, int yFrom, int yTo, std::vector<Span>* rows);

// Marks the outline of the region whose rows start at `top`: the pixels
// that have one of their four neighbours outside it.
void MarkOutline(Coverage& ink, int top, const std::vector<Span>& rows);
// Marks the region's pixels that are not in the outline.
void MarkInside(Coverage& ink, int top, const std::vector<Span>& rows);
// Marks the pixels of `outer` outside `inner` (rows from outerTop and innerTop).
void MarkRing(Coverage& ink, int outerTop, const std::vector<Span>& outer, int innerTop,
              const std::vector<Span>& inner);
// Marks every pixel of the region.
void MarkRows(Coverage& ink, int top, const std::vector<Span>& rows);

}  // namespace orvx::gdi::raster
