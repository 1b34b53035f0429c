// TCanvas: drawing on a window's client area through the window's DC.
#include <gtest/gtest.h>

#include "controls/control.h"
#include "graphics/bitmap.h"
#include "graphics/canvas.h"
#include "tests/graphics/graphics_support.h"
#include "tests/graphics/test_window.h"

using namespace orvalis;
using namespace graphics_test;

namespace {

constexpr COLORREF kPaper = RGB(250, 240, 230);

// A test window wrapped in a control record, its client area filled with
// Paper before each test.
class CanvasOnWindow : public testing::Test {
  protected:
    TestWindow window{160, 100};
    TControl control{window.handle};

    void SetUp() override {
        ASSERT_NE(window.handle, nullptr);
        HDC dc = GetDC(window.handle);
        HBRUSH fill = CreateSolidBrush(kPaper);
        RECT client = {0, 0, 160, 100};
        FillRect(dc, &client, fill);
        DeleteObject(fill);
        ReleaseDC(window.handle, dc);
    }

    COLORREF At(int X, int Y) {
        HDC dc = GetDC(window.handle);
        COLORREF color = GetPixel(dc, X, Y);
        ReleaseDC(window.handle, dc);
        return color;
    }

    // How many pixels of the rectangle have the colour.
    int Count(const RECT& area, COLORREF color) {
        HDC dc = GetDC(window.handle);
        int found = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) found += GetPixel(dc, x, y) == color;
        ReleaseDC(window.handle, dc);
        return found;
    }

    void TearDown() override { control.Handle = nullptr; }
};

TEXTMETRICA FreshMetrics(HWND window) {
    HDC dc = GetDC(window);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(window, dc);
    return metrics;
}

}  // namespace

TEST(Canvas, ConstructionGivesDefaultFontSolidBlackPenAndWindowBrush) {
    TCanvas canvas(nullptr);
    EXPECT_EQ(canvas.Owner, nullptr);
    EXPECT_EQ(canvas.DC, nullptr);
    EXPECT_EQ(canvas.Font.Name, "Tahoma");
    EXPECT_EQ(canvas.Font.Size, 8);
    EXPECT_EQ(canvas.Pen.Style, PS_SOLID);
    EXPECT_EQ(canvas.Pen.Color, 0u);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Brush.Style, BS_SOLID);
    EXPECT_EQ(canvas.Brush.Color, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(canvas.Brush.Hatch, 0);
}

TEST(Canvas, WithoutOwnerNothingIsDrawnOrMeasured) {
    TCanvas canvas(nullptr);
    canvas.BeginDraw();
    EXPECT_EQ(canvas.DC, nullptr);
    canvas.EndDraw();
    canvas.Rectangle(0, 0, 10, 10);
    canvas.Line(0, 0, 10, 10);
    canvas.TextOut(0, 0, "x", RGB(0, 0, 0));
    EXPECT_EQ(canvas.DC, nullptr);
    EXPECT_EQ(canvas.TextHeight("x"), 0);
    EXPECT_EQ(canvas.TextWidth("x"), 0);
}

