// Message dispatch and window life-cycle costs, from one source on every
// platform (our layer on Linux, Windows or Wine with MinGW):
//
//   SendRaw             SendMessageA to a window procedure that only calls
//                       DefWindowProcA
//   SendForm            SendMessageA to a TForm with no handlers, through the
//                       form's window procedure and dispatch
//   SendRawTooltip      SendRaw, with the window a TTF_SUBCLASS tool of a
//                       tooltip as every library control is: the part of the
//                       form path that belongs to the common controls
//   PostPeekDispatch    PostMessageA + PeekMessageA + DispatchMessageA, per
//                       message
//   ChildCreateDestroy  CreateWindowExA + DestroyWindow of a visible child of
//                       our own class, and of a "Button"
//   FormPaint           invalidate and repaint a 370 x 250 form with one
//                       child button (where the platform has RedrawWindow)
//   ButtonClick         one mouse click from SendInput until the parent's
//                       BN_CLICKED (where the platform has SendInput)
//
// The form cases exist as the library has TForm; the raw cases are the
// baseline the form path is compared with on the same platform.
#include <cstdint>

#include "harness.h"
#include "winapi.h"
#include "forms/form.h"

namespace {

// A private message: neither DefWindowProcA nor the form's dispatch gives it
// any meaning, so both paths take their default route.
constexpr UINT kBenchMessage = WM_USER + 0x100;
constexpr char kRawClass[] = "OrvalisBenchRaw";

UINT clicks = 0;  // BN_CLICKED notifications seen by the raw parent

LRESULT CALLBACK RawProc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) ++clicks;
    return DefWindowProcA(window, msg, wparam, lparam);
}

bool RegisterRawClass() {
    static bool registered = [] {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = RawProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kRawClass;
        return RegisterClassExA(&wc) != 0;
    }();
    return registered;
}

// A hidden top-level window of the raw class; null if the platform refuses.
HWND CreateRawTopLevel(DWORD style = WS_OVERLAPPEDWINDOW) {
    if (!RegisterRawClass()) return nullptr;
    return CreateWindowExA(0, kRawClass, "bench", style, 10, 10, 370, 250, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

// Dispatches whatever is queued, without waiting.
void DrainQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void SendRaw(benchmark::State& state) {
    HWND window = CreateRawTopLevel();
    if (!window) return state.SkipWithError("CreateWindowExA failed");
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, kBenchMessage, 1, 2));
    }
    DestroyWindow(window);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendRaw);

#if defined(TTF_SUBCLASS) && defined(TTM_ADDTOOLA)
void SendRawTooltip(benchmark::State& state) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    HWND window = CreateRawTopLevel();
    if (!window) return state.SkipWithError("CreateWindowExA failed");
    HWND tip = CreateWindowExA(0, "tooltips_class32", "", TTS_ALWAYSTIP, 0, 0, 0, 0, window, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    char text[] = "tip";
    TOOLINFOA tool = {};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hinst = GetModuleHandleA(nullptr);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text;
    if (!tip || !SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool))) {
        DestroyWindow(window);
        return state.SkipWithError("no tooltip");
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, kBenchMessage, 1, 2));
    }
    DestroyWindow(window);
    DrainQueue();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendRawTooltip);
#endif

void SendForm(benchmark::State& state) {
    orvalis::TForm* form = new orvalis::TForm;
    form->SetParent(nullptr);
    HWND window = form->GetHandle();
    if (!window) {
        delete form;
        return state.SkipWithError("the form has no window");
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, kBenchMessage, 1, 2));
    }
    delete form;
    DrainQueue();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendForm);

