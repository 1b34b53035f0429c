// The faces the interface names stand for: "Tahoma" and the dialog faces
// ("MS Shell Dlg", "MS Shell Dlg 2") are Tahoma where Wine's own fonts are
// on the machine (Wine's prefix has them in its fonts folder, and our
// layer finds Debian's fonts-wine), and the measures of a sample line are
// Tahoma's. Without those fonts (ORVX_WINE_FONTS set empty, a second run
// of these cases on Linux) they fall back to Liberation Sans.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/wine.h"
#include "winapi.h"

namespace {

const char kSample[] = "The quick brown fox jumps over the lazy dog 0123456789";

// Whether one of Wine's font files is there to be had: always in Wine's
// prefix; on our layer unless the run turns Wine's fonts off.
bool HaveWineFont(const char* file) {
#if defined(_WIN32)
    (void)file;
    return true;
#else
    const char* dir = std::getenv("ORVX_WINE_FONTS");
    if (dir && !*dir) return false;
    std::string path = std::string(dir ? dir : "/usr/share/wine/fonts") + "/" + file;
    std::FILE* opened = std::fopen(path.c_str(), "rb");
    if (opened) std::fclose(opened);
    return opened != nullptr;
#endif
}

bool HaveWineTahoma() { return HaveWineFont("tahoma.ttf"); }

struct Measured {
    std::string face;
    TEXTMETRICA tm;
    SIZE line;
};

Measured Measure(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    Measured m{};
    char face[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceA(dc, sizeof face, face), 0);
    m.face = face;
    EXPECT_TRUE(GetTextMetricsA(dc, &m.tm));
    EXPECT_TRUE(GetTextExtentPoint32A(dc, kSample, static_cast<int>(std::strlen(kSample)), &m.line));
    SelectObject(dc, old);
    DeleteDC(dc);
    return m;
}

Measured MeasureFace(const char* face, LONG height, LONG weight, BYTE italic = 0) {
    LOGFONTA log = {};
    log.lfHeight = height;
    log.lfWeight = weight;
    log.lfItalic = italic;
    std::strcpy(log.lfFaceName, face);
    HFONT font = CreateFontIndirectA(&log);
    Measured m = Measure(font);
    DeleteObject(font);
    return m;
}

}  // namespace

TEST(GdiInterfaceFaces, DialogFacesAreTahomaWithItsWidths) {
    const struct {
        const char* face;
        LONG height, weight;
        BYTE italic;
        const char* reported;  // by GetTextFaceA
        LONG cell, average, line;
    } cases[] = {
        {"Tahoma", -11, FW_NORMAL, 0, "Tahoma", 13, 7, 294},
        {"Tahoma", -11, FW_BOLD, 0, "Tahoma", 13, 8, 332},
        {"Tahoma", -11, FW_NORMAL, 1, "Tahoma", 13, 7, 294},  // slanted, same advances
        {"Tahoma", -13, FW_NORMAL, 0, "Tahoma", 16, 8, 346},
        {"Tahoma", -13, FW_BOLD, 0, "Tahoma", 16, 9, 384},
        {"Tahoma", -16, FW_NORMAL, 0, "Tahoma", 19, 10, 433},
        {"Tahoma", 16, FW_NORMAL, 0, "Tahoma", 16, 8, 346},  // a cell height
        {"MS Shell Dlg", -11, FW_NORMAL, 0, "MS Shell Dlg", 13, 7, 294},
        {"MS Shell Dlg 2", -11, FW_NORMAL, 0, "MS Shell Dlg 2", 13, 7, 294},
        {"MS Shell Dlg", -11, FW_BOLD, 0, "MS Shell Dlg", 13, 8, 332},
    };
    bool tahoma = HaveWineTahoma();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height) + " weight " + std::to_string(c.weight));
        Measured m = MeasureFace(c.face, c.height, c.weight, c.italic);
        if (tahoma) {
            EXPECT_EQ(m.face, c.reported);
            EXPECT_EQ(m.tm.tmHeight, c.cell);
            EXPECT_EQ(m.tm.tmAveCharWidth, c.average);
            EXPECT_EQ(m.line.cx, c.line);
            EXPECT_EQ(m.line.cy, c.cell);
        } else {
            // The metric-compatible face stands in, under its own name.
            EXPECT_EQ(m.face, "Liberation Sans");
            EXPECT_GT(m.line.cx, 0);
        }
    }
}

