// Device contexts: creation and deletion, SelectObject, SaveDC/RestoreDC
// and the attribute functions (colours, modes, origins, current position).
#include "gdi/dc.h"

#include "display/screen.h"
#include "gdi/bitmap.h"
#include "gdi/objects.h"
#include "winapi/kernel.h"

namespace orvx::gdi {
namespace {

void Hold(HGDIOBJ handle) {
    if (Object* o = LookupAny(handle)) ++o->selections;
}

void Release(HGDIOBJ handle) {
    if (Object* o = LookupAny(handle); o && o->selections > 0) --o->selections;
}

void SetBitmapOwner(HBITMAP handle, HDC owner) {
    Bitmap* b = Get<Bitmap>(handle);
    if (b && !b->stock) b->selectedInto = owner;
}

}  // namespace

DC* FindDC(HDC hdc) {
    Object* o = LookupAny(hdc);
    if (!o || (o->kind != Kind::MemoryDC && o->kind != Kind::WindowDC)) return nullptr;
    return static_cast<DC*>(o);
}

DC::~DC() {
    Release(brush);
    Release(pen);
    Release(font);
    Release(palette);
    if (bitmap) {
        Release(bitmap);
        SetBitmapOwner(bitmap, nullptr);
    }
}

HDC NewMemoryDC() {
    auto* dc = new DC(Kind::MemoryDC);
    dc->brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    dc->pen = static_cast<HPEN>(StockObject(BLACK_PEN));
    dc->font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
    dc->palette = static_cast<HPALETTE>(StockObject(DEFAULT_PALETTE));
    dc->bitmap = DefaultBitmap();
    for (HGDIOBJ o :
         {HGDIOBJ(dc->brush), HGDIOBJ(dc->pen), HGDIOBJ(dc->font), HGDIOBJ(dc->palette), HGDIOBJ(dc->bitmap)})
        Hold(o);
    HDC handle = static_cast<HDC>(Register(dc));
    if (handle) dc->handle = handle;
    return handle;
}

}  // namespace orvx::gdi

using namespace orvx::gdi;

namespace {

// Replaces one of the DC's objects, keeping the selection counts right.
template <class H>
H Swap(H& slot, H next) {
    H previous = slot;
    Hold(next);
    Release(previous);
    slot = next;
    return previous;
}

HGDIOBJ SelectInto(DC& dc, HGDIOBJ h) {
    Object* o = LookupAny(h);
    if (!o) return nullptr;
    switch (o->kind) {
    case Kind::Brush:
        return Swap(dc.brush, static_cast<HBRUSH>(h));
    case Kind::Pen:
        return Swap(dc.pen, static_cast<HPEN>(h));
    case Kind::Font:
        return Swap(dc.font, static_cast<HFONT>(h));
    case Kind::Bitmap: {
        // Only memory DCs hold bitmaps, and a bitmap lives in one DC at a time.
        if (dc.kind != Kind::MemoryDC) return nullptr;
        auto* bitmap = static_cast<Bitmap*>(o);
        if (h == dc.bitmap) return h;
        if (!bitmap->stock && bitmap->selectedInto) return nullptr;
        // A device bitmap must be monochrome or of the device's depth.
        if (!bitmap->dibSection && bitmap->bpp != 1 && bitmap->bpp != 32) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        SetBitmapOwner(dc.bitmap, nullptr);
        HBITMAP previous = Swap(dc.bitmap, static_cast<HBITMAP>(h));
        SetBitmapOwner(dc.bitmap, dc.handle);
        return previous;
    }
    default:
        return nullptr;
    }
}

}  // namespace

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc && !FindDC(hdc)) return nullptr;
    return NewMemoryDC();
}

