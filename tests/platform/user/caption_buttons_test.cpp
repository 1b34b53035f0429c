// The caption buttons as Windows lays them out and draws them: each takes
// a cell of SM_CXSIZE that the hit test reports, its raised face is two
// pixels narrower and four lower than the button size, the close button's
// face keeps two pixels from the caption's end and two from the pair, the
// minimise and maximise faces touch, and the glyphs are Marlett's at the
// face's size (a cross of 8 by 8, a bar of 7 by 2, a box of 9 by 9 for the
// classic 18-pixel buttons). The caption's gradient reaches its end colour
// where the buttons begin.
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class CaptionButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxCaptionButtons", .proc = Plain, .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)});
        window_ = CreateWindowExA(0, "OrvxCaptionButtons", "Caption", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 300,
                                  200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(window_);
        testsupport::DispatchWaiting(200);
        GetWindowRect(window_, &rect_);
        frame_ = GetSystemMetrics(SM_CXFRAME);
    }
    void TearDown() override { DestroyWindow(window_); }

    // The pixels of the window, row by row; empty when this display gives
    // no pixels back.
    std::vector<std::vector<COLORREF>> Pixels() const {
        int width = rect_.right - rect_.left, height = frame_ + GetSystemMetrics(SM_CYCAPTION) + 2;
        std::vector<std::vector<COLORREF>> rows(height, std::vector<COLORREF>(width));
        HDC dc = GetWindowDC(window_);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) rows[y][x] = GetPixel(dc, x, y);
        ReleaseDC(window_, dc);
        if (rows[0][0] == CLR_INVALID) rows.clear();
        return rows;
    }

    HWND window_ = nullptr;
    RECT rect_{};
    int frame_ = 0;
};

struct Button {
    const char* name;
    LRESULT hit;
    int cell;      // counted from the caption's right end: 1 is the close button's
    int faceLeft;  // the face's left edge from the cell's left
    int glyphWidth, glyphHeight;
};

const Button kButtons[] = {
    {"close", HTCLOSE, 1, 0, 8, 8},
    {"maximise", HTMAXBUTTON, 2, 0, 9, 9},
    {"minimise", HTMINBUTTON, 3, 2, 7, 2},
};

int Grey(COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3; }

}  // namespace

TEST_F(CaptionButtons, HitCellsHoldTheFacesWindowsDraws) {
    int cx = GetSystemMetrics(SM_CXSIZE), cy = GetSystemMetrics(SM_CYSIZE);
    int captionRight = rect_.right - rect_.left - frame_, captionTop = frame_;
    auto rows = Pixels();
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.name);
        int cellLeft = captionRight - b.cell * cx;
        // What programs see: the hit test's cell.
        for (int x = cellLeft; x < cellLeft + cx; ++x)
            EXPECT_EQ(
                SendMessageA(window_, WM_NCHITTEST, 0, MAKELPARAM(rect_.left + x, rect_.top + captionTop + cy / 2)),
                b.hit)
                << "at x " << x;
        if (rows.empty()) continue;
        // The face: the raised edge's outer colours on its four sides.
        int left = cellLeft + b.faceLeft, right = left + cx - 2, top = captionTop + 2, bottom = captionTop + cy - 2;
        int middle = (top + bottom) / 2, centre = (left + right) / 2;
        EXPECT_EQ(rows[middle][left], GetSysColor(COLOR_3DLIGHT)) << "left edge";
        EXPECT_EQ(rows[middle][left - 1] == GetSysColor(COLOR_3DLIGHT), false) << "left edge";
        EXPECT_EQ(rows[middle][right - 1], GetSysColor(COLOR_3DDKSHADOW)) << "right edge";
        EXPECT_NE(rows[middle][right], GetSysColor(COLOR_3DSHADOW)) << "right edge";
        EXPECT_EQ(rows[top][centre], GetSysColor(COLOR_3DLIGHT)) << "top edge";
        EXPECT_NE(rows[top - 1][centre], GetSysColor(COLOR_3DLIGHT)) << "top edge";
        EXPECT_EQ(rows[bottom - 1][centre], GetSysColor(COLOR_3DDKSHADOW)) << "bottom edge";
        EXPECT_NE(rows[bottom][centre], GetSysColor(COLOR_3DDKSHADOW)) << "bottom edge";
        // The glyph: the box around what is drawn darker than the face by
        // more than a quarter of the way to the text colour (Wine smooths
        // Marlett's edges).
        int face = Grey(GetSysColor(COLOR_BTNFACE)), ink = Grey(GetSysColor(COLOR_BTNTEXT));
        int limit = face - (face - ink) / 4;
        RECT box{right, bottom, left, top};
        for (int y = top + 2; y < bottom - 2; ++y)
            for (int x = left + 2; x < right - 2; ++x)
                if (Grey(rows[y][x]) < limit) {
                    box.left = std::min<LONG>(box.left, x);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.top = std::min<LONG>(box.top, y);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        EXPECT_EQ(box.right - box.left, b.glyphWidth);
        EXPECT_EQ(box.bottom - box.top, b.glyphHeight);
    }
}

