// Screenshots (a platform extension of our layer): the PNG file holds the
// screen's size and the pixels drawn on the screen DC.
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "orvx.h"
#include "winapi.h"

#if !defined(_WIN32)
#include <zlib.h>
#endif

namespace {

#if !defined(_WIN32)
std::vector<unsigned char> ReadAll(const char* path) {
    std::vector<unsigned char> bytes;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return bytes;
}

unsigned Be32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
#endif

TEST(GdiScreenshot, PngHoldsTheScreensPixels) {
#if defined(_WIN32)
    GTEST_SKIP() << "screenshots are an extension of our layer";
#else
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    int width = GetDeviceCaps(screen, HORZRES), height = GetDeviceCaps(screen, VERTRES);
    SetPixel(screen, 3, 2, RGB(12, 34, 56));
    ReleaseDC(nullptr, screen);
    const char* path = "orvalis_gdi_screenshot.png";
    ASSERT_TRUE(OrvxWriteScreenshot(path));
    std::vector<unsigned char> png = ReadAll(path);
    std::remove(path);
    ASSERT_GT(png.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(Be32(&png[16]), static_cast<unsigned>(width));
    EXPECT_EQ(Be32(&png[20]), static_cast<unsigned>(height));
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 2);  // RGB
    // Inflate the image data and look at the pixel drawn.
    size_t at = 33;
    std::vector<unsigned char> packed;
    while (at + 8 <= png.size()) {
        unsigned length = Be32(&png[at]);
        std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        if (type == "IDAT")
            packed.insert(packed.end(), png.begin() + static_cast<long>(at + 8),
                          png.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    std::vector<unsigned char> raw(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    uLongf size = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    const unsigned char* pixel = &raw[2 * (1 + 3 * static_cast<size_t>(width)) + 1 + 3 * 3];
    EXPECT_EQ(pixel[0], 12);
    EXPECT_EQ(pixel[1], 34);
    EXPECT_EQ(pixel[2], 56);
    EXPECT_FALSE(OrvxWriteScreenshot("/no/such/folder/x.png"));
#endif
}

}  // namespace
