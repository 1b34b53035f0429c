// The system colours and metrics of the classic look at 96 dpi.
#include "display/system_values.h"

#include "display/screen.h"
#include "winapi/user.h"

namespace orvx::display {
namespace {

// Answers queries for system colours and metrics from constants, apart from the metrics that
// depend on the screen or its work area, which are read from Screen() at each call. Colours are
// packed with red in the lowest byte, so Rgb(10, 36, 106) is 0x006A240A, and are looked up by
// position in the table. The metrics are built from a few shared frame sizes, so changing one of
// those moves each metric derived from it. An index neither function knows gives 0.
constexpr COLORREF Rgb(int r, int g, int b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

// The "Windows Classic" colour scheme, by COLOR_* index.
constexpr COLORREF kClassicColors[] = {
    Rgb(212, 208, 200),  // COLOR_SCROLLBAR
    Rgb(58, 110, 165),   // COLOR_BACKGROUND
    Rgb(10, 36, 106),    // COLOR_ACTIVECAPTION
    Rgb(128, 128, 128),  // COLOR_INACTIVECAPTION
    Rgb(212, 208, 200),  // COLOR_MENU
    Rgb(255, 255, 255),  // COLOR_WINDOW
    Rgb(0, 0, 0),        // COLOR_WINDOWFRAME
    Rgb(0, 0, 0),        // COLOR_MENUTEXT
    Rgb(0, 0, 0),        // COLOR_WINDOWTEXT
    Rgb(255, 255, 255),  // COLOR_CAPTIONTEXT
    Rgb(212, 208, 200),  // COLOR_ACTIVEBORDER
    Rgb(212, 208, 200),  // COLOR_INACTIVEBORDER
    Rgb(128, 128, 128),  // COLOR_APPWORKSPACE
    Rgb(10, 36, 106),    // COLOR_HIGHLIGHT
    Rgb(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    Rgb(212, 208, 200),  // COLOR_BTNFACE
    Rgb(128, 128, 128),  // COLOR_BTNSHADOW
    Rgb(128, 128, 128),  // COLOR_GRAYTEXT
    Rgb(0, 0, 0),        // COLOR_BTNTEXT
    Rgb(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    Rgb(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    Rgb(64, 64, 64),     // COLOR_3DDKSHADOW
    Rgb(212, 208, 200),  // COLOR_3DLIGHT
    Rgb(0, 0, 0),        // COLOR_INFOTEXT
    Rgb(255, 255, 225),  // COLOR_INFOBK
    Rgb(181, 181, 181),  // 25, unnamed
    Rgb(0, 0, 128),      // COLOR_HOTLIGHT
    Rgb(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    Rgb(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    Rgb(10, 36, 106),    // COLOR_MENUHILIGHT
    Rgb(212, 208, 200),  // COLOR_MENUBAR
};

// Classic frame and control sizes at 96 dpi.
constexpr int kCaption = 18;
// Besides being the thin border's width, this is the extra line counted into the caption and menu
// bar heights.
constexpr int kBorder = 1;
constexpr int kDialogFrame = 3;
// Thickness of one side; sizes that span a whole window add it twice.
constexpr int kSizingFrame = 4;
constexpr int kEdge = 2;
constexpr int kScrollBar = 16;
constexpr int kMenu = 18;

}  // namespace

COLORREF SystemColor(int index) {
    // The bound follows the table's length, now 31 entries, so 0 to 30 are valid. The 0 returned
    // outside it is also plain black, so a caller cannot tell the two apart.
    if (index < 0 || index >= static_cast<int>(sizeof kClassicColors / sizeof kClassicColors[0])) return 0;
    return kClassicColors[index];
}

// Sizes are in pixels; the same switch also answers counts and yes-or-no metrics, with 1 for yes.
int SystemMetric(int index) {
    const ScreenInfo& screen = Screen();
    const RECT& area = screen.workArea;
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        // The virtual screen is the screen itself, with its origin at 0, 0, in keeping with the
        // single monitor reported below.
        return screen.width;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screen.height;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollBar;
    case SM_CYCAPTION:
        // 18 + 1 = 19, while the caption's buttons (SM_CXSIZE, SM_CYSIZE) use the 18 alone.
        return kCaption + kBorder;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return kMenu + kBorder;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaption;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return kMenu;
    case SM_CYSMCAPTION:
        return 16;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
        return 15;
    case SM_CXFULLSCREEN:
        return (area.right - area.left);
    case SM_CYFULLSCREEN:
        // The client height of a maximized window: a work area 1040 high leaves 1040 - 19 = 1021.
        // The width loses nothing, since the side frames lie outside the work area.
        return (area.bottom - area.top) - (kCaption + kBorder);
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        // Just the caption and both sizing frames, with no client area: 18 + 1 + 2 * 4 = 27.
        return kCaption + kBorder + 2 * kSizingFrame;
    case SM_CXMAXTRACK:
        // Slightly more than the screen, so a window can be dragged until its frames are out of
        // sight: 1920 gives 1920 + 8 + 4 = 1932.
        return screen.width + 2 * kSizingFrame + 4;
    case SM_CYMAXTRACK:
        return screen.height + 2 * kSizingFrame + 4;
    case SM_CXMAXIMIZED:
        // A maximized window overhangs the work area by one sizing frame on each side: 1920 wide
        // gives 1928.
        return (area.right - area.left) + 2 * kSizingFrame;
    case SM_CYMAXIMIZED:
        return (area.bottom - area.top) + 2 * kSizingFrame;
    case SM_CXMINIMIZED:
        return 160;
    case SM_CYMINIMIZED:
        // Caption and two dialog frames, 18 + 6 = 24; SM_CYMINSPACING repeats the sum, so the two
        // should change together.
        return kCaption + 2 * kDialogFrame;
    case SM_CXMINSPACING:
        return 160;
    case SM_CYMINSPACING:
        return kCaption + 2 * kDialogFrame;
    case SM_ARRANGE:
        return 8;  // ARW_HIDE
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_CXPADDEDBORDER:
        return 0;
    default:
        // The same 0 is a real answer for some metrics above, such as the virtual screen's origin,
        // so it does not by itself mean an unknown index.
        return 0;
    }
}

}  // namespace orvx::display
