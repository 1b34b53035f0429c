// The live display on SDL2. SDL runs on a thread of its own that sleeps in
// SDL_WaitEvent (on the X connection) until the desktop sends something or
// the program hands over work and wakes it with an event of ours. The
// program's thread only copies pixels and state under a lock; everything
// SDL is done on the SDL thread.
//
// Windows mode: each top-level window is a borderless desktop window
// (sdl_windows.cpp). Desktop mode: the whole virtual screen is one window
// named "Orvalis". Mouse positions are screen positions: in windows mode
// the X event's root position (a window position taken from SDL can be
// stale while the window is being dragged), in desktop mode the position
// within the one window.
#include "display/sdl_display.h"

#include "display/sdl_library.h"
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "display/sdl_cursor.h"
#include "display/sdl_keys.h"
#include "display/sdl_windows.h"
#include "display/sdl_x11.h"
#include "winapi.h"

namespace orvx::display {
namespace {

// SDL's mouse buttons as ours (1 left, 2 right, 3 middle, 4 and 5 the X buttons).
int ButtonOfSdl(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    case SDL_BUTTON_X1:
        return 4;
    case SDL_BUTTON_X2:
        return 5;
    default:
        return 0;
    }
}

// How long the program waits for the X server to answer at start.
constexpr int kStartSeconds = 10;

class SdlDisplay;
std::atomic<SdlDisplay*> theDisplay{nullptr};  // the one that watches the X connection

class SdlDisplay final : public Display {
  public:
    explicit SdlDisplay(bool wholeScreen) : whole_(wholeScreen) {}

    bool Start(std::string* why);

    bool Live() const override { return true; }
    bool ShowsWindows() const override { return !whole_; }
    void Present(const Frame& frame, const std::vector<RECT>& changed) override;
    void PresentWindows(const std::vector<WindowImage>& topFirst) override;
    void SetCursor(const Cursor& cursor) override;
    bool NextEvent(Event* out) override;
    void SetWaker(void (*wake)()) override { waker_.store(wake); }
    void Flush() override;
    bool RealScreen(int* width, int* height, RECT* workArea) override;
    bool ClipboardText(std::string* text) override;
    bool SetClipboardText(const std::string& text) override;

  private:
    // One window as handed over, with the pixels the SDL thread has not taken yet.
    struct Handed {
        WantedWindow wanted;
        WindowPixels pixels;
        int width = 0, height = 0;  // of the pixels copied last
        bool fresh = false;
    };

    void Run();
    void Wake();
    void Post(const Event& e);
    void Handle(const SDL_Event& e);
    void HandleX(const SDL_SysWMmsg& msg);
    void HandleXInput(const SDL_SysWMmsg& msg);
    void PostButton(unsigned int xButton, bool down, POINT root);
    static int SDLCALL Watch(void* self, SDL_Event* e);
    static void ConnectionLost();
    void Apply();
    // Runs `call` on the SDL thread and returns once it ran (or the
    // connection went away); false in that case.
    bool RunOnSdlThread(std::function<void()> call);
    void RunCalls();
    void ApplyScreen(void** xdisplay);

    const bool whole_;
    Uint32 wakeType_ = 0;
    std::atomic<bool> wakeQueued_{false};
    std::atomic<void (*)()> waker_{nullptr};

    // Set once the X connection is gone. From then on the program's calls
    // neither wait for the SDL thread (which stops in ConnectionLost) nor
    // take the lock (which it may hold), and NextEvent reports Lost once.
    std::atomic<bool> lost_{false};
    std::atomic<bool> lostReported_{false};
    std::atomic<bool> screenUnderLock_{false};  // ApplyScreen runs X calls with lock_ held

    std::mutex lock_;
    std::condition_variable cond_;
    // Start-up, set once by the SDL thread.
    bool started_ = false;
    bool failed_ = false;
    std::string why_;
    int screenWidth_ = 0, screenHeight_ = 0;
    RECT workArea_{};
    // Handed over by the program, taken by the SDL thread.
    std::vector<Handed> handed_;  // windows mode, topmost first
    bool windowsChanged_ = false;
    std::vector<std::uint32_t> screen_;  // desktop mode: the last frame
    int frameWidth_ = 0, frameHeight_ = 0;
    std::vector<RECT> screenChanged_;  // parts of screen_ not yet shown
    std::optional<Cursor> cursor_;
    unsigned long long flushAsked_ = 0, flushDone_ = 0;
    std::deque<std::function<void()>> calls_;  // for the SDL thread to run (the clipboard's)
    unsigned long long callsAsked_ = 0, callsDone_ = 0;
    std::deque<Event> events_;