void PostPeekDispatch(benchmark::State& state) {
    HWND window = CreateRawTopLevel();
    if (!window) return state.SkipWithError("CreateWindowExA failed");
    DrainQueue();
    MSG msg;
    for ([[maybe_unused]] auto _ : state) {
        PostMessageA(window, kBenchMessage, 1, 2);
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    DestroyWindow(window);
    DrainQueue();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PostPeekDispatch);

// state.range(0): 0 for a child of our raw class, 1 for a "Button".
void ChildCreateDestroy(benchmark::State& state) {
    HWND parent = CreateRawTopLevel();
    if (!parent) return state.SkipWithError("CreateWindowExA failed");
    // A shown parent, so that each child really becomes visible.
    ShowWindow(parent, SW_SHOW);
    DrainQueue();
    char const* cls = state.range(0) ? "Button" : kRawClass;
    state.SetLabel(cls);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for ([[maybe_unused]] auto _ : state) {
        HWND child = CreateWindowExA(0, cls, "child", WS_CHILD | WS_VISIBLE, 8, 8, 75, 25, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), instance, nullptr);
        if (!child) {
            state.SkipWithError("child creation failed");
            break;
        }
        DestroyWindow(child);
    }
    DestroyWindow(parent);
    DrainQueue();
}
BENCHMARK(ChildCreateDestroy)->Arg(0)->Arg(1);

#if defined(RDW_ALLCHILDREN) && defined(RDW_UPDATENOW)
// A visible 370 x 250 form with one "Button" child; each iteration
// invalidates the whole form with its child and paints it before returning.
void FormPaint(benchmark::State& state) {
    orvalis::TForm* form = new orvalis::TForm;
    form->SetParent(nullptr);
    HWND window = form->GetHandle();
    if (!window) {
        delete form;
        return state.SkipWithError("the form has no window");
    }
    SetWindowPos(window, nullptr, 0, 0, 370, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND button = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 20, 20, 75, 25, window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    DrainQueue();
    if (!button) state.SkipWithError("button creation failed");
    for ([[maybe_unused]] auto _ : state) {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    delete form;
    DrainQueue();
}
BENCHMARK(FormPaint);
#endif

#if defined(INPUT_MOUSE) && defined(MOUSEEVENTF_LEFTDOWN) && defined(MOUSEEVENTF_ABSOLUTE)
// One left click on a visible button of a raw parent, from SendInput to the
// parent's BN_CLICKED: hit testing, capture, the button's own processing
// and the notification. Waits at most a second for each click.
void ButtonClick(benchmark::State& state) {
    HWND parent = CreateRawTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    if (!parent) return state.SkipWithError("CreateWindowExA failed");
    HWND button = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 20, 20, 75, 25, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), GetModuleHandleA(nullptr), nullptr);
    if (!button) {
        DestroyWindow(parent);
        return state.SkipWithError("button creation failed");
    }
    SetForegroundWindow(parent);
    DrainQueue();

    // The button's centre in SendInput's absolute coordinates (0..65535
    // across the primary screen).
    RECT rc;
    GetWindowRect(button, &rc);
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    LONG ax = static_cast<LONG>((static_cast<int64_t>((rc.left + rc.right) / 2) * 65536 + cx / 2) / cx);
    LONG ay = static_cast<LONG>((static_cast<int64_t>((rc.top + rc.bottom) / 2) * 65536 + cy / 2) / cy);
    INPUT inputs[2] = {};
    for (INPUT& in : inputs) {
        in.type = INPUT_MOUSE;
        in.mi.dx = ax;
        in.mi.dy = ay;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;

    for ([[maybe_unused]] auto _ : state) {
        UINT before = clicks;
        if (SendInput(2, inputs, sizeof(INPUT)) != 2) {
            state.SkipWithError("SendInput refused the click");
            break;
        }
        DWORD start = GetTickCount();
        while (clicks == before) {
            DrainQueue();
            if (clicks == before && GetTickCount() - start > 1000) break;
        }
        if (clicks == before) {
            state.SkipWithError("no BN_CLICKED within a second");
            break;
        }
    }
    DestroyWindow(parent);
    DrainQueue();
}
BENCHMARK(ButtonClick);
#endif

}  // namespace

BENCHMARK_MAIN();
