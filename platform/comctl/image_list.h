// The image list behind an HIMAGELIST, shared by the files that implement
// the ImageList_* functions. Like comctl32, the list is written on the
// public GDI functions only: two bitmaps held in two memory DCs of its own.
#pragma once

#include "winapi.h"

namespace orvx::comctl::imagelist {

// Images per row of the bitmaps.
constexpr int kColumns = 4;

struct ImageList {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int count = 0;
    int capacity = 0;  // cells the bitmaps have room for, a multiple of kColumns
    int initial = 0;   // cInitial as given, at least 0
    int grow = 0;      // cGrow as given, at least 0
    COLORREF background = CLR_NONE;
    HDC imageDC = nullptr;
    HDC maskDC = nullptr;  // null without ILC_MASK
    HBITMAP image = nullptr;
    HBITMAP mask = nullptr;
    HGDIOBJ oldImage = nullptr;
    HGDIOBJ oldMask = nullptr;

    bool HasMask() const { return mask != nullptr; }
    bool ValidIndex(int i) const { return i >= 0 && i < count; }
    int CellX(int i) const { return (i % kColumns) * cx; }
    int CellY(int i) const { return (i / kColumns) * cy; }
};

// Handles: a checked table, so a destroyed or foreign handle is refused
// instead of reaching freed memory.
HIMAGELIST Register(ImageList* list);
ImageList* Lookup(HIMAGELIST himl);
// Removes the handle from the table and gives its list back, or null.
ImageList* Unregister(HIMAGELIST himl);

// Storage (image_list.cpp). Makes room for `cells` images, keeping the ones
// there are; false when the bitmaps cannot be made.
bool Reserve(ImageList& list, int cells);
// Drops every image and goes back to the list's initial size.
bool Reset(ImageList& list);

// Copies `images` images from the source DCs into the cells from `first` on:
// the picture from `pictureDC` (at x = k * cx), the mask from `maskDC` (null:
// every pixel opaque). Under the mask the stored images are black.
void StoreImages(ImageList& list, int first, int images, HDC pictureDC, int pictureHeight, HDC maskDC, int maskHeight);

}  // namespace orvx::comctl::imagelist