    // The SDL thread's own.
    SdlWindows windows_;
    SdlCursors cursors_;
    std::set<int> keptDown_;  // SDL scancodes whose release and new press over a focus change are dropped
    SDL_Window* screenWindow_ = nullptr;
    SDL_Window* keeper_ = nullptr;
    int xinput_ = -1;  // the X Input extension's opcode
    std::vector<WantedWindow> wantedNow_;
    std::vector<WindowPixels> freshNow_;
};

bool SdlDisplay::Start(std::string* why) {
    std::thread(&SdlDisplay::Run, this).detach();
    std::unique_lock<std::mutex> hold(lock_);
    // An X server behind a network that drops the connection never answers:
    // the program does not wait for it longer than this.
    if (!cond_.wait_for(hold, std::chrono::seconds(kStartSeconds), [&] { return started_ || failed_; })) {
        *why = "the X server did not answer within " + std::to_string(kStartSeconds) + " s";
        return false;
    }
    if (failed_) *why = why_;
    return started_;
}

void SdlDisplay::Run() {
    // X11 also on a Wayland desktop (through XWayland): windows placed where
    // the program says, which Wayland does not allow.
    // (Above an SDL_VIDEODRIVER the user's environment may set for games.)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C in the terminal still ends the program
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::lock_guard<std::mutex> hold(lock_);
        why_ = SDL_GetError();
        failed_ = true;
        cond_.notify_all();
        return;
    }
    wakeType_ = SDL_RegisterEvents(1);
    X11IgnoreErrors();
    theDisplay.store(this);
    X11OnConnectionLost(&SdlDisplay::ConnectionLost);
    // SDL sleeps on the X connection only while it has a window to wake it
    // through (it polls otherwise): one that is never shown stays for good.
    keeper_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    // Characters come from TranslateMessage, as on Windows.
    SDL_StopTextInput();
    SDL_EventState(SDL_TEXTINPUT, SDL_DISABLE);
    SDL_EventState(SDL_TEXTEDITING, SDL_DISABLE);
    if (!whole_) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        X11Window x;
        if (keeper_ && X11WindowOf(keeper_, &x)) xinput_ = X11InputOpcode(x.display);
        SDL_AddEventWatch(&SdlDisplay::Watch, this);
    }
    SDL_DisplayMode mode;
    SDL_Rect usable;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) screenWidth_ = mode.w, screenHeight_ = mode.h;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            workArea_ = RECT{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
        else workArea_ = RECT{0, 0, screenWidth_, screenHeight_};
        started_ = true;
        cond_.notify_all();
    }
    SDL_Event e;
    for (;;) {
        if (!SDL_WaitEvent(&e)) {
            SDL_Delay(10);
            continue;
        }
        do Handle(e);
        while (SDL_PollEvent(&e));
        Event left;
        if (!whole_ && windows_.FocusLeft(&left)) Post(left);
        Apply();
    }
}

// On the SDL thread, inside the X call that found the connection gone:
// the program is told, and this thread stops here for good (Xlib would end
// the process if it returned). A lock it holds is given back first.
void SdlDisplay::ConnectionLost() {
    SdlDisplay* self = theDisplay.load();
    if (!self) std::_Exit(1);
    if (!self->lost_.exchange(true)) {
        if (self->screenUnderLock_.load()) self->lock_.unlock();
        self->cond_.notify_all();
        if (void (*wake)() = self->waker_.load()) wake();
    }
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// Wakes the SDL thread; one wake-up event waits at most.
void SdlDisplay::Wake() {
    if (wakeQueued_.exchange(true)) return;
    SDL_Event e{};
    e.type = wakeType_;
    SDL_PushEvent(&e);
}

void SdlDisplay::Post(const Event& e) {
    bool first;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // A move the program has not taken yet is only replaced: the
        // program never falls behind the pointer.
        if (e.kind == Event::Kind::MouseMove && !events_.empty() && events_.back().kind == Event::Kind::MouseMove) {
            events_.back() = e;
            return;
        }
        first = events_.empty();
        events_.push_back(e);
    }
    if (first)
        if (void (*wake)() = waker_.load()) wake();
}

