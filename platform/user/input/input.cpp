// Mouse and keyboard input: SendInput, SetCursorPos and the key states.
// An event moves the cursor and changes the asynchronous key state at once
// and is queued for the thread whose window it goes to (the capture window,
// the window under the cursor, the focus or active window). That thread
// turns it into a message when it asks for one (after its posted messages):
// the window is found by hit-testing (WM_NCHITTEST), non-client hits give
// WM_NC* messages, a press on an inactive window asks WM_MOUSEACTIVATE and
// activates it, WM_SETCURSOR precedes each mouse message, and presses close
// enough in time and place become double clicks for CS_DBLCLKS classes.
// The thread's key state (GetKeyState) follows the messages it removes.
#include "user/input/input.h"
#include "user/message/queue.h"
#include "user/message/send.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "base/messages.h"
#include "display/keyboard.h"

#include <cstdlib>
#include <cstring>

namespace orvx::user {
namespace {

using display::GenericKey;

struct AsyncState {
    std::mutex lock;
    BYTE keys[256] = {};   // 0x80 down, 0x01 toggled
    BYTE lastPressed = 0;  // the generic key of the latest press
};

AsyncState& Async() {
    static AsyncState* state = new AsyncState;
    return *state;
}

struct ThreadInput {
    BYTE keys[256] = {};
    // the last press, for double clicks
    HWND lastWindow = nullptr;
    UINT lastMessage = 0;
    DWORD lastTime = 0;
    POINT lastPoint{};
    bool lastValid = false;
    bool cooking = false;  // a hit test is running: no input for nested retrievals
};

ThreadInput& Local() {
    thread_local ThreadInput state;
    return state;
}

bool Down(const BYTE* keys, int vk) { return (keys[vk & 0xFF] & 0x80) != 0; }

// The generic key of a left or right one, and back.
BYTE SidedKey(BYTE vk, WORD scan, bool extended) {
    switch (vk) {
    case VK_SHIFT:
        return scan == 0x36 ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
        return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return extended ? VK_RMENU : VK_LMENU;
    default:
        return vk;
    }
}

// Sets or clears a key in a state table, the generic key following its sides.
void ApplyKey(BYTE* keys, BYTE sided, bool down) {
    BYTE generic = GenericKey(sided);
    if (down) {
        if (!(keys[sided] & 0x80)) keys[sided] ^= 0x01;
        keys[sided] |= 0x80;
    } else {
        keys[sided] &= static_cast<BYTE>(~0x80);
    }
    if (generic != sided) {
        bool any = generic == VK_SHIFT     ? Down(keys, VK_LSHIFT) || Down(keys, VK_RSHIFT)
                   : generic == VK_CONTROL ? Down(keys, VK_LCONTROL) || Down(keys, VK_RCONTROL)
                                           : Down(keys, VK_LMENU) || Down(keys, VK_RMENU);
        if (any && !(keys[generic] & 0x80)) keys[generic] ^= 0x01;
        keys[generic] = static_cast<BYTE>(any ? keys[generic] | 0x80 : keys[generic] & ~0x80);
    }
}

WORD MouseKeys(const BYTE* keys) {
    WORD k = 0;
    if (Down(keys, VK_LBUTTON)) k |= MK_LBUTTON;
    if (Down(keys, VK_RBUTTON)) k |= MK_RBUTTON;
    if (Down(keys, VK_MBUTTON)) k |= MK_MBUTTON;
    if (Down(keys, VK_XBUTTON1)) k |= MK_XBUTTON1;
    if (Down(keys, VK_XBUTTON2)) k |= MK_XBUTTON2;
    if (Down(keys, VK_SHIFT)) k |= MK_SHIFT;
    if (Down(keys, VK_CONTROL)) k |= MK_CONTROL;
    return k;
}

void Enqueue(Window* target, InputEvent e) {
    if (!target) return;
    ThreadQueue* q = target->thread == GetCurrentThreadId() ? &CurrentQueue() : QueueOfThread(target->thread, true);
    {
        std::lock_guard<std::mutex> lock(q->mutex);
        // Moves not yet read merge into the latest one, as Windows does.
        if (e.message == WM_MOUSEMOVE && !q->input.empty() && q->input.back().message == WM_MOUSEMOVE &&
            q->input.back().mouse)
            q->input.back() = e;
        else q->input.push_back(e);
        ++q->arrivals;
    }
    q->wake.notify_all();
}

Window* KeyboardTarget() {
    Window* w = FindWindowRecord(FocusWindow());
    return w ? w : FindWindowRecord(ActiveWindow());
}

Window* MouseTarget(const InputEvent& e) {
    if (e.message == WM_MOUSEWHEEL || e.message == WM_MOUSEHWHEEL) return KeyboardTarget();
    if (Window* c = FindWindowRecord(CaptureWindow())) return c;
    return GeometricWindowAt(e.pt);
}

// Relative motion with the default mouse settings: speed 10 (one to one),
// thresholds 6 and 10, acceleration 1 (a move beyond 6 counts double).
LONG Accelerate(LONG d, LONG other) {
    if (std::labs(d) > 6 || std::labs(other) > 6) return d * 2;
    return d;
}

void MouseEvent(const MOUSEINPUT& mi) {
    InputEvent base;
    base.mouse = true;
    base.time = mi.time ? mi.time : GetTickCount();
    base.extraInfo = mi.dwExtraInfo;
    if (mi.dwFlags & MOUSEEVENTF_MOVE) {
        POINT before = CursorPosition();
        POINT p = before;
        if (mi.dwFlags & MOUSEEVENTF_ABSOLUTE) {
            bool virtualDesk = (mi.dwFlags & MOUSEEVENTF_VIRTUALDESK) != 0;
            long long width = GetSystemMetrics(virtualDesk ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
            long long height = GetSystemMetrics(virtualDesk ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
            p.x = static_cast<LONG>(static_cast<long long>(mi.dx) * width / 65536);
            p.y = static_cast<LONG>(static_cast<long long>(mi.dy) * height / 65536);
        } else {
            p.x += Accelerate(mi.dx, mi.dy);
            p.y += Accelerate(mi.dy, mi.dx);
        }
        MoveCursor(p);
        InputEvent e = base;
        e.message = WM_MOUSEMOVE;
        e.pt = CursorPosition();
        {
            std::lock_guard<std::mutex> lock(Async().lock);
            e.keys = MouseKeys(Async().keys);
        }
        if (e.pt.x != before.x || e.pt.y != before.y) Enqueue(MouseTarget(e), e);
    }
    struct Button {
        DWORD flag;
        UINT message;
        BYTE vk;
        bool down;
    };
    static const Button kButtons[] = {
        {MOUSEEVENTF_LEFTDOWN, WM_LBUTTONDOWN, VK_LBUTTON, true},
        {MOUSEEVENTF_LEFTUP, WM_LBUTTONUP, VK_LBUTTON, false},
        {MOUSEEVENTF_RIGHTDOWN, WM_RBUTTONDOWN, VK_RBUTTON, true},
        {MOUSEEVENTF_RIGHTUP, WM_RBUTTONUP, VK_RBUTTON, false},
        {MOUSEEVENTF_MIDDLEDOWN, WM_MBUTTONDOWN, VK_MBUTTON, true},
        {MOUSEEVENTF_MIDDLEUP, WM_MBUTTONUP, VK_MBUTTON, false},
        {MOUSEEVENTF_XDOWN, WM_XBUTTONDOWN, 0, true},
        {MOUSEEVENTF_XUP, WM_XBUTTONUP, 0, false},
    };
    for (const Button& b : kButtons) {
        if (!(mi.dwFlags & b.flag)) continue;
        InputEvent e = base;
        e.message = b.message;
        e.pt = CursorPosition();
        BYTE vk = b.vk;
        if (!vk) {
            e.xButton = static_cast<WORD>(mi.mouseData & 0x3);
            if (!e.xButton) continue;
            vk = (mi.mouseData & 1) ? VK_XBUTTON1 : VK_XBUTTON2;
        }
        {
            std::lock_guard<std::mutex> lock(Async().lock);
            ApplyKey(Async().keys, vk, b.down);
            e.keys = MouseKeys(Async().keys);
        }
        Enqueue(MouseTarget(e), e);
    }
    for (DWORD flag : {static_cast<DWORD>(MOUSEEVENTF_WHEEL), static_cast<DWORD>(MOUSEEVENTF_HWHEEL)}) {
        if (!(mi.dwFlags & flag)) continue;
        InputEvent e = base;
        e.message = flag == MOUSEEVENTF_WHEEL ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
        e.pt = CursorPosition();
        e.wheel = static_cast<short>(mi.mouseData);
        {
            std::lock_guard<std::mutex> lock(Async().lock);
            e.keys = MouseKeys(Async().keys);
        }
        Enqueue(MouseTarget(e), e);
    }
}

// The virtual key of the key that sends `scan` (with the extended prefix
// or without); a prefix that no key takes with that code is ignored.
UINT KeyOfScan(WORD scan, bool extended) {
    const display::Key* key = extended ? display::KeyOfCode(static_cast<WORD>(0xE000 | scan)) : nullptr;
    if (!key) key = display::KeyOfCode(scan);
    return key ? key->vk : 0;
}

void KeyEvent(const KEYBDINPUT& ki) {
    InputEvent e;
    e.mouse = false;
    e.time = ki.time ? ki.time : GetTickCount();
    e.extraInfo = ki.dwExtraInfo;
    e.pt = CursorPosition();
    bool up = (ki.dwFlags & KEYEVENTF_KEYUP) != 0;
    e.message = up ? WM_KEYUP : WM_KEYDOWN;
    e.extended = (ki.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0;
    e.scan = ki.wScan;
    UINT vk = ki.wVk;
    if (ki.dwFlags & KEYEVENTF_UNICODE) {
        vk = VK_PACKET;
    } else if (ki.dwFlags & KEYEVENTF_SCANCODE) {
        vk = KeyOfScan(ki.wScan & 0xFF, e.extended);
    }
    if (!vk || vk > 0xFE) return;
    e.stateVk = SidedKey(static_cast<BYTE>(vk), e.scan, e.extended);
    e.vk = GenericKey(e.stateVk);
    {
        AsyncState& a = Async();
        std::lock_guard<std::mutex> lock(a.lock);
        e.wasDown = Down(a.keys, e.stateVk);
        ApplyKey(a.keys, e.stateVk, !up);
        bool alt = Down(a.keys, VK_MENU), control = Down(a.keys, VK_CONTROL);
        e.altDown = alt;
        // Releasing Alt is a system key only when nothing was pressed
        // since Alt went down (the press that opens the menu bar).
        bool loneAlt = up && e.vk == VK_MENU && a.lastPressed == VK_MENU;
        e.system = !control && (e.vk == VK_F10 || (!up && e.vk == VK_MENU) || alt || loneAlt);
        if (!up) a.lastPressed = e.vk;
    }
    Enqueue(KeyboardTarget(), e);
}

// The message an event makes, without side effects but the hit test.
// False when it goes nowhere (no window, or another thread's).
bool Cook(const InputEvent& e, MSG* m, Window** target, LRESULT* hit) {
    DWORD thread = GetCurrentThreadId();
    *m = MSG{};
    m->time = e.time;
    m->pt = e.pt;
    m->message = e.message;
    if (!e.mouse) {
        Window* focus = FindWindowRecord(FocusWindow());
        Window* w = focus ? focus : FindWindowRecord(ActiveWindow());
        if (!w || w->thread != thread) return false;
        bool system = e.system || !focus;
        bool up = e.message == WM_KEYUP;
        m->hwnd = w->handle;
        m->message = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : e.message;
        m->wParam = e.vk;
        DWORD lp = 1u | (static_cast<DWORD>(e.scan & 0xFF) << 16);
        if (e.extended) lp |= 1u << 24;
        if (system && focus && e.altDown) lp |= 1u << 29;
        if (up || e.wasDown) lp |= 1u << 30;
        if (up) lp |= 1u << 31;
        m->lParam = static_cast<LPARAM>(lp);
        *target = w;
        *hit = HTCLIENT;
        return true;
    }
    Window* w = nullptr;
    if (e.message == WM_MOUSEWHEEL || e.message == WM_MOUSEHWHEEL) {
        w = KeyboardTarget();
        if (!w || w->thread != thread) return false;
        m->hwnd = w->handle;
        m->wParam = MAKEWPARAM(e.keys, static_cast<WORD>(e.wheel));
        m->lParam = MAKELPARAM(static_cast<WORD>(e.pt.x), static_cast<WORD>(e.pt.y));
        *target = w;
        *hit = HTCLIENT;
        return true;
    }
    Window* capture = FindWindowRecord(CaptureWindow());
    if (capture) {
        w = capture;
        *hit = HTCLIENT;
    } else {
        ThreadInput& local = Local();
        local.cooking = true;
        w = WindowAt(e.pt, hit, thread);
        local.cooking = false;
    }
    if (!w || w->thread != thread) return false;
    m->hwnd = w->handle;
    WORD x = e.xButton;
    if (*hit == HTCLIENT) {
        POINT o = ClientOrigin(w);
        m->lParam = MAKELPARAM(static_cast<WORD>(e.pt.x - o.x), static_cast<WORD>(e.pt.y - o.y));
        m->wParam = MAKEWPARAM(e.keys, x);
    } else {
        // WM_NCMOUSEMOVE and the WM_NC*BUTTON* messages keep the client ones' order.
        m->message = e.message >= WM_XBUTTONDOWN ? e.message - WM_XBUTTONDOWN + WM_NCXBUTTONDOWN
                                                 : e.message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        m->lParam = MAKELPARAM(static_cast<WORD>(e.pt.x), static_cast<WORD>(e.pt.y));
        m->wParam = x ? MAKEWPARAM(static_cast<WORD>(*hit), x) : static_cast<WPARAM>(*hit);
    }
    *target = w;
    return true;
}

// A press close enough in time and place to the one before on the same
// window and button becomes a double click: always in the non-client area,
// in the client area for classes with CS_DBLCLKS.
void DoubleClick(const InputEvent& e, Window* w, MSG* m, LRESULT hit) {
    ThreadInput& local = Local();
    bool press = base::IsButtonDown(e.message);
    if (!press) return;
    int cx = GetSystemMetrics(SM_CXDOUBLECLK) / 2, cy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    bool nearby = local.lastValid && local.lastWindow == m->hwnd && local.lastMessage == m->message &&
                  e.time - local.lastTime <= GetDoubleClickTime() && std::labs(e.pt.x - local.lastPoint.x) <= cx &&
                  std::labs(e.pt.y - local.lastPoint.y) <= cy;
    bool allowed = hit != HTCLIENT || (w->windowClass && (w->windowClass->style & CS_DBLCLKS));
    if (nearby && allowed) {
        m->message += 2;  // WM_xBUTTONDBLCLK follows WM_xBUTTONDOWN by two
        local.lastValid = false;
        return;
    }
    local.lastValid = true;
    local.lastWindow = m->hwnd;
    local.lastMessage = m->message;
    local.lastTime = e.time;
    local.lastPoint = e.pt;
}

// The side effects of removing a mouse message: activation on a press,
// WM_SETCURSOR. Both name the client-area message in their high word, for
// non-client hits too. False when the message is eaten.
bool Accept(const InputEvent& e, Window* w, LRESULT hit) {
    HWND h = w->handle;
    bool captured = CaptureWindow() != nullptr;
    bool wheel = e.message == WM_MOUSEWHEEL || e.message == WM_MOUSEHWHEEL;
    if (wheel) return true;
    if (hit == HTERROR) {
        Send(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(static_cast<WORD>(HTERROR), e.message));
        return false;
    }
    bool eat = false;
    if (base::IsButtonDown(e.message) && !captured) {
        HWND top = TopLevelHandle(w);
        if (top != ActiveWindow()) {
            LRESULT r =
                Send(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(static_cast<WORD>(hit), e.message));
            if (!Alive(w, h)) return false;
            if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) {
                Window* t = FindWindowRecord(top);
                if (t && !(t->style & WS_DISABLED)) {
                    // The window clicked comes to the top of the z-order first.
                    if (IsTopLevel(t) && Desktop()->firstChild != t && LastTopmost(Desktop()) != t->prev)
                        SetWindowPosInternal(t, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                    if (Alive(t, top)) ActivateWindow(t, WA_CLICKACTIVE);
                }
                if (!Alive(w, h)) return false;
            }
            eat = r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT;
        }
    }
    if (!captured && !eat) {
        Send(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(static_cast<WORD>(hit), e.message));
        if (!Alive(w, h)) return false;
    }
    return !eat;
}

void UpdateThreadState(const InputEvent& e) {
    BYTE* keys = Local().keys;
    if (!e.mouse) {
        ApplyKey(keys, e.stateVk, e.message == WM_KEYDOWN);
        return;
    }
    auto set = [keys](int vk, bool down) {
        if (down && !(keys[vk] & 0x80)) keys[vk] ^= 0x01;
        keys[vk] = static_cast<BYTE>(down ? keys[vk] | 0x80 : keys[vk] & ~0x80);
    };
    set(VK_LBUTTON, (e.keys & MK_LBUTTON) != 0);
    set(VK_RBUTTON, (e.keys & MK_RBUTTON) != 0);
    set(VK_MBUTTON, (e.keys & MK_MBUTTON) != 0);
    set(VK_XBUTTON1, (e.keys & MK_XBUTTON1) != 0);
    set(VK_XBUTTON2, (e.keys & MK_XBUTTON2) != 0);
}

}  // namespace

void KeyPressedElsewhere() {
    AsyncState& a = Async();
    std::lock_guard<std::mutex> lock(a.lock);
    a.lastPressed = 0;
}

bool TakeInput(ThreadQueue& q, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    ThreadInput& local = Local();
    if (local.cooking) return false;
    for (size_t i = 0;; ++i) {
        InputEvent e;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            if (i >= q.input.size()) return false;
            e = q.input[i];
        }
        MSG m;
        Window* w = nullptr;
        LRESULT hit = HTNOWHERE;
        bool routed = Cook(e, &m, &w, &hit);
        if (routed && !FilterMatches(m, filter, first, last)) continue;
        if (routed && !remove) {
            *out = m;
            return true;
        }
        // Taken (or going nowhere): it leaves the queue before its side
        // effects, which may retrieve messages themselves.
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            if (i < q.input.size()) q.input.erase(q.input.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --i;
        UpdateThreadState(e);
        if (!routed) continue;
        if (e.mouse) {
            DoubleClick(e, w, &m, hit);
            if (!Accept(e, w, hit)) continue;
        }
        *out = m;
        return true;
    }
}

}  // namespace orvx::user

using namespace orvx::user;

// Hardware input (INPUT_HARDWARE) has no device here and stops the batch
// with ERROR_INVALID_PARAMETER, as a wrong cbSize does.
UINT SendInput(UINT cInputs, LPINPUT pInputs, int cbSize) {
    if (cbSize != static_cast<int>(sizeof(INPUT))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!pInputs && cInputs) {
        SetLastError(ERROR_NOACCESS);
        return 0;
    }
    for (UINT i = 0; i < cInputs; ++i) {
        const INPUT& in = pInputs[i];
        if (in.type == INPUT_MOUSE) {
            MouseEvent(in.mi);
        } else if (in.type == INPUT_KEYBOARD) {
            KeyEvent(in.ki);
        } else {
            SetLastError(ERROR_INVALID_PARAMETER);
            return i;
        }
    }
    return cInputs;
}

// Moving the cursor is input too: the window under it gets WM_MOUSEMOVE.
BOOL SetCursorPos(int X, int Y) {
    POINT before = CursorPosition();
    MoveCursor(POINT{X, Y});
    InputEvent e;
    e.message = WM_MOUSEMOVE;
    e.time = GetTickCount();
    e.pt = CursorPosition();
    {
        std::lock_guard<std::mutex> lock(Async().lock);
        e.keys = MouseKeys(Async().keys);
    }
    if (e.pt.x != before.x || e.pt.y != before.y) Enqueue(MouseTarget(e), e);
    return TRUE;
}

// The state as of the last key message the thread removed from its queue.
SHORT GetKeyState(int nVirtKey) {
    BYTE s = Local().keys[nVirtKey & 0xFF];
    return static_cast<SHORT>(((s & 0x80) ? 0xFF80 : 0) | (s & 0x01));
}

// The state now. The low bit (pressed since the last call) is not kept:
// the documentation tells programs not to rely on it.
SHORT GetAsyncKeyState(int vKey) {
    std::lock_guard<std::mutex> lock(Async().lock);
    return static_cast<SHORT>((Async().keys[vKey & 0xFF] & 0x80) ? 0x8000 : 0);
}

// No known difference from Windows.
BOOL GetKeyboardState(PBYTE lpKeyState) {
    if (!lpKeyState) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    std::memcpy(lpKeyState, Local().keys, 256);
    return TRUE;
}

// The US keyboard layout (display/keyboard.h). MAPVK_VK_TO_CHAR gives the
// unshifted character (capital letters); 0 where there is no mapping.
UINT MapVirtualKeyA(UINT uCode, UINT uMapType) {
    switch (uMapType) {
    case MAPVK_VK_TO_VSC:
    case MAPVK_VK_TO_VSC_EX: {
        const orvx::display::Key* key = orvx::display::KeyOfVirtualKey(uCode);
        if (!key) return 0;
        WORD code = orvx::display::CodeOf(*key);
        if (uMapType == MAPVK_VK_TO_VSC_EX) return code;
        // Without its prefix; a code that needs 0xE1 has no plain form.
        return (code >> 8) == 0xE1 ? 0 : code & 0xFF;
    }
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX: {
        const orvx::display::Key* key = uCode <= 0xFFFF ? orvx::display::KeyOfCode(static_cast<WORD>(uCode)) : nullptr;
        if (!key) return 0;
        return uMapType == MAPVK_VSC_TO_VK ? orvx::display::GenericKey(key->vk) : key->vk;
    }
    case MAPVK_VK_TO_CHAR: {
        if ((uCode >= 'A' && uCode <= 'Z') || (uCode >= '0' && uCode <= '9')) return uCode;
        static const struct {
            UINT vk;
            char c;
        } kChars[] = {{VK_OEM_1, ';'},      {VK_OEM_PLUS, '='}, {VK_OEM_COMMA, ','}, {VK_OEM_MINUS, '-'},
                      {VK_OEM_PERIOD, '.'}, {VK_OEM_2, '/'},    {VK_OEM_3, '`'},     {VK_OEM_4, '['},
                      {VK_OEM_5, '\\'},     {VK_OEM_6, ']'},    {VK_OEM_7, '\''},    {VK_SPACE, ' '},
                      {VK_RETURN, '\r'},    {VK_BACK, '\b'},    {VK_TAB, '\t'},      {VK_ESCAPE, 0x1B},
                      {VK_MULTIPLY, '*'},   {VK_ADD, '+'},      {VK_SUBTRACT, '-'},  {VK_DECIMAL, '.'},
                      {VK_DIVIDE, '/'},     {VK_OEM_102, '\\'}, {VK_CANCEL, 0x03}};
        for (const auto& k : kChars)
            if (k.vk == uCode) return static_cast<UINT>(static_cast<unsigned char>(k.c));
        if (uCode >= VK_NUMPAD0 && uCode <= VK_NUMPAD9) return '0' + (uCode - VK_NUMPAD0);
        return 0;
    }
    default:
        return 0;
    }
}
