// Adding images to an image list: ImageList_Add, ImageList_AddMasked and
// ImageList_ReplaceIcon, and the copy into the list's cells they share.
#include <algorithm>

#include "comctl/image_list.h"

namespace orvx::comctl::imagelist {
namespace {

// D AND NOT S: black wherever a mask held 1 bits (a monochrome source is
// white there in a DC with the default colours).
constexpr DWORD kClearUnderMask = 0x00220326;

// A memory DC holding a caller's bitmap for the length of one call; none
// for no bitmap.
class Selected {
  public:
    explicit Selected(HBITMAP bitmap) : dc_(bitmap ? CreateCompatibleDC(nullptr) : nullptr) {
        if (dc_) previous_ = SelectObject(dc_, bitmap);
    }
    ~Selected() {
        if (previous_) SelectObject(dc_, previous_);
        if (dc_) DeleteDC(dc_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

    bool Ok() const { return previous_ != nullptr; }
    HDC Dc() const { return dc_; }

  private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

bool SizeOf(HBITMAP bitmap, BITMAP* out) { return bitmap && GetObjectA(bitmap, sizeof(BITMAP), out) != 0; }

bool CanAdd(const ImageList& list) { return list.cx > 0 && list.cy > 0; }

}  // namespace

void StoreImages(ImageList& list, int first, int images, HDC pictureDC, int pictureHeight, HDC maskDC, int maskHeight) {
    int pictureRows = std::min(list.cy, pictureHeight), maskRows = std::min(list.cy, maskHeight);
    for (int k = 0; k < images; ++k) {
        int x = list.CellX(first + k), y = list.CellY(first + k), from = k * list.cx;
        if (pictureRows < list.cy) PatBlt(list.imageDC, x, y, list.cx, list.cy, BLACKNESS);
        BitBlt(list.imageDC, x, y, list.cx, pictureRows, pictureDC, from, 0, SRCCOPY);
        if (!list.maskDC) continue;
        if (!maskDC || maskRows < list.cy) PatBlt(list.maskDC, x, y, list.cx, list.cy, BLACKNESS);
        if (!maskDC) continue;
        BitBlt(list.maskDC, x, y, list.cx, maskRows, maskDC, from, 0, SRCCOPY);
        BitBlt(list.imageDC, x, y, list.cx, list.cy, list.maskDC, x, y, kClearUnderMask);
    }
}

}  // namespace orvx::comctl::imagelist

using namespace orvx::comctl::imagelist;

// ---- ImageList_Add --------------------------------------------------------------------
// Returns the index of the first new image (the count when the bitmap is
// narrower than one image), -1 on failure. The mask is used only by lists
// with ILC_MASK; without one the new images are opaque.
int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
    ImageList* list = Lookup(himl);
    BITMAP picture{}, mask{};
    if (!list || !CanAdd(*list) || !SizeOf(hbmImage, &picture)) return -1;
    int images = picture.bmWidth / list->cx;
    if (!Reserve(*list, list->count + images)) return -1;
    Selected source(hbmImage);
    if (!source.Ok()) return -1;
    bool withMask = list->HasMask() && SizeOf(hbmMask, &mask);
    Selected maskSource(withMask ? hbmMask : nullptr);
    if (withMask && !maskSource.Ok()) return -1;
    int first = list->count;
    StoreImages(*list, first, images, source.Dc(), picture.bmHeight, withMask ? maskSource.Dc() : nullptr,
                mask.bmHeight);
    list->count += images;
    return first;
}

// ---- ImageList_AddMasked --------------------------------------------------------------
// The pixels of the mask colour become the mask's 1 bits and turn black in
// the caller's bitmap, which is then added as by ImageList_Add.
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    ImageList* list = Lookup(himl);
    BITMAP picture{};
    if (!list || !CanAdd(*list) || !SizeOf(hbmImage, &picture)) return -1;
    int images = picture.bmWidth / list->cx;
    if (!Reserve(*list, list->count + images)) return -1;
    HBITMAP mask = CreateBitmap(picture.bmWidth, picture.bmHeight, 1, 1, nullptr);
    if (!mask) return -1;
    int first = -1;
    {
        Selected source(hbmImage), maskSource(mask);
        if (source.Ok() && maskSource.Ok()) {
            COLORREF key = crMask == CLR_DEFAULT ? GetPixel(source.Dc(), 0, 0) : crMask;
            COLORREF previous = SetBkColor(source.Dc(), key);
            BitBlt(maskSource.Dc(), 0, 0, picture.bmWidth, picture.bmHeight, source.Dc(), 0, 0, SRCCOPY);
            SetBkColor(source.Dc(), previous);
            BitBlt(source.Dc(), 0, 0, picture.bmWidth, picture.bmHeight, maskSource.Dc(), 0, 0, kClearUnderMask);
            first = list->count;
            StoreImages(*list, first, images, source.Dc(), picture.bmHeight, maskSource.Dc(), picture.bmHeight);
            list->count += images;
        }
    }
    DeleteObject(mask);
    return first;
}

// ---- ImageList_ReplaceIcon ------------------------------------------------------------
// -1 appends; any other index must be an image's. The icon's colour bitmap
// and mask are scaled into the cell as they are; a monochrome icon gives its
// XOR half as the image. A list without a mask gets the icon drawn over
// white.
int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
    ImageList* list = Lookup(himl);
    if (!list || !CanAdd(*list) || (i != -1 && !list->ValidIndex(i))) return -1;
    bool append = i == -1;
    ICONINFO info{};
    if (!hicon || !GetIconInfo(hicon, &info)) return -1;
    int index = i;
    BITMAP andBits{};
    if (append) index = Reserve(*list, list->count + 1) ? list->count : -1;
    if (index >= 0 && SizeOf(info.hbmMask, &andBits)) {
        int x = list->CellX(index), y = list->CellY(index);
        int width = andBits.bmWidth, height = info.hbmColor ? andBits.bmHeight : andBits.bmHeight / 2;
        if (!list->maskDC) {
            PatBlt(list->imageDC, x, y, list->cx, list->cy, WHITENESS);
            DrawIconEx(list->imageDC, x, y, hicon, list->cx, list->cy, 0, nullptr, DI_NORMAL);
        } else {
            Selected andMask(info.hbmMask), colour(info.hbmColor);
            HDC colourDC = info.hbmColor ? colour.Dc() : andMask.Dc();
            int previous = SetStretchBltMode(list->imageDC, COLORONCOLOR);
            StretchBlt(list->imageDC, x, y, list->cx, list->cy, colourDC, 0, info.hbmColor ? 0 : height, width, height,
                       SRCCOPY);
            SetStretchBltMode(list->imageDC, previous);
            StretchBlt(list->maskDC, x, y, list->cx, list->cy, andMask.Dc(), 0, 0, width, height, SRCCOPY);
        }
        if (append) ++list->count;
    } else {
        index = -1;
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return index;
}
