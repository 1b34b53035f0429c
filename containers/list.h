// TList: a growable list of pointer-sized values. The form's modal display
// collects the windows of its thread in one.
//
// Count and Items come first, as the record describes them. The storage
// grows and shrinks geometrically, so a run of additions costs linear time;
// what a user sees, Count and the Count entries of Items, is the same as
// with storage of exactly Count entries.
#pragma once

namespace orvalis {

struct TList {
    int Count;     // number of entries
    void** Items;  // the entries, in order; read directly. Not owned.
    int Capacity;  // slots allocated behind Items (at least Count)

    TList();
    ~TList();
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    int GetCount();
    void SetCount(int Value);  // does nothing

    // Appends a value; a null value is ignored.
    void Add(void* Value);
    // Places a value (null allowed) at 0 <= Position < Count, moving the
    // entries from there on up by one; any other position does nothing.
    void Insert(int Position, void* Value);
    // Removes the first entry equal to the value, if there is one.
    void Remove(void* Value);
    // Removes the entry at 0 <= Position < Count.
    void Delete(int Position);
    // The first position holding the value, else -1.
    int IndexOf(void* Value);
    // Swaps two different entries inside 0 <= p < Count.
    void Exchange(int A, int B);
    // No entries and no storage.
    void Clear();

  private:
    bool Reserve(int Needed);
    void ReleaseSpare();
};

}  // namespace orvalis
