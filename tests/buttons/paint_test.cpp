// How a bitmap button paints: the glyph and caption placed by Layout and
// moved by the shared press offset, over the system's face, whose own text
// is blanked; a transparent caption background; the disabled face with a
// full-colour glyph; bad glyph files and very long captions.
#include "tests/buttons/button_fixture.h"
#include "tests/support/wine.h"

#include <cstdio>

using namespace orvalis;
using namespace buttontest;

namespace {

class Paint : public ButtonOnForm {};

TEST_F(Paint, GlyphPlacesByLayoutHeightAndPress) {
    struct Case {
        const char* what;
        int layout, height;
        bool pressed;
        int x, y;
    };
    const Case cases[] = {
        {"left of the caption", 0, 25, false, 6, 4},
        {"left, pressed", 0, 25, true, 6, 6},
        {"left, 45 high", 0, 45, false, 6, 14},
        {"left, 45 high, pressed", 0, 45, true, 6, 16},
        {"right of the caption", 2, 25, false, 53, 4},
        {"right, pressed", 2, 25, true, 53, 6},
        {"an unknown layout draws like 0", 3, 25, false, 6, 4},
        {"a negative layout too", -1, 45, false, 6, 14},
    };
    GiveGlyph(button);
    button.SetCaption("Go");
    for (const Case& c : cases) {
        button.SetHeight(c.height);
        button.SetLayout(c.layout);
        Settle();
        if (c.pressed) HoldDown(button.GetHandle());
        POINT at = GlyphAt(button.GetHandle());
        if (c.pressed) LetGoOutside(button.GetHandle());
        EXPECT_EQ(c.x, at.x) << c.what;
        EXPECT_EQ(c.y, at.y) << c.what;
    }
}

// The second press of a double click is a press too: the glyph moves down
// while it is held, and comes back with the release.
TEST_F(Paint, DoubleClickPressMovesTheGlyph) {
    GiveGlyph(button);
    Settle();
    SendMessageA(button.GetHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    Settle();
    EXPECT_EQ(2, PressOffset);
    EXPECT_EQ(6, GlyphAt(button.GetHandle()).y);
    LetGoOutside(button.GetHandle());
    EXPECT_EQ(0, PressOffset);
    EXPECT_EQ(4, GlyphAt(button.GetHandle()).y);
}

// Layout 1 centres the glyph and the caption across the button and puts
// the caption 2 pixels below the glyph; the press moves the glyph 2 pixels
// and the caption 4 (its position adds the offset once more).
TEST_F(Paint, GlyphAboveTheCaption) {
    GiveGlyph(button);
    button.SetCaption("Go");
    button.SetHeight(45);
    button.SetLayout(1);
    Settle();
    HDC dc = GetDC(button.GetHandle());
    HGDIOBJ previous = SelectObject(dc, button.Font.Handle);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, "Go", 2, &extent);
    SelectObject(dc, previous);
    ReleaseDC(button.GetHandle(), dc);

    const int twice = 45 - extent.cy - 2 - 16;  // twice the unpressed glyph top
    const int top = twice / 2 + ((twice & 1) && ((twice / 2) & 1) ? 1 : 0);
    POINT at = GlyphAt(button.GetHandle());
    EXPECT_EQ(30, at.x) << "(75 - 16) / 2 = 29.5 rounds to the even 30";
    EXPECT_EQ(top, at.y);
    EXPECT_EQ(HalfRoundEven(twice), at.y);

    Pixels p = ReadPixels(button.GetHandle());
    RECT caption = BoundingBox(p, RECT{4, 4, 71, 41}, Reddish);
    ASSERT_GT(caption.right, caption.left) << "the caption is drawn";
    EXPECT_GE(caption.top, at.y + 16 + 2) << "below the glyph, 2 pixels apart at least";

    HoldDown(button.GetHandle());
    POINT pressed = GlyphAt(button.GetHandle());
    Pixels q = ReadPixels(button.GetHandle());
    LetGoOutside(button.GetHandle());
    RECT pressedCaption = BoundingBox(q, RECT{4, 4, 71, 43}, Reddish);
    EXPECT_EQ(at.y + 2, pressed.y);
    EXPECT_EQ(caption.top + 4, pressedCaption.top);
}

TEST_F(Paint, CaptionBesideTheGlyph) {
    GiveGlyph(button);
    button.Font.SetItalic(0);
    button.SetCaption("Go");
    struct Case {
        const char* what;
        int layout;
        bool hasGlyph;
        int inkFrom, inkTo;  // where the caption's first (layout 0) or last (layout 2) ink may be
    };
    const Case cases[] = {
        {"layout 0: 4 pixels right of the glyph", 0, true, 26, 28},
        {"layout 2: ends 4 pixels left of the glyph at 53", 2, true, 46, 49},
        {"an empty glyph counts as 0 wide: the caption starts at 10", 0, false, 10, 12},
    };
    for (const Case& c : cases) {
        if (!c.hasGlyph) button.Glyph.LoadFromFile("no such file.bmp");
        button.SetLayout(c.layout);
        Settle();
        Pixels p = ReadPixels(button.GetHandle());
        RECT ink = BoundingBox(p, RECT{4, 4, 71, 21}, Reddish);
        ASSERT_GT(ink.right, ink.left) << c.what;
        int edge = c.layout == 2 ? ink.right - 1 : ink.left;
        EXPECT_GE(edge, c.inkFrom) << c.what;
        EXPECT_LE(edge, c.inkTo) << c.what;
    }
}

// While the left button is held down on one bitmap button, every bitmap
// button that repaints draws 2 pixels lower.
TEST_F(Paint, PressOffsetIsSharedByAllButtons) {
    TBitBtn other;
    other.SetParent(form.AsControl());
    other.SetLeft(100);
    GiveGlyph(button);
    GiveGlyph(other);
    Settle();
    EXPECT_EQ(4, GlyphAt(other.GetHandle()).y);
    HoldDown(button.GetHandle());
    EXPECT_EQ(2, PressOffset);
    other.Invalidate();
    Settle();
    EXPECT_EQ(6, GlyphAt(other.GetHandle()).y) << "the other button repaints lower";
    LetGoOutside(button.GetHandle());
    EXPECT_EQ(0, PressOffset);
    other.Invalidate();
    Settle();
    EXPECT_EQ(4, GlyphAt(other.GetHandle()).y);
}

// The system never shows the caption itself: after a paint the window text
// is empty, no pixel of the face has the system's text colour, and the
// Caption property still has the text.
TEST_F(Paint, SystemTextIsBlanked) {
    button.SetCaption("WWWWWW");
    button.SetLayout(2);  // the caption away from the middle, where the system centres its text
    Settle();
    char text[32] = "poison";
    EXPECT_EQ(0, GetWindowTextA(button.GetHandle(), text, sizeof(text)));
    EXPECT_STREQ("", text);
    EXPECT_EQ("WWWWWW", button.GetCaption());
    Pixels p = ReadPixels(button.GetHandle());
    const COLORREF systemText = GetSysColor(COLOR_BTNTEXT);
    RECT dark = BoundingBox(p, RECT{3, 3, p.width - 3, p.height - 3}, [&](COLORREF c) { return c == systemText; });
    EXPECT_LE(dark.right, dark.left) << "a pixel of the system's text colour at " << dark.left << "," << dark.top;
}

// Setting a button's text repaints its face at once (Windows does so even
// for the same text), so a paint that blanked the system's text every time
// drew the face twice: once blank, a repaint sets no text again.
WNDPROC theButtonProc = nullptr;
int textsSet = 0;
LRESULT CALLBACK CountTexts(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_SETTEXT) ++textsSet;
    return CallWindowProcA(theButtonProc, h, m, w, l);
}

