// TPen and TBrush: the GDI object always matches the fields, every setter
// re-creates it, and each record deletes exactly the objects it made.
#include <gtest/gtest.h>

#include "graphics/brush.h"
#include "graphics/pen.h"
#include "tests/graphics/graphics_support.h"

using namespace orvalis;
using graphics_test::IsGdiObject;
using graphics_test::LiveGdiObjects;

namespace {

LOGPEN PenOf(HPEN Pen) {
    LOGPEN Attributes;
    std::memset(&Attributes, 0xCC, sizeof(Attributes));
    EXPECT_EQ(GetObjectA(Pen, sizeof(Attributes), &Attributes), static_cast<int>(sizeof(LOGPEN)));
    return Attributes;
}

LOGBRUSH BrushOf(HBRUSH Brush) {
    LOGBRUSH Attributes;
    std::memset(&Attributes, 0xCC, sizeof(Attributes));
    EXPECT_EQ(GetObjectA(Brush, sizeof(Attributes), &Attributes), static_cast<int>(sizeof(LOGBRUSH)));
    return Attributes;
}

void ExpectPenMatchesFields(TPen& Pen) {
    ASSERT_NE(Pen.Handle, nullptr);
    LOGPEN Attributes = PenOf(Pen.Handle);
    EXPECT_EQ(Attributes.lopnStyle, static_cast<UINT>(Pen.Style));
    EXPECT_EQ(Attributes.lopnWidth.x, Pen.Width);
    EXPECT_EQ(Attributes.lopnColor, Pen.Color);
}

void ExpectBrushMatchesFields(TBrush& Brush) {
    ASSERT_NE(Brush.Handle, nullptr);
    LOGBRUSH Attributes = BrushOf(Brush.Handle);
    EXPECT_EQ(Attributes.lbStyle, static_cast<UINT>(Brush.Style));
    EXPECT_EQ(Attributes.lbColor, Brush.Color);
    if (Brush.Style == BS_HATCHED) {
        EXPECT_EQ(Attributes.lbHatch, static_cast<ULONG_PTR>(Brush.Hatch));
    }
}

}  // namespace

