// LoadImageA and CopyImage: bitmaps, icons and cursors from files, from the
// executable's resources and from the system's shared images.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "display/system_values.h"
#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/image/ico_decode.h"
#include "gdi/image/limits.h"
#include "gdi/objects.h"
#include "gdi/system_images.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/user.h"

namespace orvx::gdi {
namespace {

using image::Dib;

bool ReadFile(const char* path, std::vector<std::uint8_t>* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size <= image::kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out->resize(static_cast<size_t>(size));
        ok = size == 0 || std::fread(out->data(), 1, out->size(), f) == out->size();
    }
    std::fclose(f);
    return ok;
}

// A 1-bit image whose colour table is black, then white: Windows makes a
// monochrome device bitmap of it rather than one like the screen's.
bool IsBlackAndWhite(const Dib& dib) {
    auto is = [](const RGBQUAD& c, BYTE v) { return c.rgbRed == v && c.rgbGreen == v && c.rgbBlue == v; };
    return dib.bpp == 1 && dib.colors.size() == 2 && is(dib.colors[0], 0) && is(dib.colors[1], 255);
}

// NewBitmap for the loader: the size limit is checked before anything is
// allocated, and every failure says ERROR_NOT_ENOUGH_MEMORY.
Bitmap* NewLoadedBitmap(int w, int h, int bpp, bool section) {
    long long rowBytes = section ? DibRowBytes(w, bpp) : DeviceRowBytes(w, bpp);
    Bitmap* b = image::WithinImageLimit(rowBytes, h) ? NewBitmap(w, h, bpp, section) : nullptr;
    if (!b) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return b;
}

// Icons keep a colour, a mask and XOR bits per pixel.
bool IconWithinLimit(int w, int h) {
    if (image::WithinImageLimit(static_cast<std::int64_t>(w) * image::kIconPixelBytes, h)) return true;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
}

// Whether the smallest bitmap LoadImageA could make of the DIB whose header
// starts at `header` stays within the limit; read before anything is
// decoded, so that a few bytes of run-length data cannot make the decoder
// fill a huge image first. A header too short to read passes: the decoder
// refuses it. Sets ERROR_NOT_ENOUGH_MEMORY when the bitmap is too large.
bool BitmapWithinLimit(const std::uint8_t* header, std::size_t size, int cx, int cy, UINT flags) {
    auto u16 = [&](std::size_t at) { return header[at] | (header[at + 1] << 8); };
    auto i32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(header[at] | (header[at + 1] << 8) | (header[at + 2] << 16) |
                                         (static_cast<std::uint32_t>(header[at + 3]) << 24));
    };
    if (!header || size < 16) return true;
    std::int64_t w, h;
    int bpp;
    if (i32(0) == 12) {
        w = u16(4), h = u16(6), bpp = u16(10);
    } else {
        w = i32(4), h = i32(8), bpp = u16(14);
        if (h < 0) h = -h;
    }
    if (cx > 0) w = cx;
    if (cy > 0) h = cy;
    if (w <= 0 || h <= 0 || bpp <= 0 || bpp > 32) return true;
    // A device bitmap takes the screen's 32 bits, except from a black-and-
    // white file (its colours are not looked at here: 1 bit is assumed).
    int made = (flags & LR_MONOCHROME) ? 1 : (flags & LR_CREATEDIBSECTION) ? bpp : bpp == 1 ? 1 : 32;
    if (image::WithinImageLimit(DibRowBytes(w, made), h)) return true;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
}

