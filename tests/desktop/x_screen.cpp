// X clients run from the tests, the XWD reader for `xwd -root` and a PNG
// reader for our layer's screenshots.
#include "tests/desktop/x_screen.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace xtest {
namespace {

// Brings two kinds of picture, an XWD dump of the X screen and a PNG file, into the same Pixels
// form, so that FirstDifference can compare them pixel by pixel. ReadXScreen runs xwd through Run,
// loads the dump and hands it to ParseXwd; ReadPng unpacks its file by itself. Both store red,
// green and blue as 0xRRGGBB with the top byte zero. The shell helpers also serve the tests
// directly.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A colour channel of an X pixel as 8 bits, by its mask.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no set bit, so the loop below would not find an end.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    std::uint32_t max = mask >> shift, v = (pixel & mask) >> shift;
    // Scales other widths to 0..255: for the 10-bit mask 0x3FF00000 the shift is 20 and max 1023,
    // so a value of 512 becomes 127.
    return max == 255 ? v : v * 255 / max;
}

// PNG's predictor: picks the neighbour nearest to a + b - c, ties going to a, then b. For a=10,
// b=20, c=12 the estimate is 18 and the distances are 8, 2 and 6, so it returns 20.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

// The process id keeps test programs running at the same time in one directory from overwriting
// each other's files.
std::string OwnFile(const std::string& what) { return "desktop-test-" + std::to_string(getpid()) + "-" + what; }

int Run(const std::string& command) {
    int status = std::system(command.c_str());
    // A command ended by a signal gives -1, just like one that could not be started; otherwise
    // this is the shell's exit code.
    return status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool ParseXwd(const std::vector<std::uint8_t>& f, Pixels* out, std::string* why) {
    // The highest field read below is 19, at bytes 76 to 79, so this check covers all the header
    // reads.
    if (f.size() < 100) return *why = "shorter than its header", false;
    auto field = [&](int i) { return BigEndian32(f.data() + 4 * i); };
    std::uint32_t headerSize = field(0), version = field(1), format = field(2), width = field(4), height = field(5);
    std::uint32_t byteOrder = field(7), bpp = field(11), perLine = field(12), ncolors = field(19);
    std::uint32_t red = field(14), green = field(15), blue = field(16);
    if (version != 7) return *why = "not XWD version 7", false;
    if (format != 2) return *why = "not a Z pixmap", false;
    if (bpp != 24 && bpp != 32) return *why = "bits per pixel " + std::to_string(bpp), false;
    // Pixels start after the header and the colour map, which takes 12 bytes an entry.
    size_t data = static_cast<size_t>(headerSize) + static_cast<size_t>(ncolors) * 12;
    // The order matters: the 16384 limits come first, so width * (bpp / 8) cannot overflow 32
    // bits. Rows may be padded, so perLine can be larger than the pixels need.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || perLine < width * (bpp / 8) ||
        data + static_cast<size_t>(perLine) * height > f.size())
        return *why = "sizes do not fit the file", false;
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->argb.assign(static_cast<size_t>(width) * height, 0);
    int bytes = static_cast<int>(bpp / 8);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = f.data() + data + static_cast<size_t>(y) * perLine;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<size_t>(x) * bytes;
            std::uint32_t v = 0;
            // Builds the value from its lowest byte up. Bytes 11 22 33 give 0x332211 when
            // byteOrder is 0, and 0x112233 otherwise.
            for (int i = 0; i < bytes; ++i) v |= std::uint32_t{p[byteOrder == 0 ? i : bytes - 1 - i]} << (8 * i);
            out->argb[static_cast<size_t>(y) * width + x] =
                (Channel(v, red) << 16) | (Channel(v, green) << 8) | Channel(v, blue);
        }
    }
    return true;
}

