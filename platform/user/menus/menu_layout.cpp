// Measuring menus: the menu font, drop-down items in columns (check-mark
// column, text, the part after a tab, the submenu arrow) and the rows of a
// menu bar, which wrap when the items do not fit the window's width.
#include "user/menus/menu_internal.h"

#include "base/text.h"

#include <algorithm>

namespace orvx::user::menus {
namespace {

constexpr int kBarPadding = 6;  // space left and right of a bar item's text
constexpr int kTextMargin = 2;  // before the check column and after the arrow
constexpr int kTabGap = 12;     // between the text and the part after its tab

struct TextSize {
    int width = 0;
    int height = 0;
};

// The text as shown: "&&" is one '&', a single '&' marks the next letter.
std::string WithoutPrefixes(const std::string& s) {
    // A lone '&' at the very end marks no letter and is dropped, so "Save && E&xit&" comes out as
    // "Save & Exit".
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        else if (s[i] == '&') continue;
        out += s[i];
    }
    return out;
}

// The height is the font's line height, not the extent of the string, so empty text still measures
// one full line. The width leaves out the '&' prefixes, which are not shown.
TextSize Measure(HDC dc, const std::string& text) {
    SIZE size{};
    std::string shown = WithoutPrefixes(text);
    GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    return TextSize{size.cx, tm.tmHeight};
}

// A null handle, or one GetObjectA cannot describe, counts as 0 by 0.
SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (bitmap && GetObjectA(bitmap, sizeof bm, &bm)) return SIZE{bm.bmWidth, bm.bmHeight};
    return SIZE{0, 0};
}

// An owner-drawn item's size comes from its owner.
SIZE OwnerMeasure(HWND owner, const MenuItem& it) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemID = it.id;
    mis.itemData = it.data;
    // Preset so that an owner that is null, gone or leaves the field alone still gives the item a
    // usable height; the width then stays 0.
    mis.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
    if (owner && IsWindow(owner)) SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    return SIZE{static_cast<LONG>(mis.itemWidth), static_cast<LONG>(mis.itemHeight)};
}

LOGFONTA MenuLogFont() {
    NONCLIENTMETRICSA ncm{};
    // The call checks cbSize, so it has to be set first.
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    return ncm.lfMenuFont;
}

}  // namespace

// Created on the first call and shared from then on, so callers must not delete it. A later change
// of the system's menu font is not picked up.
HFONT MenuFont() {
    static HFONT font = [] {
        LOGFONTA lf = MenuLogFont();
        return CreateFontIndirectA(&lf);
    }();
    return font;
}

HFONT MenuBoldFont() {
    static HFONT font = [] {
        LOGFONTA lf = MenuLogFont();
        lf.lfWeight = FW_BOLD;
        return CreateFontIndirectA(&lf);
    }();
    return font;
}

// The owner-draw and bitmap flags win over the separator flag, so such an item is measured by its
// own content.
bool IsSeparator(const MenuItem& it) { return (it.type & MFT_SEPARATOR) && !(it.type & (MFT_OWNERDRAW | MFT_BITMAP)); }

void SplitAtTab(const std::string& text, std::string* label, std::string* accelerator) {
    // Only the first tab splits: "Open\tCtrl+O" gives "Open" and "Ctrl+O", and any further tab
    // stays in the second part.
    size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        *label = text;
        accelerator->clear();
        return;
    }
    *label = text.substr(0, tab);
    *accelerator = text.substr(tab + 1);
}

// The search wraps round: with matches at 1 and 4, `from` 1 gives 4 and `from` 4 gives 1. *matches
// counts every matching item, so the caller can tell a unique letter from a shared one.
int FindMnemonic(const Menu* m, char ch, int from, int* matches) {
    int first = -1, next = -1;
    *matches = 0;
    char wanted = base::LowerAscii(ch);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (!it.hasText) continue;
        const std::string& s = it.text;
        for (size_t k = 0; k + 1 < s.size(); ++k) {
            if (s[k] != '&') continue;
            if (s[k + 1] == '&') {
                ++k;
                continue;
            }
            if (base::LowerAscii(s[k + 1]) == wanted) {
                ++*matches;
                if (first < 0) first = static_cast<int>(i);
                if (next < 0 && static_cast<int>(i) > from) next = static_cast<int>(i);
            }
            // Only the first single '&' of an item counts; "&&" pairs before it were skipped
            // above.
            break;
        }
    }
    return next >= 0 ? next : first;
}

