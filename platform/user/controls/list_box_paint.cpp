// The list box's look: the item height from the font (or the owner's
// WM_MEASUREITEM), where each item lies, scrolling, the scroll bars that
// follow the items, the integral height, and painting. The colours come
// from the owner's WM_CTLCOLORLISTBOX answer (the DC's background and text
// colours for the items, the brush behind owner-drawn ones); selected items
// are drawn in the highlight colours, the caret item of a focused list box
// gets the focus rectangle after the items, and owner-drawn items are left
// to the owner's WM_DRAWITEM (ODA_DRAWENTIRE, then ODA_FOCUS).
#include "user/controls/common.h"
#include "user/controls/list_box_internal.h"

#include "winapi/gdi.h"

#include <algorithm>

namespace orvx::user::controls::list_box {
namespace {

// Maps items to client coordinates and draws them, starting from s.top, the first item shown, and
// s.xOffset, the pixels scrolled sideways. ItemRect goes from index to rectangle and ItemAt from
// point to index, so a change to the layout has to be made in both. PageSize and LastTop limit
// scrolling, and SetTop applies the new top, updates the bars and invalidates the window. The item
// height must be positive, as much of the arithmetic divides by it. Messages to the owner can
// destroy the window, which Paint checks for as it goes.
HGDIOBJ FontOf(const State& s) { return s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(SYSTEM_FONT); }

HBRUSH Colors(State& s, HWND w, HDC dc) {
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendToOwner(s, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)));
    // The owner may have destroyed the window while answering, so the default is asked for only if
    // it still exists.
    if (!brush && IsWindow(w))
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcA(w, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(w)));
    return brush;
}

int ClientWidth(HWND w) { return Width(ClientArea(w)); }
int ClientHeight(HWND w) { return Height(ClientArea(w)); }

// The DC's background colour, which the owner's WM_CTLCOLORLISTBOX answer
// set, fills plain items and the space below them; the brush it returned
// fills behind owner-drawn ones.
void FillBack(HDC dc, const RECT& r) { ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr); }

void SendDrawItem(State& s, HWND w, HDC dc, int index, UINT action, UINT state) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_LISTBOX;
    d.CtlID = s.id;
    d.itemID = static_cast<UINT>(index);
    d.itemAction = action;
    d.itemState = state | (IsWindowEnabled(w) ? 0 : ODS_DISABLED);
    d.hwndItem = w;
    d.hDC = dc;
    d.rcItem = ItemRect(s, w, index);
    d.itemData = s.items[static_cast<size_t>(index)].data;
    SendToOwner(s, WM_DRAWITEM, s.id, reinterpret_cast<LPARAM>(&d));
}

// An item without its focus rectangle, which is drawn over it afterwards.
void DrawItem(State& s, HWND w, HDC dc, int index, HBRUSH back, COLORREF text) {
    RECT r = ItemRect(s, w, index);
    const Item& item = s.items[static_cast<size_t>(index)];
    // A list with NoSel set draws its items as unselected, whatever the selection state holds.
    bool selected = IsSelected(s, index) && !NoSel(s);
    if (OwnerDraw(s)) {
        // The background is filled first, so the owner draws over the brush it supplied.
        FillRect(dc, &r, back);
        SendDrawItem(s, w, dc, index, ODA_DRAWENTIRE, selected ? ODS_SELECTED : 0);
        return;
    }
    bool enabled = IsWindowEnabled(w) != FALSE;
    if (selected) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    else FillBack(dc, r);
    // The colour is set for each item because the previous one may have left another in the DC.
    // Disabled wins over selected, giving grey text on the highlight.
    SetTextColor(dc, !enabled ? GetSysColor(COLOR_GRAYTEXT) : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    ExtTextOutA(dc, r.left + 1, r.top, ETO_CLIPPED, &r, item.text.c_str(), static_cast<UINT>(item.text.size()),
                nullptr);
}

void DrawFocus(State& s, HWND w, HDC dc, int index) {
    if (OwnerDraw(s)) {
        SendDrawItem(s, w, dc, index, ODA_FOCUS, ODS_FOCUS | (IsSelected(s, index) && !NoSel(s) ? ODS_SELECTED : 0));
        return;
    }
    RECT r = ItemRect(s, w, index);
    DrawFocusRect(dc, &r);
}

bool updatingBars = false;  // showing a bar resizes the client area, which lays the bars out again

}  // namespace

