// The form's message dispatch: event handlers with their arguments, the
// window state, reflection to children, capture, IgnoreMouse and
// MouseTarget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

using namespace orvalis;

namespace {

std::vector<std::string> events;

void Record(std::string text) { events.push_back(std::move(text)); }
std::string Args(std::initializer_list<long long> values) {
    std::string s;
    for (long long v : values) s += " " + std::to_string(v);
    return s;
}

void Install(TForm& form) {
    form.OnActivate = [](TForm*) { Record("Activate"); };
    form.OnDeactivate = [](TForm*) { Record("Deactivate"); };
    form.OnResize = [](TForm*) { Record("Resize"); };
    form.OnShow = [](TForm*) { Record("Show"); };
    form.OnHide = [](TForm*) { Record("Hide"); };
    form.OnPaint = [](TForm*, HDC dc) { Record(dc ? "Paint" : "Paint without dc"); };
    form.OnTimer = [](TForm*, WPARAM id, LPARAM proc) { Record("Timer" + Args({(long long)id, (long long)proc})); };
    form.OnScroll = [](TForm*, int code, int* pos) {
        Record("Scroll" + Args({code, *pos}));
        *pos = 0;
    };
    form.OnMouseDown = [](TForm*, int b, int x, int y, int k) { Record("Down" + Args({b, x, y, k})); };
    form.OnMouseUp = [](TForm*, int b, int x, int y, int k) { Record("Up" + Args({b, x, y, k})); };
    form.OnMouseMove = [](TForm*, int x, int y, int k) { Record("Move" + Args({x, y, k})); };
    form.OnMouseWheel = [](TForm*, int d, int x, int y, int k) { Record("Wheel" + Args({d, x, y, k})); };
    form.OnKeyPress = [](TForm*, unsigned char key) { Record("Press" + Args({key})); };
    form.OnKeyDown = [](TForm*, unsigned short key, int code) { Record("KeyDown" + Args({key, code})); };
    form.OnKeyUp = [](TForm*, unsigned short key, int code) { Record("KeyUp" + Args({key, code})); };
}

class FormDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        Install(form);
        form.SetParent(nullptr);
        form.SetVisible(1);
        testsupport::PumpUntilIdle();
        events.clear();
    }
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessageA(form.Handle, msg, wParam, lParam); }
    TForm form;
};

}  // namespace

TEST_F(FormDispatch, EventsAndTheirArguments) {
    struct Case {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> expected;
    } cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20), {"Down 0 10 20 5"}},
        {WM_LBUTTONUP, 0, MAKELPARAM(11, 21), {"Up 0 11 21 0"}},
        {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(12, 22), {"Down 1 12 22 2"}},
        {WM_RBUTTONUP, 0, MAKELPARAM(13, 23), {"Up 1 13 23 0"}},
        {WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(14, 24), {"Down 2 14 24 16"}},
        {WM_MBUTTONUP, 0, MAKELPARAM(15, 25), {"Up 2 15 25 0"}},
        // Coordinates are taken as unsigned 16-bit values.
        {WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(-1, 30), {"Move 65535 30 8"}},
        // Towards the user (negative delta) is -1, away from the user 1.
        {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(100, 200), {"Wheel -1 100 200 0"}},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA), MAKELPARAM(1, 2), {"Wheel 1 1 2 4"}},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, 0), MAKELPARAM(1, 2), {"Wheel 0 1 2 0"}},
        {WM_CHAR, 0x1E9, 0, {"Press 233"}},
        {WM_KEYDOWN, VK_F5, 0x3F0001, {"KeyDown 116 116"}},
        {WM_KEYUP, VK_RETURN, 0, {"KeyUp 13 13"}},
        {WM_ACTIVATE, WA_ACTIVE, 0, {"Activate"}},
        {WM_ACTIVATE, WA_CLICKACTIVE, 0, {"Activate"}},
        {WM_ACTIVATE, WA_INACTIVE, 0, {"Deactivate"}},
        {WM_TIMER, 42, 0, {"Timer 42 0"}},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 77), 0, {"Scroll 5 77"}},
        {WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 3), 0, {"Scroll 1 3"}},
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 60), {"Resize"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Send(c.msg, c.wParam, c.lParam);
        EXPECT_EQ(events, c.expected) << std::hex << c.msg << " " << c.wParam;
    }
}

