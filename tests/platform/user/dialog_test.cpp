// The dialog class's look: DefDlgProcA erases with the brush the dialog
// answers to WM_CTLCOLORDLG (the 3-D face colour by default), its colour
// answers to its controls, and the client area of a shown dialog and of a
// message box read back in that colour.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

HBRUSH ownBrush = nullptr;
bool answerColour = false;

INT_PTR CALLBACK ColourDialogProc(HWND, UINT m, WPARAM, LPARAM) {
    if (m == WM_CTLCOLORDLG && answerColour) return reinterpret_cast<INT_PTR>(ownBrush);
    return FALSE;
}

HWND MakeDialog(DWORD style) {
    return CreateWindowExA(WS_EX_DLGMODALFRAME, MAKEINTATOM(32770), "Dialog",
                           style | WS_POPUP | WS_CAPTION | WS_SYSMENU, 60, 60, 220, 140, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A memory DC with a small black bitmap.
struct MemoryDC {
    MemoryDC() {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 64, 64);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 64, 64};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    ~MemoryDC() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

TEST(DialogLook, ErasingUsesTheControlColourAnswer) {
    ownBrush = CreateSolidBrush(RGB(200, 30, 40));
    struct Case {
        const char* what;
        bool procedure;
        bool answers;
        COLORREF expected;
    };
    const Case cases[] = {
        {"no dialog procedure", false, false, GetSysColor(COLOR_3DFACE)},
        {"procedure leaves the colour to the defaults", true, false, GetSysColor(COLOR_3DFACE)},
        {"procedure answers its own brush", true, true, RGB(200, 30, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND dlg = MakeDialog(0);
        ASSERT_TRUE(dlg);
        if (c.procedure) SetWindowLongPtrA(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&ColourDialogProc));
        answerColour = c.answers;
        MemoryDC mem;
        EXPECT_NE(0, SendMessageA(dlg, WM_ERASEBKGND, reinterpret_cast<WPARAM>(mem.dc), 0)) << "erased";
        EXPECT_EQ(c.expected, GetPixel(mem.dc, 0, 0));
        EXPECT_EQ(c.expected, GetPixel(mem.dc, 63, 63));
        DestroyWindow(dlg);
    }
    answerColour = false;
    DeleteObject(ownBrush);
}

// The colours a dialog gives its own background and its static controls.
TEST(DialogLook, ControlColourAnswers) {
    HWND dlg = MakeDialog(0);
    ASSERT_TRUE(dlg);
    HWND label = CreateWindowExA(0, "Static", "label", WS_CHILD | WS_VISIBLE, 10, 10, 80, 16, dlg, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(label);
    const UINT messages[] = {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC};
    for (UINT m : messages) {
        SCOPED_TRACE(m);
        MemoryDC mem;
        SetTextColor(mem.dc, RGB(1, 2, 3));
        SetBkColor(mem.dc, RGB(4, 5, 6));
        LPARAM control = reinterpret_cast<LPARAM>(m == WM_CTLCOLORDLG ? dlg : label);
        LRESULT brush = SendMessageA(dlg, m, reinterpret_cast<WPARAM>(mem.dc), control);
        EXPECT_EQ(reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE)), brush);
        EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), GetTextColor(mem.dc));
        EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetBkColor(mem.dc));
    }
    DestroyWindow(dlg);
}

// The client area's corners, read through the window DC; false when this
// display gives no pixels back.
bool CornersAre(HWND h, COLORREF expected, std::string* what) {
    RECT c;
    GetClientRect(h, &c);
    HDC dc = GetDC(h);
    const POINT points[] = {{1, 1}, {c.right - 2, 1}, {1, c.bottom - 2}, {c.right - 2, c.bottom - 2}, {c.right / 2, 2}};
    bool pixels = true;
    for (const POINT& p : points) {
        COLORREF got = GetPixel(dc, p.x, p.y);
        if (got == CLR_INVALID) {
            pixels = false;
            break;
        }
        if (got != expected) {
            char line[80];
            std::snprintf(line, sizeof line, "(%ld,%ld) is %06lx; ", static_cast<long>(p.x), static_cast<long>(p.y),
                          static_cast<unsigned long>(got));
            *what += line;
        }
    }
    ReleaseDC(h, dc);
    return pixels;
}

TEST(DialogLook, ShownDialogIsTheFaceColour) {
    HWND dlg = MakeDialog(WS_VISIBLE);
    ASSERT_TRUE(dlg);
    testsupport::DispatchWaiting(200);
    std::string wrong;
    if (!CornersAre(dlg, GetSysColor(COLOR_3DFACE), &wrong)) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ("", wrong);
    DestroyWindow(dlg);
}

struct BoxLook {
    bool found = false;
    bool pixels = true;
    std::string wrong;
};
BoxLook* boxLook = nullptr;

void CALLBACK LookAtBox(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Look");
    if (!box || !boxLook) return;
    KillTimer(nullptr, id);
    boxLook->found = true;
    // Paint what is pending, then look.
    UpdateWindow(box);
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) UpdateWindow(c);
    boxLook->pixels = CornersAre(box, GetSysColor(COLOR_3DFACE), &boxLook->wrong);
    // Every button shows its edge: none was painted over by the box's own
    // background after it had painted itself.
    for (HWND c = GetWindow(box, GW_CHILD); c && boxLook->pixels; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[16] = "";
        GetClassNameA(c, name, sizeof name);
        if (std::strcmp(name, "Button") != 0) continue;
        RECT r;
        GetClientRect(c, &r);
        HDC dc = GetDC(c);
        if (GetPixel(dc, r.right - 1, r.bottom - 1) == GetSysColor(COLOR_3DFACE))
            boxLook->wrong += "a button without its edge; ";
        ReleaseDC(c, dc);
    }
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

TEST(DialogLook, MessageBoxIsTheFaceColour) {
    BoxLook look;
    boxLook = &look;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, LookAtBox);
    int answer = MessageBoxA(nullptr, "A message box\nof two lines", "Look", MB_OK);
    KillTimer(nullptr, timer);
    boxLook = nullptr;
    ASSERT_TRUE(look.found);
    EXPECT_EQ(IDOK, answer);
    if (!look.pixels) GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ("", look.wrong);
}

}  // namespace
