// Which handles the graphics records made themselves, and how many records
// hold each of them.
//
// A record that loads or copies a picture adopts the new handle; a record
// that is handed a handle retains it only if it is one of these. Releasing
// the last hold tells the caller to destroy the handle. Handles from
// elsewhere (system images, an image list's bitmaps, a caller's own) are
// never registered, so no record ever destroys them.
#pragma once

namespace orvalis {

// The kinds of handle the records share: each is deleted its own way.
enum class HandleKind { Bitmap, Icon, Cursor };

// Registers a handle the caller has just created (or been given to own),
// held once; a handle registered already keeps its count. 0 is ignored.
void AdoptHandle(HandleKind Kind, void* Handle);
// Adds a hold if the handle is registered.
void RetainHandle(HandleKind Kind, void* Handle);
// Drops a hold; true when it was the last one of a registered handle (it is
// then forgotten and the caller destroys it).
bool ReleaseHandle(HandleKind Kind, void* Handle);

// Puts `next` in `slot`, the handle a record holds: a handle made here is
// adopted, one from elsewhere held only if it is registered. Returns the
// handle the slot held before when this was its last holder, for the
// caller to destroy; otherwise NULL.
template <class H>
H SwapHandle(HandleKind kind, H& slot, H next, bool madeHere) {
    H old = slot;
    if (madeHere) AdoptHandle(kind, next);
    if (next == old) return nullptr;
    if (!madeHere) RetainHandle(kind, next);
    slot = next;
    return ReleaseHandle(kind, old) ? old : nullptr;
}

}  // namespace orvalis
