// Lines and shapes in memory bitmaps: end points excluded, rectangle edges
// and interiors with every kind of pen and brush, ellipses and round
// rectangles inside their boxes, polygon fill modes, dash patterns, the
// binary raster operations of pens and brushes, and bad handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using gditest::DibCanvas;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kInk = RGB(200, 0, 0);
const COLORREF kPaint = RGB(0, 0, 200);

// A canvas with a pen and a brush of its own selected.
struct Scene : DibCanvas {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HGDIOBJ oldPen = nullptr, oldBrush = nullptr;
    Scene(int w, int h, int penStyle = PS_SOLID, int penWidth = 1, bool nullBrush = false) : DibCanvas(w, h) {
        pen = CreatePen(penStyle, penWidth, kInk);
        brush = nullBrush ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(kPaint);
        oldPen = SelectObject(dc, pen);
        oldBrush = SelectObject(dc, brush);
    }
    ~Scene() {
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    // Every row: '#' for the pen, 'o' for the brush, '.' for untouched white, '?' else.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string s;
            for (int x = 0; x < width; ++x) {
                COLORREF c = At(x, y);
                s += c == kInk ? '#' : c == kPaint ? 'o' : c == kWhite ? '.' : '?';
            }
            rows.push_back(s);
        }
        return rows;
    }
    int Count(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += At(x, y) == c;
        return n;
    }
};

std::string Joined(const std::vector<std::string>& rows) {
    std::string s = "\n";
    for (const auto& r : rows) s += r + "\n";
    return s;
}

#define EXPECT_PICTURE(scene, ...) EXPECT_EQ(Joined((scene).Picture()), Joined(std::vector<std::string>{__VA_ARGS__}))

// ------------------------------------------------------------------ lines

struct LineCase {
    const char* name;
    POINT from, to;
    std::vector<std::string> picture;  // 6 x 5
};

