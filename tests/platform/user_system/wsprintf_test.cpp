// wsprintfA and wvsprintfA: the documented format subset, each field kind
// with its flags, width and precision, and the 1024-byte output limit.
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "tests/support/wine.h"

namespace {

// One field per row; each row is formatted on its own so that a wrong
// argument size shows in the row that has it.
#define ROW(expected, ...)                                                     \
    do {                                                                       \
        char out[2048];                                                        \
        std::memset(out, '#', sizeof out);                                     \
        int n = wsprintfA(out, __VA_ARGS__);                                   \
        EXPECT_STREQ(out, expected) << "format " << #__VA_ARGS__;              \
        EXPECT_EQ(n, static_cast<int>(std::strlen(expected))) << #__VA_ARGS__; \
    } while (0)

TEST(UserWsprintf, Integers) {
    ROW("-5|42|4294967295", "%d|%i|%u", -5, 42, -1);
    ROW("   42|42   |00042", "%5d|%-5d|%05d", 42, 42, 42);
    ROW("007|     007|007     |00000007", "%.3d|%8.3d|%-8.3d|%08.3d", 7, 7, 7, 7);
    ROW("-2147483648|2147483648|ffffffff", "%d|%u|%x", 0x80000000, 0x80000000u, -1);
    ROW("-7|7|abc", "%ld|%lu|%lx", -7, 7u, 0xABC);
    ROW("-5000000000|5000000000|123456789", "%I64d|%I64u|%I64x", -5000000000LL, 5000000000ULL, 0x123456789ULL);
    ROW("0", "%.0d", 0);
}

TEST(UserWsprintf, Hexadecimal) {
    ROW("ff|FF|0xff|0XFF", "%x|%X|%#x|%#X", 255, 255, 255, 255);
    // The 0x of '#' is not counted in the width.
    ROW("0x000000ff|000000FF|0xff        |", "%#08x|%08X|%-#10x|", 255, 255, 255);
    ROW("0x0|00000000ab", "%#x|%.10x", 0, 0xAB);
}

TEST(UserWsprintf, CharactersAndStrings) {
    ROW("A|B|    C|D  |", "%c|%hc|%5c|%-3c|", 'A', 'B', 'C', 'D');
    ROW("abc|       abc|abc       |ab|    a|", "%s|%10s|%-10s|%.2s|%5.1s|", "abc", "abc", "abc", "abc", "abc");
    ROW("narrow|(null)", "%hs|%s", "narrow", static_cast<const char*>(nullptr));
    // %S and %ls are wide strings, %C and %lc wide characters.
    static const unsigned short kWide[] = {'w', 'i', 'd', 'e', 0};
    static const unsigned short kEuro[] = {0x20AC, 0x00E9, 0x4E2D, 0};
    ROW("wide|wide|W|x", "%S|%ls|%C|%lc", kWide, kWide, 'W', 'x');
    ROW("\x80\xE9?", "%S", kEuro);
}

TEST(UserWsprintf, PointersAndPercentSigns) {
    auto* pointer = reinterpret_cast<void*>(static_cast<ULONG_PTR>(0x1234));
    // As many digits as a pointer has, in upper case.
    char expected[64] = "";
    for (int pass = 0; pass < 2; ++pass) {
        if (pass) std::strcat(expected, "|0X");
        for (size_t i = 0; i < sizeof(void*) * 2 - 4; ++i) std::strcat(expected, "0");
        std::strcat(expected, "1234");
    }
    ROW(expected, "%p|%#p", pointer, pointer);
    ROW("100%", "100%%");
    // Anything else where a type belongs is written as it is: no floating point.
    ROW("f|e|z", "%f|%e|%z", 1.5, 2.5, 3);
    ROW("*d|+d|ld", "%*d|%+d|%lld", 5, 42, 5LL);
    ROW("abc", "abc%");
}

int Format(char* out, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int n = wvsprintfA(out, format, arguments);
    va_end(arguments);
    return n;
}

TEST(UserWsprintf, VaListForm) {
    char out[64];
    EXPECT_EQ(Format(out, "%s=%d", "x", 3), 3);
    EXPECT_STREQ(out, "x=3");
}

TEST(UserWsprintf, OutputStopsAt1024Bytes) {
    struct Case {
        size_t length;  // of the formatted text
        size_t stored;  // characters written before the null
    };
    const Case cases[] = {{1022, 1022}, {1023, 1023}, {1024, 1023}, {1500, 1023}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'a');
        char out[2048];
        std::memset(out, '#', sizeof out);
        int n = wsprintfA(out, "%s", text.c_str());
        EXPECT_EQ(std::strlen(out), c.stored);
        EXPECT_EQ(out[c.stored + 1], '#');
        WINE_DIFFERS_IF(c.length >= 1023, "Wine counts the null of an output that fills the 1024 bytes") {
            EXPECT_EQ(n, static_cast<int>(c.stored));
        };
    }
    // A width past the limit fills the output all the same.
    char out[2048];
    std::memset(out, '#', sizeof out);
    wsprintfA(out, "%1100d", 1);
    EXPECT_EQ(std::strlen(out), 1023u);
}

}  // namespace
