// The classic pictures of the "Button" kinds, compared pixel by pixel with
// what Wine draws: DrawFrameControl's check boxes and radio buttons in
// their states, and the check box, three-state box, radio button, group
// box and push-like button windows with their text in the System font.
// Each map names a system colour per pixel: . COLOR_3DFACE, s
// COLOR_3DSHADOW, d COLOR_3DDKSHADOW, l COLOR_3DLIGHT, h COLOR_3DHILIGHT
// (which is also COLOR_WINDOW's white), t COLOR_WINDOWTEXT, f
// COLOR_WINDOWFRAME.
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns a system colour index rather than a colour, so the maps follow whatever scheme is active
// and callers go through GetSysColor. The letters are used in both directions: ExpectPicture looks
// up a map's letter to learn the wanted colour, and tries the letters one by one to name a colour
// it has read.
int ColourOf(char c) {
    switch (c) {
    case 's':
        return COLOR_3DSHADOW;
    case 'd':
        return COLOR_3DDKSHADOW;
    case 'l':
        return COLOR_3DLIGHT;
    case 'h':
        return COLOR_3DHILIGHT;
    case 't':
        return COLOR_WINDOWTEXT;
    case 'f':
        return COLOR_WINDOWFRAME;
    // The dot lands here, and so does a letter that has no case of its own. A mistyped letter in a
    // map is therefore compared as COLOR_3DFACE and raises no complaint by itself. A new letter
    // needs a case here and a place in the string ExpectPicture searches.
    default:
        return COLOR_3DFACE;
    }
}

// Compares the DC's pixels from (x0, y0) with the map; the first few
// differences are reported with the whole picture as it is.
void ExpectPicture(HDC dc, int x0, int y0, const std::vector<std::string>& map, const char* what) {
    // Differences are only counted inside the loops and judged once at the end. A 15 by 15 map has
    // 225 pixels, and one expectation for each would bury the picture in messages.
    int wrong = 0;
    std::string seen;
    for (size_t y = 0; y < map.size(); ++y) {
        // The width is taken from the row itself, so the map alone decides how much is compared:
        // pixels to the right of a row's end or below the last row are not looked at. Map column x
        // and row y stand for the DC's pixel (x0 + x, y0 + y).
        for (size_t x = 0; x < map[y].size(); ++x) {
            COLORREF got = GetPixel(dc, x0 + static_cast<int>(x), y0 + static_cast<int>(y));
            // Stays a question mark when the pixel matches none of the seven colours, for instance
            // when it could not be read. Such a pixel is counted as wrong below, because no
            // letter's colour equals it.
            char shown = '?';
            // The first letter that fits wins, so the order matters where a scheme gives two
            // entries the same colour. With black window text and a black window frame, a frame
            // pixel is printed as t, although the map says f. The printed picture can thus differ
            // from the map in places that are not wrong.
            for (char c : std::string(".sdlhtf"))
                if (got == GetSysColor(ColourOf(c))) {
                    shown = c;
                    break;
                }
            seen += shown;
            // Compares colours, not letters, so the ambiguity of the printed letter has no effect
            // on the count.
            if (got != GetSysColor(ColourOf(map[y][x]))) ++wrong;
        }
        seen += '\n';
    }
    // The whole drawn picture goes into the message in the maps' own letters, so it can be held
    // against the expected rows. Being an EXPECT, it lets the remaining cases run after a
    // mismatch.
    EXPECT_EQ(0, wrong) << what << ": pixels unlike Wine's; drawn:\n" << seen;
}

// The button windows ask their parent for colours while painting. Leaving the answer to
// DefWindowProcA yields the default brush, which is what the dots around boxes and texts in the
// maps rely on.
LRESULT CALLBACK Parent(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class ButtonPictures : public ::testing::Test {
  protected:
    // Both tests read pixels back, so the display is tried out here once instead of in each test.
    // The popup has no border or caption, so its client area is the full 200 by 100 and holds the
    // 60 by 60 square of the first test and the 60 by 21 buttons of the second.
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxButtonPicturesParent",
                                        .proc = Parent,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxButtonPicturesParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        testsupport::DispatchWaiting(100);
        HDC dc = GetDC(parent_);
        // Any readable pixel will do, as only CLR_INVALID matters and the colour is ignored. The
        // answer is kept in a variable so that the DC can be released first: GTEST_SKIP returns
        // from SetUp at once. After a skip the test body doesn't run, but TearDown does and
        // destroys the parent.
        bool pixels = GetPixel(dc, 1, 1) != CLR_INVALID;
        ReleaseDC(parent_, dc);
        if (!pixels) GTEST_SKIP() << "this display gives no pixels back";
    }
    void TearDown() override { DestroyWindow(parent_); }
    HWND parent_ = nullptr;
};

