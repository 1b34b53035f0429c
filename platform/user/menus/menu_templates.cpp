// Menus from templates: LoadMenuA (a MENU or MENUEX resource) and
// LoadMenuIndirectA (the same bytes in memory). A classic template is a
// MENUITEMTEMPLATEHEADER (version 0) and MENUITEMTEMPLATE items: the MF_*
// options, the command (not for a popup), the UTF-16 text; MF_END marks
// the last item of each level. An extended one is its header (version 1,
// the offset of the first item, a help id) and MENUEX_TEMPLATE_ITEM items,
// each DWORD-aligned: type, state, command, the resource flags (0x01 a
// popup, whose help id and items follow, 0x80 the last), the text. The
// menu is built through the item functions, as a program would build it.
#include "base/ansi_text.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/user.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvx::user::menus {
namespace {

// Reads a template; `end` is null for one in memory, whose length nobody
// knows (a template ends where its items say).
class TemplateReader {
  public:
    TemplateReader(const std::uint8_t* start, const std::uint8_t* end) : start_(start), p_(start), end_(end) {}

    bool Word(std::uint32_t* v) {
        if (!Has(2)) return false;
        *v = p_[0] | (p_[1] << 8);
        p_ += 2;
        return true;
    }
    bool Dword(std::uint32_t* v) {
        std::uint32_t low = 0, high = 0;
        if (!Word(&low) || !Word(&high)) return false;
        *v = low | (high << 16);
        return true;
    }
    bool Text(std::string* text) {
        const std::uint8_t* s = p_;
        std::size_t units = 0;
        for (std::uint32_t c = 1;; ++units) {
            if (!Word(&c)) return false;
            if (!c) break;
        }
        *text = base::AnsiFromUtf16(s, units);
        return true;
    }
    void AlignDword() {
        while ((p_ - start_) % 4) ++p_;
    }
    bool Skip(std::size_t n) {
        if (!Has(n)) return false;
        p_ += n;
        return true;
    }

  private:
    bool Has(std::size_t n) const { return !end_ || static_cast<std::size_t>(end_ - p_) >= n; }
    const std::uint8_t* start_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

constexpr std::uint32_t kEnd = 0x80;

// One level of a classic template into `menu`.
bool ReadItems(TemplateReader& r, HMENU menu, int depth) {
    for (;;) {
        std::uint32_t flags = 0, id = 0;
        std::string text;
        if (!r.Word(&flags)) return false;
        if (!(flags & MF_POPUP) && !r.Word(&id)) return false;
        if (!r.Text(&text)) return false;
        UINT options = flags & ~static_cast<UINT>(kEnd | MF_POPUP);
        if (flags & MF_POPUP) {
            if (depth > 64) return false;
            HMENU sub = CreatePopupMenu();
            if (!sub || !ReadItems(r, sub, depth + 1)) {
                if (sub) DestroyMenu(sub);
                return false;
            }
            if (!AppendMenuA(menu, options | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
                DestroyMenu(sub);
                return false;
            }
        } else if (!id && text.empty()) {
            // An item with neither command nor text is a separator, which
            // the menu shows grayed.
            if (!AppendMenuA(menu, options | MF_SEPARATOR | MF_GRAYED | MF_DISABLED, 0, nullptr)) return false;
        } else if (!AppendMenuA(menu, options | MF_STRING, id, text.c_str())) {
            return false;
        }
        if (flags & kEnd) return true;
    }
}

// One level of an extended template into `menu`.
bool ReadExItems(TemplateReader& r, HMENU menu, int depth) {
    for (UINT position = 0;; ++position) {
        r.AlignDword();
        std::uint32_t type = 0, state = 0, id = 0, resInfo = 0, helpId = 0;
        std::string text;
        if (!r.Dword(&type) || !r.Dword(&state) || !r.Dword(&id) || !r.Word(&resInfo) || !r.Text(&text)) return false;
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE;
        info.fType = type;
        info.fState = state;
        info.wID = id;
        if (!(type & MFT_SEPARATOR)) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = text.data();
            info.cch = static_cast<UINT>(text.size());
        }
        HMENU sub = nullptr;
        if (resInfo & 0x01) {
            r.AlignDword();
            if (depth > 64 || !r.Dword(&helpId)) return false;
            sub = CreatePopupMenu();
            if (!sub || !ReadExItems(r, sub, depth + 1)) {
                if (sub) DestroyMenu(sub);
                return false;
            }
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = sub;
        }
        if (!InsertMenuItemA(menu, position, TRUE, &info)) {
            if (sub) DestroyMenu(sub);
            return false;
        }
        if (resInfo & kEnd) return true;
    }
}

HMENU MenuFromTemplate(const std::uint8_t* bytes, const std::uint8_t* end) {
    TemplateReader r(bytes, end);
    std::uint32_t version = 0, offset = 0;
    // A template of a version the system does not know, or one cut short,
    // gives no menu and leaves the last error as it was.
    if (!r.Word(&version) || !r.Word(&offset) || version > 1) return nullptr;
    HMENU menu = CreateMenu();
    if (!menu) return nullptr;
    bool ok = r.Skip(offset) && (version == 0 ? ReadItems(r, menu, 0) : ReadExItems(r, menu, 0));
    if (!ok) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

}  // namespace
}  // namespace orvx::user::menus

// The resource's errors are FindResourceA's (1813 for a program with no
// menus, 1814 for a name it lacks).
// No known difference from Windows.
HMENU LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName) {
    HRSRC r = FindResourceA(hInstance, lpMenuName, RT_MENU);
    if (!r) return nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(hInstance, r)));
    if (!bytes) return nullptr;
    return orvx::user::menus::MenuFromTemplate(bytes, bytes + SizeofResource(hInstance, r));
}

// No known difference from Windows.
HMENU LoadMenuIndirectA(const MENUTEMPLATEA* lpMenuTemplate) {
    if (!lpMenuTemplate) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return orvx::user::menus::MenuFromTemplate(static_cast<const std::uint8_t*>(lpMenuTemplate), nullptr);
}
