// TMenuItemList: the ordered list of item references that a menu item, a
// menu bar and a popup menu keep of their children. The list owns its
// storage, never the items; it only compares their addresses.
//
// Beside the references it counts how often each item is referenced, so
// that "is this item in the list?" is answered without walking the list:
// adding a new item to a list of any length costs the same.
#pragma once

#include <unordered_map>
#include <vector>

namespace orvalis {

struct TMenuItem;

class TMenuItemList {
  public:
    // How many references the list holds.
    int Size() const { return static_cast<int>(refs_.size()); }

    // The reference at a position; the caller keeps 0 <= Position < Size().
    TMenuItem* At(int Position) const { return refs_[static_cast<size_t>(Position)]; }

    // First position of the item, or -1.
    int IndexOf(TMenuItem* Item) const {
        if (counts_.find(Item) == counts_.end()) return -1;
        for (size_t i = 0; i < refs_.size(); ++i)
            if (refs_[i] == Item) return static_cast<int>(i);
        return -1;
    }

    // Whether the item is in the list, without walking it.
    bool Contains(TMenuItem* Item) const { return counts_.find(Item) != counts_.end(); }

    // Adds a reference at the end.
    void Append(TMenuItem* Item) {
        refs_.push_back(Item);
        ++counts_[Item];
    }

    // Inserts before Position (0 <= Position <= Size()).
    void InsertAt(int Position, TMenuItem* Item) {
        refs_.insert(refs_.begin() + Position, Item);
        ++counts_[Item];
    }

    // Drops the reference at a position; the caller keeps it in range.
    void RemoveAt(int Position) {
        Forget(refs_[static_cast<size_t>(Position)]);
        refs_.erase(refs_.begin() + Position);
    }

    // Puts another reference in the place of the one at Position.
    void Replace(int Position, TMenuItem* Item) {
        Forget(refs_[static_cast<size_t>(Position)]);
        refs_[static_cast<size_t>(Position)] = Item;
        ++counts_[Item];
    }

    // Gives the storage back.
    void Release() {
        std::vector<TMenuItem*>().swap(refs_);
        std::unordered_map<TMenuItem*, int>().swap(counts_);
    }

  private:
    void Forget(TMenuItem* Item) {
        auto found = counts_.find(Item);
        if (found != counts_.end() && --found->second == 0) counts_.erase(found);
    }

    std::vector<TMenuItem*> refs_;
    std::unordered_map<TMenuItem*, int> counts_;  // references per item, none listed at 0
};

}  // namespace orvalis
