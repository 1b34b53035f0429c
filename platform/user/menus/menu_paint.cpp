// Drawing menus the classic way: a drop-down's raised border and items
// (check marks, radio bullets, submenu arrows, separators, embossed
// disabled text, the part after a tab right-aligned, owner-drawn items
// through WM_DRAWITEM), and the items of a menu bar (the open one pushed
// in, the selected one raised).
#include "user/menus/menu_internal.h"

#include <algorithm>

namespace orvx::user::menus {
namespace {

// Paints a drop-down menu or a menu bar into a device context the caller supplies, from item
// rectangles already stored in the menu. PaintDropDown fills the background, draws the items in
// sight through DropDownItem, then lays scroll bands and border on top; PaintBar walks its items
// itself. Both hand owner-drawn items to the owner window and share the helpers for text, bitmaps
// and owner drawing. The DC carries state between these steps: both painters select the menu font
// and transparent text before drawing items and put the old values back at the end.
void Fill(HDC dc, const RECT& r, int color) { FillRect(dc, &r, GetSysColorBrush(color)); }

int Height(const RECT& r) { return r.bottom - r.top; }

// FillRect leaves out the right and bottom edges, so exactly w by h pixels are coloured.
void Pixels(HDC dc, int x, int y, int w, int h, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT r{x, y, x + w, y + h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The marks, centred in a box of the check-mark size at the left of the item.
void CheckMark(HDC dc, const RECT& box, COLORREF color) {
    // Seven columns of three pixels: down to the bottom, then up.
    static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    // The mark is 7 by 7, since the lowest column starts at row 4 and is three pixels high. In a
    // box from 2 to 15, x is 2 + (13 - 7) / 2 = 5.
    int x = box.left + (box.right - box.left - 7) / 2, y = box.top + (box.bottom - box.top - 7) / 2;
    for (int i = 0; i < 7; ++i) Pixels(dc, x + i, y + kTop[i], 1, 3, color);
}

// A round dot four pixels across (rows of 2, 4, 4 and 2), its left edge
// three pixels left of the box's middle and one row below its centre, as
// Wine draws it.
void RadioBullet(HDC dc, const RECT& box, COLORREF color) {
    static constexpr int kRow[4] = {2, 4, 4, 2};
    int left = (box.left + box.right) / 2 - 3, y = box.top + (box.bottom - box.top - 4) / 2 + 1;
    // Shorter rows are inset by half of what they lack: a row of 2 starts (4 - 2) / 2 = 1 pixel
    // in.
    for (int i = 0; i < 4; ++i) Pixels(dc, left + (4 - kRow[i]) / 2, y + i, kRow[i], 1, color);
}

void Arrow(HDC dc, const RECT& box, COLORREF color) {
    int x = box.left + (box.right - box.left - 4) / 2, y = box.top + (box.bottom - box.top - 7) / 2;
    // Columns of 7, 5, 3 and 1 pixels, each starting one row lower, make a triangle pointing
    // right.
    for (int i = 0; i < 4; ++i) Pixels(dc, x + i, y + i, 1, 7 - 2 * i, color);
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int maxHeight) {
    BITMAP bm{};
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm)) return;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bitmap);
    // A taller bitmap is cropped to its top rows, a shorter one centred: 10 rows in a height of 16
    // start 3 down.
    int h = std::min<int>(bm.bmHeight, maxHeight);
    BitBlt(dc, x, y + (maxHeight - h) / 2, bm.bmWidth, h, mem, 0, 0, SRCCOPY);
    // The bitmap belongs to the menu's item and must leave the memory DC before that is deleted; a
    // bitmap can be selected into only one DC at a time.
    SelectObject(mem, old);
    DeleteDC(mem);
}

// Text in the given colour, or embossed when the item is disabled and not
// selected: a light copy one pixel down and right under a shadow copy.
void ItemText(HDC dc, const std::string& text, RECT r, UINT format, bool embossed, COLORREF color) {
    if (text.empty()) return;
    // The light copy goes first so that the shadow copy covers it where they overlap; `color` is
    // not used here.
    if (embossed) {
        RECT light = r;
        OffsetRect(&light, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &light, format);
        SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
    } else {
        SetTextColor(dc, color);
    }
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

// Grayed and disabled are reported separately, so an item with only MF_DISABLED gets ODS_DISABLED
// without ODS_GRAYED.
UINT OwnerDrawState(const MenuItem& it, bool selected) {
    UINT state = 0;
    if (selected) state |= ODS_SELECTED;
    if (it.state & MF_GRAYED) state |= ODS_GRAYED;
    if (it.state & MF_DISABLED) state |= ODS_DISABLED;
    if (it.state & MFS_CHECKED) state |= ODS_CHECKED;
    if (it.state & MFS_DEFAULT) state |= ODS_DEFAULT;
    return state;
}

void OwnerDraw(HDC dc, HMENU menu, const MenuItem& it, const RECT& r, bool selected, HWND owner) {
    if (!owner || !IsWindow(owner)) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = it.id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = OwnerDrawState(it, selected);
    dis.hwndItem = reinterpret_cast<HWND>(menu);
    dis.hDC = dc;
    dis.rcItem = r;
    dis.itemData = it.data;
    // The send returns only once the owner has handled the message, so the structure can live on
    // this stack frame.
    SendMessageA(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

void DropDownItem(Menu* m, HDC dc, size_t index, bool selected, HWND owner) {
    const MenuItem& it = m->items[index];
    RECT r = it.rect;
    // A column break is drawn in the two pixels left of the item, over the full menu height inside
    // the border. The first item has no column before it.
    if (index > 0 && (it.type & MFT_MENUBARBREAK)) {
        RECT line{r.left - 2, kDropBorder, r.left, m->height - kDropBorder};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
    }
    // Tested before the separator case, so an owner-drawn separator also goes to the owner.
    if (it.type & MFT_OWNERDRAW) {
        OwnerDraw(dc, m->handle, it, r, selected, owner);
        return;
    }
    if (IsSeparator(it)) {
        // Two pixels high around the middle: an item from 20 to 29 gives 23 to 25. A separator
        // returns before the highlight fill, so selecting it changes nothing.
        RECT line{r.left + 1, (r.top + r.bottom) / 2 - 1, r.right - 1, (r.top + r.bottom) / 2 + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    bool disabled = (it.state & MF_GRAYED) != 0;
    Fill(dc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    // Gray wins over selection: a grayed item that is selected shows plain gray text on the
    // highlight, without embossing.
    COLORREF color = GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    bool embossed = disabled && !selected;
    int check = GetSystemMetrics(SM_CXMENUCHECK);
    RECT box{r.left + 2, r.top, r.left + 2 + check, r.bottom};
    // An unchecked item can have a mark too, if it has its own bitmap for that state; the built-in
    // marks serve only checked items.
    HBITMAP mark = (it.state & MFS_CHECKED) ? it.checked : it.unchecked;
    if (mark) {
        DrawBitmap(dc, mark, box.left, box.top, Height(box));
    } else if (it.state & MFS_CHECKED) {
        if (embossed) {
            RECT light = box;
            OffsetRect(&light, 1, 1);
            (it.type & MFT_RADIOCHECK) ? RadioBullet(dc, light, GetSysColor(COLOR_3DHILIGHT))
                                       : CheckMark(dc, light, GetSysColor(COLOR_3DHILIGHT));
        }
        COLORREF c = embossed ? GetSysColor(COLOR_3DSHADOW) : color;
        (it.type & MFT_RADIOCHECK) ? RadioBullet(dc, box, c) : CheckMark(dc, box, c);
    }
    if (it.submenu) {
        RECT arrow{r.right - check - 2, r.top, r.right - 2, r.bottom};
        Arrow(dc, arrow, embossed ? GetSysColor(COLOR_3DSHADOW) : color);
    }
    if ((it.type & MFT_BITMAP) || (!it.hasText && it.bitmap)) {
        DrawBitmap(dc, it.bitmap, r.left + m->textColumn, r.top, Height(r));
        return;
    }
    std::string label, accelerator;
    SplitAtTab(it.text, &label, &accelerator);
    HGDIOBJ previous = (it.state & MFS_DEFAULT) ? SelectObject(dc, MenuBoldFont()) : nullptr;
    // The right edge leaves room for a submenu arrow even when the item has none, so accelerators
    // line up down a column.
    RECT text{r.left + m->textColumn, r.top, r.right - check - 2, r.bottom};
    ItemText(dc, label, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, embossed, color);
    // With DT_NOPREFIX an ampersand here is drawn as it is, while in the label it underlines the
    // next character.
    ItemText(dc, accelerator, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, embossed, color);
    if (previous) SelectObject(dc, previous);
}

}  // namespace

namespace {

// A scroll arrow in the middle of its band, pointing up or down; gray
// when the menu cannot scroll further that way.
void ScrollArrow(HDC dc, const RECT& band, bool up, bool enabled) {
    COLORREF color = GetSysColor(enabled ? COLOR_MENUTEXT : COLOR_GRAYTEXT);
    int x = (band.left + band.right) / 2, y = band.top + (band.bottom - band.top - 4) / 2;
    // Rows are 1, 3, 5 and 7 pixels wide; pointing down, the same rows are stacked from the bottom
    // up.
    for (int i = 0; i < 4; ++i) Pixels(dc, x - i, up ? y + i : y + 3 - i, 2 * i + 1, 1, color);
}

}  // namespace

void PaintDropDown(Menu* m, HDC dc, int selected, HWND owner, int scroll, int height) {
    RECT all{0, 0, m->width, height};
    Fill(dc, all, COLOR_MENU);
    HGDIOBJ old = SelectObject(dc, MenuFont());
    int mode = SetBkMode(dc, TRANSPARENT);
    POINT origin{};
    // Items keep their unscrolled rectangles and the origin shifts them: with a scroll of 40, an
    // item at 50 appears at 10. Owner-drawn items get the same shift through the DC.
    SetViewportOrgEx(dc, 0, -scroll, &origin);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const RECT& r = m->items[i].rect;
        if (r.bottom <= scroll || r.top >= scroll + height) continue;  // out of sight
        DropDownItem(m, dc, i, static_cast<int>(i) == selected || (m->items[i].state & MFS_HILITE), owner);
    }
    // The bands and border stay fixed to the window, so the origin must be back before they are
    // drawn.
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    // `height` is the visible part, m->height the whole menu. The bands come after the items to
    // cover those partly beneath them. For a 300-pixel menu shown in 200, the lower arrow turns
    // gray at a scroll of 100.
    if (height < m->height) {
        RECT top{0, 0, m->width, kScrollBand}, bottom{0, height - kScrollBand, m->width, height};
        Fill(dc, top, COLOR_MENU);
        Fill(dc, bottom, COLOR_MENU);
        ScrollArrow(dc, top, true, scroll > 0);
        ScrollArrow(dc, bottom, false, scroll + height < m->height);
    }
    RECT edge = all;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

void PaintBar(Menu* m, HDC dc, const RECT& bar, int selected, bool open, HWND owner) {
    Fill(dc, bar, COLOR_MENU);
    HGDIOBJ old = SelectObject(dc, MenuFont());
    int mode = SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        RECT r = it.rect;
        OffsetRect(&r, bar.left, bar.top);
        // Stopping here, not skipping, relies on items being stored in order from top to bottom.
        if (r.top >= bar.bottom) break;
        bool chosen = static_cast<int>(i) == selected || (it.state & MFS_HILITE);
        if (it.type & MFT_OWNERDRAW) {
            OwnerDraw(dc, m->handle, it, r, chosen, owner);
            continue;
        }
        if (IsSeparator(it)) continue;
        RECT face = r;
        if (chosen) {
            RECT edge = r;
            DrawEdge(dc, &edge, open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            // Only the contents move; the sunken edge stays on the item's own rectangle.
            if (open) OffsetRect(&face, 1, 1);
        }
        if ((it.type & MFT_BITMAP) || (!it.hasText && it.bitmap)) {
            DrawBitmap(dc, it.bitmap, face.left + 2, face.top, Height(face));
            continue;
        }
        std::string label, accelerator;
        // The bar draws only the label; whatever follows a tab is dropped.
        SplitAtTab(it.text, &label, &accelerator);
        bool disabled = (it.state & MF_GRAYED) != 0;
        ItemText(dc, label, face, DT_SINGLELINE | DT_VCENTER | DT_CENTER, disabled, GetSysColor(COLOR_MENUTEXT));
    }
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

}  // namespace orvx::user::menus
