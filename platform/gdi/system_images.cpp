// The shared system cursors (IDC_*) and icons (IDI_*): their fixed handles
// and their built-in pixels, drawn at 32 x 32 from small outlines: '#'
// black, 'o' white, anything else clear.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gdi/icon.h"
#include "gdi/system_images.h"
#include "winapi/user.h"

namespace orvx::gdi {
namespace {

constexpr int kSize = 32;

// The shared system cursors and icons and the handles LoadCursorA and
// LoadIconA give out for them.
const SystemImage kImages[] = {
    {true, 32512, reinterpret_cast<HICON>(0x10011)},   // IDC_ARROW
    {true, 32513, reinterpret_cast<HICON>(0x10013)},   // IDC_IBEAM
    {true, 32514, reinterpret_cast<HICON>(0x10015)},   // IDC_WAIT
    {true, 32515, reinterpret_cast<HICON>(0x10017)},   // IDC_CROSS
    {true, 32516, reinterpret_cast<HICON>(0x10019)},   // IDC_UPARROW
    {true, 32640, reinterpret_cast<HICON>(0x1001B)},   // IDC_SIZE
    {true, 32641, reinterpret_cast<HICON>(0x1001D)},   // IDC_ICON
    {true, 32642, reinterpret_cast<HICON>(0x1001F)},   // IDC_SIZENWSE
    {true, 32643, reinterpret_cast<HICON>(0x10021)},   // IDC_SIZENESW
    {true, 32644, reinterpret_cast<HICON>(0x10023)},   // IDC_SIZEWE
    {true, 32645, reinterpret_cast<HICON>(0x10025)},   // IDC_SIZENS
    {true, 32646, reinterpret_cast<HICON>(0x10027)},   // IDC_SIZEALL
    {true, 32648, reinterpret_cast<HICON>(0x10029)},   // IDC_NO
    {true, 32649, reinterpret_cast<HICON>(0x1002B)},   // IDC_HAND
    {true, 32650, reinterpret_cast<HICON>(0x1002D)},   // IDC_APPSTARTING
    {true, 32651, reinterpret_cast<HICON>(0x1002F)},   // IDC_HELP
    {false, 32512, reinterpret_cast<HICON>(0x10031)},  // IDI_APPLICATION
    {false, 32513, reinterpret_cast<HICON>(0x10033)},  // IDI_HAND
    {false, 32514, reinterpret_cast<HICON>(0x10035)},  // IDI_QUESTION
    {false, 32515, reinterpret_cast<HICON>(0x10037)},  // IDI_EXCLAMATION
    {false, 32516, reinterpret_cast<HICON>(0x10039)},  // IDI_ASTERISK
    {false, 32517, reinterpret_cast<HICON>(0x1003B)},  // IDI_WINLOGO
    {false, 32518, reinterpret_cast<HICON>(0x1003D)},  // IDI_SHIELD
};

struct Canvas {
    Icon* icon;
    void Clear() {
        icon->width = icon->height = kSize;
        icon->mask.assign(kSize * kSize, 1);
        icon->color.assign(kSize * kSize, 0);
    }
    void Put(int x, int y, std::uint32_t rgb) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        icon->mask[static_cast<size_t>(y * kSize + x)] = 0;
        icon->color[static_cast<size_t>(y * kSize + x)] = rgb;
    }
    void Art(const char* const* rows, int count, int left, int top) {
        for (int y = 0; y < count; ++y)
            for (int x = 0; rows[y][x]; ++x) {
                if (rows[y][x] == '#') Put(left + x, top + y, 0x000000);
                if (rows[y][x] == 'o') Put(left + x, top + y, 0xFFFFFF);
            }
    }
    // A line two pixels wide, white-edged, for the sizing cursors.
    void Line(int x0, int y0, int x1, int y1) {
        int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= steps; ++i) {
                int x = x0 + (x1 - x0) * i / (steps ? steps : 1), y = y0 + (y1 - y0) * i / (steps ? steps : 1);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (pass == 0) Put(x + dx, y + dy, 0xFFFFFF);
                        else if (std::abs(dx) + std::abs(dy) == 0) Put(x, y, 0x000000);
            }
    }
    void Disc(int cx, int cy, int radius, std::uint32_t rgb) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Put(x, y, rgb);
    }
    void Box(int l, int t, int r, int b, std::uint32_t rgb) {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) Put(x, y, rgb);
    }
};