TEST(Pen, ConstructionTakesStyleColourWidthAndMakesThePen) {
    TPen Pen(PS_DASH, RGB(1, 2, 3), 1);
    EXPECT_EQ(Pen.GetMode(), R2_COPYPEN);
    EXPECT_EQ(Pen.GetStyle(), PS_DASH);
    EXPECT_EQ(Pen.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(Pen.GetWidth(), 1);
    ExpectPenMatchesFields(Pen);
}

TEST(Pen, EverySetterButModeRecreatesThePenFromTheFields) {
    struct Case {
        const char* Name;
        void (*Apply)(TPen&);
    } Cases[] = {
        {"Color", [](TPen& P) { P.SetColor(RGB(200, 10, 20)); }},
        {"Color unchanged", [](TPen& P) { P.SetColor(P.GetColor()); }},
        {"Style", [](TPen& P) { P.SetStyle(PS_DOT); }},
        {"Style null", [](TPen& P) { P.SetStyle(PS_NULL); }},
        {"Width", [](TPen& P) { P.SetWidth(5); }},
        {"Width unchanged", [](TPen& P) { P.SetWidth(P.GetWidth()); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPen Pen(PS_SOLID, RGB(0, 0, 0), 1);
        HPEN Old = Pen.Handle;
        long Before = LiveGdiObjects();
        C.Apply(Pen);
        ExpectPenMatchesFields(Pen);
        // The old pen is gone (unless the new one got the same handle value).
        if (Pen.Handle != Old) {
            EXPECT_FALSE(IsGdiObject(Old));
        }
        // A null pen is the stock one, which is not counted.
        bool Stock = Pen.Handle == GetStockObject(NULL_PEN);
        if (Before >= 0) {
            EXPECT_EQ(LiveGdiObjects(), Before - (Stock ? 1 : 0));
        }
    }
}

TEST(Pen, ModeIsOnlyStored) {
    TPen Pen(PS_SOLID, RGB(0, 0, 0), 1);
    HPEN Handle = Pen.Handle;
    Pen.SetMode(R2_XORPEN);
    EXPECT_EQ(Pen.GetMode(), R2_XORPEN);
    EXPECT_EQ(Pen.Handle, Handle);
    EXPECT_TRUE(IsGdiObject(Handle));
}

TEST(Pen, LoadFromHandleCopiesAttributesIntoAPenOfItsOwn) {
    HPEN Foreign = CreatePen(PS_DASHDOT, 1, RGB(9, 8, 7));
    TPen Pen(PS_SOLID, RGB(0, 0, 0), 3);
    Pen.SetMode(R2_NOT);
    Pen.LoadFromHandle(Foreign);
    EXPECT_EQ(Pen.Style, PS_DASHDOT);
    EXPECT_EQ(Pen.Color, RGB(9, 8, 7));
    EXPECT_EQ(Pen.Width, 1);
    EXPECT_EQ(Pen.Mode, R2_NOT);
    EXPECT_NE(Pen.Handle, Foreign);
    ExpectPenMatchesFields(Pen);
    EXPECT_TRUE(DeleteObject(Foreign));  // still the caller's, still alive
}

TEST(Pen, NothingToCopyLeavesTheTargetAsItWas) {
    TPen Pen(PS_DOT, RGB(1, 1, 1), 1);
    HPEN Handle = Pen.Handle;
    Pen.LoadFromHandle(nullptr);
    TPen Empty(PS_SOLID, RGB(5, 5, 5), 2);
    DeleteObject(Empty.Handle);
    Empty.Handle = nullptr;
    Pen.Assign(Empty);
    EXPECT_EQ(Pen.Handle, Handle);
    EXPECT_EQ(Pen.Style, PS_DOT);
    EXPECT_EQ(Pen.Color, RGB(1, 1, 1));
    EXPECT_EQ(Pen.Width, 1);
    EXPECT_TRUE(IsGdiObject(Handle));
}

TEST(Pen, AssignGivesEqualAttributesAndSeparateHandles) {
    auto* Source = new TPen(PS_DASH, RGB(10, 20, 30), 1);
    TPen Target(PS_SOLID, RGB(0, 0, 0), 4);
    Target.Assign(*Source);
    EXPECT_NE(Target.Handle, Source->Handle);
    EXPECT_EQ(Target.Style, PS_DASH);
    EXPECT_EQ(Target.Color, RGB(10, 20, 30));
    EXPECT_EQ(Target.Width, 1);
    HPEN SourceHandle = Source->Handle;
    delete Source;
    EXPECT_FALSE(IsGdiObject(SourceHandle));
    ExpectPenMatchesFields(Target);
}

TEST(Brush, ConstructionTakesStyleColourHatchAndMakesTheBrush) {
    struct Case {
        int Style;
        COLORREF Color;
        int Hatch;
    } Cases[] = {
        {BS_SOLID, RGB(1, 2, 3), 0},
        {BS_HATCHED, RGB(4, 5, 6), HS_CROSS},
        {BS_NULL, 0, 0},
    };
    for (const Case& C : Cases) {
        TBrush Brush(C.Style, C.Color, C.Hatch);
        EXPECT_EQ(Brush.GetStyle(), C.Style);
        EXPECT_EQ(Brush.GetColor(), C.Color);
        EXPECT_EQ(Brush.GetHatch(), C.Hatch);
        ExpectBrushMatchesFields(Brush);
    }
}

TEST(Brush, EverySetterRecreatesTheBrushFromTheFields) {
    struct Case {
        const char* Name;
        void (*Apply)(TBrush&);
    } Cases[] = {
        {"Color", [](TBrush& B) { B.SetColor(RGB(7, 7, 7)); }},
        {"Color unchanged", [](TBrush& B) { B.SetColor(B.GetColor()); }},
        {"Style", [](TBrush& B) { B.SetStyle(BS_HATCHED); }},
        {"Hatch", [](TBrush& B) { B.SetHatch(HS_VERTICAL); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBrush Brush(BS_SOLID, RGB(0, 0, 255), HS_HORIZONTAL);
        HBRUSH Old = Brush.Handle;
        long Before = LiveGdiObjects();
        C.Apply(Brush);
        ExpectBrushMatchesFields(Brush);
        if (Brush.Handle != Old) {
            EXPECT_FALSE(IsGdiObject(Old));
        }
        if (Before >= 0) {
            EXPECT_EQ(LiveGdiObjects(), Before);
        }
    }
}

TEST(Brush, LoadFromHandleAndAssignCopyIntoABrushOfItsOwn) {
    HBRUSH Foreign = CreateHatchBrush(HS_DIAGCROSS, RGB(3, 2, 1));
    TBrush Brush(BS_SOLID, 0, 0);
    Brush.LoadFromHandle(Foreign);
    EXPECT_EQ(Brush.Style, BS_HATCHED);
    EXPECT_EQ(Brush.Color, RGB(3, 2, 1));
    EXPECT_EQ(Brush.Hatch, HS_DIAGCROSS);
    EXPECT_NE(Brush.Handle, Foreign);
    EXPECT_TRUE(DeleteObject(Foreign));

    auto* Target = new TBrush(BS_SOLID, RGB(9, 9, 9), 0);
    Target->Assign(Brush);
    EXPECT_NE(Target->Handle, Brush.Handle);
    EXPECT_EQ(Target->Style, BS_HATCHED);
    EXPECT_EQ(Target->Hatch, HS_DIAGCROSS);
    HBRUSH TargetHandle = Target->Handle;
    delete Target;
    EXPECT_FALSE(IsGdiObject(TargetHandle));
    ExpectBrushMatchesFields(Brush);
}

TEST(Brush, NothingToCopyLeavesTheTargetAsItWas) {
    TBrush Brush(BS_SOLID, RGB(1, 1, 1), 0);
    HBRUSH Handle = Brush.Handle;
    Brush.LoadFromHandle(nullptr);
    TBrush Empty(BS_HATCHED, RGB(2, 2, 2), HS_CROSS);
    DeleteObject(Empty.Handle);
    Empty.Handle = nullptr;
    Brush.Assign(Empty);
    EXPECT_EQ(Brush.Handle, Handle);
    EXPECT_EQ(Brush.Style, BS_SOLID);
    EXPECT_EQ(Brush.Color, RGB(1, 1, 1));
}

TEST(PenBrush, ManyRecreationsLeaveNoObjectBehind) {
    long Before = LiveGdiObjects();
    if (Before < 0) GTEST_SKIP() << "this platform does not count GDI objects (Wine's GetGuiResources reports 0)";
    {
        TPen Pen(PS_SOLID, 0, 1);
        TBrush Brush(BS_SOLID, 0, 0);
        for (int Round = 0; Round < 1000; ++Round) {
            Pen.SetColor(static_cast<COLORREF>(Round));
            Brush.SetColor(static_cast<COLORREF>(Round));
        }
        EXPECT_EQ(LiveGdiObjects(), Before + 2);
    }
    EXPECT_EQ(LiveGdiObjects(), Before);
}

TEST(PenBrush, DrawWithTheirColours) {
    graphics_test::Surface Target(20, 20, RGB(255, 255, 255));
    TPen Pen(PS_SOLID, RGB(0, 128, 0), 1);
    TBrush Brush(BS_SOLID, RGB(0, 0, 200), 0);
    HGDIOBJ OldPen = SelectObject(Target.DC, Pen.Handle);
    HGDIOBJ OldBrush = SelectObject(Target.DC, Brush.Handle);
    Rectangle(Target.DC, 2, 2, 12, 12);
    SelectObject(Target.DC, OldPen);
    SelectObject(Target.DC, OldBrush);
    EXPECT_EQ(Target.At(2, 2), RGB(0, 128, 0));
    EXPECT_EQ(Target.At(11, 11), RGB(0, 128, 0));
    EXPECT_EQ(Target.At(5, 5), RGB(0, 0, 200));
    EXPECT_EQ(Target.At(12, 12), RGB(255, 255, 255));
}
