// Icons and cursors: CreateIconIndirect, GetIconInfo, CopyIcon,
// DestroyIcon/DestroyCursor, DrawIconEx, and the current cursor.
#include "gdi/icon.h"

#include <map>

#include "display/system_values.h"
#include "gdi/bitmap.h"
#include "gdi/draw.h"
#include "gdi/objects.h"
#include "gdi/raster/rop.h"
#include "gdi/system_images.h"
#include "winapi/kernel.h"
#include "winapi/user.h"

namespace orvx::gdi {

HICON RegisterIcon(Icon* icon) { return static_cast<HICON>(Register(icon)); }

Icon* FindIcon(HICON handle) {
    if (Icon* icon = Get<Icon>(handle)) return icon;
    const SystemImage* system = SystemImageOfHandle(handle);
    if (!system) return nullptr;
    static auto* built = new std::map<HICON, Icon*>;
    auto it = built->find(handle);
    if (it != built->end()) return it->second;
    auto* icon = new Icon;
    icon->stock = true;
    icon->shared = true;
    BuildSystemImage(system->cursor, system->id, icon);
    (*built)[handle] = icon;
    return icon;
}

Icon* IconFromDib(image::Dib& dib, bool isIcon, POINT hotSpot, int cx, int cy) {
    int w = cx > 0 ? cx : dib.width, h = cy > 0 ? cy : dib.height;
    auto* icon = new Icon;
    icon->isIcon = isIcon;
    icon->width = w;
    icon->height = h;
    icon->hotSpot = isIcon ? POINT{w / 2, h / 2}
                           : POINT{static_cast<LONG>(static_cast<long long>(hotSpot.x) * w / dib.width),
                                   static_cast<LONG>(static_cast<long long>(hotSpot.y) * h / dib.height)};
    raster::Pixels colors = dib.View();
    raster::Pixels mask = dib.MaskView();
    std::vector<std::uint32_t> row(static_cast<size_t>(dib.width)), mrow(static_cast<size_t>(dib.width));
    icon->mask.resize(static_cast<size_t>(w) * h);
    icon->color.resize(static_cast<size_t>(w) * h);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        int sy = static_cast<int>(static_cast<long long>(y) * dib.height / h);
        if (dib.bpp == 32) raster::ReadRaw(colors, 0, sy, dib.width, row.data());
        else raster::ReadRow(colors, 0, sy, dib.width, row.data());
        raster::ReadRaw(mask, 0, sy, dib.width, mrow.data());
        for (int x = 0; x < w; ++x) {
            int sx = static_cast<int>(static_cast<long long>(x) * dib.width / w);
            icon->color[static_cast<size_t>(y) * w + x] = row[static_cast<size_t>(sx)];
            icon->mask[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(mrow[static_cast<size_t>(sx)] & 1);
            anyAlpha = anyAlpha || (row[static_cast<size_t>(sx)] >> 24) != 0;
        }
    }
    icon->alpha = dib.bpp == 32 && anyAlpha;
    if (!icon->alpha)
        for (auto& c : icon->color) c &= 0xFFFFFF;
    if (dib.bpp == 1) {
        // A two-colour icon keeps its colours, unless they are black and
        // white, which makes it a monochrome icon.
        bool blackWhite = dib.colors.size() == 2 &&
                          (dib.colors[0].rgbRed | dib.colors[0].rgbGreen | dib.colors[0].rgbBlue) == 0 &&
                          (dib.colors[1].rgbRed & dib.colors[1].rgbGreen & dib.colors[1].rgbBlue) == 255;
        if (blackWhite) {
            icon->xorBits.resize(icon->color.size());
            for (size_t i = 0; i < icon->color.size(); ++i) icon->xorBits[i] = icon->color[i] ? 1 : 0;
            icon->color.clear();
        }
    }
    return icon;
}

}  // namespace orvx::gdi

using namespace orvx::gdi;
namespace raster = orvx::gdi::raster;

