// TPicture: one icon, one cursor and one bitmap together, and which of them
// changed last.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"

namespace orvalis {

// Values of TPicture::LastChanged.
enum : int {
    pcBitmap = 0,
    pcIcon = 1,
    pcCursor = 2,
};

struct TPicture {
    int LastChanged;  // pcBitmap, pcIcon or pcCursor; pcBitmap after construction
    TIcon Icon;       // Owner: this picture
    TCursor Cursor;   // Owner: this picture
    TBitmap Bitmap;   // Owner: this picture
    // Called with the picture and the member record that changed.
    void (*OnChange)(TPicture* Sender, void* Member);

    TPicture();
    // Destroys Bitmap, Cursor and Icon, in this order.
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
};

}  // namespace orvalis
