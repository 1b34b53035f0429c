// The window table: HWND values are entries of a base::HandleTable, looked
// up in O(1) and checked on every call. Its lookups need no lock, so other
// threads (PostMessageA) may look a handle up and read its thread while the
// GUI threads create and destroy windows; those take the table's mutex.
#include "user/window/child_index.h"
#include "user/window/classes.h"
#include "user/window/window.h"

#include <atomic>

#include "base/handle_table.h"
#include "display/screen.h"

#include <memory>

namespace orvx::user {
namespace {

// Keeps one record per window handle and makes the basic edits to the window tree. AllocateWindow
// fills a slot inside the table's Add and stamps the calling thread twice: in the record, and in
// an atomic copy that WindowThread reads without touching the record. LinkChild, UnlinkChild and
// SetOwner edit the pointers between records. ReleaseWindow ends the handle but does not unlink
// the window, so UnlinkChild has to come first. Allocating, releasing, linking and unlinking raise
// a shared generation number.
struct Slot {
    std::atomic<DWORD> thread{0};  // the owner's thread, readable from any thread
    Window record;
};

using Table = base::HandleTable<Slot, base::HandleTag::Window, std::mutex>;

constinit base::Immortal<Table> table;  // never destroyed

Table& TheTable() { return table.value; }

Slot* SlotOf(HWND hwnd) { return TheTable().Find(reinterpret_cast<std::uintptr_t>(hwnd)); }

// Makes a reused record new again, keeping the capacity of its strings and
// vectors.
void Renew(Window& w) {
    // The buffers are moved out first because assigning Window{} would drop them; that assignment
    // resets the other fields to their initial values, and the emptied buffers then go back in.
    std::string text = std::move(w.text);
    std::vector<BYTE> extra = std::move(w.extra);
    std::vector<Property> props = std::move(w.props);
    std::vector<std::uint32_t> surface = std::move(w.surface);
    w = Window{};
    surface.clear();
    w.surface = std::move(surface);
    text.clear();
    extra.clear();
    props.clear();
    w.text = std::move(text);
    w.extra = std::move(extra);
    w.props = std::move(props);
}

}  // namespace

namespace {
std::atomic<std::uint64_t> treeGeneration{1};
}  // namespace

void TreeChanged() { treeGeneration.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t TreeGeneration() { return treeGeneration.load(std::memory_order_relaxed); }

Window* FindWindowRecord(HWND hwnd) {
    Slot* s = SlotOf(hwnd);
    return s ? &s->record : nullptr;
}

Window* CheckWindow(HWND hwnd) {
    Window* w = FindWindowRecord(hwnd);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

DWORD WindowThread(HWND hwnd) {
    Slot* s = SlotOf(hwnd);
    return s ? s->thread.load(std::memory_order_acquire) : 0;
}

Window* AllocateWindow() {
    Window* w = nullptr;
    TheTable().Add([&w](Slot& s, std::uint32_t handle) {
        // Renew resets handle and thread too, so it has to run before they are set. If Add does
        // not call this function, w stays null, which is the failure test below.
        Renew(s.record);
        s.record.handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
        s.record.thread = GetCurrentThreadId();
        s.thread.store(s.record.thread, std::memory_order_release);
        w = &s.record;
    });
    TreeChanged();
    if (!w) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return w;
}

void ReleaseWindow(Window* w) {
    // Lowers the owner's ownedCount while the link still exists; Renew would later wipe the
    // pointer without correcting the count.
    SetOwner(w, nullptr);
    TheTable().Remove(reinterpret_cast<std::uintptr_t>(w->handle), [](Slot& s) {
        s.thread.store(0, std::memory_order_release);
        // From here Alive() fails for pointers kept to this record, since the handle they remember
        // no longer matches.
        s.record.handle = nullptr;
        s.record.props.clear();
        s.record.surface.clear();
    });
    TreeChanged();
}

Window* Desktop() {
    // Built once, on the first call. Code run by this initialiser must not call Desktop(), as
    // re-entering a static's initialisation on the same thread is undefined.
    static Window* desktop = [] {
        Window* d = AllocateWindow();
        EnsureSystemClasses();
        d->windowClass = FindClass(MAKEINTATOM(32769), nullptr);
        if (d->windowClass) {
            d->proc = d->windowClass->proc;
            d->windowClass->windowCount++;
        }
        d->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        d->thread = 0;  // belongs to no thread of ours
        d->created = true;
        const auto& screen = orvx::display::Screen();
        d->windowRect = d->clientRect = RECT{0, 0, screen.width, screen.height};
        TreeChanged();
        return d;
    }();
    return desktop;
}

// ---- the tree ------------------------------------------------------------------

void LinkChild(Window* parent, Window* child, Window* insertAfter) {
    // child must be in no list yet, since its old links are overwritten, and insertAfter must
    // already be a child of parent. With children A, B, linking C after null gives C, A, B; after
    // B it gives A, B, C and lastChild moves to C.
    TreeChanged();
    ChildrenChanging(parent);
    child->parent = parent;
    if (!insertAfter) {
        child->prev = nullptr;
        child->next = parent->firstChild;
        if (parent->firstChild) parent->firstChild->prev = child;
        else parent->lastChild = child;
        parent->firstChild = child;
    } else {
        child->prev = insertAfter;
        child->next = insertAfter->next;
        if (insertAfter->next) insertAfter->next->prev = child;
        else parent->lastChild = child;
        insertAfter->next = child;
    }
    ChildLinked(child);
}

void UnlinkChild(Window* child) {
    Window* p = child->parent;
    if (!p) return;
    TreeChanged();
    ChildUnlinking(child);
    if (child->prev) child->prev->next = child->next;
    else p->firstChild = child->next;
    if (child->next) child->next->prev = child->prev;
    else p->lastChild = child->prev;
    child->prev = child->next = nullptr;
    child->parent = nullptr;
}

void SetOwner(Window* w, Window* owner) {
    // Lowers before it raises, so setting the same owner again leaves its count as it was.
    if (w->owner) w->owner->ownedCount--;
    w->owner = owner;
    if (owner) owner->ownedCount++;
}

bool IsDescendant(const Window* ancestor, const Window* w) {
    // Starts at the parent, so a window is not its own descendant and a null w gives false.
    for (const Window* p = w ? w->parent : nullptr; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

bool IsTopLevel(const Window* w) { return w->parent == Desktop(); }

bool IsChildStyle(const Window* w) { return (w->style & WS_CHILD) && w->parent && w->parent != Desktop(); }

bool VisibleOnScreen(const Window* w) {
    for (const Window* p = w; p && p != Desktop(); p = p->parent)
        if (!(p->style & WS_VISIBLE)) return false;
    return true;
}

POINT ClientOrigin(const Window* w) { return POINT{w->clientRect.left, w->clientRect.top}; }

}  // namespace orvx::user
