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

LOGFONTA FontOf(HFONT font) {
    LOGFONTA attributes;
    std::memset(&attributes, 0xCC, sizeof(attributes));
    EXPECT_EQ(GetObjectA(font, sizeof(attributes), &attributes), static_cast<int>(sizeof(LOGFONTA)));
    return attributes;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int changes;
void CountChange(TFont*) { ++changes; }

SIZE ExtentWith(HFONT font, const char* text) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return extent;
}

}  // namespace

TEST(Font, DefaultIsEightPointRegularTahomaInBlack) {
    TFont font;
    EXPECT_EQ(font.GetColor(), 0u);
    EXPECT_EQ(font.GetBold(), 0);
    EXPECT_EQ(font.GetItalic(), 0);
    EXPECT_EQ(font.GetUnderline(), 0);
    EXPECT_EQ(font.GetStrikeOut(), 0);
    EXPECT_EQ(font.GetSize(), 8);
    EXPECT_EQ(font.GetCharSet(), 0);
    EXPECT_EQ(font.GetName(), "Tahoma");
    EXPECT_EQ(font.GetWindow(), nullptr);
    EXPECT_EQ(font.Owner, nullptr);
    EXPECT_EQ(font.OnChange, nullptr);
    ASSERT_NE(font.Handle, nullptr);
    LOGFONTA attributes = FontOf(font.Handle);
    EXPECT_EQ(attributes.lfHeight, -MulDiv(8, ScreenDpi(), 72));
    if (ScreenDpi() == 96) {
        EXPECT_EQ(attributes.lfHeight, -11);
    }
    EXPECT_EQ(attributes.lfWidth, 0);
    EXPECT_EQ(attributes.lfEscapement, 0);
    EXPECT_EQ(attributes.lfWeight, FW_NORMAL);
    EXPECT_EQ(attributes.lfItalic, 0);
    EXPECT_EQ(attributes.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(attributes.lfQuality, 0);
    EXPECT_STREQ(attributes.lfFaceName, "Tahoma");
}

TEST(Font, SettersRecreateTheFontFromTheFields) {
    struct Case {
        const char* name;
        void (*apply)(TFont&);
        void (*check)(const LOGFONTA&);
    } cases[] = {
        {"Bold", [](TFont& f) { f.SetBold(1); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfWeight, FW_BOLD); }},
        {"Bold 256", [](TFont& f) { f.SetBold(256); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfWeight, FW_BOLD); }},
        {"Italic", [](TFont& f) { f.SetItalic(1); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfItalic, 1); }},
        {"Italic 256 has a zero low byte", [](TFont& f) { f.SetItalic(256); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfItalic, 0); }},
        {"Underline", [](TFont& f) { f.SetUnderline(1); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfUnderline, 1); }},
        {"StrikeOut", [](TFont& f) { f.SetStrikeOut(1); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfStrikeOut, 1); }},
        {"Size 12", [](TFont& f) { f.SetSize(12); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfHeight, -MulDiv(12, ScreenDpi(), 72)); }},
        {"Size 0", [](TFont& f) { f.SetSize(0); }, [](const LOGFONTA& l) { EXPECT_EQ(l.lfHeight, 0); }},
        {"negative Size", [](TFont& f) { f.SetSize(-10); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfHeight, MulDiv(10, ScreenDpi(), 72)); }},
        {"CharSet is not used", [](TFont& f) { f.SetCharSet(SYMBOL_CHARSET); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfCharSet, DEFAULT_CHARSET); }},
        {"Name", [](TFont& f) { f.SetName("Courier New"); },
         [](const LOGFONTA& l) { EXPECT_STREQ(l.lfFaceName, "Courier New"); }},
        {"long Name", [](TFont& f) { f.SetName(std::string(40, 'x')); },
         [](const LOGFONTA& l) { EXPECT_EQ(std::string(l.lfFaceName), std::string(31, 'x')); }},
        {"Color", [](TFont& f) { f.SetColor(RGB(255, 0, 0)); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfWeight, FW_NORMAL); }},
        {"Size unchanged", [](TFont& f) { f.SetSize(f.GetSize()); },
         [](const LOGFONTA& l) { EXPECT_EQ(l.lfHeight, -MulDiv(8, ScreenDpi(), 72)); }},
    };
    TestWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFont font;
        font.SetWindow(window.handle);
        font.OnChange = CountChange;
        changes = 0;
        FontMessages().clear();
        HFONT old = font.Handle;
        c.apply(font);
        ASSERT_NE(font.Handle, nullptr);
        c.check(FontOf(font.Handle));
        if (font.Handle != old) {
            EXPECT_FALSE(IsGdiObject(old));
        }
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(FontMessages().size(), 1u);
        EXPECT_EQ(FontMessages()[0].font, reinterpret_cast<WPARAM>(font.Handle));
        EXPECT_EQ(FontMessages()[0].redraw, 1);
        font.Window = nullptr;
    }
}

