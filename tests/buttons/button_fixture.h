// Shared pieces of the bitmap-button tests: a shown form with one button
// on it, a glyph whose pixels are easy to find, and the pixels of a window
// read back through its window DC.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "orvalis.h"
#include "tests/support/pump.h"

namespace buttontest {

using namespace orvalis;

constexpr COLORREF kGlyphColor = RGB(0, 255, 0);     // every glyph pixel but the corner
constexpr COLORREF kCornerColor = RGB(255, 0, 255);  // the transparent corner
constexpr COLORREF kCaptionColor = RGB(255, 0, 0);

// A 16 x 16 24-bit picture: green, with a magenta corner at (0, 0) that
// the glyph draws transparently.
inline HBITMAP MakeGlyphPicture(int width = 16, int height = 16) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    RECT all = {0, 0, width, height};
    HBRUSH green = CreateSolidBrush(kGlyphColor);
    FillRect(dc, &all, green);
    DeleteObject(green);
    SetPixel(dc, 0, 0, kCornerColor);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return picture;
}

// The client-area pixels of a window, read through GetDC.
struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> at;
    COLORREF operator()(int x, int y) const { return at[static_cast<size_t>(y) * width + x]; }
};

inline Pixels ReadPixels(HWND window) {
    Pixels p;
    RECT r = {};
    GetClientRect(window, &r);
    p.width = r.right;
    p.height = r.bottom;
    HDC dc = GetDC(window);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.at.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return p;
}

// The smallest rectangle around the pixels that satisfy `match`, within
// `area`; empty (right <= left) when none does.
template <typename Match>
RECT BoundingBox(const Pixels& p, RECT area, Match match) {
    RECT box = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!match(p(x, y))) continue;
            if (x < box.left) box.left = x;
            if (y < box.top) box.top = y;
            if (x + 1 > box.right) box.right = x + 1;
            if (y + 1 > box.bottom) box.bottom = y + 1;
        }
    return box;
}

inline bool Reddish(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 120 && GetBValue(c) < 120; }

// A shown form with one bitmap button at its client origin; the focus
// stays on the form, so no focus rectangle crosses the button's face.
class ButtonOnForm : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetParent(nullptr);
        form.SetVisible(1);
        button.SetParent(form.AsControl());
        button.Font.SetColor(kCaptionColor);
        ::SetFocus(form.GetHandle());
        Settle();
    }
    void TearDown() override {
        if (PressOffset) PressOffset = 0;
    }

    void Settle() {
        testsupport::PumpUntilIdle();
        UpdateWindow(form.GetHandle());
        if (button.GetHandle()) UpdateWindow(button.GetHandle());
        testsupport::PumpUntilIdle();
    }

    // Gives the button the test glyph (green, magenta corner).
    void GiveGlyph(TBitBtn& target, int width = 16, int height = 16) {
        HBITMAP picture = MakeGlyphPicture(width, height);
        target.Glyph.LoadFromHandle(picture);
        DeleteObject(picture);
    }

    // Where the glyph's green pixels start in the button, or (-1, -1).
    static POINT GlyphAt(HWND window) {
        Pixels p = ReadPixels(window);
        RECT box = BoundingBox(p, RECT{0, 0, p.width, p.height}, [](COLORREF c) { return c == kGlyphColor; });
        if (box.right <= box.left) return POINT{-1, -1};
        return POINT{box.left, box.top};
    }

    // Holds the left button down on the window (no click follows) and lets
    // the button repaint.
    void HoldDown(HWND window) {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        Settle();
    }
    // Lets go outside the button, so that no click is reported.
    void LetGoOutside(HWND window) {
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
        Settle();
    }

    TForm form;
    TBitBtn button;
};

}  // namespace buttontest
