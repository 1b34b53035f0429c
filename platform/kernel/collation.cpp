// The Windows-1252 word sort. Each character has a primary weight (which
// letter, digit or symbol it is), a secondary one (its accent) and a
// tertiary one (its case); a few letters stand for two (æ is "ae", ß is
// "ss"). Hyphens, apostrophes, dashes, the soft hyphen and the control
// characters have no weight in the first three passes and decide only
// between strings that are otherwise equal.
#include "kernel/collation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvx::kernel {
namespace {

// The characters that only the last pass weighs, lightest first.
constexpr std::string_view kLastPass =
    "\xAD\x01\x02\x03\x04\x05\x06\x07\x08\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"
    "\x7F\x27\x2D\x96\x97";

// Every other character by its primary weight, lightest first. Characters
// of one entry share a primary weight and are listed by accent and case:
// a lower-case letter before its upper-case form, plain before accented.
constexpr std::string_view kPrimaryOrder[] = {
    // White space, then punctuation and symbols.
    "\x20", "\xA0", "\x09", "\x0A", "\x0B", "\x0C", "\x0D", "!", "\"", "#", "$", "%", "&", "(", ")", "*", ",", ".", "/",
    ":", ";", "?", "@", "[", "\\", "]", "^", "_", "`", "{", "|", "}", "~", "\xA1", "\xA6", "\xA8", "\xAF", "\xB4",
    "\xB8", "\xBF", "\x98", "\x91", "\x92", "\x82", "\x93", "\x94", "\x84", "\x8B", "\x9B", "\xA2", "\xA3", "\xA4",
    "\xA5", "\x80", "+", "<", "=", ">", "\xB1", "\xAB", "\xBB", "\xD7", "\xF7", "\xA7", "\xA9", "\xAC", "\xAE", "\xB0",
    "\xB5", "\xB6", "\xB7", "\x85", "\x86", "\x87", "\x95", "\x89",
    // The code page's unassigned positions.
    "\x81\x8D\x8F\x90\x9D",
    // Digits, with the fractions after 0 and the superscripts beside their digits.
    "0", "\xBC", "\xBD", "\xBE", "1\xB9", "2\xB2", "3\xB3", "4", "5", "6", "7", "8", "9",
    // Letters.
    "aA\xAA\xE1\xC1\xE0\xC0\xE2\xC2\xE4\xC4\xE3\xC3\xE5\xC5", "bB", "cC\xE7\xC7", "dD\xF0\xD0",
    "eE\xE9\xC9\xE8\xC8\xEA\xCA\xEB\xCB", "fF\x83", "gG", "hH", "iI\xED\xCD\xEC\xCC\xEE\xCE\xEF\xCF", "jJ", "kK", "lL",
    "mM", "nN\xF1\xD1", "oO\xBA\xF3\xD3\xF2\xD2\xF4\xD4\xF6\xD6\xF5\xD5\xF8\xD8", "pP", "qQ", "rR", "sS\x9A\x8A", "tT",
    "\x99", "uU\xFA\xDA\xF9\xD9\xFB\xDB\xFC\xDC", "vV", "wW", "xX", "yY\xFD\xDD\xFF\x9F", "zZ\x9E\x8E"};

// Characters sorted as the characters they stand for.
struct Expansion {
    unsigned char from;
    const char* to;
};
constexpr Expansion kExpansions[] = {
    {0xE6, "ae"}, {0xC6, "AE"}, {0xDF, "ss"}, {0xFE, "th"}, {0xDE, "TH"}, {0x9C, "oe"}, {0x8C, "OE"}, {0x88, "^"},
};

struct Weight {
    std::uint16_t primary = 0;  // 0: weighed by the last pass only
    std::uint8_t secondary = 0;
    std::uint8_t tertiary = 0;
    std::uint8_t lastPass = 0;  // the rank among kLastPass
};

// The lower-case form of a Windows-1252 character, for telling a case pair
// (one accent, two cases) from two accents.
unsigned char Lower(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

const std::array<Weight, 256>& Weights() {
    static const std::array<Weight, 256> table = [] {
        std::array<Weight, 256> w{};
        for (std::size_t i = 0; i < kLastPass.size(); ++i)
            w[static_cast<unsigned char>(kLastPass[i])].lastPass = static_cast<std::uint8_t>(i + 1);
        std::uint16_t primary = 0;
        for (std::string_view entry : kPrimaryOrder) {
            ++primary;
            std::string accents;  // the lower-case forms met so far, one per accent
            for (char ch : entry) {
                auto c = static_cast<unsigned char>(ch);
                unsigned char lower = Lower(c);
                size_t accent = accents.find(static_cast<char>(lower));
                if (accent == std::string::npos) {
                    accent = accents.size();
                    accents += static_cast<char>(lower);
                }
                w[c].primary = primary;
                w[c].secondary = static_cast<std::uint8_t>(accent);
                w[c].tertiary = lower != c ? 1 : 0;
            }
        }
        return w;
    }();
    return table;
}

struct Keys {
    std::vector<std::uint16_t> primary;
    std::vector<std::uint8_t> secondary;
    std::vector<std::uint8_t> tertiary;
    std::vector<std::pair<std::size_t, std::uint8_t>> lastPass;  // position, rank
};

Keys KeysOf(std::string_view s) {
    std::string expanded;
    for (char ch : s) {
        const char* to = nullptr;
        for (const Expansion& e : kExpansions)
            if (e.from == static_cast<unsigned char>(ch)) to = e.to;
        if (to) expanded += to;
        else expanded += ch;
    }
    const std::array<Weight, 256>& weights = Weights();
    Keys k;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        const Weight& w = weights[static_cast<unsigned char>(expanded[i])];
        if (w.primary == 0) {
            k.lastPass.emplace_back(i, w.lastPass);
            continue;
        }
        k.primary.push_back(w.primary);
        k.secondary.push_back(w.secondary);
        k.tertiary.push_back(w.tertiary);
    }
    return k;
}

template <class T>
int CompareSequences(const std::vector<T>& a, const std::vector<T>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int CompareWordSort(std::string_view a, std::string_view b, bool ignoreCase) {
    Keys ka = KeysOf(a);
    Keys kb = KeysOf(b);
    if (int r = CompareSequences(ka.primary, kb.primary)) return r;
    if (int r = CompareSequences(ka.secondary, kb.secondary)) return r;
    if (!ignoreCase)
        if (int r = CompareSequences(ka.tertiary, kb.tertiary)) return r;
    // The last pass: the first difference decides; a character of this
    // pass nearer the start of its string weighs more.
    for (std::size_t i = 0; i < ka.lastPass.size() && i < kb.lastPass.size(); ++i) {
        auto [positionA, rankA] = ka.lastPass[i];
        auto [positionB, rankB] = kb.lastPass[i];
        if (positionA != positionB) return positionA < positionB ? 1 : -1;
        if (rankA != rankB) return rankA < rankB ? -1 : 1;
    }
    if (ka.lastPass.size() != kb.lastPass.size()) return ka.lastPass.size() < kb.lastPass.size() ? -1 : 1;
    return 0;
}

}  // namespace orvx::kernel
