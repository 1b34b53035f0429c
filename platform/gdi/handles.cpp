// The GDI handle table: one base::HandleTable for every kind of object; the
// kind is the object's own, checked on each lookup.
#include "gdi/handles.h"

#include "base/handle_table.h"

namespace orvx::gdi {
namespace {

using Table = base::HandleTable<Object*, base::HandleTag::Gdi>;

// Never destroyed, so objects made by static constructors before main and
// released by static destructors after it always find the table.
constinit base::Immortal<Table> table;

Table& TheTable() { return table.value; }

int liveObjects = 0;  // not counting stock objects

Object* Find(HANDLE handle) {
    Object** slot = TheTable().Find(reinterpret_cast<std::uintptr_t>(handle));
    return slot ? *slot : nullptr;
}

}  // namespace

HANDLE Register(Object* object) {
    std::uint32_t handle = TheTable().Add([object](Object*& slot, std::uint32_t) { slot = object; });
    if (!handle) {
        delete object;
        return nullptr;
    }
    if (!object->stock) ++liveObjects;
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}

Object* Lookup(HANDLE handle, Kind kind) {
    Object* object = Find(handle);
    return object && object->kind == kind ? object : nullptr;
}

Object* LookupAny(HANDLE handle) { return Find(handle); }

bool Destroy(HANDLE handle) {
    Object* object = Find(handle);
    if (!object || object->stock) return false;
    TheTable().Remove(reinterpret_cast<std::uintptr_t>(handle), [](Object*& slot) { slot = nullptr; });
    --liveObjects;
    delete object;
    return true;
}

int LiveCount() { return liveObjects; }

}  // namespace orvx::gdi