TEST_F(CanvasOnWindow, ShapesAreOutlinedWithThePenAndFilledWithTheBrush) {
    TCanvas canvas(&control);
    canvas.Pen.SetColor(RGB(0, 0, 255));
    canvas.Brush.SetColor(RGB(0, 200, 0));
    RECT box = {10, 10, 30, 25};
    canvas.Rectangle(&box);
    EXPECT_EQ(At(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(29, 24), RGB(0, 0, 255));
    EXPECT_EQ(At(20, 17), RGB(0, 200, 0));
    EXPECT_EQ(At(30, 25), kPaper);
    EXPECT_EQ(At(9, 9), kPaper);

    canvas.Ellipse(40, 10, 80, 50);
    EXPECT_EQ(At(60, 30), RGB(0, 200, 0));
    EXPECT_EQ(At(41, 11), kPaper);  // the corner of the bounding box stays
    canvas.RoundRect(90, 10, 130, 50, 10, 10);
    EXPECT_EQ(At(110, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(110, 30), RGB(0, 200, 0));
    EXPECT_EQ(At(90, 10), kPaper);
}

TEST_F(CanvasOnWindow, LineDrawsTheWholeSegmentWithoutItsEndPoint) {
    TCanvas canvas(&control);
    canvas.Pen.SetColor(RGB(200, 0, 0));
    canvas.Line(5, 60, 25, 60);
    EXPECT_EQ(Count({5, 60, 25, 61}, RGB(200, 0, 0)), 20);
    EXPECT_EQ(At(25, 60), kPaper);
    EXPECT_EQ(At(4, 60), kPaper);
}

TEST_F(CanvasOnWindow, MoveToAndLineToUseTwoDCsUnlessInsideBeginDraw) {
    TCanvas canvas(&control);
    canvas.Pen.SetColor(RGB(200, 0, 0));
    // Each call gets a fresh DC, whose current position is (0, 0).
    canvas.MoveTo(50, 80);
    canvas.LineTo(50, 90);
    EXPECT_EQ(At(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(At(50, 85), kPaper);
    // Inside BeginDraw and EndDraw they share one DC.
    canvas.BeginDraw();
    canvas.MoveTo(100, 80);
    canvas.LineTo(100, 90);
    canvas.EndDraw();
    EXPECT_EQ(Count({100, 80, 101, 90}, RGB(200, 0, 0)), 10);
}

TEST_F(CanvasOnWindow, TextOutDrawsInTheFontColourOverTheGivenBackground) {
    TCanvas canvas(&control);
    canvas.Font.SetSize(20);
    canvas.Font.SetColor(RGB(0, 0, 160));
    HDC measure = GetDC(window.handle);
    HGDIOBJ previous = SelectObject(measure, canvas.Font.Handle);
    SIZE extent = {};
    GetTextExtentPoint32A(measure, "HH", 2, &extent);
    SelectObject(measure, previous);
    ReleaseDC(window.handle, measure);
    ASSERT_GT(extent.cx, 0);
    RECT cell = {4, 4, 4 + extent.cx, 4 + extent.cy};
    int cellPixels = extent.cx * extent.cy;

    // An opaque background fills the cell, even in black.
    canvas.TextOut(4, 4, "HH", RGB(0, 0, 0));
    int text = Count(cell, RGB(0, 0, 160));
    int background = Count(cell, RGB(0, 0, 0));
    EXPECT_GT(text, 0);
    EXPECT_GT(background, 0);
    EXPECT_EQ(Count(cell, kPaper), 0);
    EXPECT_EQ(At(cell.right, cell.bottom), kPaper);

    // CLR_INVALID (-1) leaves the background as it was.
    SetUp();
    canvas.TextOut(4, 4, "HH", CLR_INVALID);
    EXPECT_EQ(Count(cell, RGB(0, 0, 160)), text);
    EXPECT_GT(Count(cell, kPaper), 0);
    EXPECT_LT(Count(cell, kPaper), cellPixels);
    EXPECT_EQ(Count(cell, RGB(0, 0, 0)), 0);
}

TEST_F(CanvasOnWindow, TextMetricsAreThoseOfTheWindowsOwnFont) {
    TCanvas canvas(&control);
    canvas.Font.SetSize(30);
    TEXTMETRICA metrics = FreshMetrics(window.handle);
    EXPECT_EQ(canvas.TextHeight("x"), metrics.tmHeight);
    EXPECT_EQ(canvas.TextHeight("a much longer text"), metrics.tmHeight);
    EXPECT_EQ(canvas.TextWidth("x"), metrics.tmMaxCharWidth);
    EXPECT_EQ(canvas.TextWidth(""), metrics.tmMaxCharWidth);
    EXPECT_NE(canvas.DC, nullptr);
}

TEST_F(CanvasOnWindow, ObjectsCanBeRecreatedBetweenOperations) {
    TCanvas canvas(&control);
    for (COLORREF color : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
        HPEN oldPen = canvas.Pen.Handle;
        HBRUSH oldBrush = canvas.Brush.Handle;
        HFONT oldFont = canvas.Font.Handle;
        canvas.Pen.SetColor(color);
        canvas.Brush.SetColor(color);
        canvas.Font.SetColor(color);
        // The previous objects were no longer selected, so they are gone.
        if (canvas.Pen.Handle != oldPen) {
            EXPECT_FALSE(IsGdiObject(oldPen));
        }
        if (canvas.Brush.Handle != oldBrush) {
            EXPECT_FALSE(IsGdiObject(oldBrush));
        }
        if (canvas.Font.Handle != oldFont) {
            EXPECT_FALSE(IsGdiObject(oldFont));
        }
        canvas.Rectangle(0, 0, 20, 20);
        canvas.TextOut(30, 0, "x", CLR_INVALID);
        EXPECT_EQ(At(10, 10), color);
        EXPECT_EQ(At(0, 0), color);
    }
}

TEST_F(CanvasOnWindow, DrawsBitmapsOpaquelyAndTransparently) {
    HBITMAP glyph = MakePicture(16, 16, GlyphColor);
    TBitmap bitmap;
    bitmap.SetHandle(glyph);
    TCanvas canvas(&control);
    canvas.DrawTransparent(10, 10, bitmap);
    canvas.Draw(40, 10, bitmap);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            COLORREF color = GlyphColor(x, y);
            ASSERT_EQ(At(10 + x, 10 + y), color == kGrey ? kPaper : color) << x << ", " << y;
            ASSERT_EQ(At(40 + x, 10 + y), color == kGrey ? kBlack : color) << x << ", " << y;
        }
    bitmap.SetHandle(nullptr);
    DeleteObject(glyph);
}

TEST_F(CanvasOnWindow, AControlWithoutWindowIsNotDrawnOn) {
    // Its window handle is 0, which GetDC would take for the whole screen.
    TControl windowless(static_cast<HWND>(nullptr));
    TCanvas canvas(&windowless);
    canvas.Brush.SetColor(RGB(1, 2, 3));
    canvas.Pen.SetColor(RGB(1, 2, 3));
    HDC screen = GetDC(nullptr);
    COLORREF before = GetPixel(screen, 300, 300);
    canvas.Rectangle(0, 0, 5000, 5000);
    canvas.TextOut(300, 300, "x", RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(screen, 300, 300), before);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(canvas.DC, nullptr);
    EXPECT_EQ(canvas.TextHeight("x"), 0);
    EXPECT_EQ(canvas.TextWidth("x"), 0);
}

TEST_F(CanvasOnWindow, AssignCopiesFontPenAndBrush) {
    TCanvas source(nullptr);
    source.Pen.SetWidth(3);
    source.Brush.SetColor(RGB(1, 2, 3));
    source.Font.SetName("Courier New");
    TCanvas target(&control);
    target.Assign(source);
    EXPECT_EQ(target.Owner, &control);
    EXPECT_EQ(target.Pen.Width, 3);
    EXPECT_EQ(target.Brush.Color, RGB(1, 2, 3));
    EXPECT_EQ(target.Font.Name, "Courier New");
    EXPECT_NE(target.Pen.Handle, source.Pen.Handle);
}

// Objects re-created while a BeginDraw keeps them selected are deleted once
// the canvas has taken them out of the DC, so no pen, brush or font is left
// behind; the drawing uses the newest ones.
TEST_F(CanvasOnWindow, ObjectsRecreatedInsideBeginDrawLeaveNothingBehind) {
    TCanvas canvas(&control);
    canvas.MoveTo(0, 0);  // the first use creates what it keeps
    long before = LiveGdiObjects();
    canvas.BeginDraw();
    for (int i = 0; i < 50; ++i) {
        canvas.Pen.SetColor(RGB(i, 0, 0));
        canvas.Brush.SetColor(RGB(0, i, 0));
        canvas.Font.SetSize(8 + i % 3);
        canvas.Rectangle(10, 10, 30, 30);
    }
    canvas.Pen.SetColor(RGB(200, 0, 0));
    canvas.Pen.SetColor(RGB(0, 0, 200));
    canvas.Line(40, 40, 60, 40);
    canvas.EndDraw();
    EXPECT_EQ(At(45, 40), RGB(0, 0, 200));
    EXPECT_EQ(At(20, 20), RGB(0, 49, 0));
    if (before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), before);
    }
    // Re-created after the last operation and before EndDraw too.
    canvas.BeginDraw();
    canvas.Line(40, 50, 60, 50);
    canvas.Pen.SetColor(RGB(0, 200, 0));
    canvas.EndDraw();
    if (before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), before);
    }
}