// Measured under Wine with classic caption colours: with a window menu the
// gradient starts a small icon's width into the caption and reaches its end
// colour two pixels before the minimise button's cell, each channel
// stepping pixel by pixel and cut to a whole value.
TEST_F(CaptionButtons, GradientEndsWhereTheButtonsBegin) {
    auto rows = Pixels();
    if (rows.empty()) GTEST_SKIP() << "this display gives no pixels back";
    COLORREF from = GetSysColor(COLOR_ACTIVECAPTION), to = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    if (from == to) GTEST_SKIP() << "the caption colours make no gradient";
    int cx = GetSystemMetrics(SM_CXSIZE);
    int captionLeft = frame_, captionRight = rect_.right - rect_.left - frame_;
    int start = captionLeft + GetSystemMetrics(SM_CXSMICON), end = captionRight - 3 * cx - 2;
    int y = frame_ + 1;  // above the buttons' faces and the icon
    EXPECT_EQ(rows[y][captionLeft], from);
    EXPECT_EQ(rows[y][start], from);
    for (int x = start; x < end; x += 7) {
        auto channel = [&](int shift) {
            int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
            return static_cast<COLORREF>(a + (b - a) * (x - start) / (end - start)) << shift;
        };
        EXPECT_EQ(rows[y][x], channel(0) | channel(8) | channel(16)) << "at x " << x;
    }
    // The end colour from there to the caption's end.
    for (int x = end; x < captionRight; ++x) EXPECT_EQ(rows[y][x], to) << "at x " << x;
    EXPECT_NE(rows[y][end - 8], to);
}

// Without the minimise and maximise pair the gradient reaches its end
// colour one caption button's width (SM_CXSIZE) before the caption's end,
// whether the window has a close button, a tool window's smaller one or
// none; without a window menu it starts at the caption's left end. Measured
// under Wine with classic caption colours.
TEST(CaptionGradient, EndsOneButtonBeforeTheEndWithoutThePair) {
    struct Kind {
        const char* name;
        DWORD style, exStyle;
        bool fromLeft;  // no window menu: no icon's width before the gradient
    };
    static const Kind kinds[] = {
        {"dialog frame with close", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME, false},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, false},
        {"caption only", WS_POPUP | WS_CAPTION, 0, true},
    };
    testsupport::RegisterTestClass({.name = "OrvxCaptionGradient", .proc = Plain});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        HWND w = CreateWindowExA(kind.exStyle, "OrvxCaptionGradient", "Caption", kind.style | WS_VISIBLE, 60, 60, 240,
                                 120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(w);
        testsupport::DispatchWaiting(100);
        RECT window, client;
        GetWindowRect(w, &window);
        GetClientRect(w, &client);
        int width = window.right - window.left;
        int frame = (width - client.right) / 2;
        int captionLeft = frame, captionRight = width - frame;
        int start = captionLeft + (kind.fromLeft ? 0 : GetSystemMetrics(SM_CXSMICON));
        int end = captionRight - GetSystemMetrics(SM_CXSIZE);
        HDC dc = GetWindowDC(w);
        int y = frame + 1;
        COLORREF from = GetSysColor(COLOR_ACTIVECAPTION), to = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
        std::vector<COLORREF> row(width);
        for (int x = 0; x < width; ++x) row[x] = GetPixel(dc, x, y);
        ReleaseDC(w, dc);
        DestroyWindow(w);
        if (row[0] == CLR_INVALID) GTEST_SKIP() << "this display gives no pixels back";
        if (from == to) GTEST_SKIP() << "the caption colours make no gradient";
        EXPECT_EQ(row[start], from);
        EXPECT_NE(row[start + 1], to);
        EXPECT_NE(row[end - 1], to) << "still on its way at " << end - 1;
        for (int x = end; x < captionRight; x += 3) EXPECT_EQ(row[x], to) << "at x " << x;
    }
}
