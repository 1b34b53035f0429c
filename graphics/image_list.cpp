// TImageList: construction and Recreate, the properties, adding images,
// taking them out as bitmaps, icons and cursors, removing and drawing them.
#include "graphics/image_list.h"

namespace orvalis {

TImageList::TImageList()
    : Window(nullptr),
      Width(16),
      Height(16),
      BkColor(0),
      Count(0),
      Handle(nullptr),
      GrowBy(4),
      DrawStyle(ILD_NORMAL),
      DrawOptions(0) {
    Handle = ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 4);
}

TImageList::~TImageList() {
    if (Handle) ImageList_Destroy(Handle);
}

void TImageList::Recreate() {
    if (Handle) ImageList_Destroy(Handle);
    Handle = ImageList_Create(Width, Height, ILC_COLOR32 | ILC_MASK, GrowBy, GrowBy);
}

void TImageList::RedrawOwner() {
    if (Window) RedrawWindow(Window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

HWND TImageList::GetWindow() { return Window; }

void TImageList::SetWindow(HWND Value) {
    Window = Value;
    RedrawOwner();
}

int TImageList::GetWidth() { return Width; }

void TImageList::SetWidth(int Value) {
    Width = Value;
    ImageList_SetIconSize(Handle, Width, Height);
    RedrawOwner();
}

int TImageList::GetHeight() { return Height; }

void TImageList::SetHeight(int Value) {
    Height = Value;
    ImageList_SetIconSize(Handle, Width, Height);
    RedrawOwner();
}

COLORREF TImageList::GetBkColor() {
    BkColor = ImageList_GetBkColor(Handle);
    return BkColor;
}

void TImageList::SetBkColor(COLORREF Value) {
    BkColor = Value;
    ImageList_SetBkColor(Handle, Value);
    RedrawOwner();
}

int TImageList::GetCount() {
    Count = ImageList_GetImageCount(Handle);
    return Count;
}

void TImageList::SetCount(int) {}

int TImageList::Add(TBitmap& Image, TBitmap& Mask) { return ImageList_Add(Handle, Image.Handle, Mask.Handle); }

int TImageList::AddIcon(TIcon& Icon) { return ImageList_ReplaceIcon(Handle, -1, Icon.Handle); }

int TImageList::AddCursor(TCursor& Cursor) { return ImageList_ReplaceIcon(Handle, -1, Cursor.Handle); }

void TImageList::AddMasked(TBitmap& Bitmap, COLORREF MaskColor) {
    ImageList_AddMasked(Handle, Bitmap.Handle, MaskColor);
    RedrawOwner();
}

// The list's bitmap is lent to a temporary record through its field, not
// its Handle setter, which would build a mask and so change the list's
// pixels; the temporary lets it go before it is destroyed.
void TImageList::CopyListBitmap(TBitmap& Target, int Index, bool Mask) {
    IMAGEINFO info = {};
    ImageList_GetImageInfo(Handle, Index, &info);
    TBitmap lent;
    lent.Handle = Mask ? info.hbmMask : info.hbmImage;
    Target.Assign(lent);
    lent.Handle = nullptr;
}

TBitmap& TImageList::GetBitmap(TBitmap& Target, int Index) {
    CopyListBitmap(Target, Index, false);
    return Target;
}

TBitmap& TImageList::GetMask(TBitmap& Target, int Index) {
    CopyListBitmap(Target, Index, true);
    return Target;
}

TIcon& TImageList::GetIcon(TIcon& Target, int Index) {
    Target.TakeOver(ImageList_GetIcon(Handle, Index, Flags()));
    return Target;
}

TCursor& TImageList::GetCursor(TCursor& Target, int Index) {
    Target.TakeOver(ImageList_GetIcon(Handle, Index, Flags()));
    return Target;
}

void TImageList::Delete(int Index) { ImageList_Remove(Handle, Index); }

void TImageList::Clear() { ImageList_Remove(Handle, -1); }

void TImageList::Draw(int Index, HDC DC, int X, int Y) { ImageList_Draw(Handle, Index, DC, X, Y, Flags()); }

void TImageList::DrawEx(int Index, HDC DC, int X, int Y, int DX, int DY, COLORREF Background, COLORREF Foreground) {
    ImageList_DrawEx(Handle, Index, DC, X, Y, DX, DY, Background, Foreground, Flags());
}

}  // namespace orvalis
