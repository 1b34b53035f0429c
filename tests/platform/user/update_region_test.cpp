// Update areas in detail: pieces that add up and validate separately, the
// children's share, BeginPaint's rectangle, fErase and the clipped paint
// DC, and RedrawWindow's flags.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"
#include "tests/support/msg_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The painting messages the windows receive.
testsupport::MsgLog& Seen() {
    static testsupport::MsgLog log;
    static bool painting = (log.KeepOnly({WM_PAINT, WM_ERASEBKGND, WM_NCPAINT}), true);
    (void)painting;
    return log;
}

PAINTSTRUCT lastPaint{};
bool fillOnPaint = false;        // WM_PAINT fills the whole client area with red
LRESULT sharedEraseAnswer = -1;  // -1: default processing

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Seen().Record(h, m, w, l);
    if (m == WM_ERASEBKGND && sharedEraseAnswer >= 0) return sharedEraseAnswer;
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        lastPaint = ps;
        if (fillOnPaint) {
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            RECT all;
            GetClientRect(h, &all);
            FillRect(dc, &all, red);
            DeleteObject(red);
        }
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

int Count(HWND h, UINT m) { return Seen().Count(h, m); }

class UpdateRegion : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            testsupport::RegisterTestClass({.name = i ? "OrvxUpdateBrush" : "OrvxUpdatePlain",
                                            .proc = Proc,
                                            .background = i ? reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1) : nullptr});
        }
        top_ = CreateWindowExA(0, "OrvxUpdateBrush", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 10, 200, 150, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        child_ = CreateWindowExA(0, "OrvxUpdatePlain", "", WS_CHILD | WS_VISIBLE, 100, 50, 60, 40, top_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(top_ && child_);
        testsupport::DispatchWaiting(100);
        Seen().Clear();
        fillOnPaint = false;
        sharedEraseAnswer = -1;
    }
    void TearDown() override {
        DestroyWindow(top_);
        fillOnPaint = false;
        sharedEraseAnswer = -1;
    }
    HWND top_ = nullptr;
    HWND child_ = nullptr;
};

TEST_F(UpdateRegion, PiecesAddUpAndValidateSeparately) {
    RECT a{5, 5, 25, 20}, b{40, 60, 70, 90};
    InvalidateRect(top_, &a, FALSE);
    InvalidateRect(top_, &b, FALSE);
    RECT got;
    ASSERT_TRUE(GetUpdateRect(top_, &got, FALSE));
    EXPECT_EQ(5, got.left);
    EXPECT_EQ(5, got.top);
    EXPECT_EQ(70, got.right);
    EXPECT_EQ(90, got.bottom);
    ValidateRect(top_, &a);
    ASSERT_TRUE(GetUpdateRect(top_, &got, FALSE)) << "the other piece is still due";
    EXPECT_TRUE(EqualRect(&got, &b));
    // Cutting a piece in two leaves both halves.
    RECT middle{40, 70, 70, 80};
    ValidateRect(top_, &middle);
    ASSERT_TRUE(GetUpdateRect(top_, &got, FALSE));
    EXPECT_TRUE(EqualRect(&got, &b));
    ValidateRect(top_, &b);
    EXPECT_FALSE(GetUpdateRect(top_, &got, FALSE));
    EXPECT_TRUE(IsRectEmpty(&got));
}

