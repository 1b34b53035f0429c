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
    HDC DC = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    int Width = 0;
    int Height = 0;

    Surface(int W, int H, COLORREF Fill) : Width(W), Height(H) {
        HDC Screen = GetDC(nullptr);
        DC = CreateCompatibleDC(Screen);
        Bitmap = CreateCompatibleBitmap(Screen, W, H);
        ReleaseDC(nullptr, Screen);
        Previous = SelectObject(DC, Bitmap);
        FillWith(Fill);
    }
    ~Surface() {
        SelectObject(DC, Previous);
        DeleteDC(DC);
        DeleteObject(Bitmap);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void FillWith(COLORREF Color) {
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) SetPixel(DC, X, Y, Color);
    }
    COLORREF At(int X, int Y) const { return GetPixel(DC, X, Y); }
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> All;
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) All.push_back(At(X, Y));
        return All;
    }
};

// A 32-bpp bitmap (not selected anywhere) painted pixel by pixel.
template <typename ColorAt>
HBITMAP MakePicture(int Width, int Height, ColorAt Color) {
    HDC Screen = GetDC(nullptr);
    HBITMAP Picture = CreateCompatibleBitmap(Screen, Width, Height);
    HDC DC = CreateCompatibleDC(Screen);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Previous = SelectObject(DC, Picture);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) SetPixel(DC, X, Y, Color(X, Y));
    SelectObject(DC, Previous);
    DeleteDC(DC);
    return Picture;
}

// Every pixel of a bitmap that is not selected into any DC.
inline std::vector<COLORREF> ReadPicture(HBITMAP Picture, int Width, int Height) {
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Previous = SelectObject(DC, Picture);
    std::vector<COLORREF> All;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) All.push_back(GetPixel(DC, X, Y));
    SelectObject(DC, Previous);
    DeleteDC(DC);
    return All;
}

inline COLORREF PixelOf(HBITMAP Picture, int X, int Y) {
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Previous = SelectObject(DC, Picture);
    COLORREF Color = GetPixel(DC, X, Y);
    SelectObject(DC, Previous);
    DeleteDC(DC);
    return Color;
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

inline bool IsGdiObject(HGDIOBJ Object) { return GetObjectType(Object) != 0; }

// Whether an icon or cursor handle is still alive.
inline bool IsIconAlive(HICON Icon) {
    ICONINFO Info = {};
    if (!GetIconInfo(Icon, &Info)) return false;
    if (Info.hbmColor) DeleteObject(Info.hbmColor);
    if (Info.hbmMask) DeleteObject(Info.hbmMask);
    return true;
}

// ------------------------------------------------------------ image files

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& Out, unsigned Value) {
    Out.push_back(static_cast<unsigned char>(Value & 0xFF));
    Out.push_back(static_cast<unsigned char>((Value >> 8) & 0xFF));
}

inline void Put32(Bytes& Out, std::uint32_t Value) {
    Put16(Out, Value & 0xFFFF);
    Put16(Out, Value >> 16);
}

inline std::uint32_t Get32(const Bytes& In, size_t At) {
    return In[At] | (In[At + 1] << 8) | (In[At + 2] << 16) | (static_cast<std::uint32_t>(In[At + 3]) << 24);
}

inline unsigned Get16(const Bytes& In, size_t At) { return In[At] | (In[At + 1] << 8); }

inline void PutInfoHeader(Bytes& Out, int Width, int Height, int Bits, std::uint32_t ImageSize, int Colors) {
    Put32(Out, 40);
    Put32(Out, static_cast<std::uint32_t>(Width));
    Put32(Out, static_cast<std::uint32_t>(Height));
    Put16(Out, 1);
    Put16(Out, static_cast<unsigned>(Bits));
    Put32(Out, 0);
    Put32(Out, ImageSize);
    Put32(Out, 0);
    Put32(Out, 0);
    Put32(Out, static_cast<std::uint32_t>(Colors));
    Put32(Out, 0);
}

// Pixel rows of a 24-bpp image, bottom row first, blue first, rows padded.
template <typename ColorAt>
Bytes Rows24(int Width, int Height, ColorAt Color) {
    Bytes Out;
    for (int Y = Height - 1; Y >= 0; --Y) {
        size_t Start = Out.size();
        for (int X = 0; X < Width; ++X) {
            COLORREF C = Color(X, Y);
            Out.push_back(GetBValue(C));
            Out.push_back(GetGValue(C));
            Out.push_back(GetRValue(C));
        }
        while ((Out.size() - Start) % 4) Out.push_back(0);
    }
    return Out;
}

// A complete 24-bpp BMP file.
template <typename ColorAt>
Bytes Bmp24(int Width, int Height, ColorAt Color) {
    Bytes Pixels = Rows24(Width, Height, Color);
    Bytes Out;
    Put16(Out, 0x4D42);
    Put32(Out, static_cast<std::uint32_t>(54 + Pixels.size()));
    Put32(Out, 0);
    Put32(Out, 54);
    PutInfoHeader(Out, Width, Height, 24, static_cast<std::uint32_t>(Pixels.size()), 0);
    Out.insert(Out.end(), Pixels.begin(), Pixels.end());
    return Out;
}

