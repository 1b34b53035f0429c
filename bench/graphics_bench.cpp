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

HBITMAP MakePicture(int Width, int Height) {
    HDC Screen = GetDC(nullptr);
    HBITMAP Picture = CreateCompatibleBitmap(Screen, Width, Height);
    HDC DC = CreateCompatibleDC(Screen);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Previous = SelectObject(DC, Picture);
    HBRUSH Grey = CreateSolidBrush(RGB(128, 128, 128));
    HBRUSH Red = CreateSolidBrush(RGB(255, 0, 0));
    RECT All = {0, 0, Width, Height};
    RECT Inner = {Width / 4, Height / 4, Width * 3 / 4, Height * 3 / 4};
    FillRect(DC, &All, Grey);
    FillRect(DC, &Inner, Red);
    DeleteObject(Grey);
    DeleteObject(Red);
    SelectObject(DC, Previous);
    DeleteDC(DC);
    return Picture;
}

// A memory DC with a 32-bpp bitmap to draw on.
struct Target {
    HDC DC;
    HBITMAP Bitmap;
    HGDIOBJ Previous;
    Target(int Width, int Height) {
        HDC Screen = GetDC(nullptr);
        DC = CreateCompatibleDC(Screen);
        Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
        ReleaseDC(nullptr, Screen);
        Previous = SelectObject(DC, Bitmap);
    }
    ~Target() {
        SelectObject(DC, Previous);
        DeleteDC(DC);
        DeleteObject(Bitmap);
    }
};

void DrawTransparent16(benchmark::State& state) {
    HBITMAP Picture = MakePicture(16, 16);
    orvalis::TBitmap Glyph;
    Glyph.LoadFromHandle(Picture);
    DeleteObject(Picture);
    Target Surface(64, 64);
    for ([[maybe_unused]] auto _ : state) Glyph.DrawTransparent(Surface.DC, 8, 8);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawTransparent16);

void MaskAndImageDraw16(benchmark::State& state) {
    HBITMAP Picture = MakePicture(16, 16);
    orvalis::TBitmap Glyph;
    Glyph.LoadFromHandle(Picture);  // builds the mask and blackens the picture
    DeleteObject(Picture);
    Target Surface(64, 64);
    for ([[maybe_unused]] auto _ : state) {
        HDC MemoryDC = CreateCompatibleDC(Surface.DC);
        HGDIOBJ Previous = SelectObject(MemoryDC, Glyph.MaskHandle);
        BitBlt(Surface.DC, 8, 8, 16, 16, MemoryDC, 0, 0, SRCAND);
        SelectObject(MemoryDC, Glyph.Handle);
        BitBlt(Surface.DC, 8, 8, 16, 16, MemoryDC, 0, 0, SRCPAINT);
        SelectObject(MemoryDC, Previous);
        DeleteDC(MemoryDC);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MaskAndImageDraw16);

void SaveToFile1024x768(benchmark::State& state) {
    HBITMAP Picture = MakePicture(1024, 768);
    orvalis::TBitmap Bitmap;
    Bitmap.SetHandle(Picture);
    const char* Name = "graphics_bench_save.bmp";
    for ([[maybe_unused]] auto _ : state) Bitmap.SaveToFile(Name);
    state.SetBytesProcessed(state.iterations() * (54 + 1024 * 768 * 3));
    std::remove(Name);
    Bitmap.SetHandle(nullptr);
    DeleteObject(Picture);
}
BENCHMARK(SaveToFile1024x768)->MinTime(1.0)->Repetitions(3);

void GetPixelOne(benchmark::State& state) {
    Target Surface(64, 64);
    int X = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(GetPixel(Surface.DC, X & 63, 5));
        ++X;
    }
}
BENCHMARK(GetPixelOne)->Name("GetPixel");

}  // namespace

BENCHMARK_MAIN();