TEST(GdiLines, LineToDrawsUpToButNotIncludingTheEndPoint) {
    const LineCase cases[] = {
        {"right", {1, 1}, {5, 1}, {"......", ".####.", "......", "......", "......"}},
        {"left", {5, 1}, {1, 1}, {"......", "..####", "......", "......", "......"}},
        {"down", {2, 0}, {2, 4}, {"..#...", "..#...", "..#...", "..#...", "......"}},
        {"up", {2, 4}, {2, 0}, {"......", "..#...", "..#...", "..#...", "..#..."}},
        {"diagonal", {0, 0}, {4, 4}, {"#.....", ".#....", "..#...", "...#..", "......"}},
        {"anti-diagonal", {4, 0}, {0, 4}, {"....#.", "...#..", "..#...", ".#....", "......"}},
        {"single pixel", {3, 3}, {4, 3}, {"......", "......", "......", "...#..", "......"}},
        {"no length", {3, 3}, {3, 3}, {"......", "......", "......", "......", "......"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(6, 5);
        ASSERT_TRUE(MoveToEx(s.dc, c.from.x, c.from.y, nullptr));
        ASSERT_TRUE(LineTo(s.dc, c.to.x, c.to.y));
        EXPECT_EQ(Joined(s.Picture()), Joined(c.picture));
        POINT at{};
        ASSERT_TRUE(GetCurrentPositionEx(s.dc, &at));
        EXPECT_EQ(at.x, c.to.x);
        EXPECT_EQ(at.y, c.to.y);
    }
}

// Lines whose slope puts the ideal line exactly between two pixels: the
// choice matches Windows in each direction.
TEST(GdiLines, HalfwayStepsFallOnTheSameSideAsWindows) {
    const LineCase cases[] = {
        {"x-major right", {0, 0}, {4, 2}, {"##....", "..##..", "......", "......", "......"}},
        {"x-major left", {4, 2}, {0, 0}, {".#....", "..##..", "....#.", "......", "......"}},
        {"x-major right up", {0, 2}, {4, 0}, {"...#..", ".##...", "#.....", "......", "......"}},
        {"x-major left down", {4, 0}, {0, 2}, {"...##.", ".##...", "......", "......", "......"}},
        {"y-major down", {0, 0}, {2, 4}, {"#.....", "#.....", ".#....", ".#....", "......"}},
        {"y-major up", {2, 4}, {0, 0}, {"......", "#.....", ".#....", ".#....", "..#..."}},
        {"y-major down left", {2, 0}, {0, 4}, {"..#...", ".#....", ".#....", "#.....", "......"}},
        {"shallow", {0, 4}, {5, 1}, {"......", "......", "...##.", ".##...", "#....."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(6, 5);
        MoveToEx(s.dc, c.from.x, c.from.y, nullptr);
        LineTo(s.dc, c.to.x, c.to.y);
        EXPECT_EQ(Joined(s.Picture()), Joined(c.picture));
    }
}

TEST(GdiLines, PolylineDrawsEverySegmentAndLeavesThePositionAlone) {
    Scene s(6, 5);
    MoveToEx(s.dc, 5, 4, nullptr);
    const POINT points[] = {{0, 0}, {4, 0}, {4, 3}, {1, 3}};
    ASSERT_TRUE(Polyline(s.dc, points, 4));
    EXPECT_PICTURE(s, "#####.", "....#.", "....#.", "..###.", "......");
    POINT at{};
    GetCurrentPositionEx(s.dc, &at);
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 4);
}

TEST(GdiLines, PolylineToStartsAtThePositionAndMovesIt) {
    Scene s(6, 5);
    MoveToEx(s.dc, 0, 4, nullptr);
    const POINT points[] = {{0, 1}, {5, 1}};
    ASSERT_TRUE(PolylineTo(s.dc, points, 2));
    EXPECT_PICTURE(s, "......", "#####.", "#.....", "#.....", "#.....");
    POINT at{};
    GetCurrentPositionEx(s.dc, &at);
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 1);
}

TEST(GdiLines, PolylineNeedsTwoPoints) {
    Scene s(4, 4);
    const POINT one[] = {{1, 1}};
    EXPECT_FALSE(Polyline(s.dc, one, 1));
    EXPECT_FALSE(Polyline(s.dc, one, 0));
    EXPECT_EQ(s.Count(kInk), 0);
}

TEST(GdiLines, NullPenDrawsNothingButStillMoves) {
    Scene s(6, 5, PS_NULL);
    MoveToEx(s.dc, 0, 0, nullptr);
    EXPECT_TRUE(LineTo(s.dc, 5, 4));
    EXPECT_EQ(s.Count(kInk), 0);
    POINT at{};
    GetCurrentPositionEx(s.dc, &at);
    EXPECT_EQ(at.x, 5);
}

TEST(GdiLines, LinesLeavingTheBitmapAreClipped) {
    Scene s(6, 5);
    MoveToEx(s.dc, -100, 2, nullptr);
    EXPECT_TRUE(LineTo(s.dc, 100000, 2));
    MoveToEx(s.dc, 3, -1000000, nullptr);
    EXPECT_TRUE(LineTo(s.dc, 3, 1000000));
    EXPECT_PICTURE(s, "...#..", "...#..", "######", "...#..", "...#..");
}

// A pen wider than one pixel covers its width across the line and, with
// its round ends, reaches past both end points.
TEST(GdiLines, WidePensCoverTheirWidth) {
    struct Case {
        int width;
        int rows;  // rows covered by a horizontal line
    };
    for (Case c : {Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.width);
        Scene s(20, 12, PS_SOLID, c.width);
        MoveToEx(s.dc, 6, 6, nullptr);
        LineTo(s.dc, 13, 6);
        int rows = 0;
        for (int y = 0; y < 12; ++y) rows += s.At(9, y) == kInk;
        EXPECT_EQ(rows, c.rows);
        // Column 9 is covered around row 6 without holes.
        for (int y = 0; y < 12; ++y)
            if (s.At(9, y) == kInk) {
                EXPECT_LE(std::abs(y - 6), c.width / 2) << y;
            }
        // Both end points are covered.
        EXPECT_EQ(s.At(6, 6), kInk);
        EXPECT_EQ(s.At(13, 6), kInk);
    }
}

// ------------------------------------------------------------------ dashes

// The runs of ink along row y: lengths of alternating ink and gap, from x0.
std::vector<int> Runs(const DibCanvas& c, int y, int x0, int x1, COLORREF ink) {
    std::vector<int> runs;
    bool on = true;
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        bool is = c.At(x, y) == ink;
        if (is == on) {
            ++n;
        } else {
            runs.push_back(n);
            on = is;
            n = 1;
        }
    }
    runs.push_back(n);
    return runs;
}

TEST(GdiLines, StyledPensRepeatTheirDashes) {
    struct Case {
        const char* name;
        int style;
        std::vector<int> period;  // dash, gap, dash, gap ...
    };
    const Case cases[] = {
        {"PS_DASH", PS_DASH, {18, 6}},
        {"PS_DOT", PS_DOT, {3, 3}},
        {"PS_DASHDOT", PS_DASHDOT, {9, 6, 3, 6}},
        {"PS_DASHDOTDOT", PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(100, 3, c.style);
        MoveToEx(s.dc, 0, 1, nullptr);
        LineTo(s.dc, 100, 1);
        std::vector<int> runs = Runs(s, 1, 0, 96, kInk);
        ASSERT_GE(runs.size(), c.period.size() * 2);
        for (size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], c.period[i % c.period.size()]) << i;
    }
}

TEST(GdiLines, DashGapsTakeTheBackgroundColourOnlyWhenOpaque) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        Scene s(30, 3, PS_DASH);
        SetBkColor(s.dc, RGB(0, 255, 0));
        SetBkMode(s.dc, mode);
        MoveToEx(s.dc, 0, 1, nullptr);
        LineTo(s.dc, 30, 1);
        for (int x = 18; x < 24; ++x) EXPECT_EQ(s.At(x, 1), mode == OPAQUE ? RGB(0, 255, 0) : kWhite) << x;
        EXPECT_EQ(s.At(17, 1), kInk);
        EXPECT_EQ(s.At(24, 1), kInk);
    }
}

