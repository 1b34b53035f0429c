// Font matching and glyph rendering with fontconfig and FreeType.
#include "gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_GASP_H
#include FT_WINFONTS_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <unistd.h>

namespace orvx::gdi {

class SizedFace {
  public:
    FT_Face face = nullptr;
    bool embolden = false, slant = false, mono = false;
    FaceMetrics metrics;
    std::unique_ptr<Glyph> glyphs[256];
};

namespace {

// Windows-1252 code points 0x80-0x9F; the rest is Latin-1.
const std::uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned CodePoint(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c; }

// The face's glyph of a Windows-1252 character; the symbol map places a
// symbol face's characters at 0xF000 up.
FT_UInt CharIndex(FT_Face face, unsigned char c) {
    unsigned code = CodePoint(c);
    if (face->charmap && face->charmap->encoding == FT_ENCODING_MS_SYMBOL) return FT_Get_Char_Index(face, 0xF000u + c);
    // A raster face's map is by the bytes of its own code page.
    if (face->charmap && face->charmap->encoding != FT_ENCODING_UNICODE) return FT_Get_Char_Index(face, c);
    return code ? FT_Get_Char_Index(face, code) : 0;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return library;
}

// The folder of Wine's own faces (Debian's fonts-wine), which provides the
// interface faces under their Windows names. ORVX_WINE_FONTS names another
// folder; set empty, it turns them off, as on a machine without them.
const std::string& WineFontDir() {
    static const std::string dir = [] {
        const char* env = std::getenv("ORVX_WINE_FONTS");
        return std::string(env ? env : "/usr/share/wine/fonts");
    }();
    return dir;
}

// The file of one of those faces when the folder holds it, else empty.
std::string WineFontFile(const char* name) {
    if (WineFontDir().empty()) return {};
    std::string path = WineFontDir() + "/" + name;
    return access(path.c_str(), R_OK) == 0 ? path : std::string();
}

// Names Windows programs ask for, as fontconfig knows them. The dialog
// faces are Tahoma, as in the classic interface, where Wine's own Tahoma
// is on the machine; without it, and for the other interface faces,
// Liberation Sans, whose widths are Arial's (fontconfig falls back to
// another sans-serif face).
std::string FamilyFor(const LOGFONTA& log, bool* fixed) {
    std::string name(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
    *fixed = (log.lfPitchAndFamily & 3) == FIXED_PITCH || (log.lfPitchAndFamily & 0xF0) == FF_MODERN;
    if (!*fixed && (name == "Tahoma" || name == "MS Shell Dlg" || name == "MS Shell Dlg 2") &&
        !WineFontFile("tahoma.ttf").empty())
        return "Tahoma";
    if (name == "System" && !WineFontFile("system.ttf").empty()) return "System";
    if (!*fixed && name == "MS Sans Serif" && !WineFontFile("ms_sans_serif.ttf").empty()) return "MS Sans Serif";
    if (name.empty() || name == "System" || name == "MS Shell Dlg" || name == "MS Shell Dlg 2" ||
        name == "MS Sans Serif" || name == "Microsoft Sans Serif" || name == "Tahoma")
        return *fixed ? "Liberation Mono" : "Liberation Sans";
    if (name == "Courier" || name == "Courier New" || name == "Fixedsys" || name == "Terminal") {
        *fixed = true;
        return "Liberation Mono";
    }
    if (name == "Arial") return "Liberation Sans";
    if (name == "Times New Roman") return "Liberation Serif";
    return name;
}

struct FileKey {
    std::string path;
    int index;
};

// A FileKey index for a file of raster faces, one strike each: the face
// is chosen by the size asked for (ChooseStrike).
constexpr int kChooseStrike = -1;

// fontconfig's best file for a family; the same answer every time on one
// machine. Falls back to any sans-serif face.
bool MatchFile(const std::string& family, bool bold, bool italic, bool fixed, FileKey* out) {
    // Wine's faces are taken by their files: fontconfig does not know their
    // folder. Tahoma has a bold face of its own and no italic one (italics
    // are slanted when drawn); Marlett, System and MS Sans Serif have one
    // face each (the last two of bitmaps only).
    // The raster faces come from Windows' own kind of file where Wine has
    // it (one strike per face of the file, with the metrics Windows reports
    // in its header), else from Wine's conversion of them to bitmap-only
    // TrueType files.
    if (family == "System" || family == "MS Sans Serif") {
        std::string path = WineFontFile(family == "System" ? "vgasys.fon" : "sserife.fon");
        if (!path.empty()) {
            *out = FileKey{path, kChooseStrike};
            return true;
        }
    }
    if (family == "Tahoma" || family == "Marlett" || family == "System" || family == "MS Sans Serif") {
        std::string path = WineFontFile(family == "Marlett"         ? "marlett.ttf"
                                        : family == "System"        ? "system.ttf"
                                        : family == "MS Sans Serif" ? "ms_sans_serif.ttf"
                                        : bold                      ? "tahomabd.ttf"
                                                                    : "tahoma.ttf");
        if (!path.empty()) {
            *out = FileKey{path, 0};
            return true;
        }
    }
    static bool ready = FcInit() == FcTrue;
    if (!ready) return false;
    FcConfig* config = nullptr;  // the current configuration
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (fixed) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (ok) *out = FileKey{reinterpret_cast<const char*>(file), index};
    FcPatternDestroy(match);
    return ok;
}

// The design ascent and descent Windows sizes a TrueType face by: the
// OS/2 table's usWinAscent and usWinDescent, or the face's own ascender
// and descender where the table is missing.
void DesignExtent(FT_Face face, long* ascent, long* descent) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *descent = os2->usWinDescent;
    } else {
        *ascent = face->ascender;
        *descent = -face->descender;
    }
    if (*ascent + *descent <= 0) {
        *ascent = face->units_per_EM;
        *descent = 0;
    }
}

// Sizes the face for lfHeight and fills the metrics as Windows reports
// them. A negative height is the em height in pixels; a positive one is the
// cell height, from which the em is taken in proportion to the design
// extent and rounded. Ascent, descent and internal leading are the design
// values scaled to that em and rounded each on its own, so a cell can come
// out one pixel off the height asked for, as it does on Windows.
void SizeAndMeasure(SizedFace& f, LONG height) {
    FT_Face face = f.face;
    long designAscent, designDescent;
    DesignExtent(face, &designAscent, &designDescent);
    long units = designAscent + designDescent;
    // A negative height asks for its absolute value, which for the most
    // negative LONG is out of LONG's range: it is taken in 64 bits. Heights
    // beyond any screen are brought in: glyphs are rendered whole and
    // cached, and one of 4096 pixels already takes 16 MB.
    constexpr std::int64_t kLargest = 4096;
    std::int64_t magnitude = height < 0 ? -static_cast<std::int64_t>(height) : height;
    long asked = static_cast<long>(std::min(magnitude, kLargest));
    long em = height < 0 ? asked : std::lround(static_cast<double>(asked) * face->units_per_EM / units);
    em = std::max(em, 1L);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    double scale = static_cast<double>(em) / face->units_per_EM;
    FaceMetrics& out = f.metrics;
    out.ascent = static_cast<int>(std::lround(designAscent * scale));
    out.descent = static_cast<int>(std::lround(designDescent * scale));
    out.internalLeading = std::max(0, static_cast<int>(std::lround((units - face->units_per_EM) * scale)));
    out.externalLeading = 0;
    out.fixedPitch = FT_IS_FIXED_WIDTH(face);
    out.underlinePosition = std::max(1, static_cast<int>(std::lround(-face->underline_position * scale)));
    out.underlineThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
    out.strikePosition = std::max(1, out.ascent / 3);
}

// A face of bitmaps only (Wine's System and MS Sans Serif) comes in the
// size of one of its strikes, as a raster font does on Windows: for a cell
// height (lfHeight > 0) the tallest strike no taller than it, for a
// character height (lfHeight < 0) the tallest whose em is no taller, else
// the smallest strike (also for 0). The System font has one size on a
// screen of 96 dpi, its first strike, whatever is asked. Its internal
// leading is the strike's height less its em; its weight is the face's
// own, or bold where bold is asked for and made by emboldening.
void SelectBitmapSize(SizedFace& f, LONG height, bool oneSize, bool bold) {
    FT_Face face = f.face;
    int chosen = 0;
    for (int i = 0; i < face->num_fixed_sizes && !oneSize && height != 0; ++i) {
        const FT_Bitmap_Size& size = face->available_sizes[i];
        const FT_Bitmap_Size& best = face->available_sizes[chosen];
        int measure = height > 0 ? size.height : static_cast<int>((size.y_ppem + 32) >> 6);
        int bestMeasure = height > 0 ? best.height : static_cast<int>((best.y_ppem + 32) >> 6);
        std::int64_t asked = height > 0 ? height : -static_cast<std::int64_t>(height);
        bool fits = measure <= asked, bestFits = bestMeasure <= asked;
        if ((fits && (!bestFits || measure > bestMeasure)) || (!fits && !bestFits && measure < bestMeasure)) chosen = i;
    }
    FT_Select_Size(face, chosen);
    FaceMetrics& out = f.metrics;
    out.bitmap = true;
    out.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    out.descent = static_cast<int>(-face->size->metrics.descender >> 6);
    int em = static_cast<int>((face->available_sizes[chosen].y_ppem + 32) >> 6);
    out.internalLeading = std::max(0, out.ascent + out.descent - em);
    out.externalLeading = 0;
    out.fixedPitch = FT_IS_FIXED_WIDTH(face);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    out.weight = os2 && os2->version != 0xFFFF && os2->usWeightClass ? os2->usWeightClass
                 : (face->style_flags & FT_STYLE_FLAG_BOLD)          ? FW_BOLD
                                                                     : FW_NORMAL;
    if (bold) out.weight = std::max(out.weight, static_cast<int>(FW_BOLD));
    out.underlinePosition = 1;
    out.underlineThickness = 1;
    out.strikePosition = std::max(1, out.ascent / 3);
}

// Which face of a file of raster faces (one strike each) a height asks
// for, by the rule of SelectBitmapSize; the System font takes its first.
int ChooseStrike(const std::string& path, LONG height, bool oneSize) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), -1, &face) != 0) return 0;
    long count = face->num_faces;
    FT_Done_Face(face);
    int chosen = 0, chosenMeasure = 0;
    std::int64_t asked = height > 0 ? height : -static_cast<std::int64_t>(height);
    for (int i = 0; i < count && !oneSize && height != 0; ++i) {
        if (FT_New_Face(Library(), path.c_str(), i, &face) != 0) continue;
        FT_WinFNT_HeaderRec header{};
        if (FT_Get_WinFNT_Header(face, &header) == 0) {
            int measure = height > 0 ? header.pixel_height : header.pixel_height - header.internal_leading;
            bool fits = measure <= asked, bestFits = i > 0 && chosenMeasure <= asked;
            if (i == 0 || (fits && (!bestFits || measure > chosenMeasure)) ||
                (!fits && !bestFits && measure < chosenMeasure)) {
                chosen = i;
                chosenMeasure = measure;
            }
        }
        FT_Done_Face(face);
    }
    return chosen;
}

