// TImageList: one common-controls image list (HIMAGELIST) with the image
// size, growth step, background colour and drawing flags the library keeps
// beside it. Adds images from bitmap, icon and cursor records, hands single
// images back as icons or cursors and draws them into any DC; changes to
// how the images look repaint the window named in Window.
//
// Ownership: the record owns Handle. The bitmaps, icons and cursors it adds
// stay with their records (the list copies their pixels); icons and cursors
// it makes are taken over by the target record, which releases them.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "winapi.h"

namespace orvalis {

struct TImageList {
    HWND Window;  // repainted after changes that show; 0 = none
    int Width;    // image size in pixels
    int Height;
    COLORREF BkColor;   // last value set or read
    int Count;          // as last read from the list
    HIMAGELIST Handle;  // owned
    int GrowBy;         // initial size and growth step of the next Recreate
    UINT DrawStyle;     // ILD_* flags; drawing uses DrawStyle | DrawOptions
    UINT DrawOptions;   // further ILD_* flags added to DrawStyle when drawing

    // A 16 x 16 device-dependent list with masks (ILC_COLORDDB | ILC_MASK).
    TImageList();
    ~TImageList();
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;

    // A new, empty 32-bit list with masks (ILC_COLOR32 | ILC_MASK) of Width x
    // Height growing by GrowBy; the window is not repainted.
    void Recreate();
    // RedrawWindow(Window) with RDW_ERASE | RDW_INVALIDATE, when there is one.
    void RedrawOwner();

    HWND GetWindow();
    void SetWindow(HWND Value);
    int GetWidth();
    // The size setters empty the list (ImageList_SetIconSize does).
    void SetWidth(int Value);
    int GetHeight();
    void SetHeight(int Value);
    COLORREF GetBkColor();  // read from the list
    void SetBkColor(COLORREF Value);
    int GetCount();            // read from the list
    void SetCount(int Value);  // read-only

    // The new image's index, or -1. None of them repaints.
    //
    // A picture loaded into a TBitmap has its transparent pixels black
    // already, under the mask its load built (TBitmap::MaskHandle): add it
    // with that mask, lent to a second record through its Handle field and
    // taken back afterwards (examples/images.cpp). AddMasked would find no
    // transparent colour left in such a picture.
    int Add(TBitmap& Image, TBitmap& Mask);
    int AddIcon(TIcon& Icon);
    int AddCursor(TCursor& Cursor);
    // The mask is made from MaskColor, whose pixels turn black in Bitmap's
    // picture; repaints the window. The new index is not returned. Only for
    // a colour the picture still has: a TBitmap's loads and Handle setter
    // have already turned its own transparent colour black, so for that
    // colour use Add with the record's mask.
    void AddMasked(TBitmap& Bitmap, COLORREF MaskColor);

    // Target gets a copy of the list's whole image (or mask) bitmap, in which
    // image Index is one cell; for an index that is not an image's it keeps
    // its picture.
    TBitmap& GetBitmap(TBitmap& Target, int Index);
    TBitmap& GetMask(TBitmap& Target, int Index);
    // Target takes over a new icon of image Index (0 for an index that is
    // not an image's); its OnChange runs.
    TIcon& GetIcon(TIcon& Target, int Index);
    TCursor& GetCursor(TCursor& Target, int Index);

    // Neither repaints. Delete(-1) empties the list as Clear does.
    void Delete(int Index);
    void Clear();
    void Draw(int Index, HDC DC, int X, int Y);
    void DrawEx(int Index, HDC DC, int X, int Y, int DX, int DY, COLORREF Background, COLORREF Foreground);

  private:
    UINT Flags() const { return DrawStyle | DrawOptions; }
    void CopyListBitmap(TBitmap& Target, int Index, bool Mask);
};

}  // namespace orvalis
