// The table of image list handles. A handle carries a slot index, a
// generation that changes each time the slot is reused and a tag, so a
// destroyed list's handle, a handle of another kind or a made-up value is
// refused. Slots are reused oldest-first, so a generation takes as long as
// possible to come round again.
#include <cstdint>
#include <deque>
#include <vector>

#include "comctl/image_list.h"

namespace orvx::comctl::imagelist {
namespace {

// Bits 0-15 slot index (never 0), 16-23 generation, 24-31 the tag.
constexpr std::uint32_t kIndexMask = 0xFFFF;
constexpr std::uint32_t kTag = 0x49u << 24;

struct Slot {
    ImageList* list = nullptr;
    std::uint8_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 is never used: no handle is 0
    std::deque<std::uint32_t> free;
};

// Created on first use and never destroyed, so lists made and destroyed by
// static constructors and destructors always find it.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

std::uint32_t Encode(std::uint32_t index, std::uint8_t generation) {
    return kTag | (std::uint32_t{generation} << 16) | index;
}

Slot* Find(HIMAGELIST himl) {
    auto value = reinterpret_cast<std::uintptr_t>(himl);
    if (value > 0xFFFFFFFFu || (value & 0xFF000000u) != kTag) return nullptr;
    std::uint32_t index = value & kIndexMask;
    Table& table = TheTable();
    if (index == 0 || index >= table.slots.size()) return nullptr;
    Slot& slot = table.slots[index];
    if (!slot.list || Encode(index, slot.generation) != value) return nullptr;
    return &slot;
}

}  // namespace

HIMAGELIST Register(ImageList* list) {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.front();
        table.free.pop_front();
    } else if (table.slots.size() <= kIndexMask) {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        return nullptr;
    }
    Slot& slot = table.slots[index];
    slot.list = list;
    return reinterpret_cast<HIMAGELIST>(static_cast<std::uintptr_t>(Encode(index, slot.generation)));
}

ImageList* Lookup(HIMAGELIST himl) {
    Slot* slot = Find(himl);
    return slot ? slot->list : nullptr;
}

ImageList* Unregister(HIMAGELIST himl) {
    Slot* slot = Find(himl);
    if (!slot) return nullptr;
    ImageList* list = slot->list;
    slot->list = nullptr;
    ++slot->generation;
    Table& table = TheTable();
    table.free.push_back(static_cast<std::uint32_t>(slot - table.slots.data()));
    return list;
}

}  // namespace orvx::comctl::imagelist