// A bitmap from a decoded DIB: a DIB section of the same depth with
// LR_CREATEDIBSECTION, a monochrome bitmap with LR_MONOCHROME or from a
// black-and-white file, else a device bitmap like the screen's. Scaled to
// cx x cy when those are set.
HBITMAP BitmapFromDib(Dib& dib, int cx, int cy, UINT flags) {
    if (flags & LR_LOADTRANSPARENT && dib.bpp <= 8) {
        // The colour-table entry of the first pixel stored (the bottom-left
        // one of a bottom-up file) takes the window colour.
        std::uint32_t first;
        raster::ReadRaw(dib.View(), 0, dib.bottomUp ? dib.height - 1 : 0, 1, &first);
        COLORREF window = display::SystemColor(COLOR_WINDOW);
        if (first < static_cast<std::uint32_t>(dib.fileColors))
            dib.colors[first] = RGBQUAD{GetBValue(window), GetGValue(window), GetRValue(window), 0};
    }
    int w = cx > 0 ? cx : dib.width, h = cy > 0 ? cy : dib.height;
    bool section = (flags & LR_CREATEDIBSECTION) != 0;
    bool mono = (flags & LR_MONOCHROME) || (!section && IsBlackAndWhite(dib));
    int bpp = mono ? 1 : section ? dib.bpp : 32;
    Bitmap* b = NewLoadedBitmap(w, h, bpp, section);
    if (!b) return nullptr;
    if (section) {
        b->bottomUp = dib.bottomUp;
        if (bpp <= 8 && !(flags & LR_MONOCHROME)) b->colors = dib.colors;
        if (dib.masks[0]) {
            b->compression = BI_BITFIELDS;
            std::memcpy(b->masks, dib.masks, sizeof b->masks);
        } else if (bpp == 16) {
            b->compression = BI_BITFIELDS;
            b->masks[0] = 0x7C00, b->masks[1] = 0x03E0, b->masks[2] = 0x001F;
        }
    }
    raster::Pixels src = dib.View(), dst = b->View();
    std::vector<std::uint32_t> in(static_cast<size_t>(dib.width)), out(static_cast<size_t>(w));
    // A black-and-white file has the monochrome bitmap's own colours.
    bool sameRaw = w == dib.width && bpp == dib.bpp && (section || IsBlackAndWhite(dib));
    for (int y = 0; y < h; ++y) {
        int sy = static_cast<int>(static_cast<long long>(y) * dib.height / h);
        if (sameRaw) {
            // Same size and format: each row's bytes as they are.
            std::memcpy(dst.Row(y), src.Row(sy), static_cast<size_t>((static_cast<long long>(w) * bpp + 7) / 8));
            continue;
        }
        raster::ReadRow(src, 0, sy, dib.width, in.data());
        for (int x = 0; x < w; ++x)
            out[static_cast<size_t>(x)] = in[static_cast<size_t>(static_cast<long long>(x) * dib.width / w)];
        raster::WriteRow(dst, 0, y, w, out.data());
    }
    return static_cast<HBITMAP>(Register(b));
}

// The size an icon is loaded at: as asked, the system size with
// LR_DEFAULTSIZE, else the image's own (0).
void IconSize(bool cursor, UINT flags, int* cx, int* cy) {
    if (*cx == 0 && (flags & LR_DEFAULTSIZE)) *cx = display::SystemMetric(cursor ? SM_CXCURSOR : SM_CXICON);
    if (*cy == 0 && (flags & LR_DEFAULTSIZE)) *cy = display::SystemMetric(cursor ? SM_CYCURSOR : SM_CYICON);
}

HICON IconFromFile(const std::vector<std::uint8_t>& file, bool wantCursor, int cx, int cy, UINT flags) {
    bool cursor;
    std::vector<image::IconEntry> entries;
    if (!image::ParseIconFile(file.data(), file.size(), &cursor, &entries)) return nullptr;
    IconSize(wantCursor, flags, &cx, &cy);
    // Without a size to match, a file's first image is taken at its own size.
    int choose = cx == 0 && cy == 0
                     ? 0
                     : image::ChooseIcon(entries, cx ? cx : display::SystemMetric(wantCursor ? SM_CXCURSOR : SM_CXICON),
                                         cy ? cy : display::SystemMetric(wantCursor ? SM_CYCURSOR : SM_CYICON));
    if (choose < 0) return nullptr;
    const image::IconEntry& e = entries[static_cast<size_t>(choose)];
    Dib dib;
    if (!image::ParseIconImage(file.data() + e.offset, e.bytes, &dib)) return nullptr;
    if (!IconWithinLimit(cx ? cx : dib.width, cy ? cy : dib.height)) return nullptr;
    Icon* icon = IconFromDib(dib, !wantCursor, POINT{e.hotX, e.hotY}, cx, cy);
    return RegisterIcon(icon);
}

