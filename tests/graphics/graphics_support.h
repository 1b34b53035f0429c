// Helpers for the graphics tests: memory surfaces whose pixels a test can
// read, image files written on the spot, and GDI object counting.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "winapi.h"

#include "tests/support/wine.h"

#if !defined(_WIN32) && __has_include("orvx.h")
#include "orvx.h"
#define GRAPHICS_TEST_HAVE_ORVX 1
#endif

namespace graphics_test {

// A 32-bpp screen-compatible bitmap selected into its own memory DC.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    int width = 0;
    int height = 0;

    Surface(int w, int h, COLORREF fill) : width(w), height(h) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(nullptr, screen);
        previous = SelectObject(dc, bitmap);
        FillWith(fill);
    }
    ~Surface() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void FillWith(COLORREF color) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) SetPixel(dc, x, y, color);
    }
    COLORREF At(int X, int Y) const { return GetPixel(dc, X, Y); }
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> all;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) all.push_back(At(x, y));
        return all;
    }
};

// A 32-bpp bitmap (not selected anywhere) painted pixel by pixel.
template <typename ColorAt>
HBITMAP MakePicture(int width, int height, ColorAt color) {
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(dc, x, y, color(x, y));
    SelectObject(dc, previous);
    DeleteDC(dc);
    return picture;
}

// Every pixel of a bitmap that is not selected into any DC.
inline std::vector<COLORREF> ReadPicture(HBITMAP picture, int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    std::vector<COLORREF> all;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) all.push_back(GetPixel(dc, x, y));
    SelectObject(dc, previous);
    DeleteDC(dc);
    return all;
}

inline COLORREF PixelOf(HBITMAP picture, int X, int Y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    COLORREF color = GetPixel(dc, X, Y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return color;
}

// Live GDI objects of this process, or -1 where the platform cannot tell
// (Wine's GetGuiResources always reports 0).
inline long LiveGdiObjects() {
#if defined(_WIN32)
    if (testsupport::RunningOnWine()) return -1;
    return static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
#elif defined(GRAPHICS_TEST_HAVE_ORVX)
    return static_cast<long>(OrvxGdiLiveObjectCount());
#else
    return -1;
#endif
}

inline bool IsGdiObject(HGDIOBJ object) { return GetObjectType(object) != 0; }

// Whether an icon or cursor handle is still alive.
inline bool IsIconAlive(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) return false;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return true;
}

// ------------------------------------------------------------ image files

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

inline void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

inline std::uint32_t Get32(const Bytes& in, size_t at) {
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

inline unsigned Get16(const Bytes& in, size_t at) { return in[at] | (in[at + 1] << 8); }

inline void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize, int colors) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0);
    Put32(out, imageSize);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(colors));
    Put32(out, 0);
}

// Pixel rows of a 24-bpp image, bottom row first, blue first, rows padded.
template <typename ColorAt>
Bytes Rows24(int width, int height, ColorAt color) {
    Bytes out;
    for (int y = height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            COLORREF c = color(x, y);
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
        }
        while ((out.size() - start) % 4) out.push_back(0);
    }
    return out;
}

