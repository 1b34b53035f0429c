// Mapping modes, the page transform's origins and extents, the world
// transform, and drawing through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/wine.h"
#include "winapi.h"

using gditest::DibCanvas;

namespace {

SIZE WindowExt(HDC dc) {
    SIZE s{};
    GetWindowExtEx(dc, &s);
    return s;
}

SIZE ViewportExt(HDC dc) {
    SIZE s{};
    GetViewportExtEx(dc, &s);
    return s;
}

POINT ToDevice(HDC dc, int x, int y) {
    POINT p{x, y};
    LPtoDP(dc, &p, 1);
    return p;
}

// The box round every pixel that is not white, and how many there are.
struct Ink {
    RECT box{0, 0, 0, 0};
    int count = 0;
};

Ink InkOf(const DibCanvas& c) {
    Ink ink;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (c.At(x, y) == RGB(255, 255, 255)) continue;
            if (ink.count++ == 0) ink.box = RECT{x, y, x + 1, y + 1};
            ink.box.left = std::min<LONG>(ink.box.left, x);
            ink.box.top = std::min<LONG>(ink.box.top, y);
            ink.box.right = std::max<LONG>(ink.box.right, x + 1);
            ink.box.bottom = std::max<LONG>(ink.box.bottom, y + 1);
        }
    return ink;
}

