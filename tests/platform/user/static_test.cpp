// The system "Static" class as Wine shows it: the rectangles, frames and
// etched frame pixel by pixel, text alignment and the disabled grey, the
// parent's WM_CTLCOLORSTATIC brush, icons and bitmaps (STM_SETIMAGE,
// STM_GETIMAGE, STM_SETICON, the control fitted to the image unless
// SS_CENTERIMAGE), SS_SUNKEN's static edge, and SS_NOTIFY's notifications
// for input given through SendInput.
#include "tests/support/input.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Controls of the built-in Static class are made as children of a test's own parent window and
// judged from outside: by pixels read back, by their size and by what the parent is told. Make
// adds a child and lets waiting messages run, so it is painted before its pixels are read.
// ParentProc is steered by two file-level variables, one that turns noting on and one that holds
// its brush; TearDown resets both because they outlast a test. Pixel checks are skipped where
// HasPixels finds nothing readable.
testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

bool logging = false;
HBRUSH answer = nullptr;  // what the parent answers WM_CTLCOLORSTATIC with, if set

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (logging) {
        if (m == WM_CTLCOLORSTATIC) Log().Note("ctlcolorstatic");
        if (m == WM_COMMAND) Log().Note("command " + std::to_string(LOWORD(w)) + " " + std::to_string(HIWORD(w)));
        if (m == WM_LBUTTONDOWN) Log().Note("parent lbuttondown");
    }
    // The note above is taken first, so the request is logged whether or not a brush is set. With
    // no brush the default procedure picks the colours.
    if (m == WM_CTLCOLORSTATIC && answer) return reinterpret_cast<LRESULT>(answer);
    return DefWindowProcA(h, m, w, l);
}

