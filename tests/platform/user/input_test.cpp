// Mouse and keyboard input through SendInput: the cursor, routing by hit
// test to the window under the cursor or the capture window, the messages
// and their parameters, activation on a click, double clicks, the wheel,
// key messages, TranslateMessage and the key states.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/msg_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int XOf(LPARAM l) { return static_cast<short>(LOWORD(l)); }
int YOf(LPARAM l) { return static_cast<short>(HIWORD(l)); }

LRESULT mouseActivateAnswer = 0;  // 0: default processing

bool Interesting(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK) ||
           (m >= WM_KEYFIRST && m <= WM_KEYLAST) || m == WM_NCHITTEST || m == WM_SETCURSOR || m == WM_MOUSEACTIVATE ||
           m == WM_ACTIVATE || m == WM_SYSCOMMAND || m == WM_COMMAND;
}

// The input, hit-test, cursor, activation and command messages the windows
// receive.
using Seen = testsupport::MsgEntry;
testsupport::MsgLog& Record() {
    static testsupport::MsgLog log;
    static bool kept = [] {
        std::vector<UINT> interesting;
        for (UINT m = 0; m < WM_USER; ++m)
            if (Interesting(m)) interesting.push_back(m);
        log.KeepOnly(std::move(interesting));
        return true;
    }();
    (void)kept;
    return log;
}

LRESULT CALLBACK RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Record().Record(h, m, w, l);
    if (m == WM_MOUSEACTIVATE && mouseActivateAnswer) return mouseActivateAnswer;
    // The caption's move loop is not under test.
    if (m == WM_NCLBUTTONDOWN && w == HTCAPTION) return 0;
    // A close from the caption button is recorded, not carried out.
    if (m == WM_SYSCOMMAND) return 0;
    return DefWindowProcA(h, m, w, l);
}

void Register(const char* name, UINT style, HCURSOR cursor = nullptr) {
    testsupport::RegisterTestClass({.name = name, .proc = RecordingProc, .style = style, .cursor = cursor});
}

POINT Center(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<Seen> Only(UINT message) {
    std::vector<Seen> out;
    for (const Seen& s : Record().Entries())
        if (s.message == message) out.push_back(s);
    return out;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Register("OrvxInputTop", 0);
        Register("OrvxInputChild", 0, LoadCursorA(nullptr, IDC_CROSS));
        Register("OrvxInputDouble", CS_DBLCLKS);
        top_ = CreateWindowExA(0, "OrvxInputTop", "Input", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 320, 240,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        child_ = CreateWindowExA(0, "OrvxInputChild", "", WS_CHILD | WS_VISIBLE, 20, 30, 100, 60, top_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(5)), GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(top_ && child_);
        SetForegroundWindow(top_);
        SetFocus(top_);
        // Park the cursor away from both windows, then start from a quiet queue.
        testsupport::MoveTo(POINT{GetSystemMetrics(SM_CXSCREEN) - 20, GetSystemMetrics(SM_CYSCREEN) - 20});
        testsupport::PumpUntilIdle();
        Record().Clear();
        mouseActivateAnswer = 0;
    }
    void TearDown() override {
        if (IsWindow(top_)) DestroyWindow(top_);
        if (IsWindow(other_)) DestroyWindow(other_);
        testsupport::PumpUntilIdle();
        mouseActivateAnswer = 0;
    }

    HWND top_ = nullptr;
    HWND child_ = nullptr;
    HWND other_ = nullptr;
};

TEST_F(InputTest, AbsoluteAndRelativeMovesPlaceTheCursor) {
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    const POINT points[] = {{0, 0}, {cx / 2, cy / 3}, {cx - 1, cy - 1}, {17, cy - 5}};
    for (POINT p : points) {
        testsupport::MoveTo(p);
        POINT got{};
        ASSERT_TRUE(GetCursorPos(&got));
        EXPECT_EQ(p.x, got.x);
        EXPECT_EQ(p.y, got.y);
    }
    // Small relative moves are not accelerated.
    testsupport::MoveTo(POINT{200, 200});
    testsupport::MoveBy(3, -4);
    POINT got{};
    GetCursorPos(&got);
    EXPECT_EQ(203, got.x);
    EXPECT_EQ(196, got.y);
    // The cursor stays on the screen.
    testsupport::MouseEvent(MOUSEEVENTF_MOVE, POINT{-500, -500});
    EXPECT_TRUE(SetCursorPos(-50, cy + 50));
    GetCursorPos(&got);
    EXPECT_EQ(0, got.x);
    EXPECT_EQ(cy - 1, got.y);
    testsupport::PumpUntilIdle();
}

TEST_F(InputTest, WrongStructureSizeFails) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_MOVE;
    SetLastError(0);
    EXPECT_EQ(0u, SendInput(1, &in, sizeof in - 1));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST_F(InputTest, ClickInTheChildClientArea) {
    POINT p = testsupport::ScreenPoint(child_, 7, 9);
    testsupport::ClickAt(p);
    testsupport::PumpUntilIdle();
    std::vector<Seen> down = Only(WM_LBUTTONDOWN), up = Only(WM_LBUTTONUP);
    ASSERT_EQ(1u, down.size());
    ASSERT_EQ(1u, up.size());
    EXPECT_EQ(child_, down[0].hwnd);
    EXPECT_EQ(7, XOf(down[0].lParam));
    EXPECT_EQ(9, YOf(down[0].lParam));
    EXPECT_EQ(static_cast<WPARAM>(MK_LBUTTON), down[0].wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON));
    EXPECT_EQ(0u, up[0].wParam & MK_LBUTTON);
    // Each mouse message is preceded by a hit test and WM_SETCURSOR naming it.
    bool cursorForDown = false;
    for (const Seen& s : Record().Entries())
        if (s.message == WM_SETCURSOR && s.hwnd == child_ && HIWORD(s.lParam) == WM_LBUTTONDOWN) {
            EXPECT_EQ(HTCLIENT, LOWORD(s.lParam));
            EXPECT_EQ(reinterpret_cast<WPARAM>(child_), s.wParam);
            cursorForDown = true;
        }
    EXPECT_TRUE(cursorForDown);
    EXPECT_FALSE(Only(WM_NCHITTEST).empty());
    // The child's class cursor is set by default processing.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_CROSS), GetCursor());
}