// Works in two passes, because the width of a text item depends on the widest label and tab part
// in the whole menu: the first pass collects sizes, the second places the items. The result is
// kept while `measured` is set, whoever the owner is.
void MeasureDropDown(Menu* m, HWND owner) {
    if (m->measured) return;
    // A memory DC measures text without composing the screen.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, MenuFont());
    int check = GetSystemMetrics(SM_CXMENUCHECK);
    int itemHeight = std::max(Measure(dc, "M").height + 4, GetSystemMetrics(SM_CYMENUCHECK) + 4);
    // The widest text and the widest part after a tab line up the columns.
    int labelWidth = 0, accelWidth = 0;
    std::vector<SIZE> sizes(m->items.size());
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        if (it.type & MFT_OWNERDRAW) {
            sizes[i] = OwnerMeasure(owner, it);
        } else if (IsSeparator(it)) {
            sizes[i] = SIZE{0, GetSystemMetrics(SM_CYMENUSIZE) / 2};
        } else if ((it.type & MFT_BITMAP) || (!it.hasText && it.bitmap)) {
            SIZE b = BitmapSize(it.bitmap);
            sizes[i] = SIZE{b.cx, std::max<LONG>(b.cy, itemHeight)};
        } else {
            std::string label, accelerator;
            SplitAtTab(it.text, &label, &accelerator);
            // A default item is measured in bold, as its text is wider that way; the normal font
            // goes back in before the next item.
            HGDIOBJ previous = (it.state & MFS_DEFAULT) ? SelectObject(dc, MenuBoldFont()) : nullptr;
            labelWidth = std::max(labelWidth, Measure(dc, label).width);
            if (!accelerator.empty()) accelWidth = std::max(accelWidth, Measure(dc, accelerator).width);
            if (previous) SelectObject(dc, previous);
            // A text item leaves its width at 0, since the shared textItemWidth computed below
            // applies to it.
            sizes[i] = SIZE{0, itemHeight};
        }
    }
    m->textColumn = kTextMargin + check + kTextMargin;
    m->tabColumn = labelWidth;
    m->tabWidth = accelWidth;
    // The second `check` is room for the submenu arrow. With check 15, label 80 and tab part 40
    // this is 19 + 80 + 12 + 40 + 15 + 2 = 168.
    int textItemWidth = m->textColumn + labelWidth + (accelWidth ? kTabGap + accelWidth : 0) + check + kTextMargin;
    // Columns: a break starts a new one at the top.
    int x = kDropBorder, y = kDropBorder, columnWidth = 0, bottom = kDropBorder;
    size_t columnStart = 0;
    // Left and right edges can only be set once the column's widest item is known, so they are
    // filled in for the items from columnStart up to `end` when the column ends.
    auto closeColumn = [&](size_t end) {
        for (size_t k = columnStart; k < end; ++k) {
            m->items[k].rect.left = x;
            m->items[k].rect.right = x + columnWidth;
        }
        x += columnWidth;
        columnWidth = 0;
        columnStart = end;
    };
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        // A break on the first item is ignored; it would only close an empty column.
        if (i > 0 && (it.type & (MFT_MENUBREAK | MFT_MENUBARBREAK))) {
            closeColumn(i);
            y = kDropBorder;
        }
        // A separator asks for no width of its own and is stretched to its column by closeColumn.
        int width = (it.type & MFT_OWNERDRAW)    ? sizes[i].cx + check + kTextMargin
                    : IsSeparator(it)            ? 0
                    : sizes[i].cx && !it.hasText ? m->textColumn + sizes[i].cx + check + kTextMargin
                                                 : textItemWidth;
        columnWidth = std::max(columnWidth, width);
        it.rect.top = y;
        it.rect.bottom = y + sizes[i].cy;
        y = it.rect.bottom;
        // Columns may differ in length; the deepest one decides the menu's height.
        bottom = std::max(bottom, y);
    }
    closeColumn(m->items.size());
    // At least 10 pixels remain between the borders, so an empty menu is 16 wide and 6 high.
    m->width = std::max(x + kDropBorder, 2 * kDropBorder + 10);
    m->height = bottom + kDropBorder;
    m->measured = true;
    // The shared menu font must be out of the DC before the DC is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
}

// Rects are relative to the bar's top-left corner. The layout is cached for one width only, so
// asking for another width rewrites the item rects, and callers that read them need the layout for
// the width they show.
int LayOutBar(Menu* m, int width, HWND owner) {
    if (m->barWidth == width) return m->barHeight;
    // A bar without items takes no height at all, not even the line at the top.
    if (m->items.empty()) {
        m->barWidth = width;
        m->barHeight = 0;
        return 0;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, MenuFont());
    // Rows of SM_CYMENU less the line between them, below a line at the top.
    int rowHeight = GetSystemMetrics(SM_CYMENU) - 1;
    int x = 0, y = 1;
    size_t rowStart = 0;
    // Items from the first right-justified one on sit at the row's right end.
    auto closeRow = [&](size_t end) {
        size_t justify = end;
        for (size_t k = rowStart; k < end; ++k)
            if (m->items[k].type & MFT_RIGHTJUSTIFY) {
                justify = k;
                break;
            }
        if (justify < end) {
            // The free space right of the last item. In a bar 300 wide whose items end at 120, the
            // justified ones move right by 180; a row that is already full or too wide stays put.
            int shift = width - m->items[end - 1].rect.right;
            if (shift > 0)
                for (size_t k = justify; k < end; ++k) OffsetRect(&m->items[k].rect, shift, 0);
        }
        rowStart = end;
    };
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        int itemWidth;
        if (it.type & MFT_OWNERDRAW) {
            // Only the owner's width is used; the height of a bar row is fixed.
            itemWidth = OwnerMeasure(owner, it).cx;
        } else if (IsSeparator(it)) {
            itemWidth = kBarPadding;
        } else if ((it.type & MFT_BITMAP) || (!it.hasText && it.bitmap)) {
            // The padding here is 4 pixels in all, not per side.
            itemWidth = BitmapSize(it.bitmap).cx + 2 * kBarPadding / 3;
        } else {
            std::string label, accelerator;
            SplitAtTab(it.text, &label, &accelerator);
            // The part after a tab takes no room in a bar.
            itemWidth = Measure(dc, label).width + 2 * kBarPadding;
        }
        // An item that ends exactly at the width still fits. The test against rowStart keeps an
        // item wider than the whole bar in a row of its own instead of leaving an empty row above
        // it.
        bool breakHere = i > rowStart && ((it.type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) || x + itemWidth > width);
        if (breakHere) {
            closeRow(i);
            x = 0;
            y += rowHeight;
        }
        it.rect = RECT{x, y, x + itemWidth, y + rowHeight};
        x += itemWidth;
    }
    // No break follows the last row, so its justified items are moved here.
    closeRow(m->items.size());
    SelectObject(dc, old);
    DeleteDC(dc);
    m->barWidth = width;
    m->barHeight = y + rowHeight;  // one row: SM_CYMENU
    return m->barHeight;
}

}  // namespace orvx::user::menus
