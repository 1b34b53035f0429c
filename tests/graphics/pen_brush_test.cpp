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

LOGPEN PenOf(HPEN pen) {
    LOGPEN attributes;
    std::memset(&attributes, 0xCC, sizeof(attributes));
    EXPECT_EQ(GetObjectA(pen, sizeof(attributes), &attributes), static_cast<int>(sizeof(LOGPEN)));
    return attributes;
}

LOGBRUSH BrushOf(HBRUSH brush) {
    LOGBRUSH attributes;
    std::memset(&attributes, 0xCC, sizeof(attributes));
    EXPECT_EQ(GetObjectA(brush, sizeof(attributes), &attributes), static_cast<int>(sizeof(LOGBRUSH)));
    return attributes;
}

void ExpectPenMatchesFields(TPen& pen) {
    ASSERT_NE(pen.Handle, nullptr);
    LOGPEN attributes = PenOf(pen.Handle);
    EXPECT_EQ(attributes.lopnStyle, static_cast<UINT>(pen.Style));
    EXPECT_EQ(attributes.lopnWidth.x, pen.Width);
    EXPECT_EQ(attributes.lopnColor, pen.Color);
}

void ExpectBrushMatchesFields(TBrush& brush) {
    ASSERT_NE(brush.Handle, nullptr);
    LOGBRUSH attributes = BrushOf(brush.Handle);
    EXPECT_EQ(attributes.lbStyle, static_cast<UINT>(brush.Style));
    EXPECT_EQ(attributes.lbColor, brush.Color);
    if (brush.Style == BS_HATCHED) {
        EXPECT_EQ(attributes.lbHatch, static_cast<ULONG_PTR>(brush.Hatch));
    }
}

}  // namespace

