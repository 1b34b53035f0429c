// Hold counts of the handles the graphics records created.
#include "graphics/shared_handles.h"

#include <cstdint>
#include <map>
#include <new>
#include <utility>

namespace orvalis {

namespace {

using Key = std::pair<int, std::uintptr_t>;

// Created on first use and never destroyed, so records with static storage
// can still release their handles while the program shuts down.
std::map<Key, int>* Holds() {
    static std::map<Key, int>* table = new (std::nothrow) std::map<Key, int>();
    return table;
}

Key MakeKey(HandleKind Kind, void* Handle) {
    return Key(static_cast<int>(Kind), reinterpret_cast<std::uintptr_t>(Handle));
}

}  // namespace

void AdoptHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* table = Holds();
    if (!Handle || !table) return;
#if defined(__cpp_exceptions)
    try {
        table->emplace(MakeKey(Kind, Handle), 1);
    } catch (...) {
        // Out of memory: the handle stays unregistered and is never destroyed.
    }
#else
    table->emplace(MakeKey(Kind, Handle), 1);  // out of memory ends the program
#endif
}

void RetainHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* table = Holds();
    if (!Handle || !table) return;
    auto found = table->find(MakeKey(Kind, Handle));
    if (found != table->end()) ++found->second;
}

bool ReleaseHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* table = Holds();
    if (!Handle || !table) return false;
    auto found = table->find(MakeKey(Kind, Handle));
    if (found == table->end()) return false;
    if (--found->second > 0) return false;
    table->erase(found);
    return true;
}

}  // namespace orvalis
