// TBitmap: reading the picture's attributes, the transparency mask and
// drawing.
#include "graphics/bitmap.h"

namespace orvalis {

namespace {

struct Size {
    int Width;
    int Height;
};

Size PictureSize(HBITMAP Picture) {
    BITMAP attributes = {};
    GetObjectA(Picture, sizeof(attributes), &attributes);
    return {attributes.bmWidth, attributes.bmHeight};
}

// A palette DIB section: raster operations on it combine table indexes,
// not colours.
bool IsPaletteSection(HBITMAP Picture) {
    DIBSECTION section = {};
    return GetObjectA(Picture, sizeof(section), &section) == static_cast<int>(sizeof(section)) &&
           section.dsBm.bmBitsPixel <= 8;
}

// A screen-compatible copy of a picture, or 0.
HBITMAP ScreenCopy(HBITMAP Picture) {
    Size extent = PictureSize(Picture);
    HDC screen = GetDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(screen, extent.Width, extent.Height);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previousFrom = SelectObject(from, Picture);
    HGDIOBJ previousTo = SelectObject(to, copy);
    BitBlt(to, 0, 0, extent.Width, extent.Height, from, 0, 0, SRCCOPY);
    if (previousFrom) SelectObject(from, previousFrom);
    if (previousTo) SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    return copy;
}

}  // namespace

void TBitmap::Refresh() {
    BITMAP attributes = {};
    GetObjectA(Handle, sizeof(attributes), &attributes);
    BitsPerPixel = attributes.bmBitsPixel;
    Width = attributes.bmWidth;
    Height = attributes.bmHeight;
    HDC memoryDC = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memoryDC, Handle);
    TransparentColor = GetPixel(memoryDC, 0, 0);
    if (previous) SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);
    // Building the mask has turned that pixel black; its colour is the one
    // the mask was built for.
    if (MaskMatchesPicture() && maskedCorner_) TransparentColor = maskedColor_;
}

bool TBitmap::MaskMatchesPicture() const {
    return Handle && Handle == maskedHandle_ && MaskHandle && MaskHandle == builtMask_;
}

// Gives the picture back the colour its masked pixels had: XOR with the
// mask expanded to that colour undoes the XOR of the build.
void TBitmap::RestorePicture() {
    Size extent = PictureSize(Handle);
    HDC imageDC = CreateCompatibleDC(nullptr);
    HDC maskDC = CreateCompatibleDC(nullptr);
    HGDIOBJ previousImage = SelectObject(imageDC, Handle);
    HGDIOBJ previousMask = SelectObject(maskDC, MaskHandle);
    SetBkColor(imageDC, maskedColor_);
    SetTextColor(imageDC, RGB(0, 0, 0));
    BitBlt(imageDC, 0, 0, extent.Width, extent.Height, maskDC, 0, 0, SRCINVERT);
    if (previousImage) SelectObject(imageDC, previousImage);
    if (previousMask) SelectObject(maskDC, previousMask);
    DeleteDC(imageDC);
    DeleteDC(maskDC);
    maskedHandle_ = nullptr;
}

