// Builds small BMP, ICO and CUR files in memory for the image tests, and
// writes them where LoadImageA can read them.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace gditest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

struct DibSpec {
    int width = 4, height = 4;  // negative height: top-down
    int bpp = 24;
    std::uint32_t compression = 0;
    int colors = -1;  // table entries written; -1: 2^bpp for bpp <= 8
    bool core = false;
};

inline int RowBytes(int width, int bpp) { return (width * bpp + 31) / 32 * 4; }

// A DIB (header, colours or masks, pixels). Palette entry i is
// (r, g, b) = (i * 5, 255 - i * 10, i * 40); pixel bytes are `fill`.
inline Bytes MakeDib(const DibSpec& s, std::uint8_t fill = 0, bool iconMask = false) {
    int header = s.core ? 12 : 40;
    int entries = s.bpp <= 8 ? (s.colors < 0 ? 1 << s.bpp : s.colors) : 0;
    int entrySize = s.core ? 3 : 4;
    int masks = s.compression == 3 ? 12 : 0;
    // The most negative height cannot be negated; one row stands in for it.
    int rows = s.height == INT_MIN ? 1 : s.height < 0 ? -s.height : s.height;
    int columns = s.width < 0 ? -s.width : s.width;
    size_t pixels = static_cast<size_t>(RowBytes(columns, s.bpp)) * rows;
    size_t mask = iconMask ? static_cast<size_t>(RowBytes(columns, 1)) * rows : 0;
    Bytes b(static_cast<size_t>(header + entries * entrySize + masks) + pixels + mask, 0);
    Put32(b, 0, static_cast<std::uint32_t>(header));
    if (s.core) {
        Put16(b, 4, static_cast<unsigned>(s.width));
        Put16(b, 6, static_cast<unsigned>(s.height));
        Put16(b, 8, 1);
        Put16(b, 10, static_cast<unsigned>(s.bpp));
    } else {
        Put32(b, 4, static_cast<std::uint32_t>(s.width));
        Put32(b, 8, static_cast<std::uint32_t>(iconMask ? 2 * s.height : s.height));
        Put16(b, 12, 1);
        Put16(b, 14, static_cast<unsigned>(s.bpp));
        Put32(b, 16, s.compression);
        Put32(b, 32, s.colors > 0 ? static_cast<std::uint32_t>(s.colors) : 0);
    }
    size_t at = static_cast<size_t>(header);
    if (masks) {
        std::uint32_t m[3] = {s.bpp == 16 ? 0xF800u : 0xFF0000u, s.bpp == 16 ? 0x07E0u : 0xFF00u,
                              s.bpp == 16 ? 0x001Fu : 0xFFu};
        for (int i = 0; i < 3; ++i) Put32(b, at + 4 * i, m[i]);
        at += 12;
    }
    for (int i = 0; i < entries; ++i, at += static_cast<size_t>(entrySize)) {
        b[at] = static_cast<std::uint8_t>(i * 40);
        b[at + 1] = static_cast<std::uint8_t>(255 - i * 10);
        b[at + 2] = static_cast<std::uint8_t>(i * 5);
    }
    std::memset(b.data() + at, fill, pixels);
    return b;
}

inline Bytes MakeBmp(const DibSpec& s, std::uint8_t fill = 0) {
    Bytes dib = MakeDib(s, fill);
    int header = s.core ? 12 : 40;
    int entries = s.bpp <= 8 ? (s.colors < 0 ? 1 << s.bpp : s.colors) : 0;
    size_t offBits = 14 + static_cast<size_t>(header) + static_cast<size_t>(entries) * (s.core ? 3 : 4) +
                     (s.compression == 3 ? 12 : 0);
    Bytes file(14 + dib.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    Put32(file, 10, static_cast<std::uint32_t>(offBits));
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    return file;
}

struct IconImage {
    int size;  // square
    int bpp;
    int hotX = 0, hotY = 0;
};

// An .ico (or .cur) file; each image is a DIB with an AND mask whose pixels
// all have the byte `fill` and whose mask is all 0 (opaque).
inline Bytes MakeIconFile(const std::vector<IconImage>& images, bool cursor, std::uint8_t fill = 0x40) {
    Bytes file(6 + 16 * images.size(), 0);
    Put16(file, 2, cursor ? 2 : 1);
    Put16(file, 4, static_cast<unsigned>(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        DibSpec s;
        s.width = s.height = images[i].size;
        s.bpp = images[i].bpp;
        Bytes dib = MakeDib(s, fill, true);
        size_t e = 6 + 16 * i;
        file[e] = static_cast<std::uint8_t>(images[i].size);
        file[e + 1] = static_cast<std::uint8_t>(images[i].size);
        Put16(file, e + 4, cursor ? static_cast<unsigned>(images[i].hotX) : 1);
        Put16(file, e + 6, cursor ? static_cast<unsigned>(images[i].hotY) : static_cast<unsigned>(images[i].bpp));
        Put32(file, e + 8, static_cast<std::uint32_t>(dib.size()));
        Put32(file, e + 12, static_cast<std::uint32_t>(file.size()));
        file.insert(file.end(), dib.begin(), dib.end());
    }
    return file;
}

inline std::string WriteTemp(const Bytes& bytes, const char* name) {
    std::string path = "orvalis_gdi_";
    path += name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

}  // namespace gditest