std::string Str(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace

// The fixed modes take their extents from the display's size in
// millimetres and pixels: logical units of 0.1 mm, 0.01 mm, 0.01 inch,
// 0.001 inch and 1/1440 inch with y growing upwards; MM_TEXT is pixels;
// MM_ISOTROPIC starts as MM_LOMETRIC, MM_ANISOTROPIC keeps what it finds.
TEST(GdiMapModes, ExtentsOfEveryMode) {
    DibCanvas c(8, 8);
    int hs = GetDeviceCaps(c.dc, HORZSIZE), vs = GetDeviceCaps(c.dc, VERTSIZE);
    int hr = GetDeviceCaps(c.dc, HORZRES), vr = GetDeviceCaps(c.dc, VERTRES);
    struct Case {
        int mode;
        int units, per;  // logical units per `per` millimetres; 0 for one per pixel
        bool settable;
    } cases[] = {
        {MM_TEXT, 0, 0, false},           {MM_LOMETRIC, 10, 1, false},       {MM_HIMETRIC, 100, 1, false},
        {MM_LOENGLISH, 1000, 254, false}, {MM_HIENGLISH, 10000, 254, false}, {MM_TWIPS, 14400, 254, false},
        {MM_ISOTROPIC, 10, 1, true},      {MM_ANISOTROPIC, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        ASSERT_EQ(SetMapMode(c.dc, MM_TEXT), GetMapMode(c.dc));
        EXPECT_EQ(SetMapMode(c.dc, k.mode), MM_TEXT);
        EXPECT_EQ(GetMapMode(c.dc), k.mode);
        SIZE w = WindowExt(c.dc), v = ViewportExt(c.dc);
        if (k.units == 0) {
            EXPECT_EQ(w.cx, 1);
            EXPECT_EQ(w.cy, 1);
            EXPECT_EQ(v.cx, 1);
            EXPECT_EQ(v.cy, 1);
        } else {
            EXPECT_EQ(w.cx, MulDiv(hs, k.units, k.per));
            EXPECT_EQ(w.cy, MulDiv(vs, k.units, k.per));
            EXPECT_EQ(v.cx, hr);
            EXPECT_EQ(v.cy, -vr);
            // A point a thousand units from the origin, as pixels, y upwards.
            POINT p = ToDevice(c.dc, 1000, 1000);
            EXPECT_EQ(p.x, MulDiv(1000, hr, w.cx));
            EXPECT_EQ(p.y, -MulDiv(1000, vr, w.cy));
        }
        // Only the two modes with extents of their own take new ones; the
        // others ignore the call and succeed.
        SIZE previous{};
        EXPECT_TRUE(SetWindowExtEx(c.dc, 50, 60, &previous));
        EXPECT_EQ(previous.cx, w.cx);
        EXPECT_EQ(previous.cy, w.cy);
        SIZE now = WindowExt(c.dc);
        EXPECT_EQ(now.cx, k.settable ? 50 : w.cx);
        EXPECT_EQ(now.cy, k.settable ? 60 : w.cy);
    }
}

TEST(GdiMapModes, Failures) {
    DibCanvas c(8, 8);
    for (int mode : {0, MM_ANISOTROPIC + 1, -1}) {
        EXPECT_EQ(SetMapMode(c.dc, mode), 0) << mode;
        EXPECT_EQ(GetMapMode(c.dc), MM_TEXT);
    }
    EXPECT_EQ(SetMapMode(nullptr, MM_TEXT), 0);
    EXPECT_EQ(GetMapMode(nullptr), 0);
    POINT p{1, 1};
    EXPECT_FALSE(LPtoDP(nullptr, &p, 1));
    EXPECT_FALSE(SetWindowExtEx(nullptr, 1, 1, nullptr));
    // Zero extents fail and change nothing.
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 5, 6, nullptr);
    SetViewportExtEx(c.dc, 7, 8, nullptr);
    EXPECT_FALSE(SetWindowExtEx(c.dc, 0, 5, nullptr));
    EXPECT_FALSE(SetWindowExtEx(c.dc, 5, 0, nullptr));
    EXPECT_FALSE(SetViewportExtEx(c.dc, 0, 0, nullptr));
    EXPECT_EQ(WindowExt(c.dc).cx, 5);
    EXPECT_EQ(ViewportExt(c.dc).cy, 8);
    EXPECT_FALSE(ScaleWindowExtEx(c.dc, 1, 0, 1, 1, nullptr));
}

// device = (logical - window origin) * viewport extent / window extent +
// viewport origin, rounded to the nearest pixel, halves upwards.
TEST(GdiMapModes, PointsThroughThePageTransform) {
    struct Case {
        POINT windowOrg, viewportOrg;
        SIZE windowExt, viewportExt;
        POINT logical, device;
    } cases[] = {
        {{0, 0}, {0, 0}, {2, 2}, {1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {0, 0}, {2, 2}, {1, 1}, {-1, -1}, {0, 0}},
        {{0, 0}, {0, 0}, {2, 2}, {1, 1}, {3, -3}, {2, -1}},
        {{0, 0}, {0, 0}, {2, 2}, {1, 1}, {-5, -7}, {-2, -3}},
        {{10, 20}, {0, 0}, {1, 1}, {1, 1}, {10, 20}, {0, 0}},
        {{10, 20}, {5, 7}, {1, 1}, {3, -2}, {12, 21}, {11, 5}},
        {{-4, 0}, {100, 50}, {10, 20}, {30, -40}, {6, 10}, {130, 30}},
    };
    DibCanvas c(8, 8);
    SetMapMode(c.dc, MM_ANISOTROPIC);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.logical.x << "," << k.logical.y);
        SetWindowOrgEx(c.dc, k.windowOrg.x, k.windowOrg.y, nullptr);
        SetViewportOrgEx(c.dc, k.viewportOrg.x, k.viewportOrg.y, nullptr);
        SetWindowExtEx(c.dc, k.windowExt.cx, k.windowExt.cy, nullptr);
        SetViewportExtEx(c.dc, k.viewportExt.cx, k.viewportExt.cy, nullptr);
        POINT p = k.logical;
        ASSERT_TRUE(LPtoDP(c.dc, &p, 1));
        EXPECT_EQ(p.x, k.device.x);
        EXPECT_EQ(p.y, k.device.y);
        // And back, where the map does not lose precision.
        if (k.windowExt.cx == 1) {
            ASSERT_TRUE(DPtoLP(c.dc, &p, 1));
            EXPECT_EQ(p.x, k.logical.x);
            EXPECT_EQ(p.y, k.logical.y);
        }
    }
}