TEST_F(Paint, RepaintLeavesTheBlankTextAlone) {
    button.SetCaption("Go");
    Settle();
    HWND h = button.GetHandle();
    theButtonProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountTexts)));
    textsSet = 0;
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0, textsSet);
    button.SetCaption("Gone");
    Settle();
    EXPECT_EQ(0, GetWindowTextLengthA(h)) << "a new caption is blanked as well";
    SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(theButtonProc));
}

// Around the glyph and the caption every pixel is the system's own face,
// as a plain "Button" without text shows it, in each state the system
// draws: normal, held down, disabled.
TEST_F(Paint, FaceAroundGlyphAndCaptionIsTheSystemFace) {
    HWND plain = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE, 100, 0, 75, 25, form.GetHandle(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, plain);
    SendMessageA(plain, WM_SETFONT, reinterpret_cast<WPARAM>(button.Font.Handle), FALSE);
    GiveGlyph(button);
    button.SetCaption("Go");
    struct Case {
        const char* what;
        bool pressed, disabled;
    };
    const Case cases[] = {{"normal", false, false}, {"held down", true, false}, {"disabled", false, true}};
    for (const Case& c : cases) {
        button.SetEnabled(c.disabled ? 0 : 1);
        EnableWindow(plain, c.disabled ? FALSE : TRUE);
        Settle();
        // A press gives the button the focus too: the plain one gets both.
        if (c.pressed) HoldDown(button.GetHandle());
        Pixels mine = ReadPixels(button.GetHandle());
        if (c.pressed) {
            LetGoOutside(button.GetHandle());
            ::SetFocus(plain);
            SendMessageA(plain, BM_SETSTATE, TRUE, 0);
            Settle();
        }
        Pixels system = ReadPixels(plain);
        if (c.pressed) {
            SendMessageA(plain, BM_SETSTATE, FALSE, 0);
            ::SetFocus(form.GetHandle());
        }
        if (mine(0, 0) == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
        // Leave out the glyph (16 x 16 at (6, 4), or 2 lower) and the caption's ink, a pixel around it.
        RECT glyph = {6, 4 + (c.pressed ? 2 : 0), 22, 20 + (c.pressed ? 2 : 0)};
        RECT ink = BoundingBox(mine, RECT{0, 0, mine.width, mine.height}, Reddish);
        InflateRect(&ink, 1, 1);
        int differing = 0;
        for (int y = 0; y < mine.height; ++y)
            for (int x = 0; x < mine.width; ++x) {
                POINT p = {x, y};
                if (PtInRect(&glyph, p) || PtInRect(&ink, p)) continue;
                if (mine(x, y) != system(x, y) && differing++ < 3)
                    ADD_FAILURE() << c.what << ": (" << x << ", " << y << ") is " << std::hex << mine(x, y)
                                  << ", the system's face " << system(x, y);
            }
        EXPECT_EQ(0, differing) << c.what;
    }
    button.SetEnabled(1);
    DestroyWindow(plain);
}

// The caption is drawn in the font's colour on a transparent background:
// between its letters the face shows.
TEST_F(Paint, CaptionBackgroundIsTransparent) {
    button.SetCaption("H H");
    Settle();
    Pixels p = ReadPixels(button.GetHandle());
    RECT ink = BoundingBox(p, RECT{4, 4, 71, 21}, Reddish);
    ASSERT_GT(ink.right, ink.left);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    int faceInside = 0, red = 0;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x) {
            if (p(x, y) == face) ++faceInside;
            if (Reddish(p(x, y))) ++red;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(faceInside, (ink.right - ink.left) * (ink.bottom - ink.top) / 3) << "the face shows between the letters";
}

// A disabled button keeps its glyph and caption in full colour on the
// system's disabled face.
TEST_F(Paint, DisabledButtonKeepsItsColours) {
    GiveGlyph(button);
    button.SetCaption("Go");
    button.SetEnabled(0);
    Settle();
    EXPECT_FALSE(IsWindowEnabled(button.GetHandle()));
    POINT at = GlyphAt(button.GetHandle());
    EXPECT_EQ(6, at.x);
    EXPECT_EQ(4, at.y);
    Pixels p = ReadPixels(button.GetHandle());
    RECT ink = BoundingBox(p, RECT{4, 4, 71, 21}, Reddish);
    EXPECT_GT(ink.right, ink.left) << "the caption stays red";
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), p(0, 0)) << "the system's raised face";
}