// The pattern runs on across the joints of a polyline.
TEST(GdiLines, DashesContinueFromOneSegmentToTheNext) {
    Scene s(20, 12, PS_DOT);
    const POINT points[] = {{0, 1}, {4, 1}, {4, 11}};
    Polyline(s.dc, points, 3);
    // Row 1: x 0-2 on, x 3 off (first pixel of the gap); column 4 continues
    // the gap for two more pixels, then three on.
    EXPECT_EQ(Runs(s, 1, 0, 4, kInk), (std::vector<int>{3, 1}));
    std::string column;
    for (int y = 1; y < 11; ++y) column += s.At(4, y) == kInk ? '#' : '.';
    EXPECT_EQ(column, "..###...##");
}

// A dotted rectangle starts its pattern at the top right corner and runs
// anticlockwise: along the top to the left, down the left side.
TEST(GdiShapes, StyledRectangleRunsAnticlockwiseFromTheTopRight) {
    Scene s(24, 17, PS_DOT, 1, true);
    SetBkMode(s.dc, TRANSPARENT);
    ASSERT_TRUE(Rectangle(s.dc, 2, 2, 20, 15));
    EXPECT_EQ(s.Row(2, kInk), ".....###...###...###....");
    EXPECT_EQ(s.Row(14, kInk), "...###...###...###......");
    std::string left, right;
    for (int y = 0; y < 17; ++y) {
        left += s.At(2, y) == kInk ? '#' : '.';
        right += s.At(19, y) == kInk ? '#' : '.';
    }
    EXPECT_EQ(left, "...###...###.....");
    EXPECT_EQ(right, "..#.###...###....");
}

// Round outlines take the pattern too: dashes and (opaque) gaps together
// make the solid outline.
TEST(GdiShapes, StyledRoundOutlinesAlternateDashesAndGaps) {
    const COLORREF gap = RGB(0, 255, 0);
    for (auto draw : {+[](HDC dc) { return Ellipse(dc, 2, 2, 22, 17); },
                      +[](HDC dc) { return RoundRect(dc, 2, 2, 22, 17, 9, 7); }}) {
        Scene solid(24, 19, PS_SOLID, 1, true), dotted(24, 19, PS_DOT, 1, true);
        SetBkColor(dotted.dc, gap);
        ASSERT_TRUE(draw(solid.dc));
        ASSERT_TRUE(draw(dotted.dc));
        int ink = 0, gaps = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 24; ++x) {
                COLORREF c = dotted.At(x, y);
                EXPECT_EQ(c == kInk || c == gap, solid.At(x, y) == kInk) << x << "," << y;
                ink += c == kInk;
                gaps += c == gap;
            }
        EXPECT_GT(ink, 0);
        EXPECT_GT(gaps, 0);
        EXPECT_LE(std::abs(ink - gaps), (ink + gaps) / 4);
    }
}

// ------------------------------------------------------------------ raster operations

TEST(GdiLines, PenPixelsFollowEveryBinaryRasterOperation) {
    const BYTE pen = 0xC0, dst = 0xA0;  // bits 11.. and 1.1.
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        SCOPED_TRACE(rop2);
        DibCanvas c(3, 1, RGB(dst, dst, dst));
        HPEN p = CreatePen(PS_SOLID, 1, RGB(pen, pen, pen));
        HGDIOBJ old = SelectObject(c.dc, p);
        EXPECT_EQ(SetROP2(c.dc, rop2), R2_COPYPEN);
        MoveToEx(c.dc, 0, 0, nullptr);
        LineTo(c.dc, 2, 0);
        // Bit (P << 1 | D) of rop2 - 1 is the result for pen bit P and destination bit D.
        int table = rop2 - 1;
        BYTE expected = 0;
        for (int bit = 0; bit < 8; ++bit) {
            int p1 = (pen >> bit) & 1, d1 = (dst >> bit) & 1;
            if ((table >> ((p1 << 1) | d1)) & 1) expected = static_cast<BYTE>(expected | (1 << bit));
        }
        EXPECT_EQ(c.At(0, 0), RGB(expected, expected, expected));
        EXPECT_EQ(c.At(1, 0), RGB(expected, expected, expected));
        EXPECT_EQ(c.At(2, 0), RGB(dst, dst, dst));
        SelectObject(c.dc, old);
        DeleteObject(p);
    }
}

