// TCursor.
#include "graphics/cursor.h"

#include <utility>

#include "graphics/icon_info.h"
#include "graphics/shared_handles.h"

namespace orvalis {

TCursor::TCursor() : Width(0), Height(0), HotSpotX(0), HotSpotY(0), Owner(nullptr), Handle(nullptr), OnChange(nullptr) {
    Handle = LoadCursorA(nullptr, IDC_ARROW);
}

TCursor::~TCursor() {
    if (ReleaseHandle(HandleKind::Cursor, Handle)) DestroyCursor(Handle);
}

// Holds NewHandle instead of the current cursor, which is destroyed when this
// record loaded it and was the last to hold it.
void TCursor::Take(HCURSOR NewHandle, bool MadeHere) {
    if (HCURSOR last = SwapHandle(HandleKind::Cursor, Handle, NewHandle, MadeHere)) DestroyCursor(last);
}

void TCursor::Loaded() {
    IconFacts facts = ReadIconFacts(reinterpret_cast<HICON>(Handle));
    Width = facts.Width;
    Height = facts.Height;
    HotSpotX = facts.HotSpotX;
    HotSpotY = facts.HotSpotY;
    if (OnChange) OnChange(this);
}

void TCursor::LoadFromFile(String Name) {
    Take(static_cast<HCURSOR>(LoadImageA(nullptr, Name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE)), true);
    Loaded();
}

void TCursor::LoadFromResource(String Name) {
    Take(static_cast<HCURSOR>(
             LoadImageA(GetModuleHandleA(nullptr), Name.c_str(), IMAGE_CURSOR, 0, 0, LR_COPYFROMRESOURCE)),
         true);
    Loaded();
}

void TCursor::Load(String Name) {
    if (FindResourceA(GetModuleHandleA(nullptr), Name.c_str(), RT_GROUP_CURSOR)) LoadFromResource(std::move(Name));
    else LoadFromFile(std::move(Name));
}

void TCursor::Assign(const TCursor& Source) { SetHandle(Source.Handle); }

int TCursor::GetWidth() { return Width; }
void TCursor::SetWidth(int Value) { Width = Value; }
int TCursor::GetHeight() { return Height; }
void TCursor::SetHeight(int Value) { Height = Value; }
int TCursor::GetHotSpotX() { return HotSpotX; }
void TCursor::SetHotSpotX(int Value) { HotSpotX = Value; }
int TCursor::GetHotSpotY() { return HotSpotY; }
void TCursor::SetHotSpotY(int Value) { HotSpotY = Value; }

HCURSOR TCursor::GetHandle() { return Handle; }
void TCursor::SetHandle(HCURSOR Value) {
    Take(Value, false);
    if (OnChange) OnChange(this);
}

void TCursor::TakeOver(HCURSOR Value) {
    Take(Value, true);
    if (OnChange) OnChange(this);
}

}  // namespace orvalis
