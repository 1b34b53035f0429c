// Menus: TrackPopupMenuEx of a 20-item popup menu, from the call until the
// drop-down has been painted, and the plain item calls a menu is built
// with.
//
// The owner ends each loop from its first WM_ENTERIDLE: the menu loop sends
// it once it runs out of messages, which is after the drop-down's window has
// been shown and painted, so the timed span is the call up to the first
// paint (plus one message to the owner). Closing the menu is not timed.
#include "harness.h"
#include "winapi.h"

#include <string>

namespace {

benchmark::State* timedState = nullptr;
bool paused = false;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ENTERIDLE && wp == MSGF_MENU && timedState && !paused) {
        timedState->PauseTiming();
        paused = true;
        EndMenu();
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

HWND MakeOwner() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvxMenuBenchOwner";
    RegisterClassExA(&wc);
    HWND h = CreateWindowExA(0, "OrvxMenuBenchOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (h) SetForegroundWindow(h);
    return h;
}

HMENU TwentyItems() {
    HMENU m = CreatePopupMenu();
    for (int i = 0; i < 20; ++i) {
        std::string text = "&Item number " + std::to_string(i + 1) + (i % 4 == 0 ? "\tCtrl+" + std::to_string(i) : "");
        AppendMenuA(m, MF_STRING | (i == 3 ? MF_CHECKED : 0) | (i == 5 ? MF_GRAYED : 0), 100 + i, text.c_str());
    }
    return m;
}

void TrackPopupToFirstPaint(benchmark::State& state) {
    HWND owner = MakeOwner();
    if (!owner) return state.SkipWithError("CreateWindowExA failed");
    HMENU menu = TwentyItems();
    timedState = &state;
    for ([[maybe_unused]] auto _ : state) {
        paused = false;
        BOOL r = TrackPopupMenuEx(menu, TPM_RETURNCMD, 100, 100, owner, nullptr);
        benchmark::DoNotOptimize(r);
        if (!paused) {
            state.SkipWithError("the menu loop never went idle");
            break;
        }
        // Let the loop's leftovers (the owner's repaint) go before the next round.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        state.ResumeTiming();
    }
    timedState = nullptr;
    DestroyMenu(menu);
    DestroyWindow(owner);
}
BENCHMARK(TrackPopupToFirstPaint);

// Appending string items one by one, 1000 to a menu.
void AppendThousandItems(benchmark::State& state) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID | MIIM_STATE | MIIM_TYPE | MIIM_DATA;
    mi.dwTypeData = const_cast<char*>("&Item");
    mi.cch = 5;
    for ([[maybe_unused]] auto _ : state) {
        HMENU m = CreatePopupMenu();
        for (UINT i = 0; i < 1000; ++i) {
            mi.wID = i + 1;
            InsertMenuItemA(m, static_cast<UINT>(-1), TRUE, &mi);
        }
        DestroyMenu(m);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(AppendThousandItems);

}  // namespace

BENCHMARK_MAIN();