// With R2_XORPEN each part of a figure combines its pixels once: a
// rectangle, or any figure with a wide pen, writes each pixel once (what
// R2_COPYPEN paints, XORed with the white below); one-pixel outlines of
// round figures are drawn over a fill of the whole figure (the null-pen
// fill and the null-brush outline XORed together). A second draw restores
// the bitmap.
TEST(GdiShapes, XorCombinesEachPartOnceAndTwiceRestores) {
    struct Figure {
        const char* name;
        int penWidth;
        void (*draw)(HDC);
        bool layered = false;
    };
    const Figure figures[] = {
        {"rectangle", 1, [](HDC dc) { Rectangle(dc, 2, 2, 17, 13); }},
        {"wide rectangle", 4, [](HDC dc) { Rectangle(dc, 3, 3, 16, 12); }},
        {"ellipse", 1, [](HDC dc) { Ellipse(dc, 1, 1, 19, 14); }, true},
        {"wide ellipse", 3, [](HDC dc) { Ellipse(dc, 2, 2, 18, 13); }},
        {"round rectangle", 1, [](HDC dc) { RoundRect(dc, 1, 1, 19, 15, 8, 6); }, true},
        {"wide polyline", 5,
         [](HDC dc) {
             const POINT p[] = {{2, 2}, {17, 3}, {4, 13}, {15, 12}};
             Polyline(dc, p, 4);
         }},
        {"convex polygon", 1,
         [](HDC dc) {
             const POINT p[] = {{10, 0}, {18, 6}, {14, 15}, {3, 13}, {1, 4}};
             Polygon(dc, p, 5);
         },
         true},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        Scene copy(20, 16, PS_SOLID, f.penWidth), fillOnly(20, 16, PS_NULL), lineOnly(20, 16, PS_SOLID, 1, true);
        f.draw(copy.dc);
        f.draw(fillOnly.dc);
        f.draw(lineOnly.dc);
        Scene s(20, 16, PS_SOLID, f.penWidth);
        SetROP2(s.dc, R2_XORPEN);
        f.draw(s.dc);
        EXPECT_GT(s.Count(kWhite), 0);
        EXPECT_LT(s.Count(kWhite), 20 * 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                COLORREF c = copy.At(x, y);
                COLORREF expected = c == kWhite ? kWhite : (c ^ kWhite);
                if (f.layered)
                    expected =
                        kWhite ^ (fillOnly.At(x, y) == kPaint ? kPaint : 0) ^ (lineOnly.At(x, y) == kInk ? kInk : 0);
                EXPECT_EQ(s.At(x, y), expected) << x << "," << y;
            }
        f.draw(s.dc);
        EXPECT_EQ(s.Count(kWhite), 20 * 16);
    }
}

// One-pixel segments are drawn one by one: where two cross, the pixel is
// combined twice, so an XOR pen leaves it as it was.
TEST(GdiLines, CrossingSegmentsCombineTheirPixelTwice) {
    Scene s(9, 9);
    SetROP2(s.dc, R2_XORPEN);
    const POINT cross[] = {{0, 4}, {8, 4}, {4, 0}, {4, 8}};
    ASSERT_TRUE(Polyline(s.dc, cross, 4));
    EXPECT_EQ(s.At(4, 4), kWhite);
    EXPECT_EQ(s.At(3, 4), kWhite ^ kInk);
    EXPECT_EQ(s.At(4, 3), kWhite ^ kInk);
    // A wide pen covers the whole path once.
    Scene w(12, 12, PS_SOLID, 3);
    SetROP2(w.dc, R2_XORPEN);
    const POINT wide[] = {{1, 6}, {10, 6}, {6, 1}, {6, 10}};
    ASSERT_TRUE(Polyline(w.dc, wide, 4));
    EXPECT_EQ(w.At(6, 6), kWhite ^ kInk);
}

// ------------------------------------------------------------------ rectangles

TEST(GdiShapes, RectangleOutlinesItsEdgesAndFillsTheInside) {
    Scene s(8, 7);
    ASSERT_TRUE(Rectangle(s.dc, 1, 1, 7, 6));
    EXPECT_PICTURE(s, "........", ".######.", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".######.", "........");
}