TEST(Font, TheRecordKeepsWhatTheFontCannotHold) {
    TFont font;
    font.SetName(std::string(40, 'x'));
    EXPECT_EQ(font.GetName(), std::string(40, 'x'));
    font.SetCharSet(SYMBOL_CHARSET);
    EXPECT_EQ(font.GetCharSet(), SYMBOL_CHARSET);
    font.SetItalic(256);
    EXPECT_EQ(font.GetItalic(), 256);
}

TEST(Font, WindowGetsTheFontWhenAttachedAndNothingWhenDetached) {
    TestWindow window;
    TFont font;
    font.SetWindow(window.handle);
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].font, reinterpret_cast<WPARAM>(font.Handle));
    EXPECT_EQ(FontMessages()[0].redraw, 1);
    font.SetWindow(nullptr);
    font.SetBold(1);
    font.LoadFromHandle(font.Handle);
    EXPECT_EQ(FontMessages().size(), 1u);
}

TEST(Font, SizesRoundTripThroughTheFont) {
    for (int size : {6, 8, 9, 10, 12, 14, 20, 36, 72}) {
        SCOPED_TRACE(size);
        TFont font;
        font.SetSize(size);
        TFont copy;
        copy.LoadFromHandle(font.Handle);
        EXPECT_EQ(copy.GetSize(), size);
    }
}