BOOL DeleteDC(HDC hdc) {
    DC* dc = FindDC(hdc);
    bool created = dc && (dc->kind == Kind::MemoryDC || (dc->surface && dc->surface->DeletedByDeleteDC()));
    if (!created) return FALSE;
    return Destroy(hdc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    DC* dc = FindDC(hdc);
    if (!dc) return nullptr;
    return SelectInto(*dc, h);
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    DC* dc = FindDC(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN:
        return dc->pen;
    case OBJ_BRUSH:
        return dc->brush;
    case OBJ_FONT:
        return dc->font;
    case OBJ_PAL:
        return dc->palette;
    case OBJ_BITMAP:
        return dc->kind == Kind::MemoryDC ? dc->bitmap : nullptr;
    default:
        return nullptr;
    }
}

int SaveDC(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (!dc) return 0;
    dc->saved.push_back(static_cast<const DCState&>(*dc));
    return static_cast<int>(dc->saved.size());
}

// Brings back a saved state: nSavedDC > 0 names one by its SaveDC number,
// a negative one counts back from the latest.
BOOL RestoreDC(HDC hdc, int nSavedDC) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    int count = static_cast<int>(dc->saved.size());
    int level = nSavedDC < 0 ? count + nSavedDC + 1 : nSavedDC;
    if (nSavedDC == 0 || level < 1 || level > count) return FALSE;
    DCState state = dc->saved[static_cast<size_t>(level - 1)];
    dc->saved.resize(static_cast<size_t>(level - 1));

    // Objects deleted since the save fall back to what the DC holds now.
    auto restore = [&](HGDIOBJ saved) {
        if (saved && LookupAny(saved)) SelectInto(*dc, saved);
    };
    restore(state.brush);
    restore(state.pen);
    restore(state.font);
    if (dc->kind == Kind::MemoryDC) restore(state.bitmap);
    DCState& current = *dc;
    state.brush = current.brush;
    state.pen = current.pen;
    state.font = current.font;
    state.palette = current.palette;
    state.bitmap = current.bitmap;
    current = state;
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (!FindDC(hdc)) return 0;
    const auto& screen = orvx::display::Screen();
    auto millimetres = [&](int pixels) { return (pixels * 254 + screen.dpi * 5) / (screen.dpi * 10); };
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return millimetres(screen.width);
    case VERTSIZE:
        return millimetres(screen.height);
    case HORZRES:
    case DESKTOPHORZRES:
        return screen.width;
    case VERTRES:
    case DESKTOPVERTRES:
        return screen.height;
    case BITSPIXEL:
        return screen.bitsPerPixel;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_DIBTODEV;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return screen.dpi;
    case SIZEPALETTE:
    case NUMRESERVED:
        return 0;
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

// ------------------------------------------------------------ attributes

#define ORVX_DC_GETTER(Type, Get, field, invalid) \
    Type Get(HDC hdc) {                           \
        DC* dc = FindDC(hdc);                     \
        return dc ? dc->field : invalid;          \
    }

ORVX_DC_GETTER(COLORREF, GetTextColor, textColor, CLR_INVALID)
ORVX_DC_GETTER(COLORREF, GetBkColor, bkColor, CLR_INVALID)
ORVX_DC_GETTER(int, GetBkMode, bkMode, 0)
ORVX_DC_GETTER(int, GetROP2, rop2, 0)
ORVX_DC_GETTER(int, GetStretchBltMode, stretchMode, 0)
ORVX_DC_GETTER(int, GetPolyFillMode, polyFillMode, 0)
ORVX_DC_GETTER(UINT, GetTextAlign, textAlign, GDI_ERROR)
ORVX_DC_GETTER(COLORREF, GetDCBrushColor, dcBrushColor, CLR_INVALID)
ORVX_DC_GETTER(COLORREF, GetDCPenColor, dcPenColor, CLR_INVALID)
#undef ORVX_DC_GETTER

// Stores a colour attribute of a DC and returns the one it replaces;
// CLR_INVALID for a handle that is not a DC.
static COLORREF ExchangeColor(HDC hdc, COLORREF DC::*field, COLORREF color) {
    DC* dc = FindDC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->*field;
    dc->*field = color;
    return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) { return ExchangeColor(hdc, &DC::textColor, color); }

COLORREF SetBkColor(HDC hdc, COLORREF color) { return ExchangeColor(hdc, &DC::bkColor, color); }

COLORREF SetDCBrushColor(HDC hdc, COLORREF color) { return ExchangeColor(hdc, &DC::dcBrushColor, color); }

COLORREF SetDCPenColor(HDC hdc, COLORREF color) { return ExchangeColor(hdc, &DC::dcPenColor, color); }

namespace {

// Sets an int mode within [low, high]; 0 and ERROR_INVALID_PARAMETER else.
int SetMode(HDC hdc, int DCState::*field, int value, int low, int high) {
    DC* dc = FindDC(hdc);
    if (!dc) return 0;
    if (value < low || value > high) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int previous = dc->*field;
    dc->*field = value;
    return previous;
}

}  // namespace

int SetBkMode(HDC hdc, int mode) { return SetMode(hdc, &DCState::bkMode, mode, TRANSPARENT, OPAQUE); }
int SetROP2(HDC hdc, int rop2) { return SetMode(hdc, &DCState::rop2, rop2, R2_BLACK, R2_WHITE); }
int SetStretchBltMode(HDC hdc, int mode) { return SetMode(hdc, &DCState::stretchMode, mode, BLACKONWHITE, HALFTONE); }
int SetPolyFillMode(HDC hdc, int mode) { return SetMode(hdc, &DCState::polyFillMode, mode, ALTERNATE, WINDING); }

UINT SetTextAlign(HDC hdc, UINT align) {
    DC* dc = FindDC(hdc);
    if (!dc) return GDI_ERROR;
    UINT previous = dc->textAlign;
    dc->textAlign = align;
    return previous;
}

namespace {

BOOL SetPoint(HDC hdc, POINT DCState::*field, int x, int y, LPPOINT previous) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->*field;
    dc->*field = POINT{x, y};
    return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DCState::*field, LPPOINT out) {
    DC* dc = FindDC(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->*field;
    return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DC* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (Recording(*dc)) PathMoveTo(*dc, POINT{x, y});
    if (lppt) *lppt = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}
BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DCState::position, lppt); }
BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DCState::brushOrigin, x, y, lppt); }
BOOL GetBrushOrgEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DCState::brushOrigin, lppt); }