TEST(GdiMapModes, OffsetsAndScales) {
    DibCanvas c(8, 8);
    POINT previous{};
    SetWindowOrgEx(c.dc, 3, 4, nullptr);
    EXPECT_TRUE(OffsetWindowOrgEx(c.dc, 10, -20, &previous));
    EXPECT_EQ(previous.x, 3);
    EXPECT_EQ(previous.y, 4);
    POINT org{};
    GetWindowOrgEx(c.dc, &org);
    EXPECT_EQ(org.x, 13);
    EXPECT_EQ(org.y, -16);
    EXPECT_TRUE(OffsetViewportOrgEx(c.dc, 5, 6, &previous));
    EXPECT_TRUE(OffsetViewportOrgEx(c.dc, 5, 6, &previous));
    EXPECT_EQ(previous.x, 5);
    EXPECT_EQ(ToDevice(c.dc, 13, -16).x, 10);

    // The fixed modes ignore scaling; the others multiply and divide.
    SIZE before{};
    EXPECT_TRUE(ScaleViewportExtEx(c.dc, 3, 1, 3, 1, &before));
    EXPECT_EQ(ViewportExt(c.dc).cx, 1);
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 1000, 500, nullptr);
    EXPECT_TRUE(ScaleWindowExtEx(c.dc, 3, 2, -1, 5, &before));
    EXPECT_EQ(before.cx, 1000);
    EXPECT_EQ(WindowExt(c.dc).cx, 1500);
    EXPECT_EQ(WindowExt(c.dc).cy, -100);
    // An extent the division brings to zero becomes one.
    EXPECT_TRUE(ScaleWindowExtEx(c.dc, 1, 3000, 1, 1, nullptr));
    EXPECT_EQ(WindowExt(c.dc).cx, 1);
}

// MM_ISOTROPIC shrinks the viewport extent of the axis whose logical unit
// would be longer, so that units measure the same on the display both ways.
TEST(GdiMapModes, IsotropicKeepsUnitsSquare) {
    struct Case {
        SIZE window, viewport, expected;
    } cases[] = {
        {{100, 100}, {200, 100}, {100, 100}},
        {{100, 100}, {100, -300}, {100, -100}},
        {{1000, 500}, {100, -100}, {100, -50}},
        {{-100, 100}, {50, 50}, {50, 50}},
    };
    DibCanvas c(8, 8);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.viewport.cx);
        SetMapMode(c.dc, MM_ISOTROPIC);
        SetWindowExtEx(c.dc, k.window.cx, k.window.cy, nullptr);
        SetViewportExtEx(c.dc, k.viewport.cx, k.viewport.cy, nullptr);
        EXPECT_EQ(ViewportExt(c.dc).cx, k.expected.cx);
        EXPECT_EQ(ViewportExt(c.dc).cy, k.expected.cy);
    }
    // A later window extent adjusts the viewport extent again.
    SetMapMode(c.dc, MM_ISOTROPIC);
    SetWindowExtEx(c.dc, 100, 100, nullptr);
    SetViewportExtEx(c.dc, 100, -100, nullptr);
    SetWindowExtEx(c.dc, 1000, 500, nullptr);
    EXPECT_EQ(ViewportExt(c.dc).cx, 100);
    EXPECT_EQ(ViewportExt(c.dc).cy, -50);
}

TEST(GdiMapModes, SaveDCKeepsTheMap) {
    DibCanvas c(8, 8);
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 1, 1, nullptr);
    SetViewportExtEx(c.dc, 3, 3, nullptr);
    int saved = SaveDC(c.dc);
    SetMapMode(c.dc, MM_LOMETRIC);
    SetViewportOrgEx(c.dc, 4, 4, nullptr);
    ASSERT_TRUE(RestoreDC(c.dc, saved));
    EXPECT_EQ(GetMapMode(c.dc), MM_ANISOTROPIC);
    EXPECT_EQ(ToDevice(c.dc, 2, 2).x, 6);
}

