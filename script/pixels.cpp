// Reading a window's pixels back for the pixel steps: the client area is
// copied from the window DC into a memory bitmap and read out as 32-bit
// rows, so one BitBlt reads the whole area where GetPixel would need a
// call per pixel.
#include "driver.h"

namespace orvx::script {

namespace driver {
namespace {

// EnumChildWindows hands param back unchanged, so the vector travels through it as a pointer;
// returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
    return TRUE;
}

}  // namespace

bool ReadClientPixels(HWND window, WindowPixels& out, std::string& why) {
    RECT client{};
    if (!GetClientRect(window, &client)) {
        why = "cannot read the window's client rectangle";
        return false;
    }
    out.window = window;
    // A client rectangle starts at (0, 0), so right and bottom are the width and height
    // themselves.
    out.width = client.right;
    out.height = client.bottom;
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    // A window without client area succeeds with no pixels; there is no bitmap to make for it.
    if (out.pixels.empty()) return true;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = out.width;
    info.bmiHeader.biHeight = -out.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> rows(out.pixels.size() * 4);
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    // Compatible with the window DC, not the memory DC: a new memory DC holds a monochrome bitmap,
    // and a copy made to match it would lose the colours.
    HBITMAP image = source ? CreateCompatibleBitmap(source, out.width, out.height) : nullptr;
    bool ok = source && memory && image;
    if (ok) {
        HGDIOBJ previous = SelectObject(memory, image);
        ok = BitBlt(memory, 0, 0, out.width, out.height, source, 0, 0, SRCCOPY) != FALSE;
        // GetDIBits requires that the bitmap is not selected into a DC, so it is taken out before
        // the read.
        SelectObject(memory, previous);
        ok = ok && GetDIBits(memory, image, 0, static_cast<UINT>(out.height), rows.data(), &info, DIB_RGB_COLORS) ==
                       out.height;
        // Each pixel is stored as blue, green, red and an unused byte: 10 20 30 00 in hex becomes
        // RGB(0x30, 0x20, 0x10), the COLORREF 0x00102030.
        for (size_t i = 0; ok && i < out.pixels.size(); ++i)
            out.pixels[i] = RGB(rows[i * 4 + 2], rows[i * 4 + 1], rows[i * 4]);
    }
    if (image) DeleteObject(image);
    if (memory) DeleteDC(memory);
    if (source) ReleaseDC(window, source);
    if (!ok) why = "this platform gives no pixels of the window back";
    return ok;
}

bool ReadTreePixels(HWND window, std::vector<WindowPixels>& out, std::string& why) {
    out.clear();
    std::vector<HWND> windows{window};
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&windows));
    for (HWND each : windows) {
        // Hidden windows add no entry, so showing or hiding one changes the number of images.
        if (!IsWindowVisible(each)) continue;
        WindowPixels image;
        if (!ReadClientPixels(each, image, why)) return false;
        out.push_back(std::move(image));
    }
    return true;
}

// Returns the first row with length adjoining pixels of the colour, or -1. Right and bottom are
// exclusive, and a length of zero or less matches nothing.
int FindColorRun(const WindowPixels& image, int left, int top, int right, int bottom, COLORREF color, int length) {
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > image.width) right = image.width;
    if (bottom > image.height) bottom = image.height;
    for (int y = top; y < bottom; ++y) {
        int run = 0;
        for (int x = left; x < right; ++x) {
            // With length 3, a row of match, match, other, match, match, match counts 1, 2, 0, 1,
            // 2, 3 and is found at its last pixel.
            run = image.pixels[static_cast<size_t>(y) * image.width + x] == color ? run + 1 : 0;
            if (run >= length && length > 0) return y;
        }
    }
    return -1;
}

}  // namespace driver
}  // namespace orvx::script
