// The window manager's internal records: window classes, windows and the
// handle table that maps HWND values to them, plus the per-thread message
// queues. Every subsystem of platform/user reaches window state through
// here; the GDI never does: a window DC draws through the surface the
// window manager handed it (window_dc.cpp, surfaces.cpp).
//
// Handles are table entries (slot index in the low 16 bits, generation in
// the high bits), never pointers: a stale or foreign handle simply finds no
// live record. Window records belong to their slot and are reused, never
// freed, so a pointer kept across a callback can never dangle; code that
// keeps one across a SendMessage re-checks it with Alive().
#pragma once

#include "winapi/kernel.h"
#include "winapi/user.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace orvx::gdi {
struct WindowDrawable;
}

namespace orvx::user {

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
    // the surface a top-level window (and its children) paints into
    std::vector<std::uint32_t> surface;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    bool shownStale = true;  // the surface may differ from what a live display was handed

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

    // per-class state of the built-in classes (button state, dialog data)
    LONG_PTR classState[4] = {0, 0, 0, 0};
};

// ---- the handle table --------------------------------------------------------
Window* FindWindowRecord(HWND hwnd);  // live record or null (no error set)
Window* CheckWindow(HWND hwnd);       // live record, or null with 1400 set
inline bool Alive(const Window* w, HWND h) { return w && w->handle == h; }
Window* AllocateWindow();       // fresh record with a new handle
void ReleaseWindow(Window* w);  // handle becomes invalid, slot reusable
DWORD WindowThread(HWND hwnd);  // any thread may ask; 0 if invalid
Window* Desktop();
size_t LiveWindowCount();
Window* WindowAtSlot(size_t index);  // for enumeration; may return null
size_t SlotCapacity();

// ---- the tree ---------------------------------------------------------------
void LinkChild(Window* parent, Window* child, Window* insertAfter);  // null = top
void UnlinkChild(Window* child);
bool IsDescendant(const Window* ancestor, const Window* w);
bool IsTopLevel(const Window* w);       // parent is the desktop
bool IsChildStyle(const Window* w);     // WS_CHILD with a real parent
bool VisibleOnScreen(const Window* w);  // visible and every ancestor visible
POINT ClientOrigin(const Window* w);    // screen coordinates

// ---- classes ------------------------------------------------------------------
WindowClass* FindClass(LPCSTR name, HINSTANCE instance);          // module's, global, then system
WindowClass* FindClassOfModule(LPCSTR name, HINSTANCE instance);  // the module's own only
ATOM RegisterClassRecord(const WNDCLASSEXA& wc);
LPCSTR ClassMenuName(const WindowClass& c);
void EnsureSystemClasses();

// ---- sending ------------------------------------------------------------------
LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp);  // same thread, no checks
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
bool StackIsLow();

// ---- window operations shared between subsystems ------------------------------
BOOL SetWindowPosInternal(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
void SetText(Window* w, const char* text);
void DestroyWindowTree(Window* w);
void OnWindowDestroyed(Window* w);                           // capture, focus, active, timers, queue
void SendSizeMove(Window* w);                                // the deferred WM_SIZE and WM_MOVE
bool ShowCommandChangesState(const Window* w, int command);  // SW_* that minimise, maximise or restore
void ChangeShowState(Window* w, int command);
void ApplyCreationState(Window* w);  // WS_MINIMIZE/WS_MAXIMIZE given to CreateWindowExA

// ---- non-client geometry ---------------------------------------------------------
void FixCreationStyles(DWORD& style, DWORD& exStyle);
int OuterFrame(DWORD style, DWORD exStyle);  // frame thickness around caption and client
RECT FrameInsets(DWORD style, DWORD exStyle);
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle);
void ComputeMinMaxInfo(Window* w, MINMAXINFO* info);
void RecalcClient(Window* w);                    // WM_NCCALCSIZE for the current window rect
LRESULT HitTest(const Window* w, POINT screen);  // the default WM_NCHITTEST
void PaintFrame(Window* w, bool active);         // the default WM_NCPAINT

// ---- painting ------------------------------------------------------------------
void InvalidateTree(Window* w, bool erase, bool children);  // the whole client area and the frame
void InvalidateExposed(Window* w, const RECT& area);        // client coordinates; with erase, children included
void EraseTreeNow(Window* w);  // pending WM_NCPAINT/WM_ERASEBKGND now; children too where w clips them
void SubtractRect(std::vector<RECT>& list, const RECT& cut);  // keeps the rectangles disjoint
bool FindPaintWindow(DWORD thread, HWND filter, HWND* out);
void ScreenChanged();  // the composed screen is out of date
// Hands a live display what changed since it was handed anything: the
// composed screen, or the visible top-level windows (display/display.h).
void PresentChanges();
// Turns the events a live display has waiting into input, activation and
// window commands; true if there were any (display_link.cpp).
bool PumpDisplayEvents();
// The thread is about to sleep or found nothing to do: a live display it
// serves is shown what changed, and the cursor.
void PresentIfIdle();
// The pixels a DC of `hwnd` draws on: its client area when `client`, else
// the whole window with its frame; the composed screen for a NULL window.
// False for a window that is not valid.
bool DescribeWindowSurface(HWND hwnd, bool client, gdi::WindowDrawable* out);
Window* LastTopmost(Window* parent);  // the lowest WS_EX_TOPMOST child, or null

