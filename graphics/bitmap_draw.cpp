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
    BITMAP Attributes = {};
    GetObjectA(Picture, sizeof(Attributes), &Attributes);
    return {Attributes.bmWidth, Attributes.bmHeight};
}

// A palette DIB section: raster operations on it combine table indexes,
// not colours.
bool IsPaletteSection(HBITMAP Picture) {
    DIBSECTION Section = {};
    return GetObjectA(Picture, sizeof(Section), &Section) == static_cast<int>(sizeof(Section)) &&
           Section.dsBm.bmBitsPixel <= 8;
}

// A screen-compatible copy of a picture, or 0.
HBITMAP ScreenCopy(HBITMAP Picture) {
    Size Extent = PictureSize(Picture);
    HDC Screen = GetDC(nullptr);
    HBITMAP Copy = CreateCompatibleBitmap(Screen, Extent.Width, Extent.Height);
    HDC From = CreateCompatibleDC(Screen);
    HDC To = CreateCompatibleDC(Screen);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ PreviousFrom = SelectObject(From, Picture);
    HGDIOBJ PreviousTo = SelectObject(To, Copy);
    BitBlt(To, 0, 0, Extent.Width, Extent.Height, From, 0, 0, SRCCOPY);
    if (PreviousFrom) SelectObject(From, PreviousFrom);
    if (PreviousTo) SelectObject(To, PreviousTo);
    DeleteDC(From);
    DeleteDC(To);
    return Copy;
}

}  // namespace

void TBitmap::Refresh() {
    BITMAP Attributes = {};
    GetObjectA(Handle, sizeof(Attributes), &Attributes);
    BitsPerPixel = Attributes.bmBitsPixel;
    Width = Attributes.bmWidth;
    Height = Attributes.bmHeight;
    HDC MemoryDC = CreateCompatibleDC(nullptr);
    HGDIOBJ Previous = SelectObject(MemoryDC, Handle);
    TransparentColor = GetPixel(MemoryDC, 0, 0);
    if (Previous) SelectObject(MemoryDC, Previous);
    DeleteDC(MemoryDC);
    // Building the mask has turned that pixel black; its colour is the one
    // the mask was built for.
    if (MaskMatchesPicture() && MaskedCorner) TransparentColor = MaskedColor;
}

bool TBitmap::MaskMatchesPicture() const {
    return Handle && Handle == MaskedHandle && MaskHandle && MaskHandle == BuiltMask;
}

// Gives the picture back the colour its masked pixels had: XOR with the
// mask expanded to that colour undoes the XOR of the build.
void TBitmap::RestorePicture() {
    Size Extent = PictureSize(Handle);
    HDC ImageDC = CreateCompatibleDC(nullptr);
    HDC MaskDC = CreateCompatibleDC(nullptr);
    HGDIOBJ PreviousImage = SelectObject(ImageDC, Handle);
    HGDIOBJ PreviousMask = SelectObject(MaskDC, MaskHandle);
    SetBkColor(ImageDC, MaskedColor);
    SetTextColor(ImageDC, RGB(0, 0, 0));
    BitBlt(ImageDC, 0, 0, Extent.Width, Extent.Height, MaskDC, 0, 0, SRCINVERT);
    if (PreviousImage) SelectObject(ImageDC, PreviousImage);
    if (PreviousMask) SelectObject(MaskDC, PreviousMask);
    DeleteDC(ImageDC);
    DeleteDC(MaskDC);
    MaskedHandle = nullptr;
}

