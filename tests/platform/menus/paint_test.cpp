// What menus look like, read back pixel by pixel on our layer: the bar with
// its underlined mnemonics and the open item pushed in, and a drop-down's
// raised border, highlighted selection, check mark, radio bullet, embossed
// disabled text, etched separator, submenu arrow and right-aligned
// accelerator text. Also writes screenshots of a popup menu and of a
// window with its bar's drop-down open (menu-open.png, menu-bar-open.png
// in the working folder).
#include "tests/platform/menus/menu_fixture.h"

#include <algorithm>

#if !defined(_WIN32)
#include "orvx.h"
#endif

namespace {

using namespace menutest;

// The window's pixel at a point in window coordinates.
COLORREF PixelOf(HWND h, int x, int y) {
    HDC dc = GetWindowDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
}

// How many pixels of the colour lie in the rectangle (window coordinates).
int Count(HWND h, const RECT& r, COLORREF color) {
    HDC dc = GetWindowDC(h);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) == color;
    ReleaseDC(h, dc);
    return n;
}

// How many rows of the rectangle hold a pixel of the colour.
int InkHeight(HWND h, const RECT& r, COLORREF color) {
    HDC dc = GetWindowDC(h);
    int rows = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        bool any = false;
        for (int x = r.left; x < r.right && !any; ++x) any = GetPixel(dc, x, y) == color;
        rows += any;
    }
    ReleaseDC(h, dc);
    return rows;
}

// The rightmost column in the rectangle with anything but the background
// (text edges are blended), or -1.
int RightmostInk(HWND h, const RECT& r, COLORREF background) {
    HDC dc = GetWindowDC(h);
    int found = -1;
    for (int x = r.left; x < r.right; ++x)
        for (int y = r.top; y < r.bottom; ++y)
            if (GetPixel(dc, x, y) != background) {
                found = x;
                break;
            }
    ReleaseDC(h, dc);
    return found;
}

RECT ToWindow(HWND h, RECT screen) {
    RECT w;
    GetWindowRect(h, &w);
    OffsetRect(&screen, -w.left, -w.top);
    return screen;
}

class MenuPaint : public MenuLoop {
  protected:
    void SetUp() override {
        SKIP_ON_WINE("the null display driver gives no pixels back");
        MenuLoop::SetUp();
    }
};

TEST_F(MenuPaint, BarShowsMnemonicsAndPushesTheOpenItemIn) {
    HMENU bar = CreateMenu();
    HMENU file = Popup({"&New\tCtrl+N", "&Open...", "-", "E&xit"}, 1001);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_STRING | MF_GRAYED, 2, "&Gray");
    SetMenu(owner_, bar);
    Flush();
    RECT item;
    ASSERT_TRUE(GetMenuItemRect(owner_, bar, 0, &item));
    RECT r = ToWindow(owner_, item);
    const COLORREF face = GetSysColor(COLOR_MENU), text = GetSysColor(COLOR_MENUTEXT);
    EXPECT_EQ(face, PixelOf(owner_, r.left + 1, r.top + 1)) << "the bar's face";
    EXPECT_GT(Count(owner_, r, text), 10) << "the caption is drawn";
    // The underline of the mnemonic: a horizontal run of text colour below
    // the letters, in the item's left half.
    int longest = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        int run = 0;
        for (int x = r.left; x < (r.left + r.right) / 2; ++x) {
            run = PixelOf(owner_, x, y) == text ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, 4) << "F is underlined";
    RECT gray;
    ASSERT_TRUE(GetMenuItemRect(owner_, bar, 1, &gray));
    EXPECT_GT(Count(owner_, ToWindow(owner_, gray), GetSysColor(COLOR_3DHILIGHT)), 3) << "a grayed item is embossed";

    // Alt alone selects the first item: it is raised, not pushed in.
    COLORREF raisedTopLeft = 0, raisedBottomRight = 0;
    steps_.Start({Press(VK_MENU),
                  [&] {
                      raisedTopLeft = PixelOf(owner_, r.left, r.top);
                      raisedBottomRight = PixelOf(owner_, r.right - 1, r.bottom - 1);
                      return true;
                  },
                  Press(VK_ESCAPE)});
    PumpUntil([this] { return steps_.Finished(); });
    Flush();
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), raisedTopLeft) << "the selected item is raised";
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), raisedBottomRight);
    EXPECT_EQ(face, PixelOf(owner_, r.left, r.top)) << "and flat again after the menu";

    COLORREF topLeft = 0, bottomRight = 0;
    steps_.Start({[&] {
                      RECT rr;
                      GetMenuItemRect(owner_, bar, 0, &rr);
                      ClickAt(Center(rr));
                      return true;
                  },
                  WaitForDropDowns(1),
                  [&] {
                      topLeft = PixelOf(owner_, r.left, r.top);
                      bottomRight = PixelOf(owner_, r.right - 1, r.bottom - 1);
#if !defined(_WIN32)
                      EXPECT_TRUE(OrvxWriteScreenshot("menu-bar-open.png"));
#endif
                      return true;
                  },
                  Press(VK_ESCAPE), Press(VK_ESCAPE)});
    PumpUntil([this] { return steps_.Finished(); });
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), topLeft) << "the open item is pushed in";
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), bottomRight);
}