TEST_F(ButtonPictures, DrawFrameControlButtons) {
    struct Case {
        const char* what;
        UINT state;
        // Right and bottom are exclusive, so {10, 10, 23, 23} is a square of 13 by 13 pixels.
        RECT rect;
        // The margin makes the map two pixels wider and higher than the rectangle: 13 by 13 gives
        // 15 by 15, and the last case's 20 by 16 gives 22 by 18. Because the margin is compared
        // too, a picture that spills over its rectangle fails.
        std::vector<std::string> map;  // from one pixel above and left of the rectangle
    };
    // In a sunken box of 13 pixels, two edge lines on each side leave a 9 by 9 field. The tick
    // keeps its shape from state to state and only changes colour: t when active, s when inactive
    // or in the three-state box. Pushed and inactive boxes have a field in the face colour. The
    // radio circle is 12 pixels across and leaves the rectangle's first row and column empty. In
    // the last case the 16 pixel square has (20 - 16) / 2 = 2 empty columns on each side, which
    // with the margin makes three dots.
    const std::vector<Case> cases = {
        {"check",
         DFCS_BUTTONCHECK,
         {10, 10, 23, 23},
         {
             "...............",
             ".ssssssssssssh.",
             ".sddddddddddlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".slllllllllllh.",
             ".hhhhhhhhhhhhh.",
             "...............",
         }},
        {"check checked",
         DFCS_BUTTONCHECK | DFCS_CHECKED,
         {10, 10, 23, 23},
         {
             "...............",
             ".ssssssssssssh.",
             ".sddddddddddlh.",
             ".sdhhhhhhhhhlh.",
             ".sdhhhhhhhthlh.",
             ".sdhhhhhhtthlh.",
             ".sdhhhhhttthlh.",
             ".sdhthhttthhlh.",
             ".sdhttttthhhlh.",
             ".sdhtttthhhhlh.",
             ".sdhhtthhhhhlh.",
             ".sdhhhhhhhhhlh.",
             ".slllllllllllh.",
             ".hhhhhhhhhhhhh.",
             "...............",
         }},
        {"check checked inactive",
         DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
         {10, 10, 23, 23},
         {
             "...............",
             ".ssssssssssssh.",
             ".sddddddddddlh.",
             ".sd.........lh.",
             ".sd.......s.lh.",
             ".sd......ss.lh.",
             ".sd.....sss.lh.",
             ".sd.s..sss..lh.",
             ".sd.sssss...lh.",
             ".sd.ssss....lh.",
             ".sd..ss.....lh.",
             ".sd.........lh.",
             ".slllllllllllh.",
             ".hhhhhhhhhhhhh.",
             "...............",
         }},
        {"check pushed",
         DFCS_BUTTONCHECK | DFCS_PUSHED,
         {10, 10, 23, 23},
         {
             "...............",
             ".ssssssssssssh.",
             ".sddddddddddlh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".sd.........lh.",
             ".slllllllllllh.",
             ".hhhhhhhhhhhhh.",
             "...............",
         }},
        {"3state checked",
         DFCS_BUTTON3STATE | DFCS_CHECKED,
         {10, 10, 23, 23},
         {
             "...............",
             ".ssssssssssssh.",
             ".sddddddddddlh.",
             ".sd.h.h.h.h.lh.",
             ".sdh.h.h.hshlh.",
             ".sd.h.h.hss.lh.",
             ".sdh.h.hssshlh.",
             ".sd.s.hsssh.lh.",
             ".sdhsssssh.hlh.",
             ".sd.ssssh.h.lh.",
             ".sdh.ssh.h.hlh.",
             ".sd.h.h.h.h.lh.",
             ".slllllllllllh.",
             ".hhhhhhhhhhhhh.",
             "...............",
         }},
        {"radio",
         DFCS_BUTTONRADIO,
         {10, 10, 23, 23},
         {
             "...............",
             "...............",
             "......ssss.....",
             "....ssddddss...",
             "...ssdhhhhd.h..",
             "...sdhhhhhhlh..",
             "..sdhhhhhhhhlh.",
             "..sdhhhhhhhhlh.",
             "..sdhhhhhhhhlh.",
             "..sdhhhhhhhhlh.",
             "...sdhhhhhhlh..",
             "...hhlhhhhlhh..",
             "....hhllllhh...",
             "......hhhh.....",
             "...............",
         }},
        {"radio checked",
         DFCS_BUTTONRADIO | DFCS_CHECKED,
         {10, 10, 23, 23},
         {
             "...............",
             "...............",
             "......ssss.....",
             "....ssddddss...",
             "...ssdhhhhd.h..",
             "...sdhhhhhhlh..",
             "..sdhhhtthhhlh.",
             "..sdhhtttthhlh.",
             "..sdhhtttthhlh.",
             "..sdhhhtthhhlh.",
             "...sdhhhhhhlh..",
             "...hhlhhhhlhh..",
             "....hhllllhh...",
             "......hhhh.....",
             "...............",
         }},
        {"radio inactive checked",
         DFCS_BUTTONRADIO | DFCS_INACTIVE | DFCS_CHECKED,
         {10, 10, 23, 23},
         {
             "...............",
             "...............",
             "......ssss.....",
             "....ssddddss...",
             "...ssd....d.h..",
             "...sd......lh..",
             "..sd...ss...lh.",
             "..sd..ssss..lh.",
             "..sd..ssss..lh.",
             "..sd...ss...lh.",
             "...sd......lh..",
             "...hhl....lhh..",
             "....hhllllhh...",
             "......hhhh.....",
             "...............",
         }},
        {"check flat",
         DFCS_BUTTONCHECK | DFCS_FLAT,
         {10, 10, 23, 23},
         {
             "...............",
             ".sssssssssssss.",
             ".s...........s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s.hhhhhhhhh.s.",
             ".s...........s.",
             ".sssssssssssss.",
             "...............",
         }},
        {"check mono",
         DFCS_BUTTONCHECK | DFCS_MONO | DFCS_CHECKED,
         {10, 10, 23, 23},
         {
             "...............",
             ".fffffffffffff.",
             ".fhhhhhhhhhhhf.",
             ".fhhhhhhhhhhhf.",
             ".fhhhhhhhhthhf.",
             ".fhhhhhhhtthhf.",
             ".fhhhhhhttthhf.",
             ".fhhthhttthhhf.",
             ".fhhttttthhhhf.",
             ".fhhtttthhhhhf.",
             ".fhhhtthhhhhhf.",
             ".fhhhhhhhhhhhf.",
             ".fhhhhhhhhhhhf.",
             ".fffffffffffff.",
             "...............",
         }},
        {"a larger box: the largest square, centred",
         DFCS_BUTTONCHECK | DFCS_CHECKED,
         {10, 10, 30, 26},
         {
             "......................",
             "...sssssssssssssssh...",
             "...sdddddddddddddlh...",
             "...sdhhhhhhhhhhhhlh...",
             "...sdhhhhhhhhhhthlh...",
             "...sdhhhhhhhhhtthlh...",
             "...sdhhhhhhhhttthlh...",
             "...sdhhhhhhhtttthlh...",
             "...sdhthhhhtttthhlh...",
             "...sdhtthhtttthhhlh...",
             "...sdhttttttthhhhlh...",
             "...sdhtttttthhhhhlh...",
             "...sdhhtttthhhhhhlh...",
             "...sdhhhtthhhhhhhlh...",
             "...sdhhhhhhhhhhhhlh...",
             "...sllllllllllllllh...",
             "...hhhhhhhhhhhhhhhh...",
             "......................",
         }},
    };
    HDC dc = GetDC(parent_);
    // Covers every rectangle in the table with its margin; the furthest right and bottom edges are
    // 30 and 26. A case placed further out needs a larger area here, or it would be compared
    // against whatever was there before.
    RECT all{0, 0, 60, 60};
    for (const Case& c : cases) {
        // The cases share one spot on one DC, so the picture before has to be wiped out first.
        // This shows most in the radio buttons, whose corners outside the circle are expected in
        // the face colour, while the check boxes fill the same square to its corners. The system
        // owns the brush, so it isn't deleted.
        FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
        // DrawFrameControl takes a pointer to a rectangle it may write to, while the table is
        // const. The copy also leaves c.rect as it was for working out the map's origin below.
        RECT r = c.rect;
        EXPECT_TRUE(DrawFrameControl(dc, &r, DFC_BUTTON, c.state)) << c.what;
        // Starting one pixel up and left lines the DC up with the map's margin: for a rectangle at
        // (10, 10) the first letter belongs to (9, 9), and the box's own corner is the second
        // letter of the second row.
        ExpectPicture(dc, c.rect.left - 1, c.rect.top - 1, c.map, c.what);
    }
    ReleaseDC(parent_, dc);
}

