// libFuzzer target for LoadImageA end to end: each input is a file, loaded
// from disk as a bitmap, an icon and a cursor with a flag set and a size
// picked from the input's bytes. Whatever loads is drawn, copied and
// deleted, and the live-object count must end where it started.
// Seeds: hostile images.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "orvx.h"
#include "winapi.h"

namespace {

// The file lives in memory; LoadImageA reads it through its /proc path.
struct MemoryFile {
    int fd = memfd_create("load_image_fuzz", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    bool Write(const std::uint8_t* data, std::size_t size) {
        if (fd < 0 || ftruncate(fd, 0) != 0) return false;
        return size == 0 || pwrite(fd, data, size, 0) == static_cast<ssize_t>(size);
    }
};

const UINT kFlagSets[] = {
    0,
    LR_CREATEDIBSECTION,
    LR_MONOCHROME,
    LR_DEFAULTSIZE,
    LR_LOADTRANSPARENT,
    LR_CREATEDIBSECTION | LR_LOADTRANSPARENT,
    LR_MONOCHROME | LR_DEFAULTSIZE,
    LR_CREATEDIBSECTION | LR_MONOCHROME | LR_DEFAULTCOLOR,
};
const SIZE kSizes[] = {{0, 0}, {1, 1}, {16, 16}, {33, 7}, {7, 33}, {256, 256}};

std::uint32_t Mix(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

void DrawBitmap(HDC canvas, HANDLE bitmap, SIZE copySize, UINT copyFlags) {
    HDC source = CreateCompatibleDC(canvas);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(canvas, 0, 0, 32, 32, source, 0, 0, SRCCOPY);
    StretchBlt(canvas, 0, 0, 19, 23, source, 1, 1, 40, 9, SRCAND);
    SelectObject(source, old);
    DeleteDC(source);
    HANDLE copy = CopyImage(bitmap, IMAGE_BITMAP, copySize.cx, copySize.cy, copyFlags);
    if (copy && copy != bitmap) DeleteObject(copy);
    DeleteObject(bitmap);
}

void DrawIcon(HDC canvas, HANDLE image, UINT type, SIZE copySize) {
    auto icon = static_cast<HICON>(image);
    DrawIconEx(canvas, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(canvas, 3, 3, icon, 13, 5, 0, nullptr, DI_IMAGE);
    ICONINFO info = {};
    if (GetIconInfo(icon, &info)) {
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    HANDLE copy = CopyImage(icon, type, copySize.cx, copySize.cy, 0);
    if (copy && copy != image) DestroyIcon(static_cast<HICON>(copy));
    DestroyIcon(icon);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    static HDC canvas = [] {
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, CreateBitmap(32, 32, 1, 32, nullptr));
        return dc;
    }();
    if (!file.Write(data, size)) return 0;
    std::uint32_t h = Mix(data, size);
    UINT flags = kFlagSets[h % (sizeof kFlagSets / sizeof kFlagSets[0])];
    SIZE loadSize = kSizes[(h >> 8) % (sizeof kSizes / sizeof kSizes[0])];
    SIZE copySize = kSizes[(h >> 16) % (sizeof kSizes / sizeof kSizes[0])];

    int before = OrvxGdiLiveObjectCount();
    for (UINT type : {UINT(IMAGE_BITMAP), UINT(IMAGE_ICON), UINT(IMAGE_CURSOR)}) {
        HANDLE image = LoadImageA(nullptr, file.path.c_str(), type, loadSize.cx, loadSize.cy, LR_LOADFROMFILE | flags);
        if (!image) continue;
        if (type == IMAGE_BITMAP) DrawBitmap(canvas, image, copySize, flags & (LR_CREATEDIBSECTION | LR_MONOCHROME));
        else DrawIcon(canvas, image, type, copySize);
    }
    if (OrvxGdiLiveObjectCount() != before) {
        std::fprintf(stderr, "load_image_fuzz: %d live objects before, %d after\n", before, OrvxGdiLiveObjectCount());
        __builtin_trap();
    }
    return 0;
}