HICON IconFromResource(HINSTANCE module, LPCSTR name, bool cursor, int cx, int cy, UINT flags) {
    HRSRC group = FindResourceA(module, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
    if (!group) {
        // An icon or cursor the module lacks is reported as a missing
        // resource type, whether or not the module has other groups
        // (a missing bitmap keeps FindResourceA's missing name).
        if (GetLastError() == ERROR_RESOURCE_NAME_NOT_FOUND) SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, group)));
    std::vector<image::IconEntry> entries;
    if (!image::ParseIconGroup(data, SizeofResource(module, group), cursor, &entries)) return nullptr;
    IconSize(cursor, flags, &cx, &cy);
    int choose = image::ChooseIcon(entries, cx ? cx : display::SystemMetric(cursor ? SM_CXCURSOR : SM_CXICON),
                                   cy ? cy : display::SystemMetric(cursor ? SM_CYCURSOR : SM_CYICON));
    if (choose < 0) return nullptr;
    HRSRC item =
        FindResourceA(module, MAKEINTRESOURCEA(entries[static_cast<size_t>(choose)].id), cursor ? RT_CURSOR : RT_ICON);
    if (!item) return nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, item)));
    size_t size = SizeofResource(module, item);
    POINT hot{0, 0};
    if (cursor) {
        if (size < 4) return nullptr;
        hot = POINT{bytes[0] | (bytes[1] << 8), bytes[2] | (bytes[3] << 8)};
        bytes += 4;
        size -= 4;
    }
    Dib dib;
    if (!image::ParseIconImage(bytes, size, &dib)) return nullptr;
    if (!IconWithinLimit(cx ? cx : dib.width, cy ? cy : dib.height)) return nullptr;
    return RegisterIcon(IconFromDib(dib, !cursor, hot, cx, cy));
}

// LR_SHARED resource loads give the same handle each time.
std::map<std::tuple<HINSTANCE, std::string, UINT, int, int>, HANDLE>& SharedLoads() {
    static auto* shared = new std::map<std::tuple<HINSTANCE, std::string, UINT, int, int>, HANDLE>;
    return *shared;
}

std::string NameKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(LOWORD(reinterpret_cast<ULONG_PTR>(name)));
    std::string s(name);
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
}

}  // namespace
}  // namespace orvx::gdi

using namespace orvx::gdi;

HANDLE LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
    if (!name || (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR) || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (fuLoad & LR_LOADFROMFILE) {
        if (IS_INTRESOURCE(name)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::vector<std::uint8_t> file;
        if (!ReadFile(name, &file)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        // An empty file cannot be mapped, so it is no image of any type.
        if (file.empty()) {
            SetLastError(ERROR_FILE_INVALID);
            return nullptr;
        }
        if (type == IMAGE_BITMAP) {
            image::Dib dib;
            if (file.size() > 14 && !BitmapWithinLimit(file.data() + 14, file.size() - 14, cx, cy, fuLoad))
                return nullptr;
            if (!image::ParseBmpFile(file.data(), file.size(), &dib)) return nullptr;
            // The decoded pixels are a copy: the file goes before the
            // bitmap is made, so a load holds at most two of the three.
            std::vector<std::uint8_t>().swap(file);
            return BitmapFromDib(dib, cx, cy, fuLoad);
        }
        return IconFromFile(file, type == IMAGE_CURSOR, cx, cy, fuLoad);
    }
    // The system's own cursors and icons (OCR_*, OIC_*) for a NULL module.
    if (!hInst && IS_INTRESOURCE(name) && type != IMAGE_BITMAP) {
        const auto* system =
            orvx::gdi::FindSystemImage(type == IMAGE_CURSOR, LOWORD(reinterpret_cast<ULONG_PTR>(name)));
        if (!system) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return system->handle;
    }
    auto key = std::make_tuple(hInst, NameKey(name), type, cx, cy);
    if (fuLoad & LR_SHARED) {
        auto it = SharedLoads().find(key);
        if (it != SharedLoads().end()) {
            if (type == IMAGE_BITMAP ? GetObjectType(it->second) == OBJ_BITMAP
                                     : FindIcon(static_cast<HICON>(it->second)) != nullptr)
                return it->second;
            SharedLoads().erase(it);
        }
    }
    HANDLE result = nullptr;
    if (type == IMAGE_BITMAP) {
        HRSRC r = FindResourceA(hInst, name, RT_BITMAP);
        if (!r) return nullptr;
        const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(hInst, r)));
        image::Dib dib;
        if (!BitmapWithinLimit(data, SizeofResource(hInst, r), cx, cy, fuLoad)) return nullptr;
        if (!image::ParseDib(data, SizeofResource(hInst, r), image::kBitsFollowTable, false, &dib)) return nullptr;
        result = BitmapFromDib(dib, cx, cy, fuLoad);
    } else {
        result = IconFromResource(hInst, name, type == IMAGE_CURSOR, cx, cy, fuLoad);
        if (result && (fuLoad & LR_SHARED)) FindIcon(static_cast<HICON>(result))->shared = true;
    }
    if (result && (fuLoad & LR_SHARED)) SharedLoads()[key] = result;
    return result;
}

