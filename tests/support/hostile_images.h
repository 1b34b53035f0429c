// Hostile BMP, ICO and CUR files: headers that claim huge or overflowing
// sizes, offsets and colour tables outside the file, run-length data that
// runs past its row or its image, directories with many entries, entries
// outside the file and entries of no size. The image tests load and draw
// each of them; the fuzzing script writes them out as seeds. Header-only and
// independent of the platform, so every build can use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

using Bytes = std::vector<std::uint8_t>;

enum class Kind { Bitmap, Icon, Cursor };

// What a sound loader does with a sample.
enum class Expect {
    Refused,  // nothing consistent can be made of it
    Loads,    // odd but well formed
    Either,   // a loader may refuse it or make what it can (run-length data)
};

struct Sample {
    std::string name;  // also the seed's file name
    Kind kind;
    Bytes bytes;
    Expect expect;
};

namespace detail {

inline void Put16(Bytes& b, size_t at, std::uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2, 0);
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void Put32(Bytes& b, size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

inline std::uint32_t RowBytes(std::int64_t width, int bpp) {
    return static_cast<std::uint32_t>((width * bpp + 31) / 32 * 4);
}

// A BITMAPINFOHEADER DIB; `pixelBytes` bytes of pixels follow the table
// (of `colors` entries, grey ramp). `icon` doubles the height.
struct Dib {
    std::int32_t width = 4, height = 4;
    int bpp = 8;
    std::uint32_t compression = 0;
    std::uint32_t colors = 256;  // entries written
    std::uint32_t clrUsed = 0;   // as stored in the header
    std::uint32_t headerSize = 40;
    std::uint32_t planes = 1;
    std::int64_t pixelBytes = -1;  // -1: exactly what the size needs
    bool icon = false;
    Bytes data;  // replaces the pixels when not empty
};

inline Bytes MakeDib(const Dib& d) {
    Bytes b;
    Put32(b, 0, d.headerSize);
    Put32(b, 4, static_cast<std::uint32_t>(d.width));
    Put32(b, 8, static_cast<std::uint32_t>(d.icon ? d.height * 2 : d.height));
    Put16(b, 12, d.planes);
    Put16(b, 14, static_cast<std::uint32_t>(d.bpp));
    Put32(b, 16, d.compression);
    Put32(b, 20, d.data.empty() ? 0 : static_cast<std::uint32_t>(d.data.size()));
    Put32(b, 32, d.clrUsed);
    b.resize(40, 0);
    for (std::uint32_t i = 0; i < d.colors; ++i) {
        std::uint8_t grey = static_cast<std::uint8_t>(i * 255 / (d.colors > 1 ? d.colors - 1 : 1));
        b.insert(b.end(), {grey, grey, grey, 0});
    }
    if (!d.data.empty()) {
        b.insert(b.end(), d.data.begin(), d.data.end());
        return b;
    }
    std::int64_t rows = d.height < 0 ? -static_cast<std::int64_t>(d.height) : d.height;
    std::int64_t bytes = d.pixelBytes >= 0 ? d.pixelBytes : RowBytes(d.width < 0 ? 0 : d.width, d.bpp) * rows;
    if (d.icon && d.pixelBytes < 0) bytes += RowBytes(d.width < 0 ? 0 : d.width, 1) * rows;
    for (std::int64_t i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(i * 7));
    return b;
}

// A .bmp file; `offBits` 0 puts the pixels right after the table.
inline Bytes MakeBmp(const Dib& d, std::uint32_t offBits = 0, std::uint32_t fileSize = 0) {
    Bytes dib = MakeDib(d);
    Bytes f;
    f.push_back('B');
    f.push_back('M');
    Put32(f, 2, fileSize ? fileSize : static_cast<std::uint32_t>(14 + dib.size()));
    Put32(f, 10, offBits ? offBits : 14 + 40 + 4 * d.colors);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

struct Entry {
    int width = 16, height = 16;  // 0 means 256 in the directory
    std::uint32_t bytes = 0;      // 0: the image's size
    std::uint32_t offset = 0;     // 0: where the image is put
    std::uint16_t hotX = 0, hotY = 0;
};

// An .ico or .cur file: a directory of `count` entries (the last given
// entry repeats), then every distinct image once.
inline Bytes MakeIconFile(bool cursor, const std::vector<Entry>& entries, const std::vector<Bytes>& images,
                          std::uint32_t count = 0, std::uint16_t type = 0) {
    std::uint32_t n = count ? count : static_cast<std::uint32_t>(entries.size());
    Bytes f;
    Put16(f, 0, 0);
    Put16(f, 2, type ? type : (cursor ? 2 : 1));
    Put16(f, 4, n);
    size_t dir = 6 + 16 * static_cast<size_t>(n);
    f.resize(dir, 0);
    std::vector<std::uint32_t> placed;
    for (const Bytes& image : images) {
        placed.push_back(static_cast<std::uint32_t>(f.size()));
        f.insert(f.end(), image.begin(), image.end());
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        size_t k = i < entries.size() ? i : entries.size() - 1;
        const Entry& e = entries[k];
        size_t at = 6 + 16 * static_cast<size_t>(i);
        f[at] = static_cast<std::uint8_t>(e.width);
        f[at + 1] = static_cast<std::uint8_t>(e.height);
        Put16(f, at + 4, cursor ? e.hotX : 1);
        Put16(f, at + 6, cursor ? e.hotY : 32);
        size_t image = k < images.size() ? k : images.size() - 1;
        Put32(f, at + 8, e.bytes ? e.bytes : static_cast<std::uint32_t>(images[image].size()));
        Put32(f, at + 12, e.offset ? e.offset : placed[image]);
    }
    return f;
}

inline Bytes IconImage(int size, int bpp) {
    Dib d;
    d.width = d.height = size;
    d.bpp = bpp;
    d.colors = bpp <= 8 ? 1u << bpp : 0;
    d.icon = true;
    return MakeDib(d);
}

// Run-length data: pairs of bytes as given.
inline Bytes Rle(std::initializer_list<std::uint8_t> codes) { return Bytes(codes); }

}  // namespace detail

// Every hostile sample; none is larger than about 70 KB.
inline std::vector<Sample> Samples() {
    using namespace detail;
    std::vector<Sample> out;
    auto bmp = [&](std::string name, Bytes bytes, Expect expect) {
        out.push_back({name + ".bmp", Kind::Bitmap, std::move(bytes), expect});
    };

    // Sizes.
    {
        Dib d;
        d.width = 65535, d.height = 65535, d.bpp = 32, d.colors = 0, d.pixelBytes = 64;
        bmp("huge_claimed_32bpp", MakeBmp(d), Expect::Refused);
        d.width = 0x7FFFFFFF, d.height = 0x7FFFFFFF;
        bmp("overflowing_product", MakeBmp(d), Expect::Refused);
        d.width = 65536, d.height = 1, d.pixelBytes = 65536 * 4;
        bmp("width_65536", MakeBmp(d), Expect::Refused);
        d.width = -4, d.height = 4, d.pixelBytes = 64;
        bmp("negative_width", MakeBmp(d), Expect::Refused);
        d.width = 4, d.height = static_cast<std::int32_t>(0x80000000u), d.pixelBytes = 64;
        bmp("most_negative_height", MakeBmp(d), Expect::Refused);
        d.width = 0, d.height = 4, d.pixelBytes = 0;
        bmp("zero_width", MakeBmp(d), Expect::Refused);
        d.width = 1, d.height = 1, d.bpp = 24, d.pixelBytes = -1;
        bmp("one_pixel", MakeBmp(d), Expect::Loads);
        d.width = 3, d.height = -2, d.bpp = 24;
        bmp("top_down", MakeBmp(d), Expect::Loads);
    }
    // Offsets and lengths.
    {
        Dib d;
        bmp("offset_past_the_end", MakeBmp(d, 0xFFFFFFF0u), Expect::Refused);
        bmp("offset_inside_the_header", MakeBmp(d, 20), Expect::Refused);
        bmp("offset_one_past_the_end", MakeBmp(d, static_cast<std::uint32_t>(MakeBmp(d).size() + 1)), Expect::Refused);
        bmp("lying_file_size", MakeBmp(d, 0, 0xFFFFFFFFu), Expect::Loads);
        d.pixelBytes = 15;
        bmp("pixels_one_row_short", MakeBmp(d), Expect::Refused);
        Bytes header = MakeBmp(Dib{});
        header.resize(14 + 20);
        bmp("header_cut_short", header, Expect::Refused);
        bmp("signature_only", Bytes{'B', 'M'}, Expect::Refused);
        bmp("empty", Bytes{}, Expect::Refused);
    }
    // Colour tables and headers.
    {
        Dib d;
        d.colors = 2, d.clrUsed = 256, d.pixelBytes = 0;
        bmp("table_past_the_end", MakeBmp(d), Expect::Refused);
        d.clrUsed = 0xFFFFFFFFu;
        bmp("table_of_four_billion", MakeBmp(d), Expect::Refused);
        d = Dib{};
        d.bpp = 4, d.colors = 16, d.clrUsed = 17;
        bmp("table_larger_than_the_depth", MakeBmp(d), Expect::Refused);
        d = Dib{};
        d.headerSize = 0xFFFFFFFFu;
        bmp("header_size_four_gigabytes", MakeBmp(d), Expect::Refused);
        d.headerSize = 41;
        bmp("header_size_41", MakeBmp(d), Expect::Refused);
        d = Dib{};
        d.planes = 0;
        bmp("zero_planes", MakeBmp(d), Expect::Refused);
        for (int bpp : {0, 7, 64}) {
            d = Dib{};
            d.bpp = bpp, d.colors = 0;
            bmp("depth_" + std::to_string(bpp), MakeBmp(d), Expect::Refused);
        }
        d = Dib{};
        d.bpp = 24, d.colors = 0, d.compression = 3;
        bmp("bitfields_on_24_bits", MakeBmp(d), Expect::Refused);
        d.bpp = 16;
        d.pixelBytes = 32;  // the masks are the first 12 bytes: zero masks
        d.data = Bytes(44, 0);
        bmp("bitfields_zero_masks", MakeBmp(d), Expect::Refused);
        d.compression = 77;
        bmp("unknown_compression", MakeBmp(d), Expect::Refused);
    }
    // Run-length compressed images whose runs leave their row or image.
    {
        auto rle = [&](std::string name, int bpp, Bytes codes) {
            Dib d;
            d.bpp = bpp;
            d.colors = 1u << bpp;
            d.compression = bpp == 8 ? 1 : 2;
            d.data = std::move(codes);
            bmp(name, MakeBmp(d), Expect::Either);
        };
        rle("rle8_run_past_the_row", 8, Rle({255, 7, 0, 0, 0, 1}));
        rle("rle8_absolute_past_the_row", 8, Rle({0, 40, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
        rle("rle8_absolute_past_the_data", 8, Rle({0, 200, 1, 2}));
        rle("rle8_delta_past_the_image", 8, Rle({0, 2, 200, 200, 4, 1, 0, 1}));
        rle("rle8_rows_past_the_image", 8,
            Rle({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1}));
        rle("rle8_no_end_of_bitmap", 8, Rle({4, 1, 4, 1}));
        rle("rle4_run_past_the_row", 4, Rle({255, 0x12, 0, 1}));
        rle("rle4_absolute_past_the_data", 4, Rle({0, 99, 0x12}));
    }
    auto icon = [&](std::string name, Kind kind, Bytes bytes, Expect expect) {
        out.push_back({name + (kind == Kind::Cursor ? ".cur" : ".ico"), kind, std::move(bytes), expect});
    };
    // Directories.
    {
        Bytes image = IconImage(16, 8);
        icon("one_good_image", Kind::Icon, MakeIconFile(false, {Entry{}}, {image}), Expect::Loads);
        icon("many_entries", Kind::Icon, MakeIconFile(false, {Entry{}}, {image}, 4096), Expect::Loads);
        icon(
            "more_entries_than_the_file_holds", Kind::Icon,
            [&] {
                Bytes f = MakeIconFile(false, {Entry{}}, {image});
                Put16(f, 4, 65535);
                return f;
            }(),
            Expect::Refused);
        icon(
            "no_entries", Kind::Icon,
            [&] {
                Bytes f = MakeIconFile(false, {Entry{}}, {image});
                Put16(f, 4, 0);
                return f;
            }(),
            Expect::Refused);
        Entry outside;
        outside.offset = 0x7FFFFFF0u;
        icon("entry_outside_the_file", Kind::Icon, MakeIconFile(false, {outside}, {image}), Expect::Refused);
        Entry wrapping;
        wrapping.offset = 0xFFFFFFF0u;
        wrapping.bytes = 0x20;
        icon("entry_offset_wraps", Kind::Icon, MakeIconFile(false, {wrapping}, {image}), Expect::Refused);
        Entry tooLong;
        tooLong.bytes = 0x00FFFFFF;
        icon("entry_longer_than_the_file", Kind::Icon, MakeIconFile(false, {tooLong}, {image}), Expect::Refused);
        Entry empty;
        empty.bytes = 1;  // a zero-size entry would mean "the image's own size" here
        Bytes f = MakeIconFile(false, {empty}, {image});
        Put32(f, 6 + 8, 0);
        icon("zero_size_entry", Kind::Icon, f, Expect::Refused);
        Entry zeroSized;
        zeroSized.width = 0, zeroSized.height = 0;  // "256", the image says 16
        icon("entry_says_256", Kind::Icon, MakeIconFile(false, {zeroSized}, {image}), Expect::Loads);
        icon("wrong_type", Kind::Icon, MakeIconFile(false, {Entry{}}, {image}, 0, 3), Expect::Refused);
        Entry hot;
        hot.hotX = 65535, hot.hotY = 65535;
        icon("hot_spot_outside", Kind::Cursor, MakeIconFile(true, {hot}, {IconImage(32, 1)}), Expect::Loads);
    }
    // The images inside a directory.
    {
        auto one = [&](std::string name, Bytes image, Expect expect) {
            icon(name, Kind::Icon, MakeIconFile(false, {Entry{}}, {image}), expect);
        };
        Dib d;
        d.icon = true;
        d.width = 16, d.height = 16, d.bpp = 8, d.colors = 256;
        d.pixelBytes = 16 * 16;  // no AND mask
        one("mask_missing", MakeDib(d), Expect::Refused);
        d.pixelBytes = -1;
        d.width = 65535, d.height = 65535, d.pixelBytes = 100;
        one("image_claims_65535", MakeDib(d), Expect::Refused);
        Bytes odd = IconImage(16, 8);
        Put32(odd, 8, 33);
        one("odd_doubled_height", odd, Expect::Refused);
        Bytes topDown = IconImage(16, 8);
        Put32(topDown, 8, static_cast<std::uint32_t>(-32));
        one("top_down_image", topDown, Expect::Refused);
        Bytes png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
        png.resize(64, 0);
        one("png_image", png, Expect::Refused);
        Bytes table = IconImage(16, 8);
        Put32(table, 32, 0xFFFFFFFFu);
        one("image_table_of_four_billion", table, Expect::Refused);
    }
    return out;
}

}  // namespace hostile
