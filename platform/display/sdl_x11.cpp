// Xlib through dlopen: libX11 is already in the process (SDL opened it), and
// asking for it again gives the same library.
#include "display/sdl_x11.h"

#include "display/sdl_library.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>

namespace orvx::display {
namespace {

struct Xlib {
    int (*sync)(Display*, Bool) = nullptr;
    int (*restack)(Display*, Window*, int) = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    int (*getProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                       unsigned char**) = nullptr;
    int (*free)(void*) = nullptr;
    Window (*root)(Display*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    Bool (*queryExtension)(Display*, const char*, int*, int*, int*) = nullptr;
    XIOErrorHandler (*setIOErrorHandler)(XIOErrorHandler) = nullptr;
    int (*changeProperty)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
    Bool (*translate)(Display*, Window, Window, int, int, int*, int*, Window*) = nullptr;
    bool ok = false;
};

template <typename F>
void Load(void* lib, const char* name, F* out) {
    *out = reinterpret_cast<F>(dlsym(lib, name));
}

const Xlib& X() {
    static const Xlib x = [] {
        Xlib l;
        void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return l;
        Load(lib, "XSync", &l.sync);
        Load(lib, "XRestackWindows", &l.restack);
        Load(lib, "XInternAtom", &l.internAtom);
        Load(lib, "XGetWindowProperty", &l.getProperty);
        Load(lib, "XFree", &l.free);
        Load(lib, "XDefaultRootWindow", &l.root);
        Load(lib, "XSetErrorHandler", &l.setErrorHandler);
        Load(lib, "XQueryExtension", &l.queryExtension);
        Load(lib, "XSetIOErrorHandler", &l.setIOErrorHandler);
        Load(lib, "XChangeProperty", &l.changeProperty);
        Load(lib, "XTranslateCoordinates", &l.translate);
        l.ok = l.sync && l.restack && l.internAtom && l.getProperty && l.free && l.root && l.setErrorHandler &&
               l.queryExtension && l.setIOErrorHandler && l.changeProperty && l.translate;
        return l;
    }();
    return x;
}

// The window a WINDOW-typed property of `on` names, or 0.
Window WindowProperty(Display* d, Window on, Atom name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (X().getProperty(d, on, name, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        found = *reinterpret_cast<Window*>(data);
    if (data) X().free(data);
    return found;
}

}  // namespace

bool X11WindowOf(SDL_Window* window, X11Window* out) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    out->display = info.info.x11.display;
    out->window = info.info.x11.window;
    return true;
}

void X11Sync(void* display) {
    if (X().ok && display) X().sync(static_cast<Display*>(display), False);
}

void X11Restack(void* display, std::vector<unsigned long> topFirst) {
    if (!X().ok || !display || topFirst.size() < 2) return;
    X().restack(static_cast<Display*>(display), topFirst.data(), static_cast<int>(topFirst.size()));
}

void X11SetNoDecorations(const X11Window& window) {
    if (!X().ok || !window.display || !window.window) return;
    auto* d = static_cast<Display*>(window.display);
    // The Motif hints: flags, functions, decorations, input mode, status;
    // the flag says only the decorations are given, and none are wanted.
    constexpr long kDecorationsGiven = 1L << 1;
    const long hints[5] = {kDecorationsGiven, 0, 0, 0, 0};
    Atom atom = X().internAtom(d, "_MOTIF_WM_HINTS", False);
    X().changeProperty(d, window.window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints),
                       5);
}

bool X11RootPosition(const X11Window& window, int* x, int* y) {
    if (!X().ok || !window.display || !window.window) return false;
    auto* d = static_cast<Display*>(window.display);
    Window child = 0;
    return X().translate(d, window.window, X().root(d), 0, 0, x, y, &child) != False;
}

bool X11IsIconic(const X11Window& window) {
    if (!X().ok || !window.display || !window.window) return false;
    auto* d = static_cast<Display*>(window.display);
    // The manager keeps the ICCCM state in WM_STATE: a state, then an icon
    // window; 3 is IconicState.
    Atom wmState = X().internAtom(d, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = X().getProperty(d, window.window, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                                  &data) == Success &&
                  data && type == wmState && format == 32 && count >= 1 && *reinterpret_cast<long*>(data) == 3;
    if (data) X().free(data);
    return iconic;
}

void X11IgnoreErrors() {
    if (X().ok) X().setErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

namespace {
std::atomic<void (*)()> connectionLost{nullptr};
}

void X11OnConnectionLost(void (*lost)()) {
    if (!X().ok) return;
    connectionLost.store(lost);
    X().setIOErrorHandler([](Display*) -> int {
        if (void (*lost)() = connectionLost.load()) lost();
        return 0;
    });
}

int X11InputOpcode(void* display) {
    int opcode = -1, event = 0, error = 0;
    if (!X().ok || !display ||
        !X().queryExtension(static_cast<Display*>(display), "XInputExtension", &opcode, &event, &error))
        return -1;
    return opcode;
}

bool X11HasWindowManager(void* display) {
    if (!X().ok || !display) return false;
    auto* d = static_cast<Display*>(display);
    // The manager names a window of its own on the root, which names itself.
    Atom check = X().internAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // A manager that died leaves its window's number behind: asking the
    // gone window is an X error, which must not end the program.
    X().sync(d, False);
    XErrorHandler before = X().setErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window w = WindowProperty(d, X().root(d), check);
    bool found = w && WindowProperty(d, w, check) == w;
    X().sync(d, False);
    X().setErrorHandler(before);
    return found;
}

}  // namespace orvx::display
