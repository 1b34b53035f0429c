// TStringList: storage, the entry operations and the Text property. The
// file operations are in string_list_file.cpp.
#include "containers/string_list.h"

#include <climits>
#include <cstring>
#include <new>
#include <utility>

namespace orvalis {

namespace {

constexpr int kFirstCapacity = 4;

int GrownCapacity(int Capacity, int Needed) {
    int grown = Capacity < kFirstCapacity ? kFirstCapacity : (Capacity > INT_MAX / 2 ? INT_MAX : Capacity * 2);
    return grown < Needed ? Needed : grown;
}

void Release(String& text) { String().swap(text); }

}  // namespace

TStringList::TStringList() : Count(0), Strings(nullptr), Capacity(0) {}

TStringList::~TStringList() {
    Clear();
    Release(Text);
}

int TStringList::GetCount() { return Count; }
void TStringList::SetCount(int) {}

// Moves the entries into storage for at least Needed of them; false when
// the memory is not there, and then the list is unchanged.
bool TStringList::Reserve(int Needed) {
    if (Needed <= Capacity) return true;
    int capacity = GrownCapacity(Capacity, Needed);
    auto* grown = new (std::nothrow) String[static_cast<size_t>(capacity)];
    if (!grown) return false;
    for (int i = 0; i < Count; ++i) grown[i] = std::move(Strings[i]);
    delete[] Strings;
    Strings = grown;
    Capacity = capacity;
    return true;
}

// Gives back half the storage once three quarters of it are unused, and
// all of it when the list is empty.
void TStringList::ReleaseSpare() {
    if (Count == 0) {
        Clear();
        return;
    }
    if (Capacity <= kFirstCapacity || Count > Capacity / 4) return;
    int capacity = Capacity / 2;
    auto* shrunk = new (std::nothrow) String[static_cast<size_t>(capacity)];
    if (!shrunk) return;
    for (int i = 0; i < Count; ++i) shrunk[i] = std::move(Strings[i]);
    delete[] Strings;
    Strings = shrunk;
    Capacity = capacity;
}

String TStringList::GetStrings(int Position) {
    if (Position < 0 || Position >= Count) return String();
    return Strings[Position];
}

void TStringList::SetStrings(int Position, String Value) {
    if (Position < 0 || Position >= Count || Value.empty()) return;
    Strings[Position] = std::move(Value);
}

void TStringList::Add(String Value) {
    if (Count == INT_MAX || !Reserve(Count + 1)) return;
    Strings[Count++] = std::move(Value);
}

void TStringList::Insert(int Position, String Value) {
    if (Count == 0 || Position < 0 || Position > Count) return;
    if (Position == Count) {
        Add(std::move(Value));
        return;
    }
    if (Count == INT_MAX || !Reserve(Count + 1)) return;
    for (int i = Count; i > Position; --i) Strings[i] = std::move(Strings[i - 1]);
    Strings[Position] = std::move(Value);
    ++Count;
}

void TStringList::Delete(int Position) {
    if (Position < 0 || Position >= Count) return;
    for (int i = Position; i + 1 < Count; ++i) Strings[i] = std::move(Strings[i + 1]);
    --Count;
    Release(Strings[Count]);
    ReleaseSpare();
}

void TStringList::Exchange(int A, int B) {
    if (A == B || A < 0 || A >= Count || B < 0 || B >= Count) return;
    Strings[A].swap(Strings[B]);
}

int TStringList::IndexOf(const String& Value) {
    for (int i = 0; i < Count; ++i)
        if (Strings[i] == Value) return i;
    return -1;
}

void TStringList::Clear() {
    delete[] Strings;
    Strings = nullptr;
    Count = 0;
    Capacity = 0;
}

String TStringList::GetText() {
    size_t length = 0;
    for (int i = 0; i < Count; ++i) length += Strings[i].size() + 1;
    // Built in place, so a large Text keeps its storage from call to call,
    // unless the list has become much shorter than the storage.
    if (Text.capacity() / 2 > length + 4096) Release(Text);
    Text.clear();
    Text.reserve(length);
    for (int i = 0; i < Count; ++i) {
        Text += Strings[i];
        Text += '\n';
    }
    return Text;
}

void TStringList::SetText(String Value) {
    Text = std::move(Value);
    const char* data = Text.data();
    size_t size = Text.size();
    size_t start = 0;
    for (;;) {
        const void* found = size > start ? std::memchr(data + start, '\n', size - start) : nullptr;
        if (!found) break;
        size_t end = static_cast<size_t>(static_cast<const char*>(found) - data);
        Add(String(data + start, end - start));
        start = end + 1;
    }
    Add(String(data + start, size - start));
}

}  // namespace orvalis
