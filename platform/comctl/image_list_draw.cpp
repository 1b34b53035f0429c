// Drawing the images of an image list (ImageList_Draw, ImageList_DrawEx)
// and making icons of them (ImageList_GetIcon).
//
// A masked image is drawn as the mask ANDed into the destination and the
// image, black under the mask, ORed over it; the destination's text and
// background colours are set to black and white for the mask meanwhile, so
// the result does not depend on them. The blends are the dithers comctl32
// draws for ILD_BLEND25 and ILD_BLEND50, not a mix of colours.
#include <cstdint>

#include "comctl/image_list.h"

namespace orvx::comctl::imagelist {
namespace {

// The pixels of the blend colour, counted from the image's top-left pixel:
// every second pixel for ILD_BLEND50, every second pixel of every second row
// for ILD_BLEND25, shifted by one from one such row to the next.
bool BlendPixel(UINT style, int x, int y) {
    if (style & ILD_BLEND50) return ((x + y) & 1) != 0;
    return (y % 4 == 0 && x % 2 == 0) || (y % 4 == 2 && x % 2 == 1);
}

// A 32-bit top-down DIB section in a memory DC, with its pixels at hand.
class Scratch {
  public:
    Scratch(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        if (dc_ && bitmap_) previous_ = SelectObject(dc_, bitmap_);
    }
    ~Scratch() {
        if (previous_) SelectObject(dc_, previous_);
        if (dc_) DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Ok() const { return previous_ && bits_; }
    HDC Dc() const { return dc_; }
    std::uint32_t* Bits() const { return bits_; }

  private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Where the pixels of one draw come from.
struct Source {
    HDC image;
    HDC mask;  // null: opaque
    int x;
    int y;
};

// Mask ANDed in, then the image ORed over it, with the destination's colours
// black and white meanwhile. Opaque draws first fill the background colour.
BOOL Compose(HDC dst, int x, int y, int w, int h, const Source& from, COLORREF background, bool transparent) {
    if (!from.mask) return BitBlt(dst, x, y, w, h, from.image, from.x, from.y, SRCCOPY);
    if (!transparent) {
        HBRUSH brush = CreateSolidBrush(background);
        RECT area{x, y, x + w, y + h};
        FillRect(dst, &area, brush);
        DeleteObject(brush);
    }
    COLORREF text = SetTextColor(dst, RGB(0, 0, 0)), back = SetBkColor(dst, RGB(255, 255, 255));
    BitBlt(dst, x, y, w, h, from.mask, from.x, from.y, SRCAND);
    BOOL done = BitBlt(dst, x, y, w, h, from.image, from.x, from.y, SRCPAINT);
    SetTextColor(dst, text);
    SetBkColor(dst, back);
    return done;
}

// The blended draw: the image and its mask are copied out, the dither's
// opaque pixels take the blend colour (or, for CLR_NONE, become
// transparent), and the copy is drawn.
BOOL ComposeBlended(HDC dst, int x, int y, int w, int h, const Source& from, COLORREF background, bool transparent,
                    COLORREF blend, UINT style) {
    Scratch image(w, h), mask(w, h);
    if (!image.Ok() || !mask.Ok()) return FALSE;
    BitBlt(image.Dc(), 0, 0, w, h, from.image, from.x, from.y, SRCCOPY);
    BitBlt(mask.Dc(), 0, 0, w, h, from.mask, from.x, from.y, SRCCOPY);
    std::uint32_t colour = (GetRValue(blend) << 16) | (GetGValue(blend) << 8) | GetBValue(blend);
    for (int row = 0; row < h; ++row) {
        std::uint32_t* pixels = image.Bits() + static_cast<std::size_t>(row) * w;
        std::uint32_t* bits = mask.Bits() + static_cast<std::size_t>(row) * w;
        for (int col = 0; col < w; ++col) {
            if ((bits[col] & 0xFFFFFF) || !BlendPixel(style, col, row)) continue;
            if (blend == CLR_NONE) {
                pixels[col] = 0;
                bits[col] = 0xFFFFFF;
            } else {
                pixels[col] = colour;
            }
        }
    }
    return Compose(dst, x, y, w, h, Source{image.Dc(), mask.Dc(), 0, 0}, background, transparent);
}

}  // namespace
}  // namespace orvx::comctl::imagelist

using namespace orvx::comctl::imagelist;

// ---- ImageList_Draw, ImageList_DrawEx --------------------------------------------------
// ILD_NORMAL draws over the background colour, or transparently when it is
// CLR_NONE; ILD_TRANSPARENT always draws transparently; ILD_MASK draws the
// mask alone (black where the image is opaque). Lists without a mask always
// draw the image as it is. dx and dy larger than the image are cut to it.
BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk, COLORREF rgbFg,
                      UINT fStyle) {
    ImageList* list = Lookup(himl);
    if (!list || !list->ValidIndex(i) || !hdcDst) return FALSE;
    int w = dx ? dx : list->cx, h = dy ? dy : list->cy;
    if (w > list->cx) w = list->cx;
    if (h > list->cy) h = list->cy;
    if (w <= 0 || h <= 0) return TRUE;
    Source from{list->imageDC, list->maskDC, list->CellX(i), list->CellY(i)};
    if (fStyle & ILD_MASK) {
        if (!from.mask) return BitBlt(hdcDst, x, y, w, h, from.image, from.x, from.y, SRCCOPY);
        COLORREF back = SetBkColor(hdcDst, RGB(255, 255, 255));
        BOOL done = BitBlt(hdcDst, x, y, w, h, from.mask, from.x, from.y, SRCAND);
        SetBkColor(hdcDst, back);
        return done;
    }
    COLORREF background = rgbBk == CLR_DEFAULT ? list->background : rgbBk;
    bool transparent = (fStyle & ILD_TRANSPARENT) || background == CLR_NONE;
    if (from.mask && (fStyle & (ILD_BLEND25 | ILD_BLEND50))) {
        COLORREF blend = rgbFg == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : rgbFg;
        return ComposeBlended(hdcDst, x, y, w, h, from, background, transparent, blend, fStyle);
    }
    return Compose(hdcDst, x, y, w, h, from, background, transparent);
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
    return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, fStyle);
}

// ---- ImageList_GetIcon ----------------------------------------------------------------
// An icon of the image and its mask (an opaque one for lists without a
// mask). The drawing flags change nothing: the icon always carries both.
HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags) {
    (void)flags;
    ImageList* list = Lookup(himl);
    if (!list || !list->ValidIndex(i)) return nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, list->cx, list->cy);
    ReleaseDC(nullptr, screen);
    HBITMAP mask = CreateBitmap(list->cx, list->cy, 1, 1, nullptr);
    HICON icon = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (colour && mask && dc) {
        HGDIOBJ previous = SelectObject(dc, colour);
        BitBlt(dc, 0, 0, list->cx, list->cy, list->imageDC, list->CellX(i), list->CellY(i), SRCCOPY);
        SelectObject(dc, mask);
        if (list->maskDC) BitBlt(dc, 0, 0, list->cx, list->cy, list->maskDC, list->CellX(i), list->CellY(i), SRCCOPY);
        else PatBlt(dc, 0, 0, list->cx, list->cy, BLACKNESS);
        SelectObject(dc, previous);
        ICONINFO info{TRUE, 0, 0, mask, colour};
        icon = CreateIconIndirect(&info);
    }
    if (dc) DeleteDC(dc);
    if (colour) DeleteObject(colour);
    if (mask) DeleteObject(mask);
    return icon;
}
