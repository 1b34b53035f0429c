// Costs of handles, from one source on every platform: looking a live
// handle up (each call below checks its handle first and does little
// else), and making and freeing one among many live ones.
//
//   IsWindowLive       IsWindow of a live window among 200
//   IsMenuLive         IsMenu of a live menu among 200
//   ObjectTypeLive     GetObjectType of a live brush among 200
//   ImageCountLive     ImageList_GetImageCount of a live image list among 200
//   IsWindowStale      IsWindow of a destroyed window's handle
//   BrushCreateDelete  CreateSolidBrush and DeleteObject with 1000 brushes live
#include <vector>

#include "harness.h"
#include "winapi.h"

namespace {

constexpr int kCrowd = 200;

LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

HWND NewWindow() {
    static bool registered = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Plain;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxHandlesBench";
        return RegisterClassExA(&wc) != 0;
    }();
    (void)registered;
    return CreateWindowExA(0, "OrvxHandlesBench", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

void IsWindowLive(benchmark::State& state) {
    std::vector<HWND> windows;
    for (int i = 0; i < kCrowd; ++i) windows.push_back(NewWindow());
    HWND probe = windows[kCrowd / 2];
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(IsWindow(probe));
    for (HWND w : windows) DestroyWindow(w);
}
BENCHMARK(IsWindowLive);

void IsMenuLive(benchmark::State& state) {
    std::vector<HMENU> menus;
    for (int i = 0; i < kCrowd; ++i) menus.push_back(CreatePopupMenu());
    HMENU probe = menus[kCrowd / 2];
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(IsMenu(probe));
    for (HMENU m : menus) DestroyMenu(m);
}
BENCHMARK(IsMenuLive);

void ObjectTypeLive(benchmark::State& state) {
    std::vector<HBRUSH> brushes;
    for (int i = 0; i < kCrowd; ++i) brushes.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    HBRUSH probe = brushes[kCrowd / 2];
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(GetObjectType(probe));
    for (HBRUSH b : brushes) DeleteObject(b);
}
BENCHMARK(ObjectTypeLive);

void ImageCountLive(benchmark::State& state) {
    std::vector<HIMAGELIST> lists;
    for (int i = 0; i < kCrowd; ++i) lists.push_back(ImageList_Create(16, 16, ILC_COLOR32, 1, 1));
    HIMAGELIST probe = lists[kCrowd / 2];
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(ImageList_GetImageCount(probe));
    for (HIMAGELIST l : lists) ImageList_Destroy(l);
}
BENCHMARK(ImageCountLive);

void IsWindowStale(benchmark::State& state) {
    HWND stale = NewWindow();
    DestroyWindow(stale);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(IsWindow(stale));
}
BENCHMARK(IsWindowStale);

void BrushCreateDelete(benchmark::State& state) {
    std::vector<HBRUSH> brushes;
    for (int i = 0; i < 1000; ++i) brushes.push_back(CreateSolidBrush(RGB(0, i, 0)));
    for ([[maybe_unused]] auto _ : state) DeleteObject(CreateSolidBrush(RGB(1, 2, 3)));
    for (HBRUSH b : brushes) DeleteObject(b);
}
BENCHMARK(BrushCreateDelete);

}  // namespace

BENCHMARK_MAIN();
