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

constexpr COLORREF Paper = RGB(250, 240, 230);

// A test window wrapped in a control record, its client area filled with
// Paper before each test.
class CanvasOnWindow : public testing::Test {
  protected:
    TestWindow Window{160, 100};
    TControl Control{Window.Handle};

    void SetUp() override {
        ASSERT_NE(Window.Handle, nullptr);
        HDC DC = GetDC(Window.Handle);
        HBRUSH Fill = CreateSolidBrush(Paper);
        RECT Client = {0, 0, 160, 100};
        FillRect(DC, &Client, Fill);
        DeleteObject(Fill);
        ReleaseDC(Window.Handle, DC);
    }

    COLORREF At(int X, int Y) {
        HDC DC = GetDC(Window.Handle);
        COLORREF Color = GetPixel(DC, X, Y);
        ReleaseDC(Window.Handle, DC);
        return Color;
    }

    // How many pixels of the rectangle have the colour.
    int Count(const RECT& Area, COLORREF Color) {
        HDC DC = GetDC(Window.Handle);
        int Found = 0;
        for (int Y = Area.top; Y < Area.bottom; ++Y)
            for (int X = Area.left; X < Area.right; ++X) Found += GetPixel(DC, X, Y) == Color;
        ReleaseDC(Window.Handle, DC);
        return Found;
    }

    void TearDown() override { Control.Handle = nullptr; }
};

TEXTMETRICA FreshMetrics(HWND Window) {
    HDC DC = GetDC(Window);
    TEXTMETRICA Metrics = {};
    GetTextMetricsA(DC, &Metrics);
    ReleaseDC(Window, DC);
    return Metrics;
}

}  // namespace

TEST(Canvas, ConstructionGivesDefaultFontSolidBlackPenAndWindowBrush) {
    TCanvas Canvas(nullptr);
    EXPECT_EQ(Canvas.Owner, nullptr);
    EXPECT_EQ(Canvas.DC, nullptr);
    EXPECT_EQ(Canvas.Font.Name, "Tahoma");
    EXPECT_EQ(Canvas.Font.Size, 8);
    EXPECT_EQ(Canvas.Pen.Style, PS_SOLID);
    EXPECT_EQ(Canvas.Pen.Color, 0u);
    EXPECT_EQ(Canvas.Pen.Width, 1);
    EXPECT_EQ(Canvas.Brush.Style, BS_SOLID);
    EXPECT_EQ(Canvas.Brush.Color, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Canvas.Brush.Hatch, 0);
}

TEST(Canvas, WithoutOwnerNothingIsDrawnOrMeasured) {
    TCanvas Canvas(nullptr);
    Canvas.BeginDraw();
    EXPECT_EQ(Canvas.DC, nullptr);
    Canvas.EndDraw();
    Canvas.Rectangle(0, 0, 10, 10);
    Canvas.Line(0, 0, 10, 10);
    Canvas.TextOut(0, 0, "x", RGB(0, 0, 0));
    EXPECT_EQ(Canvas.DC, nullptr);
    EXPECT_EQ(Canvas.TextHeight("x"), 0);
    EXPECT_EQ(Canvas.TextWidth("x"), 0);
}