TEST_F(InputTest, ButtonsAndTheirMessages) {
    struct Case {
        DWORD down, up;
        UINT downMsg, upMsg;
        WPARAM key;
    };
    const Case cases[] = {
        {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
        {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
        {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
    };
    int offset = 0;
    for (const Case& c : cases) {
        Record().Clear();
        // Apart from each other, so that no press makes a double click.
        testsupport::ClickAt(testsupport::ScreenPoint(child_, 10 + offset, 10), c.down, c.up);
        offset += 20;
        testsupport::PumpUntilIdle();
        std::vector<Seen> down = Only(c.downMsg), up = Only(c.upMsg);
        ASSERT_EQ(1u, down.size()) << c.downMsg;
        ASSERT_EQ(1u, up.size()) << c.upMsg;
        EXPECT_EQ(child_, down[0].hwnd);
        EXPECT_EQ(c.key, down[0].wParam & c.key);
        EXPECT_EQ(0u, up[0].wParam & c.key);
    }
}

TEST_F(InputTest, NonClientHitsGiveNonClientMessages) {
    RECT w, c;
    GetWindowRect(top_, &w);
    GetClientRect(top_, &c);
    POINT caption{w.left + (w.right - w.left) / 3,
                  w.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    testsupport::ClickAt(caption);
    testsupport::PumpUntilIdle();
    std::vector<Seen> down = Only(WM_NCLBUTTONDOWN);
    ASSERT_EQ(1u, down.size());
    EXPECT_EQ(top_, down[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>(HTCAPTION), down[0].wParam);
    EXPECT_EQ(caption.x, XOf(down[0].lParam)) << "screen coordinates";
    EXPECT_EQ(caption.y, YOf(down[0].lParam));
    EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
    // WM_SETCURSOR names the client-area message, with the hit code.
    bool cursorForPress = false;
    for (const Seen& s : Only(WM_SETCURSOR))
        if (s.hwnd == top_ && LOWORD(s.lParam) == HTCAPTION && HIWORD(s.lParam) == WM_LBUTTONDOWN)
            cursorForPress = true;
    EXPECT_TRUE(cursorForPress);
    // Default processing gives the arrow over the caption.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), GetCursor());
}

TEST_F(InputTest, CaptionCloseButtonSendsCloseOnReleaseInside) {
    RECT w;
    GetWindowRect(top_, &w);
    int frame = GetSystemMetrics(SM_CXFRAME);
    POINT close{w.right - frame - GetSystemMetrics(SM_CXSIZE) / 2,
                w.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_EQ(HTCLOSE, SendMessageA(top_, WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)));
    testsupport::ClickAt(close);
    testsupport::PumpUntilIdle();
    std::vector<Seen> commands = Only(WM_SYSCOMMAND);
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), commands[0].wParam & 0xFFF0);
    EXPECT_EQ(nullptr, GetCapture());

    // Pressed on the button, released elsewhere: nothing.
    Record().Clear();
    ASSERT_NO_FATAL_FAILURE(
        testsupport::SendInputs({testsupport::MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, close),
                                 testsupport::MouseInput(MOUSEEVENTF_MOVE, POINT{close.x - 100, close.y + 60}),
                                 testsupport::ButtonInput(MOUSEEVENTF_LEFTUP)}));
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(Only(WM_SYSCOMMAND).empty());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(InputTest, DisabledChildLeavesTheClickToItsParent) {
    EnableWindow(child_, FALSE);
    testsupport::ClickAt(testsupport::ScreenPoint(child_, 5, 5));
    testsupport::PumpUntilIdle();
    std::vector<Seen> down = Only(WM_LBUTTONDOWN);
    ASSERT_EQ(1u, down.size());
    EXPECT_EQ(top_, down[0].hwnd);
    for (const Seen& s : Record().Entries()) EXPECT_NE(child_, s.hwnd) << "message " << s.message;
}

TEST_F(InputTest, DisabledWindowRefusesTheClick) {
    EnableWindow(top_, FALSE);
    testsupport::ClickAt(testsupport::ScreenPoint(child_, 5, 5));
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Only(WM_LBUTTONUP).empty());
    EXPECT_TRUE(Only(WM_MOUSEACTIVATE).empty());
    // The cursor is still asked for, with HTERROR and the refused message.
    bool refused = false;
    for (const Seen& s : Only(WM_SETCURSOR))
        if (static_cast<short>(LOWORD(s.lParam)) == HTERROR && HIWORD(s.lParam) == WM_LBUTTONDOWN) refused = true;
    EXPECT_TRUE(refused);
    EnableWindow(top_, TRUE);
}

TEST_F(InputTest, KeysWithoutFocusGoToTheActiveWindowAsSystemKeys) {
    SetFocus(nullptr);
    ASSERT_EQ(nullptr, GetFocus());
    ASSERT_EQ(top_, GetActiveWindow());
    testsupport::KeyEvent('B', false);
    testsupport::KeyEvent('B', true);
    testsupport::PumpUntilIdle();
    std::vector<Seen> down = Only(WM_SYSKEYDOWN), up = Only(WM_SYSKEYUP);
    ASSERT_EQ(1u, down.size());
    ASSERT_EQ(1u, up.size());
    EXPECT_EQ(top_, down[0].hwnd);
    EXPECT_EQ(static_cast<WPARAM>('B'), down[0].wParam);
    EXPECT_EQ(0u, (static_cast<DWORD>(down[0].lParam) >> 29) & 1) << "no Alt: context 0";
    EXPECT_TRUE(Only(WM_KEYDOWN).empty());
}

TEST_F(InputTest, CaptureTakesAllMouseMessages) {
    SetCapture(child_);
    RECT w;
    GetWindowRect(top_, &w);
    POINT outside{w.right + 30, w.bottom + 20};
    testsupport::MoveTo(outside);
    testsupport::PumpUntilIdle();
    std::vector<Seen> moves = Only(WM_MOUSEMOVE);
    ASSERT_EQ(1u, moves.size());
    EXPECT_EQ(child_, moves[0].hwnd);
    POINT origin = testsupport::ScreenPoint(child_, 0, 0);
    EXPECT_EQ(outside.x - origin.x, XOf(moves[0].lParam));
    EXPECT_EQ(outside.y - origin.y, YOf(moves[0].lParam));
    EXPECT_TRUE(Only(WM_NCHITTEST).empty()) << "the capture window needs no hit test";
    ReleaseCapture();
}

TEST_F(InputTest, CancelModeReleasesTheCapture) {
    SetCapture(child_);
    SendMessageA(top_, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(child_, GetCapture()) << "only the capture window lets go";
    SendMessageA(child_, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(nullptr, GetCapture());
    // A button pressed with the mouse comes up when it is disabled.
    HWND button = CreateWindowExA(0, "Button", "B", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 10, 60, 24, top_,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    POINT p = testsupport::ScreenPoint(button, 10, 10);
    testsupport::MoveTo(p);
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    testsupport::PumpUntilIdle();
    ASSERT_EQ(button, GetCapture());
    EnableWindow(button, FALSE);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    DestroyWindow(button);
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
    struct Case {
        const char* className;
        UINT second;
    };
    const Case cases[] = {{"OrvxInputDouble", WM_LBUTTONDBLCLK}, {"OrvxInputChild", WM_LBUTTONDOWN}};
    int y = 5;
    for (const Case& c : cases) {
        HWND w = CreateWindowExA(0, c.className, "", WS_CHILD | WS_VISIBLE, 150, y, 60, 40, top_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        y += 50;
        POINT p = testsupport::ScreenPoint(w, 10, 10);
        Record().Clear();
        testsupport::ClickAt(p);
        testsupport::ClickAt(p);
        testsupport::ClickAt(p);  // a third press starts over
        testsupport::PumpUntilIdle();
        std::vector<UINT> presses;
        for (const Seen& s : Record().Entries())
            if (s.hwnd == w && (s.message == WM_LBUTTONDOWN || s.message == WM_LBUTTONDBLCLK))
                presses.push_back(s.message);
        std::vector<UINT> want{WM_LBUTTONDOWN, c.second, WM_LBUTTONDOWN};
        EXPECT_EQ(want, presses) << c.className;
        DestroyWindow(w);
    }
}

TEST_F(InputTest, ClickActivatesAnInactiveWindow) {
    other_ = CreateWindowExA(0, "OrvxInputTop", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 300, 200, 150, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(other_);
    ASSERT_EQ(other_, GetActiveWindow());
    testsupport::PumpUntilIdle();
    Record().Clear();
    testsupport::ClickAt(testsupport::ScreenPoint(child_, 5, 5));
    testsupport::PumpUntilIdle();
    EXPECT_EQ(top_, GetActiveWindow());
    std::vector<Seen> ma = Only(WM_MOUSEACTIVATE);
    ASSERT_FALSE(ma.empty());
    EXPECT_EQ(child_, ma[0].hwnd);
    EXPECT_EQ(reinterpret_cast<WPARAM>(top_), ma[0].wParam);
    EXPECT_EQ(HTCLIENT, LOWORD(ma[0].lParam));
    EXPECT_EQ(static_cast<WORD>(WM_LBUTTONDOWN), HIWORD(ma[0].lParam));
    bool clickActive = false;
    for (const Seen& s : Only(WM_ACTIVATE))
        if (s.hwnd == top_ && LOWORD(s.wParam) == WA_CLICKACTIVE) clickActive = true;
    EXPECT_TRUE(clickActive);
    EXPECT_EQ(1u, Only(WM_LBUTTONDOWN).size());

    // A window that answers MA_NOACTIVATEANDEAT stays inactive and gets no press.
    SetForegroundWindow(other_);
    testsupport::PumpUntilIdle();
    Record().Clear();
    mouseActivateAnswer = MA_NOACTIVATEANDEAT;
    testsupport::ClickAt(testsupport::ScreenPoint(child_, 30, 5));
    testsupport::PumpUntilIdle();
    EXPECT_EQ(other_, GetActiveWindow());
    EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(1u, Only(WM_LBUTTONUP).size()) << "only the press is eaten";
}

TEST_F(InputTest, ClickRaisesTheWindow) {
    other_ = CreateWindowExA(0, "OrvxInputTop", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 300, 200, 150, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(other_);
    // Below the other window, where the click lands outside it.
    SetWindowPos(top_, other_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(top_, GetWindow(other_, GW_HWNDNEXT));
    testsupport::ClickAt(testsupport::ScreenPoint(child_, 5, 5));
    testsupport::PumpUntilIdle();
    EXPECT_EQ(top_, GetActiveWindow());
    WINE_DIFFERS(
        "its null display driver leaves the z-order alone on click activation; Windows brings the window clicked "
        "to the top") {
        EXPECT_EQ(other_, GetWindow(top_, GW_HWNDNEXT)) << "the window clicked comes to the top";
    };
}

TEST_F(InputTest, WheelGoesToTheFocusWindowInScreenCoordinates) {
    SetFocus(child_);
    POINT p = Center(top_);
    testsupport::MoveTo(p);
    testsupport::PumpUntilIdle();
    Record().Clear();
    testsupport::MouseHere(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA));
    testsupport::PumpUntilIdle();
    std::vector<Seen> wheel = Only(WM_MOUSEWHEEL);
    ASSERT_FALSE(wheel.empty());
    EXPECT_EQ(-WHEEL_DELTA, GET_WHEEL_DELTA_WPARAM(wheel[0].wParam));
    EXPECT_EQ(p.x, XOf(wheel[0].lParam));
    EXPECT_EQ(p.y, YOf(wheel[0].lParam));
    WINE_DIFFERS(
        "it sends the wheel to the window under the cursor (nothing over the desktop), as Windows 10 does with "
        "'scroll inactive windows'; the documented target is the focus window") {
        EXPECT_EQ(child_, wheel[0].hwnd) << "top " << top_;
        // Default processing hands it on to the parent.
        ASSERT_EQ(2u, wheel.size());
        EXPECT_EQ(top_, wheel[1].hwnd);
    };
}

TEST_F(InputTest, KeyMessagesAndTheirBits) {
    SetFocus(child_);
    testsupport::KeyEvent('K', false);
    testsupport::KeyEvent('K', false);  // held: the repeat says it was down
    testsupport::KeyEvent('K', true);
    testsupport::PumpUntilIdle();
    std::vector<Seen> keys;
    for (const Seen& s : Record().Entries())
        if (s.message == WM_KEYDOWN || s.message == WM_KEYUP) keys.push_back(s);
    ASSERT_EQ(3u, keys.size());
    DWORD scan = MapVirtualKeyA('K', MAPVK_VK_TO_VSC);
    struct Want {
        UINT message;
        bool previous, transition;
    };
    const Want want[] = {{WM_KEYDOWN, false, false}, {WM_KEYDOWN, true, false}, {WM_KEYUP, true, true}};
    for (size_t i = 0; i < 3; ++i) {
        DWORD lp = static_cast<DWORD>(keys[i].lParam);
        EXPECT_EQ(child_, keys[i].hwnd);
        EXPECT_EQ(want[i].message, keys[i].message) << i;
        EXPECT_EQ(static_cast<WPARAM>('K'), keys[i].wParam);
        EXPECT_EQ(1u, lp & 0xFFFF) << "repeat count " << i;
        EXPECT_EQ(scan, (lp >> 16) & 0xFF) << i;
        EXPECT_EQ(0u, (lp >> 29) & 1) << "context " << i;
        EXPECT_EQ(want[i].previous, ((lp >> 30) & 1) != 0) << i;
        EXPECT_EQ(want[i].transition, ((lp >> 31) & 1) != 0) << i;
    }
}

TEST_F(InputTest, AltMakesSystemKeys) {
    SetFocus(child_);
    struct Step {
        WORD vk;
        bool up;
        UINT want;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"Alt+X",
         {{VK_MENU, false, WM_SYSKEYDOWN},
          {'X', false, WM_SYSKEYDOWN},
          {'X', true, WM_SYSKEYUP},
          {VK_MENU, true, WM_KEYUP}}},
        {"Alt alone", {{VK_MENU, false, WM_SYSKEYDOWN}, {VK_MENU, true, WM_SYSKEYUP}}},
        {"F10", {{VK_F10, false, WM_SYSKEYDOWN}, {VK_F10, true, WM_SYSKEYUP}}},
        {"X released after Alt",
         {{VK_MENU, false, WM_SYSKEYDOWN},
          {'X', false, WM_SYSKEYDOWN},
          {VK_MENU, true, WM_KEYUP},
          {'X', true, WM_KEYUP}}},
    };
    for (const Case& c : cases) {
        Record().Clear();
        for (const Step& s : c.steps) testsupport::KeyEvent(s.vk, s.up);
        // Default processing of F10 and a lone Alt would enter the menu loop.
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            if (m.message == WM_SYSKEYUP || m.message == WM_SYSKEYDOWN || m.message == WM_SYSCHAR)
                Record().Record(m.hwnd, m.message, m.wParam, m.lParam);
            else DispatchMessageA(&m);
        }
        std::vector<Seen> keys;
        for (const Seen& s : Record().Entries())
            if (s.message == WM_KEYDOWN || s.message == WM_KEYUP || s.message == WM_SYSKEYDOWN ||
                s.message == WM_SYSKEYUP)
                keys.push_back(s);
        ASSERT_EQ(c.steps.size(), keys.size()) << c.what;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(c.steps[i].want, keys[i].message) << c.what << " step " << i;
            EXPECT_EQ(static_cast<WPARAM>(c.steps[i].vk), keys[i].wParam) << c.what << " step " << i;
            // The context bit tells that Alt is held (not by F10, nor by Alt's own release).
            bool sys = keys[i].message == WM_SYSKEYDOWN || keys[i].message == WM_SYSKEYUP;
            bool alt = sys && c.steps[i].vk != VK_F10 && !(c.steps[i].vk == VK_MENU && c.steps[i].up);
            EXPECT_EQ(alt, ((static_cast<DWORD>(keys[i].lParam) >> 29) & 1) != 0) << c.what << " context " << i;
        }
    }
}

TEST_F(InputTest, AltKeyMakesSystemCharacter) {
    SetFocus(child_);
    testsupport::KeyEvent(VK_MENU, false);
    testsupport::KeyEvent('X', false);
    testsupport::KeyEvent('X', true);
    testsupport::KeyEvent(VK_MENU, true);
    testsupport::PumpUntilIdle();
    std::vector<Seen> chars = Only(WM_SYSCHAR);
    ASSERT_EQ(1u, chars.size());
    EXPECT_EQ(static_cast<WPARAM>('x'), chars[0].wParam);
}

TEST_F(InputTest, TranslateMessageFollowsShiftAndCapsLock) {
    SetFocus(child_);
    struct Case {
        WORD held;  // 0: none
        bool caps;
        WORD vk;
        WPARAM want;
    };
    const Case cases[] = {
        {0, false, 'A', 'a'},
        {VK_SHIFT, false, 'A', 'A'},
        {0, true, 'A', 'A'},
        {VK_SHIFT, false, '1', '!'},
        {0, true, '1', '1'},
        {VK_CONTROL, false, 'C', 3},
        {VK_SHIFT, false, VK_OEM_2, '?'},
        {0, false, VK_SPACE, ' '},
        {0, false, VK_RETURN, '\r'},
    };
    for (const Case& c : cases) {
        Record().Clear();
        if (c.caps) {
            testsupport::KeyEvent(VK_CAPITAL, false);
            testsupport::KeyEvent(VK_CAPITAL, true);
        }
        if (c.held) testsupport::KeyEvent(c.held, false);
        testsupport::KeyEvent(c.vk, false);
        testsupport::KeyEvent(c.vk, true);
        if (c.held) testsupport::KeyEvent(c.held, true);
        if (c.caps) {
            testsupport::KeyEvent(VK_CAPITAL, false);
            testsupport::KeyEvent(VK_CAPITAL, true);
        }
        testsupport::PumpUntilIdle();
        std::vector<Seen> chars = Only(WM_CHAR);
        ASSERT_EQ(1u, chars.size()) << "key " << c.vk << " held " << c.held << " caps " << c.caps;
        EXPECT_EQ(c.want, chars[0].wParam) << "key " << c.vk << " held " << c.held << " caps " << c.caps;
        EXPECT_EQ(child_, chars[0].hwnd);
    }
    EXPECT_EQ(0, GetKeyState(VK_CAPITAL) & 1) << "Caps Lock toggled back off";
}

TEST_F(InputTest, ShiftUndoesCapsLock) {
    SetFocus(child_);
    const WORD keys[][2] = {{VK_CAPITAL, 0}, {VK_CAPITAL, 1}, {VK_SHIFT, 0},   {'A', 0},
                            {'A', 1},        {VK_SHIFT, 1},   {VK_CAPITAL, 0}, {VK_CAPITAL, 1}};
    for (const auto& k : keys) testsupport::KeyEvent(k[0], k[1] != 0);
    testsupport::PumpUntilIdle();
    std::vector<Seen> chars = Only(WM_CHAR);
    ASSERT_EQ(1u, chars.size());
    WINE_DIFFERS(
        "its keyboard layout gives capitals for Shift with Caps Lock on; Windows' US layout gives small letters") {
        EXPECT_EQ(static_cast<WPARAM>('a'), chars[0].wParam);
    };
}

TEST_F(InputTest, KeyStateFollowsTheMessagesRead) {
    SetFocus(child_);
    testsupport::KeyEvent(VK_SHIFT, false);
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000) << "the device state changes at once";
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000) << "the thread's state waits for the message";
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
    BYTE state[256];
    ASSERT_TRUE(GetKeyboardState(state));
    EXPECT_TRUE(state[VK_SHIFT] & 0x80);
    testsupport::KeyEvent(VK_SHIFT, true);
    testsupport::PumpUntilIdle();
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);

    // Mouse buttons too.
    POINT p = testsupport::ScreenPoint(child_, 40, 40);
    testsupport::MoveTo(p);
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) & 0x8000);
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000);
}

