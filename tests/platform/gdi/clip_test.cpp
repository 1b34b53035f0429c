// IntersectClipRect, ExcludeClipRect and GetClipBox: the clipping region in
// logical units, and what drawing leaves outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/platform/gdi/gdi_fixture.h"
#include "winapi.h"

using gditest::DibCanvas;

namespace {

const COLORREF kInk = RGB(0, 0, 0);

std::string Str(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// Blackens the whole canvas through the DC and returns the inked box and count.
std::pair<RECT, int> FillAll(DibCanvas& c) {
    PatBlt(c.dc, -1000, -1000, 3000, 3000, BLACKNESS);
    RECT box{c.width, c.height, 0, 0};
    int count = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == kInk) {
                ++count;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return {box, count};
}

}  // namespace

TEST(GdiClip, RegionsFromRectangles) {
    struct Step {
        bool exclude;
        RECT r;
        int type;
    };
    struct Case {
        const char* what;
        Step steps[2];
        int count;  // steps used
        RECT box;
        int pixels;
    } cases[] = {
        {"intersect", {{false, {10, 10, 30, 30}, SIMPLEREGION}}, 1, {10, 10, 30, 30}, 400},
        {"a hole",
         {{false, {10, 10, 30, 30}, SIMPLEREGION}, {true, {15, 15, 20, 20}, COMPLEXREGION}},
         2,
         {10, 10, 30, 30},
         375},
        // The region's own type, whatever the device shows of it; an
        // exclusion starts from the device's whole area.
        {"outside the bitmap", {{false, {50, 50, 60, 60}, SIMPLEREGION}}, 1, {40, 40, 0, 0}, 0},
        {"a band off the top", {{true, {-5, -5, 45, 10}, SIMPLEREGION}}, 1, {0, 10, 40, 40}, 1200},
        {"swapped edges", {{false, {30, 30, 10, 10}, SIMPLEREGION}}, 1, {10, 10, 30, 30}, 400},
        {"everything excluded", {{true, {0, 0, 40, 40}, NULLREGION}}, 1, {40, 40, 0, 0}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DibCanvas c(40, 40);
        for (int i = 0; i < k.count; ++i) {
            const Step& s = k.steps[i];
            int type = s.exclude ? ExcludeClipRect(c.dc, s.r.left, s.r.top, s.r.right, s.r.bottom)
                                 : IntersectClipRect(c.dc, s.r.left, s.r.top, s.r.right, s.r.bottom);
            EXPECT_EQ(type, s.type) << i;
        }
        auto [box, pixels] = FillAll(c);
        EXPECT_EQ(Str(box), Str(k.box));
        EXPECT_EQ(pixels, k.pixels);
    }
    EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(ExcludeClipRect(nullptr, 0, 0, 1, 1), ERROR);
}

// The rectangles are logical units, mapped when given; GetClipBox answers in
// logical units too.
TEST(GdiClip, LogicalUnits) {
    DibCanvas c(40, 40);
    RECT box{};
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(Str(box), Str(RECT{0, 0, 40, 40}));
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetViewportExtEx(c.dc, 2, 2, nullptr);
    SetViewportOrgEx(c.dc, 4, 0, nullptr);
    EXPECT_EQ(IntersectClipRect(c.dc, 2, 3, 10, 8), SIMPLEREGION);
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(Str(box), Str(RECT{2, 3, 10, 8}));
    // Changing the map afterwards leaves the region where it was made.
    SetMapMode(c.dc, MM_TEXT);
    SetViewportOrgEx(c.dc, 0, 0, nullptr);
    auto [ink, pixels] = FillAll(c);
    EXPECT_EQ(Str(ink), Str(RECT{8, 6, 24, 16}));
    EXPECT_EQ(pixels, 16 * 10);
    EXPECT_EQ(GetClipBox(nullptr, &box), ERROR);
}

TEST(GdiClip, SaveDCKeepsTheRegion) {
    DibCanvas c(40, 40);
    int saved = SaveDC(c.dc);
    IntersectClipRect(c.dc, 0, 0, 5, 5);
    ASSERT_TRUE(RestoreDC(c.dc, saved));
    EXPECT_EQ(FillAll(c).second, 1600);
}
