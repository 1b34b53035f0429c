// The records of the dialogs made from templates, by window handle, and
// the dialog base units their fonts give.
#include "user/controls/dialog_internal.h"

#include "winapi/gdi.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace orvx::user::controls {
namespace {

std::mutex& RecordsLock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<HWND, DialogData>& Records() {
    static std::unordered_map<HWND, DialogData> records;
    return records;
}

}  // namespace

// The records live in a node map, so a record's address holds while others
// come and go.
DialogData* FindDialogData(HWND dialog) {
    std::lock_guard<std::mutex> hold(RecordsLock());
    auto it = Records().find(dialog);
    return it == Records().end() ? nullptr : &it->second;
}

// Records of windows that went without passing through DefDlgProcA's
// WM_NCDESTROY (a dialog class whose procedure kept it) go when the next
// record is made.
DialogData& MakeDialogData(HWND dialog) {
    std::lock_guard<std::mutex> hold(RecordsLock());
    auto& records = Records();
    if (!records.count(dialog)) {
        for (auto it = records.begin(); it != records.end();) {
            if (IsWindow(it->first)) {
                ++it;
                continue;
            }
            if (it->second.ownsFont) DeleteObject(it->second.font);
            it = records.erase(it);
        }
    }
    return records[dialog];
}

bool IsDialogWindow(HWND window) {
    if (FindDialogData(window)) return true;
    char name[8] = "";
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, "#32770") == 0;
}

void ForgetDialogData(HWND dialog) {
    HFONT font = nullptr;
    {
        std::lock_guard<std::mutex> hold(RecordsLock());
        auto it = Records().find(dialog);
        if (it == Records().end()) return;
        if (it->second.ownsFont) font = it->second.font;
        Records().erase(it);
    }
    if (font) DeleteObject(font);
}

SIZE FontBaseUnits(HFONT font) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE extent{0, 0};
    GetTextExtentPoint32A(dc, kLetters, 52, &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

SIZE SystemBaseUnits() { return FontBaseUnits(nullptr); }

}  // namespace orvx::user::controls