// Whether a raster face is drawn bold already (the System font).
bool RasterIsBold(FT_Face face) {
    FT_WinFNT_HeaderRec header{};
    return FT_Get_WinFNT_Header(face, &header) == 0 && header.weight >= FW_SEMIBOLD;
}

// A raster face's metrics as its file's header gives them, which are the
// ones Windows reports: ascent, internal leading, average width and weight.
void ReadRasterHeader(SizedFace& f) {
    FT_WinFNT_HeaderRec header{};
    if (FT_Get_WinFNT_Header(f.face, &header) != 0) return;
    FaceMetrics& out = f.metrics;
    out.ascent = header.ascent;
    out.descent = header.pixel_height - header.ascent;
    out.internalLeading = header.internal_leading;
    out.externalLeading = header.external_leading;
    out.rasterAverage = header.avg_width;
    out.family = header.pitch_and_family & 0xF0;
    if (header.weight) out.weight = std::max(static_cast<int>(header.weight), out.weight);
}

// How a font's quality asks for its edges: NONANTIALIASED_QUALITY never
// smooths; ANTIALIASED_QUALITY and the ClearType qualities always do (drawn
// as greyscale: the layer has no subpixel rendering); the others leave it
// to the system, whose standard smoothing follows each face's own wishes
// by size (below).
enum class Smoothing { Never, Always, BySize };

