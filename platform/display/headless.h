// The headless display: a virtual screen in memory that shows each frame it
// is handed. It is the display of tests, scripted runs and screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "display/display.h"

namespace orvx::display {

class HeadlessDisplay final : public Display {
  public:
    void Present(const Frame& frame, const std::vector<RECT>& changed) override;

    // What the virtual screen shows now, and its size.
    const std::vector<std::uint32_t>& Shown() const { return shown_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // How many frames it was handed.
    unsigned long Presented() const { return presented_; }

  private:
    std::vector<std::uint32_t> shown_;
    int width_ = 0;
    int height_ = 0;
    unsigned long presented_ = 0;
};

}  // namespace orvx::display
