// Costs of image lists, from one source on every platform (our layer on
// Linux, comctl32 on Windows or Wine with MinGW):
//
//   AddOneByOne/n      a new ILC_COLORDDB | ILC_MASK list of 16 x 16 images
//                      (initial size and growth 4), n masked images added one
//                      ImageList_Add at a time, then destroyed; 1 000 and
//                      10 000 show whether the cost grows linearly
//   DrawMasked16       ImageList_Draw of one masked 16 x 16 image,
//                      ILD_TRANSPARENT, into a 32-bpp memory bitmap
//   DrawBlended16      the same with ILD_BLEND50 (the dithered draw)
#include "harness.h"
#include "winapi.h"

namespace {

HBITMAP Picture(int w, int h) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(dc, x, y, RGB(x * 16, y * 16, 128));
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

// A mask with a transparent frame of two pixels round the picture.
HBITMAP FrameMask(int w, int h) {
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, w, h, WHITENESS);
    PatBlt(dc, 2, 2, w - 4, h - 4, BLACKNESS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return mask;
}

void AddOneByOne(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    HBITMAP image = Picture(16, 16), mask = FrameMask(16, 16);
    for ([[maybe_unused]] auto _ : state) {
        HIMAGELIST list = ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 4);
        for (int i = 0; i < n; ++i) ImageList_Add(list, image, mask);
        if (ImageList_GetImageCount(list) != n) state.SkipWithError("images were lost");
        ImageList_Destroy(list);
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * n);
    DeleteObject(image);
    DeleteObject(mask);
}
BENCHMARK(AddOneByOne)->Arg(1000)->Arg(10000);

struct Target {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    Target() : dc(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 64;
        info.bmiHeader.biHeight = -64;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
    }
    ~Target() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void DrawOne(benchmark::State& state, UINT style) {
    HBITMAP image = Picture(16, 16), mask = FrameMask(16, 16);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 4);
    ImageList_Add(list, image, mask);
    Target target;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(ImageList_Draw(list, 0, target.dc, 8, 8, style));
    ImageList_Destroy(list);
    DeleteObject(image);
    DeleteObject(mask);
}

void DrawMasked16(benchmark::State& state) { DrawOne(state, ILD_TRANSPARENT); }
BENCHMARK(DrawMasked16);

void DrawBlended16(benchmark::State& state) { DrawOne(state, ILD_TRANSPARENT | ILD_BLEND50); }
BENCHMARK(DrawBlended16);

}  // namespace

BENCHMARK_MAIN();