void TBitmap::BuildMask(HDC Reference) {
    if (!Handle) {
        ReplaceMask(nullptr);
        builtMask_ = nullptr;
        maskedHandle_ = nullptr;
        return;
    }
    if (MaskMatchesPicture()) {
        if (TransparentColor == maskedColor_) return;  // the picture is black exactly under the current mask
        RestorePicture();
    }
    // Blackening a palette picture in place would XOR its indexes, not its
    // colours (and black may not be in its table): the record works on a
    // screen-compatible copy of its own instead.
    if (IsPaletteSection(Handle)) {
        if (HBITMAP copy = ScreenCopy(Handle)) ReplaceHandle(copy, true);
    }
    Size extent = PictureSize(Handle);
    HBITMAP mask = CreateBitmap(extent.Width, extent.Height, 1, 1, nullptr);
    HDC imageDC = CreateCompatibleDC(Reference);
    HDC maskDC = CreateCompatibleDC(Reference);
    HGDIOBJ previousImage = SelectObject(imageDC, Handle);
    HGDIOBJ previousMask = SelectObject(maskDC, mask);
    // Colour to monochrome: pixels of the background colour give 1.
    SetBkColor(imageDC, TransparentColor);
    BitBlt(maskDC, 0, 0, extent.Width, extent.Height, imageDC, 0, 0, SRCCOPY);
    // Monochrome to colour: 1 gives the background colour, 0 the text
    // colour (black), so the XOR blackens exactly the transparent pixels.
    SetTextColor(imageDC, RGB(0, 0, 0));
    BitBlt(imageDC, 0, 0, extent.Width, extent.Height, maskDC, 0, 0, SRCINVERT);
    int corner = GetPixel(maskDC, 0, 0) == RGB(255, 255, 255);
    if (previousImage) SelectObject(imageDC, previousImage);
    if (previousMask) SelectObject(maskDC, previousMask);
    DeleteDC(imageDC);
    DeleteDC(maskDC);
    ReplaceMask(mask);
    builtMask_ = mask;
    maskedHandle_ = Handle;
    maskedColor_ = TransparentColor;
    maskedCorner_ = corner;
}

void TBitmap::Draw(HDC DC, int X, int Y) {
    if (!Handle) return;
    Size extent = PictureSize(Handle);
    HDC memoryDC = CreateCompatibleDC(DC);
    HGDIOBJ previous = SelectObject(memoryDC, Handle);
    BitBlt(DC, X, Y, extent.Width, extent.Height, memoryDC, 0, 0, SRCCOPY);
    if (previous) SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);
}

void TBitmap::StretchDraw(HDC DC, int X, int Y, int DrawWidth, int DrawHeight) {
    if (!Handle) return;
    Size extent = PictureSize(Handle);
    HDC memoryDC = CreateCompatibleDC(DC);
    HGDIOBJ previous = SelectObject(memoryDC, Handle);
    StretchBlt(DC, X, Y, DrawWidth, DrawHeight, memoryDC, 0, 0, extent.Width, extent.Height, SRCCOPY);
    if (previous) SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);
}

void TBitmap::DrawMasked(HDC DC, int X, int Y, int DrawWidth, int DrawHeight, bool Stretch) {
    BuildMask(DC);
    if (!Handle || !MaskHandle) return;
    Size extent = PictureSize(Handle);
    // The mask becomes black (0) and white (1) on the destination only with
    // black text and a white background; the DC keeps its own colours.
    COLORREF previousText = SetTextColor(DC, RGB(0, 0, 0));
    COLORREF previousBack = SetBkColor(DC, RGB(255, 255, 255));
    HDC memoryDC = CreateCompatibleDC(DC);
    HGDIOBJ previous = SelectObject(memoryDC, MaskHandle);
    if (Stretch) StretchBlt(DC, X, Y, DrawWidth, DrawHeight, memoryDC, 0, 0, extent.Width, extent.Height, SRCAND);
    else BitBlt(DC, X, Y, extent.Width, extent.Height, memoryDC, 0, 0, SRCAND);
    SelectObject(memoryDC, Handle);
    if (Stretch) StretchBlt(DC, X, Y, DrawWidth, DrawHeight, memoryDC, 0, 0, extent.Width, extent.Height, SRCPAINT);
    else BitBlt(DC, X, Y, extent.Width, extent.Height, memoryDC, 0, 0, SRCPAINT);
    if (previous) SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);
    SetTextColor(DC, previousText);
    SetBkColor(DC, previousBack);
}

void TBitmap::DrawTransparent(HDC DC, int X, int Y) { DrawMasked(DC, X, Y, 0, 0, false); }

void TBitmap::StretchDrawTransparent(HDC DC, int X, int Y, int DrawWidth, int DrawHeight) {
    DrawMasked(DC, X, Y, DrawWidth, DrawHeight, true);
}

}  // namespace orvalis