TEST(Pen, ConstructionTakesStyleColourWidthAndMakesThePen) {
    TPen pen(PS_DASH, RGB(1, 2, 3), 1);
    EXPECT_EQ(pen.GetMode(), R2_COPYPEN);
    EXPECT_EQ(pen.GetStyle(), PS_DASH);
    EXPECT_EQ(pen.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(pen.GetWidth(), 1);
    ExpectPenMatchesFields(pen);
}

TEST(Pen, EverySetterButModeRecreatesThePenFromTheFields) {
    struct Case {
        const char* name;
        void (*apply)(TPen&);
    } cases[] = {
        {"Color", [](TPen& p) { p.SetColor(RGB(200, 10, 20)); }},
        {"Color unchanged", [](TPen& p) { p.SetColor(p.GetColor()); }},
        {"Style", [](TPen& p) { p.SetStyle(PS_DOT); }},
        {"Style null", [](TPen& p) { p.SetStyle(PS_NULL); }},
        {"Width", [](TPen& p) { p.SetWidth(5); }},
        {"Width unchanged", [](TPen& p) { p.SetWidth(p.GetWidth()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPen pen(PS_SOLID, RGB(0, 0, 0), 1);
        HPEN old = pen.Handle;
        long before = LiveGdiObjects();
        c.apply(pen);
        ExpectPenMatchesFields(pen);
        // The old pen is gone (unless the new one got the same handle value).
        if (pen.Handle != old) {
            EXPECT_FALSE(IsGdiObject(old));
        }
        // A null pen is the stock one, which is not counted.
        bool stock = pen.Handle == GetStockObject(NULL_PEN);
        if (before >= 0) {
            EXPECT_EQ(LiveGdiObjects(), before - (stock ? 1 : 0));
        }
    }
}

TEST(Pen, ModeIsOnlyStored) {
    TPen pen(PS_SOLID, RGB(0, 0, 0), 1);
    HPEN handle = pen.Handle;
    pen.SetMode(R2_XORPEN);
    EXPECT_EQ(pen.GetMode(), R2_XORPEN);
    EXPECT_EQ(pen.Handle, handle);
    EXPECT_TRUE(IsGdiObject(handle));
}

TEST(Pen, LoadFromHandleCopiesAttributesIntoAPenOfItsOwn) {
    HPEN foreign = CreatePen(PS_DASHDOT, 1, RGB(9, 8, 7));
    TPen pen(PS_SOLID, RGB(0, 0, 0), 3);
    pen.SetMode(R2_NOT);
    pen.LoadFromHandle(foreign);
    EXPECT_EQ(pen.Style, PS_DASHDOT);
    EXPECT_EQ(pen.Color, RGB(9, 8, 7));
    EXPECT_EQ(pen.Width, 1);
    EXPECT_EQ(pen.Mode, R2_NOT);
    EXPECT_NE(pen.Handle, foreign);
    ExpectPenMatchesFields(pen);
    EXPECT_TRUE(DeleteObject(foreign));  // still the caller's, still alive
}

TEST(Pen, NothingToCopyLeavesTheTargetAsItWas) {
    TPen pen(PS_DOT, RGB(1, 1, 1), 1);
    HPEN handle = pen.Handle;
    pen.LoadFromHandle(nullptr);
    TPen empty(PS_SOLID, RGB(5, 5, 5), 2);
    DeleteObject(empty.Handle);
    empty.Handle = nullptr;
    pen.Assign(empty);
    EXPECT_EQ(pen.Handle, handle);
    EXPECT_EQ(pen.Style, PS_DOT);
    EXPECT_EQ(pen.Color, RGB(1, 1, 1));
    EXPECT_EQ(pen.Width, 1);
    EXPECT_TRUE(IsGdiObject(handle));
}

TEST(Pen, AssignGivesEqualAttributesAndSeparateHandles) {
    auto* source = new TPen(PS_DASH, RGB(10, 20, 30), 1);
    TPen target(PS_SOLID, RGB(0, 0, 0), 4);
    target.Assign(*source);
    EXPECT_NE(target.Handle, source->Handle);
    EXPECT_EQ(target.Style, PS_DASH);
    EXPECT_EQ(target.Color, RGB(10, 20, 30));
    EXPECT_EQ(target.Width, 1);
    HPEN sourceHandle = source->Handle;
    delete source;
    EXPECT_FALSE(IsGdiObject(sourceHandle));
    ExpectPenMatchesFields(target);
}

TEST(Brush, ConstructionTakesStyleColourHatchAndMakesTheBrush) {
    struct Case {
        int style;
        COLORREF color;
        int hatch;
    } cases[] = {
        {BS_SOLID, RGB(1, 2, 3), 0},
        {BS_HATCHED, RGB(4, 5, 6), HS_CROSS},
        {BS_NULL, 0, 0},
    };
    for (const Case& c : cases) {
        TBrush brush(c.style, c.color, c.hatch);
        EXPECT_EQ(brush.GetStyle(), c.style);
        EXPECT_EQ(brush.GetColor(), c.color);
        EXPECT_EQ(brush.GetHatch(), c.hatch);
        ExpectBrushMatchesFields(brush);
    }
}

TEST(Brush, EverySetterRecreatesTheBrushFromTheFields) {
    struct Case {
        const char* name;
        void (*apply)(TBrush&);
    } cases[] = {
        {"Color", [](TBrush& b) { b.SetColor(RGB(7, 7, 7)); }},
        {"Color unchanged", [](TBrush& b) { b.SetColor(b.GetColor()); }},
        {"Style", [](TBrush& b) { b.SetStyle(BS_HATCHED); }},
        {"Hatch", [](TBrush& b) { b.SetHatch(HS_VERTICAL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBrush brush(BS_SOLID, RGB(0, 0, 255), HS_HORIZONTAL);
        HBRUSH old = brush.Handle;
        long before = LiveGdiObjects();
        c.apply(brush);
        ExpectBrushMatchesFields(brush);
        if (brush.Handle != old) {
            EXPECT_FALSE(IsGdiObject(old));
        }
        if (before >= 0) {
            EXPECT_EQ(LiveGdiObjects(), before);
        }
    }
}

TEST(Brush, LoadFromHandleAndAssignCopyIntoABrushOfItsOwn) {
    HBRUSH foreign = CreateHatchBrush(HS_DIAGCROSS, RGB(3, 2, 1));
    TBrush brush(BS_SOLID, 0, 0);
    brush.LoadFromHandle(foreign);
    EXPECT_EQ(brush.Style, BS_HATCHED);
    EXPECT_EQ(brush.Color, RGB(3, 2, 1));
    EXPECT_EQ(brush.Hatch, HS_DIAGCROSS);
    EXPECT_NE(brush.Handle, foreign);
    EXPECT_TRUE(DeleteObject(foreign));

    auto* target = new TBrush(BS_SOLID, RGB(9, 9, 9), 0);
    target->Assign(brush);
    EXPECT_NE(target->Handle, brush.Handle);
    EXPECT_EQ(target->Style, BS_HATCHED);
    EXPECT_EQ(target->Hatch, HS_DIAGCROSS);
    HBRUSH targetHandle = target->Handle;
    delete target;
    EXPECT_FALSE(IsGdiObject(targetHandle));
    ExpectBrushMatchesFields(brush);
}

TEST(Brush, NothingToCopyLeavesTheTargetAsItWas) {
    TBrush brush(BS_SOLID, RGB(1, 1, 1), 0);
    HBRUSH handle = brush.Handle;
    brush.LoadFromHandle(nullptr);
    TBrush empty(BS_HATCHED, RGB(2, 2, 2), HS_CROSS);
    DeleteObject(empty.Handle);
    empty.Handle = nullptr;
    brush.Assign(empty);
    EXPECT_EQ(brush.Handle, handle);
    EXPECT_EQ(brush.Style, BS_SOLID);
    EXPECT_EQ(brush.Color, RGB(1, 1, 1));
}

TEST(PenBrush, ManyRecreationsLeaveNoObjectBehind) {
    long before = LiveGdiObjects();
    if (before < 0) GTEST_SKIP() << "this platform does not count GDI objects (Wine's GetGuiResources reports 0)";
    {
        TPen pen(PS_SOLID, 0, 1);
        TBrush brush(BS_SOLID, 0, 0);
        for (int round = 0; round < 1000; ++round) {
            pen.SetColor(static_cast<COLORREF>(round));
            brush.SetColor(static_cast<COLORREF>(round));
        }
        EXPECT_EQ(LiveGdiObjects(), before + 2);
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(PenBrush, DrawWithTheirColours) {
    graphics_test::Surface target(20, 20, RGB(255, 255, 255));
    TPen pen(PS_SOLID, RGB(0, 128, 0), 1);
    TBrush brush(BS_SOLID, RGB(0, 0, 200), 0);
    HGDIOBJ oldPen = SelectObject(target.dc, pen.Handle);
    HGDIOBJ oldBrush = SelectObject(target.dc, brush.Handle);
    Rectangle(target.dc, 2, 2, 12, 12);
    SelectObject(target.dc, oldPen);
    SelectObject(target.dc, oldBrush);
    EXPECT_EQ(target.At(2, 2), RGB(0, 128, 0));
    EXPECT_EQ(target.At(11, 11), RGB(0, 128, 0));
    EXPECT_EQ(target.At(5, 5), RGB(0, 0, 200));
    EXPECT_EQ(target.At(12, 12), RGB(255, 255, 255));
}
