// TPicture.
#include "graphics/picture.h"

namespace orvalis {

namespace {

void MemberChanged(void* Owner, int Kind, void* Member) {
    auto* picture = static_cast<TPicture*>(Owner);
    if (!picture) return;
    picture->LastChanged = Kind;
    if (picture->OnChange) picture->OnChange(picture, Member);
}

void BitmapChanged(TBitmap* Sender) { MemberChanged(Sender->Owner, pcBitmap, Sender); }
void IconChanged(TIcon* Sender) { MemberChanged(Sender->Owner, pcIcon, Sender); }
void CursorChanged(TCursor* Sender) { MemberChanged(Sender->Owner, pcCursor, Sender); }

}  // namespace

// Members are declared Icon, Cursor, Bitmap, so they are built in that
// order and destroyed in the reverse one: Bitmap, Cursor, Icon.
TPicture::TPicture() : LastChanged(pcBitmap), OnChange(nullptr) {
    Bitmap.Owner = this;
    Bitmap.OnChange = BitmapChanged;
    Icon.Owner = this;
    Icon.OnChange = IconChanged;
    Cursor.Owner = this;
    Cursor.OnChange = CursorChanged;
}

TPicture::~TPicture() = default;

}  // namespace orvalis