Smoothing SmoothingOf(BYTE quality) {
    switch (quality) {
    case NONANTIALIASED_QUALITY:
        return Smoothing::Never;
    case ANTIALIASED_QUALITY:
    case CLEARTYPE_QUALITY:
    case CLEARTYPE_NATURAL_QUALITY:
        return Smoothing::Always;
    default:
        return Smoothing::BySize;
    }
}

// Whether standard smoothing smooths the face at that pixel size: as the
// face's "gasp" table says (interface faces are crisp at interface sizes
// and smooth when large), and for a face without one, from 18 pixels up,
// where such tables commonly turn it on.
bool FaceSmoothsAt(FT_Face face, int ppem) {
    FT_Int gasp = FT_Get_Gasp(face, static_cast<FT_UInt>(ppem));
    if (gasp == FT_GASP_NO_TABLE) return ppem >= 18;
    return (gasp & FT_GASP_DO_GRAY) != 0;
}

// Glyphs come from the outlines, hinted for greyscale whether drawn crisp
// or smooth, which gives the advances Windows measures text with; a face's
// embedded bitmaps (Wine's Tahoma has them at small sizes) are not used.
FT_Int32 LoadFlags(const SizedFace& f) {
    return f.metrics.bitmap ? FT_LOAD_DEFAULT : FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
}

