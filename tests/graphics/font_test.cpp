// TFont: creation from the fields, reading fonts back, the window it is
// attached to and the change handler.
#include <gtest/gtest.h>

#include "graphics/font.h"
#include "tests/graphics/graphics_support.h"
#include "tests/graphics/test_window.h"

using namespace orvalis;
using graphics_test::FontMessages;
using graphics_test::IsGdiObject;
using graphics_test::TestWindow;

namespace {

LOGFONTA FontOf(HFONT Font) {
    LOGFONTA Attributes;
    std::memset(&Attributes, 0xCC, sizeof(Attributes));
    EXPECT_EQ(GetObjectA(Font, sizeof(Attributes), &Attributes), static_cast<int>(sizeof(LOGFONTA)));
    return Attributes;
}

int ScreenDpi() {
    HDC Screen = GetDC(nullptr);
    int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi;
}

int Changes;
void CountChange(TFont*) { ++Changes; }

SIZE ExtentWith(HFONT Font, const char* Text) {
    HDC Screen = GetDC(nullptr);
    HDC DC = CreateCompatibleDC(Screen);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Previous = SelectObject(DC, Font);
    SIZE Extent = {};
    GetTextExtentPoint32A(DC, Text, static_cast<int>(std::strlen(Text)), &Extent);
    SelectObject(DC, Previous);
    DeleteDC(DC);
    return Extent;
}

}  // namespace

TEST(Font, DefaultIsEightPointRegularTahomaInBlack) {
    TFont Font;
    EXPECT_EQ(Font.GetColor(), 0u);
    EXPECT_EQ(Font.GetBold(), 0);
    EXPECT_EQ(Font.GetItalic(), 0);
    EXPECT_EQ(Font.GetUnderline(), 0);
    EXPECT_EQ(Font.GetStrikeOut(), 0);
    EXPECT_EQ(Font.GetSize(), 8);
    EXPECT_EQ(Font.GetCharSet(), 0);
    EXPECT_EQ(Font.GetName(), "Tahoma");
    EXPECT_EQ(Font.GetWindow(), nullptr);
    EXPECT_EQ(Font.Owner, nullptr);
    EXPECT_EQ(Font.OnChange, nullptr);
    ASSERT_NE(Font.Handle, nullptr);
    LOGFONTA Attributes = FontOf(Font.Handle);
    EXPECT_EQ(Attributes.lfHeight, -MulDiv(8, ScreenDpi(), 72));
    if (ScreenDpi() == 96) {
        EXPECT_EQ(Attributes.lfHeight, -11);
    }
    EXPECT_EQ(Attributes.lfWidth, 0);
    EXPECT_EQ(Attributes.lfEscapement, 0);
    EXPECT_EQ(Attributes.lfWeight, FW_NORMAL);
    EXPECT_EQ(Attributes.lfItalic, 0);
    EXPECT_EQ(Attributes.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(Attributes.lfQuality, 0);
    EXPECT_STREQ(Attributes.lfFaceName, "Tahoma");
}

TEST(Font, SettersRecreateTheFontFromTheFields) {
    struct Case {
        const char* Name;
        void (*Apply)(TFont&);
        void (*Check)(const LOGFONTA&);
    } Cases[] = {
        {"Bold", [](TFont& F) { F.SetBold(1); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfWeight, FW_BOLD); }},
        {"Bold 256", [](TFont& F) { F.SetBold(256); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfWeight, FW_BOLD); }},
        {"Italic", [](TFont& F) { F.SetItalic(1); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfItalic, 1); }},
        {"Italic 256 has a zero low byte", [](TFont& F) { F.SetItalic(256); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfItalic, 0); }},
        {"Underline", [](TFont& F) { F.SetUnderline(1); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfUnderline, 1); }},
        {"StrikeOut", [](TFont& F) { F.SetStrikeOut(1); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfStrikeOut, 1); }},
        {"Size 12", [](TFont& F) { F.SetSize(12); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfHeight, -MulDiv(12, ScreenDpi(), 72)); }},
        {"Size 0", [](TFont& F) { F.SetSize(0); }, [](const LOGFONTA& L) { EXPECT_EQ(L.lfHeight, 0); }},
        {"negative Size", [](TFont& F) { F.SetSize(-10); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfHeight, MulDiv(10, ScreenDpi(), 72)); }},
        {"CharSet is not used", [](TFont& F) { F.SetCharSet(SYMBOL_CHARSET); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfCharSet, DEFAULT_CHARSET); }},
        {"Name", [](TFont& F) { F.SetName("Courier New"); },
         [](const LOGFONTA& L) { EXPECT_STREQ(L.lfFaceName, "Courier New"); }},
        {"long Name", [](TFont& F) { F.SetName(std::string(40, 'x')); },
         [](const LOGFONTA& L) { EXPECT_EQ(std::string(L.lfFaceName), std::string(31, 'x')); }},
        {"Color", [](TFont& F) { F.SetColor(RGB(255, 0, 0)); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfWeight, FW_NORMAL); }},
        {"Size unchanged", [](TFont& F) { F.SetSize(F.GetSize()); },
         [](const LOGFONTA& L) { EXPECT_EQ(L.lfHeight, -MulDiv(8, ScreenDpi(), 72)); }},
    };
    TestWindow Window;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFont Font;
        Font.SetWindow(Window.Handle);
        Font.OnChange = CountChange;
        Changes = 0;
        FontMessages().clear();
        HFONT Old = Font.Handle;
        C.Apply(Font);
        ASSERT_NE(Font.Handle, nullptr);
        C.Check(FontOf(Font.Handle));
        if (Font.Handle != Old) {
            EXPECT_FALSE(IsGdiObject(Old));
        }
        EXPECT_EQ(Changes, 1);
        ASSERT_EQ(FontMessages().size(), 1u);
        EXPECT_EQ(FontMessages()[0].Font, reinterpret_cast<WPARAM>(Font.Handle));
        EXPECT_EQ(FontMessages()[0].Redraw, 1);
        Font.Window = nullptr;
    }
}

