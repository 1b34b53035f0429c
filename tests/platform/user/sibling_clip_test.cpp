// A DC kept while the windows around its own change: each drawing call
// clips to what the window shows at that moment, after a sibling above it
// moved, shrank or was hidden, and after the window was raised above it.
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

enum class Change { MoveAway, Shrink, Hide, RaiseLower };

struct Case {
    const char* name;
    Change change;
};

// The parent's pixel at (x, y) of its client area, where its children lie.
COLORREF ParentPixel(HWND parent, int x, int y) {
    HDC dc = GetDC(parent);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(parent, dc);
    return c;
}

void Fill(HDC dc, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

TEST(SiblingClip, AKeptDcFollowsTheWindowsAround) {
    const Case cases[] = {
        {"the sibling above moved away", Change::MoveAway},
        {"the sibling above shrank", Change::Shrink},
        {"the sibling above was hidden", Change::Hide},
        {"the window was raised above it", Change::RaiseLower},
    };
    const char* cls = testsupport::RegisterTestClass(
        {.name = "OrvalisSiblingClip", .proc = Plain, .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent = CreateWindowExA(0, cls, "", WS_POPUP | WS_VISIBLE, 40, 40, 200, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        HWND upper = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 100, 100, parent,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
        HWND lower = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 50, 0, 100, 100, parent,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent && upper && lower);
        SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        UpdateWindow(parent);
        testsupport::DispatchWaiting(200);
        HDC dc = GetDC(lower);
        Fill(dc, RGB(0, 128, 0));
        // (70, 10) of the parent lies under both children; the upper one shows there.
        EXPECT_EQ(RGB(255, 255, 255), ParentPixel(parent, 70, 10));
        EXPECT_EQ(RGB(0, 128, 0), ParentPixel(parent, 120, 10));
        switch (c.change) {
        case Change::MoveAway:
            MoveWindow(upper, -100, 0, 100, 100, TRUE);
            break;
        case Change::Shrink:
            MoveWindow(upper, 0, 0, 40, 100, TRUE);
            break;
        case Change::Hide:
            ShowWindow(upper, SW_HIDE);
            break;
        case Change::RaiseLower:
            SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        }
        UpdateWindow(parent);
        testsupport::DispatchWaiting(200);
        Fill(dc, RGB(0, 0, 192));
        EXPECT_EQ(RGB(0, 0, 192), ParentPixel(parent, 70, 10));
        EXPECT_EQ(RGB(0, 0, 192), ParentPixel(parent, 120, 10));
        ReleaseDC(lower, dc);
        DestroyWindow(parent);
        testsupport::DispatchWaiting(200);
    }
}

}  // namespace