namespace {

// Reads a bitmap's pixels as colours (0x00RRGGBB), 32-bit ones raw.
bool ReadBitmap(HBITMAP handle, int* w, int* h, std::vector<std::uint32_t>* out, bool raw32) {
    Bitmap* b = Get<Bitmap>(handle);
    if (!b) return false;
    *w = b->width;
    *h = b->height;
    out->resize(static_cast<size_t>(b->width) * b->height);
    raster::Pixels p = b->View();
    for (int y = 0; y < b->height; ++y) {
        std::uint32_t* row = out->data() + static_cast<size_t>(y) * b->width;
        if (raw32 && b->bpp == 32) raster::ReadRaw(p, 0, y, b->width, row);
        else raster::ReadRow(p, 0, y, b->width, row);
    }
    return true;
}

HBITMAP MakeBitmap(int w, int h, int bpp, const std::vector<std::uint32_t>& values, bool raw) {
    Bitmap* b = NewBitmap(w, h, bpp, false);
    if (!b) return nullptr;
    raster::Pixels p = b->View();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = values.data() + static_cast<size_t>(y) * w;
        if (raw) raster::WriteRaw(p, 0, y, w, row);
        else raster::WriteRow(p, 0, y, w, row);
    }
    return static_cast<HBITMAP>(Register(b));
}

HCURSOR& CurrentCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

}  // namespace

HICON CreateIconIndirect(PICONINFO info) {
    if (!info) return nullptr;
    int mw, mh;
    std::vector<std::uint32_t> mask;
    if (!ReadBitmap(info->hbmMask, &mw, &mh, &mask, false)) return nullptr;
    auto* icon = new Icon;
    icon->isIcon = info->fIcon != 0;
    if (info->hbmColor) {
        int cw, ch;
        std::vector<std::uint32_t> color;
        if (!ReadBitmap(info->hbmColor, &cw, &ch, &color, true)) {
            delete icon;
            return nullptr;
        }
        icon->width = cw;
        icon->height = ch;
        icon->color = color;
        Bitmap* cb = Get<Bitmap>(info->hbmColor);
        bool anyAlpha = false;
        for (auto c : icon->color) anyAlpha = anyAlpha || (c >> 24);
        icon->alpha = cb->bpp == 32 && anyAlpha;
        if (!icon->alpha)
            for (auto& c : icon->color) c &= 0xFFFFFF;
        icon->mask.assign(static_cast<size_t>(cw) * ch, 0);
        for (int y = 0; y < ch && y < mh; ++y)
            for (int x = 0; x < cw && x < mw; ++x)
                icon->mask[static_cast<size_t>(y) * cw + x] = mask[static_cast<size_t>(y) * mw + x] ? 1 : 0;
    } else {
        // A monochrome icon: the mask bitmap holds the AND bits over the XOR bits.
        if (mh < 2) {
            delete icon;
            return nullptr;
        }
        icon->width = mw;
        icon->height = mh / 2;
        size_t n = static_cast<size_t>(mw) * icon->height;
        icon->mask.resize(n);
        icon->xorBits.resize(n);
        for (size_t i = 0; i < n; ++i) {
            icon->mask[i] = mask[i] ? 1 : 0;
            icon->xorBits[i] = mask[i + n] ? 1 : 0;
        }
    }
    icon->hotSpot = icon->isIcon ? POINT{icon->width / 2, icon->height / 2}
                                 : POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
    return RegisterIcon(icon);
}

BOOL GetIconInfo(HICON hIcon, PICONINFO info) {
    Icon* icon = FindIcon(hIcon);
    if (!icon || !info) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    int w = icon->width, h = icon->height;
    size_t n = static_cast<size_t>(w) * h;
    std::vector<std::uint32_t> values;
    info->fIcon = icon->isIcon;
    info->xHotspot = static_cast<DWORD>(icon->hotSpot.x);
    info->yHotspot = static_cast<DWORD>(icon->hotSpot.y);
    if (icon->color.empty()) {
        values.resize(2 * n);
        for (size_t i = 0; i < n; ++i) {
            values[i] = icon->mask[i] ? 0xFFFFFF : 0;
            values[i + n] = icon->xorBits[i] ? 0xFFFFFF : 0;
        }
        info->hbmMask = MakeBitmap(w, 2 * h, 1, values, false);
        info->hbmColor = nullptr;
    } else {
        values.resize(n);
        for (size_t i = 0; i < n; ++i) values[i] = icon->mask[i] ? 0xFFFFFF : 0;
        info->hbmMask = MakeBitmap(w, h, 1, values, false);
        info->hbmColor = MakeBitmap(w, h, 32, icon->color, true);
    }
    return info->hbmMask != nullptr;
}

HICON CopyIcon(HICON hIcon) {
    Icon* icon = FindIcon(hIcon);
    if (!icon) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    auto* copy = new Icon;
    copy->isIcon = icon->isIcon;
    copy->width = icon->width;
    copy->height = icon->height;
    copy->hotSpot = icon->hotSpot;
    copy->mask = icon->mask;
    copy->color = icon->color;
    copy->alpha = icon->alpha;
    copy->xorBits = icon->xorBits;
    return RegisterIcon(copy);
}

