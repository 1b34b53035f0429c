// Window surfaces for the GDI: each top-level window paints into a pixel
// surface of its own, sized to the part of its window rectangle within
// reach of the screen (FitSurface); its children paint
// into the same surface at their offset, clipped to their ancestors' client
// areas, to siblings above them (WS_CLIPSIBLINGS) and, for the client area,
// to their own children (WS_CLIPCHILDREN). The screen has a surface of its
// own, composed from the top-level surfaces whenever someone looks at it
// after a window changed: the desktop colour and the taskbar strip first,
// then the visible windows from the bottom of the z-order up, layered
// windows blended with their constant alpha or keyed by their colour. Each
// composed frame goes to the display (display/display.h) with the
// rectangles that differ from the frame it was handed before.
#include "user/input/input.h"
#include "user/paint/display_link.h"
#include "user/paint/paint.h"
#include "user/window/child_index.h"
#include "user/window/window.h"

#include "display/display.h"
#include "display/screen.h"
#include "gdi/surface.h"

#include <algorithm>

namespace orvx::user {
namespace {

struct ScreenSurface {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> presented;  // the frame the display was handed last
    int width = 0;
    int height = 0;
    bool stale = true;
};

ScreenSurface& TheScreen() {
    static ScreenSurface* s = [] {
        auto* surface = new ScreenSurface;
        const auto& info = orvx::display::Screen();
        surface->width = info.width;
        surface->height = info.height;
        surface->pixels.assign(static_cast<size_t>(info.width) * static_cast<size_t>(info.height), 0);
        return surface;
    }();
    return *s;
}

void Subtract(std::vector<RECT>& list, const RECT& cut) { SubtractRect(list, cut); }

// How far beyond the screen a surface keeps a window's pixels, in screen
// widths and heights: a window dragged partly off the screen and back
// keeps what it drew, while a window far larger than the screen costs no
// more than the screen and this margin.
constexpr LONG kReach = 1;

// The part of a top-level window its surface holds, in window coordinates:
// the window rectangle within reach of the screen, or a single pixel at the
// window's corner when nothing of it is.
RECT KeptArea(const Window* top) {
    const auto& screen = display::Screen();
    LONG mx = screen.width * kReach, my = screen.height * kReach;
    RECT reach{-mx, -my, screen.width + mx, screen.height + my};
    const RECT& window = top->windowRect;
    RECT kept;
    if (!IntersectRect(&kept, &window, &reach)) kept = RECT{window.left, window.top, window.left + 1, window.top + 1};
    OffsetRect(&kept, -window.left, -window.top);
    return kept;
}

RECT HeldArea(const Window* top) {
    return RECT{top->surfaceOrigin.x, top->surfaceOrigin.y, top->surfaceOrigin.x + top->surfaceWidth,
                top->surfaceOrigin.y + top->surfaceHeight};
}

}  // namespace

// Keeps the pixels the new area shares with the old one; the rest of the
// window the surface newly holds was never kept and is painted again (a
// resize's own new part is invalidated by the resize too, to the same
// update area). False when the memory for the surface cannot be had.
bool FitSurface(Window* top) {
    RECT kept = KeptArea(top);
    RECT held = HeldArea(top);
    bool hadPixels = !top->surface.empty();
    if (hadPixels && EqualRect(&kept, &held)) return true;
    int width = Width(kept), height = Height(kept);
    std::vector<std::uint32_t> fitted;
#if defined(__cpp_exceptions)
    try {
        fitted.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
#else
    fitted.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);  // out of memory ends the program
#endif
    RECT both;
    if (hadPixels && IntersectRect(&both, &held, &kept))
        for (LONG y = both.top; y < both.bottom; ++y)
            std::copy_n(top->surface.data() +
                            static_cast<size_t>(y - held.top) * static_cast<size_t>(top->surfaceWidth) +
                            static_cast<size_t>(both.left - held.left),
                        static_cast<size_t>(both.right - both.left),
                        fitted.data() + static_cast<size_t>(y - kept.top) * static_cast<size_t>(width) +
                            static_cast<size_t>(both.left - kept.left));
    top->surface.swap(fitted);
    top->surfaceWidth = width;
    top->surfaceHeight = height;
    top->surfaceOrigin = POINT{kept.left, kept.top};
    top->shownStale = true;
    TheScreen().stale = true;
    if (!hadPixels) return true;
    std::vector<RECT> unkept{kept};
    SubtractRect(unkept, held);
    RECT client = top->clientRect;
    OffsetRect(&client, -top->windowRect.left, -top->windowRect.top);
    for (RECT r : unkept) {
        RECT inClient;
        if (!IntersectRect(&inClient, &r, &client) || !EqualRect(&inClient, &r)) top->frameUpdate = true;
        NoteWork(top);
        if (IntersectRect(&inClient, &r, &client)) {
            OffsetRect(&inClient, -client.left, -client.top);
            InvalidateExposed(top, inClient);
        }
    }
    return true;
}

// Removes `cut` from every rectangle of `list`, keeping them disjoint.
void SubtractRect(std::vector<RECT>& list, const RECT& cut) {
    if (std::none_of(list.begin(), list.end(), [&](const RECT& r) { return Meet(r, cut); })) return;
    std::vector<RECT> out;
    for (const RECT& r : list) {
        RECT i;
        if (!IntersectRect(&i, &r, &cut)) {
            out.push_back(r);
            continue;
        }
        if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
    list.swap(out);
}

namespace {

RECT Bounds(const std::vector<RECT>& list) {
    RECT b{0, 0, 0, 0};
    for (const RECT& r : list) UnionRect(&b, &b, &r);
    return b;
}

// The siblings above w, nearest first, then the children of w, top first,
// cut out of `clip` where they show; only the windows that meet the clip
// when the cutting begins are looked at (window/child_index.h).
void ClipToSiblingsAbove(std::vector<RECT>& clip, const Window* w) {
    if (!(w->style & WS_CLIPSIBLINGS) || clip.empty()) return;
    RECT bounds = Bounds(clip);
    std::vector<Window*> near;
    ChildrenMeeting(w->parent, bounds, near);
    auto above = std::lower_bound(near.begin(), near.end(), w,
                                  [](const Window* a, const Window* b) { return a->zKey < b->zKey; });
    for (auto it = above; it != near.begin() && !clip.empty();) {
        const Window* s = *--it;
        if ((s->style & WS_VISIBLE) && Meet(bounds, s->windowRect)) {
            Subtract(clip, s->windowRect);
            bounds = Bounds(clip);
        }
    }
}

void ClipToChildren(std::vector<RECT>& clip, const Window* w) {
    if (clip.empty()) return;
    RECT bounds = Bounds(clip);
    std::vector<Window*> near;
    ChildrenMeeting(w, bounds, near);
    for (auto it = near.begin(); it != near.end() && !clip.empty(); ++it) {
        const Window* c = *it;
        if ((c->style & WS_VISIBLE) && Meet(bounds, c->windowRect)) {
            Subtract(clip, c->windowRect);
            bounds = Bounds(clip);
        }
    }
}

// What of `w` (its client area when `client`) its ancestors' client areas
// and the siblings above it and above them leave visible, in screen
// coordinates; kept with the window until the tree or a geometry changes.
const std::vector<RECT>& VisibleParts(Window* w, const Window* top, bool client) {
    Window::VisibleParts& kept = w->visible[client ? 1 : 0];
    std::uint64_t now = TreeGeneration();
    if (kept.generation == now) return kept.parts;
    std::vector<RECT>& clip = kept.parts;
    clip.clear();
    if (VisibleOnScreen(w)) clip.push_back(client ? w->clientRect : w->windowRect);
    for (Window* a = w; a != top && !clip.empty(); a = a->parent) {
        ClipToSiblingsAbove(clip, a);
        std::vector<RECT> inside;
        for (const RECT& r : clip) {
            RECT i;
            if (IntersectRect(&i, &r, &a->parent->clientRect)) inside.push_back(i);
        }
        clip.swap(inside);
    }
    kept.generation = now;
    return clip;
}

std::uint32_t Pixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

void FillScreen(ScreenSurface& s, const RECT& r, std::uint32_t value) {
    for (LONG y = r.top < 0 ? 0 : r.top; y < r.bottom && y < s.height; ++y) {
        std::uint32_t* row = s.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(s.width);
        for (LONG x = r.left < 0 ? 0 : r.left; x < r.right && x < s.width; ++x) row[x] = value;
    }
}

void Blend(ScreenSurface& s, const Window* t) {
    bool layered = (t->exStyle & WS_EX_LAYERED) != 0;
    // A layered window shows nothing until its attributes are set.
    if (layered && !t->layeredSet) return;
    DWORD flags = layered ? t->layeredFlags : 0;
    unsigned alpha = (flags & LWA_ALPHA) ? t->layeredAlpha : 255;
    bool keyed = (flags & LWA_COLORKEY) != 0;
    std::uint32_t key = Pixel(t->layeredKey);
    // A surface not fitted since the window shrank shows only its window's part.
    LONG left = t->windowRect.left + t->surfaceOrigin.x, top = t->windowRect.top + t->surfaceOrigin.y;
    int w = static_cast<int>(std::min<LONG>(t->surfaceWidth, t->windowRect.right - left));
    int h = static_cast<int>(std::min<LONG>(t->surfaceHeight, t->windowRect.bottom - top));
    for (int y = 0; y < h; ++y) {
        LONG sy = top + y;
        if (sy < 0 || sy >= s.height) continue;
        const std::uint32_t* src = t->surface.data() + static_cast<size_t>(y) * static_cast<size_t>(t->surfaceWidth);
        std::uint32_t* dst = s.pixels.data() + static_cast<size_t>(sy) * static_cast<size_t>(s.width);
        for (int x = 0; x < w; ++x) {
            LONG sx = left + x;
            if (sx < 0 || sx >= s.width) continue;
            std::uint32_t p = src[x] & 0xFFFFFF;
            if (keyed && p == key) continue;
            if (alpha == 255) {
                dst[sx] = p;
                continue;
            }
            std::uint32_t d = dst[sx], out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                unsigned a = (p >> shift) & 0xFF, b = (d >> shift) & 0xFF;
                out |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
            }
            dst[sx] = out;
        }
    }
}

void Compose(ScreenSurface& s) {
    s.stale = false;
    RECT all{0, 0, s.width, s.height};
    FillScreen(s, all, Pixel(GetSysColor(COLOR_DESKTOP)));
    const RECT& area = orvx::display::Screen().workArea;
    // The taskbar strip: the screen outside the work area.
    if (area.bottom < s.height)
        FillScreen(s, RECT{0, area.bottom, s.width, s.height}, Pixel(GetSysColor(COLOR_3DFACE)));
    if (area.top > 0) FillScreen(s, RECT{0, 0, s.width, area.top}, Pixel(GetSysColor(COLOR_3DFACE)));
    for (const Window* t = Desktop()->lastChild; t; t = t->prev)
        if ((t->style & WS_VISIBLE) && !t->destroying && !t->surface.empty()) Blend(s, t);
}

// Hands the composed frame to the display, with what changed since the last.
void Present(ScreenSurface& s) {
    // A display of windows one by one is handed the windows instead.
    if (display::CurrentDisplay().ShowsWindows()) return;
    const display::Frame now{s.pixels.data(), s.width, s.height, s.width * 4};
    std::vector<RECT> changed;
    if (s.presented.size() != s.pixels.size()) changed.push_back(RECT{0, 0, s.width, s.height});
    else changed = display::ChangedRects(display::Frame{s.presented.data(), s.width, s.height, s.width * 4}, now);
    if (changed.empty()) return;
    s.presented = s.pixels;
    display::CurrentDisplay().Present(now, changed);
}

}  // namespace

// What a live display that shows windows one by one was handed last, to
// hand it nothing while nothing changed.
struct ShownWindow {
    std::uintptr_t id;
    RECT rect;
    bool minimized, active, popup, topmost;
    unsigned char alpha;
    std::string title;
    std::uintptr_t owner;
};

bool SameWindow(const ShownWindow& a, const display::WindowImage& b) {
    return a.id == b.id && EqualRect(&a.rect, &b.rect) && a.minimized == b.minimized && a.active == b.active &&
           a.popup == b.popup && a.topmost == b.topmost && a.alpha == b.alpha && a.title == b.title &&
           a.owner == b.owner;
}

// Menus, tooltips and other captionless tool or topmost popups come and go
// with the program's own input: the desktop must not manage or focus them.
bool TransientPopup(const Window* t) {
    if (!(t->style & WS_POPUP) || (t->style & WS_CAPTION) == WS_CAPTION) return false;
    if (t->windowClass && t->windowClass->name == "#32768") return true;
    return (t->exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) != 0;
}

void PresentWindows(display::Display& d) {
    static auto* shown = new std::vector<ShownWindow>;
    std::vector<display::WindowImage> list;
    bool changed = false;
    HWND active = ActiveWindow();
    for (Window* t = Desktop()->firstChild; t; t = t->next) {
        if (!(t->style & WS_VISIBLE) || t->destroying || t->surface.empty()) continue;
        // A layered window shows nothing until its attributes are set.
        if ((t->exStyle & WS_EX_LAYERED) && !t->layeredSet) continue;
        display::WindowImage image;
        image.id = reinterpret_cast<std::uintptr_t>(t->handle);
        // A window larger than the reach of the screen shows the part its surface holds.
        RECT whole{0, 0, Width(t->windowRect), Height(t->windowRect)}, held = HeldArea(t);
        if (!IntersectRect(&image.rect, &held, &whole)) image.rect = whole;
        OffsetRect(&image.rect, t->windowRect.left, t->windowRect.top);
        image.minimized = (t->style & WS_MINIMIZE) != 0;
        image.active = t->handle == active;
        image.popup = TransientPopup(t);
        image.topmost = (t->exStyle & WS_EX_TOPMOST) != 0;
        if (t->owner) image.owner = reinterpret_cast<std::uintptr_t>(t->owner->handle);
        if ((t->exStyle & WS_EX_LAYERED) && (t->layeredFlags & LWA_ALPHA)) image.alpha = t->layeredAlpha;
        image.title = t->text;
        image.pixels = t->surface.data();
        image.width = t->surfaceWidth;
        image.height = t->surfaceHeight;
        image.stride = t->surfaceWidth * 4;
        size_t i = list.size();
        // New in the list, or changed since: the display copies its pixels.
        image.changed = t->shownStale || i >= shown->size() || (*shown)[i].id != image.id;
        changed = changed || image.changed || !SameWindow((*shown)[i], image);
        t->shownStale = false;
        list.push_back(std::move(image));
    }
    if (!changed && list.size() == shown->size()) return;
    shown->clear();
    for (const auto& w : list)
        shown->push_back(
            ShownWindow{w.id, w.rect, w.minimized, w.active, w.popup, w.topmost, w.alpha, w.title, w.owner});
    d.PresentWindows(list);
}

void ScreenChanged() { TheScreen().stale = true; }

void PresentChanges() {
    display::Display& d = display::CurrentDisplay();
    if (d.ShowsWindows()) {
        PresentWindows(d);
        return;
    }
    ScreenSurface& s = TheScreen();
    if (s.stale) Compose(s), Present(s);
}

bool DescribeWindowSurface(HWND hwnd, bool client, gdi::WindowDrawable* out) {
    if (!out) return false;
    if (!hwnd) {
        ScreenSurface& s = TheScreen();
        if (s.stale) Compose(s), Present(s);
        out->pixels = s.pixels.data();
        out->width = s.width;
        out->height = s.height;
        out->stride = s.width * 4;
        out->origin = POINT{0, 0};
        out->clip.assign(1, RECT{0, 0, s.width, s.height});
        return true;
    }
    Window* w = FindWindowRecord(hwnd);
    if (!w || w == Desktop()) return false;
    // Whoever asks for a window's pixels may change them.
    TheScreen().stale = true;
    Window* top = w;
    while (top->parent && top->parent != Desktop()) top = top->parent;
    top->shownStale = true;
    if (!FitSurface(top)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    // Everything is worked out in screen coordinates, then moved into the
    // surface of the top-level window.
    RECT area = client ? w->clientRect : w->windowRect;
    std::vector<RECT> clip = VisibleParts(w, top, client);
    // BeginPaint's DC draws only into the update area it took.
    if (client && w->painting) {
        std::vector<RECT> inside;
        for (const RECT& r : clip)
            for (RECT p : w->paintClip) {
                OffsetRect(&p, w->clientRect.left, w->clientRect.top);
                RECT i;
                if (IntersectRect(&i, &r, &p)) inside.push_back(i);
            }
        clip.swap(inside);
    }
    // The children it clips, those that meet what is left.
    if (client && (w->style & WS_CLIPCHILDREN)) ClipToChildren(clip, w);
    // Surface coordinates: the window's, less the corner the surface holds.
    LONG left = top->windowRect.left + top->surfaceOrigin.x, topEdge = top->windowRect.top + top->surfaceOrigin.y;
    for (RECT& r : clip) OffsetRect(&r, -left, -topEdge);
    out->pixels = top->surface.data();
    out->width = top->surfaceWidth;
    out->height = top->surfaceHeight;
    out->stride = top->surfaceWidth * 4;
    out->origin = POINT{area.left - left, area.top - topEdge};
    out->clip = std::move(clip);
    return true;
}

}  // namespace orvx::user