TEST_F(InputTest, PostedMessagesComeBeforeInput) {
    SetFocus(child_);
    testsupport::KeyEvent('Q', false);
    PostMessageA(child_, WM_USER + 7, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 7), m.message);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_KEYDOWN), m.message);
    EXPECT_EQ(child_, m.hwnd);
    // A range filter leaves input it does not cover in the queue.
    testsupport::KeyEvent('Q', true);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_KEYUP), m.message);
    testsupport::PumpUntilIdle();
}

TEST_F(InputTest, WindowsAtAPoint) {
    HWND hidden = CreateWindowExA(0, "OrvxInputChild", "", WS_CHILD, 150, 100, 50, 50, top_, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND disabled = CreateWindowExA(0, "OrvxInputChild", "", WS_CHILD | WS_VISIBLE | WS_DISABLED, 220, 100, 50, 50,
                                    top_, nullptr, GetModuleHandleA(nullptr), nullptr);
    struct Case {
        POINT client;  // in top_'s client coordinates
        HWND fromPoint, child, skipping;
    };
    const Case cases[] = {
        {{25, 35}, child_, child_, child_},
        {{5, 5}, top_, top_, top_},
        {{160, 110}, top_, hidden, top_},
        {{230, 110}, top_, disabled, top_},
    };
    for (const Case& c : cases) {
        POINT screen = c.client;
        ClientToScreen(top_, &screen);
        EXPECT_EQ(c.fromPoint, WindowFromPoint(screen)) << c.client.x << "," << c.client.y;
        EXPECT_EQ(c.child, ChildWindowFromPoint(top_, c.client)) << c.client.x << "," << c.client.y;
        EXPECT_EQ(c.skipping, ChildWindowFromPointEx(top_, c.client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED))
            << c.client.x << "," << c.client.y;
    }
    RECT w;
    GetWindowRect(top_, &w);
    EXPECT_EQ(nullptr, ChildWindowFromPoint(top_, POINT{w.right - w.left + 50, 5})) << "outside the parent";
}

// The Button class pressed with the real mouse.
LRESULT CALLBACK CommandParent(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND) Record().Record(h, m, w, l);
    return DefWindowProcA(h, m, w, l);
}

TEST_F(InputTest, ButtonClickedWithTheMouse) {
    testsupport::RegisterTestClass({.name = "OrvxInputButtonParent", .proc = CommandParent});
    other_ = CreateWindowExA(0, "OrvxInputButtonParent", "Buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 450, 150, 250,
                             150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND button =
        CreateWindowExA(0, "Button", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 25, other_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(42)), GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(other_);
    testsupport::PumpUntilIdle();
    Record().Clear();
    POINT p = testsupport::ScreenPoint(button, 20, 10);
    testsupport::MoveTo(p);
    testsupport::MouseHere(MOUSEEVENTF_LEFTDOWN);
    testsupport::PumpUntilIdle();
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) << "pushed while held";
    EXPECT_EQ(button, GetCapture());
    testsupport::MouseHere(MOUSEEVENTF_LEFTUP);
    testsupport::PumpUntilIdle();
    ASSERT_EQ(1u, Record().Entries().size());
    EXPECT_EQ(MAKEWPARAM(42, BN_CLICKED), Record().Entries()[0].wParam);
    EXPECT_EQ(nullptr, GetCapture());
}

}  // namespace
