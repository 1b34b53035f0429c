// The handle table: HWND values are slot indexes with a generation, looked
// up in O(1) and checked on every call. Slots live in fixed chunks that are
// never moved, so other threads (PostMessageA) may look a handle up while
// the GUI thread creates windows.
#include "user/window/classes.h"
#include "user/window/window.h"

#include <atomic>

#include "display/screen.h"

#include <strings.h>

#include <memory>

namespace orvx::user {
namespace {

constexpr size_t kChunkSize = 256;
constexpr size_t kMaxChunks = 256;  // 65536 slots: the index fits the low 16 bits
constexpr std::uint32_t kGenerationMask = 0x7FFF;

struct Slot {
    std::atomic<std::uintptr_t> handle{0};  // 0 while free
    std::atomic<DWORD> thread{0};
    Window record;
    std::uint32_t generation = 0;
};

struct Chunk {
    Slot slots[kChunkSize];
};

struct Table {
    std::atomic<Chunk*> chunks[kMaxChunks] = {};
    std::mutex growLock;  // taken only to add a chunk or change the free list
    std::vector<std::uint32_t> freeSlots;
    std::atomic<size_t> used{1};  // slot 0 is never handed out
    std::atomic<size_t> live{0};
};

Table& TheTable() {
    static Table* table = new Table;  // never destroyed
    return *table;
}

Slot* SlotAt(size_t index) {
    if (index >= kChunkSize * kMaxChunks) return nullptr;
    Chunk* c = TheTable().chunks[index / kChunkSize].load(std::memory_order_acquire);
    return c ? &c->slots[index % kChunkSize] : nullptr;
}

Slot* SlotOf(HWND hwnd) {
    auto value = reinterpret_cast<std::uintptr_t>(hwnd);
    if ((value >> 16) == 0 || (value >> 31) != 0) return nullptr;
    Slot* s = SlotAt(value & 0xFFFF);
    if (!s || s->handle.load(std::memory_order_acquire) != value) return nullptr;
    return s;
}

}  // namespace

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
    Table& t = TheTable();
    std::uint32_t index;
    {
        std::lock_guard<std::mutex> lock(t.growLock);
        if (!t.freeSlots.empty()) {
            index = t.freeSlots.back();
            t.freeSlots.pop_back();
        } else {
            size_t next = t.used.load();
            if (next >= kChunkSize * kMaxChunks) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return nullptr;
            }
            if (!t.chunks[next / kChunkSize].load())
                t.chunks[next / kChunkSize].store(new Chunk, std::memory_order_release);
            index = static_cast<std::uint32_t>(next);
            t.used.store(next + 1);
        }
    }
    Slot* s = SlotAt(index);
    s->generation = (s->generation % kGenerationMask) + 1;
    std::uintptr_t value = (static_cast<std::uintptr_t>(s->generation) << 16) | index;
    if (value == 0xFFFF) value = (static_cast<std::uintptr_t>(++s->generation) << 16) | index;
    Window& w = s->record;
    // Reset the reused record but keep the capacity of its strings and vectors.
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
    w.handle = reinterpret_cast<HWND>(value);
    w.thread = GetCurrentThreadId();
    s->thread.store(w.thread, std::memory_order_release);
    s->handle.store(value, std::memory_order_release);
    t.live.fetch_add(1);
    return &w;
}

void ReleaseWindow(Window* w) {
    Slot* s = SlotOf(w->handle);
    if (!s) return;
    auto index = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(w->handle) & 0xFFFF);
    s->handle.store(0, std::memory_order_release);
    s->thread.store(0, std::memory_order_release);
    w->handle = nullptr;
    w->props.clear();
    w->surface.clear();
    Table& t = TheTable();
    t.live.fetch_sub(1);
    std::lock_guard<std::mutex> lock(t.growLock);
    t.freeSlots.push_back(index);
}

size_t LiveWindowCount() { return TheTable().live.load(); }
size_t SlotCapacity() { return TheTable().used.load(); }

Window* WindowAtSlot(size_t index) {
    Slot* s = SlotAt(index);
    if (!s || s->handle.load(std::memory_order_acquire) == 0) return nullptr;
    return &s->record;
}

Window* Desktop() {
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
        return d;
    }();
    return desktop;
}

// ---- the tree ------------------------------------------------------------------

void LinkChild(Window* parent, Window* child, Window* insertAfter) {
    child->parent = parent;
    if (!insertAfter) {
        child->prev = nullptr;
        child->next = parent->firstChild;
        if (parent->firstChild) parent->firstChild->prev = child;
        else parent->lastChild = child;
        parent->firstChild = child;
        return;
    }
    child->prev = insertAfter;
    child->next = insertAfter->next;
    if (insertAfter->next) insertAfter->next->prev = child;
    else parent->lastChild = child;
    insertAfter->next = child;
}

void UnlinkChild(Window* child) {
    Window* p = child->parent;
    if (!p) return;
    if (child->prev) child->prev->next = child->next;
    else p->firstChild = child->next;
    if (child->next) child->next->prev = child->prev;
    else p->lastChild = child->prev;
    child->prev = child->next = nullptr;
    child->parent = nullptr;
}

bool IsDescendant(const Window* ancestor, const Window* w) {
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

bool EqualNoCase(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

}  // namespace orvx::user
