// The desktop display's figures, on a real X server. Run by hand on a server
// nobody else uses (the input is faked through XTest):
//   tests/desktop/on-own-x-server build/linux/bench/desktop_bench
// Each figure goes into the label and onto the error stream; the time per
// iteration is that of the whole measurement.
//   InputToPixels  an X button press on a push button until the X screen
//                  shows the button pushed (median and worst of 40 presses)
//   IdleDemoCpu    the demo program shown on the desktop, untouched for 5 s:
//                  its CPU time as a share of one core
//   DragUpdates    the caption dragged across the screen by X pointer motion
//                  at 250 a second: how often a second the X window moved,
//                  and how long after the last motion it arrived
//   MoveUpdates    the program moving its window 500 times a second: moves
//                  the X server carried out per second
#include "harness.h"

#if !defined(_WIN32)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "winapi.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// XTest, opened at run time (its development headers are not needed).
struct XTest {
    int (*button)(::Display*, unsigned int, int, unsigned long) = nullptr;
    int (*motion)(::Display*, int, int, int, unsigned long) = nullptr;
    XTest() {
        if (void* lib = dlopen("libXtst.so.6", RTLD_NOW)) {
            button = reinterpret_cast<decltype(button)>(dlsym(lib, "XTestFakeButtonEvent"));
            motion = reinterpret_cast<decltype(motion)>(dlsym(lib, "XTestFakeMotionEvent"));
        }
    }
    bool Ok() const { return button && motion; }
};

