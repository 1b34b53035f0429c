// Font objects: a font handle keeps the LOGFONTA it was created from,
// exactly as given; matching it to a face happens when text is drawn.
#include "gdi/objects.h"

using namespace orvx::gdi;

HFONT CreateFontIndirectA(const LOGFONTA* lplf) {
    if (!lplf) return nullptr;
    auto* font = new Font;
    font->log = *lplf;
    // The face name ends at its first NUL and has at most 31 characters.
    font->log.lfFaceName[LF_FACESIZE - 1] = 0;
    bool ended = false;
    for (CHAR& c : font->log.lfFaceName) {
        if (ended) c = 0;
        ended = ended || c == 0;
    }
    return static_cast<HFONT>(Register(font));
}