// Every drawing call takes logical coordinates through the DC's map. The
// map here doubles both axes and moves the origin to (4, 6); each figure's
// ink must fill the expected device rectangle.
TEST(GdiMapModes, DrawingGoesThroughTheMap) {
    struct Case {
        const char* what;
        void (*draw)(HDC dc, HDC source);
        RECT device;
        bool full;  // every pixel of the rectangle is inked
    } cases[] = {
        {"FillRect",
         [](HDC dc, HDC) {
             RECT r{1, 1, 5, 4};
             FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
         },
         {6, 8, 14, 14},
         true},
        {"PatBlt", [](HDC dc, HDC) { PatBlt(dc, 1, 1, 4, 3, BLACKNESS); }, {6, 8, 14, 14}, true},
        {"InvertRect",
         [](HDC dc, HDC) {
             RECT r{1, 1, 5, 4};
             InvertRect(dc, &r);
         },
         {6, 8, 14, 14},
         true},
        {"Rectangle",
         [](HDC dc, HDC) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Rectangle(dc, 1, 1, 5, 4);
         },
         {6, 8, 14, 14},
         true},
        {"FrameRect",
         [](HDC dc, HDC) {
             RECT r{1, 1, 5, 4};
             FrameRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
         },
         {6, 8, 14, 14},
         false},
        {"LineTo",
         [](HDC dc, HDC) {
             MoveToEx(dc, 1, 2, nullptr);
             LineTo(dc, 5, 2);
         },
         {6, 10, 14, 11},
         true},
        {"Polygon",
         [](HDC dc, HDC) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             SelectObject(dc, GetStockObject(NULL_PEN));
             POINT pts[4] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
             Polygon(dc, pts, 4);
         },
         {6, 8, 14, 14},
         true},
        {"Ellipse",
         [](HDC dc, HDC) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Ellipse(dc, 1, 1, 11, 11);
         },
         {6, 8, 26, 28},
         false},
        {"SetPixel", [](HDC dc, HDC) { SetPixel(dc, 3, 3, RGB(0, 0, 0)); }, {10, 12, 11, 13}, true},
        // The source goes through its own DC's map (MM_TEXT): four by three
        // logical units become eight by six pixels, stretched.
        {"BitBlt", [](HDC dc, HDC source) { BitBlt(dc, 1, 1, 4, 3, source, 0, 0, SRCCOPY); }, {6, 8, 14, 14}, true},
    };
    DibCanvas black(8, 8, RGB(0, 0, 0));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DibCanvas c(40, 40);
        SetMapMode(c.dc, MM_ANISOTROPIC);
        SetWindowExtEx(c.dc, 1, 1, nullptr);
        SetViewportExtEx(c.dc, 2, 2, nullptr);
        SetViewportOrgEx(c.dc, 4, 6, nullptr);
        k.draw(c.dc, black.dc);
        Ink ink = InkOf(c);
        EXPECT_EQ(Str(ink.box), Str(k.device));
        if (k.full) {
            EXPECT_EQ(ink.count, (k.device.right - k.device.left) * (k.device.bottom - k.device.top));
        }
    }
}

