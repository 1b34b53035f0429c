// Colour functions: system colours, packing and taking colours apart.
#include <gtest/gtest.h>

#include "graphics/colors.h"

using namespace orvalis;

TEST(ResolveColor, KeepsOrdinaryColoursAndLooksUpSystemColoursByTheLowByte) {
    struct Case {
        COLORREF value;
        int systemIndex;  // -1: the value itself comes back
    } cases[] = {
        {RGB(255, 0, 0), -1},
        {0x00000000, -1},
        {0x00FFFFFF, -1},
        {0x7FFFFFFF, -1},
        {0x80000005, COLOR_WINDOW},
        {0xFFFFFF05, COLOR_WINDOW},
        {0x8ABCDE05, COLOR_WINDOW},
        {0x8000000F, COLOR_BTNFACE},
        {0x80000000, COLOR_SCROLLBAR},
    };
    for (const Case& c : cases) {
        COLORREF expected = c.systemIndex < 0 ? c.value : GetSysColor(c.systemIndex);
        EXPECT_EQ(ResolveColor(c.value), expected) << std::hex << c.value;
    }
}

TEST(MakeColor, PacksBlueGreenRedAndTheComponentFunctionsTakeItApart) {
    struct Case {
        unsigned first, second, third;
        COLORREF packed;
    } cases[] = {
        {1, 2, 3, 66051},
        {0, 0, 255, RGB(255, 0, 0)},
        {255, 0, 0, RGB(0, 0, 255)},
        {0x12, 0x34, 0x56, RGB(0x56, 0x34, 0x12)},
        {0x1FF, 0x100, 0x2AB, 0xFF00AB},  // only the low byte of each counts
    };
    for (const Case& c : cases) {
        COLORREF packed = MakeColor(c.first, c.second, c.third);
        EXPECT_EQ(packed, c.packed);
        EXPECT_EQ(GetRed(packed), c.third & 0xFF);
        EXPECT_EQ(GetGreen(packed), c.second & 0xFF);
        EXPECT_EQ(GetBlue(packed), c.first & 0xFF);
    }
    // Bits 24-31 are ignored by the component functions.
    EXPECT_EQ(GetRed(0xFF010203), 3);
    EXPECT_EQ(GetGreen(0xFF010203), 2);
    EXPECT_EQ(GetBlue(0xFF010203), 1);
}