TEST_F(ButtonPictures, ButtonWindows) {
    struct Case {
        const char* what;
        // Holds the button kind along with other style bits, such as BS_LEFTTEXT or WS_DISABLED;
        // the child and visible bits are added when the window is created.
        DWORD style;
        // Passed to BM_SETCHECK as it is: 0 unchecked, 1 checked, 2 the indeterminate state of the
        // three-state box.
        WPARAM check;
        std::vector<std::string> map;  // the whole 60 by 21 window
    };
    // The check boxes repeat the 13 by 13 pictures of the first test without the margin, in rows 3
    // to 15. They stand at column 0, or with BS_LEFTTEXT at 60 - 13 = 47. The group box's top line
    // breaks off from column 7 to 24 around the text. Disabled text is drawn in s over a copy in h
    // that lies one pixel right and down. In chequered fields h falls where x + y is odd, counted
    // from the DC's origin and not from the box, so the first field row begins with h here but
    // with a dot in the first test.
    const std::vector<Case> cases = {
        {"checkbox checked",
         BS_CHECKBOX,
         1,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "ssssssssssssh...............................................",
             "sddddddddddlh...............................................",
             "sdhhhhhhhhhlh........tt....tt...............................",
             "sdhhhhhhhthlh........tt....tt...............................",
             "sdhhhhhhtthlh.......tttt...tt...............................",
             "sdhhhhhttthlh.......tttt...ttttt............................",
             "sdhthhttthhlh......tt..tt..tt..tt...........................",
             "sdhttttthhhlh......tt..tt..tt..tt...........................",
             "sdhtttthhhhlh......tt..tt..tt..tt...........................",
             "sdhhtthhhhhlh......tttttt..tt..tt...........................",
             "sdhhhhhhhhhlh.....tt....tt.tt..tt...........................",
             "slllllllllllh.....tt....tt.ttttt............................",
             "hhhhhhhhhhhhh...............................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
         }},
        {"3state ind",
         BS_3STATE,
         2,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "ssssssssssssh...............................................",
             "sddddddddddlh...............................................",
             "sdh.h.h.h.hlh........tt....tt...............................",
             "sd.h.h.h.s.lh........tt....tt...............................",
             "sdh.h.h.sshlh.......tttt...tt...............................",
             "sd.h.h.sss.lh.......tttt...ttttt............................",
             "sdhsh.sss.hlh......tt..tt..tt..tt...........................",
             "sd.sssss.h.lh......tt..tt..tt..tt...........................",
             "sdhssss.h.hlh......tt..tt..tt..tt...........................",
             "sd.hss.h.h.lh......tttttt..tt..tt...........................",
             "sdh.h.h.h.hlh.....tt....tt.tt..tt...........................",
             "slllllllllllh.....tt....tt.ttttt............................",
             "hhhhhhhhhhhhh...............................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
         }},
        {"radio checked",
         BS_RADIOBUTTON,
         1,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             ".....ssss...................................................",
             "...ssddddss..........tt....tt...............................",
             "..ssdhhhhd.h.........tt....tt...............................",
             "..sdhhhhhhlh........tttt...tt...............................",
             ".sdhhhtthhhlh.......tttt...ttttt............................",
             ".sdhhtttthhlh......tt..tt..tt..tt...........................",
             ".sdhhtttthhlh......tt..tt..tt..tt...........................",
             ".sdhhhtthhhlh......tt..tt..tt..tt...........................",
             "..sdhhhhhhlh.......tttttt..tt..tt...........................",
             "..hhlhhhhlhh......tt....tt.tt..tt...........................",
             "...hhllllhh.......tt....tt.ttttt............................",
             ".....hhhh...................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
         }},
        {"lefttext checked",
         BS_CHECKBOX | BS_LEFTTEXT,
         1,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "...............................................ssssssssssssh",
             "...............................................sddddddddddlh",
             "....tt....tt...................................sdhhhhhhhhhlh",
             "....tt....tt...................................sdhhhhhhhthlh",
             "...tttt...tt...................................sdhhhhhhtthlh",
             "...tttt...ttttt................................sdhhhhhttthlh",
             "..tt..tt..tt..tt...............................sdhthhttthhlh",
             "..tt..tt..tt..tt...............................sdhttttthhhlh",
             "..tt..tt..tt..tt...............................sdhtttthhhhlh",
             "..tttttt..tt..tt...............................sdhhtthhhhhlh",
             ".tt....tt.tt..tt...............................sdhhhhhhhhhlh",
             ".tt....tt.ttttt................................slllllllllllh",
             "...............................................hhhhhhhhhhhhh",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
         }},
        {"group",
         BS_GROUPBOX,
         0,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "...........tt....tt.........................................",
             "...........tt....tt.........................................",
             "..........tttt...tt.........................................",
             "..........tttt...ttttt......................................",
             "sssssss..tt..tt..tt..tt..ssssssssssssssssssssssssssssssssssh",
             "shhhhhh..tt..tt..tt..tt..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhsh",
             "sh.......tt..tt..tt..tt...................................sh",
             "sh.......tttttt..tt..tt...................................sh",
             "sh......tt....tt.tt..tt...................................sh",
             "sh......tt....tt.ttttt....................................sh",
             "sh........................................................sh",
             "sh........................................................sh",
             "sh........................................................sh",
             "sh........................................................sh",
             "sh........................................................sh",
             "sh........................................................sh",
             "sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssh",
             "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
         }},
        {"pushlike checked",
         BS_CHECKBOX | BS_PUSHLIKE,
         1,
         {
             "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddh",
             "dssssssssssssssssssssssssssssssssssssssssssssssssssssssssslh",
             "ds.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.h.htt.h.htt.h.h.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.h.tth.h.tth.h.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.h.tttth.htt.h.h.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.htttt.h.ttttt.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.htt.htt.htt.htt.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.tth.tth.tth.tth.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.htt.htt.htt.htt.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.tttttth.tth.tth.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.tth.h.tthtt.htt.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.htt.h.htt.ttttt.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.hlh",
             "dsh.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.lh",
             "ds.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.h.hlh",
             "dllllllllllllllllllllllllllllllllllllllllllllllllllllllllllh",
             "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
         }},
        {"disabled checked",
         BS_CHECKBOX | WS_DISABLED,
         1,
         {
             "............................................................",
             "............................................................",
             "............................................................",
             "ssssssssssssh...............................................",
             "sddddddddddlh...............................................",
             "sd.........lh........ss....ss...............................",
             "sd.......s.lh........ssh...ssh..............................",
             "sd......ss.lh.......ssss...ssh..............................",
             "sd.....sss.lh.......ssssh..sssss............................",
             "sd.s..sss..lh......sshhss..sshhss...........................",
             "sd.sssss...lh......ssh.ssh.ssh.ssh..........................",
             "sd.ssss....lh......ssh.ssh.ssh.ssh..........................",
             "sd..ss.....lh......ssssssh.ssh.ssh..........................",
             "sd.........lh.....sshhhhss.ssh.ssh..........................",
             "slllllllllllh.....ssh...sshssssshh..........................",
             "hhhhhhhhhhhhh......hh....hh.hhhhh...........................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
             "............................................................",
         }},
    };
    for (const Case& c : cases) {
        // Position and size are part of the expected pictures: the maps are 60 letters by 21 rows,
        // and both the box's height in the window and the place of a box on the right depend on
        // them. The text must stay "Ab", as its letters are drawn in the maps, and no font is set,
        // so the default one is used.
        HWND b = CreateWindowExA(0, "Button", "Ab", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 60, 21, parent_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        // Without a window there is nothing to read, and the messages below would go to a null
        // handle, so this ends the test instead of moving on to the next case.
        ASSERT_TRUE(b);
        // Set before the painting is forced, so that the picture read back is that of the wanted
        // state. The disabled check box takes the check too, since a sent message doesn't depend
        // on the window being enabled for input.
        SendMessageA(b, BM_SETCHECK, c.check, 0);
        // The parent goes first. It was created without WS_CLIPCHILDREN, so erasing its background
        // can also paint over the area of its children; updating the button afterwards leaves the
        // button's picture on top. Both calls paint before they return if something is waiting to
        // be painted.
        UpdateWindow(parent_);
        UpdateWindow(b);
        // Lets messages that are still queued be handled before the pixels are read, so that a
        // late repaint doesn't fall into the middle of the comparison.
        testsupport::DispatchWaiting(100);
        HDC dc = GetDC(b);
        // The map starts at the button's own (0, 0) and has no margin, because the DC belongs to
        // the button and there is nothing of it outside the 60 by 21 pixels.
        ExpectPicture(dc, 0, 0, c.map, c.what);
        ReleaseDC(b, dc);
        // The next case's button is created at the same place, so this one has to go before it.
        // The DC was released first, while its window still existed.
        DestroyWindow(b);
    }
}

}  // namespace