// The top-level X window named `title`, or 0.
::Window FindXWindow(::Display* d, const char* title) {
    ::Window root, parent, *children = nullptr;
    unsigned int n = 0;
    ::Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// The pixels of a rectangle of the X screen.
std::vector<char> Grab(::Display* d, const RECT& r) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), r.left, r.top, static_cast<unsigned>(r.right - r.left),
                              static_cast<unsigned>(r.bottom - r.top), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> bytes(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

LRESULT CALLBACK BenchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

HWND MakeWindow(const char* title, int x, int y, int w, int h) {
    static bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = BenchProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "DesktopBench";
        return RegisterClassA(&wc) != 0;
    }();
    if (!registered) return nullptr;
    HWND hwnd = CreateWindowExA(0, "DesktopBench", title, WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

// Runs the message loop until `done` is set (checked every 20 ms too).
void LoopUntil(const std::atomic<bool>& done) {
    UINT_PTR tick = SetTimer(nullptr, 0, 20, nullptr);
    MSG m;
    while (!done && GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    KillTimer(nullptr, tick);
}

// Lets the program show everything, so the X screen has it.
void Settle(int ms) {
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    UINT_PTR tick = SetTimer(nullptr, 0, 10, nullptr);
    MSG m;
    while (Clock::now() < end && GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    KillTimer(nullptr, tick);
}

bool Ready(benchmark::State& state, ::Display** d, XTest* xtest) {
    const char* x = std::getenv("DISPLAY");
    if (!x || !*x) return state.SkipWithError("needs an X server: DISPLAY is not set"), false;
    if (!xtest->Ok()) return state.SkipWithError("libXtst.so.6 is missing"), false;
    *d = XOpenDisplay(nullptr);
    if (!*d) return state.SkipWithError("cannot open the X display"), false;
    return true;
}

void Report(benchmark::State& state, const std::string& label) {
    state.SetLabel(label);
    std::fprintf(stderr, "%s\n", label.c_str());
}

void InputToPixels(benchmark::State& state) {
    ::Display* d = nullptr;
    XTest xtest;
    if (!Ready(state, &d, &xtest)) return;
    HWND form = MakeWindow("Latency", 200, 200, 300, 200);
    HWND button = CreateWindowExA(0, "Button", "Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 120, 40, form,
                                  nullptr, nullptr, nullptr);
    Settle(300);
    RECT r;
    GetWindowRect(button, &r);
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    std::vector<double> took;
    int missed = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::atomic<bool> done{false};
        std::thread driver([&] {
            xtest.motion(d, -1, cx, cy, 0);
            XSync(d, False);
            for (int i = 0; i < 40; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                std::vector<char> up = Grab(d, r);
                auto t0 = Clock::now();
                xtest.button(d, 1, True, 0);
                XFlush(d);
                bool changed = false;
                while (Clock::now() - t0 < std::chrono::seconds(1))
                    if (Grab(d, r) != up) {
                        changed = true;
                        break;
                    }
                if (changed) took.push_back(Ms(Clock::now() - t0));
                else ++missed;
                xtest.button(d, 1, False, 0);
                XFlush(d);
                auto t1 = Clock::now();
                while (Clock::now() - t1 < std::chrono::seconds(1) && Grab(d, r) != up) {
                }
            }
            done = true;
        });
        LoopUntil(done);
        driver.join();
    }
    DestroyWindow(form);
    XCloseDisplay(d);
    if (took.empty()) return state.SkipWithError("the button never changed on the X screen");
    std::sort(took.begin(), took.end());
    char text[160];
    std::snprintf(text, sizeof text,
                  "press to pixels: median %.2f ms, best %.2f ms, worst %.2f ms (%zu presses, %d missed)",
                  took[took.size() / 2], took.front(), took.back(), took.size(), missed);
    Report(state, text);
}
BENCHMARK(InputToPixels)->Iterations(1)->Repetitions(1);

// CPU ticks (user and system) of a process.
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < all.size()) {
        size_t space = all.find(' ', at);
        if (space == std::string::npos) space = all.size();
        fields.push_back(all.substr(at, space - at));
        at = space + 1;
    }
    // After the name: state is field 3, utime 14 and stime 15.
    if (fields.size() < 13) return -1;
    return std::stoll(fields[11]) + std::stoll(fields[12]);
}

void IdleDemoCpu(benchmark::State& state) {
#if defined(ORVALIS_DEMO_PATH)
    const char* x = std::getenv("DISPLAY");
    if (!x || !*x) return state.SkipWithError("needs an X server: DISPLAY is not set");
    setenv("ORVX_DISPLAY", "windows", 1);
    double share = -1;
    long long ticks = 0;
    for ([[maybe_unused]] auto _ : state) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(ORVALIS_DEMO_PATH), nullptr};
        if (posix_spawn(&pid, ORVALIS_DEMO_PATH, nullptr, nullptr, argv, environ) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // started and shown
        long long before = CpuTicks(pid);
        auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        long long after = CpuTicks(pid);
        double seconds = Ms(Clock::now() - t0) / 1000;
        ticks = after - before;
        if (before >= 0 && after >= 0)
            share = 100.0 * static_cast<double>(after - before) / sysconf(_SC_CLK_TCK) / seconds;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (share < 0) return state.SkipWithError("the demo did not run");
    char text[120];
    std::snprintf(text, sizeof text, "idle demo: %.2f %% of one core over 5 s (%lld clock ticks of %ld a second)",
                  share, ticks, sysconf(_SC_CLK_TCK));
    Report(state, text);
#else
    state.SkipWithError("built without the demo");
#endif
}
BENCHMARK(IdleDemoCpu)->Iterations(1)->Repetitions(1);

// Counts the moves of `target` the X server reports until `done`; the
// time of the last one and its position.
struct MoveCounter {
    int moves = 0;
    int lastX = 0;
    Clock::time_point last;
    void Run(::Display* d, ::Window target, const std::atomic<bool>& done) {
        XSelectInput(d, target, StructureNotifyMask);
        XSync(d, False);
        int x = -100000;
        while (!done) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type != ConfigureNotify || e.xconfigure.window != target || e.xconfigure.x == x) continue;
                x = e.xconfigure.x;
                ++moves;
                lastX = x;
                last = Clock::now();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

void DragUpdates(benchmark::State& state) {
    ::Display* d = nullptr;
    XTest xtest;
    if (!Ready(state, &d, &xtest)) return;
    HWND form = MakeWindow("Drag", 50, 100, 300, 200);
    Settle(300);
    RECT r;
    GetWindowRect(form, &r);
    POINT grab{r.left + 60, r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ::Window target = FindXWindow(d, "Drag");
    ::Display* watch = XOpenDisplay(nullptr);
    MoveCounter counter;
    const int steps = 300, stepPx = 2;  // 600 pixels in 1.2 s
    double seconds = 0;
    Clock::time_point lastMotion;
    for ([[maybe_unused]] auto _ : state) {
        std::atomic<bool> done{false}, watching{false};
        std::thread watcher([&] {
            watching = true;
            counter.Run(watch, target, done);
        });
        std::thread driver([&] {
            while (!watching) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            xtest.motion(d, -1, grab.x, grab.y, 0);
            xtest.button(d, 1, True, 0);
            XFlush(d);
            auto t0 = Clock::now();
            for (int i = 1; i <= steps; ++i) {
                std::this_thread::sleep_until(t0 + std::chrono::milliseconds(4 * i));
                xtest.motion(d, -1, grab.x + i * stepPx, grab.y, 0);
                XFlush(d);
            }
            lastMotion = Clock::now();
            seconds = Ms(lastMotion - t0) / 1000;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            xtest.button(d, 1, False, 0);
            XSync(d, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            done = true;
        });
        LoopUntil(done);
        driver.join();
        watcher.join();
    }
    RECT after;
    GetWindowRect(form, &after);
    DestroyWindow(form);
    XCloseDisplay(watch);
    XCloseDisplay(d);
    if (!target) return state.SkipWithError("the X window was not found");
    char text[200];
    if (after.left == r.left) {
        std::snprintf(text, sizeof text, "drag: the window did not move (no move loop for the caption)");
    } else {
        double lag = counter.lastX == r.left + steps * stepPx ? Ms(counter.last - lastMotion) : -1;
        std::snprintf(text, sizeof text,
                      "drag: %.0f window moves a second on the X screen (pointer at 250 a second), last %.1f ms after "
                      "the last motion%s",
                      counter.moves / seconds, lag, lag < 0 ? " (never reached the end)" : "");
    }
    Report(state, text);
}
BENCHMARK(DragUpdates)->Iterations(1)->Repetitions(1);

void MoveUpdates(benchmark::State& state) {
    ::Display* d = nullptr;
    XTest xtest;
    if (!Ready(state, &d, &xtest)) return;
    HWND form = MakeWindow("Moves", 50, 300, 300, 200);
    Settle(300);
    ::Window target = FindXWindow(d, "Moves");
    MoveCounter counter;
    double seconds = 0;
    int asked = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::atomic<bool> done{false};
        std::thread watcher([&] { counter.Run(d, target, done); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        auto t0 = Clock::now();
        for (int x = 52; x < 650; x += 2, ++asked) {
            std::this_thread::sleep_until(t0 + std::chrono::milliseconds(2 * asked));
            SetWindowPos(form, nullptr, x, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);  // idle: presented
        }
        seconds = Ms(Clock::now() - t0) / 1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        done = true;
        watcher.join();
    }
    DestroyWindow(form);
    XCloseDisplay(d);
    if (!target) return state.SkipWithError("the X window was not found");
    char text[160];
    std::snprintf(text, sizeof text, "program moves: %d asked in %.2f s, %d on the X screen: %.0f a second", asked,
                  seconds, counter.moves, counter.moves / seconds);
    Report(state, text);
}
BENCHMARK(MoveUpdates)->Iterations(1)->Repetitions(1);

}  // namespace

#else

// The desktop display is our layer's own: nothing to measure on Windows.
static void DesktopDisplayOnly(benchmark::State& state) {
    state.SkipWithError("the desktop display belongs to our layer on Linux");
    for ([[maybe_unused]] auto _ : state) {
    }
}
BENCHMARK(DesktopDisplayOnly)->Iterations(1);

#endif

BENCHMARK_MAIN();
