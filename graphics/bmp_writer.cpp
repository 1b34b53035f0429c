// TBitmap::SaveToFile: the picture as a bottom-up, uncompressed 24-bit BMP
// file, read pixel by pixel with GetPixel.
#include "graphics/bitmap.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

namespace orvalis {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelOffset = FileHeaderSize + InfoHeaderSize;

void Put16(unsigned char* At, std::uint32_t Value) {
    At[0] = static_cast<unsigned char>(Value & 0xFF);
    At[1] = static_cast<unsigned char>((Value >> 8) & 0xFF);
}

void Put32(unsigned char* At, std::uint32_t Value) {
    Put16(At, Value & 0xFFFF);
    Put16(At + 2, Value >> 16);
}

void WriteHeader(unsigned char* Header, int Width, int Height, std::uint32_t ImageSize) {
    for (std::uint32_t Index = 0; Index < PixelOffset; ++Index) Header[Index] = 0;
    Put16(Header + 0, 0x4D42);  // "BM"
    Put32(Header + 2, PixelOffset + ImageSize);
    Put32(Header + 10, PixelOffset);
    Put32(Header + 14, InfoHeaderSize);
    Put32(Header + 18, static_cast<std::uint32_t>(Width));
    Put32(Header + 22, static_cast<std::uint32_t>(Height));
    Put16(Header + 26, 1);   // planes
    Put16(Header + 28, 24);  // bits per pixel
    Put32(Header + 30, 0);   // BI_RGB
    Put32(Header + 34, ImageSize);
}

}  // namespace

void TBitmap::SaveToFile(String Name) {
    if (!Handle || Width <= 0 || Height <= 0) return;
    // Rows are padded to a multiple of 4 bytes; the whole file must stay
    // within the 32-bit sizes of its header.
    std::uint64_t RowSize = (3 * static_cast<std::uint64_t>(Width) + 3) / 4 * 4;
    std::uint64_t ImageSize = RowSize * static_cast<std::uint64_t>(Height);
    if (ImageSize > 0xFFFFFFFFull - PixelOffset || ImageSize > SIZE_MAX - PixelOffset) return;
    std::unique_ptr<unsigned char[]> File(
        new (std::nothrow) unsigned char[static_cast<std::size_t>(PixelOffset + ImageSize)]);
    if (!File) return;

    HDC MemoryDC = CreateCompatibleDC(nullptr);
    HGDIOBJ Previous = SelectObject(MemoryDC, Handle);
    unsigned char* Out = File.get() + PixelOffset;
    for (int Y = Height - 1; Y >= 0; --Y) {
        unsigned char* Row = Out;
        for (int X = 0; X < Width; ++X) {
            COLORREF Pixel = GetPixel(MemoryDC, X, Y);
            *Out++ = static_cast<unsigned char>((Pixel >> 16) & 0xFF);
            *Out++ = static_cast<unsigned char>((Pixel >> 8) & 0xFF);
            *Out++ = static_cast<unsigned char>(Pixel & 0xFF);
        }
        while (static_cast<std::uint64_t>(Out - Row) < RowSize) *Out++ = 0;
    }
    if (Previous) SelectObject(MemoryDC, Previous);
    DeleteDC(MemoryDC);

    WriteHeader(File.get(), Width, Height, static_cast<std::uint32_t>(ImageSize));
    std::FILE* Stream = std::fopen(Name.c_str(), "wb");
    if (!Stream) return;
    std::fwrite(File.get(), 1, static_cast<std::size_t>(PixelOffset + ImageSize), Stream);
    std::fclose(Stream);
}

}  // namespace orvalis