TEST(GdiInterfaceFaces, DefaultGuiFontIsTheDialogFace) {
    Measured m = Measure(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    if (HaveWineTahoma()) {
        EXPECT_EQ(m.face, "MS Shell Dlg");
        EXPECT_EQ(m.line.cx, 294);
    } else {
        EXPECT_EQ(m.face, "Liberation Sans");
    }
}

// The System font is Windows' bitmap face of one size, bold whatever
// weight is asked for; Wine's fonts have it (system.ttf).
TEST(GdiInterfaceFaces, SystemFontIsBoldInOneSize) {
    auto system = [](LONG height, LONG weight) {
        LOGFONTA log = {};
        log.lfHeight = height;
        log.lfWeight = weight;
        std::strcpy(log.lfFaceName, "System");
        return CreateFontIndirectA(&log);
    };
    const struct {
        const char* label;
        HFONT font;
    } cases[] = {
        {"SYSTEM_FONT", static_cast<HFONT>(GetStockObject(SYSTEM_FONT))},
        {"System -11", system(-11, FW_NORMAL)},
        {"System 16 bold", system(16, FW_BOLD)},
    };
    bool bitmapSystem = HaveWineFont("system.ttf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Measured m = Measure(c.font);
        if (bitmapSystem) {
            EXPECT_EQ(m.face, "System");
            EXPECT_EQ(m.tm.tmHeight, 16);
            EXPECT_EQ(m.tm.tmAscent, 13);
            EXPECT_EQ(m.tm.tmWeight, FW_BOLD);
            EXPECT_EQ(m.tm.tmAveCharWidth, 7);
            EXPECT_EQ(m.tm.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE), 0);  // a bitmap face
            EXPECT_EQ(m.line.cx, 374);
            if (HaveWineFont("vgasys.fon")) {
                // Windows' own raster file gives the leading and the widest
                // character as Windows reports them.
                EXPECT_EQ(m.tm.tmInternalLeading, 3);
                EXPECT_EQ(m.tm.tmMaxCharWidth, 15);
                EXPECT_EQ(m.tm.tmPitchAndFamily & 0xF0, FF_SWISS);
            }
        } else {
            EXPECT_EQ(m.face, "Liberation Sans");
        }
        if (c.font != GetStockObject(SYSTEM_FONT)) DeleteObject(c.font);
    }
}

