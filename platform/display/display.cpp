// Which display runs, and the changed rectangles between two frames.
#include "display/display.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "display/headless.h"
#include "orvx.h"
#if defined(ORVX_HAVE_SDL2)
#include "display/sdl_display.h"
#endif

namespace orvx::display {
namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The mode ORVX_DISPLAY asks for; without it, a program on a desktop shows
// its windows there unless it runs a scripted session.
const char* ChosenMode() {
    const char* mode = std::getenv("ORVX_DISPLAY");
    if (mode && *mode) return mode;
    if (Set("ORVX_SCRIPT")) return "headless";
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") ? "windows" : "headless";
}

Display* MakeDisplay() {
    const char* mode = ChosenMode();
    if (std::strcmp(mode, "headless") == 0) return new HeadlessDisplay;
    if (std::strcmp(mode, "windows") != 0 && std::strcmp(mode, "desktop") != 0) {
        std::fprintf(stderr, "orvalis: ORVX_DISPLAY=%s is not headless, windows or desktop; running headless\n", mode);
        return new HeadlessDisplay;
    }
#if defined(ORVX_HAVE_SDL2)
    std::string why;
    if (Display* live = StartSdlDisplay(std::strcmp(mode, "desktop") == 0, &why)) return live;
    const char* x = std::getenv("DISPLAY");
    if (x && *x)
        std::fprintf(stderr, "orvalis: cannot open the X display DISPLAY=%s (%s); running headless\n", x, why.c_str());
    else std::fprintf(stderr, "orvalis: no desktop display (%s); running headless\n", why.c_str());
#else
    std::fprintf(stderr, "orvalis: built without an on-screen display; running headless\n");
#endif
    return new HeadlessDisplay;
}

std::atomic<Display*> installed{nullptr};
std::atomic<bool> made{false};

}  // namespace

Display& CurrentDisplay() {
    static Display* display = [] {
        made = true;
        Display* chosen = installed.load();
        return chosen ? chosen : MakeDisplay();
    }();
    return *display;
}

bool InstallDisplay(Display* display) {
    if (made || !display) return false;
    Display* none = nullptr;
    return installed.compare_exchange_strong(none, display);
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

BOOL OrvxDisplayIsLive(void) { return orvx::display::CurrentDisplay().Live() ? TRUE : FALSE; }
