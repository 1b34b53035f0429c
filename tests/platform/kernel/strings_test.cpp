// lstrlenA, lstrcpyA, lstrcpynA and lstrcatA, and the word sort of
// lstrcmpA and lstrcmpiA over Windows-1252 strings.
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(KernelStrings, CopyConcatenateAndMeasure) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(lstrcpyA(buffer, "abc"), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(lstrcatA(buffer, "de"), buffer);
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_EQ(lstrlenA(buffer), 5);
    EXPECT_EQ(lstrlenA(""), 0);
    EXPECT_EQ(lstrlenA(nullptr), 0);
}

TEST(KernelStrings, CopyWithLimitCountsTheTerminatingNull) {
    struct Case {
        int limit;
        const char* expected;  // nullptr: the buffer is left as it was
    };
    // A negative limit is no limit.
    const Case cases[] = {{4, "abc"}, {7, "abcdef"}, {20, "abcdef"}, {1, ""}, {0, nullptr}, {-1, "abcdef"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(lstrcpynA(buffer, "abcdef", c.limit), buffer);
        if (c.expected) {
            EXPECT_STREQ(buffer, c.expected);
            // Nothing is written after the terminating null.
            EXPECT_EQ(buffer[std::strlen(c.expected) + 1], 'x');
        } else {
            EXPECT_EQ(buffer[0], 'x');
        }
    }
}

TEST(KernelStrings, NullPointersAreRefused) {
    char buffer[8] = "ab";
    SetLastError(0);
    EXPECT_EQ(lstrcpyA(nullptr, "a"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcatA(nullptr, "a"), nullptr);
    EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(lstrcpynA(nullptr, "a", 3), nullptr);
    EXPECT_EQ(lstrcpynA(buffer, nullptr, 3), nullptr);
    // A null string sorts before any other and equals another null one.
    EXPECT_LT(lstrcmpA(nullptr, ""), 0);
    EXPECT_GT(lstrcmpA("", nullptr), 0);
    EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
    EXPECT_LT(lstrcmpiA(nullptr, "a"), 0);
}

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The word sort, not byte order: each row holds the sign of lstrcmpA and
// of lstrcmpiA.
TEST(KernelStrings, CompareUsesTheWordSort) {
    struct Case {
        const char* a;
        const char* b;
        int sensitive;
        int insensitive;
    };
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"abc", "ab", 1, 1},
        // Letters first, case only where nothing else differs; lower case first.
        {"a", "B", -1, -1},
        {"B", "a", 1, 1},
        {"a", "A", -1, 0},
        {"A", "a", 1, 0},
        {"ab", "Aa", 1, 1},
        {"Ab", "aB", 1, 0},
        {"abc", "ABD", -1, -1},
        {"Zebra", "apple", 1, 1},
        // Punctuation and symbols before digits, digits before letters.
        {"!", "0", -1, -1},
        {"9", "a", -1, -1},
        {"_", "a", -1, -1},
        {"a1", "a!", 1, 1},
        {"10", "9", -1, -1},
        {"[", "a", -1, -1},
        {"a b", "ab", -1, -1},
        {"~", "+", -1, -1},
        // Hyphens and apostrophes weigh only where nothing else differs.
        {"co-op", "coop", 1, 1},
        {"coop", "co-op", -1, -1},
        {"co-op", "cop", -1, -1},
        {"co'op", "co-op", -1, -1},
        {"a-b", "a'b", 1, 1},
        {"-a", "a-", 1, 1},
        {"a b", "a-b", -1, -1},
        {"-", "", 1, 1},
        {"a\x01", "a", 1, 1},
        // Accented letters after their plain forms, before the next letter;
        // accents weigh before case.
        {"\xE1", "a", 1, 1},
        {"\xE1", "b", -1, -1},
        {"A", "\xE0", -1, -1},
        {"\xC0", "a", 1, 1},
        {"\xE1"
         "A",
         "aB", -1, -1},
        {"Ab",
         "\xE1"
         "a",
         1, 1},
        {"A\xE1",
         "\xE1"
         "A",
         -1, -1},
        {"\xE1"
         "b",
         "a\xE1", 1, 1},
        {"\xE9t\xE9", "ete", 1, 1},
        {"\xC9T\xC9", "\xE9t\xE9", 1, 0},
        {"\xFC"
         "ber",
         "uber", 1, 1},
        {"\xFC"
         "ber",
         "ubes", -1, -1},
        // Ligatures and the sharp s sort as the letters they stand for.
        {"\xE6", "ae", 0, 0},
        {"\xE6", "af", -1, -1},
        {"\xE6", "ad", 1, 1},
        {"\xC6", "AE", 0, 0},
        {"\xDF", "ss", 0, 0},
        {"\xDF", "st", -1, -1},
        {"stra\xDF"
         "e",
         "strasse", 0, 0},
        {"\x9C", "oe", 0, 0},
        {"\xFE", "th", 0, 0},
        // The trade mark sign sorts after t and before u, as a letter of its own.
        {"\x99", "tm", 1, 1},
        {"\x99", "u", -1, -1},
        // Š and š with s, Ÿ and ÿ with y.
        {"\x8A", "s", 1, 1},
        {"\x9A", "t", -1, -1},
        {"\xFF", "\x9F", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(Sign(lstrcmpA(c.a, c.b)), c.sensitive);
        EXPECT_EQ(Sign(lstrcmpiA(c.a, c.b)), c.insensitive);
        // Swapped arguments give the opposite order.
        EXPECT_EQ(Sign(lstrcmpA(c.b, c.a)), -c.sensitive);
    }
}

}  // namespace
