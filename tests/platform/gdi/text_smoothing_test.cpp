// Which text is drawn with smoothed edges: interface faces at interface
// sizes are crisp unless ANTIALIASED_QUALITY asks for smoothing, and
// NONANTIALIASED_QUALITY is crisp at any size. Counted as the colours of
// black text drawn on white: crisp text has those two only.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "winapi.h"

namespace {

size_t ColoursOfText(const char* face, int height, BYTE quality) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 300, 80);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    RECT all = {0, 0, 300, 80};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    LOGFONTA log = {};
    log.lfHeight = -height;
    log.lfWeight = FW_NORMAL;
    log.lfQuality = quality;
    std::strcpy(log.lfFaceName, face);
    HFONT font = CreateFontIndirectA(&log);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 4, 4, "Button Quit ?", 13);
    std::set<COLORREF> colours;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x) colours.insert(GetPixel(dc, x, y));
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldCanvas);
    DeleteObject(canvas);
    DeleteDC(dc);
    return colours.size();
}

}  // namespace

TEST(GdiTextSmoothing, InterfaceTextIsCrispUnlessSmoothingIsAskedFor) {
    const struct {
        const char* face;
        int height;  // pixels (negative lfHeight)
        BYTE quality;
        bool crisp;
    } cases[] = {
        {"MS Sans Serif", 11, DEFAULT_QUALITY, true},  // 8 points: the classic interface font
        {"Tahoma", 11, DEFAULT_QUALITY, true},        {"Tahoma", 13, DRAFT_QUALITY, true},
        {"Tahoma", 16, PROOF_QUALITY, true},          {"Tahoma", 11, NONANTIALIASED_QUALITY, true},
        {"Tahoma", 40, NONANTIALIASED_QUALITY, true}, {"Tahoma", 40, ANTIALIASED_QUALITY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height) + " quality " + std::to_string(c.quality));
        size_t colours = ColoursOfText(c.face, c.height, c.quality);
        if (c.crisp) {
            EXPECT_EQ(colours, 2u);
        } else {
            EXPECT_GT(colours, 2u);
        }
    }
}