TEST(Font, TheRecordKeepsWhatTheFontCannotHold) {
    TFont Font;
    Font.SetName(std::string(40, 'x'));
    EXPECT_EQ(Font.GetName(), std::string(40, 'x'));
    Font.SetCharSet(SYMBOL_CHARSET);
    EXPECT_EQ(Font.GetCharSet(), SYMBOL_CHARSET);
    Font.SetItalic(256);
    EXPECT_EQ(Font.GetItalic(), 256);
}

TEST(Font, WindowGetsTheFontWhenAttachedAndNothingWhenDetached) {
    TestWindow Window;
    TFont Font;
    Font.SetWindow(Window.Handle);
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].Font, reinterpret_cast<WPARAM>(Font.Handle));
    EXPECT_EQ(FontMessages()[0].Redraw, 1);
    Font.SetWindow(nullptr);
    Font.SetBold(1);
    Font.LoadFromHandle(Font.Handle);
    EXPECT_EQ(FontMessages().size(), 1u);
}

TEST(Font, SizesRoundTripThroughTheFont) {
    for (int Size : {6, 8, 9, 10, 12, 14, 20, 36, 72}) {
        SCOPED_TRACE(Size);
        TFont Font;
        Font.SetSize(Size);
        TFont Copy;
        Copy.LoadFromHandle(Font.Handle);
        EXPECT_EQ(Copy.GetSize(), Size);
    }
}

TEST(Font, ReadingBackRoundsHalvesToEven) {
    if (ScreenDpi() != 96) GTEST_SKIP() << "the table is for 96 dpi";
    struct Case {
        LONG Height;
        int Size;
    } Cases[] = {
        {-11, 8}, {-13, 10}, {-2, 2}, {-6, 4}, {-10, 8}, {-14, 10}, {-1, 1}, {0, 0}, {11, -8},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Height);
        LOGFONTA Attributes = {};
        Attributes.lfHeight = C.Height;
        std::strcpy(Attributes.lfFaceName, "Tahoma");
        HFONT Source = CreateFontIndirectA(&Attributes);
        TFont Font;
        Font.LoadFromHandle(Source);
        EXPECT_EQ(Font.GetSize(), C.Size);
        DeleteObject(Source);
    }
}