// "MS Sans Serif" is Windows' raster face in three sizes (8, 10 and 12
// points at 96 dpi) where Wine's file of it is there: a cell height takes
// the tallest size no taller, a character height the tallest whose em is no
// taller, else the smallest; bold is made by drawing each glyph twice, one
// pixel wider. The numbers are Wine's.
TEST(GdiInterfaceFaces, MsSansSerifIsTheRasterFaceInThreeSizes) {
    struct Case {
        LONG height, weight;
        int cell, ascent, leading, average, widest, line, overhang;
    };
    static const Case cases[] = {
        {-8, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0},  {-11, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0},
        {-12, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0}, {-13, FW_NORMAL, 16, 13, 3, 7, 14, 335, 0},
        {-16, FW_NORMAL, 20, 16, 4, 8, 16, 403, 0}, {-24, FW_NORMAL, 20, 16, 4, 8, 16, 403, 0},
        {8, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0},   {15, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0},
        {16, FW_NORMAL, 16, 13, 3, 7, 14, 335, 0},  {19, FW_NORMAL, 16, 13, 3, 7, 14, 335, 0},
        {20, FW_NORMAL, 20, 16, 4, 8, 16, 403, 0},  {0, FW_NORMAL, 13, 11, 2, 5, 11, 274, 0},
        {-11, FW_BOLD, 13, 11, 2, 6, 12, 328, 1},   {-13, FW_BOLD, 16, 13, 3, 8, 15, 389, 1},
    };
    bool raster = HaveWineFont("sserife.fon");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MS Sans Serif " << c.height << ", weight " << c.weight);
        Measured m = MeasureFace("MS Sans Serif", c.height, c.weight);
        if (!raster) {
            EXPECT_EQ(m.face, "Liberation Sans");
            continue;
        }
        EXPECT_EQ(m.face, "MS Sans Serif");
        EXPECT_EQ(m.tm.tmHeight, c.cell);
        EXPECT_EQ(m.tm.tmAscent, c.ascent);
        EXPECT_EQ(m.tm.tmInternalLeading, c.leading);
        EXPECT_EQ(m.tm.tmAveCharWidth, c.average);
        EXPECT_EQ(m.tm.tmMaxCharWidth, c.widest);
        EXPECT_EQ(m.tm.tmWeight, c.weight);
        EXPECT_EQ(m.tm.tmOverhang, c.overhang);
        EXPECT_EQ(m.tm.tmPitchAndFamily, FF_SWISS | TMPF_FIXED_PITCH);  // a variable-pitch raster face
        EXPECT_EQ(m.line.cx, c.line);
    }
}

TEST(GdiInterfaceFaces, GetTextFaceCopiesWhatFitsAndReportsTheLength) {
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTA log = {};
    log.lfHeight = -11;
    std::strcpy(log.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirectA(&log);
    HGDIOBJ old = SelectObject(dc, font);
    char whole[LF_FACESIZE] = {};
    int length = GetTextFaceA(dc, sizeof whole, whole);
    ASSERT_GT(length, 1);
    EXPECT_EQ(length, static_cast<int>(std::strlen(whole)));
    // Without a buffer: the length the name needs, its null included.
    EXPECT_EQ(GetTextFaceA(dc, 0, nullptr), length + 1);
    // A short buffer takes what fits and a null.
    char cut[8];
    std::memset(cut, 'x', sizeof cut);
    EXPECT_EQ(GetTextFaceA(dc, 3, cut), 2);
    EXPECT_EQ(std::string(cut), std::string(whole, 2));
    EXPECT_EQ(GetTextFaceA(dc, 0, cut), 0);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    WINE_DIFFERS("Wine names a face for a null DC instead of failing") {
        EXPECT_EQ(GetTextFaceA(nullptr, sizeof whole, whole), 0);
    };
}

// Tahoma's bold is drawn crisp with stems two pixels wide at the caption
// font's size, as the face's own bitmaps for that size have them (an
// outline hinted for one-bit output comes out with stems of one pixel).
TEST(GdiInterfaceFaces, BoldTahomaHasStemsTwoPixelsWide) {
    if (!HaveWineTahoma()) GTEST_SKIP() << "no Tahoma on this machine";
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 20, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    RECT all = {0, 0, 20, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    LOGFONTA log = {};
    log.lfHeight = -11;
    log.lfWeight = FW_BOLD;
    std::strcpy(log.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirectA(&log);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 4, 2, "l", 1);
    int inkColumns = 0;
    for (int x = 0; x < 20; ++x) {
        bool ink = false;
        for (int y = 0; y < 20; ++y) ink = ink || GetPixel(dc, x, y) == RGB(0, 0, 0);
        inkColumns += ink ? 1 : 0;
    }
    EXPECT_EQ(inkColumns, 2);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldCanvas);
    DeleteObject(canvas);
    DeleteDC(dc);
}
