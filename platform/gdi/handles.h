// The GDI handle table. Every pen, brush, font, bitmap, palette, device
// context, icon and cursor lives in one slot of a base::HandleTable, so a
// stale or foreign handle is recognised and rejected instead of reaching
// freed memory; a handle of the wrong kind for a call is rejected by the
// object's own kind.
#pragma once

#include <cstdint>

#include "winapi/gdi.h"

namespace orvx::gdi {

enum class Kind : std::uint8_t {
    Pen,
    Brush,
    Font,
    Bitmap,
    Palette,
    MemoryDC,
    WindowDC,
    Icon,  // icons and cursors are window-manager objects on Windows
};

// Base of every object in the table. Stock objects are never destroyed;
// `selections` counts the device contexts that hold the object.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // GetObjectType's answer: OBJ_PEN, OBJ_BRUSH ..., 0 for icons.
    virtual DWORD Type() const = 0;
    // GetObjectA's answer; objects without a description give 0.
    virtual int Describe(int c, void* pv) const {
        (void)c;
        (void)pv;
        return 0;
    }

    Kind kind;
    bool stock = false;
    int selections = 0;
};

// Takes ownership of `object` and returns its new handle, or NULL when the
// table is full (the object is then destroyed).
HANDLE Register(Object* object);
// The object behind `handle` if it is live and of kind `kind`.
Object* Lookup(HANDLE handle, Kind kind);
// The live object behind `handle`, whatever its kind.
Object* LookupAny(HANDLE handle);
// Removes a live, non-stock object from the table and destroys it.
bool Destroy(HANDLE handle);
// Live objects that are not stock objects.
int LiveCount();

template <class T>
T* Get(HANDLE handle) {
    return static_cast<T*>(Lookup(handle, T::kKind));
}

}  // namespace orvx::gdi
