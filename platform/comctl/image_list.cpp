// Image lists: ImageList_Create and ImageList_Destroy, the bitmaps that hold
// the images and how they grow, and the functions that read or change the
// list as a whole (count, size, background colour, image information,
// removal). Adding images is in image_list_add.cpp, drawing them and making
// icons of them in image_list_draw.cpp.
//
// Difference from Windows: the bitmaps double their size when that is more
// than cGrow, so that adding images one by one stays linear.
// Difference from Windows: ILC_COLOR32 lists keep no alpha channel of their
// own.
// Difference from Windows: ILC_PALETTE, ILC_MIRROR and overlay images are
// not made.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "comctl/image_list.h"

namespace orvx::comctl::imagelist {
namespace {

// The sixteen colours of the default palette, which ILC_COLOR4 lists use.
constexpr RGBQUAD kDefaultColors[16] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
};

// The depth of the picture bitmap; 0 for a device-dependent one, which is
// also what depths that are not ILC_COLOR* values get.
int DepthOf(UINT flags) {
    switch (flags & ILC_COLORDDB) {
    case ILC_COLOR:
        return 4;
    case ILC_COLOR4:
        return 4;
    case ILC_COLOR8:
        return 8;
    case ILC_COLOR16:
        return 16;
    case ILC_COLOR24:
        return 24;
    case ILC_COLOR32:
        return 32;
    default:
        return 0;
    }
}

// ILC_COLOR8: the first and last eight default colours at both ends of the
// table, as in the system palette, with a 6 x 6 x 6 colour cube and a ramp
// of greys between them. Black is entry 0 and white the last entry, so the
// masks combine with the stored indexes as they do with colours.
void FillColorTable(RGBQUAD* table, int depth) {
    if (depth == 4) {
        std::memcpy(table, kDefaultColors, sizeof kDefaultColors);
        return;
    }
    std::memcpy(table, kDefaultColors, 8 * sizeof(RGBQUAD));
    std::memcpy(table + 248, kDefaultColors + 8, 8 * sizeof(RGBQUAD));
    int n = 8;
    // The cube's own black and white are nudged off the pure colours: the
    // GDI maps a colour to the first entry that has it, and the masks need
    // black and white to be entries 0 and 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                int level = r + g + b;
                BYTE nudge = level == 0 ? 1 : level == 15 ? static_cast<BYTE>(-1) : 0;
                table[n++] = RGBQUAD{static_cast<BYTE>(b * 51 + nudge), static_cast<BYTE>(g * 51 + nudge),
                                     static_cast<BYTE>(r * 51 + nudge), 0};
            }
    for (int i = 0; n < 248; ++i, ++n) {
        auto level = static_cast<BYTE>(10 + i * 10);
        table[n] = RGBQUAD{level, level, level, 0};
    }
}

// The picture bitmap: device-compatible for ILC_COLORDDB, otherwise a DIB
// section of the list's depth.
HBITMAP MakePicture(UINT flags, int width, int height) {
    int depth = DepthOf(flags);
    if (depth == 0) {
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        return bitmap;
    }
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(depth);
    info.header.biCompression = BI_RGB;
    if (depth <= 8) {
        FillColorTable(info.colors, depth);
        info.header.biClrUsed = depth == 4 ? 16 : 256;
    }
    void* bits = nullptr;
    return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
}

int RoundToRows(std::int64_t cells) { return static_cast<int>((cells + kColumns - 1) / kColumns * kColumns); }

// Puts `bitmap` into `dc` in place of the bitmap it holds, which is deleted.
void Replace(HDC dc, HBITMAP bitmap) { DeleteObject(SelectObject(dc, bitmap)); }

// Makes both bitmaps for `cells` images; rows of the old ones up to `keep`
// images are copied over.
bool Reallocate(ImageList& list, int cells, int keep) {
    std::int64_t width = std::int64_t{list.cx} * kColumns;
    std::int64_t height = std::int64_t{list.cy} * (cells / kColumns);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
    int w = static_cast<int>(width), h = static_cast<int>(height);
    HBITMAP picture = MakePicture(list.flags, w, h);
    HBITMAP mask = (list.flags & ILC_MASK) ? CreateBitmap(w, h, 1, 1, nullptr) : nullptr;
    if (!picture || ((list.flags & ILC_MASK) && !mask)) {
        if (picture) DeleteObject(picture);
        if (mask) DeleteObject(mask);
        return false;
    }
    int rows = (keep + kColumns - 1) / kColumns;
    HDC copy = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(copy, picture);
    if (rows > 0) BitBlt(copy, 0, 0, w, rows * list.cy, list.imageDC, 0, 0, SRCCOPY);
    if (mask) {
        SelectObject(copy, mask);
        if (rows > 0) BitBlt(copy, 0, 0, w, rows * list.cy, list.maskDC, 0, 0, SRCCOPY);
    }
    SelectObject(copy, previous);
    DeleteDC(copy);
    if (list.image) Replace(list.imageDC, picture);
    else list.oldImage = SelectObject(list.imageDC, picture);
    list.image = picture;
    if (mask) {
        if (list.mask) Replace(list.maskDC, mask);
        else list.oldMask = SelectObject(list.maskDC, mask);
        list.mask = mask;
    }
    list.capacity = cells;
    return true;
}