const char* const kArrow[] = {
    "#",         "##",        "#o#",        "#oo#",        "#ooo#",     "#oooo#",   "#ooooo#",
    "#oooooo#",  "#ooooooo#", "#oooooooo#", "#ooooo#####", "#oo#oo#",   "#o# #oo#", "##  #oo#",
    "#    #oo#", "     #oo#", "      #oo#", "      #oo#",  "       ##",
};
const char* const kIBeam[] = {
    "###.###", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "###.###",
};
const char* const kHand[] = {
    "     ##",           "    #oo#",         "    #oo#",          "    #oo#",          "    #oo###",
    "    #oo#oo###",     "    #oo#oo#oo##",  "    #oo#oo#oo#o#",  " ## #oooooooo#oo#", "#oo##ooooooooooo#",
    "#ooo#ooooooooooo#", " #oo#oooooooooo#", "  #ooooooooooooo#", "   #oooooooooooo#", "   #ooooooooooo#",
    "    #oooooooooo#",  "    #oooooooooo#", "     #oooooooo#",   "     #oooooooo#",   "     ##########",
};

void Cursor(WORD id, Canvas& c) {
    switch (id) {
    case 32513:  // IDC_IBEAM
        c.Art(kIBeam, 16, 12, 8);
        c.icon->hotSpot = POINT{15, 15};
        break;
    case 32515:  // IDC_CROSS
        c.Line(16, 4, 16, 28);
        c.Line(4, 16, 28, 16);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32516:  // IDC_UPARROW
        c.Line(16, 4, 16, 28);
        c.Line(16, 4, 10, 12);
        c.Line(16, 4, 22, 12);
        c.icon->hotSpot = POINT{16, 4};
        break;
    case 32640:
    case 32646:  // IDC_SIZE, IDC_SIZEALL
        c.Line(16, 4, 16, 28);
        c.Line(4, 16, 28, 16);
        c.Line(16, 4, 12, 8), c.Line(16, 4, 20, 8), c.Line(16, 28, 12, 24), c.Line(16, 28, 20, 24);
        c.Line(4, 16, 8, 12), c.Line(4, 16, 8, 20), c.Line(28, 16, 24, 12), c.Line(28, 16, 24, 20);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32642:  // IDC_SIZENWSE
        c.Line(8, 8, 24, 24), c.Line(8, 8, 14, 8), c.Line(8, 8, 8, 14), c.Line(24, 24, 18, 24), c.Line(24, 24, 24, 18);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32643:  // IDC_SIZENESW
        c.Line(24, 8, 8, 24), c.Line(24, 8, 18, 8), c.Line(24, 8, 24, 14), c.Line(8, 24, 14, 24), c.Line(8, 24, 8, 18);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32644:  // IDC_SIZEWE
        c.Line(4, 16, 28, 16), c.Line(4, 16, 9, 11), c.Line(4, 16, 9, 21), c.Line(28, 16, 23, 11),
            c.Line(28, 16, 23, 21);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32645:  // IDC_SIZENS
        c.Line(16, 4, 16, 28), c.Line(16, 4, 11, 9), c.Line(16, 4, 21, 9), c.Line(16, 28, 11, 23),
            c.Line(16, 28, 21, 23);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32648:  // IDC_NO
        c.Disc(16, 16, 11, 0x000000);
        c.Disc(16, 16, 9, 0xFFFFFF);
        c.Line(9, 9, 23, 23);
        c.icon->hotSpot = POINT{16, 16};
        break;
    case 32649:  // IDC_HAND
        c.Art(kHand, 20, 6, 0);
        c.icon->hotSpot = POINT{11, 0};
        break;
    case 32514:  // IDC_WAIT: an hourglass
        c.Box(9, 4, 23, 6, 0x000000), c.Box(9, 26, 23, 28, 0x000000);
        for (int y = 6; y < 26; ++y) {
            int half = std::abs(16 - y) / 2 + 1;
            c.Box(16 - half - 1, y, 16 + half + 1, y + 1, 0x000000);
            c.Box(16 - half, y, 16 + half, y + 1, 0xFFFFFF);
        }
        c.icon->hotSpot = POINT{16, 16};
        break;
    default:  // IDC_ARROW and the rest start from the arrow
        c.Art(kArrow, 19, 0, 0);
        c.icon->hotSpot = POINT{0, 0};
        if (id == 32650 || id == 32651) c.Disc(22, 22, 5, id == 32651 ? 0x0000FF : 0x00C000);  // APPSTARTING, HELP
        break;
    }
}

