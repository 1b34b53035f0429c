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

// The fields of a LOGFONTA given one by one. The BYTE fields keep the low
// byte of their arguments and a null face name is an empty one, as on
// Windows; no value is refused.
HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = static_cast<BYTE>(bItalic);
    lf.lfUnderline = static_cast<BYTE>(bUnderline);
    lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    for (int i = 0; pszFaceName && pszFaceName[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = pszFaceName[i];
    return CreateFontIndirectA(&lf);
}