void TBitmap::BuildMask(HDC Reference) {
    if (!Handle) {
        ReplaceMask(nullptr);
        BuiltMask = nullptr;
        MaskedHandle = nullptr;
        return;
    }
    if (MaskMatchesPicture()) {
        if (TransparentColor == MaskedColor) return;  // the picture is black exactly under the current mask
        RestorePicture();
    }
    // Blackening a palette picture in place would XOR its indexes, not its
    // colours (and black may not be in its table): the record works on a
    // screen-compatible copy of its own instead.
    if (IsPaletteSection(Handle)) {
        if (HBITMAP Copy = ScreenCopy(Handle)) ReplaceHandle(Copy, true);
    }
    Size Extent = PictureSize(Handle);
    HBITMAP Mask = CreateBitmap(Extent.Width, Extent.Height, 1, 1, nullptr);
    HDC ImageDC = CreateCompatibleDC(Reference);
    HDC MaskDC = CreateCompatibleDC(Reference);
    HGDIOBJ PreviousImage = SelectObject(ImageDC, Handle);
    HGDIOBJ PreviousMask = SelectObject(MaskDC, Mask);
    // Colour to monochrome: pixels of the background colour give 1.
    SetBkColor(ImageDC, TransparentColor);
    BitBlt(MaskDC, 0, 0, Extent.Width, Extent.Height, ImageDC, 0, 0, SRCCOPY);
    // Monochrome to colour: 1 gives the background colour, 0 the text
    // colour (black), so the XOR blackens exactly the transparent pixels.
    SetTextColor(ImageDC, RGB(0, 0, 0));
    BitBlt(ImageDC, 0, 0, Extent.Width, Extent.Height, MaskDC, 0, 0, SRCINVERT);
    int Corner = GetPixel(MaskDC, 0, 0) == RGB(255, 255, 255);
    if (PreviousImage) SelectObject(ImageDC, PreviousImage);
    if (PreviousMask) SelectObject(MaskDC, PreviousMask);
    DeleteDC(ImageDC);
    DeleteDC(MaskDC);
    ReplaceMask(Mask);
    BuiltMask = Mask;
    MaskedHandle = Handle;
    MaskedColor = TransparentColor;
    MaskedCorner = Corner;
}

void TBitmap::Draw(HDC DC, int X, int Y) {
    if (!Handle) return;
    Size Extent = PictureSize(Handle);
    HDC MemoryDC = CreateCompatibleDC(DC);
    HGDIOBJ Previous = SelectObject(MemoryDC, Handle);
    BitBlt(DC, X, Y, Extent.Width, Extent.Height, MemoryDC, 0, 0, SRCCOPY);
    if (Previous) SelectObject(MemoryDC, Previous);
    DeleteDC(MemoryDC);
}

void TBitmap::StretchDraw(HDC DC, int X, int Y, int DrawWidth, int DrawHeight) {
    if (!Handle) return;
    Size Extent = PictureSize(Handle);
    HDC MemoryDC = CreateCompatibleDC(DC);
    HGDIOBJ Previous = SelectObject(MemoryDC, Handle);
    StretchBlt(DC, X, Y, DrawWidth, DrawHeight, MemoryDC, 0, 0, Extent.Width, Extent.Height, SRCCOPY);
    if (Previous) SelectObject(MemoryDC, Previous);
    DeleteDC(MemoryDC);
}

void TBitmap::DrawMasked(HDC DC, int X, int Y, int DrawWidth, int DrawHeight, bool Stretch) {
    BuildMask(DC);
    if (!Handle || !MaskHandle) return;
    Size Extent = PictureSize(Handle);
    // The mask becomes black (0) and white (1) on the destination only with
    // black text and a white background; the DC keeps its own colours.
    COLORREF PreviousText = SetTextColor(DC, RGB(0, 0, 0));
    COLORREF PreviousBack = SetBkColor(DC, RGB(255, 255, 255));
    HDC MemoryDC = CreateCompatibleDC(DC);
    HGDIOBJ Previous = SelectObject(MemoryDC, MaskHandle);
    if (Stretch) StretchBlt(DC, X, Y, DrawWidth, DrawHeight, MemoryDC, 0, 0, Extent.Width, Extent.Height, SRCAND);
    else BitBlt(DC, X, Y, Extent.Width, Extent.Height, MemoryDC, 0, 0, SRCAND);
    SelectObject(MemoryDC, Handle);
    if (Stretch) StretchBlt(DC, X, Y, DrawWidth, DrawHeight, MemoryDC, 0, 0, Extent.Width, Extent.Height, SRCPAINT);
    else BitBlt(DC, X, Y, Extent.Width, Extent.Height, MemoryDC, 0, 0, SRCPAINT);
    if (Previous) SelectObject(MemoryDC, Previous);
    DeleteDC(MemoryDC);
    SetTextColor(DC, PreviousText);
    SetBkColor(DC, PreviousBack);
}

void TBitmap::DrawTransparent(HDC DC, int X, int Y) { DrawMasked(DC, X, Y, 0, 0, false); }

void TBitmap::StretchDrawTransparent(HDC DC, int X, int Y, int DrawWidth, int DrawHeight) {
    DrawMasked(DC, X, Y, DrawWidth, DrawHeight, true);
}

}  // namespace orvalis
