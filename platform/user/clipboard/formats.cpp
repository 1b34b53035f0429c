// Registered clipboard formats: RegisterClipboardFormatA gives each name
// (compared without case) a number from 0xC000 up, the same for as long as
// the process runs; GetClipboardFormatNameA gives the name back.
#include "base/text.h"

#include "winapi/kernel.h"
#include "winapi/user.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace orvx::user::clipboard {
namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

struct Names {
    std::mutex lock;
    std::vector<std::string> names;  // index + kFirstRegistered is the format
};

Names& Registered() {
    static Names* names = new Names;  // never destroyed
    return *names;
}

}  // namespace
}  // namespace orvx::user::clipboard

using namespace orvx::user::clipboard;

// Difference from Windows: the numbers are the process's own, not shared
// with other programs through the global atom table.
UINT RegisterClipboardFormatA(LPCSTR lpszFormat) {
    if (!lpszFormat) return 0;
    if (!*lpszFormat) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Names& r = Registered();
    std::lock_guard<std::mutex> hold(r.lock);
    for (size_t i = 0; i < r.names.size(); ++i)
        if (orvx::base::EqualNoCase(r.names[i], lpszFormat)) return kFirstRegistered + static_cast<UINT>(i);
    if (r.names.size() > kLastRegistered - kFirstRegistered) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    r.names.emplace_back(lpszFormat);
    return kFirstRegistered + static_cast<UINT>(r.names.size() - 1);
}

// No known difference from Windows.
int GetClipboardFormatNameA(UINT format, LPSTR lpszFormatName, int cchMaxCount) {
    if (!lpszFormatName || cchMaxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Names& r = Registered();
    std::lock_guard<std::mutex> hold(r.lock);
    if (format < kFirstRegistered || format - kFirstRegistered >= r.names.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string& name = r.names[format - kFirstRegistered];
    size_t n = std::min(name.size(), static_cast<size_t>(cchMaxCount - 1));
    std::memcpy(lpszFormatName, name.data(), n);
    lpszFormatName[n] = '\0';
    return static_cast<int>(n);
}
