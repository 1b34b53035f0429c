// The virtual screen's metrics and their configuration from the environment.
#include "display/screen.h"

#include "display/display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvx::display {
namespace {

constexpr int kTaskbarHeight = 30;

ScreenInfo* BuildScreen() {
    auto* s = new ScreenInfo{1024, 768, 32, 96, {0, 0, 1024, 768 - kTaskbarHeight}};
    const char* size = std::getenv("ORVX_SCREEN");
    int realWidth = 0, realHeight = 0;
    RECT realArea{};
    // On a desktop the virtual screen is the real one, unless told otherwise.
    if (!size && CurrentDisplay().RealScreen(&realWidth, &realHeight, &realArea) && realWidth >= 64 &&
        realHeight >= 64 && realWidth <= 16384 && realHeight <= 16384) {
        s->width = realWidth;
        s->height = realHeight;
        RECT area{std::max<LONG>(realArea.left, 0), std::max<LONG>(realArea.top, 0),
                  std::min<LONG>(realArea.right, realWidth), std::min<LONG>(realArea.bottom, realHeight)};
        s->workArea = area.left < area.right && area.top < area.bottom ? area : RECT{0, 0, realWidth, realHeight};
    }
    if (size) {
        int w = 0, h = 0;
        char tail = 0;
        if (std::sscanf(size, "%dx%d%c", &w, &h, &tail) == 2 && w >= 64 && h >= 64 && w <= 16384 && h <= 16384) {
            s->width = w;
            s->height = h;
            s->workArea = {0, 0, w, h > 2 * kTaskbarHeight ? h - kTaskbarHeight : h};
        }
    }
    if (const char* area = std::getenv("ORVX_WORKAREA")) {
        int l = 0, t = 0, r = 0, b = 0;
        char tail = 0;
        if (std::sscanf(area, "%d,%d,%d,%d%c", &l, &t, &r, &b, &tail) == 4 && l >= 0 && t >= 0 && r <= s->width &&
            b <= s->height && l < r && t < b) {
            s->workArea = {l, t, r, b};
        }
    }
    return s;
}

ScreenInfo& MutableScreen() {
    // Built on first use and never destroyed, so it outlives static records.
    static ScreenInfo* screen = BuildScreen();
    return *screen;
}

}  // namespace

const ScreenInfo& Screen() { return MutableScreen(); }

bool SetWorkArea(const RECT& area) {
    ScreenInfo& s = MutableScreen();
    if (area.left < 0 || area.top < 0 || area.right > s.width || area.bottom > s.height || area.left >= area.right ||
        area.top >= area.bottom)
        return false;
    s.workArea = area;
    return true;
}

}  // namespace orvx::display
