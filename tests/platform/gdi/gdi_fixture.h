// Small helpers for the GDI tests: a memory DC holding a 32-bit DIB section
// of a given size, with direct access to its pixels.
#pragma once

#include <cstdint>
#include <string>

#include "winapi.h"

namespace gditest {

struct DibCanvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* bits = nullptr;  // 0x00RRGGBB, top row first
    int width = 0, height = 0;

    DibCanvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        previous = SelectObject(dc, bitmap);
        Fill(fill);
    }
    ~DibCanvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    void Fill(COLORREF c) {
        for (int i = 0; i < width * height; ++i) bits[i] = Rgb(c);
    }
    static std::uint32_t Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
    COLORREF At(int x, int y) const {
        std::uint32_t v = bits[y * width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // The pixels of one row as a string, '#' where the colour is `ink`.
    std::string Row(int y, COLORREF ink) const {
        std::string s;
        for (int x = 0; x < width; ++x) s += At(x, y) == ink ? '#' : '.';
        return s;
    }
};

// A monochrome device bitmap in a memory DC.
struct MonoCanvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    MonoCanvas(int w, int h, const void* bits = nullptr) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateBitmap(w, h, 1, 1, bits);
        previous = SelectObject(dc, bitmap);
    }
    ~MonoCanvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    MonoCanvas(const MonoCanvas&) = delete;
    MonoCanvas& operator=(const MonoCanvas&) = delete;
};

}  // namespace gditest
