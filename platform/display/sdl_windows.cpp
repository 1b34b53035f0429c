// The windows mode's desktop windows: made, placed, stacked, iconified and
// painted to follow what the program hands over; only what changed is sent
// to the X server (a move or resize only when the rectangle moved, the
// stacking only when the order changed, the pixels only where they differ).
#include "display/sdl_windows.h"

#include <algorithm>

namespace orvx::display {
namespace {

// Window texts are ANSI (Latin-1 here); SDL wants UTF-8.
std::string Utf8(const std::string& ansi) {
    std::string out;
    for (unsigned char c : ansi) {
        if (c < 0x80) out += static_cast<char>(c);
        else out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

int Width(const RECT& r) { return static_cast<int>(r.right - r.left); }
int Height(const RECT& r) { return static_cast<int>(r.bottom - r.top); }

}  // namespace

SdlWindows::~SdlWindows() {
    for (Shown& s : shown_) Destroy(s);
}

SdlWindows::Shown* SdlWindows::Find(Uint32 sdlId) {
    for (Shown& s : shown_)
        if (s.sdlId == sdlId) return &s;
    return nullptr;
}

SdlWindows::Shown* SdlWindows::FindId(std::uintptr_t id) {
    for (Shown& s : shown_)
        if (s.id == id) return &s;
    return nullptr;
}

void SdlWindows::Destroy(Shown& s) {
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
}

bool SdlWindows::Create(Shown& s, const WantedWindow& w) {
    // Popups (menus, tooltips) are left alone by the window manager: no
    // frame, no focus, no taskbar entry.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (w.popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    if (w.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    s.window = SDL_CreateWindow(Utf8(w.title).c_str(), static_cast<int>(w.rect.left), static_cast<int>(w.rect.top),
                                std::max(1, Width(w.rect)), std::max(1, Height(w.rect)), flags);
    if (!s.window) return false;
    s.id = w.id;
    s.sdlId = SDL_GetWindowID(s.window);
    s.rect = w.rect;
    s.popup = w.popup;
    s.topmost = w.topmost;
    s.title = w.title;
    s.alpha = 255;
    if (X11WindowOf(s.window, &s.x)) {
        X11SetNoDecorations(s.x);
        if (!xdisplay_) {
            xdisplay_ = s.x.display;
            windowManager_ = X11HasWindowManager(xdisplay_);
        }
    }
    return true;
}

// Moves, resizes and restyles a window that exists to match `w`.
void SdlWindows::Place(Shown& s, const WantedWindow& w) {
    if (w.rect.left != s.rect.left || w.rect.top != s.rect.top) {
        SDL_SetWindowPosition(s.window, static_cast<int>(w.rect.left), static_cast<int>(w.rect.top));
        s.moves.push_back(POINT{w.rect.left, w.rect.top});
        if (s.moves.size() > 64) s.moves.pop_front();
    }
    if (Width(w.rect) != Width(s.rect) || Height(w.rect) != Height(s.rect)) {
        SDL_SetWindowSize(s.window, std::max(1, Width(w.rect)), std::max(1, Height(w.rect)));
        s.pixels.clear();  // a new surface: everything is painted again
    }
    s.rect = w.rect;
    if (w.title != s.title) SDL_SetWindowTitle(s.window, Utf8(w.title).c_str()), s.title = w.title;
    if (w.topmost != s.topmost)
        SDL_SetWindowAlwaysOnTop(s.window, w.topmost ? SDL_TRUE : SDL_FALSE), s.topmost = w.topmost;
}

// Puts the window's pixels where they differ from what it shows, all of
// them when `whole` (a surface that was just made or a window just mapped).
void SdlWindows::Paint(Shown& s, WindowPixels* fresh, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (!surface) return;
    int w = Width(s.rect), h = Height(s.rect);
    std::vector<RECT> rects;
    if (fresh && fresh->width == w && fresh->height == h && !fresh->pixels.empty()) {
        if (s.pixels.size() != fresh->pixels.size()) whole = true;
        if (!whole) rects = ChangedRects(Frame{s.pixels.data(), w, h, w * 4}, Frame{fresh->pixels.data(), w, h, w * 4});
        s.pixels.swap(fresh->pixels);
    }
    if (s.pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return;  // nothing to show yet
    if (whole) rects.assign(1, RECT{0, 0, w, h});
    if (rects.empty()) return;
    // The surface is the window's size as SDL knows it, which a window
    // manager may have refused to change: copy what fits.
    std::vector<SDL_Rect> update;
    for (const RECT& r : rects) {
        int right = std::min<int>(r.right, surface->w), bottom = std::min<int>(r.bottom, surface->h);
        if (r.left >= right || r.top >= bottom) continue;
        SDL_Rect u{static_cast<int>(r.left), static_cast<int>(r.top), right - static_cast<int>(r.left),
                   bottom - static_cast<int>(r.top)};
        const std::uint32_t* from = s.pixels.data() + static_cast<size_t>(u.y) * w + u.x;
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(u.y) * surface->pitch +
                   static_cast<size_t>(u.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(u.w, u.h, SDL_PIXELFORMAT_RGB888, from, w * 4, surface->format->format, to, surface->pitch);
        update.push_back(u);
    }
    if (!update.empty()) SDL_UpdateWindowSurfaceRects(s.window, update.data(), static_cast<int>(update.size()));
}

void SdlWindows::Show(const std::vector<WantedWindow>& topFirst, std::vector<WindowPixels>& fresh) {
    // Windows no longer handed over are gone.
    for (Shown& s : shown_) {
        bool wanted =
            std::any_of(topFirst.begin(), topFirst.end(), [&](const WantedWindow& w) { return w.id == s.id; });
        if (!wanted) {
            Destroy(s);
            if (desktopActive_ == s.id) desktopActive_ = 0;
        }
    }
    std::erase_if(shown_, [](const Shown& s) { return !s.window; });

    bool mappedAny = false;
    // Bottom to top, so new windows go up in the program's order.
    for (size_t i = topFirst.size(); i-- > 0;) {
        const WantedWindow& w = topFirst[i];
        WindowPixels* pixels = i < fresh.size() ? &fresh[i] : nullptr;
        Shown* s = FindId(w.id);
        if (!s) {
            if (w.minimized || Width(w.rect) <= 0 || Height(w.rect) <= 0) continue;
            Shown made;
            if (!Create(made, w)) continue;
            shown_.push_back(std::move(made));
            s = &shown_.back();
        } else {
            Place(*s, w);
        }
        // The desktop keeps an owned window above its owner (the owner comes
        // first here, being lower).
        if (w.owner != s->owner)
            if (Shown* owner = FindId(w.owner)) SDL_SetWindowModalFor(s->window, owner->window), s->owner = w.owner;
        if (w.alpha != s->alpha) SDL_SetWindowOpacity(s->window, w.alpha / 255.0f), s->alpha = w.alpha;
        bool whole = false;
        if (w.minimized) {
            if (s->mapped && !s->minimized) {
                // Without a window manager nothing would iconify it: hide it.
                if (windowManager_ && !s->popup) SDL_MinimizeWindow(s->window);
                else SDL_HideWindow(s->window), s->mapped = false;
            }
            s->minimized = true;
        } else if (!s->mapped || s->minimized) {
            if (s->mapped && s->minimized) SDL_RestoreWindow(s->window);
            else SDL_ShowWindow(s->window);
            s->mapped = true;
            s->minimized = false;
            whole = true;  // an X window keeps nothing while it is not shown
            mappedAny = true;
        }
        if (s->mapped && !s->minimized) Paint(*s, pixels, whole);
        else if (pixels && !pixels->pixels.empty()) s->pixels.swap(pixels->pixels);
    }

    // The active window moved: raise it and give it the keyboard.
    std::uintptr_t active = 0;
    for (const WantedWindow& w : topFirst)
        if (w.active) active = w.id;
    Shown* focus = active ? FindId(active) : nullptr;
    bool raised = false;
    if (active != programActive_) {
        programActive_ = active;
        if (focus && focus->mapped && !focus->minimized && !focus->popup) {
            SDL_RaiseWindow(focus->window);
            SDL_SetWindowInputFocus(focus->window);
            desktopActive_ = active;
            raised = true;
        }
    } else if (mappedAny && !windowManager_ && focus && focus->mapped && !focus->popup) {
        // Without a window manager SDL gives the keyboard to every window it
        // maps: give it back to the active one.
        SDL_SetWindowInputFocus(focus->window);
    }

    // The stacking, topmost first, when it changed.
    std::vector<unsigned long> order;
    for (const WantedWindow& w : topFirst) {
        Shown* s = FindId(w.id);
        if (s && s->mapped && !s->minimized && s->x.window) order.push_back(s->x.window);
    }
    if (raised || mappedAny || order != stacked_) {
        X11Restack(xdisplay_, order);
        stacked_ = order;
    }
}

bool SdlWindows::Translate(const SDL_WindowEvent& e, Event* out) {
    Shown* s = Find(e.windowID);
    if (!s) return false;
    *out = Event{};
    out->window = s->id;
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        out->kind = Event::Kind::Close;
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
        // Uncovered: X kept nothing of it, the surface has it all.
        if (s->mapped && !s->minimized) SDL_UpdateWindowSurface(s->window);
        return false;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (s->minimized) return false;  // as asked
        // SDL says so for every unmapping, also the one of a window manager
        // taking a mapped window over, which maps it again at once.
        if (!X11IsIconic(s->x)) return false;
        s->minimized = true;
        out->kind = Event::Kind::Minimize;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        if (!s->minimized) return false;
        s->minimized = false;
        SDL_UpdateWindowSurface(s->window);
        out->kind = Event::Kind::Restore;
        return true;
    case SDL_WINDOWEVENT_MOVED: {
        // While a window manager takes a mapped window over (reparents it
        // into a frame of its own) SDL may report a position that is none
        // at all: the X server says where the window really is.
        POINT at{e.data1, e.data2};
        int x = 0, y = 0;
        if (X11RootPosition(s->x, &x, &y)) at = POINT{x, y};
        // Our own moves come back late during a drag; only a position that
        // was never asked for is the desktop's doing.
        auto ours =
            std::find_if(s->moves.begin(), s->moves.end(), [&](const POINT& p) { return p.x == at.x && p.y == at.y; });
        if (ours != s->moves.end()) {
            s->moves.erase(s->moves.begin(), ours + 1);
            return false;
        }
        if (at.x == s->rect.left && at.y == s->rect.top) return false;
        s->moves.clear();
        s->rect = RECT{at.x, at.y, at.x + Width(s->rect), at.y + Height(s->rect)};
        out->kind = Event::Kind::Move;
        out->pt = at;
        return true;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Only a window manager moves the focus on its own; without one
        // every focus change is an echo of ours. One may have started since
        // the first window was made: the server is asked again.
        if (!windowManager_ && xdisplay_) windowManager_ = X11HasWindowManager(xdisplay_);
        if (!windowManager_ || s->popup || s->id == desktopActive_) return false;
        desktopActive_ = s->id;
        out->kind = Event::Kind::Activate;
        return true;
    default:
        return false;
    }
}

bool SdlWindows::FocusLeft(Event* out) {
    if (!desktopActive_ || SDL_GetKeyboardFocus()) return false;
    if (!windowManager_ && xdisplay_) windowManager_ = X11HasWindowManager(xdisplay_);
    if (!windowManager_) return false;
    desktopActive_ = 0;
    *out = Event{};
    out->kind = Event::Kind::DeactivateApp;
    return true;
}

}  // namespace orvx::display