// In the metric and English modes y grows upwards: a rectangle below the
// origin in logical units lies below it on the screen too.
TEST(GdiMapModes, MetricModeFlipsY) {
    DibCanvas c(60, 60);
    SetMapMode(c.dc, MM_LOMETRIC);
    RECT r{0, 0, 100, -100};  // a square of 10 mm
    FillRect(c.dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    POINT corner = ToDevice(c.dc, 100, -100);
    Ink ink = InkOf(c);
    EXPECT_EQ(Str(ink.box), Str(RECT{0, 0, corner.x, corner.y}));
    EXPECT_EQ(ink.count, corner.x * corner.y);
    // Every mode's square of an inch comes out the same size on the screen.
    struct Case {
        int mode, inch;
    } inches[] = {{MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    for (const Case& k : inches) {
        SetMapMode(c.dc, k.mode);
        POINT p = ToDevice(c.dc, k.inch, -k.inch);
        EXPECT_NEAR(p.x, GetDeviceCaps(c.dc, LOGPIXELSX), 1) << k.mode;
        EXPECT_NEAR(p.y, GetDeviceCaps(c.dc, LOGPIXELSY), 1) << k.mode;
    }
}

// Pen widths are logical units; a zero width is one pixel whatever the map.
TEST(GdiMapModes, PenWidthsScale) {
    struct Case {
        int width, pixels;
    } cases[] = {{0, 1}, {1, 3}, {2, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        DibCanvas c(40, 40);
        SetMapMode(c.dc, MM_ANISOTROPIC);
        SetWindowExtEx(c.dc, 1, 1, nullptr);
        SetViewportExtEx(c.dc, 3, 3, nullptr);
        HPEN pen = CreatePen(PS_SOLID, k.width, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(c.dc, pen);
        MoveToEx(c.dc, 2, 6, nullptr);
        LineTo(c.dc, 10, 6);
        int rows = 0;
        for (int y = 0; y < c.height; ++y) rows += c.At(18, y) == RGB(0, 0, 0);
        EXPECT_EQ(rows, k.pixels);
        SelectObject(c.dc, old);
        DeleteObject(pen);
    }
}

// Font heights are logical units: the text is drawn at the mapped size and
// measured back in logical units.
TEST(GdiMapModes, FontHeightsAreLogical) {
    LOGFONTA lf{};
    lf.lfHeight = -10;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    int heights[2], inks[2];
    SIZE extents[2];
    for (int scaled = 0; scaled < 2; ++scaled) {
        DibCanvas c(200, 80);
        HGDIOBJ old = SelectObject(c.dc, font);
        if (scaled) {
            SetMapMode(c.dc, MM_ANISOTROPIC);
            SetWindowExtEx(c.dc, 1, 1, nullptr);
            SetViewportExtEx(c.dc, 3, 3, nullptr);
        }
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(c.dc, &tm));
        heights[scaled] = tm.tmHeight;
        ASSERT_TRUE(GetTextExtentPoint32A(c.dc, "Hello", 5, &extents[scaled]));
        TextOutA(c.dc, 2, 2, "Hello", 5);
        Ink ink = InkOf(c);
        inks[scaled] = ink.box.bottom - ink.box.top;
        // The text starts at the mapped reference point.
        EXPECT_GE(ink.box.left, scaled ? 6 : 2);
        EXPECT_GE(ink.box.top, scaled ? 6 : 2);
        SelectObject(c.dc, old);
    }
    DeleteObject(font);
    EXPECT_NEAR(heights[1], heights[0], 1);
    EXPECT_NEAR(extents[1].cx, extents[0].cx, 2);
    EXPECT_NEAR(inks[1], 3 * inks[0], 3);
}

// ------------------------------------------------------------ world transform

namespace {

bool Same(const XFORM& a, const XFORM& b) {
    auto nearly = [](FLOAT x, FLOAT y) { return x - y < 1e-4f && y - x < 1e-4f; };
    return nearly(a.eM11, b.eM11) && nearly(a.eM12, b.eM12) && nearly(a.eM21, b.eM21) && nearly(a.eM22, b.eM22) &&
           nearly(a.eDx, b.eDx) && nearly(a.eDy, b.eDy);
}

std::string Str(const XFORM& x) {
    return std::to_string(x.eM11) + " " + std::to_string(x.eM12) + " " + std::to_string(x.eM21) + " " +
           std::to_string(x.eM22) + " " + std::to_string(x.eDx) + " " + std::to_string(x.eDy);
}

const XFORM kIdentity{1, 0, 0, 1, 0, 0};

}  // namespace

TEST(GdiWorldTransform, ModesAndFailures) {
    DibCanvas c(8, 8);
    EXPECT_EQ(GetGraphicsMode(c.dc), GM_COMPATIBLE);
    EXPECT_EQ(SetGraphicsMode(c.dc, 3), 0);
    EXPECT_EQ(SetGraphicsMode(c.dc, 0), 0);
    XFORM scale{2, 0, 0, 2, 1, 1};
    // GM_COMPATIBLE refuses a world transform.
    EXPECT_FALSE(SetWorldTransform(c.dc, &scale));
    WINE_DIFFERS("modifies the world transform in GM_COMPATIBLE") {
        EXPECT_FALSE(ModifyWorldTransform(c.dc, &scale, MWT_LEFTMULTIPLY));
        EXPECT_FALSE(ModifyWorldTransform(c.dc, nullptr, MWT_IDENTITY));
    };
    ModifyWorldTransform(c.dc, nullptr, MWT_IDENTITY);  // Wine took the scale above
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_ADVANCED), GM_COMPATIBLE);
    EXPECT_TRUE(SetWorldTransform(c.dc, &scale));
    XFORM singular{1, 2, 2, 4, 0, 0};
    EXPECT_FALSE(SetWorldTransform(c.dc, &singular));
    EXPECT_FALSE(SetWorldTransform(c.dc, nullptr));
    WINE_DIFFERS("takes a mode that is none of the MWT_ values") {
        EXPECT_FALSE(ModifyWorldTransform(c.dc, &scale, 4));
    };
    SetWorldTransform(c.dc, &scale);
    EXPECT_FALSE(ModifyWorldTransform(c.dc, nullptr, MWT_LEFTMULTIPLY));
    XFORM now{};
    ASSERT_TRUE(GetWorldTransform(c.dc, &now));
    EXPECT_TRUE(Same(now, scale)) << Str(now);
    WINE_DIFFERS("goes back to GM_COMPATIBLE with a world transform in place") {
        // The graphics mode goes back only once the transform is the identity.
        EXPECT_EQ(SetGraphicsMode(c.dc, GM_COMPATIBLE), 0);
    };
    SetGraphicsMode(c.dc, GM_ADVANCED);
    EXPECT_TRUE(ModifyWorldTransform(c.dc, nullptr, MWT_IDENTITY));
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_COMPATIBLE), GM_ADVANCED);
    EXPECT_FALSE(SetWorldTransform(nullptr, &scale));
}

