// The GDI handle table: slots reused oldest-first so that a handle's
// generation takes as long as possible to come round again.
#include "gdi/handles.h"

#include <deque>
#include <vector>

namespace orvx::gdi {
namespace {

// Handle layout: bits 0-15 slot index (never 0), 16-23 generation,
// 24-29 kind. Windows keeps GDI handles within 32 bits as well.
constexpr std::uint32_t kIndexBits = 16;
constexpr std::uint32_t kMaxSlots = (1u << kIndexBits) - 1;

struct Slot {
    Object* object = nullptr;
    std::uint8_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 is never used: no handle is 0
    std::deque<std::uint32_t> free;
    int live = 0;
};

// Created on first use and never destroyed, so objects made by static
// constructors before main and released by static destructors after it
// always find the table.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

std::uint32_t Encode(std::uint32_t index, std::uint8_t generation, Kind kind) {
    return index | (std::uint32_t{generation} << 16) | (static_cast<std::uint32_t>(kind) << 24);
}

Slot* Find(HANDLE handle) {
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value > 0xFFFFFFFFu) return nullptr;
    std::uint32_t index = value & kMaxSlots;
    Table& table = TheTable();
    if (index == 0 || index >= table.slots.size()) return nullptr;
    Slot& slot = table.slots[index];
    if (!slot.object) return nullptr;
    if (Encode(index, slot.generation, slot.object->kind) != value) return nullptr;
    return &slot;
}

}  // namespace

HANDLE Register(Object* object) {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.front();
        table.free.pop_front();
    } else if (table.slots.size() <= kMaxSlots) {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        delete object;
        return nullptr;
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    if (!object->stock) ++table.live;
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(Encode(index, slot.generation, object->kind)));
}

Object* Lookup(HANDLE handle, Kind kind) {
    Slot* slot = Find(handle);
    return slot && slot->object->kind == kind ? slot->object : nullptr;
}

Object* LookupAny(HANDLE handle) {
    Slot* slot = Find(handle);
    return slot ? slot->object : nullptr;
}

bool Destroy(HANDLE handle) {
    Slot* slot = Find(handle);
    if (!slot || slot->object->stock) return false;
    Table& table = TheTable();
    Object* object = slot->object;
    slot->object = nullptr;
    ++slot->generation;
    table.free.push_back(static_cast<std::uint32_t>(slot - table.slots.data()));
    --table.live;
    delete object;
    return true;
}

int LiveCount() { return TheTable().live; }

}  // namespace orvx::gdi
