// Colour functions: system colours, packing and taking colours apart.
#include <gtest/gtest.h>

#include "graphics/colors.h"

using namespace orvalis;

TEST(ResolveColor, KeepsOrdinaryColoursAndLooksUpSystemColoursByTheLowByte) {
    struct Case {
        COLORREF Value;
        int SystemIndex;  // -1: the value itself comes back
    } Cases[] = {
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
    for (const Case& C : Cases) {
        COLORREF Expected = C.SystemIndex < 0 ? C.Value : GetSysColor(C.SystemIndex);
        EXPECT_EQ(ResolveColor(C.Value), Expected) << std::hex << C.Value;
    }
}

TEST(MakeColor, PacksBlueGreenRedAndTheComponentFunctionsTakeItApart) {
    struct Case {
        unsigned First, Second, Third;
        COLORREF Packed;
    } Cases[] = {
        {1, 2, 3, 66051},
        {0, 0, 255, RGB(255, 0, 0)},
        {255, 0, 0, RGB(0, 0, 255)},
        {0x12, 0x34, 0x56, RGB(0x56, 0x34, 0x12)},
        {0x1FF, 0x100, 0x2AB, 0xFF00AB},  // only the low byte of each counts
    };
    for (const Case& C : Cases) {
        COLORREF Packed = MakeColor(C.First, C.Second, C.Third);
        EXPECT_EQ(Packed, C.Packed);
        EXPECT_EQ(GetRed(Packed), C.Third & 0xFF);
        EXPECT_EQ(GetGreen(Packed), C.Second & 0xFF);
        EXPECT_EQ(GetBlue(Packed), C.First & 0xFF);
    }
    // Bits 24-31 are ignored by the component functions.
    EXPECT_EQ(GetRed(0xFF010203), 3);
    EXPECT_EQ(GetGreen(0xFF010203), 2);
    EXPECT_EQ(GetBlue(0xFF010203), 1);
}