// The world transform applies first, then the page transform. Left
// multiplying puts the new transform before the world's, right
// multiplying after it.
TEST(GdiWorldTransform, ModifyAndCombine) {
    const XFORM start{2, 0, 0, 3, 10, 20};
    const XFORM shift{1, 0, 0, 1, 5, 7};
    struct Case {
        DWORD mode;
        XFORM expected;
        POINT device;  // where logical (1, 1) lands
    } cases[] = {
        {MWT_IDENTITY, kIdentity, {1, 1}},
        {MWT_LEFTMULTIPLY, {2, 0, 0, 3, 20, 41}, {22, 44}},
        {MWT_RIGHTMULTIPLY, {2, 0, 0, 3, 15, 27}, {17, 30}},
    };
    DibCanvas c(8, 8);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        ASSERT_TRUE(SetWorldTransform(c.dc, &start));
        ASSERT_TRUE(ModifyWorldTransform(c.dc, &shift, k.mode));
        XFORM now{};
        GetWorldTransform(c.dc, &now);
        EXPECT_TRUE(Same(now, k.expected)) << Str(now);
        POINT p = ToDevice(c.dc, 1, 1);
        EXPECT_EQ(p.x, k.device.x);
        EXPECT_EQ(p.y, k.device.y);
        EXPECT_TRUE(DPtoLP(c.dc, &p, 1));
        EXPECT_EQ(p.x, 1);
        EXPECT_EQ(p.y, 1);
    }
    // With a page transform after it.
    SetWorldTransform(c.dc, &start);
    SetViewportOrgEx(c.dc, 100, 0, nullptr);
    EXPECT_EQ(ToDevice(c.dc, 1, 1).x, 112);
    SetViewportOrgEx(c.dc, 0, 0, nullptr);

    XFORM out{};
    ASSERT_TRUE(CombineTransform(&out, &start, &shift));
    EXPECT_TRUE(Same(out, XFORM{2, 0, 0, 3, 15, 27})) << Str(out);
    const XFORM turn{0, 1, -1, 0, 0, 0};  // a quarter turn
    ASSERT_TRUE(CombineTransform(&out, &shift, &turn));
    EXPECT_TRUE(Same(out, XFORM{0, 1, -1, 0, -7, 5})) << Str(out);
    EXPECT_FALSE(CombineTransform(nullptr, &shift, &turn));
}

