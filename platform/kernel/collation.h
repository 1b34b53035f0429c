// The word sort of the Windows-1252 code page, as CompareStringA without
// flags applies it (lstrcmpA, lstrcmpiA): strings are compared by their
// letters and symbols first, then by their accents, then by case, and last
// by the hyphens, apostrophes and control characters that the first three
// passes leave out.
#pragma once

#include <string_view>

namespace orvx::kernel {

// Less than 0, 0 or greater than 0 as `a` sorts before, with or after `b`.
// With `ignoreCase` upper and lower case are equal (NORM_IGNORECASE).
int CompareWordSort(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace orvx::kernel
