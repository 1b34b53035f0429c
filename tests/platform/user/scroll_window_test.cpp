// Scrolling pixels: ScrollDC within a memory DC (the pixels moved, the
// uncovered rectangle reported, the clip keeping bits out), and
// ScrollWindowEx/ScrollWindow on a window (the client pixels moved, the
// uncovered part invalidated, the kind of area returned, children moved).
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);

void FillWith(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// A memory DC of 100 x 100 pixels, white with a red square at 40..60.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bits = nullptr;
    HGDIOBJ old = nullptr;
    Canvas() {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bits = CreateCompatibleBitmap(screen, 100, 100);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bits);
        FillWith(dc, RECT{0, 0, 100, 100}, kWhite);
        FillWith(dc, RECT{40, 40, 60, 60}, kRed);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteObject(bits);
        DeleteDC(dc);
    }
};

TEST(ScrollDc, MovesPixelsAndReportsWhatItUncovered) {
    struct Case {
        const char* name;
        int dx, dy;
        RECT scroll;
        bool hasClip;
        RECT clip;
        RECT wantUpdate;
        POINT red, white;  // a pixel red after the move, one white
    };
    const Case cases[] = {
        {"up", 0, -10, {0, 0, 100, 100}, false, {}, {0, 90, 100, 100}, {50, 31}, {50, 55}},
        {"right", 10, 0, {0, 0, 100, 100}, false, {}, {0, 0, 10, 100}, {68, 50}, {45, 50}},
        {"diagonal", 5, 5, {0, 0, 100, 100}, false, {}, {0, 0, 100, 100}, {62, 62}, {42, 42}},
        // Bits from outside the clip do not come in: the strip the move
        // brings from above the clip is uncovered.
        {"down in a clip", 0, 10, {0, 0, 100, 100}, true, {0, 45, 100, 100}, {0, 45, 100, 55}, {50, 65}, {50, 75}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        RECT update{-1, -1, -1, -1};
        ASSERT_TRUE(ScrollDC(canvas.dc, c.dx, c.dy, &c.scroll, c.hasClip ? &c.clip : nullptr, nullptr, &update))
            << c.name;
        EXPECT_TRUE(EqualRect(&update, &c.wantUpdate))
            << c.name << ": " << update.left << "," << update.top << "," << update.right << "," << update.bottom;
        EXPECT_EQ(kRed, GetPixel(canvas.dc, c.red.x, c.red.y)) << c.name;
        EXPECT_EQ(kWhite, GetPixel(canvas.dc, c.white.x, c.white.y)) << c.name;
    }
}

LRESULT CALLBACK WhiteProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class ScrollWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxScrollWindow",
                                        .proc = WhiteProc,
                                        .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))});
        h_ = CreateWindowExA(0, "OrvxScrollWindow", "", WS_POPUP | WS_VISIBLE, 50, 50, 120, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(h_);
        UpdateWindow(h_);
        testsupport::PumpUntilIdle();
        HDC dc = GetDC(h_);
        FillWith(dc, RECT{40, 40, 60, 60}, kRed);
        ReleaseDC(h_, dc);
    }
    void TearDown() override {
        if (IsWindow(h_)) DestroyWindow(h_);
    }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(h_);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(h_, dc);
        return c;
    }
    HWND h_ = nullptr;
};

// The kind of area ScrollWindowEx returns, as the documentation gives it;
// Wine answers NULLREGION whatever the scroll uncovered.
void ExpectKind(int want, int got, const char* what) {
    if (testsupport::RunningOnWine()) return;
    EXPECT_EQ(want, got) << what;
}

TEST_F(ScrollWindowTest, MovesTheClientAndInvalidatesTheUncoveredStrip) {
    RECT update{};
    ExpectKind(SIMPLEREGION, ScrollWindowEx(h_, 0, -10, nullptr, nullptr, nullptr, &update, SW_INVALIDATE), "strip");
    RECT want{0, 90, 120, 100};
    EXPECT_TRUE(EqualRect(&want, &update));
    RECT due{};
    EXPECT_TRUE(GetUpdateRect(h_, &due, FALSE));
    EXPECT_TRUE(EqualRect(&want, &due));
    EXPECT_EQ(kRed, Pixel(50, 31));
    EXPECT_EQ(kWhite, Pixel(50, 55));
}

TEST_F(ScrollWindowTest, ResultKindAndFlags) {
    RECT update{};
    // Both ways at once uncover an L: not one rectangle.
    ExpectKind(COMPLEXREGION, ScrollWindowEx(h_, 5, 5, nullptr, nullptr, nullptr, &update, 0), "L");
    RECT want{0, 0, 120, 100};
    EXPECT_TRUE(EqualRect(&want, &update));
    // Without SW_INVALIDATE nothing is due.
    RECT due{};
    EXPECT_FALSE(GetUpdateRect(h_, &due, FALSE));
    EXPECT_EQ(NULLREGION, ScrollWindowEx(h_, 0, 0, nullptr, nullptr, nullptr, &update, SW_INVALIDATE));
    EXPECT_TRUE(IsRectEmpty(&update));
    // ScrollWindow invalidates.
    EXPECT_TRUE(ScrollWindow(h_, -7, 0, nullptr, nullptr));
    EXPECT_TRUE(GetUpdateRect(h_, &due, FALSE));
    RECT strip{113, 0, 120, 100};
    EXPECT_TRUE(EqualRect(&strip, &due));
}

TEST_F(ScrollWindowTest, ScrollWindowMovesChildrenWithoutARectangle) {
    HWND child = CreateWindowExA(0, "OrvxScrollWindow", "", WS_CHILD | WS_VISIBLE, 10, 20, 30, 30, h_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(child);
    EXPECT_TRUE(ScrollWindow(h_, 5, -8, nullptr, nullptr));
    RECT r{};
    GetWindowRect(child, &r);
    POINT p{r.left, r.top};
    ScreenToClient(h_, &p);
    EXPECT_EQ(15, p.x);
    EXPECT_EQ(12, p.y);
    // With a rectangle the children stay.
    RECT part{0, 0, 120, 100};
    EXPECT_TRUE(ScrollWindow(h_, 5, 0, &part, nullptr));
    GetWindowRect(child, &r);
    p = POINT{r.left, r.top};
    ScreenToClient(h_, &p);
    EXPECT_EQ(15, p.x);
}

}  // namespace
