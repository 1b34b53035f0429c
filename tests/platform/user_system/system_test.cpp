// user32's system functions: MessageBeep, ShowCursor's display count, the
// dialog base units, LoadBitmapA and the GetSystemMetrics indexes that
// describe the system rather than the screen.
#include "winapi.h"

#include <gtest/gtest.h>

namespace {

// Checks user32 calls against fixed results, and the dialog base units against measurements taken
// through GDI. The tests don't depend on each other, but the cursor's display count outlives a
// call, so the ShowCursor test expects to find it at 0 and puts it back. The bitmap test needs the
// running program to carry the bitmap resources it names.
TEST(UserSystem, MessageBeepTakesEverySound) {
    for (UINT sound : {UINT(MB_OK), UINT(MB_ICONHAND), UINT(MB_ICONQUESTION), UINT(MB_ICONEXCLAMATION),
                       UINT(MB_ICONASTERISK), UINT(0xFFFFFFFF), UINT(12345)}) {
        SCOPED_TRACE(sound);
        EXPECT_TRUE(MessageBeep(sound));
    }
}

TEST(UserSystem, ShowCursorCountsUpAndDown) {
    // ShowCursor returns the count after the change, so the value before is one less; the hide
    // that follows undoes this probe.
    const int start = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    EXPECT_EQ(start, 0) << "a mouse is present: the count starts at 0";
    // Three hides and four shows from 0 end at 1, which shows that the count goes below zero
    // without stopping.
    const int expected[] = {-1, -2, -3, -2, -1, 0, 1};
    const BOOL shows[] = {FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ShowCursor(shows[i]), start + expected[i]) << i;
    // Takes the count from 1 back to 0, and the last pair of calls leaves it there.
    ShowCursor(FALSE);
    EXPECT_EQ(ShowCursor(TRUE), start + 1);
    ShowCursor(FALSE);
}

TEST(UserSystem, DialogBaseUnitsComeFromTheSystemFont) {
    LONG units = GetDialogBaseUnits();
    int width = LOWORD(units);
    int height = HIWORD(units);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    SIZE letters{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters));
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(height, tm.tmHeight);
    // 52 letters divided by 26 is twice the average width; adding 1 before halving rounds to
    // nearest. A total of 390 gives 15, then 8 for an average of 7.5.
    EXPECT_EQ(width, (letters.cx / 26 + 1) / 2);
    EXPECT_GT(width, 0);
}

TEST(UserSystem, SystemStateMetrics) {
    struct Case {
        int index;
        int value;
    };
    const Case cases[] = {
        {SM_SECURE, 0},
        {SM_PENWINDOWS, 0},
        {SM_DBCSENABLED, 0},
        {SM_MOUSEPRESENT, 1},
        {SM_CMOUSEBUTTONS, 3},
        {SM_SWAPBUTTON, 0},
        {SM_DEBUG, 0},
        {SM_SLOWMACHINE, 0},
        {SM_MIDEASTENABLED, 0},
        {SM_CLEANBOOT, 0},
        {SM_SHOWSOUNDS, 0},
        {SM_REMOTESESSION, 0},
        {SM_MOUSEWHEELPRESENT, 1},
        {SM_CYKANJIWINDOW, 0},
        {SM_IMMENABLED, 0},
        {SM_TABLETPC, 0},
        {SM_MEDIACENTER, 0},
        {SM_SHUTTINGDOWN, 0},
        {SM_REMOTECONTROL, 0},
        {SM_MENUDROPALIGNMENT, 0},
        {1000, 0},
        {-1, 0},
    };
    // The indexes 1000 and -1 name no metric and must give 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSystemMetrics(c.index), c.value);
    }
    // Bit 0 says a network is present; the others are reserved.
    EXPECT_EQ(GetSystemMetrics(SM_NETWORK) & 1, 1);
}

TEST(UserSystem, LoadBitmapFindsTheProgramsBitmaps) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    // The lower-case spelling must find the same resource name, and the last entry looks up by
    // number.
    for (LPCSTR name :
         {static_cast<LPCSTR>("GLYPH"), static_cast<LPCSTR>("glyph"), static_cast<LPCSTR>(MAKEINTRESOURCEA(201))}) {
        HBITMAP bitmap = LoadBitmapA(module, name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, 16);
        EXPECT_EQ(info.bmHeight, 16);
        // A device-dependent bitmap: no DIB section behind it.
        DIBSECTION section{};
        EXPECT_NE(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_TRUE(DeleteObject(bitmap));
    }
    // Cleared first so that the code read below can't be left over from an earlier call.
    SetLastError(0);
    EXPECT_EQ(LoadBitmapA(module, "NO_SUCH_BITMAP"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

}  // namespace
