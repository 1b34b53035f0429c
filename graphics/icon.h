// TIcon: one icon handle with the size of its colour bitmap. Starts with
// the system's IDI_WINLOGO icon; loads from the program's resources or from
// files.
//
// Ownership: records share icons (Assign copies the handle). An icon that a
// record loaded itself is destroyed when the last record holding it lets it
// go; system icons and icons handed in from elsewhere are never destroyed.
#pragma once

#include <string>

#include "winapi.h"

namespace orvalis {

using String = std::string;

struct TIcon {
    int Width;  // of the colour bitmap, set by the loads
    int Height;
    void* Owner;                      // for the OnChange handler (a picture holder stores itself)
    HICON Handle;                     // owned when the record loaded it; 0: none
    void (*OnChange)(TIcon* Sender);  // after each load, SetHandle and Assign

    TIcon();
    ~TIcon();
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    // The icon of a file (LoadImageA); none when it cannot be read.
    void LoadFromFile(String Name);
    // The program's icon resource of that name.
    void LoadFromResource(String Name);
    // An icon group resource of that name (any letter case), else the file.
    void Load(String Name);
    // Holds the source's icon too; the size fields are not copied.
    void Assign(const TIcon& Source);

    int GetWidth();
    void SetWidth(int Value);  // read-only
    int GetHeight();
    void SetHeight(int Value);  // read-only
    HICON GetHandle();
    // Stores a icon made for this record by someone else (ImageList_GetIcon
    // makes one for its caller): from now on the record releases it like one
    // it loaded. Calls OnChange; the size fields stay.
    void TakeOver(HICON Value);
    // Stores the icon (the size fields stay) and calls OnChange.
    void SetHandle(HICON Value);

  private:
    void Take(HICON NewHandle, bool MadeHere);
    void Loaded();
};

}  // namespace orvalis
