// TBitmap: one GDI bitmap with the attributes read from it, a transparent
// colour and a monochrome mask built from that colour. Loads from the
// program's resources or from files, draws opaquely or transparently, copies
// and writes uncompressed 24-bit BMP files.
//
// Ownership: the record owns its mask. It destroys its picture only when it
// made the picture itself (a load or a copy) and no other record still
// holds it; a picture handed in through SetHandle stays with whoever made
// it (an image list lends its bitmaps that way).
//
// Mask and picture stay consistent over any number of builds: building the
// mask turns the transparent pixels of the picture black, and the record
// remembers which picture it blackened, for which colour and under which
// mask, so a later build for the same colour keeps both as they are, a
// build for another colour first restores the picture, and Refresh still
// reports the picture's own colour at (0, 0).
#pragma once

#include <string>

#include "winapi.h"

namespace orvalis {

using String = std::string;

struct TBitmap {
    int BitsPerPixel;                   // bmBitsPixel, set by Refresh
    int Width;                          // 16 after construction; set by Refresh
    int Height;                         // 16 after construction; set by Refresh
    int LoadTransparent;                // non-zero adds LR_LOADTRANSPARENT to the loads
    COLORREF TransparentColor;          // the colour BuildMask makes transparent; Refresh reads pixel (0, 0)
    HBITMAP MaskHandle;                 // owned: 1 where the picture is transparent; 0 until the first build
    HBITMAP Handle;                     // the picture; 0 when empty
    void* Owner;                        // for the OnChange handler (the bitmap button stores itself)
    void (*OnChange)(TBitmap* Sender);  // after each load or copy

    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Reads size, depth and the colour at (0, 0) from Handle.
    void Refresh();
    // Builds the mask for TransparentColor with memory DCs compatible with
    // Reference (0: the screen) and turns those pixels of the picture black.
    void BuildMask(HDC Reference);

    // Copies the picture to (X, Y) of the DC.
    void Draw(HDC DC, int X, int Y);
    // Mask with SRCAND, then the picture with SRCPAINT: the transparent
    // colour keeps the destination as long as the destination has black text
    // and white background colours, as a fresh DC has.
    void DrawTransparent(HDC DC, int X, int Y);
    // Draw, stretched to DrawWidth x DrawHeight.
    void StretchDraw(HDC DC, int X, int Y, int DrawWidth, int DrawHeight);
    // DrawTransparent, stretched to DrawWidth x DrawHeight.
    void StretchDrawTransparent(HDC DC, int X, int Y, int DrawWidth, int DrawHeight);

    // The picture of a .bmp file (LoadImageA); none when it cannot be read.
    void LoadFromFile(String Name);
    // The picture of the program's bitmap resource of that name.
    void LoadFromResource(String Name);
    // A bitmap resource of that name (any letter case), else the file.
    void Load(String Name);
    // Bottom-up uncompressed 24-bit BMP of Width x Height as stored (no
    // Refresh). Nothing happens without a picture, for sizes that are not
    // positive or too large for a BMP file, or when the file cannot be
    // opened.
    void SaveToFile(String Name);
    // Makes a picture of its own with the size, depth and pixels of Source.
    void LoadFromHandle(HBITMAP Source);
    // A copy of the source's picture; the source's mask comes along, so the
    // copy keeps the source's transparent colour. Empty source: nothing.
    void Assign(const TBitmap& Source);

    int GetBitsPerPixel();
    void SetBitsPerPixel(int Value);
    int GetWidth();
    void SetWidth(int Value);
    int GetHeight();
    void SetHeight(int Value);
    COLORREF GetTransparentColor();
    void SetTransparentColor(COLORREF Value);  // stores only; no new mask
    int GetLoadTransparent();
    void SetLoadTransparent(int Value);
    HBITMAP GetMaskHandle();
    void SetMaskHandle(HBITMAP Value);
    HBITMAP GetHandle();
    // Stores a picture that stays its maker's, then Refresh and BuildMask;
    // OnChange is not called.
    void SetHandle(HBITMAP Value);

  private:
    // The picture whose transparent pixels BuiltMask has turned black, and
    // the colour they had; 0 when no picture is in that state.
    HBITMAP maskedHandle_;
    HBITMAP builtMask_;
    COLORREF maskedColor_;
    int maskedCorner_;  // pixel (0, 0) is under the mask

    void ReplaceHandle(HBITMAP NewHandle, bool MadeHere);
    void ReplaceMask(HBITMAP NewMask);
    bool MaskMatchesPicture() const;
    void RestorePicture();
    void Loaded();
    void DrawMasked(HDC DC, int X, int Y, int DrawWidth, int DrawHeight, bool Stretch);
};

}  // namespace orvalis
