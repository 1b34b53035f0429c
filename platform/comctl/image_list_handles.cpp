// The table of image list handles, a base::HandleTable of its own: a
// destroyed list's handle, a handle of another kind or a made-up value is
// refused.
#include "comctl/image_list.h"

#include "base/handle_table.h"

namespace orvx::comctl::imagelist {
namespace {

using Table = base::HandleTable<ImageList*, base::HandleTag::ImageList>;

// Never destroyed, so lists made and destroyed by static constructors and
// destructors always find it.
constinit base::Immortal<Table> table;

Table& TheTable() { return table.value; }

}  // namespace

HIMAGELIST Register(ImageList* list) {
    std::uint32_t handle = TheTable().Add([list](ImageList*& slot, std::uint32_t) { slot = list; });
    return reinterpret_cast<HIMAGELIST>(static_cast<std::uintptr_t>(handle));
}

ImageList* Lookup(HIMAGELIST himl) {
    ImageList** slot = TheTable().Find(reinterpret_cast<std::uintptr_t>(himl));
    return slot ? *slot : nullptr;
}

ImageList* Unregister(HIMAGELIST himl) {
    ImageList* list = nullptr;
    TheTable().Remove(reinterpret_cast<std::uintptr_t>(himl), [&list](ImageList*& slot) {
        list = slot;
        slot = nullptr;
    });
    return list;
}

}  // namespace orvx::comctl::imagelist
