// The list box's items and selection: inserting (in sorted order where the
// style asks), deleting with WM_DELETEITEM to the owner, searching by text
// or item data, and the selection of the three kinds of list box.
#include "user/controls/list_box_internal.h"

#include <algorithm>
#include <cctype>
#include <new>

namespace orvx::user::controls::list_box {
namespace {

// Keeps the item vector and the indexes into it (selected, caret, anchor, top) in step as items
// come and go. Insert finds the place, through SortedPlace when sorting, and then shifts the
// indexes; Delete tells the owner before erasing and shifts them back. A single selection is held
// in s.selected and a multiple one in the items' own flags, so IsSelected and SelectOnly branch on
// Multiple. Selection changes invalidate the affected items here, while refreshing after an
// insertion or deletion is left to the caller.
int Fold(unsigned char c) { return std::tolower(c); }

// Difference from Windows: strings are ordered by their bytes with letters
// folded to lower case, not by the locale's word sort.
int CompareText(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The casts to unsigned char are required: tolower is undefined for negative values other
        // than EOF, which plain char can give for bytes above 127.
        int d = Fold(static_cast<unsigned char>(a[i])) - Fold(static_cast<unsigned char>(b[i]));
        if (d) return d;
    }
    // When one text begins the other, the shorter sorts first: "car" comes before "Cart".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    return CompareText(text.substr(0, prefix.size()), prefix) == 0;
}

// The owner's WM_COMPAREITEM answer for a new item against an existing one:
// negative where the new one sorts first.
int CompareByOwner(State& s, HWND w, ULONG_PTR data, int index) {
    COMPAREITEMSTRUCT c{};
    c.CtlType = ODT_LISTBOX;
    c.CtlID = s.id;
    c.hwndItem = w;
    // The new item is not in the list yet, so it has no index to report.
    c.itemID1 = static_cast<UINT>(-1);
    c.itemData1 = data;
    c.itemID2 = static_cast<UINT>(index);
    c.itemData2 = s.items[static_cast<size_t>(index)].data;
    return static_cast<int>(SendToOwner(s, WM_COMPAREITEM, s.id, reinterpret_cast<LPARAM>(&c)));
}

// Where a new item goes in a sorted list: after the items that sort before
// it or equal to it.
int SortedPlace(State& s, HWND w, const Item& item) {
    // The binary search relies on the existing items being in order already. Inserting "b" into a,
    // b, c tests index 1 (equal, lo becomes 2), then index 2 (less, hi becomes 2) and returns 2.
    int lo = 0, hi = Count(s);
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        int d = HasStrings(s) ? CompareText(item.text, s.items[static_cast<size_t>(mid)].text)
                              : CompareByOwner(s, w, item.data, mid);
        if (d < 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// Must run while the item is still in the vector, as it reads the item's data.
void SendDeleteItem(State& s, HWND w, int index) {
    const Item& item = s.items[static_cast<size_t>(index)];
    // For lists that are not owner-drawn, an item whose data is zero goes without a message.
    if (!OwnerDraw(s) && !item.data) return;
    DELETEITEMSTRUCT d{};
    d.CtlType = ODT_LISTBOX;
    d.CtlID = s.id;
    d.itemID = static_cast<UINT>(index);
    d.hwndItem = w;
    d.itemData = item.data;
    SendToOwner(s, WM_DELETEITEM, s.id, reinterpret_cast<LPARAM>(&d));
}

}  // namespace

LRESULT Insert(State& s, HWND w, int index, LPARAM value, bool sorted) {
    // An index equal to the count is allowed and appends, as -1 does.
    if (index < -1 || index > Count(s)) return LB_ERR;
    Item item;
    if (HasStrings(s)) {
        if (value) item.text = reinterpret_cast<const char*>(value);
    } else {
        item.data = static_cast<ULONG_PTR>(value);
    }
    item.height = s.itemHeight;
    if (sorted && (s.style & LBS_SORT)) index = SortedPlace(s, w, item);
    else if (index == -1) index = Count(s);
    try {
        s.items.insert(s.items.begin() + index, std::move(item));
    } catch (const std::bad_alloc&) {
        // Returning here leaves the selection, caret and anchor unshifted, matching a list that
        // gained no item.
        Notify(s, w, static_cast<WORD>(LBN_ERRSPACE));
        return LB_ERRSPACE;
    }
    // Inserting at 1 moves a selection of 3 to 4. A value of -1 stays, because index is at least 0
    // by now.
    if (s.selected >= index) ++s.selected;
    // The count already includes the new item, so the first item put into an empty list leaves the
    // caret at 0.
    if (Count(s) > 1 && s.caret >= index) ++s.caret;
    if (s.anchor >= index) ++s.anchor;
    if (Variable(s)) MeasureItem(s, index);
    return index;
}

LRESULT Delete(State& s, HWND w, int index) {
    if (!Valid(s, static_cast<WPARAM>(index))) return LB_ERR;
    SendDeleteItem(s, w, index);
    s.items.erase(s.items.begin() + index);
    if (s.selected == index) s.selected = -1;
    else if (s.selected > index) --s.selected;
    // A caret on the deleted item stays put and so lands on the item that followed. If the last
    // was deleted it steps back: of five items, deleting 4 with the caret there gives 3.
    if (s.caret > index || (s.caret == index && s.caret == Count(s))) s.caret = std::max(0, s.caret - 1);
    if (s.anchor > index) --s.anchor;
    else if (s.anchor == index) s.anchor = -1;
    // Moving the top along keeps the same items in view when one above them goes.
    if (s.top > index) --s.top;
    return Count(s);
}

void ResetContent(State& s, HWND w) {
    // The vector is emptied only after this loop, so each message names an item that is still
    // present.
    for (int i = Count(s) - 1; i >= 0; --i) SendDeleteItem(s, w, i);
    s.items.clear();
    s.selected = -1;
    s.caret = 0;
    s.anchor = -1;
    s.top = 0;
}

// Searches from the item after start, wraps round and tests start itself last: with four items and
// start 2 the order is 3, 0, 1, 2. A start of -1, or one out of range, begins at item 0.
LRESULT Find(State& s, HWND w, int start, LPARAM value, bool exact) {
    (void)w;
    int n = Count(s);
    if (n == 0) return LB_ERR;
    if (start < -1 || start >= n) start = -1;
    std::string text;
    if (HasStrings(s)) text = value ? reinterpret_cast<const char*>(value) : "";
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        const Item& item = s.items[static_cast<size_t>(i)];
        bool match = HasStrings(s) ? (exact ? CompareText(item.text, text) == 0 : StartsWith(item.text, text))
                                   : item.data == static_cast<ULONG_PTR>(value);
        if (match) return i;
    }
    return LB_ERR;
}

bool IsSelected(const State& s, int index) {
    if (!Valid(s, static_cast<WPARAM>(index))) return false;
    return Multiple(s) ? s.items[static_cast<size_t>(index)].selected : s.selected == index;
}

int SelectedCount(const State& s) {
    return static_cast<int>(std::count_if(s.items.begin(), s.items.end(), [](const Item& i) { return i.selected; }));
}

// Makes index the sole selection, or clears it for -1, and returns whether anything changed.
bool SelectOnly(State& s, HWND w, int index) {
    bool changed = false;
    if (!Multiple(s)) {
        if (s.selected == index) return false;
        int old = s.selected;
        s.selected = index;
        // The old or new index may be -1, which RepaintItem ignores.
        RepaintItem(s, w, old);
        RepaintItem(s, w, index);
        return true;
    }
    for (int i = 0; i < Count(s); ++i) {
        bool on = i == index;
        Item& item = s.items[static_cast<size_t>(i)];
        if (item.selected == on) continue;
        item.selected = on;
        changed = true;
        RepaintItem(s, w, i);
    }
    return changed;
}

// Works on the items' flags alone, so it has no effect on what a single-selection list shows as
// selected. Swapping comes before clamping so that reversed ends are cut at the right limits.
bool SelectRange(State& s, HWND w, int first, int last, bool on) {
    if (first > last) std::swap(first, last);
    first = std::max(first, 0);
    last = std::min(last, Count(s) - 1);
    bool changed = false;
    for (int i = first; i <= last; ++i) {
        Item& item = s.items[static_cast<size_t>(i)];
        if (item.selected == on) continue;
        item.selected = on;
        changed = true;
        RepaintItem(s, w, i);
    }
    return changed;
}

}  // namespace orvx::user::controls::list_box
