// The memory a LoadImageA call takes at its peak: at most the file twice
// (its bytes and the decoded copy) plus the bitmap it makes, and for a
// refused image never the memory it would have needed. Every allocation of
// this test program goes through the counting operator new of tests/support/counting_new.h, so the
// peak is exact on our layer.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "tests/platform/gdi/image_files.h"
#include "tests/support/hostile_images.h"
#include "tests/support/wine.h"
#include "tests/support/counting_new.h"
#include "winapi.h"

namespace {

using testsupport::liveBytes;
using testsupport::peakBytes;

constexpr long long kMB = 1 << 20;

void SetEntry(gditest::Bytes& file, int i, BYTE grey) {
    size_t at = 14 + 40 + 4 * static_cast<size_t>(i);
    file[at] = file[at + 1] = file[at + 2] = grey;
}

struct Peak {
    HANDLE handle;
    long long bytes;  // above what was in use before the call
    DWORD error;
};

Peak LoadCounted(const std::string& path, int cx, int cy, UINT flags) {
    long long base = liveBytes.load();
    peakBytes = base;
    SetLastError(0);
    HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE | flags);
    return Peak{h, peakBytes.load() - base, GetLastError()};
}

}  // namespace

TEST(ImageLoadMemory, PeakIsBoundedByTheFileAndTheBitmap) {
    if (!testsupport::RunningOnOurLayer())
        GTEST_SKIP() << "Windows allocates a bitmap's memory itself, outside the operator new this program counts";
    struct Case {
        const char* name;
        int width, height, bpp;
        bool blackAndWhite;
        int cx, cy;
        long long bitmapBytes;  // what the result itself holds; 0 when refused
    } cases[] = {
        {"65535 x 8191 black and white (the largest hostile load)", 65535, 8191, 1, true, 0, 0, 8192LL * 8191},
        {"16000 x 16000 two colours, refused", 16000, 16000, 1, false, 0, 0, 0},
        {"4000 x 4000 at 8 bits as a 32-bit bitmap", 4000, 4000, 8, false, 0, 0, 4000LL * 4 * 4000},
        {"5 x 3 scaled to 20000 x 20000, refused", 5, 3, 8, false, 20000, 20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gditest::Bytes file = gditest::MakeBmp({c.width, c.height, c.bpp, 0, -1, false}, 0x3C);
        if (c.blackAndWhite) SetEntry(file, 0, 0), SetEntry(file, 1, 255);
        long long fileBytes = static_cast<long long>(file.size());
        std::string path = gditest::WriteTemp(file, "peak.bmp");
        gditest::Bytes().swap(file);
        Peak p = LoadCounted(path, c.cx, c.cy, 0);
        std::remove(path.c_str());
        if (c.bitmapBytes) {
            ASSERT_NE(p.handle, nullptr);
        } else {
            EXPECT_EQ(p.handle, nullptr);
            EXPECT_EQ(p.error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
        }
        EXPECT_LE(p.bytes, 2 * fileBytes + c.bitmapBytes + kMB);
        RecordProperty(std::string("peak_mb_") + std::to_string(c.width) + "x" + std::to_string(c.height),
                       static_cast<int>(p.bytes / kMB));
        if (p.handle) DeleteObject(p.handle);
    }
}

// Run-length data of a few bytes may claim an image of any size; the
// bitmap it would make is weighed before anything is decoded.
TEST(ImageLoadMemory, RunLengthDataIsWeighedBeforeItIsDecoded) {
    if (!testsupport::RunningOnOurLayer())
        GTEST_SKIP() << "Windows allocates a bitmap's memory itself, outside the operator new this program counts";
    hostile::detail::Dib d;
    d.width = 20000, d.height = 20000, d.bpp = 8, d.compression = BI_RLE8;
    d.data = {0, 1};  // end of bitmap: every pixel index 0
    std::string path = gditest::WriteTemp(hostile::detail::MakeBmp(d), "peak_rle.bmp");
    Peak p = LoadCounted(path, 0, 0, 0);
    std::remove(path.c_str());
    EXPECT_EQ(p.handle, nullptr) << "a 1.6 GB device bitmap";
    EXPECT_EQ(p.error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_LE(p.bytes, kMB) << "nothing of the 400 MB image was decoded";
    if (p.handle) DeleteObject(p.handle);
}