TEST_F(FormDispatch, PaintCallsOnPaintWithTheDeviceContext) {
    InvalidateRect(form.Handle, nullptr, TRUE);
    UpdateWindow(form.Handle);
    EXPECT_EQ(events, std::vector<std::string>{"Paint"});
}

TEST_F(FormDispatch, PaintPreparesTheDeviceContext) {
    static COLORREF background, text;
    static int mode;
    static HGDIOBJ brush;
    form.SetColor(RGB(40, 50, 60));
    form.OnPaint = [](TForm*, HDC dc) {
        background = GetBkColor(dc);
        text = GetTextColor(dc);
        mode = GetBkMode(dc);
        brush = GetCurrentObject(dc, OBJ_BRUSH);
    };
    InvalidateRect(form.Handle, nullptr, TRUE);
    UpdateWindow(form.Handle);
    EXPECT_EQ(background, RGB(40, 50, 60));
    EXPECT_EQ(text, RGB(0, 0, 0));
    EXPECT_EQ(mode, OPAQUE);
    EXPECT_EQ(brush, static_cast<HGDIOBJ>(form.Brush));
}

TEST_F(FormDispatch, EraseFillsWithTheFormsBrush) {
    form.SetColor(RGB(10, 200, 30));
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(10, 200, 30));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(FormDispatch, ShowWindowStateAndParentOpening) {
    struct Case {
        WPARAM shown;
        LPARAM status;
        int state;
        const char* event;
    } cases[] = {
        {FALSE, 0, SW_HIDE, "Hide"},
        {TRUE, 0, SW_SHOW, "Show"},
        {FALSE, SW_PARENTCLOSING, SW_HIDE, "Hide"},
        {TRUE, SW_PARENTOPENING, SW_SHOW, "Show"},
    };
    for (const Case& c : cases) {
        events.clear();
        Send(WM_SHOWWINDOW, c.shown, c.status);
        EXPECT_EQ(form.WindowState, c.state) << c.event << " " << c.status;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0], c.event);
    }
    // With SW_PARENTOPENING the form shows itself with its state.
    ShowWindow(form.Handle, SW_HIDE);
    Send(WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
}

TEST_F(FormDispatch, SystemCommandsSetTheWindowState) {
    form.OnClose = [](TForm*, int* action) { *action = caNone; };
    struct Case {
        WPARAM command;
        int state;
    } cases[] = {
        {SC_MINIMIZE, SW_MINIMIZE},
        {SC_RESTORE | 0x2, SW_RESTORE},
        {SC_MAXIMIZE | 0xF, SW_SHOWMAXIMIZED},
        {SC_RESTORE, SW_RESTORE},
        {SC_CLOSE, -1},  // leaves the state as it was
    };
    for (const Case& c : cases) {
        form.WindowState = -1;
        Send(WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(form.WindowState, c.state) << std::hex << c.command;
    }
    form.OnClose = nullptr;
}

TEST_F(FormDispatch, WindowPositionIsKeptInTheRecord) {
    SetWindowPos(form.Handle, nullptr, 33, 44, 210, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form.Left, 33);
    EXPECT_EQ(form.Top, 44);
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 160);
    RECT r = {};
    GetWindowRect(form.Handle, &r);
    EXPECT_EQ(r.left, 33);
    EXPECT_EQ(r.top, 44);
    EXPECT_EQ(r.right - r.left, 210);
    EXPECT_EQ(r.bottom - r.top, 160);
}

TEST_F(FormDispatch, IgnoreMouseBitZeroOnly) {
    struct Case {
        int ignore;
        bool mouseHandled;
    } cases[] = {{1, false}, {2, true}, {3, false}, {0, true}};
    for (const Case& c : cases) {
        form.SetIgnoreMouse(c.ignore);
        events.clear();
        Send(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        Send(WM_MOUSEMOVE, 0, 0);
        Send(WM_KEYDOWN, 'A', 0);
        InvalidateRect(form.Handle, nullptr, TRUE);
        UpdateWindow(form.Handle);
        std::vector<std::string> expected;
        if (c.mouseHandled) expected = {"Down 0 1 1 0", "Wheel 1 0 0 0", "Move 0 0 0"};
        expected.push_back("KeyDown 65 65");
        expected.push_back("Paint");
        EXPECT_EQ(events, expected) << c.ignore;

        // WM_SETCURSOR over the caption: the default processing puts up the
        // arrow; with bit 0 set it never runs and the answer is 0.
        HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
        SetCursor(wait);
        LRESULT answer = Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
        if (c.mouseHandled) {
            EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW)) << c.ignore;
        } else {
            EXPECT_EQ(GetCursor(), wait) << c.ignore;
            EXPECT_EQ(answer, 0) << c.ignore;
        }
    }
    form.SetIgnoreMouse(0);
}

