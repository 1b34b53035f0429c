// Where MessageBoxA puts its parts: the window's size, the text, the icon
// and the buttons, in the box's client coordinates. The numbers are those
// Wine gives with its own Tahoma as the message font (one line is 13
// pixels): margins of 12 and 8 pixels, buttons two lines high and twice
// their widest caption wide (at least twice their height), a third of a
// button between them.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The low five bits of a Static's style hold one value, not separate flags, so Measure masks them
// out and compares the result with SS_ICON as a whole.
constexpr LONG kStaticKinds = 0x1F;  // SS_TYPEMASK
constexpr UINT kGetIcon = 0x0171;    // STM_GETICON

// A rectangle as corner and size, in the client coordinates of the message box.
struct Part {
    int x, y, w, h;
};

// One box to show and the geometry expected of it. The buttons of a row share one top, width and
// height, so only their left edges are listed; entries of buttonLeft from count on are not read.
struct LayoutCase {
    const char* name;
    const char* text;
    UINT type;
    int width, height;  // the window
    Part label;         // the text's Static
    Part icon;          // w == 0: no icon
    int buttonTop, buttonWidth, buttonHeight;
    int buttonLeft[3];
    int count;
};

// What Measure finds in one box. The test reads it after MessageBoxA has returned. Only the first
// buttonCount entries of buttons hold a measurement, and icon holds one only when hasIcon is set.
struct Seen {
    bool found = false;
    RECT window{};
    Part text{}, icon{};
    bool hasIcon = false;
    int buttonCount = 0;
    Part buttons[3]{};
};

// Global because a timer callback gets no pointer from its caller.
Seen seen;

// GetWindowRect answers in screen coordinates. MapWindowPoints treats the RECT as two POINTs,
// hence the count of 2, and converts both corners from the screen (nullptr) to the box's client
// area.
Part PartOf(HWND box, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    return Part{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Runs inside MessageBoxA, whose modal loop dispatches the timer: it measures the box while it is
// up, then dismisses it so that the blocked call returns.
void CALLBACK Measure(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Layout");
    // If the box is not there yet, the timer is left running and the next tick tries again.
    if (!box) return;
    // Stopped before the box is dismissed, so that this timer cannot go on to measure the next
    // case's box.
    KillTimer(nullptr, id);
    seen.found = true;
    GetWindowRect(box, &seen.window);
    // The walk goes through the children in z-order, and the buttons are stored as they are met.
    // The expected left edges rely on that order running from left to right.
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = "";
        GetClassNameA(c, cls, sizeof cls);
        LONG style = GetWindowLongA(c, GWL_STYLE);
        // The bound keeps the write inside the three-element array.
        if (std::string(cls) == "Button" && seen.buttonCount < 3) {
            seen.buttons[seen.buttonCount++] = PartOf(box, c);
        } else if (GetDlgCtrlID(c) == 0xFFFF) {
            seen.text = PartOf(box, c);
        } else if ((style & kStaticKinds) == SS_ICON && SendMessageA(c, kGetIcon, 0, 0)) {
            // A Static of the icon kind counts only if it returns an icon handle, so an empty one
            // leaves hasIcon false.
            seen.icon = PartOf(box, c);
            seen.hasIcon = true;
        }
    }
    // The callback does not know which buttons this box has, so it sends four commands that
    // between them cover the sets in the table: IDOK or IDCANCEL for OK/Cancel, IDNO for Yes/No,
    // IDABORT for Abort/Retry/Ignore. Which one ends the box does not matter, as the test ignores
    // MessageBoxA's result.
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDABORT, BN_CLICKED), 0);
}

// Tahoma's measures: a line of 13 pixels, "Cancel" 37 wide.
bool MessageFontIsTahoma() {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SIZE cancel{};
    GetTextExtentPoint32A(dc, "Cancel", 6, &cancel);
    // The DC's former font goes back in before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm.tmHeight == 13 && cancel.cx == 37;
}