// A complete 8-bpp BMP file with the given palette and one index per
// pixel (row-major, top row first).
inline Bytes Bmp8(int Width, int Height, const std::vector<COLORREF>& Palette,
                  const std::vector<unsigned char>& Indices) {
    Bytes Rows;
    for (int Y = Height - 1; Y >= 0; --Y) {
        size_t Start = Rows.size();
        for (int X = 0; X < Width; ++X) Rows.push_back(Indices[static_cast<size_t>(Y * Width + X)]);
        while ((Rows.size() - Start) % 4) Rows.push_back(0);
    }
    std::uint32_t Offset = 54 + 4 * static_cast<std::uint32_t>(Palette.size());
    Bytes Out;
    Put16(Out, 0x4D42);
    Put32(Out, static_cast<std::uint32_t>(Offset + Rows.size()));
    Put32(Out, 0);
    Put32(Out, Offset);
    PutInfoHeader(Out, Width, Height, 8, static_cast<std::uint32_t>(Rows.size()), static_cast<int>(Palette.size()));
    for (COLORREF Color : Palette) {
        Out.push_back(GetBValue(Color));
        Out.push_back(GetGValue(Color));
        Out.push_back(GetRValue(Color));
        Out.push_back(0);
    }
    Out.insert(Out.end(), Rows.begin(), Rows.end());
    return Out;
}

// An .ico (Type 1) or .cur (Type 2) file with one square image: 32 bpp, or
// 1 bpp with a black and white palette (a monochrome image). For a cursor
// the entry carries the hot spot.
inline Bytes IconFile(int Type, int Size, int Bits, int HotX, int HotY) {
    int XorRow = Bits == 32 ? Size * 4 : ((Size + 31) / 32) * 4;
    int AndRow = ((Size + 31) / 32) * 4;
    Bytes Image;
    int Colors = Bits == 1 ? 2 : 0;
    PutInfoHeader(Image, Size, Size * 2, Bits, static_cast<std::uint32_t>((XorRow + AndRow) * Size), Colors);
    if (Bits == 1) {
        Put32(Image, 0x00000000);
        Put32(Image, 0x00FFFFFF);
    }
    for (int Y = 0; Y < Size; ++Y)
        for (int Byte = 0; Byte < XorRow; ++Byte) Image.push_back(Bits == 32 ? ((Byte % 4 == 3) ? 0xFF : 0x40) : 0xAA);
    for (int Y = 0; Y < Size; ++Y)
        for (int Byte = 0; Byte < AndRow; ++Byte) Image.push_back(0);
    Bytes Out;
    Put16(Out, 0);
    Put16(Out, static_cast<unsigned>(Type));
    Put16(Out, 1);
    Out.push_back(static_cast<unsigned char>(Size));
    Out.push_back(static_cast<unsigned char>(Size));
    Out.push_back(0);
    Out.push_back(0);
    Put16(Out, Type == 2 ? static_cast<unsigned>(HotX) : 1);
    Put16(Out, Type == 2 ? static_cast<unsigned>(HotY) : static_cast<unsigned>(Bits));
    Put32(Out, static_cast<std::uint32_t>(Image.size()));
    Put32(Out, 6 + 16);
    Out.insert(Out.end(), Image.begin(), Image.end());
    return Out;
}

inline bool WriteBytes(const std::string& Name, const Bytes& Content) {
    std::FILE* Stream = std::fopen(Name.c_str(), "wb");
    if (!Stream) return false;
    bool Written = std::fwrite(Content.data(), 1, Content.size(), Stream) == Content.size();
    return std::fclose(Stream) == 0 && Written;
}

inline Bytes ReadBytes(const std::string& Name) {
    Bytes Content;
    std::FILE* Stream = std::fopen(Name.c_str(), "rb");
    if (!Stream) return Content;
    unsigned char Buffer[4096];
    size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof(Buffer), Stream)) > 0)
        Content.insert(Content.end(), Buffer, Buffer + Got);
    std::fclose(Stream);
    return Content;
}

inline bool FileExists(const std::string& Name) {
    std::FILE* Stream = std::fopen(Name.c_str(), "rb");
    if (!Stream) return false;
    std::fclose(Stream);
    return true;
}

// A file in the working directory that is removed again at the end of the
// test.
struct TempFile {
    std::string Name;
    explicit TempFile(std::string N) : Name(std::move(N)) { std::remove(Name.c_str()); }
    ~TempFile() { std::remove(Name.c_str()); }
};

// The test glyph: grey everywhere (so pixel (0, 0) is grey), a red square,
// a row of the picture's own black pixels and coloured corners that show
// which row is which.
constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Yellow = RGB(255, 255, 0);

inline COLORREF GlyphColor(int X, int Y) {
    if (X >= 4 && X < 12 && Y >= 4 && Y < 12) return Red;
    if (Y == 13 && X >= 2 && X < 14) return Black;
    if (X == 15 && Y == 15) return Blue;
    if (X == 15 && Y == 0) return Yellow;
    return Grey;
}

}  // namespace graphics_test