TEST_F(FormDispatch, SetCursorOverTheClientWithoutCursorAnswersZero) {
    form.Cursor.Handle = nullptr;
    EXPECT_EQ(Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 0);
}

TEST_F(FormDispatch, MouseTargetTakesMovesAndReleases) {
    TForm target;
    Install(target);
    target.SetParent(nullptr);
    events.clear();
    form.MouseTarget = &target;
    Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 6));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(7, 8));
    Send(WM_LBUTTONDOWN, 0, MAKELPARAM(9, 9));
    form.MouseTarget = nullptr;
    // The moves and the release went to the target's window (its own
    // handlers), the press stayed with the form.
    EXPECT_EQ(events, (std::vector<std::string>{"Move 5 6 1", "Up 0 7 8 0", "Down 0 9 9 0"}));
}

TEST_F(FormDispatch, CancelModeWithCaptureReleasesTheButton) {
    SetCapture(form.Handle);
    ASSERT_EQ(GetCapture(), form.Handle);
    events.clear();
    Send(WM_CANCELMODE, 0, 0);
    EXPECT_NE(GetCapture(), form.Handle);
    EXPECT_EQ(events, std::vector<std::string>{"Up 0 65535 65535 0"});

    events.clear();
    EXPECT_EQ(Send(WM_CANCELMODE, 0, 0), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(FormDispatch, ActivationFocusesTheActiveControl) {
    TControl button("Button", "", "b", 0, 0, 40, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    button.SetParent(&form);
    form.ActiveControl = &button;
    SetFocus(form.Handle);
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), button.Handle);
    form.ActiveControl = nullptr;
    form.SetActiveControl(&button);
    EXPECT_EQ(GetFocus(), button.Handle);
}

namespace {

// A child window that logs the library's reflected messages.
struct ReflectLog {
    static inline std::vector<std::string> seen;
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg >= WM_CTLCOLORREFLECT && msg <= WM_OWNERDRAWREFLECT) {
            seen.push_back(std::to_string(msg - 0x8000) + Args({(long long)wParam, (long long)lParam}));
            return 100 + (msg - 0x8000);
        }
        return DefWindowProcA(window, msg, wParam, lParam);
    }
    static HWND Make(HWND parent, int id) {
        static bool registered = false;
        if (!registered) {
            testsupport::RegisterTestClass({.name = "ReflectLog", .proc = &Proc});
            registered = true;
        }
        return CreateWindowExA(0, "ReflectLog", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    }
};

}  // namespace

TEST_F(FormDispatch, NotificationsAreReflectedToTheChild) {
    HWND child = ReflectLog::Make(form.Handle, 321);
    ASSERT_NE(child, nullptr);
    LPARAM c = reinterpret_cast<LPARAM>(child);
    ReflectLog::seen.clear();
    events.clear();

    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(321, BN_CLICKED), c), 103);
    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(321, 7), c), 103);
    NMHDR header = {child, 321, static_cast<UINT>(-5)};
    EXPECT_EQ(Send(WM_NOTIFY, 321, reinterpret_cast<LPARAM>(&header)), 104);
    EXPECT_EQ(Send(WM_CTLCOLORBTN, 0x55, c), 101);
    EXPECT_EQ(Send(WM_CTLCOLORSTATIC, 0x66, c), 101);
    Send(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 9), c);
    Send(WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 4), c);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = 321;
    draw.hwndItem = child;
    Send(WM_DRAWITEM, 321, reinterpret_cast<LPARAM>(&draw));
    draw.CtlType = ODT_MENU;
    Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = 321;
    Send(WM_MEASUREITEM, 321, reinterpret_cast<LPARAM>(&measure));

    std::vector<std::string> expected = {
        "3 0 321",
        "3 7 321",
        "4 " + std::to_string(static_cast<UINT>(-5)) + " " + std::to_string(reinterpret_cast<LPARAM>(&header)),
        "1 85 " + std::to_string(c),
        "1 102 " + std::to_string(c),
        "5 0 9",
        "6 3 4",
        "7 321 " + std::to_string(reinterpret_cast<LPARAM>(&draw)),
        "7 321 " + std::to_string(reinterpret_cast<LPARAM>(&measure)),
    };
    EXPECT_EQ(ReflectLog::seen, expected);
    EXPECT_EQ(events, (std::vector<std::string>{"Scroll 0 9", "Scroll 3 4"}));
}

