// Costs of the graphics records, from one source on every platform (our
// layer on Linux, Windows or Wine with MinGW):
//
//   DrawTransparent16     TBitmap::DrawTransparent of a 16 x 16 glyph onto a
//                         32-bpp memory bitmap, mask handling included
//   MaskAndImageDraw16    the same picture drawn by hand: SRCAND of a mask
//                         built once, then SRCPAINT of the picture; the
//                         baseline DrawTransparent16 is compared with
//   SaveToFile1024x768    TBitmap::SaveToFile of a 1024 x 768 picture, which
//                         reads every pixel with GetPixel
//   GetPixel              one GetPixel from a 32-bpp memory bitmap
#include <cstdio>

#include "harness.h"
#include "winapi.h"
#include "graphics/bitmap.h"

namespace {

HBITMAP MakePicture(int width, int height) {
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, picture);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, width, height};
    RECT inner = {width / 4, height / 4, width * 3 / 4, height * 3 / 4};
    FillRect(dc, &all, grey);
    FillRect(dc, &inner, red);
    DeleteObject(grey);
    DeleteObject(red);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return picture;
}

// A memory DC with a 32-bpp bitmap to draw on.
struct Target {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    Target(int width, int height) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        previous = SelectObject(dc, bitmap);
    }
    ~Target() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void DrawTransparent16(benchmark::State& state) {
    HBITMAP picture = MakePicture(16, 16);
    orvalis::TBitmap glyph;
    glyph.LoadFromHandle(picture);
    DeleteObject(picture);
    Target surface(64, 64);
    for ([[maybe_unused]] auto _ : state) glyph.DrawTransparent(surface.dc, 8, 8);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawTransparent16);

void MaskAndImageDraw16(benchmark::State& state) {
    HBITMAP picture = MakePicture(16, 16);
    orvalis::TBitmap glyph;
    glyph.LoadFromHandle(picture);  // builds the mask and blackens the picture
    DeleteObject(picture);
    Target surface(64, 64);
    for ([[maybe_unused]] auto _ : state) {
        HDC memoryDc = CreateCompatibleDC(surface.dc);
        HGDIOBJ previous = SelectObject(memoryDc, glyph.MaskHandle);
        BitBlt(surface.dc, 8, 8, 16, 16, memoryDc, 0, 0, SRCAND);
        SelectObject(memoryDc, glyph.Handle);
        BitBlt(surface.dc, 8, 8, 16, 16, memoryDc, 0, 0, SRCPAINT);
        SelectObject(memoryDc, previous);
        DeleteDC(memoryDc);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MaskAndImageDraw16);

void SaveToFile1024x768(benchmark::State& state) {
    HBITMAP picture = MakePicture(1024, 768);
    orvalis::TBitmap bitmap;
    bitmap.SetHandle(picture);
    const char* name = "graphics_bench_save.bmp";
    for ([[maybe_unused]] auto _ : state) bitmap.SaveToFile(name);
    state.SetBytesProcessed(state.iterations() * (54 + 1024 * 768 * 3));
    std::remove(name);
    bitmap.SetHandle(nullptr);
    DeleteObject(picture);
}
BENCHMARK(SaveToFile1024x768)->MinTime(1.0)->Repetitions(3);

void GetPixelOne(benchmark::State& state) {
    Target surface(64, 64);
    int x = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(GetPixel(surface.dc, x & 63, 5));
        ++x;
    }
}
BENCHMARK(GetPixelOne)->Name("GetPixel");

}  // namespace

BENCHMARK_MAIN();