void Release(ImageList* list) {
    if (list->imageDC) {
        if (list->image) SelectObject(list->imageDC, list->oldImage);
        DeleteDC(list->imageDC);
    }
    if (list->maskDC) {
        if (list->mask) SelectObject(list->maskDC, list->oldMask);
        DeleteDC(list->maskDC);
    }
    if (list->image) DeleteObject(list->image);
    if (list->mask) DeleteObject(list->mask);
    delete list;
}

}  // namespace

bool Reserve(ImageList& list, int cells) {
    if (cells <= list.capacity) return true;
    std::int64_t step = std::max<std::int64_t>(list.grow, list.capacity);
    std::int64_t wanted = std::max<std::int64_t>(cells, std::int64_t{list.capacity} + step);
    if (wanted > 0x7FFFFFF0) return false;
    return Reallocate(list, RoundToRows(wanted), list.count);
}

bool Reset(ImageList& list) {
    list.count = 0;
    if (Reallocate(list, RoundToRows(std::int64_t{list.initial} + 1), 0)) return true;
    // The old bitmaps stay until new ones can be made, but hold no cell.
    list.capacity = 0;
    return false;
}

}  // namespace orvx::comctl::imagelist

using namespace orvx::comctl::imagelist;

// ---- ImageList_Create, ImageList_Destroy ---------------------------------------------
// Sizes must be positive; a negative cInitial or cGrow counts as 0.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    if (cx <= 0 || cy <= 0) return nullptr;
    auto* list = new ImageList;
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->initial = std::max(cInitial, 0);
    list->grow = std::max(cGrow, 0);
    list->imageDC = CreateCompatibleDC(nullptr);
    if (flags & ILC_MASK) list->maskDC = CreateCompatibleDC(nullptr);
    HIMAGELIST himl = nullptr;
    if (list->imageDC && (!(flags & ILC_MASK) || list->maskDC) && Reset(*list)) himl = Register(list);
    if (!himl) Release(list);
    return himl;
}

BOOL ImageList_Destroy(HIMAGELIST himl) {
    ImageList* list = Unregister(himl);
    if (!list) return FALSE;
    Release(list);
    return TRUE;
}

// ---- Count, size, background colour --------------------------------------------------
int ImageList_GetImageCount(HIMAGELIST himl) {
    ImageList* list = Lookup(himl);
    return list ? list->count : 0;
}

// Any size is taken, as comctl32 takes it; images are added only while both
// sides are positive.
BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
    ImageList* list = Lookup(himl);
    if (!list) return FALSE;
    list->cx = cx;
    list->cy = cy;
    list->count = 0;
    if (cx > 0 && cy > 0) return Reset(*list) ? TRUE : FALSE;
    list->capacity = 0;
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    ImageList* list = Lookup(himl);
    if (!list || !cx || !cy) return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    ImageList* list = Lookup(himl);
    if (!list) return CLR_NONE;
    COLORREF previous = list->background;
    list->background = clrBk;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl) {
    ImageList* list = Lookup(himl);
    return list ? list->background : CLR_NONE;
}

// ---- ImageList_GetImageInfo -----------------------------------------------------------
// The whole image and mask bitmaps of the list and the cell of image i.
BOOL ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* pImageInfo) {
    ImageList* list = Lookup(himl);
    if (!list || !pImageInfo || !list->ValidIndex(i)) return FALSE;
    pImageInfo->hbmImage = list->image;
    pImageInfo->hbmMask = list->mask;
    pImageInfo->Unused1 = 0;
    pImageInfo->Unused2 = 0;
    pImageInfo->rcImage = RECT{list->CellX(i), list->CellY(i), list->CellX(i) + list->cx, list->CellY(i) + list->cy};
    return TRUE;
}

// ---- ImageList_Remove -----------------------------------------------------------------
// -1 empties the list (also an empty one); otherwise the images after i move
// down one cell each.
BOOL ImageList_Remove(HIMAGELIST himl, int i) {
    ImageList* list = Lookup(himl);
    if (!list) return FALSE;
    if (i == -1) {
        if (list->cx > 0 && list->cy > 0) Reset(*list);
        list->count = 0;
        return TRUE;
    }
    if (!list->ValidIndex(i)) return FALSE;
    for (int j = i; j + 1 < list->count; ++j) {
        BitBlt(list->imageDC, list->CellX(j), list->CellY(j), list->cx, list->cy, list->imageDC, list->CellX(j + 1),
               list->CellY(j + 1), SRCCOPY);
        if (list->maskDC)
            BitBlt(list->maskDC, list->CellX(j), list->CellY(j), list->cx, list->cy, list->maskDC, list->CellX(j + 1),
                   list->CellY(j + 1), SRCCOPY);
    }
    --list->count;
    return TRUE;
}