TEST_F(FormDispatch, MenuCommandsAndAccelerators) {
    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(500, 0), 0), 0) << "an identifier of no item";
    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(0xFFFF, 0), 0), 0);
    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(500, 1), 0), 0);
    EXPECT_EQ(Send(WM_COMMAND, MAKEWPARAM(500, 2), 0), 0);
    EXPECT_TRUE(IsWindow(form.Handle));
}

TEST_F(FormDispatch, ButtonClickOutsideAModalDisplayLeavesModalResult) {
    TForm button;  // a library window built on the system button class
    button.BaseClassName = "Button";
    button.SetStyle(WS_CHILD | WS_VISIBLE);
    button.SetParent(&form);
    ASSERT_NE(button.Handle, nullptr);
    SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(2)));
    form.ModalResult = 5;
    Send(WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED), reinterpret_cast<LPARAM>(button.Handle));
    EXPECT_EQ(form.ModalResult, 5);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
    RemovePropA(button.Handle, "ModalResult");
}

TEST_F(FormDispatch, ButtonClickDuringAModalDisplayClosesFirst) {
    static std::vector<std::string> order;
    order.clear();
    TForm button;
    button.BaseClassName = "BuTtOn";
    button.SetStyle(WS_CHILD | WS_VISIBLE);
    button.SetParent(&form);
    SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(2)));
    form.OnClose = [](TForm*, int* action) {
        order.push_back("close");
        *action = caHide;
    };
    form.Modal = 1;
    Send(WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED), reinterpret_cast<LPARAM>(button.Handle));
    form.Modal = 0;
    EXPECT_EQ(form.ModalResult, 2);
    EXPECT_EQ(order, std::vector<std::string>{"close"});
    EXPECT_FALSE(IsWindowVisible(form.Handle));

    // A button without the property gives 0; a control of another base class
    // gives nothing.
    RemovePropA(button.Handle, "ModalResult");
    form.Modal = 1;
    form.SetVisible(1);
    Send(WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED), reinterpret_cast<LPARAM>(button.Handle));
    EXPECT_EQ(form.ModalResult, 0);
    form.ModalResult = 9;
    button.BaseClassName = "Static";
    form.SetVisible(1);
    Send(WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED), reinterpret_cast<LPARAM>(button.Handle));
    EXPECT_EQ(form.ModalResult, 9);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
    form.Modal = 0;
}

TEST_F(FormDispatch, CancelChildModesReachesEveryDescendant) {
    static std::vector<HWND> cancelled;
    cancelled.clear();
    TForm inner;
    inner.SetStyle(WS_CHILD | WS_VISIBLE);
    inner.SetParent(&form);
    TControl leaf("Static", "", "", 0, 0, 5, 5, WS_CHILD | WS_VISIBLE, 0, nullptr);
    leaf.SetParent(&inner);
    TControl second("Static", "", "", 0, 0, 5, 5, WS_CHILD | WS_VISIBLE, 0, nullptr);
    second.SetParent(&form);
    {
        testsupport::MsgLog innerLog;
        innerLog.Watch(inner.Handle, {WM_CANCELMODE});
        Send(WM_ENTERMENULOOP, FALSE, 0);
        EXPECT_EQ(innerLog.Count(WM_CANCELMODE), 1);
    }
    {
        testsupport::MsgLog leafLog;
        leafLog.Watch(leaf.Handle, {WM_CANCELMODE});
        Send(WM_ENTERMENULOOP, FALSE, 0);
        EXPECT_EQ(leafLog.Count(WM_CANCELMODE), 1);
    }
}
