// The Windows-1252 character functions of user32: case conversion of
// strings and of single characters, the character classes, and stepping
// through a string.
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character of the code page that CharUpperA changes, with its
// upper-case form; CharLowerA maps each back. ß, ƒ, µ, ª and º have no
// upper-case form in the code page and stay.
struct CasePair {
    unsigned char lower;
    unsigned char upper;
};

std::string Hex(unsigned c) {
    char buffer[8];
    wsprintfA(buffer, "0x%02X", c);
    return buffer;
}

TEST(UserChars, CaseOfEveryCharacter) {
    CasePair pairs[64];
    int n = 0;
    for (unsigned c = 'a'; c <= 'z'; ++c)
        pairs[n++] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c - 32)};
    for (unsigned c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) pairs[n++] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c - 32)};
    pairs[n++] = {0x9A, 0x8A};  // š Š
    pairs[n++] = {0x9C, 0x8C};  // œ Œ
    pairs[n++] = {0x9E, 0x8E};  // ž Ž
    pairs[n++] = {0xFF, 0x9F};  // ÿ Ÿ
    unsigned char upper[256];
    unsigned char lower[256];
    for (unsigned c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
    for (int i = 0; i < n; ++i) {
        upper[pairs[i].lower] = pairs[i].upper;
        lower[pairs[i].upper] = pairs[i].lower;
    }
    for (unsigned c = 1; c < 256; ++c) {
        SCOPED_TRACE(Hex(c));
        // One character in the low word of the pointer.
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(CharUpperA(reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(c)))),
                  upper[c]);
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(CharLowerA(reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(c)))),
                  lower[c]);
        EXPECT_EQ(IsCharUpperA(static_cast<CHAR>(c)) != 0, lower[c] != c)
            << "upper-case letters are those with a lower-case form";
    }
}

TEST(UserChars, ClassesOfTheCodePage) {
    struct Case {
        unsigned char c;
        bool alpha;
        bool alphaNumeric;
        bool upper;
        bool lower;
    };
    const Case cases[] = {
        {'A', true, true, true, false},     {'z', true, true, false, true},     {'5', false, true, false, false},
        {' ', false, false, false, false},  {'_', false, false, false, false},  {'@', false, false, false, false},
        {0xC0, true, true, true, false},    {0xE9, true, true, false, true},    {0xD7, false, false, false, false},
        {0xF7, false, false, false, false}, {0xDF, true, true, false, true},    {0xFF, true, true, false, true},
        {0x9F, true, true, true, false},    {0x8A, true, true, true, false},    {0x83, true, true, false, true},
        {0xAA, true, true, false, true},    {0xB5, true, true, false, true},    {0xBA, true, true, false, true},
        {0x88, true, true, false, false},   {0xB2, false, true, false, false},  {0xB9, false, true, false, false},
        {0xBC, false, false, false, false}, {0x80, false, false, false, false}, {0xA0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.c));
        auto ch = static_cast<CHAR>(c.c);
        EXPECT_EQ(IsCharAlphaA(ch) != 0, c.alpha);
        EXPECT_EQ(IsCharAlphaNumericA(ch) != 0, c.alphaNumeric);
        EXPECT_EQ(IsCharUpperA(ch) != 0, c.upper);
        EXPECT_EQ(IsCharLowerA(ch) != 0, c.lower);
    }
}

TEST(UserChars, StringsAndBuffersChangeInPlace) {
    char text[] =
        "Gr\xFC\xDF"
        "e, \xC9t\xE9!";
    EXPECT_EQ(CharUpperA(text), text);
    EXPECT_STREQ(text,
                 "GR\xDC\xDF"
                 "E, \xC9T\xC9!");
    EXPECT_EQ(CharLowerA(text), text);
    EXPECT_STREQ(text,
                 "gr\xFC\xDF"
                 "e, \xE9t\xE9!");
    // The Buff forms convert exactly the count given, nulls included.
    char buffer[] = {'a', 'b', 0, 'c', 'd'};
    EXPECT_EQ(CharUpperBuffA(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 5), std::string("AB\0Cd", 5));
    EXPECT_EQ(CharLowerBuffA(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0Cd", 5));
    EXPECT_EQ(CharUpperBuffA(buffer, 0), 0u);
}

TEST(UserChars, NextAndPreviousStopAtTheEnds) {
    const char text[] = "ab";
    EXPECT_EQ(CharNextA(text), text + 1);
    EXPECT_EQ(CharNextA(text + 2), text + 2);  // at the null
    EXPECT_EQ(CharPrevA(text, text + 2), text + 1);
    EXPECT_EQ(CharPrevA(text, text), text);
}

}  // namespace
