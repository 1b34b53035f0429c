// Reads the size of an icon's or cursor's colour bitmap and its hot spot.
#pragma once

#include "winapi.h"

namespace orvalis {

// What ReadIconFacts finds out about an icon or cursor.
struct IconFacts {
    int Width;     // of the colour bitmap
    int Height;    // of the colour bitmap
    int HotSpotX;  // the hot spot (the centre for icons)
    int HotSpotY;
};

// GetIconInfo, then the colour bitmap's BITMAP; the two bitmaps that
// GetIconInfo made are deleted again. All 0 for a failed call; size 0 for a
// monochrome image, which has no colour bitmap.
IconFacts ReadIconFacts(HICON Icon);

}  // namespace orvalis
