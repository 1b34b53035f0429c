// Reading dialog templates from memory: the DLGTEMPLATE and the
// DLGTEMPLATEEX headers, their menu, class, title and font arrays, and the
// items that follow, each on a DWORD boundary from the template's start.
// Strings are UTF-16 and become the ANSI strings our functions take.
#include "user/controls/dialog_internal.h"

#include <cstdint>
#include <cstring>

namespace orvx::user::controls {
namespace {

// A reader over the template's bytes that refuses to go past `limit`.
class Reader {
  public:
    Reader(const void* data, size_t limit) : base_(static_cast<const unsigned char*>(data)), limit_(limit) {}

    bool Ok() const { return ok_; }
    const void* Here() const { return base_ + at_; }

    template <typename T>
    T Read() {
        T value{};
        if (!Take(sizeof(T))) return value;
        std::memcpy(&value, base_ + at_ - sizeof(T), sizeof(T));
        return value;
    }

    void Align(size_t to) {
        size_t address = reinterpret_cast<uintptr_t>(base_) + at_;
        size_t pad = (to - address % to) % to;
        if (at_ + pad > limit_) {
            ok_ = false;
            return;
        }
        at_ += pad;
    }

    void Skip(size_t bytes) { Take(bytes); }

    // A NUL-terminated UTF-16 string. Difference from Windows: characters
    // past Latin-1 become '?' instead of going through the ANSI code page.
    std::string String() {
        std::string out;
        for (;;) {
            WORD c = Read<WORD>();
            if (!ok_ || c == 0) return out;
            out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
        }
    }

    // A menu, class or title array.
    NameOrOrdinal NameOrId() {
        NameOrOrdinal out;
        WORD first = Read<WORD>();
        if (!ok_ || first == 0) return out;
        if (first == 0xFFFF) {
            out.isOrdinal = true;
            out.ordinal = Read<WORD>();
            return out;
        }
        at_ -= sizeof(WORD);
        out.name = String();
        return out;
    }

  private:
    bool Take(size_t bytes) {
        if (!ok_ || bytes > limit_ - at_) {
            ok_ = false;
            return false;
        }
        at_ += bytes;
        return true;
    }

    const unsigned char* base_;
    size_t limit_;
    size_t at_ = 0;
    bool ok_ = true;
};

void ReadHeader(Reader& r, DialogTemplate* t, WORD* count) {
    WORD version = r.Read<WORD>();
    WORD signature = r.Read<WORD>();
    t->extended = version == 1 && signature == 0xFFFF;
    if (t->extended) {
        t->helpId = r.Read<DWORD>();
        t->exStyle = r.Read<DWORD>();
        t->style = r.Read<DWORD>();
    } else {
        t->style = static_cast<DWORD>(version) | static_cast<DWORD>(signature) << 16;
        t->exStyle = r.Read<DWORD>();
    }
    *count = r.Read<WORD>();
    t->x = r.Read<short>();
    t->y = r.Read<short>();
    t->cx = r.Read<short>();
    t->cy = r.Read<short>();
    t->menu = r.NameOrId();
    t->windowClass = r.NameOrId();
    t->title = r.String();
    // DS_SHELLFONT includes DS_SETFONT.
    t->hasFont = (t->style & DS_SETFONT) != 0;
    if (t->hasFont) {
        t->pointSize = r.Read<WORD>();
        if (t->extended) {
            t->weight = r.Read<WORD>();
            t->italic = r.Read<BYTE>();
            t->charset = r.Read<BYTE>();
        }
        t->face = r.String();
    }
}

ItemTemplate ReadItem(Reader& r, bool extended) {
    ItemTemplate item;
    r.Align(sizeof(DWORD));
    if (extended) {
        item.helpId = r.Read<DWORD>();
        item.exStyle = r.Read<DWORD>();
        item.style = r.Read<DWORD>();
    } else {
        item.style = r.Read<DWORD>();
        item.exStyle = r.Read<DWORD>();
    }
    item.x = r.Read<short>();
    item.y = r.Read<short>();
    item.cx = r.Read<short>();
    item.cy = r.Read<short>();
    item.id = extended ? r.Read<DWORD>() : r.Read<WORD>();
    item.windowClass = r.NameOrId();
    item.title = r.NameOrId();
    // The creation data: a WORD that gives its size (in a DLGTEMPLATE the
    // size counts the WORD itself, in a DLGTEMPLATEEX it counts what
    // follows), the data after it; the control's WM_CREATE gets a pointer
    // to the size word.
    const void* sizeWord = r.Here();
    WORD size = r.Read<WORD>();
    if (size) {
        item.creationData = sizeWord;
        r.Skip(extended ? size : size - (size >= sizeof(WORD) ? sizeof(WORD) : size));
    }
    return item;
}

}  // namespace

bool ParseDialogTemplate(const void* data, size_t limit, DialogTemplate* out) {
    if (!data) return false;
    Reader r(data, limit);
    *out = DialogTemplate{};
    WORD count = 0;
    ReadHeader(r, out, &count);
    for (WORD i = 0; i < count && r.Ok(); ++i) out->items.push_back(ReadItem(r, out->extended));
    return r.Ok();
}

LPCSTR ClassNameOf(const NameOrOrdinal& cls, std::string* storage) {
    static const char* const kPredefined[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    if (!cls.isOrdinal) {
        *storage = cls.name;
        return storage->c_str();
    }
    if (cls.ordinal >= 0x0080 && cls.ordinal <= 0x0085) return kPredefined[cls.ordinal - 0x0080];
    return MAKEINTATOM(cls.ordinal);
}

}  // namespace orvx::user::controls
