// GDI objects: stock objects, brush and pen descriptions, GetObjectA's
// buffer rules, and handle checking (stale, foreign and deleted handles).
#include <cstddef>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "orvx.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

TEST(GdiLayout, StructuresHaveTheSystemSizes) {
    EXPECT_EQ(sizeof(LOGBRUSH), 8 + sizeof(ULONG_PTR));
    EXPECT_EQ(sizeof(LOGPEN), 16u);
    EXPECT_EQ(sizeof(LOGFONTA), 60u);
    EXPECT_EQ(offsetof(LOGFONTA, lfFaceName), 28u);
    EXPECT_EQ(offsetof(LOGFONTA, lfPitchAndFamily), 27u);
}

struct StockBrushCase {
    int index;
    UINT style;
    COLORREF color;
};

TEST(GdiStock, BrushesDescribeThemselves) {
    const StockBrushCase cases[] = {
        {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
        {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
        {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, 0},
        {DC_BRUSH, BS_SOLID, RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        HGDIOBJ brush = GetStockObject(c.index);
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
        LOGBRUSH log;
        std::memset(&log, 0xCC, sizeof log);
        ASSERT_EQ(GetObjectA(brush, sizeof log, &log), static_cast<int>(sizeof log));
        EXPECT_EQ(log.lbStyle, c.style);
        EXPECT_EQ(log.lbColor, c.color);
        EXPECT_EQ(log.lbHatch, 0u);
    }
}

struct StockPenCase {
    int index;
    UINT style;
    LONG width;
    COLORREF color;
};

TEST(GdiStock, PensDescribeThemselves) {
    const StockPenCase cases[] = {
        {WHITE_PEN, PS_SOLID, 0, RGB(255, 255, 255)},
        {BLACK_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
        {NULL_PEN, PS_NULL, 1, 0},
        {DC_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        HGDIOBJ pen = GetStockObject(c.index);
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
        LOGPEN log;
        std::memset(&log, 0xCC, sizeof log);
        ASSERT_EQ(GetObjectA(pen, sizeof log, &log), static_cast<int>(sizeof log));
        EXPECT_EQ(log.lopnStyle, c.style);
        EXPECT_EQ(log.lopnWidth.x, c.width);
        EXPECT_EQ(log.lopnColor, c.color);
    }
}

TEST(GdiStock, FontsAndPaletteHaveTheirTypes) {
    for (int index : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                      SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
        SCOPED_TRACE(index);
        HGDIOBJ font = GetStockObject(index);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
        EXPECT_EQ(GetObjectA(font, 0, nullptr), static_cast<int>(sizeof(LOGFONTA)));
    }
    HGDIOBJ palette = GetStockObject(DEFAULT_PALETTE);
    EXPECT_EQ(GetObjectType(palette), static_cast<DWORD>(OBJ_PAL));
    EXPECT_EQ(GetObjectA(palette, 0, nullptr), static_cast<int>(sizeof(WORD)));
}

TEST(GdiStock, UnknownIndexesGiveNull) {
    for (int index : {-1, 9, 1000}) EXPECT_EQ(GetStockObject(index), nullptr) << index;
}

TEST(GdiStock, DeletingAStockObjectSucceedsAndKeepsIt) {
    for (int index = WHITE_BRUSH; index <= DC_PEN; ++index) {
        HGDIOBJ object = GetStockObject(index);
        if (!object) continue;
        SCOPED_TRACE(index);
        DWORD type = GetObjectType(object);
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_EQ(GetObjectType(object), type);
        EXPECT_EQ(GetStockObject(index), object);
    }
}

struct BrushCase {
    const char* name;
    LOGBRUSH in;
    bool created;
    LOGBRUSH out;
};

TEST(GdiBrush, CreateBrushIndirectKeepsTheDescription) {
    const BrushCase cases[] = {
        {"solid ignores the hatch", {BS_SOLID, RGB(1, 2, 3), 77}, true, {BS_SOLID, RGB(1, 2, 3), 0}},
        {"solid keeps high colour bits", {BS_SOLID, 0xFF123456, 0}, true, {BS_SOLID, 0xFF123456, 0}},
        {"hatched", {BS_HATCHED, RGB(9, 8, 7), HS_CROSS}, true, {BS_HATCHED, RGB(9, 8, 7), HS_CROSS}},
        {"last hatch", {BS_HATCHED, 0, HS_DIAGCROSS}, true, {BS_HATCHED, 0, HS_DIAGCROSS}},
        {"unknown hatch", {BS_HATCHED, 0, 77}, false, {}},
        {"unknown style", {99, 0, 0}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HBRUSH brush = CreateBrushIndirect(&c.in);
        ASSERT_EQ(brush != nullptr, c.created);
        if (!brush) continue;
        LOGBRUSH log;
        std::memset(&log, 0xCC, sizeof log);
        EXPECT_EQ(GetObjectA(brush, sizeof log, &log), static_cast<int>(sizeof log));
        EXPECT_EQ(log.lbStyle, c.out.lbStyle);
        EXPECT_EQ(log.lbColor, c.out.lbColor);
        EXPECT_EQ(log.lbHatch, c.out.lbHatch);
        EXPECT_TRUE(DeleteObject(brush));
    }
}

TEST(GdiBrush, NullBrushIsTheStockOne) {
    LOGBRUSH in{BS_NULL, RGB(9, 8, 7), 5};
    EXPECT_EQ(CreateBrushIndirect(&in), GetStockObject(NULL_BRUSH));
}

TEST(GdiBrush, GetObjectBufferRules) {
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetObjectA(brush, 0, nullptr), static_cast<int>(sizeof(LOGBRUSH)));
    LOGBRUSH log;
    EXPECT_EQ(GetObjectA(brush, 0, &log), 0);

    // A short buffer receives as much of the description as fits.
    std::memset(&log, 0xCC, sizeof log);
    EXPECT_EQ(GetObjectA(brush, sizeof(UINT), &log), static_cast<int>(sizeof(UINT)));
    EXPECT_EQ(log.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(log.lbColor, 0xCCCCCCCCu);

    // A larger one receives the description and no more.
    unsigned char big[64];
    std::memset(big, 0xCC, sizeof big);
    EXPECT_EQ(GetObjectA(brush, sizeof big, big), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(big[sizeof(LOGBRUSH)], 0xCC);
    EXPECT_TRUE(DeleteObject(brush));
}

struct PenCase {
    const char* name;
    int style, width;
    COLORREF color;
    LOGPEN out;
};

TEST(GdiPen, CreatePenNormalisesItsArguments) {
    const PenCase cases[] = {
        {"cosmetic solid", PS_SOLID, 0, RGB(1, 2, 3), {PS_SOLID, {0, 0}, RGB(1, 2, 3)}},
        {"dashed keeps high colour bits", PS_DASH, 3, 0xFF000001, {PS_DASH, {3, 0}, 0xFF000001}},
        {"inside frame", PS_INSIDEFRAME, 2, 1, {PS_INSIDEFRAME, {2, 0}, 1}},
        {"unknown style draws solid", 7, 1, 0, {PS_SOLID, {1, 0}, 0}},
        {"negative width", PS_DOT, -4, 0, {PS_DOT, {4, 0}, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HPEN pen = CreatePen(c.style, c.width, c.color);
        ASSERT_NE(pen, nullptr);
        LOGPEN log;
        std::memset(&log, 0xCC, sizeof log);
        ASSERT_EQ(GetObjectA(pen, sizeof log, &log), static_cast<int>(sizeof log));
        EXPECT_EQ(log.lopnStyle, c.out.lopnStyle);
        EXPECT_EQ(log.lopnWidth.x, c.out.lopnWidth.x);
        EXPECT_EQ(log.lopnWidth.y, 0);
        EXPECT_EQ(log.lopnColor, c.out.lopnColor);
        // Unlike a brush, a pen gives nothing to a short buffer.
        EXPECT_EQ(GetObjectA(pen, sizeof log - 1, &log), 0);
        EXPECT_TRUE(DeleteObject(pen));
    }
    EXPECT_EQ(CreatePen(PS_NULL, 7, RGB(1, 2, 3)), GetStockObject(NULL_PEN));
}

TEST(GdiFont, GetObjectGivesTheLogFontAsCreated) {
    LOGFONTA in;
    std::memset(&in, 0, sizeof in);
    in.lfHeight = -11;
    in.lfWidth = 3;
    in.lfEscapement = 900;
    in.lfOrientation = 450;
    in.lfWeight = 1234;
    in.lfItalic = 1;
    in.lfUnderline = 2;
    in.lfStrikeOut = 3;
    in.lfCharSet = OEM_CHARSET;
    in.lfOutPrecision = OUT_TT_PRECIS;
    in.lfClipPrecision = CLIP_STROKE_PRECIS;
    in.lfQuality = ANTIALIASED_QUALITY;
    in.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    std::strcpy(in.lfFaceName, "No Such Face");
    HFONT font = CreateFontIndirectA(&in);
    ASSERT_NE(font, nullptr);
    LOGFONTA out;
    std::memset(&out, 0xCC, sizeof out);
    ASSERT_EQ(GetObjectA(font, sizeof out, &out), static_cast<int>(sizeof out));
    EXPECT_EQ(out.lfHeight, in.lfHeight);
    EXPECT_EQ(out.lfWidth, in.lfWidth);
    EXPECT_EQ(out.lfEscapement, in.lfEscapement);
    EXPECT_EQ(out.lfOrientation, in.lfOrientation);
    EXPECT_EQ(out.lfWeight, in.lfWeight);
    EXPECT_EQ(out.lfItalic, in.lfItalic);
    EXPECT_EQ(out.lfUnderline, in.lfUnderline);
    EXPECT_EQ(out.lfStrikeOut, in.lfStrikeOut);
    EXPECT_EQ(out.lfCharSet, in.lfCharSet);
    EXPECT_EQ(out.lfOutPrecision, in.lfOutPrecision);
    EXPECT_EQ(out.lfClipPrecision, in.lfClipPrecision);
    EXPECT_EQ(out.lfQuality, in.lfQuality);
    EXPECT_EQ(out.lfPitchAndFamily, in.lfPitchAndFamily);
    EXPECT_STREQ(out.lfFaceName, "No Such Face");

    // A short buffer receives the first bytes.
    std::memset(&out, 0xCC, sizeof out);
    EXPECT_EQ(GetObjectA(font, 8, &out), 8);
    EXPECT_EQ(out.lfWidth, 3);
    EXPECT_EQ(out.lfEscapement, static_cast<LONG>(0xCCCCCCCC));
    EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiHandles, DeletedAndForeignHandlesAreRejected) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), 0u);
    LOGBRUSH log;
    EXPECT_EQ(GetObjectA(brush, sizeof log, &log), 0);

    // The slot is reused; the old handle stays dead.
    HBRUSH next = CreateSolidBrush(RGB(4, 5, 6));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, brush);
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(next), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(next));

    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(GetObjectType(nullptr), 0u);
    for (std::uintptr_t garbage : {std::uintptr_t{0x12345}, std::uintptr_t{1}, ~std::uintptr_t{0}}) {
        auto handle = reinterpret_cast<HGDIOBJ>(garbage);
        EXPECT_EQ(GetObjectType(handle), 0u);
        EXPECT_FALSE(DeleteObject(handle));
        EXPECT_EQ(GetObjectA(handle, 0, nullptr), 0);
    }
}

TEST(GdiHandles, CreateAndDeleteCyclesLeaveNothingBehind) {
    int before = OrvxGdiLiveObjectCount();
    std::vector<HGDIOBJ> objects;
    for (int i = 0; i < 1000; ++i) {
        objects.push_back(CreateSolidBrush(RGB(i & 255, 0, 0)));
        objects.push_back(CreatePen(PS_SOLID, i % 5, RGB(0, i & 255, 0)));
    }
    for (HGDIOBJ object : objects) ASSERT_NE(object, nullptr);
    WINE_DIFFERS("Wine's GetGuiResources always says 0") { EXPECT_EQ(OrvxGdiLiveObjectCount(), before + 2000); };
    for (HGDIOBJ object : objects) EXPECT_TRUE(DeleteObject(object));
    EXPECT_EQ(OrvxGdiLiveObjectCount(), before);
}

}  // namespace