TEST(Font, ReadingBackRoundsHalvesToEven) {
    if (ScreenDpi() != 96) GTEST_SKIP() << "the table is for 96 dpi";
    struct Case {
        LONG height;
        int size;
    } cases[] = {
        {-11, 8}, {-13, 10}, {-2, 2}, {-6, 4}, {-10, 8}, {-14, 10}, {-1, 1}, {0, 0}, {11, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        LOGFONTA attributes = {};
        attributes.lfHeight = c.height;
        std::strcpy(attributes.lfFaceName, "Tahoma");
        HFONT source = CreateFontIndirectA(&attributes);
        TFont font;
        font.LoadFromHandle(source);
        EXPECT_EQ(font.GetSize(), c.size);
        DeleteObject(source);
    }
}

TEST(Font, LoadFromHandleTakesEveryAttributeAndKeepsTheColour) {
    LOGFONTA attributes = {};
    attributes.lfHeight = -20;
    attributes.lfWidth = 7;
    attributes.lfWeight = 300;
    attributes.lfItalic = 1;
    attributes.lfUnderline = 1;
    attributes.lfStrikeOut = 1;
    attributes.lfCharSet = SYMBOL_CHARSET;
    attributes.lfQuality = NONANTIALIASED_QUALITY;
    attributes.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(attributes.lfFaceName, "Courier New");
    HFONT source = CreateFontIndirectA(&attributes);

    TestWindow window;
    TFont font;
    font.SetColor(RGB(0, 0, 255));
    font.SetWindow(window.handle);
    font.OnChange = CountChange;
    changes = 0;
    FontMessages().clear();
    font.LoadFromHandle(source);

    EXPECT_EQ(font.Bold, 1);  // any weight but 400 reads as bold
    EXPECT_EQ(font.Italic, 1);
    EXPECT_EQ(font.Underline, 1);
    EXPECT_EQ(font.StrikeOut, 1);
    EXPECT_EQ(font.CharSet, SYMBOL_CHARSET);
    EXPECT_EQ(font.Name, "Courier New");
    EXPECT_EQ(font.Color, RGB(0, 0, 255));
    EXPECT_NE(font.Handle, source);
    LOGFONTA copy = FontOf(font.Handle);
    EXPECT_EQ(copy.lfHeight, -20);
    EXPECT_EQ(copy.lfWidth, 7);
    EXPECT_EQ(copy.lfWeight, 300);
    EXPECT_EQ(copy.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(copy.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].font, reinterpret_cast<WPARAM>(font.Handle));
    EXPECT_TRUE(DeleteObject(source));  // neither kept nor deleted

    // The next change rebuilds the font from the fields alone.
    font.SetSize(font.GetSize());
    copy = FontOf(font.Handle);
    EXPECT_EQ(copy.lfWidth, 0);
    EXPECT_EQ(copy.lfWeight, FW_BOLD);
    EXPECT_EQ(copy.lfCharSet, DEFAULT_CHARSET);
}

TEST(Font, LoadFromHandleOfNothingDoesNothing) {
    TestWindow window;
    TFont font;
    font.SetWindow(window.handle);
    font.OnChange = CountChange;
    changes = 0;
    FontMessages().clear();
    HFONT handle = font.Handle;
    font.LoadFromHandle(nullptr);
    EXPECT_EQ(font.Handle, handle);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(FontMessages().empty());
}

TEST(Font, AssignCopiesTheLookIntoAFontOfItsOwn) {
    TestWindow window;
    auto* source = new TFont;
    source->SetName("Courier New");
    source->SetSize(14);
    source->SetItalic(1);
    source->SetColor(RGB(0, 200, 0));
    int ignored = 0;
    source->Owner = &ignored;
    source->OnChange = CountChange;

    TFont target;
    target.SetWindow(window.handle);
    void* targetOwner = &window;
    target.Owner = targetOwner;
    target.OnChange = nullptr;
    changes = 0;
    FontMessages().clear();
    target.Assign(*source);

    EXPECT_EQ(target.Name, "Courier New");
    EXPECT_EQ(target.Size, 14);
    EXPECT_EQ(target.Italic, 1);
    EXPECT_EQ(target.Color, RGB(0, 200, 0));
    EXPECT_EQ(target.Owner, targetOwner);
    EXPECT_EQ(target.OnChange, nullptr);
    EXPECT_EQ(target.Window, window.handle);
    EXPECT_EQ(changes, 0);  // the source's handler is not called
    ASSERT_EQ(FontMessages().size(), 1u);
    EXPECT_EQ(FontMessages()[0].font, reinterpret_cast<WPARAM>(target.Handle));
    EXPECT_NE(target.Handle, source->Handle);

    HFONT sourceHandle = source->Handle;
    delete source;
    EXPECT_FALSE(IsGdiObject(sourceHandle));
    EXPECT_STREQ(FontOf(target.Handle).lfFaceName, "Courier New");
    target.Window = nullptr;
}

TEST(Font, AssignFromAFontWithoutHandleUsesItsFields) {
    TFont source;
    source.SetSize(20);
    source.SetBold(1);
    DeleteObject(source.Handle);
    source.Handle = nullptr;
    TFont target;
    target.Assign(source);
    EXPECT_EQ(target.Size, 20);
    EXPECT_EQ(target.Bold, 1);
    ASSERT_NE(target.Handle, nullptr);
    LOGFONTA attributes = FontOf(target.Handle);
    EXPECT_EQ(attributes.lfHeight, -MulDiv(20, ScreenDpi(), 72));
    EXPECT_EQ(attributes.lfWeight, FW_BOLD);
}

TEST(Font, BiggerSizesMeasureWider) {
    TFont small;
    TFont large;
    large.SetSize(24);
    SIZE smallExtent = ExtentWith(small.Handle, "Orvalis");
    SIZE largeExtent = ExtentWith(large.Handle, "Orvalis");
    EXPECT_GT(smallExtent.cx, 0);
    EXPECT_GT(largeExtent.cx, smallExtent.cx);
    EXPECT_GT(largeExtent.cy, smallExtent.cy);
}
