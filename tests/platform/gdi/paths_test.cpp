// PolyBezier and PolyBezierTo, and paths: recording figures between
// BeginPath and EndPath, then stroking and filling them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/gdi/gdi_fixture.h"
#include "winapi.h"

using gditest::DibCanvas;

namespace {

const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

RECT InkBox(const DibCanvas& c) {
    RECT box{c.width, c.height, 0, 0};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) != kPaper) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

std::string Str(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

bool Blank(const DibCanvas& c) { return InkBox(c).right == 0; }

std::string Picture(const DibCanvas& c) {
    std::string s;
    for (int y = 0; y < c.height; ++y) s += c.Row(y, kInk) + "\n";
    return s;
}

}  // namespace

// A start point and three points for each curve, at least one curve;
// PolyBezierTo takes no start point. Wrong counts fail without an error code.
TEST(GdiBezier, PointCounts) {
    DibCanvas c(20, 20);
    std::vector<POINT> points(10, POINT{5, 5});
    for (DWORD count : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
        SetLastError(0xdead);
        EXPECT_FALSE(PolyBezier(c.dc, points.data(), count)) << count;
        EXPECT_EQ(GetLastError(), 0xdeadu) << count;
    }
    for (DWORD count : {4u, 7u, 10u}) EXPECT_TRUE(PolyBezier(c.dc, points.data(), count)) << count;
    for (DWORD count : {0u, 1u, 2u, 4u, 5u}) EXPECT_FALSE(PolyBezierTo(c.dc, points.data(), count)) << count;
    for (DWORD count : {3u, 6u, 9u}) EXPECT_TRUE(PolyBezierTo(c.dc, points.data(), count)) << count;
    SetLastError(0);
    EXPECT_FALSE(PolyBezier(nullptr, points.data(), 4));
}

// A curve whose controls lie on the line between its ends is that line,
// drawn as LineTo draws it; PolyBezierTo leaves the current position at
// its last point.
TEST(GdiBezier, StraightCurvesAreLines) {
    struct Case {
        POINT from, c1, c2, to;
    } cases[] = {
        {{2, 5}, {6, 5}, {12, 5}, {20, 5}},
        {{3, 2}, {3, 8}, {3, 10}, {3, 18}},
        {{2, 2}, {6, 6}, {10, 10}, {18, 18}},
    };
    for (const Case& k : cases) {
        DibCanvas curve(24, 24), line(24, 24);
        POINT pts[3] = {k.c1, k.c2, k.to};
        MoveToEx(curve.dc, k.from.x, k.from.y, nullptr);
        ASSERT_TRUE(PolyBezierTo(curve.dc, pts, 3));
        POINT at{};
        GetCurrentPositionEx(curve.dc, &at);
        EXPECT_EQ(at.x, k.to.x);
        EXPECT_EQ(at.y, k.to.y);
        MoveToEx(line.dc, k.from.x, k.from.y, nullptr);
        LineTo(line.dc, k.to.x, k.to.y);
        EXPECT_EQ(Picture(curve), Picture(line));
    }
}

// A bent curve stays inside the hull of its points and reaches the top of
// its arch, three quarters of the way up to its controls.
TEST(GdiBezier, CurveExtent) {
    DibCanvas c(60, 50);
    POINT pts[4] = {{10, 40}, {10, 8}, {50, 8}, {50, 40}};
    ASSERT_TRUE(PolyBezier(c.dc, pts, 4));
    RECT box = InkBox(c);
    EXPECT_EQ(box.left, 10);
    EXPECT_NEAR(box.right, 51, 1);
    EXPECT_NEAR(box.top, 16, 1);
    EXPECT_EQ(box.bottom, 41);
    EXPECT_EQ(c.At(10, 40), kInk);
    EXPECT_EQ(c.At(30, 30), kPaper);
}