bool SdlDisplay::NextEvent(Event* out) {
    if (lost_.load()) {
        if (lostReported_.exchange(true)) return false;
        *out = Event{};
        out->kind = Event::Kind::Lost;
        return true;
    }
    std::lock_guard<std::mutex> hold(lock_);
    if (events_.empty()) return false;
    *out = events_.front();
    events_.pop_front();
    return true;
}

// ------------------------------------------------------------ from the program

void SdlDisplay::PresentWindows(const std::vector<WindowImage>& topFirst) {
    if (lost_.load()) return;
    std::unique_lock<std::mutex> hold(lock_);
    std::vector<Handed> next;
    next.reserve(topFirst.size());
    bool changed = topFirst.size() != handed_.size();
    for (size_t i = 0; i < topFirst.size(); ++i) {
        const WindowImage& img = topFirst[i];
        auto before =
            std::find_if(handed_.begin(), handed_.end(), [&](const Handed& h) { return h.wanted.id == img.id; });
        Handed h;
        if (before != handed_.end()) h = std::move(*before);
        else changed = true;
        WantedWindow w{img.id,      img.rect,  img.minimized, img.active, img.popup,
                       img.topmost, img.alpha, img.title,     img.owner};
        const WantedWindow& was = h.wanted;
        if (i >= handed_.size() || handed_[i].wanted.id != img.id || was.rect.left != w.rect.left ||
            was.rect.top != w.rect.top || was.rect.right != w.rect.right || was.rect.bottom != w.rect.bottom ||
            was.minimized != w.minimized || was.active != w.active || was.topmost != w.topmost ||
            was.alpha != w.alpha || was.title != w.title || was.owner != w.owner)
            changed = true;
        h.wanted = std::move(w);
        bool newSize = h.width != img.width || h.height != img.height;
        if ((img.changed || newSize || before == handed_.end()) && img.pixels && img.width > 0 && img.height > 0) {
            h.pixels.width = h.width = img.width;
            h.pixels.height = h.height = img.height;
            h.pixels.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
            for (int y = 0; y < img.height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    reinterpret_cast<const std::uint8_t*>(img.pixels) + static_cast<std::ptrdiff_t>(y) * img.stride);
                std::memcpy(h.pixels.pixels.data() + static_cast<size_t>(y) * img.width, row,
                            static_cast<size_t>(img.width) * 4);
            }
            h.fresh = true;
            changed = true;
        }
        next.push_back(std::move(h));
    }
    handed_ = std::move(next);
    if (!changed) return;
    windowsChanged_ = true;
    hold.unlock();
    Wake();
}

void SdlDisplay::Present(const Frame& frame, const std::vector<RECT>& changed) {
    if (!whole_ || lost_.load()) return;
    {
        std::lock_guard<std::mutex> hold(lock_);
        std::vector<RECT> whole;
        const std::vector<RECT>* copy = &changed;
        if (frame.width != frameWidth_ || frame.height != frameHeight_) {
            frameWidth_ = frame.width;
            frameHeight_ = frame.height;
            screen_.assign(static_cast<size_t>(frameWidth_) * static_cast<size_t>(frameHeight_), 0);
            screenChanged_.clear();
            whole.push_back(RECT{0, 0, frameWidth_, frameHeight_});
            copy = &whole;
        }
        for (const RECT& r : *copy) {
            LONG left = std::max<LONG>(r.left, 0), right = std::min<LONG>(r.right, frameWidth_);
            LONG top = std::max<LONG>(r.top, 0), bottom = std::min<LONG>(r.bottom, frameHeight_);
            if (left >= right || top >= bottom) continue;
            for (LONG y = top; y < bottom; ++y) {
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(frame.pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * frame.stride);
                std::copy(row + left, row + right,
                          screen_.begin() + static_cast<std::ptrdiff_t>(y) * frameWidth_ + left);
            }
            screenChanged_.push_back(RECT{left, top, right, bottom});
        }
        if (screenChanged_.empty()) return;
    }
    Wake();
}

void SdlDisplay::SetCursor(const Cursor& cursor) {
    if (lost_.load()) return;
    {
        std::lock_guard<std::mutex> hold(lock_);
        cursor_ = cursor;
    }
    Wake();
}

void SdlDisplay::Flush() {
    if (lost_.load()) return;
    std::unique_lock<std::mutex> hold(lock_);
    unsigned long long ticket = ++flushAsked_;
    hold.unlock();
    Wake();
    hold.lock();
    // The connection may go while this waits, and the SDL thread with it.
    while (!cond_.wait_for(hold, std::chrono::milliseconds(100), [&] { return flushDone_ >= ticket; }))
        if (lost_.load()) return;
}