// The advance of the widest character of the code page, in pixels, as the
// glyphs will be drawn (advances only: nothing is rendered).
int WidestAdvance(const SizedFace& f) {
    int widest = 0;
    for (unsigned c = 0x20; c < 0x100; ++c) {
        FT_UInt index = CharIndex(f.face, static_cast<unsigned char>(c));
        FT_Fixed advance = 0;
        if (!index || FT_Get_Advance(f.face, index, LoadFlags(f), &advance) != 0) continue;
        int pixels = static_cast<int>((advance + 0x8000) >> 16) + (f.embolden ? 1 : 0);
        widest = std::max(widest, pixels);
    }
    return widest;
}

// The average character width: the OS/2 table's xAvgCharWidth scaled to
// the size, as Windows reports it for TrueType faces; the width of "x"
// where the table has none.
int AverageWidth(SizedFace& f) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f.face, FT_SFNT_OS2));
    if (!os2 || os2->version == 0xFFFF || os2->xAvgCharWidth <= 0 || f.face->units_per_EM == 0)
        return GlyphOf(&f, 'x').advance;
    double scale = static_cast<double>(f.face->size->metrics.x_ppem) / f.face->units_per_EM;
    return static_cast<int>(std::lround(os2->xAvgCharWidth * scale)) + (f.embolden ? 1 : 0);
}

// A bold bitmap glyph: the glyph and a copy one pixel to its right.
void Smear(Glyph& glyph) {
    int width = glyph.width + 1;
    std::vector<std::uint8_t> wide(static_cast<size_t>(width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            std::uint8_t v = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
            std::uint8_t& here = wide[static_cast<size_t>(y) * width + x];
            std::uint8_t& next = wide[static_cast<size_t>(y) * width + x + 1];
            here = std::max(here, v);
            next = std::max(next, v);
        }
    glyph.width = width;
    glyph.coverage = std::move(wide);
}

}  // namespace