TEST(GdiShapes, RectangleVariants) {
    struct Case {
        const char* name;
        int penStyle, penWidth;
        bool nullBrush;
        RECT r;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"swapped corners",
         PS_SOLID,
         1,
         false,
         {7, 6, 1, 1},
         {"........", ".######.", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
        {"null brush",
         PS_SOLID,
         1,
         true,
         {1, 1, 7, 6},
         {"........", ".######.", ".#....#.", ".#....#.", ".#....#.", ".######.", "........"}},
        {"null pen",
         PS_NULL,
         1,
         false,
         {1, 1, 7, 6},
         {"........", ".ooooo..", ".ooooo..", ".ooooo..", ".ooooo..", "........", "........"}},
        {"two pixels",
         PS_SOLID,
         1,
         false,
         {1, 1, 3, 3},
         {"........", ".##.....", ".##.....", "........", "........", "........", "........"}},
        {"inside frame 2",
         PS_INSIDEFRAME,
         2,
         false,
         {1, 1, 7, 7},
         {"........", ".######.", ".######.", ".##oo##.", ".##oo##.", ".######.", ".######."}},
        // Wide pens straddle the outline, with round joins at the corners.
        {"width 2",
         PS_SOLID,
         2,
         false,
         {2, 2, 7, 6},
         {"........", ".######.", ".######.", ".##oo##.", ".######.", ".######.", "........"}},
        {"width 3",
         PS_SOLID,
         3,
         false,
         {2, 2, 7, 6},
         {"........", "..#####.", ".#######", ".#######", ".#######", ".#######", "..#####."}},
        {"width 3 with inside",
         PS_SOLID,
         3,
         false,
         {1, 1, 7, 6},
         {".######.", "########", "########", "###oo###", "########", "########", ".######."}},
        {"inside frame 3",
         PS_INSIDEFRAME,
         3,
         false,
         {0, 0, 8, 7},
         {".######.", "########", "########", "###oo###", "########", "########", ".######."}},
        {"zero width",
         PS_SOLID,
         1,
         false,
         {3, 1, 3, 6},
         {"........", "........", "........", "........", "........", "........", "........"}},
        {"one column",
         PS_SOLID,
         1,
         false,
         {3, 1, 4, 6},
         {"........", "...#....", "...#....", "...#....", "...#....", "...#....", "........"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(8, 7, c.penStyle, c.penWidth, c.nullBrush);
        EXPECT_TRUE(Rectangle(s.dc, c.r.left, c.r.top, c.r.right, c.r.bottom));
        EXPECT_EQ(Joined(s.Picture()), Joined(c.picture));
    }
}

TEST(GdiShapes, RectangleTakesTheBrushRasterOperation) {
    Scene s(6, 6);
    SetROP2(s.dc, R2_NOT);
    Rectangle(s.dc, 0, 0, 6, 6);
    // Both the outline and the inside invert white to black.
    EXPECT_EQ(s.Count(RGB(0, 0, 0)), 36);
}

TEST(GdiShapes, HatchedBrushFillsInsideTheOutline) {
    DibCanvas c(12, 12);
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(c.dc, hatch);
    SetBkMode(c.dc, TRANSPARENT);
    Rectangle(c.dc, 0, 0, 12, 12);
    // HS_HORIZONTAL draws row 3 of every 8 rows; the others keep white when transparent.
    EXPECT_EQ(c.Row(3, RGB(0, 0, 0)), "############");
    EXPECT_EQ(c.Row(4, RGB(0, 0, 0)), "#..........#");
    SelectObject(c.dc, old);
    DeleteObject(hatch);
}

// ------------------------------------------------------------------ ellipses and round rectangles

// What must hold of a figure inside a box whatever the exact raster: the
// middle of each side is reached, the corners are not, nothing lies
// outside, and the figure is symmetric.
void ExpectRoundFigure(const Scene& s, const RECT& box, bool filled) {
    int w = box.right - box.left, h = box.bottom - box.top;
    int mx = box.left + w / 2, my = box.top + h / 2;
    EXPECT_EQ(s.At(mx, box.top), kInk);
    EXPECT_EQ(s.At(mx, box.bottom - 1), kInk);
    EXPECT_EQ(s.At(box.left, my), kInk);
    EXPECT_EQ(s.At(box.right - 1, my), kInk);
    EXPECT_EQ(s.At(box.left, box.top), kWhite);
    EXPECT_EQ(s.At(box.right - 1, box.top), kWhite);
    EXPECT_EQ(s.At(box.left, box.bottom - 1), kWhite);
    EXPECT_EQ(s.At(box.right - 1, box.bottom - 1), kWhite);
    EXPECT_EQ(s.At(mx, my), filled ? kPaint : kWhite);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            if (!in) {
                EXPECT_EQ(s.At(x, y), kWhite) << x << "," << y;
            }
            if (in) {
                int mirrorX = box.left + box.right - 1 - x, mirrorY = box.top + box.bottom - 1 - y;
                EXPECT_EQ(s.At(x, y), s.At(mirrorX, y)) << x << "," << y;
                EXPECT_EQ(s.At(x, y), s.At(x, mirrorY)) << x << "," << y;
            }
        }
}

TEST(GdiShapes, EllipseStaysInsideItsBox) {
    const RECT boxes[] = {{2, 2, 18, 14}, {1, 3, 20, 12}, {4, 1, 9, 15}, {0, 0, 21, 16}};
    for (const RECT& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.left << "," << b.top << "," << b.right << "," << b.bottom);
        Scene s(22, 16);
        ASSERT_TRUE(Ellipse(s.dc, b.left, b.top, b.right, b.bottom));
        ExpectRoundFigure(s, b, true);
    }
}

TEST(GdiShapes, RoundRectKeepsStraightEdgesBetweenItsCorners) {
    Scene s(22, 16);
    const RECT b{1, 2, 21, 15};
    ASSERT_TRUE(RoundRect(s.dc, b.left, b.top, b.right, b.bottom, 8, 6));
    ExpectRoundFigure(s, b, true);
    // The edges are straight well away from the corners.
    for (int x = 6; x < 16; ++x) {
        EXPECT_EQ(s.At(x, b.top), kInk) << x;
        EXPECT_EQ(s.At(x, b.bottom - 1), kInk) << x;
        EXPECT_EQ(s.At(x, b.top + 1), kPaint) << x;
    }
    for (int y = 6; y < 11; ++y) {
        EXPECT_EQ(s.At(b.left, y), kInk) << y;
        EXPECT_EQ(s.At(b.right - 1, y), kInk) << y;
    }
}

TEST(GdiShapes, EllipseOutlineIsClosed) {
    // Every outline pixel of a one-pixel pen touches two others (of its
    // eight neighbours), and the inside is enclosed: a flood from the
    // centre through non-ink pixels never reaches the border.
    Scene s(24, 18);
    Ellipse(s.dc, 1, 1, 23, 17);
    std::vector<int> seen(24 * 18, 0);
    std::vector<POINT> stack{{12, 9}};
    while (!stack.empty()) {
        POINT p = stack.back();
        stack.pop_back();
        if (p.x < 0 || p.y < 0 || p.x >= 24 || p.y >= 18) {
            ADD_FAILURE() << "the inside leaks out";
            break;
        }
        int& v = seen[static_cast<size_t>(p.y * 24 + p.x)];
        if (v || s.At(p.x, p.y) == kInk) continue;
        v = 1;
        stack.push_back({p.x + 1, p.y});
        stack.push_back({p.x - 1, p.y});
        stack.push_back({p.x, p.y + 1});
        stack.push_back({p.x, p.y - 1});
    }
    // Everything inside is brush.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            if (seen[static_cast<size_t>(y * 24 + x)]) {
                EXPECT_EQ(s.At(x, y), kPaint) << x << "," << y;
            }
}