// Sets the common item height from the font, then lets the owner of a fixed owner-drawn list
// replace it. Without a DC or metrics the earlier height stays.
void Measure(State& s, HWND w) {
    HDC dc = GetDC(w);
    if (dc) {
        HGDIOBJ old = SelectObject(dc, FontOf(s));
        TEXTMETRICA tm{};
        if (GetTextMetricsA(dc, &tm)) s.itemHeight = std::max<int>(1, tm.tmHeight);
        SelectObject(dc, old);
        ReleaseDC(w, dc);
    }
    if (s.style & LBS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT m{};
        m.CtlType = ODT_LISTBOX;
        m.CtlID = s.id;
        m.itemID = static_cast<UINT>(-1);  // one height for every item
        // The font's height is filled in beforehand, so an owner that leaves the field alone keeps
        // it.
        m.itemHeight = static_cast<UINT>(s.itemHeight);
        m.itemWidth = static_cast<UINT>(ClientWidth(w));
        SendToOwner(s, WM_MEASUREITEM, s.id, reinterpret_cast<LPARAM>(&m));
        // At least 1, because the layout functions divide by this height.
        s.itemHeight = std::max<int>(1, static_cast<int>(m.itemHeight));
    }
}

// Asks the owner for one item's height, offering the common height as the starting value. The item
// must already be in the vector.
void MeasureItem(State& s, int index) {
    Item& item = s.items[static_cast<size_t>(index)];
    MEASUREITEMSTRUCT m{};
    m.CtlType = ODT_LISTBOX;
    m.CtlID = s.id;
    m.itemID = static_cast<UINT>(index);
    m.itemHeight = static_cast<UINT>(s.itemHeight);
    m.itemData = HasStrings(s) ? 0 : item.data;
    SendToOwner(s, WM_MEASUREITEM, s.id, reinterpret_cast<LPARAM>(&m));
    // The low byte alone is kept, so heights lie between 0 and 255: an answer of 300 becomes 44.
    item.height = static_cast<int>(m.itemHeight & 0xFF);
}

// An invalid index gets the common height, which gives the first item's place in an empty list a
// size.
int ItemHeightAt(const State& s, int index) {
    if (Variable(s) && Valid(s, static_cast<WPARAM>(index))) return s.items[static_cast<size_t>(index)].height;
    return s.itemHeight;
}

namespace {

// Floor division, for items before the top in columns to the left.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

// Counts whole columns: a width of 250 with columns of 100 gives 2. The result is at least 1, even
// when one column is wider than the client area.
int FullColumns(const State& s, HWND w) { return std::max(1, ClientWidth(w) / std::max(1, s.columnWidth)); }
// Rounds up so that a part-filled column counts: ten items at four to a column make (10 + 3) / 4 =
// 3.
int ColumnCount(const State& s, HWND w) { return (Count(s) + PerColumn(s, w) - 1) / PerColumn(s, w); }

}  // namespace

// Never below 1, since callers divide by it even when the client area is lower than one item.
int PerColumn(const State& s, HWND w) { return std::max(1, ClientHeight(w) / s.itemHeight); }

