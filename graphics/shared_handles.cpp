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
    static std::map<Key, int>* Table = new (std::nothrow) std::map<Key, int>();
    return Table;
}

Key MakeKey(HandleKind Kind, void* Handle) {
    return Key(static_cast<int>(Kind), reinterpret_cast<std::uintptr_t>(Handle));
}

}  // namespace

void AdoptHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* Table = Holds();
    if (!Handle || !Table) return;
    try {
        Table->emplace(MakeKey(Kind, Handle), 1);
    } catch (...) {
        // Out of memory: the handle stays unregistered and is never destroyed.
    }
}

void RetainHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* Table = Holds();
    if (!Handle || !Table) return;
    auto Found = Table->find(MakeKey(Kind, Handle));
    if (Found != Table->end()) ++Found->second;
}

bool ReleaseHandle(HandleKind Kind, void* Handle) {
    std::map<Key, int>* Table = Holds();
    if (!Handle || !Table) return false;
    auto Found = Table->find(MakeKey(Kind, Handle));
    if (Found == Table->end()) return false;
    if (--Found->second > 0) return false;
    Table->erase(Found);
    return true;
}

}  // namespace orvalis