TEST_F(UpdateRegion, ChildrenShareUnlessClipped) {
    RECT over{90, 40, 130, 70};  // overlaps the child's top left corner
    InvalidateRect(top_, &over, FALSE);
    RECT got;
    ASSERT_TRUE(GetUpdateRect(child_, &got, FALSE));
    EXPECT_EQ(0, got.left);
    EXPECT_EQ(0, got.top);
    EXPECT_EQ(30, got.right);
    EXPECT_EQ(20, got.bottom);
    testsupport::DispatchWaiting(100);
    SetWindowLongA(top_, GWL_STYLE, GetWindowLongA(top_, GWL_STYLE) | WS_CLIPCHILDREN);
    InvalidateRect(top_, &over, FALSE);
    EXPECT_FALSE(GetUpdateRect(child_, &got, FALSE)) << "WS_CLIPCHILDREN keeps the child out";
    RedrawWindow(top_, &over, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_TRUE(GetUpdateRect(child_, &got, FALSE)) << "RDW_ALLCHILDREN brings it in";
    testsupport::DispatchWaiting(100);
    SetWindowLongA(top_, GWL_STYLE, GetWindowLongA(top_, GWL_STYLE) & ~WS_CLIPCHILDREN);
    RedrawWindow(top_, &over, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    EXPECT_FALSE(GetUpdateRect(child_, &got, FALSE)) << "RDW_NOCHILDREN keeps it out";
    testsupport::DispatchWaiting(100);
}

TEST_F(UpdateRegion, BeginPaintTakesTheBoundsAndErases) {
    struct Case {
        const char* what;
        HWND* window;
        BOOL erase;
        LRESULT eraseAnswer;
        int erases;
        BOOL fErase;
    };
    const Case cases[] = {
        {"no erase asked", &top_, FALSE, -1, 0, FALSE},
        {"class brush erases", &top_, TRUE, -1, 1, FALSE},
        {"no class brush: still to erase", &child_, TRUE, -1, 1, TRUE},
        {"the window erases itself", &child_, TRUE, 1, 1, FALSE},
    };
    for (const Case& c : cases) {
        Seen().Clear();
        sharedEraseAnswer = c.eraseAnswer;
        RECT r{3, 4, 20, 30};
        InvalidateRect(*c.window, &r, c.erase);
        UpdateWindow(*c.window);
        EXPECT_EQ(1, Count(*c.window, WM_PAINT)) << c.what;
        EXPECT_EQ(c.erases, Count(*c.window, WM_ERASEBKGND)) << c.what;
        EXPECT_EQ(c.fErase, lastPaint.fErase) << c.what;
        EXPECT_TRUE(EqualRect(&lastPaint.rcPaint, &r)) << c.what;
        EXPECT_FALSE(GetUpdateRect(*c.window, nullptr, FALSE)) << c.what;
    }
}

TEST_F(UpdateRegion, RedrawWindowFlags) {
    struct Case {
        const char* what;
        UINT before;  // a first call, 0 for none
        UINT flags;
        int ncPaints, erases, paints;
        bool stillDue;
        bool wineDiffers = false;
    };
    // Wine still erases after RDW_NOERASE given on its own; the RedrawWindow
    // documentation says the flag suppresses any pending WM_ERASEBKGND.
    const Case cases[] = {
        {"invalidate only", 0, RDW_INVALIDATE | RDW_ERASE, 0, 0, 0, true},
        {"erase now", 0, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, 0, 1, 0, true},
        {"update now", 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, 0, 1, 1, false},
        {"frame and update now", 0, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW, 1, 0, 1, false},
        {"no erase", RDW_INVALIDATE | RDW_ERASE, RDW_NOERASE | RDW_UPDATENOW, 0, 0, 1, false, true},
        {"validate", RDW_INVALIDATE | RDW_ERASE, RDW_VALIDATE, 0, 0, 0, false},
        {"internal paint", 0, RDW_INTERNALPAINT | RDW_UPDATENOW, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        if (c.before) RedrawWindow(top_, nullptr, nullptr, c.before | RDW_NOCHILDREN);
        Seen().Clear();
        RedrawWindow(top_, nullptr, nullptr, c.flags | RDW_NOCHILDREN);
        WINE_DIFFERS_IF(c.wineDiffers, "Wine still erases after RDW_NOERASE given on its own") {
            EXPECT_EQ(c.ncPaints, Count(top_, WM_NCPAINT)) << c.what;
            EXPECT_EQ(c.erases, Count(top_, WM_ERASEBKGND)) << c.what;
            EXPECT_EQ(c.paints, Count(top_, WM_PAINT)) << c.what;
            EXPECT_EQ(c.stillDue, GetUpdateRect(top_, nullptr, FALSE) != FALSE) << c.what;
        };
        testsupport::DispatchWaiting(100);
    }
}

TEST_F(UpdateRegion, PaintDrawsOnlyIntoTheUpdateArea) {
    HDC dc = GetDC(top_);
    COLORREF probe = GetPixel(dc, 1, 1);
    ReleaseDC(top_, dc);
    if (probe == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
    fillOnPaint = true;
    RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    fillOnPaint = false;
    RECT part{10, 10, 30, 30};
    InvalidateRect(top_, &part, TRUE);
    UpdateWindow(top_);
    dc = GetDC(top_);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), GetPixel(dc, 15, 15)) << "erased with the class's system colour";
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 50, 50)) << "outside the update area nothing changed";
    ReleaseDC(top_, dc);
    fillOnPaint = true;
    InvalidateRect(top_, &part, TRUE);
    UpdateWindow(top_);
    dc = GetDC(top_);
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 15, 15));
    ReleaseDC(top_, dc);
}

}  // namespace
