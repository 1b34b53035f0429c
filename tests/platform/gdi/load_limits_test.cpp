// LoadImageA and CopyImage on the depth and size of what they make: a
// black-and-white file stays a monochrome bitmap, and images whose pixels
// would pass the loader's limit fail with ERROR_NOT_ENOUGH_MEMORY before
// anything is allocated.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/gdi/image_files.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

constexpr size_t kTable = 14 + 40;  // colour table of a file from MakeBmp

void SetEntry(gditest::Bytes& file, int i, BYTE r, BYTE g, BYTE b) {
    size_t at = kTable + 4 * static_cast<size_t>(i);
    file[at] = b;
    file[at + 1] = g;
    file[at + 2] = r;
}

// A 1-bit file with the given two colours.
gditest::Bytes TwoColourBmp(int w, int h, COLORREF zero, COLORREF one) {
    gditest::Bytes file = gditest::MakeBmp({w, h, 1, 0, -1, false}, 0x5A);
    SetEntry(file, 0, GetRValue(zero), GetGValue(zero), GetBValue(zero));
    SetEntry(file, 1, GetRValue(one), GetGValue(one), GetBValue(one));
    return file;
}

struct Loaded {
    HANDLE handle;
    DWORD error;
    BITMAP bm;
};

Loaded Load(const std::string& path, UINT type, int cx, int cy, UINT flags) {
    SetLastError(0xdeadbeef);
    Loaded out{LoadImageA(nullptr, path.c_str(), type, cx, cy, LR_LOADFROMFILE | flags), 0, {}};
    out.error = GetLastError();
    if (out.handle && type == IMAGE_BITMAP) GetObjectA(out.handle, sizeof out.bm, &out.bm);
    return out;
}

// The loader's limit models a 32-bit process: 512 MB of pixels, a quarter
// of the 2 GB a 32-bit Windows process has. 32-bit Windows fails larger
// images as an allocation it cannot make, and our layer keeps that limit on
// every build, so that a program tried on it stays within what its 32-bit
// build can do (and a hostile file never costs a gigabyte). A 64-bit
// Windows process has 8 TB of address space: there these images load, at a
// gigabyte and more each, so they are not tried.
bool HasTheLimitOfA32BitProcess() { return sizeof(void*) == 4 || testsupport::RunningOnOurLayer(); }

constexpr const char* kRoomOn64Bit = "a 64-bit Windows process has room for these images, a gigabyte each";

}  // namespace

TEST(GdiLoadDepth, ABlackAndWhiteFileStaysMonochrome) {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    struct Case {
        const char* name;
        COLORREF zero, one;
        UINT flags;
        int cx, cy;
        int bits;
    } cases[] = {
        {"black, then white", black, white, 0, 0, 0, 1},
        {"black, then white, scaled", black, white, 0, 10, 6, 1},
        {"white, then black", white, black, 0, 0, 0, 32},
        {"two colours", RGB(255, 0, 0), RGB(0, 0, 255), 0, 0, 0, 32},
        {"black and white, as a DIB section", black, white, LR_CREATEDIBSECTION, 0, 0, 1},
        {"two colours, as a DIB section", RGB(255, 0, 0), RGB(0, 0, 255), LR_CREATEDIBSECTION, 0, 0, 1},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = gditest::WriteTemp(TwoColourBmp(5, 3, c.zero, c.one), "depth1.bmp");
        Loaded l = Load(path, IMAGE_BITMAP, c.cx, c.cy, c.flags);
        ASSERT_NE(l.handle, nullptr);
        EXPECT_EQ(l.bm.bmBitsPixel, c.bits);
        EXPECT_EQ(l.bm.bmWidth, c.cx ? c.cx : 5);
        // The pixels survive: 0x5A is 0,1,0,1,1 on the first five columns.
        HGDIOBJ old = SelectObject(dc, l.handle);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.zero);
        if (!c.cx) {
            EXPECT_EQ(GetPixel(dc, 1, 0), c.one);
        }
        SelectObject(dc, old);
        DeleteObject(l.handle);
        std::remove(path.c_str());
    }
    DeleteDC(dc);
}

// 65535 x 8191 at 1 bit is a 67 MB file: as a monochrome bitmap it costs
// the same again, not the 2.1 GB of a 32-bit one.
TEST(GdiLoadDepth, TheLargestMonochromeFileLoadsAtItsOwnDepth) {
    std::string path = gditest::WriteTemp(TwoColourBmp(65535, 8191, RGB(0, 0, 0), RGB(255, 255, 255)), "wide1.bmp");
    Loaded l = Load(path, IMAGE_BITMAP, 0, 0, 0);
    std::remove(path.c_str());
    ASSERT_NE(l.handle, nullptr) << l.error;
    EXPECT_EQ(l.bm.bmBitsPixel, 1);
    EXPECT_EQ(l.bm.bmWidth, 65535);
    EXPECT_EQ(l.bm.bmHeight, 8191);
    DeleteObject(l.handle);
}

TEST(GdiLoadLimits, ImagesPastTheLimitFailWithNotEnoughMemory) {
    if (!HasTheLimitOfA32BitProcess()) GTEST_SKIP() << kRoomOn64Bit;
    // 16000 x 16000 would be a 1 GB device bitmap (a 32 MB file).
    std::string colour = gditest::WriteTemp(TwoColourBmp(16000, 16000, RGB(255, 0, 0), RGB(0, 0, 255)), "huge.bmp");
    std::string small = gditest::WriteTemp(gditest::MakeBmp({5, 3, 8, 0, -1, false}, 1), "small8.bmp");
    std::string icon = gditest::WriteTemp(gditest::MakeIconFile({{16, 32}}, false), "small.ico");
    struct Case {
        const char* name;
        const std::string& path;
        UINT type;
        int cx, cy;
    } cases[] = {
        {"1 GB device bitmap", colour, IMAGE_BITMAP, 0, 0},
        {"scaled to 20000 x 20000", small, IMAGE_BITMAP, 20000, 20000},
        {"an icon scaled to 20000 x 20000", icon, IMAGE_ICON, 20000, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded l = Load(c.path, c.type, c.cx, c.cy, 0);
        EXPECT_EQ(l.handle, nullptr);
        EXPECT_EQ(l.error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
        if (l.handle) DestroyIcon(static_cast<HICON>(l.handle)), DeleteObject(l.handle);
    }
    for (const std::string* p : {&colour, &small, &icon}) std::remove(p->c_str());
}

TEST(GdiLoadLimits, CopiesPastTheLimitFailWithNotEnoughMemory) {
    if (!HasTheLimitOfA32BitProcess()) GTEST_SKIP() << kRoomOn64Bit;
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(CopyImage(bitmap, IMAGE_BITMAP, 20000, 20000, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    DeleteObject(bitmap);

    std::string path = gditest::WriteTemp(gditest::MakeIconFile({{16, 32}}, false), "copy.ico");
    auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    std::remove(path.c_str());
    ASSERT_NE(icon, nullptr);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(CopyImage(icon, IMAGE_ICON, 20000, 20000, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    DestroyIcon(icon);
}