class StaticControl : public ::testing::Test {
  protected:
    void SetUp() override {
        // A class background may be a system colour index plus one in place of a real brush.
        // COLOR_3DFACE is also the colour Picture writes as a dot, so parts a control leaves to
        // the parent come out as dots.
        testsupport::RegisterTestClass(
            {.name = "OrvxStaticParent", .proc = ParentProc, .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxStaticParent", "", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        testsupport::DispatchWaiting(100);
        // Drops what creating and first painting the parent may have left, so each test starts
        // from an empty log.
        Log().Clear();
    }
    void TearDown() override {
        // These come first because a test can leave early through a skip or a failed assertion,
        // with noting still on or a brush still set. Destroying the parent also destroys the
        // controls a test left behind.
        logging = false;
        answer = nullptr;
        DestroyWindow(parent_);
    }
    HWND Make(DWORD style, const char* text, int w, int h, int id = 7, int y = 0) {
        HWND s = CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | style, 0, y, w, h, parent_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
        testsupport::DispatchWaiting(100);
        return s;
    }
    // GetPixel gives CLR_INVALID where it can't read, for example outside the clipping region, so
    // the top left pixel serves as the probe.
    static bool HasPixels(HWND h) {
        HDC dc = GetDC(h);
        bool ok = GetPixel(dc, 0, 0) != CLR_INVALID;
        ReleaseDC(h, dc);
        return ok;
    }
    HWND parent_ = nullptr;
};

// The client area's pixels as letters: . COLOR_3DFACE, s COLOR_3DSHADOW, d
// COLOR_3DDKSHADOW, l COLOR_3DLIGHT, h COLOR_3DHILIGHT, t COLOR_WINDOWTEXT.
std::vector<std::string> Picture(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    HDC dc = GetDC(h);
    std::vector<std::string> rows;
    for (int y = 0; y < r.bottom; ++y) {
        std::string row;
        for (int x = 0; x < r.right; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            char shown = '?';
            // The first match wins, so the order matters when a colour scheme gives two entries
            // the same value: if COLOR_3DFACE equals COLOR_3DLIGHT, the pixel is written as a dot
            // and not as l. A colour outside the table stays a question mark and shows up in the
            // failed comparison.
            const std::pair<char, int> colours[] = {{'.', COLOR_3DFACE},     {'s', COLOR_3DSHADOW},
                                                    {'d', COLOR_3DDKSHADOW}, {'h', COLOR_3DHILIGHT},
                                                    {'l', COLOR_3DLIGHT},    {'t', COLOR_WINDOWTEXT}};
            for (const auto& [letter, index] : colours)
                if (c == GetSysColor(index)) {
                    shown = letter;
                    break;
                }
            row += shown;
        }
        rows.push_back(row);
    }
    ReleaseDC(h, dc);
    return rows;
}

TEST_F(StaticControl, RectanglesAndFrames) {
    // Rectangles fill, frames draw a line round an inside they leave to the
    // parent; each in the colour Windows gives it.
    struct Case {
        const char* what;
        DWORD style;
        char line, inside;
    };
    const Case cases[] = {
        {"black rectangle", SS_BLACKRECT, 'd', 'd'}, {"grey rectangle", SS_GRAYRECT, 's', 's'},
        {"white rectangle", SS_WHITERECT, 'h', 'h'}, {"black frame", SS_BLACKFRAME, 'd', '.'},
        {"grey frame", SS_GRAYFRAME, 's', '.'},      {"white frame", SS_WHITEFRAME, 'h', '.'},
    };
    for (const Case& c : cases) {
        HWND s = Make(c.style, "ab cd", 12, 8);
        if (!HasPixels(s)) GTEST_SKIP() << "this display gives no pixels back";
        // For the black frame this builds eight rows of d, ten dots and d, then makes the first
        // and last row twelve d. The control is given a caption, yet no row expects a t, so drawn
        // text would fail the comparison.
        std::vector<std::string> want(8, std::string(1, c.line) + std::string(10, c.inside) + c.line);
        want.front() = want.back() = std::string(12, c.line);
        EXPECT_EQ(want, Picture(s)) << c.what;
        DestroyWindow(s);
    }
    HWND etched = Make(SS_ETCHEDFRAME, "", 12, 8);
    // Two nested rings, one pixel thick: the outer is dark at the top and left and light at the
    // right and bottom, the inner the other way round. The light right and bottom lines own the
    // shared corners, so the first row is eleven s and then h, and the last row is h throughout.
    const std::vector<std::string> etchedWant = {"sssssssssssh", "shhhhhhhhhsh", "sh........sh", "sh........sh",
                                                 "sh........sh", "sh........sh", "sssssssssssh", "hhhhhhhhhhhh"};
    EXPECT_EQ(etchedWant, Picture(etched)) << "etched frame";
}

TEST_F(StaticControl, EtchedLinesFollowTheDocumentation) {
    HWND horizontal = Make(SS_ETCHEDHORZ, "", 12, 8);
    // Placed at y = 20, below the first control's eight rows, so neither covers the other.
    HWND vertical = Make(SS_ETCHEDVERT, "", 12, 8, 7, 20);
    // The parent is probed here because an etched line can have a client area of no thickness, and
    // then it has no pixel (0, 0) to read.
    if (!HasPixels(parent_)) GTEST_SKIP() << "this display gives no pixels back";
    WINE_DIFFERS("Wine gives the etched lines a static edge and a client area of no thickness") {
        std::vector<std::string> h = Picture(horizontal), v = Picture(vertical);
        ASSERT_EQ(8u, h.size());
        std::string middleColumn;
        // Column 5 lies clear of both ends, so its eight pixels from top to bottom show just the
        // two etched lines: rows 0 and 1, then rows 6 and 7.
        for (const std::string& row : h) middleColumn += row[5];
        EXPECT_EQ("sh....sh", middleColumn) << "the top and bottom edges, etched";
        ASSERT_EQ(8u, v.size());
        // Columns 0, 1, 10 and 11 are compared here. The six dots are put in by the test itself,
        // and column 5 is looked at separately below.
        EXPECT_EQ("sh......sh", v[3].substr(0, 2) + "......" + v[3].substr(10, 2))
            << "the left and right edges, etched";
        EXPECT_EQ('.', v[3][5]);
    };
}

// The first and last columns holding text ink.
std::pair<int, int> InkColumns(HWND h, COLORREF ink) {
    RECT r;
    GetClientRect(h, &r);
    HDC dc = GetDC(h);
    // Both stay -1 if no pixel has exactly the ink colour; blended edge pixels of smoothed text
    // don't count.
    int first = -1, last = -1;
    for (int x = 0; x < r.right; ++x)
        for (int y = 0; y < r.bottom; ++y)
            if (GetPixel(dc, x, y) == ink) {
                // Columns run from left to right, so first is set once while last moves on with
                // each inked column. One hit settles a column, hence the break out of its rows.
                if (first < 0) first = x;
                last = x;
                break;
            }
    ReleaseDC(h, dc);
    return {first, last};
}

TEST_F(StaticControl, TextAlignmentAndGrey) {
    struct Case {
        const char* what;
        DWORD style;
        int colour;  // the ink
    };
    const Case cases[] = {
        {"left", SS_LEFT, COLOR_WINDOWTEXT},
        {"centred", SS_CENTER, COLOR_WINDOWTEXT},
        {"right", SS_RIGHT, COLOR_WINDOWTEXT},
        {"simple", SS_SIMPLE, COLOR_WINDOWTEXT},
        {"left without wrapping", SS_LEFTNOWORDWRAP, COLOR_WINDOWTEXT},
        {"disabled: grey", SS_LEFT | WS_DISABLED, COLOR_GRAYTEXT},
        {"a disabled simple static keeps its colour", SS_SIMPLE | WS_DISABLED, COLOR_WINDOWTEXT},
    };
    for (const Case& c : cases) {
        HWND s = Make(c.style, "ab", 100, 20);
        if (!HasPixels(s)) GTEST_SKIP() << "this display gives no pixels back";
        auto [first, last] = InkColumns(s, GetSysColor(c.colour));
        // This must stop the test: with no ink first is -1, which would pass the "less than 4"
        // check below.
        ASSERT_GE(first, 0) << c.what << ": the text is drawn in its colour";
        // The mask strips WS_DISABLED and other window bits, so the disabled cases are judged by
        // the alignment of their plain type.
        DWORD type = c.style & SS_TYPEMASK;
        if (type == SS_CENTER) {
            // In a control 100 pixels wide the left gap is first and the right gap is 99 - last.
            // Ink from column 42 to 56 gives gaps of 42 and 43, within the 2 allowed.
            EXPECT_NEAR(first, 99 - last, 2) << c.what;
        } else if (type == SS_RIGHT) {
            EXPECT_GT(last, 95) << c.what;
        } else {
            EXPECT_LT(first, 4) << c.what;
        }
        DestroyWindow(s);
    }
}

TEST_F(StaticControl, ParentBrushAndNoPrefix) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    answer = red;
    HWND text = Make(SS_LEFT, "ab", 60, 20);
    if (!HasPixels(text)) GTEST_SKIP() << "this display gives no pixels back";
    HDC dc = GetDC(text);
    // (59, 19) is the last pixel of the 60 by 20 control, far from the text at the top left, so it
    // shows the fill alone.
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 59, 19)) << "a text static is filled with the parent's brush";
    ReleaseDC(text, dc);
    HWND frame = Make(SS_BLACKFRAME, "", 12, 8, 7, 100);
    dc = GetDC(frame);
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetPixel(dc, 5, 4)) << "a frame leaves its inside alone";
    ReleaseDC(frame, dc);
    DestroyWindow(text);
    DestroyWindow(frame);
    // The parent must stop handing out the red brush before it is deleted at the end, and the
    // controls made next should be drawn without it.
    answer = nullptr;

    // Six ampersands show as three, or as six with SS_NOPREFIX.
    HWND prefixed = Make(SS_LEFT, "&&&&&&", 100, 20, 7, 30);
    HWND plain = Make(SS_LEFT | SS_NOPREFIX, "&&&&&&", 100, 20, 7, 60);
    // Both texts start at the left edge, so the last inked column is a measure of their width. In
    // the first, each pair of ampersands draws as one.
    int prefixedWidth = InkColumns(prefixed, GetSysColor(COLOR_WINDOWTEXT)).second;
    int plainWidth = InkColumns(plain, GetSysColor(COLOR_WINDOWTEXT)).second;
    EXPECT_GT(plainWidth, prefixedWidth) << "SS_NOPREFIX shows every ampersand";
    DeleteObject(red);
}

