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
    BITMAP attributes = {};
    if (!GetObjectA(Source, sizeof(attributes), &attributes)) return nullptr;
    if (attributes.bmBits) return static_cast<HBITMAP>(CopyImage(Source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    HBITMAP copy =
        CreateBitmap(attributes.bmWidth, attributes.bmHeight, attributes.bmPlanes, attributes.bmBitsPixel, nullptr);
    if (!copy) return nullptr;
    HDC sourceDC = CreateCompatibleDC(nullptr);
    HDC copyDC = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(sourceDC, Source);
    HGDIOBJ oldCopy = SelectObject(copyDC, copy);
    bool copied =
        oldSource && oldCopy && BitBlt(copyDC, 0, 0, attributes.bmWidth, attributes.bmHeight, sourceDC, 0, 0, SRCCOPY);
    if (oldSource) SelectObject(sourceDC, oldSource);
    if (oldCopy) SelectObject(copyDC, oldCopy);
    DeleteDC(sourceDC);
    DeleteDC(copyDC);
    if (!copied) {
        // A depth that no memory DC takes: let the system convert it.
        DeleteObject(copy);
        return static_cast<HBITMAP>(CopyImage(Source, IMAGE_BITMAP, 0, 0, 0));
    }
    return copy;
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
      maskedHandle_(nullptr),
      builtMask_(nullptr),
      maskedColor_(0),
      maskedCorner_(0) {}

TBitmap::~TBitmap() {
    if (MaskHandle) DeleteObject(MaskHandle);
    if (ReleaseHandle(HandleKind::Bitmap, Handle)) DeleteObject(Handle);
}

// Puts NewHandle in Handle: a picture made here is registered, a picture
// from elsewhere only counted if it is one of ours; the old picture is
// destroyed when this was its last holder.
void TBitmap::ReplaceHandle(HBITMAP NewHandle, bool MadeHere) {
    // The mask was built for the picture being replaced.
    if (NewHandle != Handle) maskedHandle_ = nullptr;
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
    UINT flags = LR_LOADFROMFILE | (LoadTransparent ? LR_LOADTRANSPARENT : 0);
    auto picture = static_cast<HBITMAP>(LoadImageA(nullptr, Name.c_str(), IMAGE_BITMAP, 0, 0, flags));
    ReplaceHandle(picture, true);
    Loaded();
}

void TBitmap::LoadFromResource(String Name) {
    UINT flags = LR_COPYFROMRESOURCE | (LoadTransparent ? LR_LOADTRANSPARENT : 0);
    auto picture = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), Name.c_str(), IMAGE_BITMAP, 0, 0, flags));
    ReplaceHandle(picture, true);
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
    HBITMAP picture = CopyPicture(Source.Handle);
    // The source's picture is black under its mask; without the mask the
    // copy could not tell those pixels from its own black ones.
    HBITMAP mask = nullptr;
    if (picture && Source.MaskMatchesPicture()) mask = CopyPicture(Source.MaskHandle);
    COLORREF color = Source.maskedColor_;
    int corner = Source.maskedCorner_;
    ReplaceHandle(picture, true);
    if (mask) {
        ReplaceMask(mask);
        builtMask_ = mask;
        maskedHandle_ = picture;
        maskedColor_ = color;
        maskedCorner_ = corner;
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
