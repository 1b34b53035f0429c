// Sizes and coordinates at the ends of the int range: every drawing call
// returns without overflowing (the sanitizer builds abort on signed
// overflow), and what lies inside the bitmap is still drawn.
#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

using gditest::DibCanvas;

const int kEnds[] = {INT_MIN, INT_MIN + 1, -1000000000, -65536, 65536, 1000000000, INT_MAX - 1, INT_MAX};

TEST(GdiHostile, ShapesAndBlitsAtTheEndsOfTheIntRange) {
    // Wine rasterises figures billions of pixels across before clipping
    // them and takes minutes for this table.
    SKIP_ON_WINE("figures billions of pixels across take Wine minutes");
    DibCanvas canvas(16, 16);
    DibCanvas source(4, 4, RGB(10, 20, 30));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
    for (int width : {0, 1, 3, 46341, 65536, INT_MAX}) {
        HPEN pen = CreatePen(PS_SOLID, width, RGB(200, 0, 0));
        HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
        for (int a : kEnds) {
            for (int b : kEnds) {
                Rectangle(canvas.dc, a, b, b, a);
                Ellipse(canvas.dc, a, 2, b, 12);
                RoundRect(canvas.dc, a, b, 8, 8, a, b);
                MoveToEx(canvas.dc, a, b, nullptr);
                LineTo(canvas.dc, b, a);
                POINT points[3] = {{a, b}, {b, a}, {4, 4}};
                Polygon(canvas.dc, points, 3);
                Polyline(canvas.dc, points, 3);
                Arc(canvas.dc, a, a, b, b, a, 0, 0, b);
                Pie(canvas.dc, 0, 0, 16, 16, a, b, b, a);
            }
        }
        SelectObject(canvas.dc, oldPen);
        DeleteObject(pen);
    }
    for (int a : kEnds) {
        for (int b : kEnds) {
            PatBlt(canvas.dc, a, b, b, a, PATCOPY);
            BitBlt(canvas.dc, a, b, b, a, source.dc, a, b, SRCCOPY);
            BitBlt(canvas.dc, 0, 0, 4, 4, source.dc, a, b, SRCCOPY);
            StretchBlt(canvas.dc, a, b, b, a, source.dc, 0, 0, 4, 4, SRCCOPY);
            StretchBlt(canvas.dc, 0, 0, 16, 16, source.dc, a, b, b, a, SRCCOPY);
            RECT r{a, b, b, a};
            FillRect(canvas.dc, &r, brush);
            FrameRect(canvas.dc, &r, brush);
            InvertRect(canvas.dc, &r);
            SetPixel(canvas.dc, a, b, RGB(1, 1, 1));
            GetPixel(canvas.dc, a, b);
            SetViewportOrgEx(canvas.dc, a, b, nullptr);
            PatBlt(canvas.dc, 0, 0, 4, 4, PATCOPY);
            SetViewportOrgEx(canvas.dc, 0, 0, nullptr);
        }
    }
    // The bitmap itself is still drawn on.
    RECT all{0, 0, 16, 16};
    FillRect(canvas.dc, &all, brush);
    EXPECT_EQ(canvas.At(15, 15), RGB(1, 2, 3));
    SelectObject(canvas.dc, oldBrush);
    DeleteObject(brush);
}

TEST(GdiHostile, TextAtTheEndsOfTheIntRangeAndHugeFonts) {
    DibCanvas canvas(32, 16);
    for (LONG height : {0L, 1L, -1L, 1000000L, -1000000L, 100000000L, (long)INT_MAX, (long)INT_MIN}) {
        LOGFONTA log{};
        log.lfHeight = height;
        std::strcpy(log.lfFaceName, "Arial");
        HFONT font = CreateFontIndirectA(&log);
        ASSERT_NE(font, nullptr) << height;
        HGDIOBJ old = SelectObject(canvas.dc, font);
        TEXTMETRICA tm;
        EXPECT_TRUE(GetTextMetricsA(canvas.dc, &tm)) << height;
        EXPECT_GE(tm.tmHeight, 0) << height;
        SIZE size;
        GetTextExtentPoint32A(canvas.dc, "Wg", 2, &size);
        for (int a : kEnds) {
            TextOutA(canvas.dc, a, a, "Wg", 2);
            int opposite = a == INT_MIN ? INT_MAX : -a;
            RECT r{a, a, opposite, opposite};
            ExtTextOutA(canvas.dc, a, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "Wg", 2, nullptr);
            DrawTextA(canvas.dc, "Wg", 2, &r, DT_CALCRECT);
            DrawTextA(canvas.dc, "Wg", 2, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }
    SetTextCharacterExtra(canvas.dc, INT_MAX);
    SIZE size;
    GetTextExtentPoint32A(canvas.dc, "WWWW", 4, &size);
    TextOutA(canvas.dc, 0, 0, "WWWW", 4);
    SetTextCharacterExtra(canvas.dc, 0);
}

}  // namespace
