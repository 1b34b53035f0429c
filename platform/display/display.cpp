// Which display runs, and the changed rectangles between two frames.
#include "display/display.h"

#include <algorithm>

#include "display/headless.h"

namespace orvx::display {

Display& CurrentDisplay() {
    static Display* display = new HeadlessDisplay;
    return *display;
}

std::vector<RECT> ChangedRects(const Frame& before, const Frame& now) {
    std::vector<RECT> out;
    auto row = [](const Frame& f, int y) {
        return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(f.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * f.stride);
    };
    RECT run{0, 0, 0, 0};
    bool open = false;
    for (int y = 0; y < now.height; ++y) {
        const std::uint32_t* a = row(before, y);
        const std::uint32_t* b = row(now, y);
        int left = 0;
        while (left < now.width && a[left] == b[left]) ++left;
        if (left == now.width) {
            if (open) out.push_back(run), open = false;
            continue;
        }
        int right = now.width;
        while (a[right - 1] == b[right - 1]) --right;
        if (!open) run = RECT{left, y, right, y + 1}, open = true;
        else run = RECT{std::min<LONG>(run.left, left), run.top, std::max<LONG>(run.right, right), y + 1};
    }
    if (open) out.push_back(run);
    return out;
}

}  // namespace orvx::display