bool SdlDisplay::RunOnSdlThread(std::function<void()> call) {
    if (lost_.load()) return false;
    std::unique_lock<std::mutex> hold(lock_);
    calls_.push_back(std::move(call));
    unsigned long long ticket = ++callsAsked_;
    hold.unlock();
    Wake();
    hold.lock();
    while (!cond_.wait_for(hold, std::chrono::milliseconds(100), [&] { return callsDone_ >= ticket; }))
        if (lost_.load()) return false;
    return true;
}

// The desktop's clipboard belongs to the SDL thread, which answers other
// programs' requests for it from its event loop.
bool SdlDisplay::ClipboardText(std::string* text) {
    bool has = false;
    std::string got;
    if (!RunOnSdlThread([&] {
            if (!SDL_HasClipboardText()) return;
            char* t = SDL_GetClipboardText();
            if (t) {
                got = t;
                has = !got.empty();
                SDL_free(t);
            }
        }))
        return false;
    if (has) *text = std::move(got);
    return has;
}

bool SdlDisplay::SetClipboardText(const std::string& text) {
    bool done = false;
    if (!RunOnSdlThread([&] { done = SDL_SetClipboardText(text.c_str()) == 0; })) return false;
    return done;
}

bool SdlDisplay::RealScreen(int* width, int* height, RECT* workArea) {
    if (lost_.load()) return false;
    std::lock_guard<std::mutex> hold(lock_);
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return false;
    *width = screenWidth_;
    *height = screenHeight_;
    *workArea = workArea_;
    return true;
}

// ------------------------------------------------------------ on the SDL thread

// Runs the calls the program is waiting for.
void SdlDisplay::RunCalls() {
    std::deque<std::function<void()>> calls;
    unsigned long long asked;
    {
        std::lock_guard<std::mutex> hold(lock_);
        calls.swap(calls_);
        asked = callsAsked_;
    }
    if (calls.empty()) return;
    for (auto& call : calls) call();
    std::lock_guard<std::mutex> hold(lock_);
    callsDone_ = asked;
    cond_.notify_all();
}

// Takes what the program handed over and shows it.
void SdlDisplay::Apply() {
    RunCalls();
    std::optional<Cursor> cursor;
    bool windows = false;
    unsigned long long flush;
    void* xdisplay = nullptr;
    {
        std::lock_guard<std::mutex> hold(lock_);
        wakeQueued_.store(false);
        cursor.swap(cursor_);
        if (windowsChanged_) {
            windows = true;
            windowsChanged_ = false;
            wantedNow_.clear();
            freshNow_.resize(handed_.size());
            for (size_t i = 0; i < handed_.size(); ++i) {
                Handed& h = handed_[i];
                wantedNow_.push_back(h.wanted);
                freshNow_[i].pixels.clear();
                if (h.fresh) std::swap(freshNow_[i], h.pixels), h.fresh = false;
            }
        }
        flush = flushAsked_;
        if (whole_) {
            screenUnderLock_.store(true);
            ApplyScreen(&xdisplay);  // copies under the lock: the pixels are the program's
            screenUnderLock_.store(false);
        }
    }
    if (windows) {
        windows_.Show(wantedNow_, freshNow_);
        // Hand the buffers back for the next copy.
        std::lock_guard<std::mutex> hold(lock_);
        for (size_t i = 0; i < freshNow_.size() && i < handed_.size(); ++i)
            if (!handed_[i].fresh && handed_[i].pixels.pixels.empty()) {
                handed_[i].pixels.pixels.swap(freshNow_[i].pixels);
                handed_[i].pixels.width = freshNow_[i].width;
                handed_[i].pixels.height = freshNow_[i].height;
            }
    }
    if (cursor) cursors_.Show(*cursor);
    if (!xdisplay) xdisplay = windows_.XDisplay();
    bool flushWanted;
    {
        std::lock_guard<std::mutex> hold(lock_);
        flushWanted = flushDone_ < flush;
    }
    if (flushWanted) {
        X11Sync(xdisplay);
        std::lock_guard<std::mutex> hold(lock_);
        flushDone_ = flush;
        cond_.notify_all();
    }
}

