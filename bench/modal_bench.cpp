// The CPU time a modal form uses while nothing happens: ShowModal of a form
// that nobody touches for 2 s, until a timer hides it, with the process's
// CPU time taken before and after. The same wait in a loop that polls with
// PeekMessageA and never sleeps is measured beside it for comparison.
// The share of one core goes into the label and onto the error stream
// (the table of `make bench` shows only the wall time, about 2 s).
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "forms/form.h"
#include "harness.h"

namespace {

constexpr UINT kIdleMilliseconds = 2000;

// CPU time of the whole process (every thread, user and kernel), in seconds.
double ProcessCpuSeconds() {
#if defined(_WIN32)
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
#else
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

orvalis::TForm* shownForm = nullptr;

void CALLBACK HideForm(HWND, UINT, UINT_PTR, DWORD) {
    if (shownForm) shownForm->SetVisible(0);
}

// The loop ShowModal would run if it polled: every pass peeks, nothing
// ever waits.
void PollUntilHidden(orvalis::TForm& form) {
    form.SetVisible(1);
    do {
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
            TranslateMessage(&message);
        }
    } while (form.GetVisible());
}

void MeasureIdle(benchmark::State& state, bool polling) {
    orvalis::TForm form;
    form.SetParent(nullptr);
    shownForm = &form;
    double cpu = 0, wall = 0;
    for ([[maybe_unused]] auto _ : state) {
        UINT_PTR timer = SetTimer(nullptr, 0, kIdleMilliseconds, &HideForm);
        double cpuBefore = ProcessCpuSeconds();
        auto wallBefore = std::chrono::steady_clock::now();
        if (polling) PollUntilHidden(form);
        else form.ShowModal();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        cpu += ProcessCpuSeconds() - cpuBefore;
        KillTimer(nullptr, timer);
    }
    shownForm = nullptr;
    if (cpu < 0) cpu = 0;  // two readings a clock tick apart can come out reversed
    char label[96];
    std::snprintf(label, sizeof(label), "cpu %.3f s in %.2f s: %.2f %% of one core", cpu, wall,
                  wall > 0 ? 100.0 * cpu / wall : 0.0);
    state.SetLabel(label);
    std::fprintf(stderr, "%s: %s\n", polling ? "PollingLoopIdle" : "ShowModalIdle", label);
}

void ShowModalIdle(benchmark::State& state) { MeasureIdle(state, false); }
BENCHMARK(ShowModalIdle)->Iterations(1)->Repetitions(1);

void PollingLoopIdle(benchmark::State& state) { MeasureIdle(state, true); }
BENCHMARK(PollingLoopIdle)->Iterations(1)->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
