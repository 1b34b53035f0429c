// The handle table every kind of handle of the layer lives in: GDI objects,
// image lists, menus and windows. A handle is a checked name, not an
// address: it carries the index of its slot, the slot's generation, which
// changes each time the slot is given out, and the tag of its table, so a
// handle that was freed, belongs to another table or was made up finds
// nothing instead of reaching freed or foreign memory.
//
// Handle values, 32 bits as on Windows:
//   bits 0-15   slot index, never 0
//   bits 16-28  generation, 1 to 8191, never 0
//   bits 29-30  the table's tag (HandleTag)
//   bit 31      always clear
//
// Why these widths, for all four tables:
// - Bit 31 stays clear so that a handle survives a trip through a LONG
//   (SetWindowLongA, SetClassLongA, a 32-bit LPARAM) and back: it is never
//   sign-extended into a value that no longer matches.
// - The generation is never 0, so no handle has a zero high word: control
//   identifiers, atoms, HWND_BOTTOM (1), HWND_BROADCAST (0xFFFF) and other
//   small integers are never taken for a handle.
// - Two tag bits keep the four tables apart (a menu is never taken for a
//   window, a brush never for an image list); the kind of a GDI object is
//   checked against the object itself, so it needs no bits of its own.
// - That leaves 13 bits, the widest generation every table can have.
//
// Slots are given out oldest-free-first: a freed slot waits behind every
// slot freed before it, so a slot's generation comes round again only after
// 8191 reuses of that slot, each of which waits for all the others that are
// free. The slot a handle named is reused as late as possible, and a stale
// handle stays refused as long as possible.
//
// Slots live in chunks that never move, so a pointer to a value stays valid
// while the table grows, and Find needs no lock: another thread may look a
// handle up while the owner adds and removes (the window table does, for
// PostMessageA). Add and Remove take the `Lock` given to the template (a
// no-op by default) only while they change the free queue or grow.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace orvx::base {

enum class HandleTag : std::uint32_t {
    Window = 0,  // window handles: 0x0GGGIIII, small numbers as HWNDs usually are
    Gdi = 1,
    Menu = 2,
    ImageList = 3,
};

// A lock that does nothing, for tables used by one thread at a time.
struct NoLock {
    // The names std::lock_guard calls (a BasicLockable).
    void lock() {}    // NOLINT(readability-identifier-naming)
    void unlock() {}  // NOLINT(readability-identifier-naming)
};

// A value made before any code runs (constant initialisation) and never
// destroyed: the home of a table that objects made by static constructors
// before main, and released by static destructors after it, must find.
// Reaching it costs no check of whether it exists yet.
template <class T>
union Immortal {
    constexpr Immortal() : value() {}
    ~Immortal() {}
    T value;
};

template <class T, HandleTag Tag, class Lock = NoLock>
class HandleTable {
  public:
    static constexpr std::uint32_t kIndexBits = 16;
    static constexpr std::uint32_t kGenerationBits = 13;
    static constexpr std::uint32_t kMaxGeneration = (1u << kGenerationBits) - 1;
    static constexpr std::size_t kMaxSlots = (std::size_t{1} << kIndexBits) - 1;  // index 0 is never used

    constexpr HandleTable() = default;
    ~HandleTable() {
        for (auto& chunk : chunks_) delete chunk.load(std::memory_order_relaxed);
    }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Gives out the slot that has been free longest, or a new one, with its
    // next generation. `fill(T& value, std::uint32_t handle)` prepares the
    // slot's value before the handle becomes visible to Find. Returns the
    // handle, or 0 when all slots are in use.
    template <class Fill>
    std::uint32_t Add(Fill&& fill) {
        std::uint32_t index = TakeSlot();
        if (!index) return 0;
        Slot& slot = *SlotAt(index);
        slot.generation = slot.generation % kMaxGeneration + 1;
        std::uint32_t handle = (static_cast<std::uint32_t>(Tag) << (kIndexBits + kGenerationBits)) |
                               (std::uint32_t{slot.generation} << kIndexBits) | index;
        fill(slot.value, handle);
        slot.handle.store(handle, std::memory_order_release);
        return handle;
    }

    // The value of the live slot `handle` names, or null.
    T* Find(std::uintptr_t handle) const {
        if (handle > 0xFFFFFFFFu || (handle & kMaxSlots) == 0) return nullptr;
        Slot* slot = SlotAt(static_cast<std::uint32_t>(handle) & kMaxSlots);
        if (!slot || slot->handle.load(std::memory_order_acquire) != handle) return nullptr;
        return &slot->value;
    }

    // Withdraws a live handle, then lets `clear(T& value)` tidy the value up
    // before the slot joins the free queue. False when `handle` is not live.
    template <class Clear>
    bool Remove(std::uintptr_t handle, Clear&& clear) {
        T* value = Find(handle);
        if (!value) return false;
        auto index = static_cast<std::uint32_t>(handle) & kMaxSlots;
        Slot& slot = *SlotAt(index);
        slot.handle.store(0, std::memory_order_release);
        clear(*value);
        std::lock_guard<Lock> guard(lock_);
        slot.nextFree = 0;
        if (freeTail_) SlotAt(freeTail_)->nextFree = index;
        else freeHead_ = index;
        freeTail_ = index;
        return true;
    }

  private:
    static constexpr std::size_t kChunkBits = 8;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kChunks = (kMaxSlots + 1) / kChunkSize;

    struct Slot {
        std::atomic<std::uint32_t> handle{0};  // 0 while free
        std::uint32_t nextFree = 0;            // the next slot in the free queue, 0 at its end
        std::uint16_t generation = 0;
        T value{};
    };

    struct Chunk {
        Slot slots[kChunkSize];
    };

    Slot* SlotAt(std::uint32_t index) const {
        Chunk* chunk = chunks_[index >> kChunkBits].load(std::memory_order_acquire);
        return chunk ? &chunk->slots[index & (kChunkSize - 1)] : nullptr;
    }

    // The oldest free slot, or a new one; 0 when the table is full.
    std::uint32_t TakeSlot() {
        std::lock_guard<Lock> guard(lock_);
        if (std::uint32_t index = freeHead_) {
            freeHead_ = SlotAt(index)->nextFree;
            if (!freeHead_) freeTail_ = 0;
            return index;
        }
        if (used_ > kMaxSlots) return 0;
        auto index = static_cast<std::uint32_t>(used_++);
        std::atomic<Chunk*>& chunk = chunks_[index >> kChunkBits];
        if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Chunk, std::memory_order_release);
        return index;
    }

    std::atomic<Chunk*> chunks_[kChunks] = {};
    std::size_t used_ = 1;  // slots handed out so far, slot 0 included
    std::uint32_t freeHead_ = 0;
    std::uint32_t freeTail_ = 0;
    Lock lock_;
};

}  // namespace orvx::base
