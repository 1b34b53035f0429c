// The headless display: keeps what the virtual screen shows, copying only
// the rectangles each frame says changed.
#include "display/headless.h"

#include <algorithm>

namespace orvx::display {

void HeadlessDisplay::Present(const Frame& frame, const std::vector<RECT>& changed) {
    ++presented_;
    std::vector<RECT> whole;
    const std::vector<RECT>* copy = &changed;
    if (frame.width != width_ || frame.height != height_) {
        // A new screen size shows the whole frame, whatever it says changed.
        width_ = frame.width;
        height_ = frame.height;
        shown_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
        whole.push_back(RECT{0, 0, width_, height_});
        copy = &whole;
    }
    for (const RECT& r : *copy) {
        LONG left = std::max<LONG>(r.left, 0), right = std::min<LONG>(r.right, width_);
        if (left >= right) continue;
        for (LONG y = std::max<LONG>(r.top, 0); y < r.bottom && y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                reinterpret_cast<const std::uint8_t*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.stride);
            std::copy(row + left, row + right, shown_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + left);
        }
    }
}

}  // namespace orvx::display