SizedFace* FaceFor(const LOGFONTA& log) {
    bool fixed;
    std::string family = FamilyFor(log, &fixed);
    bool bold = log.lfWeight >= FW_SEMIBOLD, italic = log.lfItalic != 0;
    Smoothing smoothing = SmoothingOf(log.lfQuality);
    LONG height = log.lfHeight;
    using Key = std::tuple<std::string, bool, bool, bool, Smoothing, LONG>;
    static auto* cache = new std::map<Key, SizedFace*>;
    Key key{family, bold, italic, fixed, smoothing, height};
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;

    SizedFace* result = nullptr;
    FileKey file;
    if (Library() &&
        (MatchFile(family, bold, italic, fixed, &file) || MatchFile("sans-serif", bold, italic, false, &file))) {
        FT_Face face = nullptr;
        if (file.index == kChooseStrike) file.index = ChooseStrike(file.path, height, family == "System");
        if (FT_New_Face(Library(), file.path.c_str(), file.index, &face) == 0) {
            // A symbol face (Marlett) has no Unicode map: its characters are
            // found through the symbol map.
            if (!face->charmap) FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
            // A raster face's one map (by the bytes of its code page) is not
            // chosen by itself.
            if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
            auto* f = new SizedFace;
            f->face = face;
            f->embolden = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD) && !RasterIsBold(face);
            f->slant = italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
            if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0) {
                // Bitmaps are not slanted; a bold bitmap is each glyph
                // drawn twice, a pixel apart, one pixel wider (the overhang).
                f->slant = false;
                SelectBitmapSize(*f, height, family == "System", f->embolden);
                ReadRasterHeader(*f);
                f->metrics.overhang = f->embolden ? 1 : 0;
            } else {
                SizeAndMeasure(*f, height == 0 ? 16 : height);
            }
            f->mono = f->metrics.bitmap || smoothing == Smoothing::Never ||
                      (smoothing == Smoothing::BySize && !FaceSmoothsAt(face, face->size->metrics.y_ppem));
            // The widest character is the widest glyph of the code page.
            f->metrics.maxCharWidth = WidestAdvance(*f);
            f->metrics.aveCharWidth =
                f->metrics.rasterAverage ? f->metrics.rasterAverage + (f->embolden ? 1 : 0) : AverageWidth(*f);
            f->metrics.maxCharWidth = std::max(f->metrics.maxCharWidth, f->metrics.aveCharWidth);
            result = f;
        }
    }
    (*cache)[key] = result;
    return result;
}

const FaceMetrics& MetricsOf(SizedFace* face) { return face->metrics; }

// The face's own family name, except that the dialog faces keep the name
// asked for when they stand for Tahoma, as font substitutes do on Windows.
std::string FaceNameOf(SizedFace* face, const LOGFONTA& log) {
    std::string asked(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
    std::string family = face->face->family_name ? face->face->family_name : "";
    if ((asked == "MS Shell Dlg" || asked == "MS Shell Dlg 2") && family == "Tahoma") return asked;
    return family;
}

const Glyph& GlyphOf(SizedFace* f, unsigned char c) {
    if (f->glyphs[c]) return *f->glyphs[c];
    auto glyph = std::make_unique<Glyph>();
    FT_Face face = f->face;
    FT_UInt index = CharIndex(face, c);
    // The advance is the one text is measured with. A crisp glyph's shape
    // is the face's own bitmap where it has one at this size (Wine's Tahoma
    // has them for interface sizes, drawn by hand as Windows shows them),
    // else the outline hinted for the monochrome target; a slanted or
    // emboldened glyph is always made from the outline.
    bool loaded = FT_Load_Glyph(face, index, LoadFlags(*f)) == 0;
    int advance = loaded ? static_cast<int>((face->glyph->advance.x + 32) >> 6) + (f->embolden ? 1 : 0) : 0;
    if (loaded && f->mono && !f->metrics.bitmap) {
        FT_Int32 crisp = FT_LOAD_TARGET_MONO | (f->slant || f->embolden ? FT_LOAD_NO_BITMAP : 0);
        loaded = FT_Load_Glyph(face, index, crisp) == 0;
    }
    if (loaded) {
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (f->embolden) FT_Outline_Embolden(&slot->outline, face->size->metrics.y_ppem * 4);
            if (f->slant) {
                FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        glyph->advance = advance;
        if (FT_Render_Glyph(slot, f->mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& b = slot->bitmap;
            glyph->left = slot->bitmap_left;
            glyph->top = slot->bitmap_top;
            glyph->width = static_cast<int>(b.width);
            glyph->height = static_cast<int>(b.rows);
            glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->height);
            for (int y = 0; y < glyph->height; ++y) {
                const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
                for (int x = 0; x < glyph->width; ++x) {
                    std::uint8_t v =
                        b.pixel_mode == FT_PIXEL_MODE_MONO ? (((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0) : row[x];
                    glyph->coverage[static_cast<size_t>(y) * glyph->width + x] = v;
                }
            }
            if (f->metrics.bitmap && f->embolden && glyph->width > 0) Smear(*glyph);
        }
    }
    f->glyphs[c] = std::move(glyph);
    return *f->glyphs[c];
}

}  // namespace orvx::gdi

// fontconfig keeps a few blocks from parsing its configuration files that
// it never frees; they are the system library's, not ours, so leak checks
// in sanitizer builds leave them out.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVX_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVX_LEAK_CHECKS 1
#endif
#if defined(ORVX_LEAK_CHECKS)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
