// The shared system cursors and icons (IDC_*, IDI_*): fixed handles that
// LoadCursorA/LoadIconA return every time, so they compare equal and are
// never destroyed. FindIcon maps a handle back to its resource id to give
// it pixels.
#pragma once

#include "winapi/types.h"

namespace orvx::gdi {

struct SystemImage {
    bool cursor;
    WORD id;  // the IDC_* or IDI_* number
    HICON handle;
};

const SystemImage* FindSystemImage(bool cursor, WORD id);
const SystemImage* SystemImageOfHandle(HICON handle);  // null for other handles

}  // namespace orvx::gdi