TEST(Font, LoadFromHandleTakesEveryAttributeAndKeepsTheColour) {
    LOGFONTA Attributes = {};
    Attributes.lfHeight = -20;
    Attributes.lfWidth = 7;
    Attributes.lfWeight = 300;
    Attributes.lfItalic = 1;
    Attributes.lfUnderline = 1;
    Attributes.lfStrikeOut = 1;
    Attributes.lfCharSet = SYMBOL_CHARSET;
    Attributes.lfQuality = NONANTIALIASED_QUALITY;
    Attributes.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(Attributes.lfFaceName, "Courier New");
    HFONT Source = CreateFontIndirectA(&Attributes);

    TestWindow Window;
    TFont Font;
    Font.SetColor(RGB(0, 0, 255));
    Font.SetWindow(Window.Handle);
    Font.OnChange = CountChange;
    Changes = 0;
    FontMessages().clear();
    Font.LoadFromHandle(Source);

    EXPECT_EQ(Font.Bold, 1);  // any weight but 400 reads as bold
    EXPECT_EQ(Font.Italic, 1);
    EXPECT_EQ(Font.Underline, 1);
    EXPECT_EQ(Font.StrikeOut, 1);
    EXPECT_EQ(Font.CharSet, SYMBOL_CHARSET);
    EXPECT_EQ(Font.Name, "Courier New");
    EXPECT_EQ(Font.Color, RGB(0, 0, 255));
    EXPECT_NE(Font.Handle, Source);
    LOGFONTA Copy = FontOf(Font.Handle);
    EXPECT_EQ(Copy.lfHeight, -20);
    EXPECT_EQ(Copy.lfWidth, 7);
    EXPECT_EQ(Copy.lfWeight, 300);
    EXPECT_EQ(Copy.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(Copy.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(Changes, 1);
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].Font, reinterpret_cast<WPARAM>(Font.Handle));
    EXPECT_TRUE(DeleteObject(Source));  // neither kept nor deleted

    // The next change rebuilds the font from the fields alone.
    Font.SetSize(Font.GetSize());
    Copy = FontOf(Font.Handle);
    EXPECT_EQ(Copy.lfWidth, 0);
    EXPECT_EQ(Copy.lfWeight, FW_BOLD);
    EXPECT_EQ(Copy.lfCharSet, DEFAULT_CHARSET);
}

TEST(Font, LoadFromHandleOfNothingDoesNothing) {
    TestWindow Window;
    TFont Font;
    Font.SetWindow(Window.Handle);
    Font.OnChange = CountChange;
    Changes = 0;
    FontMessages().clear();
    HFONT Handle = Font.Handle;
    Font.LoadFromHandle(nullptr);
    EXPECT_EQ(Font.Handle, Handle);
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(FontMessages().empty());
}

TEST(Font, AssignCopiesTheLookIntoAFontOfItsOwn) {
    TestWindow Window;
    auto* Source = new TFont;
    Source->SetName("Courier New");
    Source->SetSize(14);
    Source->SetItalic(1);
    Source->SetColor(RGB(0, 200, 0));
    int Ignored = 0;
    Source->Owner = &Ignored;
    Source->OnChange = CountChange;

    TFont Target;
    Target.SetWindow(Window.Handle);
    void* TargetOwner = &Window;
    Target.Owner = TargetOwner;
    Target.OnChange = nullptr;
    Changes = 0;
    FontMessages().clear();
    Target.Assign(*Source);

    EXPECT_EQ(Target.Name, "Courier New");
    EXPECT_EQ(Target.Size, 14);
    EXPECT_EQ(Target.Italic, 1);
    EXPECT_EQ(Target.Color, RGB(0, 200, 0));
    EXPECT_EQ(Target.Owner, TargetOwner);
    EXPECT_EQ(Target.OnChange, nullptr);
    EXPECT_EQ(Target.Window, Window.Handle);
    EXPECT_EQ(Changes, 0);  // the source's handler is not called
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].Font, reinterpret_cast<WPARAM>(Target.Handle));
    EXPECT_NE(Target.Handle, Source->Handle);

    HFONT SourceHandle = Source->Handle;
    delete Source;
    EXPECT_FALSE(IsGdiObject(SourceHandle));
    EXPECT_STREQ(FontOf(Target.Handle).lfFaceName, "Courier New");
    Target.Window = nullptr;
}

TEST(Font, AssignFromAFontWithoutHandleUsesItsFields) {
    TFont Source;
    Source.SetSize(20);
    Source.SetBold(1);
    DeleteObject(Source.Handle);
    Source.Handle = nullptr;
    TFont Target;
    Target.Assign(Source);
    EXPECT_EQ(Target.Size, 20);
    EXPECT_EQ(Target.Bold, 1);
    ASSERT_NE(Target.Handle, nullptr);
    LOGFONTA Attributes = FontOf(Target.Handle);
    EXPECT_EQ(Attributes.lfHeight, -MulDiv(20, ScreenDpi(), 72));
    EXPECT_EQ(Attributes.lfWeight, FW_BOLD);
}

TEST(Font, BiggerSizesMeasureWider) {
    TFont Small;
    TFont Large;
    Large.SetSize(24);
    SIZE SmallExtent = ExtentWith(Small.Handle, "Orvalis");
    SIZE LargeExtent = ExtentWith(Large.Handle, "Orvalis");
    EXPECT_GT(SmallExtent.cx, 0);
    EXPECT_GT(LargeExtent.cx, SmallExtent.cx);
    EXPECT_GT(LargeExtent.cy, SmallExtent.cy);
}