TEST(MessageBoxLayout, PartsSitWhereWinePutsThem) {
    if (!MessageFontIsTahoma()) GTEST_SKIP() << "the numbers are those of Tahoma as the message font";
    // The first row, worked through: the text starts at 8 and is 13 high, so with 8 below it the
    // buttons start at 29. Two buttons of 52 with 52 / 3 = 17 between them take 121, and (173 -
    // 121) / 2 = 26 is the first left edge; the second is 26 + 52 + 17 = 95. Beside an icon the
    // shorter part is centred on the taller: one line sits at 8 + (32 - 13) / 2 = 17.
    static const LayoutCase cases[] = {
        {"one line, two buttons", "Quit ?", MB_YESNO, 173, 88, {12, 8, 143, 13}, {}, 29, 52, 26, {26, 95}, 2},
        {"one line, OK", "Done.", MB_OK, 104, 88, {12, 8, 74, 13}, {}, 29, 52, 26, {26}, 1},
        {"a caption wider than half the least button",
         "Quit ?",
         MB_OKCANCEL,
         238,
         88,
         {12, 8, 208, 13},
         {},
         29,
         74,
         26,
         {33, 131},
         2},
        {"three buttons", "Quit ?", MB_ABORTRETRYIGNORE, 320, 88, {12, 8, 290, 13}, {}, 29, 70, 26, {32, 125, 218}, 3},
        {"the widest captions",
         "Quit ?",
         MB_CANCELTRYCONTINUE,
         450,
         88,
         {12, 8, 420, 13},
         {},
         29,
         100,
         26,
         {42, 175, 308},
         3},
        {"an icon beside one line",
         "Quit ?",
         MB_YESNOCANCEL | MB_ICONQUESTION,
         336,
         107,
         {56, 17, 262, 13},
         {12, 8, 32, 32},
         48,
         74,
         26,
         {33, 131, 229},
         3},
        {"two lines", "Two\nlines", MB_OK, 104, 101, {12, 8, 74, 26}, {}, 42, 52, 26, {26}, 1},
        {"three lines beside an icon",
         "Three\nlines\nhere",
         MB_OK | MB_ICONINFORMATION,
         106,
         114,
         {56, 8, 32, 39},
         {12, 11, 32, 32},
         55,
         52,
         26,
         {27},
         1},
        {"no text", "", MB_OK, 104, 75, {12, 8, 74, 0}, {}, 16, 52, 26, {26}, 1},
    };
    for (const LayoutCase& c : cases) {
        // Without the reset, buttonCount would carry over from the last box and found would
        // already be true.
        seen = Seen{};
        // With no window the id passed is ignored and the system picks one, which reaches Measure
        // as its id argument.
        SetTimer(nullptr, 0, 50, Measure);
        MessageBoxA(nullptr, c.text, "Layout", c.type);
        ASSERT_TRUE(seen.found) << c.name;
        EXPECT_EQ(c.width, seen.window.right - seen.window.left) << c.name;
        EXPECT_EQ(c.height, seen.window.bottom - seen.window.top) << c.name;
        EXPECT_EQ(c.label.x, seen.text.x) << c.name;
        EXPECT_EQ(c.label.y, seen.text.y) << c.name;
        EXPECT_EQ(c.label.w, seen.text.w) << c.name;
        EXPECT_EQ(c.label.h, seen.text.h) << c.name;
        EXPECT_EQ(c.icon.w != 0, seen.hasIcon) << c.name;
        if (c.icon.w) {
            EXPECT_EQ(c.icon.x, seen.icon.x) << c.name;
            EXPECT_EQ(c.icon.y, seen.icon.y) << c.name;
        }
        // Fatal on a mismatch, because the loop below compares buttons that would not have been
        // measured.
        ASSERT_EQ(c.count, seen.buttonCount) << c.name;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(c.buttonLeft[i], seen.buttons[i].x) << c.name << ", button " << i;
            EXPECT_EQ(c.buttonTop, seen.buttons[i].y) << c.name << ", button " << i;
            EXPECT_EQ(c.buttonWidth, seen.buttons[i].w) << c.name << ", button " << i;
            EXPECT_EQ(c.buttonHeight, seen.buttons[i].h) << c.name << ", button " << i;
        }
    }
}

}  // namespace
