// The window manager's side of a live display (display/display.h): frames
// go out when the thread that runs the windows goes idle, and what the
// person does on the desktop comes back as input. Mouse and keys take the
// path SendInput takes; the desktop's focus changes activate our windows
// or deactivate the program; closing, iconifying or moving a desktop window
// becomes the window's own command, as the caption buttons give it.
//
// One thread serves the display: the first that asks while it has a
// top-level window. The display wakes it through its queue whenever events
// come in; nothing polls.
#include "user/input/input.h"
#include "user/message/queue.h"
#include "user/paint/display_link.h"
#include "user/system/cursor_count.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "display/display.h"
#include "gdi/icon.h"
#include "gdi/system_images.h"

#include <cstdio>

namespace orvx::user {
namespace {

std::atomic<ThreadQueue*> servingQueue{nullptr};

// Called by the display, from its own thread, when events are waiting.
void WakeServingThread() {
    ThreadQueue* q = servingQueue.load();
    if (!q) return;
    {
        std::lock_guard<std::mutex> lock(q->mutex);
        ++q->arrivals;
    }
    q->wake.notify_all();
}

display::Display* LiveDisplay() {
    static display::Display* live = [] {
        display::Display& d = display::CurrentDisplay();
        if (!d.Live()) return static_cast<display::Display*>(nullptr);
        d.SetWaker(&WakeServingThread);
        return &d;
    }();
    return live;
}

bool OwnsTopLevelWindow(DWORD thread) {
    for (const Window* t = Desktop()->firstChild; t; t = t->next)
        if (t->thread == thread && !t->destroying) return true;
    return false;
}

// The live display if this thread serves it (claiming it when no thread
// does yet and this one has windows), else null.
display::Display* Served() {
    display::Display* live = LiveDisplay();
    if (!live) return nullptr;
    ThreadQueue* mine = &CurrentQueue();
    ThreadQueue* serving = servingQueue.load();
    if (serving == mine) return live;
    if (serving || !OwnsTopLevelWindow(mine->thread)) return nullptr;
    if (!servingQueue.compare_exchange_strong(serving, mine)) return nullptr;
    return live;
}

// The cursor's pixels as the desktop shows them: the AND mask makes pixels
// transparent, monochrome cursors are black and white.
display::Cursor DescribeCursor(HCURSOR handle) {
    display::Cursor c;
    c.id = reinterpret_cast<std::uintptr_t>(handle);
    gdi::Icon* icon = handle ? gdi::FindIcon(handle) : nullptr;
    if (!icon) {
        c.id = 0;
        return c;
    }
    if (const gdi::SystemImage* system = gdi::SystemImageOfHandle(handle)) c.system = system->id;
    c.width = icon->width;
    c.height = icon->height;
    c.hotSpot = icon->hotSpot;
    size_t n = static_cast<size_t>(icon->width) * static_cast<size_t>(icon->height);
    c.argb.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        bool clear = i < icon->mask.size() && icon->mask[i];
        if (!icon->color.empty()) {
            std::uint32_t p = icon->color[i];
            if (icon->alpha) c.argb[i] = p;
            else if (!clear) c.argb[i] = 0xFF000000u | p;
        } else if (i < icon->xorBits.size()) {
            bool bit = icon->xorBits[i] != 0;
            // Where the mask keeps the screen and the XOR bit inverts it
            // the desktop cannot invert: black stands in.
            if (!clear) c.argb[i] = bit ? 0xFFFFFFFFu : 0xFF000000u;
            else if (bit) c.argb[i] = 0xFF000000u;
        }
    }
    return c;
}

void PresentCursor(display::Display& d) {
    static HCURSOR shown = reinterpret_cast<HCURSOR>(-1);
    // ShowCursor's count below 0 hides the cursor whatever its shape.
    HCURSOR now = CursorDisplayCount() < 0 ? nullptr : GetCursor();
    if (now == shown) return;
    shown = now;
    d.SetCursor(DescribeCursor(now));
}

void SendMouse(DWORD flags, DWORD data) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.mouseData = data;
    SendInput(1, &in, sizeof in);
}

void MoveTo(POINT pt) {
    POINT now = CursorPosition();
    if (now.x != pt.x || now.y != pt.y) SetCursorPos(pt.x, pt.y);
}