// Under rotation figures turn with the transform. Edge pixels of turned
// figures may differ by one between rasterisers, so the checks look at
// the interior and the extent.
TEST(GdiWorldTransform, TurnedFigures) {
    struct Case {
        const char* what;
        void (*draw)(HDC dc);
        RECT inside;  // inked throughout
        RECT within;  // no ink outside
    } cases[] = {
        // A quarter turn about (20, 10): logical x runs down, y to the left.
        {"Rectangle", [](HDC dc) { Rectangle(dc, 0, 0, 10, 5); }, {16, 11, 20, 20}, {14, 9, 22, 22}},
        {"Ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 10, 6); }, {16, 12, 19, 18}, {13, 9, 22, 22}},
        {"FillRect",
         [](HDC dc) {
             RECT r{0, 0, 10, 5};
             FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
         },
         {16, 11, 20, 20},
         {14, 9, 22, 22}},
        {"LineTo",
         [](HDC dc) {
             MoveToEx(dc, 0, 2, nullptr);
             LineTo(dc, 10, 2);
         },
         {18, 10, 19, 20},
         {17, 9, 20, 22}},
        // The half of the circle above its middle row turns to the right.
        {"Pie", [](HDC dc) { Pie(dc, 0, 0, 16, 16, 16, 8, 0, 8); }, {13, 14, 18, 23}, {11, 9, 22, 28}},
        {"Chord", [](HDC dc) { Chord(dc, 0, 0, 16, 16, 16, 8, 0, 8); }, {13, 14, 18, 23}, {11, 9, 22, 28}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DibCanvas c(40, 40);
        SetGraphicsMode(c.dc, GM_ADVANCED);
        XFORM turn{0, 1, -1, 0, 20, 10};
        SetWorldTransform(c.dc, &turn);
        SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
        k.draw(c.dc);
        for (int y = k.inside.top; y < k.inside.bottom; ++y)
            for (int x = k.inside.left; x < k.inside.right; ++x) EXPECT_EQ(c.At(x, y), RGB(0, 0, 0)) << x << "," << y;
        Ink ink = InkOf(c);
        EXPECT_GE(ink.box.left, k.within.left) << Str(ink.box);
        EXPECT_GE(ink.box.top, k.within.top) << Str(ink.box);
        EXPECT_LE(ink.box.right, k.within.right) << Str(ink.box);
        EXPECT_LE(ink.box.bottom, k.within.bottom) << Str(ink.box);
    }
    // An eighth of a turn: the corners of the square's box stay white, its
    // middle is filled.
    DibCanvas c(60, 60);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    const float h = 0.70710678f;
    XFORM eighth{h, h, -h, h, 30, 10};
    SetWorldTransform(c.dc, &eighth);
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(c.dc, 0, 0, 28, 28);
    EXPECT_EQ(c.At(30, 30), RGB(0, 0, 0));
    EXPECT_EQ(c.At(12, 12), RGB(255, 255, 255));
    EXPECT_EQ(c.At(48, 48), RGB(255, 255, 255));
    Ink ink = InkOf(c);
    EXPECT_NEAR(ink.box.left, 10, 1);
    EXPECT_NEAR(ink.box.right, 50, 1);
    EXPECT_NEAR(ink.box.top, 10, 1);
    EXPECT_NEAR(ink.box.bottom, 50, 1);
}

// A source DC turned by its world transform cannot be copied from, as
// BitBlt's documentation says.
TEST(GdiWorldTransform, TurnedSourceFails) {
    DibCanvas source(10, 10, RGB(0, 0, 0)), c(20, 20);
    SetGraphicsMode(source.dc, GM_ADVANCED);
    XFORM turn{0, 1, -1, 0, 10, 0};
    ASSERT_TRUE(SetWorldTransform(source.dc, &turn));
    WINE_DIFFERS("copies from a turned source") {
        EXPECT_FALSE(BitBlt(c.dc, 0, 0, 5, 5, source.dc, 0, 0, SRCCOPY));
        EXPECT_EQ(c.At(2, 2), RGB(255, 255, 255));
    };
    c.Fill(RGB(255, 255, 255));
    // A scaled one can: the copy stretches.
    XFORM twice{2, 0, 0, 2, 0, 0};
    ASSERT_TRUE(SetWorldTransform(source.dc, &twice));
    EXPECT_TRUE(BitBlt(c.dc, 0, 0, 5, 5, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(c.At(2, 2), RGB(0, 0, 0));
}