TEST_F(CanvasOnWindow, ShapesAreOutlinedWithThePenAndFilledWithTheBrush) {
    TCanvas Canvas(&Control);
    Canvas.Pen.SetColor(RGB(0, 0, 255));
    Canvas.Brush.SetColor(RGB(0, 200, 0));
    RECT Box = {10, 10, 30, 25};
    Canvas.Rectangle(&Box);
    EXPECT_EQ(At(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(29, 24), RGB(0, 0, 255));
    EXPECT_EQ(At(20, 17), RGB(0, 200, 0));
    EXPECT_EQ(At(30, 25), Paper);
    EXPECT_EQ(At(9, 9), Paper);

    Canvas.Ellipse(40, 10, 80, 50);
    EXPECT_EQ(At(60, 30), RGB(0, 200, 0));
    EXPECT_EQ(At(41, 11), Paper);  // the corner of the bounding box stays
    Canvas.RoundRect(90, 10, 130, 50, 10, 10);
    EXPECT_EQ(At(110, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(110, 30), RGB(0, 200, 0));
    EXPECT_EQ(At(90, 10), Paper);
}

TEST_F(CanvasOnWindow, LineDrawsTheWholeSegmentWithoutItsEndPoint) {
    TCanvas Canvas(&Control);
    Canvas.Pen.SetColor(RGB(200, 0, 0));
    Canvas.Line(5, 60, 25, 60);
    EXPECT_EQ(Count({5, 60, 25, 61}, RGB(200, 0, 0)), 20);
    EXPECT_EQ(At(25, 60), Paper);
    EXPECT_EQ(At(4, 60), Paper);
}

TEST_F(CanvasOnWindow, MoveToAndLineToUseTwoDCsUnlessInsideBeginDraw) {
    TCanvas Canvas(&Control);
    Canvas.Pen.SetColor(RGB(200, 0, 0));
    // Each call gets a fresh DC, whose current position is (0, 0).
    Canvas.MoveTo(50, 80);
    Canvas.LineTo(50, 90);
    EXPECT_EQ(At(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(At(50, 85), Paper);
    // Inside BeginDraw and EndDraw they share one DC.
    Canvas.BeginDraw();
    Canvas.MoveTo(100, 80);
    Canvas.LineTo(100, 90);
    Canvas.EndDraw();
    EXPECT_EQ(Count({100, 80, 101, 90}, RGB(200, 0, 0)), 10);
}

TEST_F(CanvasOnWindow, TextOutDrawsInTheFontColourOverTheGivenBackground) {
    TCanvas Canvas(&Control);
    Canvas.Font.SetSize(20);
    Canvas.Font.SetColor(RGB(0, 0, 160));
    HDC Measure = GetDC(Window.Handle);
    HGDIOBJ Previous = SelectObject(Measure, Canvas.Font.Handle);
    SIZE Extent = {};
    GetTextExtentPoint32A(Measure, "HH", 2, &Extent);
    SelectObject(Measure, Previous);
    ReleaseDC(Window.Handle, Measure);
    ASSERT_GT(Extent.cx, 0);
    RECT Cell = {4, 4, 4 + Extent.cx, 4 + Extent.cy};
    int CellPixels = Extent.cx * Extent.cy;

    // An opaque background fills the cell, even in black.
    Canvas.TextOut(4, 4, "HH", RGB(0, 0, 0));
    int Text = Count(Cell, RGB(0, 0, 160));
    int Background = Count(Cell, RGB(0, 0, 0));
    EXPECT_GT(Text, 0);
    EXPECT_GT(Background, 0);
    EXPECT_EQ(Count(Cell, Paper), 0);
    EXPECT_EQ(At(Cell.right, Cell.bottom), Paper);

    // CLR_INVALID (-1) leaves the background as it was.
    SetUp();
    Canvas.TextOut(4, 4, "HH", CLR_INVALID);
    EXPECT_EQ(Count(Cell, RGB(0, 0, 160)), Text);
    EXPECT_GT(Count(Cell, Paper), 0);
    EXPECT_LT(Count(Cell, Paper), CellPixels);
    EXPECT_EQ(Count(Cell, RGB(0, 0, 0)), 0);
}

TEST_F(CanvasOnWindow, TextMetricsAreThoseOfTheWindowsOwnFont) {
    TCanvas Canvas(&Control);
    Canvas.Font.SetSize(30);
    TEXTMETRICA Metrics = FreshMetrics(Window.Handle);
    EXPECT_EQ(Canvas.TextHeight("x"), Metrics.tmHeight);
    EXPECT_EQ(Canvas.TextHeight("a much longer text"), Metrics.tmHeight);
    EXPECT_EQ(Canvas.TextWidth("x"), Metrics.tmMaxCharWidth);
    EXPECT_EQ(Canvas.TextWidth(""), Metrics.tmMaxCharWidth);
    EXPECT_NE(Canvas.DC, nullptr);
}

TEST_F(CanvasOnWindow, ObjectsCanBeRecreatedBetweenOperations) {
    TCanvas Canvas(&Control);
    for (COLORREF Color : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
        HPEN OldPen = Canvas.Pen.Handle;
        HBRUSH OldBrush = Canvas.Brush.Handle;
        HFONT OldFont = Canvas.Font.Handle;
        Canvas.Pen.SetColor(Color);
        Canvas.Brush.SetColor(Color);
        Canvas.Font.SetColor(Color);
        // The previous objects were no longer selected, so they are gone.
        if (Canvas.Pen.Handle != OldPen) {
            EXPECT_FALSE(IsGdiObject(OldPen));
        }
        if (Canvas.Brush.Handle != OldBrush) {
            EXPECT_FALSE(IsGdiObject(OldBrush));
        }
        if (Canvas.Font.Handle != OldFont) {
            EXPECT_FALSE(IsGdiObject(OldFont));
        }
        Canvas.Rectangle(0, 0, 20, 20);
        Canvas.TextOut(30, 0, "x", CLR_INVALID);
        EXPECT_EQ(At(10, 10), Color);
        EXPECT_EQ(At(0, 0), Color);
    }
}

TEST_F(CanvasOnWindow, DrawsBitmapsOpaquelyAndTransparently) {
    HBITMAP Glyph = MakePicture(16, 16, GlyphColor);
    TBitmap Bitmap;
    Bitmap.SetHandle(Glyph);
    TCanvas Canvas(&Control);
    Canvas.DrawTransparent(10, 10, Bitmap);
    Canvas.Draw(40, 10, Bitmap);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            COLORREF Color = GlyphColor(X, Y);
            ASSERT_EQ(At(10 + X, 10 + Y), Color == Grey ? Paper : Color) << X << ", " << Y;
            ASSERT_EQ(At(40 + X, 10 + Y), Color == Grey ? Black : Color) << X << ", " << Y;
        }
    Bitmap.SetHandle(nullptr);
    DeleteObject(Glyph);
}

TEST_F(CanvasOnWindow, AControlWithoutWindowIsNotDrawnOn) {
    // Its window handle is 0, which GetDC would take for the whole screen.
    TControl Windowless(static_cast<HWND>(nullptr));
    TCanvas Canvas(&Windowless);
    Canvas.Brush.SetColor(RGB(1, 2, 3));
    Canvas.Pen.SetColor(RGB(1, 2, 3));
    HDC Screen = GetDC(nullptr);
    COLORREF Before = GetPixel(Screen, 300, 300);
    Canvas.Rectangle(0, 0, 5000, 5000);
    Canvas.TextOut(300, 300, "x", RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(Screen, 300, 300), Before);
    ReleaseDC(nullptr, Screen);
    EXPECT_EQ(Canvas.DC, nullptr);
    EXPECT_EQ(Canvas.TextHeight("x"), 0);
    EXPECT_EQ(Canvas.TextWidth("x"), 0);
}

TEST_F(CanvasOnWindow, AssignCopiesFontPenAndBrush) {
    TCanvas Source(nullptr);
    Source.Pen.SetWidth(3);
    Source.Brush.SetColor(RGB(1, 2, 3));
    Source.Font.SetName("Courier New");
    TCanvas Target(&Control);
    Target.Assign(Source);
    EXPECT_EQ(Target.Owner, &Control);
    EXPECT_EQ(Target.Pen.Width, 3);
    EXPECT_EQ(Target.Brush.Color, RGB(1, 2, 3));
    EXPECT_EQ(Target.Font.Name, "Courier New");
    EXPECT_NE(Target.Pen.Handle, Source.Pen.Handle);
}

// Objects re-created while a BeginDraw keeps them selected are deleted once
// the canvas has taken them out of the DC, so no pen, brush or font is left
// behind; the drawing uses the newest ones.
TEST_F(CanvasOnWindow, ObjectsRecreatedInsideBeginDrawLeaveNothingBehind) {
    TCanvas Canvas(&Control);
    Canvas.MoveTo(0, 0);  // the first use creates what it keeps
    long Before = LiveGdiObjects();
    Canvas.BeginDraw();
    for (int I = 0; I < 50; ++I) {
        Canvas.Pen.SetColor(RGB(I, 0, 0));
        Canvas.Brush.SetColor(RGB(0, I, 0));
        Canvas.Font.SetSize(8 + I % 3);
        Canvas.Rectangle(10, 10, 30, 30);
    }
    Canvas.Pen.SetColor(RGB(200, 0, 0));
    Canvas.Pen.SetColor(RGB(0, 0, 200));
    Canvas.Line(40, 40, 60, 40);
    Canvas.EndDraw();
    EXPECT_EQ(At(45, 40), RGB(0, 0, 200));
    EXPECT_EQ(At(20, 20), RGB(0, 49, 0));
    if (Before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), Before);
    }
    // Re-created after the last operation and before EndDraw too.
    Canvas.BeginDraw();
    Canvas.Line(40, 50, 60, 50);
    Canvas.Pen.SetColor(RGB(0, 200, 0));
    Canvas.EndDraw();
    if (Before >= 0) {
        EXPECT_EQ(LiveGdiObjects(), Before);
    }
}