TEST_F(MenuPaint, DropDownItemsAreDrawnTheClassicWay) {
    HMENU sub = Popup({"x"}, 900);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING | MF_CHECKED, 1, "&Checked");
    AppendMenuA(menu, MF_STRING, 2, "&Radio");
    AppendMenuA(menu, MF_STRING | MF_GRAYED, 3, "&Disabled");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    AppendMenuA(menu, MF_STRING, 4, "&Save\tCtrl+S");
    AppendMenuA(menu, MF_STRING, 5, "&Help\tF1");
    CheckMenuRadioItem(menu, 1, 1, 1, MF_BYPOSITION);

    HWND drop = nullptr;
    RECT items[7] = {};
    steps_.Start({WaitForDropDowns(1), Press(VK_DOWN),
                  [&] {
                      drop = DropDowns().front();
                      for (UINT i = 0; i < 7; ++i) {
                          GetMenuItemRect(nullptr, menu, i, &items[i]);
                          items[i] = ToWindow(drop, items[i]);
                      }
                      return true;
                  },
                  [&] {
                      const COLORREF text = GetSysColor(COLOR_MENUTEXT), face = GetSysColor(COLOR_MENU);
                      RECT window;
                      GetWindowRect(drop, &window);
                      int w = window.right - window.left, h = window.bottom - window.top;
                      EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), PixelOf(drop, 0, 0)) << "raised border";
                      EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), PixelOf(drop, w - 1, h - 1));
                      EXPECT_EQ(face, PixelOf(drop, 2, h / 2)) << "the face inside the border";
                      // The first item is selected: highlight behind highlight text.
                      EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), PixelOf(drop, items[0].right - 2, items[0].top + 1));
                      int check = GetSystemMetrics(SM_CXMENUCHECK);
                      RECT checkBox{items[0].left, items[0].top, items[0].left + check + 4, items[0].bottom};
                      EXPECT_GT(Count(drop, checkBox, GetSysColor(COLOR_HIGHLIGHTTEXT)), 10) << "the check mark";
                      RECT bullet{items[1].left, items[1].top, items[1].left + check + 4, items[1].bottom};
                      // The bullet is a dot four pixels across: rows of 2, 4, 4 and 2.
                      EXPECT_EQ(12, Count(drop, bullet, text)) << "the radio bullet";
                      EXPECT_EQ(4, InkHeight(drop, bullet, text)) << "the radio bullet's rows";
                      EXPECT_GT(Count(drop, items[2], GetSysColor(COLOR_3DHILIGHT)), 5) << "embossed text";
                      EXPECT_EQ(0, Count(drop, items[2], text)) << "no plain text on a disabled item";
                      int mid = (items[3].top + items[3].bottom) / 2;
                      RECT line{items[3].left + 4, items[3].top, items[3].right - 4, items[3].bottom};
                      EXPECT_GT(Count(drop, line, GetSysColor(COLOR_3DSHADOW)), (line.right - line.left) - 2)
                          << "etched line, row " << mid;
                      EXPECT_GT(Count(drop, line, GetSysColor(COLOR_3DHILIGHT)), (line.right - line.left) - 2);
                      RECT arrow{items[4].right - check - 4, items[4].top, items[4].right, items[4].bottom};
                      EXPECT_GE(Count(drop, arrow, text), 10) << "the submenu arrow";
                      // The parts after a tab end in one column, whatever their widths.
                      int save = RightmostInk(drop, items[5], face), help = RightmostInk(drop, items[6], face);
                      EXPECT_NEAR(save, help, 1) << "right-aligned after the tab";
                      EXPECT_GT(save, items[5].left + (items[5].right - items[5].left) / 2);
#if !defined(_WIN32)
                      EXPECT_TRUE(OrvxWriteScreenshot("menu-open.png"));
#endif
                      return true;
                  },
                  Press(VK_ESCAPE)});
    TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr);
    EXPECT_TRUE(steps_.Finished());
    DestroyMenu(menu);
}

}  // namespace