RECT ItemRect(const State& s, HWND w, int index) {
    if (Columns(s)) {
        int per = PerColumn(s, w);
        // Floor division puts items before the top in columns to the left. With top 8, four to a
        // column and index 6, the column is -1 and the row is -2 + 4 = 2.
        int column = FloorDiv(index - s.top, per);
        int row = index - s.top - column * per;
        int x = column * s.columnWidth, y = row * s.itemHeight;
        return RECT{x, y, x + s.columnWidth, y + s.itemHeight};
    }
    // At least the client width, so that a highlight reaches the right edge even when the extent
    // is small.
    int width = std::max(ClientWidth(w), s.extent);
    int y = 0;
    if (Variable(s)) {
        // At most one of these two loops runs: the first adds heights down to an item below the
        // top, the second subtracts them up to one above it.
        for (int i = s.top; i < index; ++i) y += ItemHeightAt(s, i);
        for (int i = index; i < s.top; ++i) y -= ItemHeightAt(s, i);
    } else {
        y = (index - s.top) * s.itemHeight;
    }
    return RECT{-s.xOffset, y, width - s.xOffset, y + ItemHeightAt(s, index)};
}

// Counts the items that fit whole, with a minimum of 1. For variable heights the answer depends on
// s.top, so it can change as the list scrolls.
int PageSize(const State& s, HWND w) {
    if (Columns(s)) return PerColumn(s, w) * FullColumns(s, w);
    int height = ClientHeight(w);
    if (!Variable(s)) return std::max(1, height / s.itemHeight);
    int n = 0, y = 0;
    for (int i = s.top; i < Count(s); ++i) {
        y += ItemHeightAt(s, i);
        if (y > height) break;
        ++n;
    }
    return std::max(1, n);
}

// Returns the largest top that still fills the last page. With 20 items, four to a column and
// three full columns, there are five columns and the answer is (5 - 3) * 4 = 8.
int LastTop(const State& s, HWND w) {
    if (Columns(s)) return std::max(0, ColumnCount(s, w) - FullColumns(s, w)) * PerColumn(s, w);
    int height = ClientHeight(w);
    if (!Variable(s)) return std::max(0, Count(s) - std::max(1, height / s.itemHeight));
    // Walks back from the end while whole items fit. Heights 20, 20, 30, 40 in a client height of
    // 80 stop at index 2, as 40 + 30 fits and another 20 does not.
    int y = 0, top = Count(s);
    while (top > 0 && y + ItemHeightAt(s, top - 1) <= height) y += ItemHeightAt(s, --top);
    // If the last item alone is taller than the client area, the loop leaves top at the count, so
    // it is brought back to that item.
    return std::min(top, std::max(0, Count(s) - 1));
}

int ItemAt(const State& s, HWND w, POINT p, bool* outside) {
    RECT client = ClientArea(w);
    bool out = p.x < client.left || p.x >= client.right || p.y < client.top || p.y >= client.bottom;
    int index;
    if (Columns(s)) {
        int per = PerColumn(s, w);
        // The strip below the last whole row belongs to that row: at height 50 with items of 16, y
        // = 49 divides to 3 and is clamped to 2.
        int row = std::clamp(static_cast<int>(p.y) / s.itemHeight, 0, per - 1);
        index = s.top + FloorDiv(p.x, s.columnWidth) * per + (p.y < 0 ? 0 : row);
    } else if (!Variable(s)) {
        // Rounds downwards for negative y, so a point just above the client area means the item
        // before the top: with a height of 16, y = -1 gives row -1 where plain division would give
        // 0.
        int row = p.y >= 0 ? p.y / s.itemHeight : -((s.itemHeight - 1 - p.y) / s.itemHeight);
        index = s.top + row;
    } else {
        index = s.top;
        int y = 0;
        if (p.y < 0) {
            while (index > 0 && y > p.y) y -= ItemHeightAt(s, --index);
        } else {
            while (index < Count(s) && y + ItemHeightAt(s, index) <= p.y) y += ItemHeightAt(s, index++);
        }
    }
    // Points below the client area are held to the last item that fits whole on the page.
    if (p.y >= client.bottom && !Columns(s)) index = std::min(index, s.top + PageSize(s, w) - 1);
    // Blank space after the last item gives that item but reports the point as outside, even
    // within the client area.
    if (index >= Count(s)) {
        index = Count(s) - 1;
        out = true;
    }
    // Comes last because an empty list has just set the index to -1.
    index = std::max(0, index);
    if (outside) *outside = out;
    return index;
}

