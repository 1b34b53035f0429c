// TList: storage, additions and removals, search and exchange.
#include "containers/list.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace orvalis {

namespace {

constexpr int kFirstCapacity = 4;

// The capacity to grow to for at least Needed entries: double the current
// one, without passing the largest count an int can hold.
int GrownCapacity(int Capacity, int Needed) {
    int grown = Capacity < kFirstCapacity ? kFirstCapacity : (Capacity > INT_MAX / 2 ? INT_MAX : Capacity * 2);
    return grown < Needed ? Needed : grown;
}

}  // namespace

TList::TList() : Count(0), Items(nullptr), Capacity(0) {}

TList::~TList() { Clear(); }

int TList::GetCount() { return Count; }
void TList::SetCount(int) {}

// Makes room for Needed entries; false when the memory is not there, and
// then the list is unchanged.
bool TList::Reserve(int Needed) {
    if (Needed <= Capacity) return true;
    int capacity = GrownCapacity(Capacity, Needed);
    auto* grown = static_cast<void**>(std::realloc(Items, sizeof(void*) * static_cast<size_t>(capacity)));
    if (!grown) return false;
    Items = grown;
    Capacity = capacity;
    return true;
}

// Gives back half the storage once three quarters of it are unused, and
// all of it when the list is empty.
void TList::ReleaseSpare() {
    if (Count == 0) {
        Clear();
        return;
    }
    if (Capacity <= kFirstCapacity || Count > Capacity / 4) return;
    int capacity = Capacity / 2;
    auto* shrunk = static_cast<void**>(std::realloc(Items, sizeof(void*) * static_cast<size_t>(capacity)));
    if (!shrunk) return;
    Items = shrunk;
    Capacity = capacity;
}

void TList::Add(void* Value) {
    if (!Value || Count == INT_MAX || !Reserve(Count + 1)) return;
    Items[Count++] = Value;
}

void TList::Insert(int Position, void* Value) {
    if (Position < 0 || Position >= Count || Count == INT_MAX || !Reserve(Count + 1)) return;
    std::memmove(Items + Position + 1, Items + Position, sizeof(void*) * static_cast<size_t>(Count - Position));
    Items[Position] = Value;
    ++Count;
}

void TList::Remove(void* Value) { Delete(IndexOf(Value)); }

void TList::Delete(int Position) {
    if (Position < 0 || Position >= Count) return;
    --Count;
    std::memmove(Items + Position, Items + Position + 1, sizeof(void*) * static_cast<size_t>(Count - Position));
    ReleaseSpare();
}

int TList::IndexOf(void* Value) {
    for (int i = 0; i < Count; ++i)
        if (Items[i] == Value) return i;
    return -1;
}

void TList::Exchange(int A, int B) {
    if (A == B || A < 0 || A >= Count || B < 0 || B >= Count) return;
    void* kept = Items[A];
    Items[A] = Items[B];
    Items[B] = kept;
}

void TList::Clear() {
    std::free(Items);
    Items = nullptr;
    Count = 0;
    Capacity = 0;
}

}  // namespace orvalis
