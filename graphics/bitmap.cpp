// TBitmap: lifetime, properties, loading and copying.
#include "graphics/bitmap.h"

#include <utility>

#include "graphics/shared_handles.h"

namespace orvalis {

namespace {

// A new bitmap with the size, planes, depth and pixels of Source. A DIB
// section is copied as a DIB section of its own format; a device-dependent
// bitmap is copied by a blit between two memory DCs.
HBITMAP CopyPicture(HBITMAP Source) {
    BITMAP Attributes = {};
    if (!GetObjectA(Source, sizeof(Attributes), &Attributes)) return nullptr;
    if (Attributes.bmBits) return static_cast<HBITMAP>(CopyImage(Source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    HBITMAP Copy =
        CreateBitmap(Attributes.bmWidth, Attributes.bmHeight, Attributes.bmPlanes, Attributes.bmBitsPixel, nullptr);
    if (!Copy) return nullptr;
    HDC SourceDC = CreateCompatibleDC(nullptr);
    HDC CopyDC = CreateCompatibleDC(nullptr);
    HGDIOBJ OldSource = SelectObject(SourceDC, Source);
    HGDIOBJ OldCopy = SelectObject(CopyDC, Copy);
    bool Copied =
        OldSource && OldCopy && BitBlt(CopyDC, 0, 0, Attributes.bmWidth, Attributes.bmHeight, SourceDC, 0, 0, SRCCOPY);
    if (OldSource) SelectObject(SourceDC, OldSource);
    if (OldCopy) SelectObject(CopyDC, OldCopy);
    DeleteDC(SourceDC);
    DeleteDC(CopyDC);
    if (!Copied) {
        // A depth that no memory DC takes: let the system convert it.
        DeleteObject(Copy);
        return static_cast<HBITMAP>(CopyImage(Source, IMAGE_BITMAP, 0, 0, 0));
    }
    return Copy;
}

}  // namespace

TBitmap::TBitmap()
    : BitsPerPixel(0),
      Width(16),
      Height(16),
      LoadTransparent(0),
      TransparentColor(0),
      MaskHandle(nullptr),
      Handle(nullptr),
      Owner(nullptr),
      OnChange(nullptr),
      MaskedHandle(nullptr),
      BuiltMask(nullptr),
      MaskedColor(0),
      MaskedCorner(0) {}

TBitmap::~TBitmap() {
    if (MaskHandle) DeleteObject(MaskHandle);
    if (ReleaseHandle(HandleKind::Bitmap, Handle)) DeleteObject(Handle);
}

// Puts NewHandle in Handle: a picture made here is registered, a picture
// from elsewhere only counted if it is one of ours; the old picture is
// destroyed when this was its last holder.
void TBitmap::ReplaceHandle(HBITMAP NewHandle, bool MadeHere) {
    // The mask was built for the picture being replaced.
    if (NewHandle != Handle) MaskedHandle = nullptr;
    if (HBITMAP last = SwapHandle(HandleKind::Bitmap, Handle, NewHandle, MadeHere)) DeleteObject(last);
}

void TBitmap::ReplaceMask(HBITMAP NewMask) {
    if (MaskHandle && MaskHandle != NewMask) DeleteObject(MaskHandle);
    MaskHandle = NewMask;
}

// Every load and copy ends the same way.
void TBitmap::Loaded() {
    Refresh();
    BuildMask(nullptr);
    if (OnChange) OnChange(this);
}

void TBitmap::LoadFromFile(String Name) {
    UINT Flags = LR_LOADFROMFILE | (LoadTransparent ? LR_LOADTRANSPARENT : 0);
    auto Picture = static_cast<HBITMAP>(LoadImageA(nullptr, Name.c_str(), IMAGE_BITMAP, 0, 0, Flags));
    ReplaceHandle(Picture, true);
    Loaded();
}

void TBitmap::LoadFromResource(String Name) {
    UINT Flags = LR_COPYFROMRESOURCE | (LoadTransparent ? LR_LOADTRANSPARENT : 0);
    auto Picture = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), Name.c_str(), IMAGE_BITMAP, 0, 0, Flags));
    ReplaceHandle(Picture, true);
    Loaded();
}

void TBitmap::Load(String Name) {
    if (FindResourceA(GetModuleHandleA(nullptr), Name.c_str(), RT_BITMAP)) LoadFromResource(std::move(Name));
    else LoadFromFile(std::move(Name));
}

void TBitmap::LoadFromHandle(HBITMAP Source) {
    if (!Source) return;
    ReplaceHandle(CopyPicture(Source), true);
    Loaded();
}

void TBitmap::Assign(const TBitmap& Source) {
    if (!Source.Handle) return;
    HBITMAP Picture = CopyPicture(Source.Handle);
    // The source's picture is black under its mask; without the mask the
    // copy could not tell those pixels from its own black ones.
    HBITMAP Mask = nullptr;
    if (Picture && Source.MaskMatchesPicture()) Mask = CopyPicture(Source.MaskHandle);
    COLORREF Color = Source.MaskedColor;
    int Corner = Source.MaskedCorner;
    ReplaceHandle(Picture, true);
    if (Mask) {
        ReplaceMask(Mask);
        BuiltMask = Mask;
        MaskedHandle = Picture;
        MaskedColor = Color;
        MaskedCorner = Corner;
    }
    Loaded();
}

int TBitmap::GetBitsPerPixel() {
    Refresh();
    return BitsPerPixel;
}
void TBitmap::SetBitsPerPixel(int Value) { BitsPerPixel = Value; }

int TBitmap::GetWidth() {
    Refresh();
    return Width;
}
void TBitmap::SetWidth(int Value) { Width = Value; }

int TBitmap::GetHeight() {
    Refresh();
    return Height;
}
void TBitmap::SetHeight(int Value) { Height = Value; }

COLORREF TBitmap::GetTransparentColor() {
    Refresh();
    return TransparentColor;
}
void TBitmap::SetTransparentColor(COLORREF Value) { TransparentColor = Value; }

int TBitmap::GetLoadTransparent() { return LoadTransparent; }
void TBitmap::SetLoadTransparent(int Value) { LoadTransparent = Value; }

HBITMAP TBitmap::GetMaskHandle() { return MaskHandle; }
void TBitmap::SetMaskHandle(HBITMAP Value) { MaskHandle = Value; }

HBITMAP TBitmap::GetHandle() { return Handle; }
void TBitmap::SetHandle(HBITMAP Value) {
    ReplaceHandle(Value, false);
    Refresh();
    BuildMask(nullptr);
}

}  // namespace orvalis
