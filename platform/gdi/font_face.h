// Faces for LOGFONTA descriptions: fontconfig chooses the file, FreeType
// renders it at the pixel size lfHeight asks for. Faces and their glyphs
// are cached for the life of the program: text is drawn on every paint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "winapi/gdi.h"

namespace orvx::gdi {

struct Glyph {
    int advance = 0;        // pixels
    int left = 0, top = 0;  // bitmap position from the pen on the baseline
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, 0..255
};

struct FaceMetrics {
    int ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
    int underlinePosition = 0, underlineThickness = 1;  // below the baseline
    int strikePosition = 0;                             // above the baseline
    bool fixedPitch = false;
    bool bitmap = false;    // a face of bitmaps at fixed sizes, not outlines
    int weight = 0;         // the face's own weight where it has one size only, else 0
    int overhang = 0;       // the extra width of a bold made by emboldening bitmaps
    int rasterAverage = 0;  // a raster file's own average width, else 0
    int family = 0;         // a raster file's own family (FF_SWISS ...), else 0
};

class SizedFace;

// The face for a font description; NULL when no font can be opened.
SizedFace* FaceFor(const LOGFONTA& log);
const FaceMetrics& MetricsOf(SizedFace* face);
// The typeface name GetTextFaceA reports for the face chosen for a font
// description.
std::string FaceNameOf(SizedFace* face, const LOGFONTA& log);
// The glyph of a Windows-1252 character.
const Glyph& GlyphOf(SizedFace* face, unsigned char c);

}  // namespace orvx::gdi