TEST(GdiPaths, Failures) {
    DibCanvas c(20, 20);
    SetLastError(0);
    EXPECT_FALSE(EndPath(c.dc));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CAN_NOT_COMPLETE));
    for (auto draw : {StrokePath, FillPath, StrokeAndFillPath, FlattenPath}) {
        SetLastError(0);
        EXPECT_FALSE(draw(c.dc));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CAN_NOT_COMPLETE));
    }
    EXPECT_FALSE(CloseFigure(c.dc));
    // An open path cannot be drawn yet.
    ASSERT_TRUE(BeginPath(c.dc));
    Rectangle(c.dc, 2, 2, 8, 8);
    EXPECT_FALSE(StrokePath(c.dc));
    EXPECT_EQ(GetPath(c.dc, nullptr, nullptr, 0), -1);
    EXPECT_TRUE(EndPath(c.dc));
    EXPECT_TRUE(AbortPath(c.dc));
    EXPECT_FALSE(StrokePath(c.dc));
    EXPECT_FALSE(BeginPath(nullptr));
}

// Inside the bracket nothing is drawn; the figures wait in the path.
TEST(GdiPaths, RecordInsteadOfDrawing) {
    DibCanvas c(40, 40);
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(BeginPath(c.dc));
    MoveToEx(c.dc, 2, 2, nullptr);
    LineTo(c.dc, 30, 2);
    POINT curve[3] = {{30, 10}, {20, 20}, {10, 20}};
    PolyBezierTo(c.dc, curve, 3);
    CloseFigure(c.dc);
    Rectangle(c.dc, 5, 25, 15, 35);
    POINT tri[3] = {{20, 25}, {30, 35}, {20, 35}};
    Polygon(c.dc, tri, 3);
    Ellipse(c.dc, 30, 25, 38, 33);
    ASSERT_TRUE(EndPath(c.dc));
    EXPECT_TRUE(Blank(c));

    int count = GetPath(c.dc, nullptr, nullptr, 0);
    ASSERT_GT(count, 0);
    std::vector<POINT> points(static_cast<size_t>(count));
    std::vector<BYTE> types(static_cast<size_t>(count));
    ASSERT_EQ(GetPath(c.dc, points.data(), types.data(), count), count);
    // The first figure: a move, a line, a curve, closed.
    EXPECT_EQ(types[0], PT_MOVETO);
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(types[1], PT_LINETO);
    EXPECT_EQ(types[2], PT_BEZIERTO);
    EXPECT_EQ(types[4], PT_BEZIERTO | PT_CLOSEFIGURE);
    // The rectangle: four corners, the last closing it; the ellipse's curves.
    EXPECT_EQ(types[5], PT_MOVETO);
    EXPECT_EQ(types[8], PT_LINETO | PT_CLOSEFIGURE);
    EXPECT_EQ(types[9], PT_MOVETO);
    EXPECT_EQ(types[11], PT_LINETO | PT_CLOSEFIGURE);
    EXPECT_EQ(types[12], PT_MOVETO);
    EXPECT_EQ(types[13], PT_BEZIERTO);
    EXPECT_EQ(types.back(), PT_BEZIERTO | PT_CLOSEFIGURE);
    // A short buffer fails.
    EXPECT_EQ(GetPath(c.dc, points.data(), types.data(), count - 1), -1);

    ASSERT_TRUE(FlattenPath(c.dc));
    count = GetPath(c.dc, nullptr, nullptr, 0);
    points.resize(static_cast<size_t>(count));
    types.resize(static_cast<size_t>(count));
    GetPath(c.dc, points.data(), types.data(), count);
    for (BYTE t : types) EXPECT_NE(t & ~PT_CLOSEFIGURE, PT_BEZIERTO);

    ASSERT_TRUE(StrokeAndFillPath(c.dc));
    EXPECT_FALSE(Blank(c));
    // Drawing discards the path.
    EXPECT_FALSE(StrokePath(c.dc));
}

