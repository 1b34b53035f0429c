// The window tree: parents, owners, siblings in z-order, enumeration and
// searching by class and title.
#include "user/window/child_index.h"
#include "user/window/classes.h"
#include "user/window/operations.h"
#include "user/window/window.h"

#include "base/text.h"

namespace orvx::user {
namespace {

// Answers questions about the window tree and re-parents windows, working on the links that
// LinkChild, UnlinkChild and SetOwner keep. The enumerators copy handles into a list before the
// first callback and look each one up again just before its call, because a callback may destroy
// or reorder windows; those created meanwhile are not visited. FindWindowA and FindWindowExA share
// Search, which walks one sibling list from the top. SetParent is the function here that changes
// the tree, and it re-checks its window after hiding it.
std::vector<HWND> Children(const Window* w) {
    std::vector<HWND> list;
    for (Window* c = w->firstChild; c; c = c->next) list.push_back(c->handle);
    return list;
}

void CollectDescendants(const Window* w, std::vector<HWND>& out) {
    for (Window* c = w->firstChild; c; c = c->next) {
        out.push_back(c->handle);
        CollectDescendants(c, out);
    }
}

bool ClassMatches(const Window* w, LPCSTR cls) {
    // Null must be tested first: IS_INTRESOURCE is true for it as well and would lead to comparing
    // atom 0. An atom has to be told apart before the string compare, which would read it as an
    // address.
    if (!cls) return true;
    if (IS_INTRESOURCE(cls)) return w->windowClass->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(cls));
    return base::EqualNoCase(w->windowClass->name, cls);
}

bool TitleMatches(const Window* w, LPCSTR title) { return !title || base::EqualNoCase(w->text, title); }

HWND Search(Window* parent, HWND after, LPCSTR cls, LPCSTR title) {
    Window* start = parent->firstChild;
    // The search resumes below this window, so passing the last result back finds the next match;
    // a handle that is not a direct child of parent is refused.
    if (after) {
        Window* a = CheckWindow(after);
        if (!a) return nullptr;
        if (a->parent != parent) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        start = a->next;
    }
    // A class name FindClass does not know gets its own error; a known class without a matching
    // window returns null and leaves the last error alone.
    if (cls && !IS_INTRESOURCE(cls) && !FindClass(cls, nullptr)) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    for (Window* c = start; c; c = c->next)
        if (ClassMatches(c, cls) && TitleMatches(c, title)) return c->handle;
    return nullptr;
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// A child's parent, or the owner of a WS_POPUP window; null otherwise.
HWND GetParent(HWND hWnd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    // WS_CHILD is tested first, so it wins if a window has both styles.
    if (w->style & WS_CHILD) return w->parent && w->parent != Desktop() ? w->parent->handle : nullptr;
    if (w->style & WS_POPUP) return w->owner ? w->owner->handle : nullptr;
    return nullptr;
}

// Keeps the window's position relative to its parent's client area. The
// WS_CHILD style is left as it is, as on Windows.
HWND SetParent(HWND hWndChild, HWND hWndNewParent) {
    Window* w = CheckWindow(hWndChild);
    if (!w) return nullptr;
    Window* np = hWndNewParent ? CheckWindow(hWndNewParent) : Desktop();
    if (!np) return nullptr;
    // Hanging a window under itself or a descendant would close a loop, and walks up through
    // parent might not end.
    if (w == Desktop() || np == w || IsDescendant(w, np)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (w->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    Window* old = w->parent ? w->parent : Desktop();
    HWND oldHandle = old->handle;
    if (np == old) return oldHandle;
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible) {
        SetWindowPosInternal(w, nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Hiding may have led to w being destroyed. Its record still exists but may hold another
        // window by now, so the handle is compared before going on.
        if (!Alive(w, hWndChild)) return oldHandle;
    }
    POINT oldOrigin = ClientOrigin(old);
    POINT newOrigin = ClientOrigin(np);
    // Rectangles are in screen coordinates. With the old client origin at 100,100 and the new one
    // at 300,150 the shift is 200,50: a window at 110,120 goes to 310,170 and is still 10,20 from
    // its parent's client corner.
    int dx = newOrigin.x - oldOrigin.x, dy = newOrigin.y - oldOrigin.y;
    UnlinkChild(w);
    LinkChild(np, w, nullptr);
    if (np != Desktop()) SetOwner(w, nullptr);
    OffsetRect(&w->windowRect, dx, dy);
    OffsetRect(&w->clientRect, dx, dy);
    // Descendants hold screen coordinates too, so each one shifts by the same amount; an explicit
    // stack takes the place of recursion.
    for (Window* c = w->firstChild; c; c = c->next) {
        std::vector<Window*> stack{c};
        while (!stack.empty()) {
            Window* x = stack.back();
            stack.pop_back();
            OffsetRect(&x->windowRect, dx, dy);
            OffsetRect(&x->clientRect, dx, dy);
            for (Window* y = x->firstChild; y; y = y->next) stack.push_back(y);
        }
    }
    // LinkChild ran while w still had its old rectangle, so the move is reported separately.
    ChildMoved(w);
    TreeChanged();
    if (visible) {
        RECT r = w->windowRect;
        // The position is passed relative to the new parent's client area: 310 - 300 and 170 - 150
        // give 10,20 in the example above.
        SetWindowPosInternal(w, HWND_TOP, r.left - newOrigin.x, r.top - newOrigin.y, 0, 0,
                             SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return oldHandle;
}

// No known difference from Windows.
HWND GetAncestor(HWND hwnd, UINT gaFlags) {
    Window* w = CheckWindow(hwnd);
    if (!w || w == Desktop()) return nullptr;
    switch (gaFlags) {
    case GA_PARENT:
        return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT: {
        Window* r = w;
        while (r->parent && r->parent != Desktop()) r = r->parent;
        return r->handle;
    }
    case GA_ROOTOWNER: {
        // Climbs to the top-level window, then to its owner, and repeats: a button in a dialog
        // owned by a main window yields the main window.
        Window* r = w;
        for (;;) {
            while (r->parent && r->parent != Desktop()) r = r->parent;
            if (!r->owner) break;
            r = r->owner;
        }
        return r->handle;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

// No known difference from Windows.
HWND GetWindow(HWND hWnd, UINT uCmd) {
    Window* w = CheckWindow(hWnd);
    if (!w) return nullptr;
    Window* r = nullptr;
    switch (uCmd) {
    case GW_HWNDFIRST:
        r = w->parent ? w->parent->firstChild : nullptr;
        break;
    case GW_HWNDLAST:
        r = w->parent ? w->parent->lastChild : nullptr;
        break;
    case GW_HWNDNEXT:
        r = w->next;
        break;
    case GW_HWNDPREV:
        r = w->prev;
        break;
    case GW_OWNER:
        r = w->owner;
        break;
    case GW_CHILD:
        r = w->firstChild;
        break;
    case GW_ENABLEDPOPUP:
        // Goes down from the top of the z-order, so the highest match wins; only windows owned
        // directly by w count.
        for (Window* t = Desktop()->firstChild; t; t = t->next)
            if (t->owner == w && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) && (t->style & WS_POPUP)) {
                r = t;
                break;
            }
        break;
    default:
        SetLastError(ERROR_INVALID_GW_COMMAND);
        return nullptr;
    }
    return r ? r->handle : nullptr;
}

// No known difference from Windows.
HWND GetDesktopWindow() { return Desktop()->handle; }

// No known difference from Windows.
BOOL IsChild(HWND hWndParent, HWND hWnd) {
    Window* p = FindWindowRecord(hWndParent);
    Window* w = FindWindowRecord(hWnd);
    if (!p || !w) return FALSE;
    // Only a chain of WS_CHILD windows counts.
    for (Window* c = w; c->parent && (c->style & WS_CHILD); c = c->parent)
        if (c->parent == p) return TRUE;
    return FALSE;
}

// No known difference from Windows.
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (!lpEnumFunc) return FALSE;
    for (HWND h : Children(Desktop()))
        if (FindWindowRecord(h) && !lpEnumFunc(h, lParam)) return FALSE;
    return TRUE;
}

// FALSE when the callback stops the walk or the thread has no windows.
BOOL EnumThreadWindows(DWORD dwThreadId, WNDENUMPROC lpfn, LPARAM lParam) {
    if (!lpfn) return FALSE;
    std::vector<HWND> list;
    // Looks at top-level windows only; child windows of the thread are not listed.
    for (Window* c = Desktop()->firstChild; c; c = c->next)
        if (c->thread == dwThreadId) list.push_back(c->handle);
    if (list.empty()) return FALSE;
    for (HWND h : list)
        if (FindWindowRecord(h) && !lpfn(h, lParam)) return FALSE;
    return TRUE;
}

// Every descendant, each window before its own children.
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    Window* p = hWndParent ? CheckWindow(hWndParent) : Desktop();
    if (!p || !lpEnumFunc) return FALSE;
    std::vector<HWND> list;
    CollectDescendants(p, list);
    if (list.empty()) return FALSE;
    for (HWND h : list)
        if (FindWindowRecord(h) && !lpEnumFunc(h, lParam)) return FALSE;
    return TRUE;
}

// Titles compare without case. An unknown class name fails with
// ERROR_CANNOT_FIND_WND_CLASS.
HWND FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
    return Search(Desktop(), nullptr, lpClassName, lpWindowName);
}

// No known difference from Windows.
HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow) {
    Window* p = hWndParent ? CheckWindow(hWndParent) : Desktop();
    if (!p) return nullptr;
    return Search(p, hWndChildAfter, lpszClass, lpszWindow);
}

// No known difference from Windows.
DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
    Window* w = CheckWindow(hWnd);
    if (!w) return 0;
    // Written only for a live handle; the table holds this process's windows, so the id is our
    // own.
    if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
    return w->thread;
}
