// The test executable doubles as a small program written on the raw
// Windows API, driven by the session driver in the driver's own tests.
// The driver's sources are compiled in here, in front of the fixture, so
// within this file its start-up hook runs first: when the tests start this
// executable with ORVX_SCRIPT and ORVX_SCRIPT_FIXTURE set, the fixture
// program runs during static initialisation and ends the process before
// the test framework starts.
//
// The fixture: a 320 x 200 topmost overlapped window "Fixture" of class
// "ScriptFixture" with the push buttons "Press" (id 101, has the focus at
// start, renames the window
// "Pressed <n>", 80 x 24 at (10, 10) of its client area) and "Off" (id 102,
// disabled), an empty edit field (id 110, 150 x 22 at (100, 10)), and a
// borderless popup "ScriptFixturePopup" of 150 x 90,
// centred in the work area. Closing the main window asks "Really
// close?" (caption "Fixture", Yes/No); the mouse moving over it or a left
// button released in it renames it "Mouse ..." or "Clicked ...", "at the
// middle" of its window rectangle or "elsewhere"; Yes destroys it and the process ends
// with status 0. Private messages: WM_APP+1 answers 42; WM_APP+3 shows a
// box "Inner" (OK/Cancel) and answers its result; WM_APP+4 ends the process
// with status 7 at once; WM_APP+5, to either window, destroys the popup. After
// ORVX_FIXTURE_LIFETIME_MS (default 30 s) the fixture ends with status 4.
// With ORVX_FIXTURE_MENU set the main window has a menu bar: "&File" with
// "&New\tCtrl+N" (201), a submenu "&Recent" holding "&One" (211), a separator
// and "E&xit" (203); "&View" with "&Status bar" (204, checked) and "&Grid"
// (205, grayed). A menu command renames the window "Menu <id>".
#include "../../script/effects.cpp"
#include "../../script/lookup.cpp"
#include "../../script/menus.cpp"
#include "../../script/parse.cpp"
#include "../../script/pixels.cpp"
#include "../../script/run.cpp"
#include "../../script/start.cpp"

#include "winapi.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kPressId = 101;
constexpr int kOffId = 102;
constexpr int kEditId = 110;
constexpr UINT_PTR kLifetimeTimer = 1;
constexpr int kLifetimeStatus = 4;

int pressCount = 0;
HWND popup = nullptr;
int exitStatus = 0;

LRESULT CALLBACK FixtureProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kPressId && HIWORD(wParam) == BN_CLICKED) {
            std::string caption = "Pressed " + std::to_string(++pressCount);
            SetWindowTextA(hwnd, caption.c_str());
        } else if (HIWORD(wParam) == 0 && lParam == 0) {
            std::string caption = "Menu " + std::to_string(LOWORD(wParam));
            SetWindowTextA(hwnd, caption.c_str());
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        // Where the mouse is, against the middle of the window rectangle
        // (where hover and press without a target aim).
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        POINT middle{rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2};
        ScreenToClient(hwnd, &middle);
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        const bool atMiddle = x == middle.x && y == middle.y;
        std::string caption =
            std::string(msg == WM_MOUSEMOVE ? "Mouse " : "Clicked ") + (atMiddle ? "at the middle" : "elsewhere");
        SetWindowTextA(hwnd, caption.c_str());
        return 0;
    }
    case WM_CLOSE:
        if (MessageBoxA(hwnd, "Really close?", "Fixture", MB_YESNO) == IDYES) DestroyWindow(hwnd);
        return 0;
    case WM_TIMER:
        if (wParam == kLifetimeTimer) {
            exitStatus = kLifetimeStatus;
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_APP + 1:
        return 42;
    case WM_APP + 3:
        return MessageBoxA(hwnd, "Inner box", "Inner", MB_OKCANCEL);
    case WM_APP + 4:
        std::exit(7);
    case WM_APP + 5:
        DestroyWindow(popup);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_APP + 5) {
        DestroyWindow(hwnd);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool RegisterFixtureClass(const char* name, WNDPROC proc) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

int RunFixture() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!RegisterFixtureClass("ScriptFixture", FixtureProc) || !RegisterFixtureClass("ScriptFixturePopup", PopupProc))
        return 90;
    // Topmost, so that windows of other programs running meanwhile (tests
    // run in parallel on one desktop) do not cover what the mouse aims at.
    HWND main = CreateWindowExA(WS_EX_TOPMOST, "ScriptFixture", "Fixture", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30,
                                320, 200, nullptr, nullptr, instance, nullptr);
    if (!main) return 91;
    if (std::getenv("ORVX_FIXTURE_MENU")) {
        HMENU bar = CreateMenu(), file = CreatePopupMenu(), recent = CreatePopupMenu(), view = CreatePopupMenu();
        AppendMenuA(recent, MF_STRING, 211, "&One");
        AppendMenuA(file, MF_STRING, 201, "&New\tCtrl+N");
        AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING, 203, "E&xit");
        AppendMenuA(view, MF_STRING | MF_CHECKED, 204, "&Status bar");
        AppendMenuA(view, MF_STRING | MF_GRAYED, 205, "&Grid");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
        SetMenu(main, bar);
    }
    HWND press = CreateWindowExA(0, "Button", "Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, main,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPressId)), instance, nullptr);
    CreateWindowExA(0, "Button", "Off", WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON, 10, 40, 80, 24, main,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOffId)), instance, nullptr);
    CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 100, 10, 150, 22, main,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), instance, nullptr);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    popup = CreateWindowExA(0, "ScriptFixturePopup", "Popup", WS_POPUP | WS_VISIBLE,
                            work.left + (work.right - work.left - 150) / 2,
                            work.top + (work.bottom - work.top - 90) / 2, 150, 90, nullptr, nullptr, instance, nullptr);

    SetFocus(press);

    unsigned lifetime = 30000;
    if (const char* text = std::getenv("ORVX_FIXTURE_LIFETIME_MS"))
        lifetime = static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    SetTimer(main, kLifetimeTimer, lifetime, nullptr);

    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return exitStatus;
}

struct FixtureHook {
    FixtureHook() {
        const char* wanted = std::getenv("ORVX_SCRIPT_FIXTURE");
        if (wanted && *wanted == '1') std::exit(RunFixture());
    }
};

FixtureHook fixtureHook;

}  // namespace
