// Icon files whose image is a PNG (as large icons usually are): LoadImageA
// decodes it with its alpha channel.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/platform/gdi/image_files.h"
#include "winapi.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const std::uint8_t* p, size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBig32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& body) {
    PutBig32(png, static_cast<std::uint32_t>(body.size()));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    PutBig32(png, Crc32(png.data() + start, png.size() - start));
}

// An RGBA PNG whose pixel data is one stored (uncompressed) deflate block.
Bytes RgbaPng(int width, int height, const std::vector<std::uint32_t>& rgba) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = rgba[static_cast<size_t>(y * width + x)];
            for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    Bytes z = {0x78,
               0x01,
               0x01,
               static_cast<std::uint8_t>(raw.size()),
               static_cast<std::uint8_t>(raw.size() >> 8),
               static_cast<std::uint8_t>(~raw.size()),
               static_cast<std::uint8_t>(~raw.size() >> 8)};
    z.insert(z.end(), raw.begin(), raw.end());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, (b << 16) | a);
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

TEST(GdiIcons, PngImagesInIconFilesKeepTheirAlpha) {
    // Red, green / half-transparent blue, fully transparent (RRGGBBAA).
    Bytes png = RgbaPng(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FF80, 0x00000000});
    Bytes file(6 + 16, 0);
    gditest::Put16(file, 2, 1);
    gditest::Put16(file, 4, 1);
    file[6] = 2;
    file[7] = 2;
    gditest::Put16(file, 6 + 4, 1);
    gditest::Put16(file, 6 + 6, 32);
    gditest::Put32(file, 6 + 8, static_cast<std::uint32_t>(png.size()));
    gditest::Put32(file, 6 + 12, static_cast<std::uint32_t>(file.size()));
    file.insert(file.end(), png.begin(), png.end());
    std::string path = gditest::WriteTemp(file, "png.ico");
    auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    std::remove(path.c_str());
    ASSERT_NE(icon, nullptr);
    gditest::DibCanvas canvas(2, 2, RGB(255, 255, 255));
    ASSERT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 2, 2, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(1, 1), RGB(255, 255, 255));
    COLORREF half = canvas.At(0, 1);
    EXPECT_EQ(GetBValue(half), 255);
    EXPECT_NEAR(GetRValue(half), 127, 2);
    EXPECT_NEAR(GetGValue(half), 127, 2);
    DestroyIcon(icon);
}

}  // namespace
