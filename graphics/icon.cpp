// TIcon.
#include "graphics/icon.h"

#include <utility>

#include "graphics/icon_info.h"
#include "graphics/shared_handles.h"

namespace orvalis {

TIcon::TIcon() : Width(0), Height(0), Owner(nullptr), Handle(nullptr), OnChange(nullptr) {
    Handle = LoadIconA(nullptr, IDI_WINLOGO);
}

TIcon::~TIcon() {
    if (ReleaseHandle(HandleKind::Icon, Handle)) DestroyIcon(Handle);
}

// Holds NewHandle instead of the current icon, which is destroyed when this
// record loaded it and was the last to hold it.
void TIcon::Take(HICON NewHandle, bool MadeHere) {
    if (HICON last = SwapHandle(HandleKind::Icon, Handle, NewHandle, MadeHere)) DestroyIcon(last);
}

void TIcon::Loaded() {
    IconFacts facts = ReadIconFacts(Handle);
    Width = facts.Width;
    Height = facts.Height;
    if (OnChange) OnChange(this);
}

void TIcon::LoadFromFile(String Name) {
    Take(static_cast<HICON>(LoadImageA(nullptr, Name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)), true);
    Loaded();
}

void TIcon::LoadFromResource(String Name) {
    Take(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), Name.c_str(), IMAGE_ICON, 0, 0, LR_COPYFROMRESOURCE)),
         true);
    Loaded();
}

void TIcon::Load(String Name) {
    if (FindResourceA(GetModuleHandleA(nullptr), Name.c_str(), RT_GROUP_ICON)) LoadFromResource(std::move(Name));
    else LoadFromFile(std::move(Name));
}

void TIcon::Assign(const TIcon& Source) { SetHandle(Source.Handle); }

int TIcon::GetWidth() { return Width; }
void TIcon::SetWidth(int) {}
int TIcon::GetHeight() { return Height; }
void TIcon::SetHeight(int) {}

HICON TIcon::GetHandle() { return Handle; }
void TIcon::SetHandle(HICON Value) {
    Take(Value, false);
    if (OnChange) OnChange(this);
}

void TIcon::TakeOver(HICON Value) {
    Take(Value, true);
    if (OnChange) OnChange(this);
}

}  // namespace orvalis
