// Painting: update areas, WM_PAINT made up by the queue until validated,
// UpdateWindow, BeginPaint's WM_ERASEBKGND.
#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

namespace {

int paints = 0;
int erases = 0;
bool useBeginPaint = true;

LRESULT CALLBACK PaintProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        ++paints;
        if (!useBeginPaint) return DefWindowProcA(h, m, w, l);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        EXPECT_NE(nullptr, dc);
        EndPaint(h, &ps);
        return 0;
    }
    if (m == WM_ERASEBKGND) ++erases;
    return DefWindowProcA(h, m, w, l);
}

class Painting : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxPaint", .proc = PaintProc, .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
        hwnd_ = CreateWindowExA(0, "OrvxPaint", "", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(hwnd_);
        testsupport::DispatchWaiting(100);
        paints = erases = 0;
        useBeginPaint = true;
    }
    void TearDown() override { DestroyWindow(hwnd_); }

    // Dispatches until the queue has nothing left, paint included.
    HWND hwnd_ = nullptr;
};

TEST_F(Painting, InvalidatedWindowGetsOnePaint) {
    RECT r{10, 10, 30, 20};
    EXPECT_TRUE(InvalidateRect(hwnd_, &r, TRUE));
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(hwnd_, &update, FALSE));
    EXPECT_EQ(10, update.left);
    EXPECT_EQ(20, update.bottom);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_PAINT), msg.message);
    EXPECT_EQ(hwnd_, msg.hwnd);
    DispatchMessageA(&msg);
    EXPECT_EQ(1, paints);
    EXPECT_EQ(1, erases) << "BeginPaint erased first";
    EXPECT_FALSE(GetUpdateRect(hwnd_, &update, FALSE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) << "validated: no more WM_PAINT";
}

TEST_F(Painting, DefaultProcessingValidates) {
    useBeginPaint = false;
    InvalidateRect(hwnd_, nullptr, FALSE);
    testsupport::DispatchWaiting(100);
    EXPECT_EQ(1, paints);
    EXPECT_EQ(0, erases) << "no erase was asked for";
}

TEST_F(Painting, UpdateWindowPaintsAtOnceAndValidateRectCancels) {
    InvalidateRect(hwnd_, nullptr, TRUE);
    EXPECT_TRUE(UpdateWindow(hwnd_));
    EXPECT_EQ(1, paints);
    EXPECT_TRUE(UpdateWindow(hwnd_));
    EXPECT_EQ(1, paints) << "nothing left to paint";
    InvalidateRect(hwnd_, nullptr, TRUE);
    EXPECT_TRUE(ValidateRect(hwnd_, nullptr));
    testsupport::DispatchWaiting(100);
    EXPECT_EQ(1, paints);

    // A destroyed window's handle is refused.
    HWND gone = CreateWindowExA(0, "OrvxPaint", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    ASSERT_TRUE(gone);
    DestroyWindow(gone);
    SetLastError(0);
    EXPECT_FALSE(ValidateRect(gone, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
}

TEST_F(Painting, ShowingAWindowPaintsIt) {
    HWND second = CreateWindowExA(0, "OrvxPaint", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    testsupport::DispatchWaiting(100);
    EXPECT_EQ(0, paints) << "a hidden window does not paint";
    ShowWindow(second, SW_SHOWNA);
    testsupport::DispatchWaiting(100);
    EXPECT_EQ(1, paints);
    DestroyWindow(second);
}

}  // namespace

namespace {

// Default processing answers the control-colour messages with the shared
// system-colour brushes.
TEST(ControlColors, DefaultBrushesAreTheSystemColourBrushes) {
    HWND w =
        CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(w);
    HDC dc = GetDC(w);
    struct Case {
        UINT msg;
        int color;
    };
    const Case cases[] = {{WM_CTLCOLORBTN, COLOR_3DFACE},    {WM_CTLCOLORDLG, COLOR_3DFACE},
                          {WM_CTLCOLORSTATIC, COLOR_3DFACE}, {WM_CTLCOLORMSGBOX, COLOR_3DFACE},
                          {WM_CTLCOLOREDIT, COLOR_WINDOW},   {WM_CTLCOLORLISTBOX, COLOR_WINDOW}};
    for (const Case& c : cases) {
        EXPECT_EQ(reinterpret_cast<LRESULT>(GetSysColorBrush(c.color)),
                  DefWindowProcA(w, c.msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)))
            << std::hex << c.msg;
        EXPECT_EQ(GetSysColor(c.color), GetBkColor(dc)) << std::hex << c.msg;
    }
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));
    ReleaseDC(w, dc);
    DestroyWindow(w);
}

}  // namespace
