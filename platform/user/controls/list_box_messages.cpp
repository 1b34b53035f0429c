// The LB_* messages: adding, inserting, deleting and reading items, the
// selection of single, multiple and extended-selection list boxes, the
// caret and anchor, searching, scrolling, item heights and rectangles.
// Invalid indexes and messages of the wrong kind of list box answer LB_ERR.
#include "user/controls/common.h"
#include "user/controls/list_box_internal.h"

#include <algorithm>
#include <cstring>

namespace orvx::user::controls::list_box {
namespace {

// Answers the LB_* messages by calling the item functions (Insert, Delete, Find, SelectRange) and
// the layout functions (SetTop, MakeVisible, ItemRect) on one shared State. HandleMessage narrows
// wParam to a signed index, so -1 keeps its meaning, and unpacks lParam as the message requires.
// After items or their sizes change, ItemsChanged must follow, because the caret, the top and the
// scroll bars depend on the new count and heights.
int Index(WPARAM wp) { return static_cast<int>(static_cast<INT_PTR>(wp)); }

// After the items changed: the caret and top kept in range, the scroll
// bars and the picture updated.
void ItemsChanged(State& s, HWND w) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs a range
    // that is not reversed.
    s.caret = std::clamp(s.caret, 0, std::max(0, Count(s) - 1));
    // This must precede UpdateScrollBars, which reads s.top. With ten items of one height and four
    // to a page, a top of 8 falls back to 6.
    s.top = std::clamp(s.top, 0, LastTop(s, w));
    UpdateScrollBars(s, w);
    RepaintAll(w);
}

// The returned length leaves out the terminator, but the copy includes it, so the buffer needs one
// byte more than LB_GETTEXTLEN reports. A null buffer yields just the length.
LRESULT GetText(const State& s, int index, LPARAM buffer) {
    if (!Valid(s, static_cast<WPARAM>(index))) return LB_ERR;
    const Item& item = s.items[static_cast<size_t>(index)];
    if (!HasStrings(s)) {
        // A list without strings hands out the raw item data, with no terminator.
        if (buffer) std::memcpy(reinterpret_cast<void*>(buffer), &item.data, sizeof item.data);
        return static_cast<LRESULT>(sizeof item.data);
    }
    if (buffer) std::memcpy(reinterpret_cast<char*>(buffer), item.text.c_str(), item.text.size() + 1);
    return static_cast<LRESULT>(item.text.size());
}

LRESULT SetCurSel(State& s, HWND w, int index) {
    if (Multiple(s)) return LB_ERR;
    // An index of -1 clears the selection, yet still answers LB_ERR. The caret stays where it was.
    if (!Valid(s, static_cast<WPARAM>(index))) {
        SelectOnly(s, w, -1);
        return LB_ERR;
    }
    SelectOnly(s, w, index);
    MoveCaret(s, w, index);
    return index;
}

// LB_SETSEL: one item, or all of them for -1.
LRESULT SetSel(State& s, HWND w, bool on, int index) {
    if (!Multiple(s)) return LB_ERR;
    if (index == -1) {
        // With no items the range is 0 to -1, which SelectRange swaps and clamps into an empty
        // loop.
        SelectRange(s, w, 0, Count(s) - 1, on);
        return 0;
    }
    if (!Valid(s, static_cast<WPARAM>(index))) return LB_ERR;
    SelectRange(s, w, index, index, on);
    // Deselecting an item leaves the anchor and caret alone.
    if (on) {
        s.anchor = index;
        MoveCaret(s, w, index);
    }
    return 0;
}

// Writes indexes in ascending order and returns how many were written, not how many are selected.
// With items 1, 4 and 6 selected and room for 2, it stores 1 and 4 and returns 2.
LRESULT GetSelItems(const State& s, int room, LPARAM buffer) {
    if (!Multiple(s)) return LB_ERR;
    auto* out = reinterpret_cast<int*>(buffer);
    int n = 0;
    for (int i = 0; i < Count(s) && n < room; ++i)
        if (s.items[static_cast<size_t>(i)].selected) out[n++] = i;
    return n;
}

LRESULT SelectRangeMessage(State& s, HWND w, int first, int last, bool on) {
    if (!Multiple(s)) return LB_ERR;
    if (Count(s) == 0) return 0;
    if (first > last) std::swap(first, last);
    // A range wholly outside the list changes nothing and still answers 0. One partly outside is
    // cut by SelectRange: 8 to 20 in a list of ten marks 8 and 9.
    if (last < 0 || first >= Count(s)) return 0;
    SelectRange(s, w, first, last, on);
    return 0;
}

LRESULT SetItemHeight(State& s, HWND w, int index, LPARAM lp) {
    int height = LOWORD(lp);
    // The lower limit matters beyond this message, because the layout code divides by
    // s.itemHeight.
    if (height > 255 || height < 1) return LB_ERR;
    if (Variable(s)) {
        if (!Valid(s, static_cast<WPARAM>(index))) return LB_ERR;
        s.items[static_cast<size_t>(index)].height = height;
    } else {
        s.itemHeight = height;
        // The window may shrink here, so this comes before ItemsChanged, which works out the last
        // top from the client height.
        AdjustHeight(s, w);
    }
    ItemsChanged(s, w);
    return 0;
}

LRESULT InitStorage(State& s, WPARAM items) {
    try {
        s.items.reserve(s.items.size() + items);
    } catch (const std::exception&) {
        return LB_ERRSPACE;
    }
    // The answer is the vector's capacity, which can be larger than the number asked for.
    return static_cast<LRESULT>(s.items.capacity());
}

}  // namespace

