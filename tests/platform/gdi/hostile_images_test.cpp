// The hostile BMP, ICO and CUR files of tests/support/hostile_images.h,
// loaded as every image type with the LR_* flag sets and sizes a program
// uses; whatever loads is drawn, copied and deleted. Nothing may crash or
// read outside its buffers (the sanitizer builds check that), and nothing
// may be left behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/platform/gdi/image_files.h"
#include "orvx.h"
#include "tests/support/hostile_images.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

UINT TypeOf(hostile::Kind kind) {
    return kind == hostile::Kind::Bitmap ? IMAGE_BITMAP : kind == hostile::Kind::Icon ? IMAGE_ICON : IMAGE_CURSOR;
}

// Draws and copies a loaded image, then deletes everything.
void UseAndDelete(HANDLE image, UINT type, HDC dc) {
    if (type == IMAGE_BITMAP) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, image);
        BitBlt(dc, 0, 0, 32, 32, source, 0, 0, SRCCOPY);
        StretchBlt(dc, 0, 0, 20, 20, source, 0, 0, 5, 5, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        HANDLE copy = CopyImage(image, IMAGE_BITMAP, 7, 5, LR_CREATEDIBSECTION);
        if (copy) DeleteObject(copy);
        EXPECT_TRUE(DeleteObject(image));
        return;
    }
    auto icon = static_cast<HICON>(image);
    DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(dc, 2, 2, icon, 9, 9, 0, nullptr, DI_MASK);
    HANDLE copy = CopyImage(icon, type, 7, 5, 0);
    if (copy) DestroyIcon(static_cast<HICON>(copy));
    EXPECT_TRUE(DestroyIcon(icon));
}

}  // namespace

TEST(HostileImages, LoadDrawCopyAndDeleteEveryOne) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    int before = OrvxGdiLiveObjectCount();
    const UINT flagSets[] = {0, LR_CREATEDIBSECTION, LR_MONOCHROME, LR_LOADTRANSPARENT | LR_DEFAULTSIZE,
                             LR_CREATEDIBSECTION | LR_MONOCHROME};
    const SIZE sizes[] = {{0, 0}, {24, 17}};
    for (const hostile::Sample& sample : hostile::Samples()) {
        SCOPED_TRACE(sample.name);
        // Wine differs: it takes a bitmap's pixel offset without checking it
        // against the file, and 0xFFFFFFF0 wraps round to just before the
        // file's mapping (a page fault, or garbage when that page is mapped).
        if (testsupport::RunningOnWine() && sample.name == "offset_past_the_end.bmp") continue;
        std::string path = gditest::WriteTemp(sample.bytes, sample.name.c_str());
        UINT own = TypeOf(sample.kind);
        for (UINT type : {UINT(IMAGE_BITMAP), UINT(IMAGE_ICON), UINT(IMAGE_CURSOR)})
            for (UINT flags : flagSets)
                for (SIZE size : sizes) {
                    HANDLE image = LoadImageA(nullptr, path.c_str(), type, size.cx, size.cy, LR_LOADFROMFILE | flags);
                    if (type == own && flags == 0 && size.cx == 0) {
                        if (sample.expect == hostile::Expect::Refused && testsupport::RunningOnOurLayer()) {
                            EXPECT_EQ(image, nullptr) << "refused";  // Wine is lenient with some of them
                        }
                        if (sample.expect == hostile::Expect::Loads) {
                            EXPECT_NE(image, nullptr) << "loads";
                        }
                    }
                    if (image) UseAndDelete(image, type, dc);
                }
        std::remove(path.c_str());
    }
    EXPECT_EQ(OrvxGdiLiveObjectCount(), before);
    SelectObject(dc, oldCanvas);
    DeleteObject(canvas);
    DeleteDC(dc);
}
