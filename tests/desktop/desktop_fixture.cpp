// The X tests' program side (desktop_fixture.h).
#include "tests/desktop/desktop_fixture.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "display/display.h"
#include "orvx.h"
#include "tests/desktop/x_screen.h"

namespace xtest {

Seen seen;

namespace {

struct MouseMessage {
    UINT msg;
    const char* name;
};
constexpr MouseMessage kMouse[] = {
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},     {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},     {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
    {WM_MBUTTONUP, "WM_MBUTTONUP"},     {WM_XBUTTONDOWN, "WM_XBUTTONDOWN"}, {WM_XBUTTONUP, "WM_XBUTTONUP"},
    {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},   {WM_MOUSEHWHEEL, "WM_MOUSEHWHEEL"},
};

LRESULT CALLBACK TestProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    for (const MouseMessage& m : kMouse) {
        if (m.msg != msg) continue;
        std::string entry = m.name;
        if (msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) entry += " " + std::to_string(GET_WHEEL_DELTA_WPARAM(wp));
        if (msg == WM_XBUTTONDOWN || msg == WM_XBUTTONUP) entry += " " + std::to_string(HIWORD(wp));
        seen.mouse.push_back(entry);
    }
    switch (msg) {
    case WM_MOUSEMOVE:
        seen.lastMove = POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        return 0;
    case WM_LBUTTONDOWN:
        ++seen.leftClicks;
        seen.lastClick = POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        return 0;
    case WM_SYSCOMMAND:
        seen.lastSysCommand = wp & 0xFFF0;
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_CLOSE:
        if (seen.askQuit) {
            seen.answer = MessageBoxA(hwnd, "Quit ?", "Orvalis", MB_YESNO);
            if (seen.answer != IDYES) return 0;
        }
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        seen.destroyed = true;
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, int ms) {
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    UINT_PTR tick = SetTimer(nullptr, 0, 10, nullptr);  // WaitMessage returns at least this often
    bool ok = true;
    for (;;) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (done()) break;
        if (Clock::now() > end) {
            ok = false;
            break;
        }
        WaitMessage();
    }
    KillTimer(nullptr, tick);
    return ok;
}

void ShowNow() {
    MSG m;
    for (int i = 0; i < 3; ++i)  // paint, then what painting posted
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) TranslateMessage(&m), DispatchMessageA(&m);
    orvx::display::CurrentDisplay().Flush();
}

int RunPumping(const std::string& command) {
    std::atomic<int> status{-2};
    std::thread client([&] { status = Run(command); });
    PumpUntil([&] { return status != -2; }, 20000);
    client.join();
    return status;
}

std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

bool FindHit(HWND hwnd, LRESULT hit, POINT* out) {
    RECT r;
    GetWindowRect(hwnd, &r);
    auto answers = [&](LONG x, LONG y) { return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit; };
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.right - 1; x >= r.left; --x) {
            if (!answers(x, y)) continue;
            LONG left = x, bottom = y;
            while (left > r.left && answers(left - 1, y)) --left;
            while (bottom + 1 < r.bottom && answers(x, bottom + 1)) ++bottom;
            *out = POINT{(left + x) / 2, (y + bottom) / 2};
            return true;
        }
    return false;
}

POINT Middle(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string ScreenVersusLayer(HWND hwnd) {
    const std::string path = OwnFile("window.png");
    Pixels image, screen = ReadXScreen();
    if (screen.argb.empty()) return "xwd -root gave no picture";
    if (!OrvxWriteWindowImage(hwnd, path.c_str()) || !ReadPng(path, &image)) return "no picture of the window";
    std::remove(path.c_str());
    RECT r;
    GetWindowRect(hwnd, &r);
    if (image.width != r.right - r.left || image.height != r.bottom - r.top)
        return "the picture is not the window's size";
    std::string d = FirstDifference(screen, r.left, r.top, image);
    return d.empty() ? d : "at " + d;
}

std::string XGeometryOf(const char* title) {
    std::string info = Output(std::string("xwininfo -name '") + title + "'");
    if (info.find("IsViewable") == std::string::npos) return "unmapped";
    auto field = [&](const char* name) {
        size_t at = info.find(name);
        return at == std::string::npos ? std::string("?")
                                       : std::to_string(std::atoi(info.c_str() + at + std::strlen(name)));
    };
    return field("Absolute upper-left X:") + " " + field("Absolute upper-left Y:") + " " + field("Width:") + " " +
           field("Height:");
}

std::string LayerGeometry(HWND hwnd) {
    if (IsIconic(hwnd)) return "unmapped";
    RECT r;
    GetWindowRect(hwnd, &r);
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
           std::to_string(r.bottom - r.top);
}

void RequireDisplay(const char* mode) {
    const char* x = std::getenv("DISPLAY");
    if (!x || !*x) GTEST_SKIP() << "no X server: DISPLAY is not set";
    const char* chosen = std::getenv("ORVX_DISPLAY");
    if (!chosen || std::strcmp(chosen, mode) != 0)
        GTEST_SKIP() << "these cases run with ORVX_DISPLAY=" << mode << " (CTest runs them so)";
    orvx::display::Display& d = orvx::display::CurrentDisplay();
    ASSERT_TRUE(d.Live()) << "the desktop display did not start";
    ASSERT_EQ(std::strcmp(mode, "windows") == 0, d.ShowsWindows());
    ASSERT_EQ(0, Run("xdotool version >/dev/null")) << "xdotool is missing";
}

void Desktop::SetUp() {
    RequireDisplay(Mode());
    if (IsSkipped() || HasFatalFailure()) return;
    static bool registered = [] {
        WNDCLASSA wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = TestProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "DesktopTest";
        return RegisterClassA(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    seen = Seen{};
}

void Desktop::TearDown() {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    ShowNow();
}

HWND Desktop::MakeForm(const char* title, int x, int y, int w, int h, DWORD exStyle) {
    window_ = CreateWindowExA(exStyle, "DesktopTest", title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, w, h, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    button_ = CreateWindowExA(0, "Button", "Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 8, 8, 90, 30, window_,
                              reinterpret_cast<HMENU>(1), nullptr, nullptr);
    edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 8, 48, 200, 24, window_,
                            reinterpret_cast<HMENU>(2), nullptr, nullptr);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    ShowNow();
    return window_;
}

}  // namespace xtest
