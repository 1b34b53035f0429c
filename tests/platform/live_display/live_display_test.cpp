// The window manager's side of a live display, against a display that
// records what it is handed and plays back desktop events: frames go out
// when the program goes idle and only when something changed, the virtual
// screen takes the real screen's size, and the desktop's events become
// the messages a person's input gives. These are internals of our layer,
// so the Windows build has nothing to test here.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "display/display.h"
#include "winapi.h"
#include "tests/support/pump.h"

namespace {

using orvx::display::Event;
using orvx::display::WindowImage;

class RecordingDisplay final : public orvx::display::Display {
  public:
    bool Live() const override { return true; }
    bool ShowsWindows() const override { return true; }
    void Present(const orvx::display::Frame&, const std::vector<RECT>&) override { ++frames; }
    void PresentWindows(const std::vector<WindowImage>& topFirst) override {
        ++presents;
        windows = topFirst;
        for (auto& w : windows) w.pixels = nullptr;  // valid only during the call
    }
    void SetCursor(const orvx::display::Cursor& c) override { cursor = c; }
    bool NextEvent(Event* out) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (events.empty()) return false;
        *out = events.front();
        events.pop_front();
        return true;
    }
    void SetWaker(void (*w)()) override { wake = w; }
    bool RealScreen(int* width, int* height, RECT* workArea) override {
        *width = 800;
        *height = 600;
        *workArea = RECT{0, 24, 800, 600};
        return true;
    }

    // From the test, on any thread: an event the desktop delivers.
    void Deliver(const Event& e) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.push_back(e);
        }
        if (wake) wake();
    }

    int presents = 0;
    int frames = 0;
    std::vector<WindowImage> windows;
    orvx::display::Cursor cursor;
    void (*wake)() = nullptr;
    std::mutex mutex;
    std::deque<Event> events;
};

RecordingDisplay* TheDisplay() {
    static auto* display = [] {
        auto* d = new RecordingDisplay;
        orvx::display::InstallDisplay(d);
        return d;
    }();
    return display;
}
// Installed before anything of the layer runs.
[[maybe_unused]] RecordingDisplay* const kInstalledAtStart = TheDisplay();

std::vector<UINT>* received = nullptr;

LRESULT CALLBACK Recorder(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (received) received->push_back(m);
    if (m == WM_CLOSE) {
        DestroyWindow(h);
        return 0;
    }
    return DefWindowProcA(h, m, wp, lp);
}

using testsupport::PumpUntilIdle;

class LiveDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = [] {
            WNDCLASSA wc{};
            wc.lpfnWndProc = Recorder;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = "LiveDisplayTest";
            return RegisterClassA(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        display = TheDisplay();
        received = &log;
    }
    void TearDown() override {
        for (HWND h : made)
            if (IsWindow(h)) DestroyWindow(h);
        PumpUntilIdle();
        received = nullptr;
    }
    HWND Make(const char* title, int x, int y, DWORD style = WS_OVERLAPPEDWINDOW) {
        HWND h = CreateWindowExA(0, "LiveDisplayTest", title, style, x, y, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        made.push_back(h);
        ShowWindow(h, SW_SHOW);
        UpdateWindow(h);
        return h;
    }
    const WindowImage* Shown(HWND h) const {
        for (const auto& w : display->windows)
            if (w.id == reinterpret_cast<std::uintptr_t>(h)) return &w;
        return nullptr;
    }
    bool Got(UINT message) const {
        for (UINT m : log)
            if (m == message) return true;
        return false;
    }
    RecordingDisplay* display = nullptr;
    std::vector<HWND> made;
    std::vector<UINT> log;
};

TEST_F(LiveDisplay, TheVirtualScreenIsTheRealOne) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area.top, 24);
    EXPECT_EQ(area.bottom, 600);
}