// Unlike a rectangle, a round figure without a pen keeps its full size:
// the brush covers exactly what outline and inside cover with a pen.
TEST(GdiShapes, NullPenRoundFiguresKeepTheirSize) {
    for (auto draw : {+[](HDC dc) { return Ellipse(dc, 2, 2, 19, 14); },
                      +[](HDC dc) { return RoundRect(dc, 2, 2, 19, 14, 7, 5); }}) {
        Scene outlined(22, 16), bare(22, 16, PS_NULL);
        ASSERT_TRUE(draw(outlined.dc));
        ASSERT_TRUE(draw(bare.dc));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 22; ++x)
                EXPECT_EQ(bare.At(x, y) == kPaint, outlined.At(x, y) != kWhite) << x << "," << y;
    }
}

TEST(GdiShapes, InsideFramePenKeepsWideOutlinesInTheBox) {
    for (auto draw :
         {+[](HDC dc) { return Ellipse(dc, 3, 3, 19, 15); }, +[](HDC dc) { return Rectangle(dc, 3, 3, 19, 15); },
          +[](HDC dc) { return RoundRect(dc, 3, 3, 19, 15, 6, 6); }}) {
        Scene s(22, 18, PS_INSIDEFRAME, 3);
        ASSERT_TRUE(draw(s.dc));
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 22; ++x)
                if (x < 3 || x >= 19 || y < 3 || y >= 15) {
                    EXPECT_EQ(s.At(x, y), kWhite) << x << "," << y;
                }
        // The outline is at least three pixels thick at the middle of each
        // side, and the brush fills the middle.
        EXPECT_EQ(s.At(3, 9), kInk);
        EXPECT_EQ(s.At(18, 9), kInk);
        EXPECT_GE(Runs(s, 9, 3, 19, kInk)[0], 3);
        for (int y = 3; y < 6; ++y) EXPECT_EQ(s.At(11, y), kInk) << y;
        for (int y = 12; y < 15; ++y) EXPECT_EQ(s.At(11, y), kInk) << y;
        EXPECT_EQ(s.At(11, 9), kPaint);
    }
}