void SetTop(State& s, HWND w, int top) {
    // Columns scroll whole: the top item heads one.
    if (Columns(s)) top -= top % PerColumn(s, w);
    // LastTop is a multiple of the column size in a multi-column list, so clamping keeps the top
    // at the head of a column.
    top = std::clamp(top, 0, LastTop(s, w));
    if (top == s.top) return;
    s.top = top;
    // The bars read s.top, so they are updated after it is stored.
    UpdateScrollBars(s, w);
    RepaintAll(w);
}

// Scrolls no further than needed: an item above the view becomes the top, and one below becomes
// the last that fits. With partlyEnough, an item already showing in part is left where it is.
void MakeVisible(State& s, HWND w, int index, bool partlyEnough) {
    if (!Valid(s, static_cast<WPARAM>(index))) return;
    if (index < s.top) {
        SetTop(s, w, index);
        return;
    }
    RECT r = ItemRect(s, w, index);
    if (Columns(s)) {
        int width = ClientWidth(w);
        if (r.right <= width || (partlyEnough && r.left < width)) return;
        int per = PerColumn(s, w);
        // Makes the item's column the last full one. For index 17, four to a column and three full
        // columns this is (4 - 3 + 1) * 4 = 8, showing columns 2 to 4.
        SetTop(s, w, (index / per - FullColumns(s, w) + 1) * per);
        return;
    }
    int height = ClientHeight(w);
    if (r.bottom <= height || (partlyEnough && r.top < height)) return;
    if (!Variable(s)) {
        // Index 12 with a page of 5 gives a top of 8, so items 8 to 12 show.
        SetTop(s, w, index - PageSize(s, w) + 1);
        return;
    }
    // PageSize measures from the current top, which says nothing about the heights above this
    // item, so they are added up backwards from it.
    int top = index, y = ItemHeightAt(s, index);
    while (top > 0 && y + ItemHeightAt(s, top - 1) <= height) y += ItemHeightAt(s, --top);
    SetTop(s, w, top);
}

