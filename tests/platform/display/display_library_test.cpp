// A headless program opens no display library: SDL2 (and the libraries it
// brings) is loaded only when a program chooses the desktop display. This
// is about our layer's process, so the Windows build has nothing to test.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <fstream>
#include <string>

#include "winapi.h"

namespace {

bool Mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST(DisplayLibrary, AHeadlessProgramShowsWindowsWithoutLoadingSdl) {
    HWND w = CreateWindowExA(0, "Static", "shown", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    UpdateWindow(w);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_FALSE(Mapped("libSDL2"));
    DestroyWindow(w);
}

}  // namespace

#endif
