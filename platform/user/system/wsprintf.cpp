// wsprintfA and wvsprintfA: the format subset Windows documents for them.
// A field is %[-][#][0][width][.precision][prefix]type with the prefixes h,
// l and I64 and the types c, C, d, i, u, x, X, s, S and p; %% writes a
// percent sign. Any other character where a type belongs is written as it
// is, as Windows does (so "%f" writes "f": there is no floating point).
// The output holds at most 1024 bytes, the terminating null included.
#include "base/ansi_text.h"
#include "winapi/user.h"

#include <cstdarg>
#include <cstdint>
#include <string>

namespace {

constexpr size_t kLimit = 1024;

struct Field {
    bool left = false;
    bool alternate = false;
    bool zero = false;
    size_t width = 0;
    bool hasPrecision = false;
    size_t precision = 0;
};

// Writes `body` into `out` padded to the field's width; `prefix` (a sign
// or "0x") goes before zero padding. The "0x" of the '#' flag is not
// counted in the width: "%#08x" writes 0x and eight digits.
void Pad(std::string& out, const Field& f, const std::string& prefix, const std::string& body, bool numeric,
         bool prefixCounts = true) {
    size_t length = (prefixCounts ? prefix.size() : 0) + body.size();
    size_t fill = f.width > length ? f.width - length : 0;
    if (f.left) {
        out += prefix;
        out += body;
        out.append(fill, ' ');
    } else if (f.zero && numeric) {
        out += prefix;
        out.append(fill, '0');
        out += body;
    } else {
        out.append(fill, ' ');
        out += prefix;
        out += body;
    }
}

void Number(std::string& out, const Field& f, std::uint64_t magnitude, bool negative, int base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string body;
    do {
        body.insert(body.begin(), digits[magnitude % static_cast<unsigned>(base)]);
        magnitude /= static_cast<unsigned>(base);
    } while (magnitude);
    if (f.hasPrecision && body.size() < f.precision) body.insert(0, f.precision - body.size(), '0');
    std::string prefix;
    if (negative) prefix = "-";
    bool hexPrefix = f.alternate && base == 16;
    if (hexPrefix) prefix = upper ? "0X" : "0x";
    Pad(out, f, prefix, body, true, !hexPrefix);
}

}  // namespace

int wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
    if (!lpOut || !lpFmt) return -1;
    std::string out;
    const char* p = lpFmt;
    while (*p && out.size() < kLimit) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += *p++;
            continue;
        }
        Field f;
        for (;; ++p) {
            if (*p == '-') f.left = true;
            else if (*p == '#') f.alternate = true;
            else if (*p == '0') f.zero = true;
            else break;
        }
        while (*p >= '0' && *p <= '9') {
            // A width beyond the output limit fills the output all the same.
            if (f.width < kLimit) f.width = f.width * 10 + static_cast<size_t>(*p - '0');
            ++p;
        }
        if (*p == '.') {
            ++p;
            f.hasPrecision = true;
            while (*p >= '0' && *p <= '9') {
                if (f.precision < kLimit) f.precision = f.precision * 10 + static_cast<size_t>(*p - '0');
                ++p;
            }
        }
        bool wide = false, narrow = false, sixtyFour = false;
        if (*p == 'l') {
            wide = true;
            ++p;
        } else if (*p == 'h') {
            narrow = true;
            ++p;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            sixtyFour = true;
            p += 3;
        }
        char type = *p;
        if (!type) break;  // a field cut short by the end of the format writes nothing
        ++p;
        switch (type) {
        case 'c':
        case 'C': {
            // The A function's %c is a CHAR, its %C a WCHAR; h and l choose.
            bool wideChar = narrow ? false : (wide || type == 'C');
            int value = va_arg(arglist, int);
            char c = wideChar ? orvx::base::AnsiOf(static_cast<char16_t>(value)) : static_cast<char>(value);
            Pad(out, f, "", std::string(1, c), false);
            break;
        }
        case 's':
        case 'S': {
            bool wideString = narrow ? false : (wide || type == 'S');
            std::string text;
            if (wideString) {
                const auto* w = va_arg(arglist, const std::uint16_t*);
                if (!w) text = "(null)";
                for (; w && *w && (!f.hasPrecision || text.size() < f.precision); ++w)
                    text += orvx::base::AnsiOf(static_cast<char16_t>(*w));
            } else {
                const char* s = va_arg(arglist, const char*);
                if (!s) s = "(null)";
                for (; *s && (!f.hasPrecision || text.size() < f.precision) && text.size() < kLimit; ++s) text += *s;
            }
            if (f.hasPrecision && text.size() > f.precision) text.resize(f.precision);
            Pad(out, f, "", text, false);
            break;
        }
        case 'd':
        case 'i': {
            long long value = sixtyFour ? va_arg(arglist, long long) : static_cast<long long>(va_arg(arglist, int));
            bool negative = value < 0;
            std::uint64_t magnitude =
                negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
            Number(out, f, magnitude, negative, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            std::uint64_t value = sixtyFour ? va_arg(arglist, unsigned long long)
                                            : static_cast<std::uint64_t>(va_arg(arglist, unsigned int));
            Number(out, f, value, false, type == 'u' ? 10 : 16, type == 'X');
            break;
        }
        case 'p': {
            // A pointer as hexadecimal digits in upper case, as wide as a pointer.
            auto value = reinterpret_cast<std::uintptr_t>(va_arg(arglist, void*));
            Field pointer = f;
            pointer.hasPrecision = true;
            pointer.precision = sizeof(void*) * 2;
            Number(out, pointer, value, false, 16, true);
            break;
        }
        default:
            out += type;
            break;
        }
    }
    if (out.size() >= kLimit) out.resize(kLimit - 1);
    out.copy(lpOut, out.size());
    lpOut[out.size()] = 0;
    return static_cast<int>(out.size());
}

int wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
    va_list arguments;
    va_start(arguments, lpFmt);
    int n = wvsprintfA(lpOut, lpFmt, arguments);
    va_end(arguments);
    return n;
}