// This is a range test, so codes in between without a case in HandleMessage, such as LB_DIR, also
// pass and end in its default branch.
bool IsListBoxMessage(UINT msg) { return msg >= LB_ADDSTRING && msg <= LB_ITEMFROMPOINT; }

LRESULT HandleMessage(State& s, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    int index = Index(wp);
    switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        // LB_ADDSTRING lets the sort style choose the place and otherwise appends. LB_INSERTSTRING
        // keeps the caller's index even in a sorted list.
        LRESULT r = Insert(s, w, msg == LB_ADDSTRING ? -1 : index, lp, msg == LB_ADDSTRING);
        if (r >= 0) ItemsChanged(s, w);
        return r;
    }
    case LB_DELETESTRING: {
        LRESULT r = Delete(s, w, index);
        // Delete returns the remaining count, so 0 means the last item went and is a success.
        if (r != LB_ERR) ItemsChanged(s, w);
        return r;
    }
    case LB_RESETCONTENT:
        ResetContent(s, w);
        ItemsChanged(s, w);
        return TRUE;
    case LB_GETCOUNT:
        return Count(s);
    case LB_GETTEXT:
        return GetText(s, index, lp);
    case LB_GETTEXTLEN:
        if (!Valid(s, wp)) return LB_ERR;
        return HasStrings(s) ? static_cast<LRESULT>(s.items[wp].text.size()) : static_cast<LRESULT>(sizeof(ULONG_PTR));
    case LB_SETCURSEL:
        return SetCurSel(s, w, index);
    case LB_GETCURSEL:
        // Multiple selection lives in the items' flags, not in s.selected, so the caret is
        // answered instead.
        if (Multiple(s)) return Count(s) ? s.caret : LB_ERR;
        return s.selected;
    case LB_SETSEL:
        // Here wParam carries the new state and lParam the index, the reverse of most of these
        // messages.
        return SetSel(s, w, wp != 0, static_cast<int>(lp));
    case LB_GETSEL:
        if (!Valid(s, wp)) return LB_ERR;
        return IsSelected(s, index) ? 1 : 0;
    case LB_GETSELCOUNT:
        return Multiple(s) ? SelectedCount(s) : LB_ERR;
    case LB_GETSELITEMS:
        return GetSelItems(s, index, lp);
    case LB_SELITEMRANGE:
        return SelectRangeMessage(s, w, LOWORD(lp), HIWORD(lp), wp != 0);
    case LB_SELITEMRANGEEX: {
        int last = static_cast<int>(lp);
        if (!Multiple(s)) return LB_ERR;
        // The order of the indexes carries the state: 2 then 5 selects items 2 to 5, while 5 then
        // 2 deselects them.
        return last >= index ? SelectRangeMessage(s, w, index, last, true)
                             : SelectRangeMessage(s, w, last, index, false);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(s, w, index, lp, msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        LRESULT found = Find(s, w, index, lp, false);
        if (found == LB_ERR) return LB_ERR;
        if (Multiple(s)) SetSel(s, w, true, static_cast<int>(found));
        else SetCurSel(s, w, static_cast<int>(found));
        return found;
    }
    case LB_SETTOPINDEX:
        // Past the end is as far as the last page goes.
        if (index < 0) return LB_ERR;
        SetTop(s, w, index);
        return 0;
    case LB_GETTOPINDEX:
        return s.top;
    case LB_GETITEMDATA:
        if (!Valid(s, wp)) return LB_ERR;
        return static_cast<LRESULT>(s.items[wp].data);
    case LB_SETITEMDATA:
        if (!Valid(s, wp)) return LB_ERR;
        s.items[wp].data = static_cast<ULONG_PTR>(lp);
        return TRUE;
    case LB_GETITEMRECT: {
        // Index 0 is accepted for an empty list and gives the place the first item would take.
        if (!Valid(s, wp) && !(wp == 0 && Count(s) == 0)) return LB_ERR;
        // Whether any of the item shows.
        RECT r = ItemRect(s, w, index), client = ClientArea(w), seen{};
        if (lp) *reinterpret_cast<RECT*>(lp) = r;
        return IntersectRect(&seen, &r, &client) ? 1 : 0;
    }
    case LB_SETITEMHEIGHT:
        return SetItemHeight(s, w, index, lp);
    case LB_GETITEMHEIGHT:
        if (Variable(s) && !Valid(s, wp)) return LB_ERR;
        return ItemHeightAt(s, index);
    case LB_ITEMFROMPOINT: {
        bool outside = true;
        // The casts to short keep negative coordinates, so a low word of 0xFFFF is read as -1,
        // left of the client area.
        POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        int at = Count(s) ? ItemAt(s, w, p, &outside) : 0;
        return MAKELONG(at, outside ? 1 : 0);
    }
    case LB_SETCARETINDEX:
        if (!Valid(s, wp)) return LB_ERR;
        // Both the old and the new item are invalidated, as the focus rectangle leaves one and
        // appears on the other.
        if (s.caret != index) {
            int old = s.caret;
            s.caret = index;
            RepaintItem(s, w, old);
            RepaintItem(s, w, index);
        }
        MakeVisible(s, w, index, lp != 0);
        return 0;
    case LB_GETCARETINDEX:
        return s.caret;
    case LB_SETANCHORINDEX:
        if (!Valid(s, wp)) return LB_ERR;
        s.anchor = index;
        return 0;
    case LB_GETANCHORINDEX:
        return s.anchor;
    case LB_INITSTORAGE:
        return InitStorage(s, wp);
    case LB_SETHORIZONTALEXTENT:
        s.extent = std::max(0, index);
        // A smaller extent may leave the offset too far right. With an extent of 500 and a client
        // width of 200 it can be at most 300.
        s.xOffset = std::clamp(s.xOffset, 0, std::max(0, s.extent - Width(ClientArea(w))));
        UpdateScrollBars(s, w);
        RepaintAll(w);
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return s.extent;
    case LB_SETCOLUMNWIDTH:
        // The column width is used as a divisor, so it must stay above zero.
        s.columnWidth = std::max(1, index);
        ItemsChanged(s, w);
        return 0;
    default:
        return DefWindowProcA(w, msg, wp, lp);
    }
}

}  // namespace orvx::user::controls::list_box
