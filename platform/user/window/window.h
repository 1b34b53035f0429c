// The window manager's records: window classes, windows and the handle
// table that maps HWND values to them, and the window tree. Every part of
// platform/user reaches window state through here; the GDI never does: a
// window DC draws through the surface the window manager handed it
// (paint/window_dc.cpp, paint/surfaces.cpp).
//
// Handles are table entries (slot index in the low 16 bits, generation in
// the high bits), never pointers: a stale or foreign handle simply finds no
// live record. Window records belong to their slot and are reused, never
// freed, so a pointer kept across a callback can never dangle; code that
// keeps one across a SendMessage re-checks it with Alive().
#pragma once

#include "winapi/kernel.h"
#include "winapi/user.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvx::user {

struct ChildIndex;  // window/child_index.cpp

// Undocumented WINDOWPOS flags Windows itself sets when the client area kept
// its size or position; DefWindowProcA skips WM_SIZE/WM_MOVE on them.
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;
constexpr UINT kSwpStateChanged = 0x8000;

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menuName = nullptr;  // as registered: a resource number or menuNameText
    std::string menuNameText;
    std::vector<BYTE> extra;
    bool system = false;  // pre-registered by the layer
    int windowCount = 0;  // live windows of the class
    bool registered = true;
};

// A scroll bar's values (nonclient/scroll_bar.cpp): its range, page and
// position, where a dragged thumb stands, and the arrows EnableScrollBar
// turned off (ESB_*). A window has them for a bar from its creation with
// the bar's style or from the first call that sets them.
struct ScrollValues {
    bool present = false;
    int min = 0, max = 100;
    UINT page = 0;
    int pos = 0, trackPos = 0;
    bool tracking = false;
    UINT disabled = 0;
};

struct Property {
    std::string name;  // a string key
    ATOM atom = 0;     // an integer-atom key
    bool isString = true;
    HANDLE data = nullptr;
};

struct Window {
    // identity
    HWND handle = nullptr;
    DWORD thread = 0;
    WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;  // child id, or the menu handle of a top-level window
    LONG_PTR userData = 0;
    HMENU systemMenu = nullptr;  // the window's own copy of the window menu, once asked for
    bool noCloseItem = false;    // its class had CS_NOCLOSE when the window was created
    HICON bigIcon = nullptr;     // WM_SETICON's; the window does not own them
    HICON smallIcon = nullptr;

    // tree: parent's children in z-order, first = top
    Window* parent = nullptr;
    Window* owner = nullptr;
    Window* firstChild = nullptr;
    Window* lastChild = nullptr;
    Window* next = nullptr;  // below in z-order
    Window* prev = nullptr;  // above in z-order

    // geometry, in screen coordinates
    RECT windowRect{};
    RECT clientRect{};
    RECT restoreRect{};             // the normal-state window rect in parent coordinates
    bool restoreMaximized = false;  // minimised from the maximised state
    bool hiddenByOwner = false;     // hidden for SW_PARENTCLOSING, until SW_PARENTOPENING shows it

    // painting: the pending update area in client coordinates, disjoint
    // rectangles; the clip of the DC BeginPaint gave out, while it lasts
    std::vector<RECT> update;
    std::vector<RECT> paintClip;
    bool painting = false;
    bool erasePending = false;
    bool internalPaint = false;
    bool frameUpdate = false;  // WM_NCPAINT is due
    bool frameActive = false;  // the caption shows the active colours (WM_NCACTIVATE)
    // the surface a top-level window (and its children) paints into: the
    // part of the window that can come onto the screen, its top left corner
    // at surfaceOrigin in window coordinates (paint/surfaces.cpp)
    std::vector<std::uint32_t> surface;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    POINT surfaceOrigin{0, 0};
    bool shownStale = true;  // the surface may differ from what a live display was handed
    // the parts of the whole window ([0]) and of its client area ([1]) that
    // its ancestors and the siblings above them leave visible, in screen
    // coordinates, as worked out at TreeGeneration() `generation`
    struct VisibleParts {
        std::uint64_t generation = 0;
        std::vector<RECT> parts;
    };
    std::array<VisibleParts, 2> visible;

    ScrollValues scroll[2];  // the window's scroll bars, SB_HORZ and SB_VERT

    std::string text;
    std::vector<BYTE> extra;
    std::vector<Property> props;

    // life cycle
    bool created = false;       // WM_NCCREATE returned nonzero
    bool needSizeMove = false;  // WM_SIZE/WM_MOVE deferred to the first showing
    bool destroying = false;    // DestroyWindow has begun
    bool destroySent = false;   // WM_DESTROY has been sent
    bool ncDestroySent = false;

    // layered-window attributes (SetLayeredWindowAttributes)
    bool layeredSet = false;
    COLORREF layeredKey = 0;
    BYTE layeredAlpha = 255;
    DWORD layeredFlags = 0;

    // the window among its siblings and its children by area, and the
    // painting work due in it and below it (window/child_index.h)
    std::int64_t zKey = 0;             // smaller is higher among the siblings
    bool indexed = false;              // in its parent's index, at indexedRect
    bool indexedLarge = false;         // in the index's list of large children
    RECT indexedRect{};                // the window rectangle in the parent's client coordinates
    std::shared_ptr<ChildIndex> kids;  // of its children, once it had one
    std::array<bool, 2> workDue{};     // by Work: due in this window itself
    std::array<int, 2> workBelow{};    // by Work: windows of its subtree, itself included, with it due
    int ownedCount = 0;                // windows whose owner it is (SetOwner)
};

// ---- the handle table --------------------------------------------------------
Window* FindWindowRecord(HWND hwnd);  // live record or null (no error set)
Window* CheckWindow(HWND hwnd);       // live record, or null with 1400 set
inline bool Alive(const Window* w, HWND h) { return w && w->handle == h; }
Window* AllocateWindow();       // fresh record with a new handle
void ReleaseWindow(Window* w);  // handle becomes invalid, slot reusable
DWORD WindowThread(HWND hwnd);  // any thread may ask; 0 if invalid
Window* Desktop();

// ---- the tree ---------------------------------------------------------------
void LinkChild(Window* parent, Window* child, Window* insertAfter);  // null = top
void UnlinkChild(Window* child);
bool IsDescendant(const Window* ancestor, const Window* w);
void SetOwner(Window* w, Window* owner);  // keeps the owners' counts of owned windows
bool IsTopLevel(const Window* w);         // parent is the desktop
bool IsChildStyle(const Window* w);       // WS_CHILD with a real parent
bool VisibleOnScreen(const Window* w);    // visible and every ancestor visible
POINT ClientOrigin(const Window* w);      // screen coordinates

// A count that moves on whenever the tree, a window's rectangles or style,
// a BeginPaint clip or a surface's placement changes: what is worked out
// from them (the visible parts a DC draws into) is kept with the count it
// was worked out at, and holds while the count has not moved.
void TreeChanged();
std::uint64_t TreeGeneration();

inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }
// Whether two rectangles share a pixel (IntersectRect's answer, without the call).
inline bool Meet(const RECT& a, const RECT& b) {
    return a.left < a.right && a.top < a.bottom && b.left < b.right && b.top < b.bottom && a.left < b.right &&
           b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace orvx::user
