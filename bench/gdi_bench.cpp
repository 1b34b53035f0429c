// Costs of the GDI, from one source on every platform (our layer on Linux,
// Windows or Wine with MinGW):
//
//   BitBltCopy1024x768   BitBlt SRCCOPY between two 1024 x 768 32-bpp bitmaps
//   Memcpy1024x768       memcpy of the same number of bytes, for comparison
//   MaskAndImage16       a 16 x 16 transparent draw: SRCAND of a monochrome
//                        mask, then SRCPAINT of the picture
//   TextOut40            TextOutA of 40 characters in an 8-point Arial without
//                        anti-aliasing, so that every platform draws the same
//                        face (Liberation Sans where Arial is missing) the
//                        same way
//   TextExtent40         GetTextExtentPoint32A of the same 40 characters
//   GetPixelOne          one GetPixel from a 32-bpp memory bitmap
//   FillRect992x703      FillRect with a solid brush over a 992 x 703 area
//                        of a screen-compatible bitmap (a form's erase)
//   PatBltPatCopy992x703 the same through PatBlt PATCOPY
//   Memset992x703        the machine's fastest fill of the same bytes: memset
//                        of each 992-pixel row of a 1024-pixel-wide buffer,
//                        for comparison
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness.h"
#include "winapi.h"

namespace {

HBITMAP Dib(HDC dc, int w, int h, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

const char kText[] = "The quick brown fox jumps over the lazy d";  // 40 characters and more

void BitBltCopy1024x768(benchmark::State& state) {
    HDC src = CreateCompatibleDC(nullptr), dst = CreateCompatibleDC(nullptr);
    void* a;
    void* b;
    HBITMAP sa = Dib(src, 1024, 768, &a), da = Dib(dst, 1024, 768, &b);
    HGDIOBJ os = SelectObject(src, sa), od = SelectObject(dst, da);
    for ([[maybe_unused]] auto _ : state) BitBlt(dst, 0, 0, 1024, 768, src, 0, 0, SRCCOPY);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 1024 * 768 * 4);
    SelectObject(src, os);
    SelectObject(dst, od);
    DeleteObject(sa);
    DeleteObject(da);
    DeleteDC(src);
    DeleteDC(dst);
}
BENCHMARK(BitBltCopy1024x768);

void Memcpy1024x768(benchmark::State& state) {
    std::vector<char> a(1024 * 768 * 4, 1), b(1024 * 768 * 4);
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 1024 * 768 * 4);
}
BENCHMARK(Memcpy1024x768);

// A screen-compatible bitmap selected into a memory DC, with a solid brush.
struct FillTarget {
    HDC dc;
    HBITMAP bitmap;
    HBRUSH brush;
    HGDIOBJ oldBitmap, oldBrush;
    FillTarget() {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 1024, 768);
        ReleaseDC(nullptr, screen);
        brush = CreateSolidBrush(RGB(212, 208, 200));
        oldBitmap = SelectObject(dc, bitmap);
        oldBrush = SelectObject(dc, brush);
    }
    ~FillTarget() {
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldBitmap);
        DeleteObject(brush);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void FillRect992x703(benchmark::State& state) {
    FillTarget t;
    RECT r{8, 30, 1000, 733};
    for ([[maybe_unused]] auto _ : state) FillRect(t.dc, &r, t.brush);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 992 * 703 * 4);
}
BENCHMARK(FillRect992x703);

void PatBltPatCopy992x703(benchmark::State& state) {
    FillTarget t;
    for ([[maybe_unused]] auto _ : state) PatBlt(t.dc, 8, 30, 992, 703, PATCOPY);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 992 * 703 * 4);
}
BENCHMARK(PatBltPatCopy992x703);

void Memset992x703(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(1024 * 768);
    for ([[maybe_unused]] auto _ : state) {
        for (int y = 30; y < 733; ++y) std::memset(pixels.data() + y * 1024 + 8, 0xD4, 992 * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * 992 * 703 * 4);
}
BENCHMARK(Memset992x703);

void MaskAndImage16(benchmark::State& state) {
    HDC screen = GetDC(nullptr);
    HDC dst = CreateCompatibleDC(screen), mask = CreateCompatibleDC(screen), image = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 64, 64);
    HBITMAP maskBits = CreateBitmap(16, 16, 1, 1, nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ o1 = SelectObject(dst, target), o2 = SelectObject(mask, maskBits), o3 = SelectObject(image, picture);
    for ([[maybe_unused]] auto _ : state) {
        BitBlt(dst, 8, 8, 16, 16, mask, 0, 0, SRCAND);
        BitBlt(dst, 8, 8, 16, 16, image, 0, 0, SRCPAINT);
    }
    SelectObject(dst, o1);
    SelectObject(mask, o2);
    SelectObject(image, o3);
    DeleteObject(target);
    DeleteObject(maskBits);
    DeleteObject(picture);
    DeleteDC(dst);
    DeleteDC(mask);
    DeleteDC(image);
}
BENCHMARK(MaskAndImage16);

HFONT EightPoint() {
    LOGFONTA log{};
    log.lfHeight = -11;
    log.lfQuality = NONANTIALIASED_QUALITY;
    std::strcpy(log.lfFaceName, "Arial");
    return CreateFontIndirectA(&log);
}

void TextOut40(benchmark::State& state) {
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits;
    HBITMAP b = Dib(dc, 400, 20, &bits);
    HFONT font = EightPoint();
    HGDIOBJ ob = SelectObject(dc, b), of = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    for ([[maybe_unused]] auto _ : state) TextOutA(dc, 0, 0, kText, 40);
    SelectObject(dc, ob);
    SelectObject(dc, of);
    DeleteObject(b);
    DeleteObject(font);
    DeleteDC(dc);
}
BENCHMARK(TextOut40);

void TextExtent40(benchmark::State& state) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = EightPoint();
    HGDIOBJ of = SelectObject(dc, font);
    SIZE size;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(GetTextExtentPoint32A(dc, kText, 40, &size));
    SelectObject(dc, of);
    DeleteObject(font);
    DeleteDC(dc);
}
BENCHMARK(TextExtent40);

void GetPixelOne(benchmark::State& state) {
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits;
    HBITMAP b = Dib(dc, 16, 16, &bits);
    HGDIOBJ ob = SelectObject(dc, b);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(GetPixel(dc, 5, 7));
    SelectObject(dc, ob);
    DeleteObject(b);
    DeleteDC(dc);
}
BENCHMARK(GetPixelOne);

}  // namespace

BENCHMARK_MAIN();