TEST_F(LiveDisplay, AWindowIsHandedOverWhenTheProgramGoesIdle) {
    HWND a = Make("First", 40, 50);
    HWND b = Make("Second", 100, 120);
    PumpUntilIdle();
    ASSERT_EQ(display->windows.size(), 2u);
    // Topmost first: the window shown last is on top and active.
    EXPECT_EQ(display->windows[0].id, reinterpret_cast<std::uintptr_t>(b));
    const WindowImage* first = Shown(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rect.left, 40);
    EXPECT_EQ(first->rect.top, 50);
    EXPECT_EQ(first->rect.right, 340);
    EXPECT_EQ(first->title, "First");
    EXPECT_FALSE(first->active);
    EXPECT_TRUE(display->windows[0].active);
    EXPECT_TRUE(display->windows[0].changed);
    EXPECT_EQ(display->frames, 0);  // a display of windows is never handed the composed screen

    // Nothing changed: nothing is handed over.
    int before = display->presents;
    PumpUntilIdle();
    PumpUntilIdle();
    EXPECT_EQ(display->presents, before);

    // Each change is: a move, a new title, hiding.
    SetWindowPos(a, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntilIdle();
    ASSERT_NE(Shown(a), nullptr);
    EXPECT_EQ(Shown(a)->rect.left, 70);
    SetWindowTextA(a, "Renamed");
    PumpUntilIdle();
    EXPECT_EQ(Shown(a)->title, "Renamed");
    ShowWindow(a, SW_HIDE);
    PumpUntilIdle();
    EXPECT_EQ(Shown(a), nullptr);
    ASSERT_EQ(display->windows.size(), 1u);
}

TEST_F(LiveDisplay, OnlyWindowsThatDrewAreMarkedChanged) {
    HWND a = Make("A", 10, 10);
    HWND b = Make("B", 400, 10);
    PumpUntilIdle();
    InvalidateRect(a, nullptr, TRUE);
    UpdateWindow(a);
    PumpUntilIdle();
    ASSERT_NE(Shown(a), nullptr);
    ASSERT_NE(Shown(b), nullptr);
    EXPECT_TRUE(Shown(a)->changed);
    EXPECT_FALSE(Shown(b)->changed);
}

TEST_F(LiveDisplay, MinimisedAndPopupWindowsSaySo) {
    HWND a = Make("A", 10, 10);
    HWND menu = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "LiveDisplayTest", "", WS_POPUP | WS_BORDER, 20, 20,
                                100, 100, a, nullptr, GetModuleHandleA(nullptr), nullptr);
    made.push_back(menu);
    ShowWindow(menu, SW_SHOWNOACTIVATE);
    PumpUntilIdle();
    ASSERT_NE(Shown(menu), nullptr);
    EXPECT_TRUE(Shown(menu)->popup);
    EXPECT_TRUE(Shown(menu)->topmost);
    EXPECT_FALSE(Shown(a)->popup);
    ShowWindow(a, SW_MINIMIZE);
    PumpUntilIdle();
    ASSERT_NE(Shown(a), nullptr);
    EXPECT_TRUE(Shown(a)->minimized);
}

TEST_F(LiveDisplay, DesktopInputBecomesMessages) {
    HWND a = Make("A", 100, 100);
    PumpUntilIdle();
    RECT client{};
    GetClientRect(a, &client);
    POINT inside{50, 40};
    ClientToScreen(a, &inside);
    log.clear();
    display->Deliver(Event{Event::Kind::MouseMove, 0, inside});
    Event down{Event::Kind::ButtonDown, 0, inside};
    down.button = 1;
    display->Deliver(down);
    Event up = down;
    up.kind = Event::Kind::ButtonUp;
    display->Deliver(up);
    Event key{Event::Kind::KeyDown};
    key.vk = 'A';
    key.scan = 0x1E;
    display->Deliver(key);
    key.kind = Event::Kind::KeyUp;
    display->Deliver(key);
    std::vector<MSG> seen;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        seen.push_back(m);
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    bool press = false, release = false, keyDown = false;
    for (const MSG& s : seen) {
        if (s.message == WM_LBUTTONDOWN) {
            press = true;
            EXPECT_EQ(GET_X_LPARAM(s.lParam), 50);
            EXPECT_EQ(GET_Y_LPARAM(s.lParam), 40);
        }
        if (s.message == WM_LBUTTONUP) release = true;
        if (s.message == WM_KEYDOWN && s.wParam == 'A') {
            keyDown = true;
            EXPECT_EQ((s.lParam >> 16) & 0xFF, 0x1E);
        }
    }
    EXPECT_TRUE(press);
    EXPECT_TRUE(release);
    EXPECT_TRUE(keyDown);
    EXPECT_TRUE(Got(WM_CHAR));  // TranslateMessage made the character
}

