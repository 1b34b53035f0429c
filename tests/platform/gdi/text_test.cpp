// Text: measurements compared with what the platform itself reports (never
// hard-coded glyph metrics), drawing inside the measured box, background
// modes, DrawTextA's layout and font round trips through lfHeight.
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "winapi.h"

namespace {

using gditest::DibCanvas;

HFONT MakeFont(LONG height, LONG weight = FW_NORMAL, const char* face = "Arial") {
    LOGFONTA log{};
    log.lfHeight = height;
    log.lfWeight = weight;
    std::strcpy(log.lfFaceName, face);
    return CreateFontIndirectA(&log);
}

TEST(GdiText, ExtentsGrowWithTheTextAndMatchTheMetrics) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = MakeFont(-11);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    // lfHeight -11 asks for an 11-pixel em: the cell is that plus leading.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    SIZE a{}, ab{}, empty{-1, -1};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "a", 1, &a));
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "ab", 2, &ab));
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "", 0, &empty));
    EXPECT_EQ(a.cy, tm.tmHeight);
    EXPECT_GT(a.cx, 0);
    EXPECT_GT(ab.cx, a.cx);
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, 0);
    // The character extra adds to every character.
    SetTextCharacterExtra(dc, 3);
    SIZE spaced{};
    GetTextExtentPoint32A(dc, "ab", 2, &spaced);
    EXPECT_EQ(spaced.cx, ab.cx + 6);
    SetTextCharacterExtra(dc, 0);
    SIZE bigger{};
    HFONT large = MakeFont(-22);
    SelectObject(dc, large);
    GetTextExtentPoint32A(dc, "ab", 2, &bigger);
    EXPECT_GT(bigger.cx, ab.cx);
    EXPECT_GT(bigger.cy, ab.cy);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(large);
    DeleteDC(dc);
}

// A positive lfHeight asks for the cell height and a negative one for the
// character (em) height; tmMaxCharWidth is the advance of the widest
// character, not the face's widest design glyph.
TEST(GdiText, HeightsAndTheWidestCharacterFollowTheDocumentedRules) {
    struct Case {
        const char* face;
        LONG height;
    };
    const Case cases[] = {{"Arial", 16},  {"Arial", 13},           {"Arial", 40},        {"Arial", -11},
                          {"Arial", -16}, {"Times New Roman", 16}, {"Courier New", -13}, {"MS Shell Dlg", 8}};
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        HFONT font = MakeFont(c.height, FW_NORMAL, c.face);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm;
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        // The em is rounded, and ascent and descent each on their own: one
        // pixel either way is what Windows gives too.
        LONG asked = c.height > 0 ? tm.tmHeight : tm.tmHeight - tm.tmInternalLeading;
        EXPECT_LE(std::abs(asked - std::abs(c.height)), 1) << c.face << " " << c.height << ": " << asked;
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << c.face << " " << c.height;
        LONG widest = 0;
        for (int ch = 0x20; ch < 0x7F; ++ch) {
            char text[1] = {static_cast<char>(ch)};
            SIZE size{};
            GetTextExtentPoint32A(dc, text, 1, &size);
            widest = size.cx > widest ? size.cx : widest;
        }
        // Characters above 0x7E may be wider still, never narrower.
        EXPECT_GE(tm.tmMaxCharWidth, widest) << c.face << " " << c.height;
        EXPECT_LE(tm.tmMaxCharWidth, widest * 3 / 2 + 1) << c.face << " " << c.height;
        SelectObject(dc, old);
        DeleteObject(font);
    }
    // The system font's cell is its 16 pixels.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA system;
    ASSERT_TRUE(GetTextMetricsA(dc, &system));
    EXPECT_EQ(system.tmHeight, 16);
    DeleteDC(dc);
}

TEST(GdiText, PointSizesRoundTripThroughLfHeight) {
    // 8 points at 96 dpi: -MulDiv(8, 96, 72) = -11, and back to 8.
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    for (int points : {8, 10, 12, 24}) {
        LONG height = -MulDiv(points, dpi, 72);
        HFONT font = MakeFont(height);
        LOGFONTA out{};
        GetObjectA(font, sizeof out, &out);
        EXPECT_EQ(out.lfHeight, height);
        EXPECT_EQ(MulDiv(-out.lfHeight, 72, dpi), points);
        DeleteObject(font);
    }
    EXPECT_EQ(-MulDiv(8, dpi, 72), dpi == 96 ? -11 : -MulDiv(8, dpi, 72));
    ReleaseDC(nullptr, dc);
}

