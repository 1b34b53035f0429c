// The kernel's object handles (files, for now): values that are multiples
// of four, as Windows' are, never given out twice, in a table of their own
// apart from windows, menus and GDI objects.
#pragma once

#include "winapi/types.h"

#include <memory>

namespace orvx::kernel {

struct KernelObject {
    virtual ~KernelObject() = default;
};

// A handle for `object`; NULL when the table has no handle left.
HANDLE AddHandle(std::shared_ptr<KernelObject> object);
// The object behind `handle` if it is of type T, else NULL. The object
// stays alive while the caller holds the pointer, even if another thread
// closes the handle meanwhile.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);
template <class T>
std::shared_ptr<T> FindHandleOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(FindHandle(handle));
}
// Removes `handle`; false when it names nothing.
bool RemoveHandle(HANDLE handle);

}  // namespace orvx::kernel
