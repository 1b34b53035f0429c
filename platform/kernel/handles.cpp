// The table of kernel object handles and CloseHandle.
#include "kernel/handles.h"

#include "winapi/kernel.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace orvx::kernel {
namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
    // The next value given out; the first is well away from the small
    // numbers that stand for pseudo-handles and the standard streams.
    std::uintptr_t next = 0x40;
};

Table& TheTable() {
    static Table* table = new Table;  // outlives the static destructors that close handles
    return *table;
}

}  // namespace

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    // Bit 31 stays clear, as in a handle Windows gives a 32-bit program.
    if (t.next >= 0x7FFFFFF0u) return nullptr;
    std::uintptr_t value = t.next;
    t.next += 4;
    t.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

bool RemoveHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> closing;  // destroyed after the lock is released
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == t.objects.end()) return false;
    closing = std::move(it->second);
    t.objects.erase(it);
    return true;
}

}  // namespace orvx::kernel

BOOL CloseHandle(HANDLE hObject) {
    if (!orvx::kernel::RemoveHandle(hObject)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