void SystemIcon(WORD id, Canvas& c) {
    switch (id) {
    case 32513:  // IDI_HAND / IDI_ERROR: a red disc with a white cross
        c.Disc(16, 16, 14, 0xC00000);
        for (int i = -6; i <= 6; ++i)
            c.Box(16 + i - 1, 16 + i - 1, 16 + i + 2, 16 + i + 2, 0xFFFFFF),
                c.Box(16 + i - 1, 16 - i - 1, 16 + i + 2, 16 - i + 2, 0xFFFFFF);
        break;
    case 32514:  // IDI_QUESTION
        c.Disc(16, 16, 14, 0x2050C0);
        c.Box(12, 8, 20, 10, 0xFFFFFF), c.Box(18, 10, 20, 15, 0xFFFFFF), c.Box(15, 15, 19, 17, 0xFFFFFF);
        c.Box(15, 17, 17, 20, 0xFFFFFF), c.Box(15, 22, 17, 24, 0xFFFFFF);
        break;
    case 32515:  // IDI_EXCLAMATION / IDI_WARNING: a yellow triangle
        for (int y = 3; y < 29; ++y) {
            int half = (y - 3) / 2 + 1;
            c.Box(16 - half, y, 16 + half, y + 1, 0x000000);
            if (y > 4 && y < 28) c.Box(16 - half + 1, y, 16 + half - 1, y + 1, 0xF0D000);
        }
        c.Box(15, 10, 17, 21, 0x000000), c.Box(15, 23, 17, 25, 0x000000);
        break;
    case 32516:  // IDI_ASTERISK / IDI_INFORMATION
        c.Disc(16, 16, 14, 0x2050C0);
        c.Box(15, 7, 17, 9, 0xFFFFFF), c.Box(15, 12, 17, 25, 0xFFFFFF);
        break;
    case 32517:
    case 32518:  // IDI_WINLOGO, IDI_SHIELD
        c.Box(6, 6, 15, 15, 0xE04020), c.Box(17, 6, 26, 15, 0x40A040), c.Box(6, 17, 15, 26, 0x2060E0),
            c.Box(17, 17, 26, 26, 0xF0C020);
        break;
    default:  // IDI_APPLICATION: a window
        c.Box(2, 4, 30, 28, 0x000000);
        c.Box(3, 5, 29, 9, 0x000080);
        c.Box(3, 9, 29, 27, 0xFFFFFF);
        break;
    }
    c.icon->hotSpot = POINT{kSize / 2, kSize / 2};
}

}  // namespace

const SystemImage* FindSystemImage(bool cursor, WORD id) {
    for (const SystemImage& image : kImages)
        if (image.cursor == cursor && image.id == id) return &image;
    return nullptr;
}

const SystemImage* SystemImageOfHandle(HICON handle) {
    for (const SystemImage& image : kImages)
        if (image.handle == handle) return &image;
    return nullptr;
}

void BuildSystemImage(bool cursor, WORD id, Icon* out) {
    Canvas c{out};
    c.Clear();
    out->isIcon = !cursor;
    if (cursor) Cursor(id, c);
    else SystemIcon(id, c);
}

}  // namespace orvx::gdi