HANDLE CopyImage(HANDLE h, UINT type, int cx, int cy, UINT flags) {
    if (type == IMAGE_BITMAP) {
        Bitmap* b = Get<Bitmap>(h);
        if (!b || cx < 0 || cy < 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        int w = cx ? cx : b->width, hh = cy ? cy : b->height;
        if ((flags & LR_COPYRETURNORG) && w == b->width && hh == b->height) return h;
        bool section = (flags & LR_CREATEDIBSECTION) || (b->dibSection && !(flags & LR_MONOCHROME));
        int bpp = (flags & LR_MONOCHROME) ? 1 : b->bpp;
        Bitmap* copy = NewLoadedBitmap(w, hh, bpp, section);
        if (!copy) return nullptr;
        copy->colors = bpp == b->bpp ? b->colors : DefaultColors(bpp);
        copy->bottomUp = section && b->bottomUp;
        copy->compression = section ? b->compression : BI_RGB;
        std::memcpy(copy->masks, b->masks, sizeof b->masks);
        orvx::gdi::raster::Pixels src = b->View(), dst = copy->View();
        std::vector<std::uint32_t> in(static_cast<size_t>(b->width)), out(static_cast<size_t>(w));
        bool raw = bpp == b->bpp && copy->colors.size() == b->colors.size();
        for (int y = 0; y < hh; ++y) {
            int sy = static_cast<int>(static_cast<long long>(y) * b->height / hh);
            if (raw) orvx::gdi::raster::ReadRaw(src, 0, sy, b->width, in.data());
            else orvx::gdi::raster::ReadRow(src, 0, sy, b->width, in.data());
            for (int x = 0; x < w; ++x)
                out[static_cast<size_t>(x)] = in[static_cast<size_t>(static_cast<long long>(x) * b->width / w)];
            if (raw) orvx::gdi::raster::WriteRaw(dst, 0, y, w, out.data());
            else orvx::gdi::raster::WriteRow(dst, 0, y, w, out.data());
        }
        HANDLE result = Register(copy);
        if (result && (flags & LR_COPYDELETEORG)) DeleteObject(h);
        return result;
    }
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Icon* icon = FindIcon(static_cast<HICON>(h));
    if (!icon) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    int w = cx ? cx : icon->width, hh = cy ? cy : icon->height;
    if ((flags & LR_COPYRETURNORG) && w == icon->width && hh == icon->height) return h;
    if (!IconWithinLimit(w, hh)) return nullptr;
    auto* copy = new Icon;
    copy->isIcon = icon->isIcon;
    copy->width = w;
    copy->height = hh;
    copy->alpha = icon->alpha;
    copy->hotSpot = POINT{static_cast<LONG>(static_cast<long long>(icon->hotSpot.x) * w / icon->width),
                          static_cast<LONG>(static_cast<long long>(icon->hotSpot.y) * hh / icon->height)};
    size_t n = static_cast<size_t>(w) * hh;
    copy->mask.resize(n);
    if (!icon->color.empty()) copy->color.resize(n);
    if (!icon->xorBits.empty()) copy->xorBits.resize(n);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < w; ++x) {
            size_t s = static_cast<size_t>(static_cast<long long>(y) * icon->height / hh) * icon->width +
                       static_cast<size_t>(static_cast<long long>(x) * icon->width / w);
            size_t d = static_cast<size_t>(y) * w + x;
            copy->mask[d] = icon->mask[s];
            if (!icon->color.empty()) copy->color[d] = icon->color[s];
            if (!icon->xorBits.empty()) copy->xorBits[d] = icon->xorBits[s];
        }
    HANDLE result = RegisterIcon(copy);
    if (result && (flags & LR_COPYDELETEORG)) DestroyIcon(static_cast<HICON>(h));
    return result;
}
