// MessageBoxA answered with the keyboard and the mouse through SendInput,
// from a timer that runs inside the box's own message loop.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

enum Action { kEnter, kEscape, kTabThenEnter, kClickSecond };

Action g_action;
bool g_found = false;

bool SameName(const char* a, const char* lower) {
    for (; *a && *lower; ++a, ++lower)
        if (std::tolower(static_cast<unsigned char>(*a)) != *lower) return false;
    return *a == *lower;
}

// The box's second button in z-order (the buttons follow the text).
HWND SecondButton(HWND box) {
    int seen = 0;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = "";
        GetClassNameA(c, cls, sizeof cls);
        if (SameName(cls, "button") && ++seen == 2) return c;
    }
    return nullptr;
}

void CALLBACK Answer(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Keys");
    if (!box) return;
    KillTimer(nullptr, id);
    g_found = true;
    switch (g_action) {
    case kEnter:
        testsupport::Tap(VK_RETURN);
        break;
    case kEscape:
        testsupport::Tap(VK_ESCAPE);
        break;
    case kTabThenEnter:
        testsupport::Tap(VK_TAB);
        testsupport::Tap(VK_RETURN);
        break;
    case kClickSecond: {
        HWND b = SecondButton(box);
        RECT r;
        GetWindowRect(b, &r);
        testsupport::ClickAt(testsupport::Centre(r));
        break;
    }
    }
}

TEST(MessageBoxInput, KeysAndClicksAnswer) {
    struct Case {
        const char* what;
        UINT type;
        Action action;
        int expected;
        bool wineDiffers = false;
    };
    // Wine answers IDCANCEL to Escape on a box with only OK; the MessageBox
    // documentation says IDOK.
    const Case cases[] = {
        {"Enter takes the default button", MB_OKCANCEL, kEnter, IDOK},
        {"Enter with the second button as default", MB_YESNOCANCEL | MB_DEFBUTTON2, kEnter, IDNO},
        {"Escape cancels", MB_YESNOCANCEL, kEscape, IDCANCEL},
        {"Escape on a box with only OK", MB_OK, kEscape, IDOK, true},
        {"Tab moves the focus, Enter presses it", MB_OKCANCEL, kTabThenEnter, IDCANCEL},
        {"a click on the second button", MB_YESNO, kClickSecond, IDNO},
    };
    for (const Case& c : cases) {
        g_action = c.action;
        g_found = false;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, Answer);
        ASSERT_NE(0u, timer);
        int result = MessageBoxA(nullptr, "Press a key", "Keys", c.type);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_found) << c.what;
        WINE_DIFFERS_IF(c.wineDiffers, "Wine answers IDCANCEL") { EXPECT_EQ(c.expected, result) << c.what; };
        // Nothing of the answer may be left for the next box.
        testsupport::DispatchWaiting();
    }
}

// The label is sized with the font it is drawn in: the text fits, and a
// long text wraps onto more lines instead of leaving the screen.
struct Measured {
    bool found = false;
    LONG labelWidth = 0, labelHeight = 0, textWidth = 0, lineHeight = 0;
    RECT box{};
};
Measured g_measured;
const char* g_text = nullptr;

void CALLBACK Measure(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Sizes");
    if (!box) return;
    KillTimer(nullptr, id);
    HWND label = GetDlgItem(box, 0xFFFF);
    if (label) {
        g_measured.found = true;
        RECT r;
        GetClientRect(label, &r);
        g_measured.labelWidth = r.right;
        g_measured.labelHeight = r.bottom;
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32A(dc, g_text, static_cast<int>(std::strlen(g_text)), &size);
        g_measured.textWidth = size.cx;
        g_measured.lineHeight = size.cy;
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        GetWindowRect(box, &g_measured.box);
    }
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

TEST(MessageBoxInput, TextIsSizedWithItsFont) {
    const char* shortText = "Save the changes to the document?";
    g_text = shortText;
    g_measured = Measured{};
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Measure);
    MessageBoxA(nullptr, shortText, "Sizes", MB_OK);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_measured.found);
    EXPECT_GE(g_measured.labelWidth, g_measured.textWidth) << "the text fits its label";
    EXPECT_GE(g_measured.labelHeight, g_measured.lineHeight);
    EXPECT_LT(g_measured.labelHeight, 2 * g_measured.lineHeight) << "one line";

    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "many words here ";
    g_text = longText.c_str();
    g_measured = Measured{};
    timer = SetTimer(nullptr, 0, 30, Measure);
    MessageBoxA(nullptr, longText.c_str(), "Sizes", MB_OK);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_measured.found);
    EXPECT_GE(g_measured.labelHeight, 2 * g_measured.lineHeight) << "wrapped";
    EXPECT_LE(g_measured.box.right - g_measured.box.left, GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