// Glyph files that cannot be read leave the glyph empty (size 0), the
// button paints its caption alone and goes on working.
TEST_F(Paint, UnreadableGlyphFilesLeaveTheGlyphEmpty) {
    const std::string good = "good_glyph.bmp";
    {
        TBitmap written;
        HBITMAP picture = MakeGlyphPicture();
        written.LoadFromHandle(picture);
        DeleteObject(picture);
        written.SaveToFile(good);
    }
    std::string bytes;
    if (std::FILE* f = std::fopen(good.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    ASSERT_GT(bytes.size(), 54u);
    struct Case {
        const char* what;
        std::string contents;  // empty: no file
        bool wineLoads;        // Wine loads it anyway, where Windows refuses
    };
    const Case cases[] = {
        {"missing", "", false},
        {"header cut short", bytes.substr(0, 40), true},
        {"pixels cut short", bytes.substr(0, bytes.size() / 2), true},
        {"not a BMP", "GIF89a and then some text that is no picture", false},
    };
    for (const Case& c : cases) {
        GiveGlyph(button);
        ASSERT_NE(nullptr, button.Glyph.Handle);
        const std::string name = "bad_glyph.bmp";
        std::remove(name.c_str());
        if (!c.contents.empty()) {
            std::FILE* f = std::fopen(name.c_str(), "wb");
            ASSERT_NE(nullptr, f);
            std::fwrite(c.contents.data(), 1, c.contents.size(), f);
            std::fclose(f);
        }
        button.SetCaption("Go");
        button.Glyph.Load(name);
        Settle();
        std::remove(name.c_str());
        WINE_DIFFERS_IF(c.wineLoads,
                        "Wine loads a BMP whose header or pixel rows are cut short, where Windows refuses it") {
            EXPECT_EQ(nullptr, button.Glyph.Handle) << c.what;
            EXPECT_EQ(0, button.Glyph.GetWidth()) << c.what;
            EXPECT_EQ(-1, GlyphAt(button.GetHandle()).x) << c.what << ": no green left";
        };
        Pixels p = ReadPixels(button.GetHandle());
        RECT ink = BoundingBox(p, RECT{4, 4, 71, 21}, Reddish);
        EXPECT_GT(ink.right, ink.left) << c.what << ": the caption still paints";
    }
    std::remove(good.c_str());
    button.Glyph.Load(good);  // gone as well: still no glyph, no crash
    EXPECT_EQ(nullptr, button.Glyph.Handle);
}

// A caption of 10 000 characters paints in every layout without running
// past the button, and the window text stays empty.
TEST_F(Paint, VeryLongCaption) {
    std::string caption(10000, 'x');
    for (size_t i = 0; i < caption.size(); i += 7) caption[i] = ' ';
    button.SetCaption(caption);
    GiveGlyph(button);
    for (int layout : {0, 1, 2}) {
        button.SetLayout(layout);
        Settle();
        EXPECT_EQ(0, GetWindowTextLengthA(button.GetHandle())) << layout;
        EXPECT_EQ(caption, button.GetCaption());
    }
    // The form around the button is untouched by the caption.
    Pixels around = ReadPixels(form.GetHandle());
    RECT ink = BoundingBox(around, RECT{80, 0, around.width, around.height}, Reddish);
    EXPECT_LE(ink.right, ink.left);
}

}  // namespace