// Desktop mode: the screen window follows the frame. Called with the lock held.
void SdlDisplay::ApplyScreen(void** xdisplay) {
    if (frameWidth_ <= 0 || frameHeight_ <= 0) return;
    bool whole = false;
    if (!screenWindow_) {
        screenWindow_ = SDL_CreateWindow("Orvalis", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameWidth_,
                                         frameHeight_, SDL_WINDOW_SHOWN);
        if (!screenWindow_) return;
        whole = true;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(screenWindow_, &w, &h);
    if (w != frameWidth_ || h != frameHeight_)
        SDL_SetWindowSize(screenWindow_, frameWidth_, frameHeight_), whole = true;
    X11Window x;
    if (X11WindowOf(screenWindow_, &x)) *xdisplay = x.display;
    if (whole) screenChanged_.assign(1, RECT{0, 0, frameWidth_, frameHeight_});
    SDL_Surface* surface = SDL_GetWindowSurface(screenWindow_);
    if (!surface || screenChanged_.empty()) return;
    std::vector<SDL_Rect> update;
    for (const RECT& r : screenChanged_) {
        int right = std::min<int>(r.right, surface->w), bottom = std::min<int>(r.bottom, surface->h);
        if (r.left >= right || r.top >= bottom) continue;
        SDL_Rect u{static_cast<int>(r.left), static_cast<int>(r.top), right - static_cast<int>(r.left),
                   bottom - static_cast<int>(r.top)};
        const std::uint32_t* from = screen_.data() + static_cast<size_t>(u.y) * frameWidth_ + u.x;
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(u.y) * surface->pitch +
                   static_cast<size_t>(u.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(u.w, u.h, SDL_PIXELFORMAT_RGB888, from, frameWidth_ * 4, surface->format->format, to,
                          surface->pitch);
        update.push_back(u);
    }
    screenChanged_.clear();
    if (!update.empty()) SDL_UpdateWindowSurfaceRects(screenWindow_, update.data(), static_cast<int>(update.size()));
}

// X buttons: 1 left, 2 middle, 3 right, 4-7 the wheels (a press per step,
// a release right after it), 8 and 9 back and forward.
void SdlDisplay::PostButton(unsigned int b, bool down, POINT root) {
    Event out;
    out.pt = root;
    if (b >= 4 && b <= 7) {
        if (!down) return;
        out.kind = b <= 5 ? Event::Kind::Wheel : Event::Kind::HWheel;
        out.delta = (b == 4 || b == 7) ? WHEEL_DELTA : -WHEEL_DELTA;
        Post(out);
        return;
    }
    static constexpr int kButtons[] = {0, 1, 3, 2, 0, 0, 0, 0, 4, 5};
    if (b >= sizeof kButtons / sizeof kButtons[0] || !kButtons[b]) return;
    out.kind = down ? Event::Kind::ButtonDown : Event::Kind::ButtonUp;
    out.button = kButtons[b];
    Post(out);
}

// The core X event under an SDL_SYSWMEVENT: mouse input at its root
// position.
void SdlDisplay::HandleX(const SDL_SysWMmsg& msg) {
    if (msg.subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = msg.msg.x11.event;
    switch (x.type) {
    case FocusOut:
        // A passive grab of the window manager took a key pressed over
        // ours (SDL leaves such focus changes out).
        if (x.xfocus.mode == NotifyGrab) {
            Event out;
            out.kind = Event::Kind::KeyTaken;
            Post(out);
        }
        return;
    case MotionNotify: {
        Event out;
        out.kind = Event::Kind::MouseMove;
        out.pt = POINT{x.xmotion.x_root, x.xmotion.y_root};
        Post(out);
        return;
    }
    case ButtonPress:
    case ButtonRelease:
        PostButton(x.xbutton.button, x.type == ButtonPress, POINT{x.xbutton.x_root, x.xbutton.y_root});
        return;
    default:
        return;
    }
}

// SDL takes the pointer's moves through the X Input extension while no
// button is held (the core events come only during a grab). Their data is
// there only while SDL hands the event to its watchers.
int SDLCALL SdlDisplay::Watch(void* self, SDL_Event* e) {
    if (e->type == SDL_SYSWMEVENT && e->syswm.msg) static_cast<SdlDisplay*>(self)->HandleXInput(*e->syswm.msg);
    return 0;
}

void SdlDisplay::HandleXInput(const SDL_SysWMmsg& msg) {
    if (msg.subsystem != SDL_SYSWM_X11) return;
    const XGenericEventCookie& c = msg.msg.x11.event.xcookie;
    if (c.type != GenericEvent || c.extension != xinput_ || !c.data) return;
    const auto* d = static_cast<const XIDeviceEvent*>(c.data);
    POINT root{static_cast<LONG>(d->root_x), static_cast<LONG>(d->root_y)};
    switch (c.evtype) {
    case XI_Motion: {
        Event out;
        out.kind = Event::Kind::MouseMove;
        out.pt = root;
        Post(out);
        return;
    }
    case XI_ButtonPress:
    case XI_ButtonRelease:
        PostButton(static_cast<unsigned int>(d->detail), c.evtype == XI_ButtonPress, root);
        return;
    default:
        return;
    }
}

// SDL lets go of every key when the keyboard focus leaves its window and
// presses again those still held when the focus comes to another: for the
// desktop, a key held while one of our windows passes the focus to another
// (the box that Alt+F4 opens while Alt is still down) never went up. True
// when the queue shows such a press of the key just released, in another
// window, before any release of it.
bool PressedAgainElsewhere(const SDL_KeyboardEvent& up) {
    SDL_Event next[64];
    int n = SDL_PeepEvents(next, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP);
    for (int i = 0; i < n; ++i) {
        if (next[i].key.keysym.scancode != up.keysym.scancode) continue;
        return next[i].type == SDL_KEYDOWN && !next[i].key.repeat && next[i].key.windowID != up.windowID;
    }
    return false;
}

void SdlDisplay::Handle(const SDL_Event& e) {
    Event out;
    switch (e.type) {
    case SDL_SYSWMEVENT:
        if (!whole_ && e.syswm.msg) HandleX(*e.syswm.msg);
        return;
    case SDL_MOUSEMOTION:
        if (!whole_ || e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.kind = Event::Kind::MouseMove;
        out.pt = POINT{e.motion.x, e.motion.y};
        Post(out);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!whole_ || !ButtonOfSdl(e.button.button)) return;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::ButtonDown : Event::Kind::ButtonUp;
        out.button = ButtonOfSdl(e.button.button);
        out.pt = POINT{e.button.x, e.button.y};
        Post(out);
        return;
    case SDL_MOUSEWHEEL: {
        if (!whole_) return;
        int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        out.pt = POINT{x, y};
        if (e.wheel.y) out.kind = Event::Kind::Wheel, out.delta = flip * e.wheel.y * WHEEL_DELTA, Post(out);
        if (e.wheel.x) out.kind = Event::Kind::HWheel, out.delta = flip * e.wheel.x * WHEEL_DELTA, Post(out);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int scancode = e.key.keysym.scancode;
        if (e.type == SDL_KEYUP && PressedAgainElsewhere(e.key)) {
            keptDown_.insert(scancode);
            return;
        }
        if (e.type == SDL_KEYDOWN && keptDown_.erase(scancode)) return;
        WindowsKey key;
        if (!WindowsKeyOf(e.key.keysym, (SDL_GetModState() & KMOD_NUM) != 0, &key)) return;
        out.kind = e.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp;
        out.vk = key.vk;
        out.scan = key.scan;
        out.extended = key.extended;
        Post(out);
        return;
    }
    case SDL_WINDOWEVENT:
        if (whole_) {
            if (screenWindow_ && e.window.windowID == SDL_GetWindowID(screenWindow_)) {
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(screenWindow_);
                // Closing the screen's window: window 0 stands for the
                // whole screen.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.kind = Event::Kind::Close, Post(out);
            }
            return;
        }
        if (windows_.Translate(e.window, &out)) Post(out);
        return;
    default:
        return;
    }
}

}  // namespace

Display* StartSdlDisplay(bool wholeScreen, std::string* why) {
    // Without an X server to reach SDL would wait for nothing: say so at once.
    const char* x = std::getenv("DISPLAY");
    if (!x || !*x) {
        *why = "DISPLAY is not set";
        return nullptr;
    }
    if (!LoadSdl(why)) return nullptr;
    auto* display = new SdlDisplay(wholeScreen);
    if (display->Start(why)) return display;
    // Kept, not deleted: its thread may still be on its way out (a display
    // that timed out waiting for its X server is still waiting).
    static auto* abandoned = new std::vector<SdlDisplay*>;
    abandoned->push_back(display);
    return nullptr;
}

}  // namespace orvx::display