void Button(const display::Event& e) {
    bool down = e.kind == display::Event::Kind::ButtonDown;
    MoveTo(e.pt);
    switch (e.button) {
    case 1:
        SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0);
        break;
    case 2:
        SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP, 0);
        break;
    case 3:
        SendMouse(down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP, 0);
        break;
    case 4:
    case 5:
        SendMouse(down ? MOUSEEVENTF_XDOWN : MOUSEEVENTF_XUP, e.button == 4 ? XBUTTON1 : XBUTTON2);
        break;
    default:
        break;
    }
}

void Key(const display::Event& e) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = e.vk;
    in.ki.wScan = e.scan;
    in.ki.dwFlags =
        (e.kind == display::Event::Kind::KeyUp ? KEYEVENTF_KEYUP : 0u) | (e.extended ? KEYEVENTF_EXTENDEDKEY : 0u);
    SendInput(1, &in, sizeof in);
}

// The top-level window of ours an event names, if it still lives.
Window* Named(const display::Event& e) {
    Window* w = FindWindowRecord(reinterpret_cast<HWND>(e.window));
    return w && IsTopLevel(w) && !w->destroying ? w : nullptr;
}

Window* FrontWindow() {
    if (Window* a = FindWindowRecord(ActiveWindow())) return a;
    for (Window* t = Desktop()->firstChild; t; t = t->next)
        if ((t->style & WS_VISIBLE) && !t->destroying) return t;
    return nullptr;
}

void Handle(const display::Event& e) {
    using Kind = display::Event::Kind;
    switch (e.kind) {
    case Kind::MouseMove:
        MoveTo(e.pt);
        break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
        Button(e);
        break;
    case Kind::Wheel:
    case Kind::HWheel:
        MoveTo(e.pt);
        SendMouse(e.kind == Kind::Wheel ? MOUSEEVENTF_WHEEL : MOUSEEVENTF_HWHEEL, static_cast<DWORD>(e.delta));
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        Key(e);
        break;
    case Kind::KeyTaken:
        KeyPressedElsewhere();
        break;
    case Kind::Activate:
        // A disabled window (the owner of a modal one) is not activated;
        // the window of its family that was active last (the box it waits
        // for) is activated instead, and comes to the front.
        if (Window* w = Named(e)) {
            if (w->style & WS_DISABLED) {
                Window* root = w;
                while (root->owner && root->owner != Desktop()) root = root->owner;
                if (Window* p = FindWindowRecord(GetLastActivePopup(root->handle))) w = p;
            }
            if (!(w->style & WS_DISABLED) && (w->style & WS_VISIBLE) && ActiveWindow() != w->handle)
                ActivateWindow(w, WA_ACTIVE);
        }
        break;
    case Kind::DeactivateApp:
        DeactivateApplication();
        break;
    case Kind::Close:
        // Closing the one window that shows the whole screen closes the
        // window the person works in: the active one, else the top one.
        if (Window* w = e.window ? Named(e) : FrontWindow()) PostMessageA(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case Kind::Minimize:
        if (Window* w = Named(e))
            if (!(w->style & WS_MINIMIZE)) PostMessageA(w->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case Kind::Restore:
        if (Window* w = Named(e))
            if (w->style & WS_MINIMIZE) PostMessageA(w->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case Kind::Lost:
        // Nothing shows any more and no input comes: the program's loop
        // ends as for a quit, so that it finishes the way it always does.
        std::fprintf(stderr, "orvalis: the desktop display went away; the program ends\n");
        PostQuitMessage(1);
        break;
    case Kind::Move:
        if (Window* w = Named(e))
            if (w->windowRect.left != e.pt.x || w->windowRect.top != e.pt.y)
                SetWindowPosInternal(w, nullptr, e.pt.x, e.pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
}

}  // namespace

bool PumpDisplayEvents() {
    display::Display* d = Served();
    if (!d) return false;
    bool any = false;
    display::Event e;
    while (d->NextEvent(&e)) {
        any = true;
        Handle(e);
    }
    return any;
}

void PresentIfIdle() {
    display::Display* d = Served();
    if (!d) return;
    PresentChanges();
    PresentCursor(*d);
}

bool DesktopClipboardText(std::string* text) {
    display::Display& d = display::CurrentDisplay();
    return d.Live() && d.ClipboardText(text);
}

bool SetDesktopClipboardText(const std::string& text) {
    display::Display& d = display::CurrentDisplay();
    return d.Live() && d.SetClipboardText(text);
}

}  // namespace orvx::user