// A complete 24-bpp BMP file.
template <typename ColorAt>
Bytes Bmp24(int width, int height, ColorAt color) {
    Bytes pixels = Rows24(width, height, color);
    Bytes out;
    Put16(out, 0x4D42);
    Put32(out, static_cast<std::uint32_t>(54 + pixels.size()));
    Put32(out, 0);
    Put32(out, 54);
    PutInfoHeader(out, width, height, 24, static_cast<std::uint32_t>(pixels.size()), 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// A complete 8-bpp BMP file with the given palette and one index per
// pixel (row-major, top row first).
inline Bytes Bmp8(int width, int height, const std::vector<COLORREF>& palette,
                  const std::vector<unsigned char>& indices) {
    Bytes rows;
    for (int y = height - 1; y >= 0; --y) {
        size_t start = rows.size();
        for (int x = 0; x < width; ++x) rows.push_back(indices[static_cast<size_t>(y * width + x)]);
        while ((rows.size() - start) % 4) rows.push_back(0);
    }
    std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
    Bytes out;
    Put16(out, 0x4D42);
    Put32(out, static_cast<std::uint32_t>(offset + rows.size()));
    Put32(out, 0);
    Put32(out, offset);
    PutInfoHeader(out, width, height, 8, static_cast<std::uint32_t>(rows.size()), static_cast<int>(palette.size()));
    for (COLORREF color : palette) {
        out.push_back(GetBValue(color));
        out.push_back(GetGValue(color));
        out.push_back(GetRValue(color));
        out.push_back(0);
    }
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// An .ico (Type 1) or .cur (Type 2) file with one square image: 32 bpp, or
// 1 bpp with a black and white palette (a monochrome image). For a cursor
// the entry carries the hot spot.
inline Bytes IconFile(int type, int size, int bits, int hotX, int hotY) {
    int xorRow = bits == 32 ? size * 4 : ((size + 31) / 32) * 4;
    int andRow = ((size + 31) / 32) * 4;
    Bytes image;
    int colors = bits == 1 ? 2 : 0;
    PutInfoHeader(image, size, size * 2, bits, static_cast<std::uint32_t>((xorRow + andRow) * size), colors);
    if (bits == 1) {
        Put32(image, 0x00000000);
        Put32(image, 0x00FFFFFF);
    }
    for (int y = 0; y < size; ++y)
        for (int byte = 0; byte < xorRow; ++byte) image.push_back(bits == 32 ? ((byte % 4 == 3) ? 0xFF : 0x40) : 0xAA);
    for (int y = 0; y < size; ++y)
        for (int byte = 0; byte < andRow; ++byte) image.push_back(0);
    Bytes out;
    Put16(out, 0);
    Put16(out, static_cast<unsigned>(type));
    Put16(out, 1);
    out.push_back(static_cast<unsigned char>(size));
    out.push_back(static_cast<unsigned char>(size));
    out.push_back(0);
    out.push_back(0);
    Put16(out, type == 2 ? static_cast<unsigned>(hotX) : 1);
    Put16(out, type == 2 ? static_cast<unsigned>(hotY) : static_cast<unsigned>(bits));
    Put32(out, static_cast<std::uint32_t>(image.size()));
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

inline bool WriteBytes(const std::string& name, const Bytes& content) {
    std::FILE* stream = std::fopen(name.c_str(), "wb");
    if (!stream) return false;
    bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
    return std::fclose(stream) == 0 && written;
}

inline Bytes ReadBytes(const std::string& name) {
    Bytes content;
    std::FILE* stream = std::fopen(name.c_str(), "rb");
    if (!stream) return content;
    unsigned char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), stream)) > 0)
        content.insert(content.end(), buffer, buffer + got);
    std::fclose(stream);
    return content;
}

inline bool FileExists(const std::string& name) {
    std::FILE* stream = std::fopen(name.c_str(), "rb");
    if (!stream) return false;
    std::fclose(stream);
    return true;
}

// A file in the working directory that is removed again at the end of the
// test.
struct TempFile {
    std::string name;
    explicit TempFile(std::string n) : name(std::move(n)) { std::remove(name.c_str()); }
    ~TempFile() { std::remove(name.c_str()); }
};

// The test glyph: grey everywhere (so pixel (0, 0) is grey), a red square,
// a row of the picture's own black pixels and coloured corners that show
// which row is which.
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

inline COLORREF GlyphColor(int X, int Y) {
    if (X >= 4 && X < 12 && Y >= 4 && Y < 12) return kRed;
    if (Y == 13 && X >= 2 && X < 14) return kBlack;
    if (X == 15 && Y == 15) return kBlue;
    if (X == 15 && Y == 0) return kYellow;
    return kGrey;
}

}  // namespace graphics_test