// ------------------------------------------------------------------ arcs, pies and chords

// A box of 20 x 16 whose centre is (11.5, 9.5); the quarter from the
// radial to the right up to the radial to the top is its top right.
const RECT kArcBox{2, 2, 22, 18};

// Whether any pixel of `c` in [x0, x1) x [y0, y1) has colour `colour`.
bool AnyIn(const Scene& s, int x0, int y0, int x1, int y1, COLORREF colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (s.At(x, y) == colour) return true;
    return false;
}

TEST(GdiShapes, ArcDrawsTheQuarterBetweenItsRadials) {
    Scene s(24, 20);
    ASSERT_TRUE(Arc(s.dc, kArcBox.left, kArcBox.top, kArcBox.right, kArcBox.bottom, 30, 9, 11, -10));
    EXPECT_TRUE(AnyIn(s, 10, 2, 14, 3, kInk));    // the top of the ellipse
    EXPECT_TRUE(AnyIn(s, 21, 7, 22, 10, kInk));   // its right end
    EXPECT_TRUE(AnyIn(s, 16, 2, 22, 8, kInk));    // the curve between
    EXPECT_FALSE(AnyIn(s, 0, 0, 10, 20, kInk));   // nothing on the left
    EXPECT_FALSE(AnyIn(s, 0, 12, 24, 20, kInk));  // nor below
    EXPECT_EQ(s.Count(kPaint), 0);                // an arc is never filled
    POINT at{};
    GetCurrentPositionEx(s.dc, &at);
    EXPECT_EQ(at.x, 0);
}

TEST(GdiShapes, ArcWithEqualRadialsIsTheWholeEllipse) {
    Scene s(24, 20);
    ASSERT_TRUE(Arc(s.dc, kArcBox.left, kArcBox.top, kArcBox.right, kArcBox.bottom, 30, 9, 30, 9));
    EXPECT_TRUE(AnyIn(s, 10, 2, 14, 3, kInk));
    EXPECT_TRUE(AnyIn(s, 10, 17, 14, 18, kInk));
    EXPECT_TRUE(AnyIn(s, 2, 8, 3, 12, kInk));
    EXPECT_TRUE(AnyIn(s, 21, 8, 22, 12, kInk));
    EXPECT_FALSE(AnyIn(s, 2, 2, 4, 4, kInk));
}

TEST(GdiShapes, PieFillsItsSectorAndChordItsSegment) {
    Scene pie(24, 20);
    ASSERT_TRUE(Pie(pie.dc, kArcBox.left, kArcBox.top, kArcBox.right, kArcBox.bottom, 30, 9, 11, -10));
    EXPECT_EQ(pie.At(16, 6), kPaint);
    EXPECT_FALSE(AnyIn(pie, 2, 2, 10, 18, kPaint));
    EXPECT_FALSE(AnyIn(pie, 2, 12, 22, 18, kPaint));
    EXPECT_TRUE(AnyIn(pie, 14, 8, 20, 11, kInk));  // the radius to the right
    EXPECT_TRUE(AnyIn(pie, 10, 4, 13, 8, kInk));   // the radius to the top

    // The half above the chord from the right end to the left end.
    Scene chord(24, 20);
    ASSERT_TRUE(Chord(chord.dc, kArcBox.left, kArcBox.top, kArcBox.right, kArcBox.bottom, 30, 9, -10, 9));
    EXPECT_EQ(chord.At(11, 5), kPaint);
    EXPECT_EQ(chord.At(5, 7), kPaint);
    EXPECT_FALSE(AnyIn(chord, 2, 11, 22, 18, kPaint));
    EXPECT_FALSE(AnyIn(chord, 2, 12, 22, 18, kInk));
    EXPECT_TRUE(AnyIn(chord, 8, 8, 16, 11, kInk));  // the chord itself

    // From the left end to the right end: the half below.
    Scene lower(24, 20);
    ASSERT_TRUE(Chord(lower.dc, kArcBox.left, kArcBox.top, kArcBox.right, kArcBox.bottom, -10, 10, 30, 10));
    EXPECT_EQ(lower.At(11, 14), kPaint);
    EXPECT_FALSE(AnyIn(lower, 2, 2, 22, 8, kPaint));
}

// ------------------------------------------------------------------ polygons