Pixels ReadXScreen() {
    const std::string path = OwnFile("screen.xwd");
    Pixels p;
    std::string why;
    if (Run("xwd -root -silent -out " + path) != 0) return p;
    if (!ParseXwd(ReadFile(path), &p, &why)) {
        std::fprintf(stderr, "xwd -root: %s\n", why.c_str());
        p = Pixels{};
    }
    std::remove(path.c_str());
    return p;
}

bool ReadPng(const std::string& path, Pixels* out) {
    std::vector<std::uint8_t> f = ReadFile(path);
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(kSignature, kSignature + 8, f.begin())) return false;
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> packed;
    // A chunk is length, type, body and checksum, 12 bytes besides the body; the checksum is
    // skipped, not verified. An IHDR with 13 bytes of body moves at from 8 to 33.
    for (size_t at = 8; at + 12 <= f.size();) {
        std::uint32_t length = BigEndian32(&f[at]);
        std::string type(f.begin() + at + 4, f.begin() + at + 8);
        if (at + 12 + length > f.size()) return false;
        const std::uint8_t* body = &f[at + 8];
        if (type == "IHDR") {
            if (length < 13 || body[8] != 8 || body[9] != 2 || body[12] != 0)
                return false;  // 8-bit RGB, not interlaced
            width = BigEndian32(body);
            height = BigEndian32(body + 4);
        } else if (type == "IDAT") {
            // The IDAT bodies are pieces of one zlib stream, so they are joined before unpacking.
            packed.insert(packed.end(), body, body + length);
        }
        at += 12 + length;
    }
    // Also catches a file without an IHDR, where both are still zero.
    if (!width || !height || width > 16384 || height > 16384) return false;
    size_t perRow = static_cast<size_t>(width) * 3;
    // Each row has one filter byte before its pixels: a 2 by 2 image unpacks to (6 + 1) * 2 = 14
    // bytes, and any other size is refused below.
    std::vector<std::uint8_t> raw((perRow + 1) * height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) return false;
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->argb.assign(static_cast<size_t>(width) * height, 0);
    // Zeros stand in for the row above the first one, as the filters expect.
    std::vector<std::uint8_t> prev(perRow, 0), cur(perRow);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &raw[y * (perRow + 1)];
        for (size_t i = 0; i < perRow; ++i) {
            // a is the same channel one pixel to the left, b the one above, c the one above left;
            // left of the row's start they count as 0.
            int a = i >= 3 ? cur[i - 3] : 0, b = prev[i], c = i >= 3 ? prev[i - 3] : 0, v = line[1 + i];
            switch (line[0]) {
            case 0:
                break;
            case 1:
                v += a;
                break;
            case 2:
                v += b;
                break;
            case 3:
                v += (a + b) / 2;
                break;
            case 4:
                v += Paeth(a, b, c);
                break;
            default:
                // By now out has its size and perhaps some rows, so callers may use it only when
                // the result is true.
                return false;
            }
            // The sum wraps modulo 256, as PNG filters require: 250 + 10 is stored as 4.
            cur[i] = static_cast<std::uint8_t>(v);
        }
        for (std::uint32_t x = 0; x < width; ++x)
            out->argb[static_cast<size_t>(y) * width + x] =
                (std::uint32_t{cur[x * 3]} << 16) | (std::uint32_t{cur[x * 3 + 1]} << 8) | cur[x * 3 + 2];
        prev.swap(cur);
    }
    return true;
}

std::string FirstDifference(const Pixels& screen, int left, int top, const Pixels& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int sx = left + x, sy = top + y;
            // Image pixels that fall off the screen are skipped, so a window partly outside is
            // compared by its visible part.
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            if (screen.At(sx, sy) == image.At(x, y)) continue;
            char text[96];
            // The position reported is the image's own, without left and top added.
            std::snprintf(text, sizeof text, "%d,%d: screen %06X, image %06X", x, y,
                          static_cast<unsigned>(screen.At(sx, sy)), static_cast<unsigned>(image.At(x, y)));
            return text;
        }
    }
    return "";
}

}  // namespace xtest
