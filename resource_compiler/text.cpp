// Code page 1252 and UTF-8 to UTF-16.
#include "resource_compiler/text.h"

namespace orvx::resource_compiler {
namespace {

// 0x80-0x9F of code page 1252; the five holes map to the C1 controls of
// the same value, as Windows' conversion does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::u16string Decode(const std::string& bytes, int codePage) {
    std::u16string out;
    if (codePage != 65001) {
        for (char c : bytes) {
            auto b = static_cast<unsigned char>(c);
            out += b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
        }
        return out;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        auto b = static_cast<unsigned char>(bytes[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        ++i;
        for (int k = 0; k < extra && i < bytes.size(); ++k, ++i) c = (c << 6) | (bytes[i] & 0x3F);
        if (b >= 0x80 && extra == 0) c = 0xFFFD;  // a stray continuation byte
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace orvx::resource_compiler