TEST(GdiShapes, PolygonFillsByTheFillMode) {
    // A square wound twice over its left half: the overlap is outside for
    // ALTERNATE and inside for WINDING.
    const POINT points[] = {{1, 1}, {13, 1}, {13, 11}, {1, 11}, {1, 1}, {7, 1}, {7, 11}, {1, 11}};
    struct Case {
        int mode;
        COLORREF left;
    };
    for (Case c : {Case{ALTERNATE, kWhite}, Case{WINDING, kPaint}}) {
        SCOPED_TRACE(c.mode);
        Scene s(15, 13);
        EXPECT_EQ(SetPolyFillMode(s.dc, c.mode), ALTERNATE);
        EXPECT_EQ(GetPolyFillMode(s.dc), c.mode);
        ASSERT_TRUE(Polygon(s.dc, points, 8));
        EXPECT_EQ(s.At(4, 6), c.left);
        EXPECT_EQ(s.At(10, 6), kPaint);
        EXPECT_EQ(s.At(7, 6), kInk);
        EXPECT_EQ(s.At(13, 6), kInk);
    }
}

TEST(GdiShapes, PolygonClosesItselfAndMatchesRectangle) {
    Scene s(8, 7);
    const POINT points[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    ASSERT_TRUE(Polygon(s.dc, points, 4));
    EXPECT_PICTURE(s, "........", ".######.", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".######.", "........");
}

TEST(GdiShapes, NullPenPolygonFillsLeftAndTopEdgesOnly) {
    Scene s(8, 7, PS_NULL);
    const POINT points[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    ASSERT_TRUE(Polygon(s.dc, points, 4));
    EXPECT_PICTURE(s, "........", ".ooooo..", ".ooooo..", ".ooooo..", ".ooooo..", "........", "........");
}

TEST(GdiShapes, PolyPolygonDrawsEachPolygon) {
    Scene s(12, 6);
    const POINT points[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {6, 0}, {10, 0}, {10, 4}, {6, 4}};
    const INT counts[] = {4, 4};
    ASSERT_TRUE(PolyPolygon(s.dc, points, counts, 2));
    EXPECT_PICTURE(s, "#####.#####.", "#ooo#.#ooo#.", "#ooo#.#ooo#.", "#ooo#.#ooo#.", "#####.#####.", "............");
}

TEST(GdiShapes, PolygonNeedsTwoPoints) {
    Scene s(4, 4);
    const POINT one[] = {{1, 1}};
    EXPECT_FALSE(Polygon(s.dc, one, 1));
    const INT counts[] = {1};
    EXPECT_FALSE(PolyPolygon(s.dc, one, counts, 1));
}

// Figures far larger than the bitmap draw their visible part, without
// walking or storing what lies outside.
TEST(GdiShapes, HugeFiguresDrawTheirVisiblePart) {
    Scene s(8, 7);
    ASSERT_TRUE(Rectangle(s.dc, -100000, 2, 100000, 5));
    EXPECT_PICTURE(s, "........", "........", "########", "oooooooo", "########", "........", "........");
    Scene e(8, 7);
    ASSERT_TRUE(Ellipse(e.dc, -100000, -100000, 100000, 100000));
    EXPECT_EQ(e.Count(kPaint), 56);
    Scene l(8, 7, PS_DOT);
    const COLORREF gap = RGB(0, 255, 0);
    SetBkColor(l.dc, gap);
    MoveToEx(l.dc, -100000, -100000 + 3, nullptr);
    ASSERT_TRUE(LineTo(l.dc, 100000, 100000 + 3));
    // The diagonal through (0, 3) keeps its place, in dots and gaps.
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(l.At(x, x + 3) == kInk || l.At(x, x + 3) == gap) << x;
    EXPECT_EQ(l.Count(kWhite), 56 - 4);
    EXPECT_GT(l.Count(kInk), 0);
}

// ------------------------------------------------------------------ bad handles

TEST(GdiShapes, EveryFunctionRefusesABadDC) {
    HDC bad = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x4321));
    const POINT p[] = {{0, 0}, {3, 3}, {0, 3}};
    const INT counts[] = {3};
    struct Case {
        const char* name;
        BOOL result;
    };
    const Case cases[] = {
        {"LineTo", LineTo(bad, 1, 1)},
        {"Polyline", Polyline(bad, p, 3)},
        {"PolylineTo", PolylineTo(bad, p, 3)},
        {"Rectangle", Rectangle(bad, 0, 0, 3, 3)},
        {"RoundRect", RoundRect(bad, 0, 0, 3, 3, 1, 1)},
        {"Ellipse", Ellipse(bad, 0, 0, 3, 3)},
        {"Polygon", Polygon(bad, p, 3)},
        {"PolyPolygon", PolyPolygon(bad, p, counts, 1)},
        {"Arc", Arc(bad, 0, 0, 3, 3, 3, 1, 1, 0)},
        {"Pie", Pie(bad, 0, 0, 3, 3, 3, 1, 1, 0)},
        {"Chord", Chord(bad, 0, 0, 3, 3, 3, 1, 1, 0)},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.result) << c.name;
    SetLastError(0);
    EXPECT_FALSE(Rectangle(bad, 0, 0, 3, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(LineTo(bad, 3, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