void UpdateScrollBars(State& s, HWND w) {
    if (updatingBars) return;
    updatingBars = true;
    DWORD style = Style(w);
    UINT keep = (s.style & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0;
    // Hiding a bar removes its bit from the window's style, so s.style is also consulted to let
    // the bar return when items need it.
    if (style & WS_VSCROLL || s.style & WS_VSCROLL) {
        // With ten items and a page of 4 the range is 0 to 9, and the furthest thumb position is 9
        // - 4 + 1 = 6, the same as LastTop gives for items of one height.
        SCROLLINFO si{sizeof si,
                      SIF_RANGE | SIF_PAGE | SIF_POS | keep,
                      0,
                      std::max(0, Count(s) - 1),
                      static_cast<UINT>(PageSize(s, w)),
                      s.top,
                      0};
        // PageSize is at least 1 even for an empty list, so the count brings the page down to 0
        // there.
        if (Variable(s)) si.nPage = static_cast<UINT>(std::min(PageSize(s, w), Count(s)));
        SetScrollInfo(w, SB_VERT, &si, TRUE);
    }
    if ((style & WS_HSCROLL || s.style & WS_HSCROLL) && Columns(s)) {
        // One position a column.
        SCROLLINFO si{sizeof si,
                      SIF_RANGE | SIF_PAGE | SIF_POS | keep,
                      0,
                      std::max(0, ColumnCount(s, w) - 1),
                      static_cast<UINT>(FullColumns(s, w)),
                      s.top / PerColumn(s, w),
                      0};
        SetScrollInfo(w, SB_HORZ, &si, TRUE);
    } else if (style & WS_HSCROLL || s.style & WS_HSCROLL) {
        // Without columns this bar counts pixels: an extent of 500 and a client width of 200 let
        // the offset go up to 300.
        SCROLLINFO si{sizeof si,
                      SIF_RANGE | SIF_PAGE | SIF_POS | keep,
                      0,
                      std::max(0, s.extent - 1),
                      static_cast<UINT>(ClientWidth(w)),
                      s.xOffset,
                      0};
        SetScrollInfo(w, SB_HORZ, &si, TRUE);
    }
    updatingBars = false;
}

// Shrinks the window so that no part of an item is cut off at the bottom. With a client height of
// 100 and items of 16, the remainder is 4 and the window loses 4 pixels.
void AdjustHeight(State& s, HWND w) {
    if ((s.style & LBS_NOINTEGRALHEIGHT) || Variable(s)) return;
    int height = ClientHeight(w);
    int rest = height % s.itemHeight;
    // A window too low for a single item keeps its height, as trimming the remainder would leave
    // no client area.
    if (!rest || height < s.itemHeight) return;
    RECT r{};
    GetWindowRect(w, &r);
    SetWindowPos(w, nullptr, 0, 0, Width(r), Height(r) - rest, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void Paint(State& s, HWND w, HDC dc, const RECT& area) {
    HBRUSH back = Colors(s, w, dc);
    if (!IsWindow(w)) return;
    HGDIOBJ oldFont = SelectObject(dc, FontOf(s));
    // Read after Colors, because the owner's answer may have set the text colour that plain items
    // use.
    COLORREF text = GetTextColor(dc);
    // Transparent mode keeps the text from painting a background box over the highlight or fill
    // already drawn.
    int oldMode = SetBkMode(dc, TRANSPARENT);
    int height = ClientHeight(w);
    int bottom = 0;
    if (Columns(s)) {
        // Space below the last items and right of the columns: all of it.
        RECT all = ClientArea(w);
        if (OwnerDraw(s)) FillRect(dc, &all, back);
        else FillBack(dc, all);
        // The whole area is filled by now, so this leaves nothing for the fill after the loop,
        // which would cover the items.
        bottom = height;
    }
    for (int i = s.top; i < Count(s); ++i) {
        RECT r = ItemRect(s, w, i);
        if (Columns(s) ? r.left >= ClientWidth(w) : r.top >= height) break;
        // Remembers where the last drawn item ends, including items outside the update area, so
        // that the space below can be filled.
        if (!Columns(s)) bottom = r.bottom;
        RECT overlap{};
        if (IntersectRect(&overlap, &r, &area)) DrawItem(s, w, dc, i, back, text);
        // Drawing an owner-drawn item sends a message, and the owner may destroy the window while
        // handling it.
        if (!IsWindow(w)) return;
    }
    RECT rest = ClientArea(w);
    rest.top = bottom;
    if (rest.top < rest.bottom) {
        if (OwnerDraw(s)) FillRect(dc, &rest, back);
        else FillBack(dc, rest);
    }
    // The focus comes after the items and the fill, which would otherwise paint over it.
    if (s.focused && Valid(s, static_cast<WPARAM>(s.caret))) {
        RECT r = ItemRect(s, w, s.caret);
        RECT overlap{};
        if (r.top < height && IntersectRect(&overlap, &r, &area)) DrawFocus(s, w, dc, s.caret);
    } else if (s.focused && Count(s) == 0 && !OwnerDraw(s)) {
        // An empty list box shows its focus on the place of the first item.
        RECT r = ItemRect(s, w, 0);
        DrawFocusRect(dc, &r);
    }
    // Hands the DC back with the background mode, text colour and font that were in it after the
    // colour message.
    SetBkMode(dc, oldMode);
    SetTextColor(dc, text);
    SelectObject(dc, oldFont);
}

// Ignores invalid indexes, so callers can pass -1 for no selection. The FALSE skips erasing the
// background, since drawing an item fills its whole rectangle.
void RepaintItem(State& s, HWND w, int index) {
    if (!Valid(s, static_cast<WPARAM>(index))) return;
    RECT r = ItemRect(s, w, index);
    InvalidateRect(w, &r, FALSE);
}

void RepaintAll(HWND w) { InvalidateRect(w, nullptr, TRUE); }

}  // namespace orvx::user::controls::list_box
