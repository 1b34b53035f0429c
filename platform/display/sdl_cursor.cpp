// Cursors: a system cursor (IDC_*) becomes the desktop's cursor of the same
// meaning; a cursor of the program's own, or a system one the desktop has
// no match for, is made from its 32-bit ARGB image and hot spot.
#include "display/sdl_cursor.h"

namespace orvx::display {
namespace {

struct SystemRow {
    WORD idc;
    SDL_SystemCursor sdl;
};

constexpr SystemRow kSystem[] = {
    {32512, SDL_SYSTEM_CURSOR_ARROW},      // IDC_ARROW
    {32513, SDL_SYSTEM_CURSOR_IBEAM},      // IDC_IBEAM
    {32514, SDL_SYSTEM_CURSOR_WAIT},       // IDC_WAIT
    {32515, SDL_SYSTEM_CURSOR_CROSSHAIR},  // IDC_CROSS
    {32640, SDL_SYSTEM_CURSOR_SIZEALL},    // IDC_SIZE
    {32642, SDL_SYSTEM_CURSOR_SIZENWSE},   // IDC_SIZENWSE
    {32643, SDL_SYSTEM_CURSOR_SIZENESW},   // IDC_SIZENESW
    {32644, SDL_SYSTEM_CURSOR_SIZEWE},     // IDC_SIZEWE
    {32645, SDL_SYSTEM_CURSOR_SIZENS},     // IDC_SIZENS
    {32646, SDL_SYSTEM_CURSOR_SIZEALL},    // IDC_SIZEALL
    {32648, SDL_SYSTEM_CURSOR_NO},         // IDC_NO
    {32649, SDL_SYSTEM_CURSOR_HAND},       // IDC_HAND
    {32650, SDL_SYSTEM_CURSOR_WAITARROW},  // IDC_APPSTARTING
};

bool Same(const Cursor& a, const Cursor& b) {
    return a.system == b.system && a.width == b.width && a.height == b.height && a.hotSpot.x == b.hotSpot.x &&
           a.hotSpot.y == b.hotSpot.y && a.argb == b.argb;
}

}  // namespace

SdlCursors::~SdlCursors() {
    for (auto& [id, m] : made_)
        if (m.made) SDL_FreeCursor(m.made);
}

SDL_Cursor* SdlCursors::Make(const Cursor& cursor) {
    for (const SystemRow& row : kSystem)
        if (row.idc == cursor.system) return SDL_CreateSystemCursor(row.sdl);
    // IDC_UPARROW, IDC_HELP and the program's own: from the image.
    if (cursor.width <= 0 || cursor.height <= 0 ||
        cursor.argb.size() < static_cast<size_t>(cursor.width) * static_cast<size_t>(cursor.height))
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(cursor.argb.data()), cursor.width, cursor.height,
                                           32, cursor.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!image) return nullptr;
    SDL_Cursor* made = SDL_CreateColorCursor(image, cursor.hotSpot.x, cursor.hotSpot.y);
    SDL_FreeSurface(image);  // SDL copies the pixels into the cursor
    return made;
}

void SdlCursors::Show(const Cursor& cursor) {
    if (cursor.id == 0) {
        if (!hidden_) SDL_ShowCursor(SDL_DISABLE), hidden_ = true;
        return;
    }
    Made& m = made_[cursor.id];
    if (!m.made || !Same(m.from, cursor)) {
        if (m.made) SDL_FreeCursor(m.made);
        m = Made{cursor, Make(cursor)};
    }
    if (m.made) SDL_SetCursor(m.made);
    if (hidden_) SDL_ShowCursor(SDL_ENABLE), hidden_ = false;
}

}  // namespace orvx::display
