// The clipboard's conversions (clipboard/convert.h): text between the ANSI
// code page (Windows-1252), the OEM code page (437), UTF-16 and the
// desktop's UTF-8, and pictures between CF_BITMAP and CF_DIB.
#include "user/clipboard/convert.h"

#include "winapi/gdi.h"
#include "winapi/kernel.h"

#include <cstring>

namespace orvx::user::clipboard {
namespace {

// The upper halves of the two code pages as Unicode. Windows-1252 leaves
// five bytes undefined, which map to the control characters of the same
// value, as Windows maps them.
constexpr char16_t kAnsiHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

constexpr char16_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

const char16_t* HighHalf(CodePage page) { return page == CodePage::kAnsi ? kAnsiHigh : kOemHigh; }

}  // namespace

std::u16string ToUtf16(const std::string& bytes, CodePage page) {
    std::u16string out;
    out.reserve(bytes.size());
    const char16_t* high = HighHalf(page);
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        out.push_back(b < 0x80 ? static_cast<char16_t>(b) : high[b - 0x80]);
    }
    return out;
}

std::string FromUtf16(const std::u16string& text, CodePage page) {
    std::string out;
    out.reserve(text.size());
    const char16_t* high = HighHalf(page);
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 128; ++i)
            if (high[i] == c) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        out.push_back(mapped);
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        char32_t c = 0xFFFD;
        size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            out.push_back(0xFFFD);
            continue;
        }
        c = length == 1 ? b : (b & (0x7F >> length));
        bool good = true;
        for (size_t k = 1; k < length; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) good = false;
            c = (c << 6) | (n & 0x3F);
        }
        i += good ? length : 1;
        if (!good || c > 0x10FFFF) c = 0xFFFD;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string ReadText(HANDLE data, UINT format) {
    std::u16string out;
    SIZE_T size = GlobalSize(data);
    const void* p = GlobalLock(data);
    if (!p) return out;
    if (format == CF_UNICODETEXT) {
        const auto* w = static_cast<const char16_t*>(p);
        for (SIZE_T i = 0; i < size / 2 && w[i]; ++i) out.push_back(w[i]);
    } else {
        const char* b = static_cast<const char*>(p);
        SIZE_T n = 0;
        while (n < size && b[n]) ++n;
        out = ToUtf16(std::string(b, n), format == CF_OEMTEXT ? CodePage::kOem : CodePage::kAnsi);
    }
    GlobalUnlock(data);
    return out;
}

HANDLE MakeText(const std::u16string& text, UINT format) {
    if (format == CF_UNICODETEXT) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
        if (!h) return nullptr;
        auto* w = static_cast<char16_t*>(GlobalLock(h));
        std::memcpy(w, text.data(), text.size() * sizeof(char16_t));
        w[text.size()] = 0;
        GlobalUnlock(h);
        return h;
    }
    std::string bytes = FromUtf16(text, format == CF_OEMTEXT ? CodePage::kOem : CodePage::kAnsi);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    if (!h) return nullptr;
    auto* b = static_cast<char*>(GlobalLock(h));
    std::memcpy(b, bytes.data(), bytes.size());
    b[bytes.size()] = 0;
    GlobalUnlock(h);
    return h;
}

HANDLE MakeLocale() {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
    if (!h) return nullptr;
    *static_cast<DWORD*>(GlobalLock(h)) = 0x0409;  // English (United States), the layer's one locale
    GlobalUnlock(h);
    return h;
}

HANDLE DibFromBitmap(HBITMAP bitmap) {
    BITMAP bm{};
    if (!GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return nullptr;
    // 32 bits a pixel with their three masks, bottom row first, as Windows
    // hands a device bitmap's pixels over.
    size_t image = static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight) * 4;
    size_t header = sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, header + image);
    if (!h) return nullptr;
    auto* bytes = static_cast<unsigned char*>(GlobalLock(h));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    info.bmiHeader.biHeight = bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(bm.bmHeight), bytes + header, &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (lines <= 0) {
        GlobalUnlock(h);
        GlobalFree(h);
        return nullptr;
    }
    BITMAPINFOHEADER out = info.bmiHeader;
    out.biCompression = BI_BITFIELDS;
    out.biSizeImage = static_cast<DWORD>(image);
    out.biClrUsed = 0;
    out.biClrImportant = 0;
    std::memcpy(bytes, &out, sizeof out);
    const DWORD masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    std::memcpy(bytes + sizeof out, masks, sizeof masks);
    GlobalUnlock(h);
    return h;
}

HANDLE BitmapFromDib(HANDLE dib) {
    SIZE_T size = GlobalSize(dib);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(dib));
    if (!bytes) return nullptr;
    HBITMAP bitmap = nullptr;
    if (size >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER header;
        std::memcpy(&header, bytes, sizeof header);
        size_t colours = header.biClrUsed ? header.biClrUsed : header.biBitCount <= 8 ? (1u << header.biBitCount) : 0;
        size_t offset =
            header.biSize + colours * sizeof(RGBQUAD) +
            (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header ? 3 * sizeof(DWORD) : 0);
        LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
        if (header.biSize >= sizeof header && offset < size && header.biWidth > 0 && height > 0) {
            // 32-bit pixels with the usual masks read as plain BI_RGB ones.
            std::string info(reinterpret_cast<const char*>(bytes), offset);
            if (header.biCompression == BI_BITFIELDS && header.biBitCount == 32 && header.biSize == sizeof header) {
                DWORD masks[3];
                std::memcpy(masks, bytes + sizeof header, sizeof masks);
                if (masks[0] == 0x00FF0000 && masks[1] == 0x0000FF00 && masks[2] == 0x000000FF) {
                    header.biCompression = BI_RGB;
                    std::memcpy(info.data(), &header, sizeof header);
                }
            }
            HDC screen = GetDC(nullptr);
            bitmap = CreateCompatibleBitmap(screen, header.biWidth, height);
            if (bitmap && SetDIBits(screen, bitmap, 0, static_cast<UINT>(height), bytes + offset,
                                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS) <= 0) {
                DeleteObject(bitmap);
                bitmap = nullptr;
            }
            ReleaseDC(nullptr, screen);
        }
    }
    GlobalUnlock(dib);
    return bitmap;
}

}  // namespace orvx::user::clipboard