// ---- queues -------------------------------------------------------------------
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    bool thread;  // a thread timer (no window)
};

struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    LRESULT result = 0;
    bool done = false;
};

// One event of SendInput (or the display), queued for the thread whose
// window it goes to and turned into a message when that thread asks.
struct InputEvent {
    bool mouse = true;
    UINT message = 0;  // the client-area mouse message, or WM_KEYDOWN/WM_KEYUP
    POINT pt{};        // the cursor position at the time of the event
    DWORD time = 0;
    ULONG_PTR extraInfo = 0;
    short wheel = 0;   // WM_MOUSEWHEEL/WM_MOUSEHWHEEL delta
    WORD xButton = 0;  // XBUTTON1/XBUTTON2 for the X-button messages
    BYTE vk = 0;       // key events: the virtual key as reported (generic shift, control, alt)
    BYTE stateVk = 0;  // the left or right key whose state changes
    WORD scan = 0;
    bool extended = false;
    WORD keys = 0;         // mouse events: the MK_* flags after the event
    bool wasDown = false;  // the key's state before this event
    bool altDown = false;  // Alt held at the time of the event
    bool system = false;   // a WM_SYSKEY* message (Alt without Control, or F10)
};

struct ThreadQueue {
    DWORD thread = 0;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<MSG> posted;         // guarded by mutex
    std::deque<SentMessage*> sent;  // guarded by mutex: messages from other threads
    std::deque<InputEvent> input;   // guarded by mutex
    bool quitPending = false;       // guarded by mutex
    int quitCode = 0;
    unsigned long arrivals = 0;  // guarded by mutex: messages put in (posted, sent, input, WM_QUIT)
    // owned by the queue's thread only
    std::vector<Timer> timers;
    // What the thread's last look at its queue saw; WaitMessage waits for
    // anything newer (see MarkQueueSeen).
    unsigned long seenArrivals = 0;
    DWORD seenAt = 0;
    bool seenPaint = false;
    DWORD messageTime = 0;
    int inSendFromOtherThread = 0;
};

ThreadQueue& CurrentQueue();
ThreadQueue* QueueOfThread(DWORD thread, bool create);
void DiscardPostedFor(HWND hwnd);
void KillTimersOf(HWND hwnd);
bool ProcessIncomingSends(ThreadQueue& q);  // returns true if any ran
bool TakeInput(ThreadQueue& q, MSG* out, HWND filter, UINT first, UINT last, bool remove);
bool FilterMatches(const MSG& m, HWND filter, UINT first, UINT last);
bool RetrieveMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait);
void MarkQueueSeen(ThreadQueue& q);  // the queue's contents no longer count as new
bool TakeDueTimer(ThreadQueue& q, HWND filter, bool remove, MSG* out);
DWORD NextTimerDelay(ThreadQueue& q);  // ms until the next timer, INFINITE if none
TIMERPROC TimerProcFor(HWND hwnd, UINT_PTR id, LPARAM proc);

// ---- focus, capture, activation -----------------------------------------------------
HWND CaptureWindow();
void DropCapture();  // no WM_CAPTURECHANGED
HWND FocusWindow();
HWND ActiveWindow();
POINT CursorPosition();
void ActivateWindow(Window* w, WORD how = WA_ACTIVE);
void DeactivateWindow(Window* w);
void DeactivateApplication();    // another program took the foreground: nothing of ours is active
void MoveCursor(POINT p);        // clamped to the screen
HWND TopLevelHandle(Window* w);  // the window itself, or its top-level ancestor
Window* WindowAt(POINT screen, LRESULT* hit, DWORD thread);  // the input target at a screen point
Window* GeometricWindowAt(POINT screen);                     // no messages: the window whose rectangle holds the point
void TrackCaptionButton(Window* w, LRESULT hit);             // the press on a caption button, until release
void MoveSizeLoop(Window* w, WPARAM command);                // SC_MOVE/SC_SIZE: drags the window until done
bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);  // DefWindowProcA's input part

// ---- system classes -----------------------------------------------------------------
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
HINSTANCE User32Instance();
void PaintPushButton(Window* w, HDC dc, bool pushed, bool focused, HFONT font);
RECT PushButtonFocusRect(const Window* w);
void PaintStatic(Window* w, HDC dc, HFONT font, HICON icon);

// ---- helpers -----------------------------------------------------------------------
bool EqualNoCase(const std::string& a, const char* b);
inline LONG Width(const RECT& r) { return r.right - r.left; }
inline LONG Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace orvx::user
