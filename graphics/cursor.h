// TCursor: one cursor handle with the size of its colour bitmap and its hot
// spot. Starts with the system's IDC_ARROW cursor; loads from the program's
// resources or from files.
//
// Ownership as for TIcon: a cursor that a record loaded itself is destroyed
// when the last record holding it lets it go; system cursors and cursors
// from elsewhere are never destroyed.
#pragma once

#include <string>

#include "winapi.h"

namespace orvalis {

using String = std::string;

struct TCursor {
    int Width;  // of the colour bitmap, set by the loads
    int Height;
    int HotSpotX;  // set by the loads
    int HotSpotY;
    void* Owner;                        // for the OnChange handler
    HCURSOR Handle;                     // owned when the record loaded it; 0: none
    void (*OnChange)(TCursor* Sender);  // after each load, SetHandle and Assign

    TCursor();
    ~TCursor();
    TCursor(const TCursor&) = delete;
    TCursor& operator=(const TCursor&) = delete;

    // The cursor of a file (LoadImageA); none when it cannot be read.
    void LoadFromFile(String Name);
    // The program's cursor resource of that name.
    void LoadFromResource(String Name);
    // A cursor group resource of that name (any letter case), else the file.
    void Load(String Name);
    // Holds the source's cursor too; size and hot spot are not copied.
    void Assign(const TCursor& Source);

    // The setters store the number only; the cursor stays as it is.
    int GetWidth();
    void SetWidth(int Value);
    int GetHeight();
    void SetHeight(int Value);
    int GetHotSpotX();
    void SetHotSpotX(int Value);
    int GetHotSpotY();
    void SetHotSpotY(int Value);
    HCURSOR GetHandle();
    // Stores a cursor made for this record by someone else (ImageList_GetIcon
    // makes one for its caller): from now on the record releases it like one
    // it loaded. Calls OnChange; the size fields stay.
    void TakeOver(HCURSOR Value);
    // Stores the cursor (size and hot spot stay) and calls OnChange.
    void SetHandle(HCURSOR Value);

  private:
    void Take(HCURSOR NewHandle, bool MadeHere);
    void Loaded();
};

}  // namespace orvalis
