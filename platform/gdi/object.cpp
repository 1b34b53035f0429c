// Functions common to all GDI objects: GetObjectType, GetObjectA and
// DeleteObject.
#include <algorithm>
#include <cstring>

#include "gdi/objects.h"

namespace orvx::gdi {

int CopyDescription(const void* description, int size, int c, void* pv, bool partial) {
    if (!pv) return size;
    if (c == 0) return 0;
    // A negative count reads as a huge unsigned one: the whole description.
    int n = c < 0 ? size : std::min(c, size);
    if (n < size && !partial) return 0;
    std::memcpy(pv, description, static_cast<size_t>(n));
    return n;
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

DWORD GetObjectType(HGDIOBJ h) {
    Object* object = LookupAny(h);
    return object ? object->Type() : 0;
}

int GetObjectA(HANDLE h, int c, LPVOID pv) {
    Object* object = LookupAny(h);
    return object ? object->Describe(c, pv) : 0;
}

// Windows documents that an object still selected into a DC cannot be
// deleted; we refuse it, so the DC never draws with a freed object.
BOOL DeleteObject(HGDIOBJ ho) {
    Object* object = LookupAny(ho);
    if (!object || object->Type() == 0) return FALSE;
    if (object->stock) return TRUE;
    if (object->selections > 0) return FALSE;
    return Destroy(ho) ? TRUE : FALSE;
}
