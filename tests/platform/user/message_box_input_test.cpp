// MessageBoxA answered with the keyboard and the mouse through SendInput,
// from a timer that runs inside the box's own message loop.
#include "support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

enum Action { kEnter, kEscape, kTabThenEnter, kClickSecond };

Action boxAction;
bool boxFound = false;

void Key(WORD vk) {
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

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
    boxFound = true;
    switch (boxAction) {
    case kEnter:
        Key(VK_RETURN);
        break;
    case kEscape:
        Key(VK_ESCAPE);
        break;
    case kTabThenEnter:
        Key(VK_TAB);
        Key(VK_RETURN);
        break;
    case kClickSecond: {
        HWND b = SecondButton(box);
        RECT r;
        GetWindowRect(b, &r);
        INPUT in[3] = {};
        for (INPUT& i : in) {
            i.type = INPUT_MOUSE;
            i.mi.dx = static_cast<LONG>(
                (static_cast<long long>((r.left + r.right) / 2) * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                GetSystemMetrics(SM_CXSCREEN));
            i.mi.dy = static_cast<LONG>(
                (static_cast<long long>((r.top + r.bottom) / 2) * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                GetSystemMetrics(SM_CYSCREEN));
        }
        in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
        in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
        SendInput(3, in, sizeof(INPUT));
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
        if (c.wineDiffers && testsupport::RunningOnWine()) continue;
        boxAction = c.action;
        boxFound = false;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, Answer);
        ASSERT_NE(0u, timer);
        int result = MessageBoxA(nullptr, "Press a key", "Keys", c.type);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(boxFound) << c.what;
        EXPECT_EQ(c.expected, result) << c.what;
        // Nothing of the answer may be left for the next box.
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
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
const char* measuredText = nullptr;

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
        GetTextExtentPoint32A(dc, measuredText, static_cast<int>(std::strlen(measuredText)), &size);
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
    measuredText = shortText;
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
    measuredText = longText.c_str();
    measured = Measured{};
    timer = SetTimer(nullptr, 0, 30, Measure);
    MessageBoxA(nullptr, longText.c_str(), "Sizes", MB_OK);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(measured.found);
    EXPECT_GE(measured.labelHeight, 2 * measured.lineHeight) << "wrapped";
    EXPECT_LE(measured.box.right - measured.box.left, GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
