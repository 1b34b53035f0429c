// TBitmap::SaveToFile: the picture as a bottom-up, uncompressed 24-bit BMP
// file, read pixel by pixel with GetPixel.
#include "graphics/bitmap.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

namespace orvalis {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

void Put16(unsigned char* At, std::uint32_t Value) {
    At[0] = static_cast<unsigned char>(Value & 0xFF);
    At[1] = static_cast<unsigned char>((Value >> 8) & 0xFF);
}

void Put32(unsigned char* At, std::uint32_t Value) {
    Put16(At, Value & 0xFFFF);
    Put16(At + 2, Value >> 16);
}

void WriteHeader(unsigned char* Header, int Width, int Height, std::uint32_t ImageSize) {
    for (std::uint32_t index = 0; index < kPixelOffset; ++index) Header[index] = 0;
    Put16(Header + 0, 0x4D42);  // "BM"
    Put32(Header + 2, kPixelOffset + ImageSize);
    Put32(Header + 10, kPixelOffset);
    Put32(Header + 14, kInfoHeaderSize);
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
    std::uint64_t rowSize = (3 * static_cast<std::uint64_t>(Width) + 3) / 4 * 4;
    std::uint64_t imageSize = rowSize * static_cast<std::uint64_t>(Height);
    if (imageSize > 0xFFFFFFFFull - kPixelOffset || imageSize > SIZE_MAX - kPixelOffset) return;
    std::unique_ptr<unsigned char[]> file(
        new (std::nothrow) unsigned char[static_cast<std::size_t>(kPixelOffset + imageSize)]);
    if (!file) return;

    HDC memoryDC = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memoryDC, Handle);
    unsigned char* out = file.get() + kPixelOffset;
    for (int y = Height - 1; y >= 0; --y) {
        unsigned char* row = out;
        for (int x = 0; x < Width; ++x) {
            COLORREF pixel = GetPixel(memoryDC, x, y);
            *out++ = static_cast<unsigned char>((pixel >> 16) & 0xFF);
            *out++ = static_cast<unsigned char>((pixel >> 8) & 0xFF);
            *out++ = static_cast<unsigned char>(pixel & 0xFF);
        }
        while (static_cast<std::uint64_t>(out - row) < rowSize) *out++ = 0;
    }
    if (previous) SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);

    WriteHeader(file.get(), Width, Height, static_cast<std::uint32_t>(imageSize));
    std::FILE* stream = std::fopen(Name.c_str(), "wb");
    if (!stream) return;
    std::fwrite(file.get(), 1, static_cast<std::size_t>(kPixelOffset + imageSize), stream);
    std::fclose(stream);
}

}  // namespace orvalis