HBITMAP MakeBitmap(int w, int h, COLORREF corner, COLORREF rest) {
    HDC screen = GetDC(nullptr);
    // Made to match the screen DC: a fresh memory DC holds a monochrome bitmap, and one made to
    // match that would lose the colours.
    HBITMAP bm = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bm);
    HBRUSH fill = CreateSolidBrush(rest);
    RECT r{0, 0, w, h};
    FillRect(dc, &r, fill);
    SetPixel(dc, 0, 0, corner);
    DeleteObject(fill);
    // The bitmap has to leave the DC before it is handed out, since a bitmap can be selected into
    // only one DC at a time. The caller owns it and deletes it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bm;
}

SIZE WindowSize(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST_F(StaticControl, Images) {
    HBITMAP bm = MakeBitmap(5, 4, RGB(255, 0, 0), RGB(0, 255, 0));
    HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
    int iconSize = GetSystemMetrics(SM_CXICON);
    struct Case {
        const char* what;
        DWORD style;
        UINT type;
        HANDLE image;
        bool kept;  // STM_GETIMAGE of the type gives it back
        SIZE size;  // the window's size afterwards
    };
    const Case cases[] = {
        {"a bitmap", SS_BITMAP, IMAGE_BITMAP, bm, true, {5, 4}},
        {"a centred bitmap keeps the size", SS_BITMAP | SS_CENTERIMAGE, IMAGE_BITMAP, bm, true, {20, 10}},
        {"an icon", SS_ICON, IMAGE_ICON, icon, true, {iconSize, iconSize}},
        {"a centred icon keeps the size", SS_ICON | SS_CENTERIMAGE, IMAGE_ICON, icon, true, {20, 10}},
        {"an icon to a bitmap static", SS_BITMAP, IMAGE_ICON, icon, false, {20, 10}},
        {"an image to a text static", SS_LEFT, IMAGE_BITMAP, bm, false, {20, 10}},
    };
    for (const Case& c : cases) {
        HWND s = Make(c.style, "", 20, 10);
        // A new control holds no image, so the first set returns 0, and so does one whose image
        // type doesn't suit the style.
        EXPECT_EQ(0, SendMessageA(s, STM_SETIMAGE, c.type, reinterpret_cast<LPARAM>(c.image))) << c.what;
        EXPECT_EQ(c.kept ? reinterpret_cast<LRESULT>(c.image) : 0, SendMessageA(s, STM_GETIMAGE, c.type, 0)) << c.what;
        SIZE size = WindowSize(s);
        EXPECT_EQ(c.size.cx, size.cx) << c.what;
        EXPECT_EQ(c.size.cy, size.cy) << c.what;
        // Setting a null image hands back the one held before. It comes after the size checks
        // because it changes the control's state.
        EXPECT_EQ(c.kept ? reinterpret_cast<LRESULT>(c.image) : 0, SendMessageA(s, STM_SETIMAGE, c.type, 0))
            << c.what << ": the old image comes back";
        DestroyWindow(s);
    }
    HWND s = Make(SS_ICON, "", 20, 10);
    EXPECT_EQ(0, SendMessageA(s, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0));
    EXPECT_EQ(reinterpret_cast<LRESULT>(icon), SendMessageA(s, STM_GETICON, 0, 0));
    EXPECT_EQ(reinterpret_cast<LRESULT>(icon), SendMessageA(s, STM_GETIMAGE, IMAGE_ICON, 0));
    EXPECT_EQ(0, SendMessageA(s, STM_GETIMAGE, IMAGE_BITMAP, 0));
    DestroyWindow(s);

    // The bitmap at the origin; centred, on the colour of its top left pixel.
    HWND plain = Make(SS_BITMAP, "", 20, 10);
    SendMessageA(plain, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bm));
    // The 5 by 4 bitmap in a 9 by 8 control starts at (9 - 5) / 2 = 2 and (8 - 4) / 2 = 2, and so
    // covers columns 2 to 6 and rows 2 to 5. Hence (2, 2) is its red corner, (4, 4) is green, and
    // (0, 0) and (8, 7) lie outside it.
    HWND centred = Make(SS_BITMAP | SS_CENTERIMAGE, "", 9, 8);
    SendMessageA(centred, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bm));
    testsupport::DispatchWaiting(100);
    if (HasPixels(plain)) {
        HDC dc = GetDC(plain);
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0));
        EXPECT_EQ(RGB(0, 255, 0), GetPixel(dc, 4, 3));
        ReleaseDC(plain, dc);
        dc = GetDC(centred);
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0)) << "filled with the corner's colour";
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 8, 7)) << "filled with the corner's colour";
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 2, 2)) << "the bitmap's own corner, centred";
        EXPECT_EQ(RGB(0, 255, 0), GetPixel(dc, 4, 4)) << "the bitmap, centred";
        ReleaseDC(centred, dc);
    }
    DestroyWindow(plain);
    DestroyWindow(centred);
    // Deleted only after the controls that draw from it are gone. The icon is a shared system one
    // and is not destroyed.
    DeleteObject(bm);
}

