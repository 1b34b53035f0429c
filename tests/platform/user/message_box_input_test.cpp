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

Action sharedAction;
bool sharedFound = false;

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
    sharedFound = true;
    switch (sharedAction) {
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
        sharedAction = c.action;
        sharedFound = false;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, Answer);
        ASSERT_NE(0u, timer);
        int result = MessageBoxA(nullptr, "Press a key", "Keys", c.type);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(sharedFound) << c.what;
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
Measured measured;
const char* sharedText = nullptr;

void CALLBACK Measure(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Sizes");
    if (!box) return;
    KillTimer(nullptr, id);
    HWND label = GetDlgItem(box, 0xFFFF);
    if (label) {
        measured.found = true;
        RECT r;
        GetClientRect(label, &r);
        measured.labelWidth = r.right;
        measured.labelHeight = r.bottom;
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32A(dc, sharedText, static_cast<int>(std::strlen(sharedText)), &size);
        measured.textWidth = size.cx;
        measured.lineHeight = size.cy;
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        GetWindowRect(box, &measured.box);
    }
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

TEST(MessageBoxInput, TextIsSizedWithItsFont) {
    const char* shortText = "Save the changes to the document?";
    sharedText = shortText;
    measured = Measured{};
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Measure);
    MessageBoxA(nullptr, shortText, "Sizes", MB_OK);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(measured.found);
    EXPECT_GE(measured.labelWidth, measured.textWidth) << "the text fits its label";
    EXPECT_GE(measured.labelHeight, measured.lineHeight);
    EXPECT_LT(measured.labelHeight, 2 * measured.lineHeight) << "one line";

    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "many words here ";
    sharedText = longText.c_str();
    measured = Measured{};
    timer = SetTimer(nullptr, 0, 30, Measure);
    MessageBoxA(nullptr, longText.c_str(), "Sizes", MB_OK);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(measured.found);
    EXPECT_GE(measured.labelHeight, 2 * measured.lineHeight) << "wrapped";
    EXPECT_LE(measured.box.right - measured.box.left, GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