TEST_F(LiveDisplay, TheDesktopsWindowCommandsReachTheWindow) {
    HWND a = Make("A", 10, 10);
    HWND b = Make("B", 400, 10);
    PumpUntilIdle();
    ASSERT_EQ(GetActiveWindow(), b);
    // The desktop focuses the other window: it becomes active.
    display->Deliver(Event{Event::Kind::Activate, reinterpret_cast<std::uintptr_t>(a)});
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), a);
    // Another program takes the focus: nothing of ours stays active.
    log.clear();
    display->Deliver(Event{Event::Kind::DeactivateApp});
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_TRUE(Got(WM_ACTIVATEAPP));
    // Iconified and restored by the desktop.
    display->Deliver(Event{Event::Kind::Minimize, reinterpret_cast<std::uintptr_t>(b)});
    PumpUntilIdle();
    EXPECT_TRUE(IsIconic(b));
    display->Deliver(Event{Event::Kind::Restore, reinterpret_cast<std::uintptr_t>(b)});
    PumpUntilIdle();
    EXPECT_FALSE(IsIconic(b));
    // Moved by the desktop.
    display->Deliver(Event{Event::Kind::Move, reinterpret_cast<std::uintptr_t>(b), POINT{420, 30}});
    PumpUntilIdle();
    RECT r{};
    GetWindowRect(b, &r);
    EXPECT_EQ(r.left, 420);
    EXPECT_EQ(r.top, 30);
    // Closed from the desktop: the window's own close command.
    log.clear();
    display->Deliver(Event{Event::Kind::Close, reinterpret_cast<std::uintptr_t>(a)});
    PumpUntilIdle();
    EXPECT_TRUE(Got(WM_SYSCOMMAND));
    EXPECT_TRUE(Got(WM_CLOSE));
    EXPECT_FALSE(IsWindow(a));
    // An event for a window that is gone does nothing.
    display->Deliver(Event{Event::Kind::Close, reinterpret_cast<std::uintptr_t>(a)});
    PumpUntilIdle();
    EXPECT_TRUE(IsWindow(b));
    // Closing the window that shows the whole screen closes the active window.
    SetActiveWindow(b);
    display->Deliver(Event{Event::Kind::Close, 0});
    PumpUntilIdle();
    EXPECT_FALSE(IsWindow(b));
}

TEST_F(LiveDisplay, AnEventFromTheDisplaysThreadWakesGetMessage) {
    HWND a = Make("A", 100, 100);
    PumpUntilIdle();
    POINT inside{30, 30};
    ClientToScreen(a, &inside);
    std::thread desktop([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Event down{Event::Kind::ButtonDown, 0, inside};
        down.button = 1;
        display->Deliver(down);
    });
    MSG m{};
    bool pressed = false;
    // GetMessage sleeps until the display's thread delivers the press.
    while (!pressed && GetMessageA(&m, nullptr, 0, 0) > 0) {
        pressed = m.message == WM_LBUTTONDOWN;
        DispatchMessageA(&m);
    }
    desktop.join();
    EXPECT_TRUE(pressed);
    Event up{Event::Kind::ButtonUp, 0, inside};
    up.button = 1;
    display->Deliver(up);
    PumpUntilIdle();
}

TEST_F(LiveDisplay, TheCursorFollowsSetCursor) {
    Make("A", 100, 100);
    PumpUntilIdle();
    SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.system, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(IDC_IBEAM)));
    EXPECT_FALSE(display->cursor.argb.empty());
    SetCursor(nullptr);
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.id, 0u);
}

TEST_F(LiveDisplay, TheCursorHidesWhileShowCursorsCountIsNegative) {
    Make("A", 100, 100);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.id, reinterpret_cast<std::uintptr_t>(arrow));
    EXPECT_EQ(ShowCursor(FALSE), -1);
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.id, 0u) << "hidden below 0";
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.id, 0u) << "still hidden at -1";
    EXPECT_EQ(ShowCursor(TRUE), 0);
    PumpUntilIdle();
    EXPECT_EQ(display->cursor.id, reinterpret_cast<std::uintptr_t>(arrow)) << "shown again at 0";
}

}  // namespace

#endif