TEST_F(StaticControl, SunkenGetsAStaticEdge) {
    HWND s = Make(SS_LEFT | SS_SUNKEN, "ab", 40, 20);
    EXPECT_TRUE(GetWindowLongA(s, GWL_EXSTYLE) & WS_EX_STATICEDGE);
    RECT r;
    GetClientRect(s, &r);
    // The static edge takes one pixel from each side: 40 - 2 = 38 and 20 - 2 = 18.
    EXPECT_EQ(38, r.right);
    EXPECT_EQ(18, r.bottom);
}

TEST_F(StaticControl, NotificationsOfSsNotify) {
    HWND s = Make(SS_LEFT | SS_NOTIFY, "ab", 60, 20, 9);
    POINT p = testsupport::ScreenPoint(s, 5, 5);
    logging = true;
    testsupport::ClickAt(p);
    testsupport::DispatchWaiting(50);
    // The second click follows at the same point soon enough to count as a double click, so it is
    // reported with code 1 and not 0.
    testsupport::ClickAt(p);
    testsupport::DispatchWaiting(50);
    // Disabling and enabling are reported too, as codes 3 and 2, in that order.
    EnableWindow(s, FALSE);
    EnableWindow(s, TRUE);
    logging = false;
    Log().ExpectTexts(
        {"command 9 0", "command 9 1", "?ctlcolorstatic", "command 9 3", "?ctlcolorstatic", "command 9 2"},
        "a click, a double click, disabled, enabled");

    // Without SS_NOTIFY the static lets the click through to its parent.
    HWND quiet = Make(SS_LEFT, "ab", 60, 20, 10, 40);
    // Without this the commands of the first half would fail the check that no command is sent.
    Log().Clear();
    logging = true;
    testsupport::ClickAt(testsupport::ScreenPoint(quiet, 5, 5));
    testsupport::DispatchWaiting(50);
    logging = false;
    std::vector<std::string> texts = Log().Texts();
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "parent lbuttondown"))
        << "a click on a static without SS_NOTIFY reaches the parent";
    for (const std::string& t : texts) EXPECT_EQ(std::string::npos, t.find("command")) << t;
}

}  // namespace