BOOL DestroyIcon(HICON hIcon) {
    Icon* icon = FindIcon(hIcon);
    if (!icon) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    if (icon->shared) return TRUE;
    if (CurrentCursor() == hIcon) CurrentCursor() = nullptr;
    return Destroy(hIcon) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }

HCURSOR SetCursor(HCURSOR hCursor) {
    if (hCursor && !FindIcon(hCursor)) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    HCURSOR previous = CurrentCursor();
    CurrentCursor() = hCursor;
    return previous;
}

HCURSOR GetCursor(void) {
    HCURSOR cursor = CurrentCursor();
    if (cursor && !FindIcon(cursor)) CurrentCursor() = cursor = nullptr;
    return cursor;
}

BOOL DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT istepIfAniCur,
                HBRUSH hbrFlickerFreeDraw, UINT diFlags) {
    (void)istepIfAniCur;
    (void)hbrFlickerFreeDraw;
    Icon* icon = FindIcon(hIcon);
    Drawing d;
    if (!icon) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    if (!BeginDrawing(hdc, &d)) return FALSE;
    if (!(diFlags & DI_NORMAL)) diFlags |= DI_NORMAL;
    int w = cxWidth, h = cyWidth;
    if (w == 0)
        w = (diFlags & DI_DEFAULTSIZE) ? orvx::display::SystemMetric(icon->isIcon ? SM_CXICON : SM_CXCURSOR)
                                       : icon->width;
    if (h == 0)
        h = (diFlags & DI_DEFAULTSIZE) ? orvx::display::SystemMetric(icon->isIcon ? SM_CYICON : SM_CYCURSOR)
                                       : icon->height;
    if (w <= 0 || h <= 0) return TRUE;
    // Difference from Windows: the icon keeps its size in pixels under a
    // scaling map; only its position is mapped.
    POINT at = d.P(xLeft, yTop);
    int px = at.x, py = at.y;
    std::vector<std::uint32_t> drow(static_cast<size_t>(w));
    for (const RECT& clip : d.target.clip) {
        RECT r = raster::Intersect(RECT{px, py, px + w, py + h}, clip);
        int n = r.right - r.left;
        if (n <= 0 || r.bottom <= r.top) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            int sy = static_cast<int>(static_cast<long long>(y - py) * icon->height / h);
            const size_t base = static_cast<size_t>(sy) * icon->width;
            if (d.dst.mono) {
                raster::ReadRaw(d.target.pixels, r.left, y, n, drow.data());
                for (auto& v : drow) v = (v & 1) ? 0xFFFFFF : 0;
            } else {
                raster::ReadRow(d.target.pixels, r.left, y, n, drow.data());
            }
            for (int i = 0; i < n; ++i) {
                int sx = static_cast<int>(static_cast<long long>(r.left + i - px) * icon->width / w);
                size_t k = base + static_cast<size_t>(sx);
                std::uint32_t& v = drow[static_cast<size_t>(i)];
                if (icon->alpha && (diFlags & DI_IMAGE) && (diFlags & DI_MASK)) {
                    // Per-pixel alpha replaces the mask.
                    std::uint32_t c = icon->color[k], a = c >> 24;
                    std::uint32_t out = 0;
                    for (int shift = 0; shift < 24; shift += 8) {
                        std::uint32_t s = (c >> shift) & 0xFF, t = (v >> shift) & 0xFF;
                        out |= ((s * a + t * (255 - a) + 127) / 255) << shift;
                    }
                    v = out;
                    continue;
                }
                if (diFlags & DI_MASK) v &= icon->mask[k] ? 0xFFFFFF : 0;
                if (diFlags & DI_IMAGE) {
                    std::uint32_t c =
                        icon->color.empty() ? (icon->xorBits[k] ? 0xFFFFFF : 0) : icon->color[k] & 0xFFFFFF;
                    if (d.dst.mono) c = raster::DomainValue(d.dst, c);
                    v = (diFlags & DI_MASK) ? v ^ c : c;
                }
            }
            if (d.dst.mono) {
                for (auto& v : drow) v &= 1;
                raster::WriteRaw(d.target.pixels, r.left, y, n, drow.data());
            } else {
                raster::WriteRow(d.target.pixels, r.left, y, n, drow.data());
            }
        }
    }
    return TRUE;
}

BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
    Icon* icon = FindIcon(hIcon);
    if (!icon) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    // DrawIcon draws at the system size for icons and cursors.
    return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
