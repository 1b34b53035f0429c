// Comparing names without case, as Windows compares class names, window
// titles, property names and module names: ASCII letters match either
// case, every other byte only itself. Independent of the C locale.
#pragma once

#include <string_view>

namespace orvx::base {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace orvx::base