// A path's rectangle fills and strokes where Rectangle draws it.
TEST(GdiPaths, RectangleAsDrawn) {
    for (int stroke = 0; stroke < 2; ++stroke) {
        DibCanvas path(30, 30), direct(30, 30);
        for (HDC dc : {path.dc, direct.dc}) {
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            if (!stroke) SelectObject(dc, GetStockObject(NULL_PEN));
        }
        BeginPath(path.dc);
        Rectangle(path.dc, 5, 6, 20, 18);
        EndPath(path.dc);
        if (stroke) StrokeAndFillPath(path.dc);
        else FillPath(path.dc);
        Rectangle(direct.dc, 5, 6, 20, 18);
        SCOPED_TRACE(stroke);
        EXPECT_EQ(Str(InkBox(path)), Str(InkBox(direct)));
    }
}

// Filling follows the DC's fill mode: a square inside another, both drawn
// the same way round, leaves a hole only in ALTERNATE mode. Stroking
// draws the closing line of closed figures only.
TEST(GdiPaths, FillModesAndClosing) {
    for (int mode : {ALTERNATE, WINDING}) {
        DibCanvas c(40, 40);
        SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(c.dc, mode);
        BeginPath(c.dc);
        POINT outer[4] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
        POINT inner[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
        Polygon(c.dc, outer, 4);
        Polygon(c.dc, inner, 4);
        EndPath(c.dc);
        ASSERT_TRUE(FillPath(c.dc));
        EXPECT_EQ(c.At(5, 5), kInk);
        EXPECT_EQ(c.At(15, 15), mode == WINDING ? kInk : kPaper) << mode;
    }
    for (int close = 0; close < 2; ++close) {
        DibCanvas c(40, 40);
        BeginPath(c.dc);
        MoveToEx(c.dc, 5, 5, nullptr);
        LineTo(c.dc, 30, 5);
        LineTo(c.dc, 30, 30);
        if (close) CloseFigure(c.dc);
        EndPath(c.dc);
        ASSERT_TRUE(StrokePath(c.dc));
        EXPECT_EQ(c.At(30, 10), kInk);
        EXPECT_EQ(c.At(17, 17), close ? kInk : kPaper) << close;
    }
}

// Paths are mapped when their figures are added.
TEST(GdiPaths, MappedWhenAdded) {
    DibCanvas c(40, 40);
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetViewportExtEx(c.dc, 2, 2, nullptr);
    BeginPath(c.dc);
    POINT square[4] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    Polygon(c.dc, square, 4);
    EndPath(c.dc);
    SetMapMode(c.dc, MM_TEXT);
    ASSERT_TRUE(FillPath(c.dc));
    EXPECT_EQ(Str(InkBox(c)), Str(RECT{4, 4, 20, 20}));
}

// Arcs, pies, chords and round rectangles go into a path as their outlines.
TEST(GdiPaths, CurvedFigures) {
    struct Case {
        const char* what;
        BOOL (*draw)(HDC dc);
    } cases[] = {
        {"Pie", [](HDC dc) -> BOOL { return Pie(dc, 4, 4, 36, 30, 36, 17, 4, 30); }},
        {"Chord", [](HDC dc) -> BOOL { return Chord(dc, 4, 4, 36, 30, 36, 17, 4, 30); }},
        {"RoundRect", [](HDC dc) -> BOOL { return RoundRect(dc, 4, 4, 36, 30, 12, 10); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DibCanvas path(40, 40), direct(40, 40);
        for (HDC dc : {path.dc, direct.dc}) {
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            SelectObject(dc, GetStockObject(NULL_PEN));
        }
        BeginPath(path.dc);
        k.draw(path.dc);
        EndPath(path.dc);
        EXPECT_TRUE(Blank(path));
        ASSERT_TRUE(FillPath(path.dc));
        k.draw(direct.dc);
        RECT a = InkBox(path), b = InkBox(direct);
        EXPECT_NEAR(a.left, b.left, 1);
        EXPECT_NEAR(a.top, b.top, 1);
        EXPECT_NEAR(a.right, b.right, 1);
        EXPECT_NEAR(a.bottom, b.bottom, 1);
        EXPECT_EQ(path.At(20, 10), kInk);
    }
}