TEST(GdiText, TextIsDrawnInsideItsExtent) {
    DibCanvas c(80, 30);
    HFONT font = MakeFont(-16);
    HGDIOBJ old = SelectObject(c.dc, font);
    SetTextColor(c.dc, RGB(0, 0, 0));
    SetBkColor(c.dc, RGB(255, 0, 0));
    SetBkMode(c.dc, OPAQUE);
    SIZE s{};
    GetTextExtentPoint32A(c.dc, "Hg", 2, &s);
    ASSERT_TRUE(TextOutA(c.dc, 5, 4, "Hg", 2));
    int ink = 0, outside = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            bool inBox = x >= 5 && x < 5 + s.cx && y >= 4 && y < 4 + s.cy;
            COLORREF p = c.At(x, y);
            if (p != RGB(255, 255, 255) && !inBox) ++outside;
            if (inBox && p != RGB(255, 0, 0)) ++ink;
        }
    EXPECT_EQ(outside, 0);  // the opaque box is the extent, nothing spills
    EXPECT_GT(ink, 0);      // and there is ink in it
    EXPECT_EQ(c.At(5, 4), RGB(255, 0, 0));

    // Transparent: only ink changes pixels.
    c.Fill(RGB(255, 255, 255));
    SetBkMode(c.dc, TRANSPARENT);
    TextOutA(c.dc, 5, 4, "Hg", 2);
    int red = 0;
    for (int i = 0; i < c.width * c.height; ++i) red += c.bits[i] == 0xFF0000;
    EXPECT_EQ(red, 0);
    SelectObject(c.dc, old);
    DeleteObject(font);
}

TEST(GdiText, DrawTextCalcRectMeasuresLines) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = MakeFont(-12);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SIZE one{};
    GetTextExtentPoint32A(dc, "Hello", 5, &one);
    RECT r{10, 20, 10, 20};
    int h = DrawTextA(dc, "Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(h, tm.tmHeight);
    EXPECT_EQ(r.right - r.left, one.cx);
    EXPECT_EQ(r.bottom - r.top, tm.tmHeight);
    // Two lines.
    r = RECT{0, 0, 0, 0};
    h = DrawTextA(dc, "Hello\nHello", -1, &r, DT_CALCRECT);
    EXPECT_EQ(h, 2 * tm.tmHeight);
    EXPECT_EQ(r.right, one.cx);
    // A prefix character takes no room; "&&" is one ampersand.
    SIZE amp{};
    GetTextExtentPoint32A(dc, "&", 1, &amp);
    r = RECT{0, 0, 0, 0};
    DrawTextA(dc, "&Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.right, one.cx);
    r = RECT{0, 0, 0, 0};
    DrawTextA(dc, "&&Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.right, one.cx + amp.cx);
    r = RECT{0, 0, 0, 0};
    DrawTextA(dc, "&Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(r.right, one.cx + amp.cx);
    // Word breaks wrap at spaces to fit the width.
    SIZE word{};
    GetTextExtentPoint32A(dc, "Hello Hello", 11, &word);
    r = RECT{0, 0, one.cx + 2, 0};
    h = DrawTextA(dc, "Hello Hello", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, 2 * tm.tmHeight);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

TEST(GdiText, DrawTextCentresASingleLine) {
    DibCanvas c(100, 40);
    HFONT font = MakeFont(-12);
    HGDIOBJ old = SelectObject(c.dc, font);
    SetBkMode(c.dc, OPAQUE);
    SetBkColor(c.dc, RGB(0, 0, 255));
    SIZE s{};
    GetTextExtentPoint32A(c.dc, "Mid", 3, &s);
    RECT r{0, 0, 100, 40};
    ASSERT_GT(DrawTextA(c.dc, "Mid", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 0);
    int left = (100 - s.cx) / 2, top = (40 - s.cy) / 2;
    EXPECT_EQ(c.At(left, top), RGB(0, 0, 255));
    EXPECT_EQ(c.At(left + s.cx - 1, top + s.cy - 1), RGB(0, 0, 255));
    EXPECT_EQ(c.At(left - 1, top), RGB(255, 255, 255));
    EXPECT_EQ(c.At(left, top - 1), RGB(255, 255, 255));
    SelectObject(c.dc, old);
    DeleteObject(font);
}

TEST(GdiText, BoldTextIsAtLeastAsWide) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT normal = MakeFont(-14), bold = MakeFont(-14, FW_BOLD);
    HGDIOBJ old = SelectObject(dc, normal);
    SIZE n{}, b{};
    GetTextExtentPoint32A(dc, "Wide text", 9, &n);
    SelectObject(dc, bold);
    GetTextExtentPoint32A(dc, "Wide text", 9, &b);
    EXPECT_GE(b.cx, n.cx);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    SelectObject(dc, old);
    DeleteObject(normal);
    DeleteObject(bold);
    DeleteDC(dc);
}

}  // namespace
